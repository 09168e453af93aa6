// "working-seed\records.set" read by its layout: 26 entries of 94 bytes, a fictional
// holder and the holder he replaced in each, with figures that could stand.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "main/data/team.h"
#include "tools/data_root_fixture.h"

namespace vexo::testing {
namespace {

constexpr std::size_t kEntry = 94;

int32_t I32(const std::vector<unsigned char>& bytes, std::size_t at) {
  return static_cast<int32_t>(bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | uint32_t(bytes[at + 3]) << 24);
}

// The text of a field, which must end inside it.
std::string Field(const std::vector<unsigned char>& bytes, std::size_t at, std::size_t width) {
  const void* nul = std::memchr(&bytes[at], 0, width);
  EXPECT_NE(nul, nullptr) << "field at " << at << " is not terminated";
  return nul ? std::string(reinterpret_cast<const char*>(&bytes[at])) : std::string();
}

std::set<std::string> StockTeamNames() {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(BuildDataRoot() / "v4" / "teams40" / "classic"))
    if (entry.path().extension() == ".t40") {
      const std::vector<unsigned char> bytes = ReadBytes(entry.path());
      names.insert(Field(bytes, 0, 15));
    }
  return names;
}

TEST(RecordsSetTest, EntriesHoldFictionalHoldersAndStandingFigures) {
  const std::vector<unsigned char> file = ReadBytes(BuildDataRoot() / "working-seed" / "records.set");
  ASSERT_EQ(file.size(), 2444u);
  const std::set<std::string> teams = StockTeamNames();
  for (int i = 0; i < 26; ++i) {
    const std::size_t at = i * kEntry;
    const int category = i % 13;
    const bool lowerBreaks = category == 8;  // earned run average
    for (std::size_t name : {at, at + 47}) {
      const std::string holder = Field(file, name, 24);
      EXPECT_NE(holder.find(' '), std::string::npos) << holder;
      EXPECT_GT(holder.size(), 4u);
    }
    EXPECT_TRUE(teams.count(Field(file, at + 24, 15))) << i;
    EXPECT_TRUE(teams.count(Field(file, at + 71, 15))) << i;
    const int32_t year = I32(file, at + 39), value = I32(file, at + 43);
    const int32_t previousYear = I32(file, at + 86), previousValue = I32(file, at + 90);
    EXPECT_GT(year, previousYear) << i;
    EXPECT_GT(previousYear, 1900) << i;
    EXPECT_LT(year, 1998) << i;
    EXPECT_GT(value, 0) << i;
    EXPECT_GT(previousValue, 0) << i;
    if (lowerBreaks) {
      EXPECT_LT(value, previousValue) << i;
    } else {
      EXPECT_GT(value, previousValue) << i;
    }
  }
  // A season's batting average is a thousandth-figure under .500; a career's earned
  // run average a hundredth-figure above 1.00.
  EXPECT_LT(I32(file, 2 * kEntry + 43), 500);
  EXPECT_GT(I32(file, 21 * kEntry + 43), 100);
}

}  // namespace
}  // namespace vexo::testing
