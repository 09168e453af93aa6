// The generator program: the same seed writes the same bytes, another seed other
// players, and it refuses arguments it does not know.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "main/data/team.h"
#include "tools/data_root_fixture.h"

namespace vexo::testing {
namespace {

// Every file under the folder by its path relative to it.
std::map<std::string, std::vector<unsigned char>> FolderFiles(const fs::path& folder) {
  std::map<std::string, std::vector<unsigned char>> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (entry.is_regular_file()) files[fs::relative(entry.path(), folder).string()] = ReadBytes(entry.path());
  return files;
}

// The names of every player of every stock team.
std::set<std::string> PlayerNames(const fs::path& root) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(root / "v4" / "teams40" / "classic")) {
    if (entry.path().extension() != ".t40") continue;
    const std::vector<unsigned char> bytes = ReadBytes(entry.path());
    if (bytes.size() != sizeof(TeamRecord)) continue;
    const auto* team = reinterpret_cast<const TeamRecord*>(bytes.data());
    for (const PlayerRecord& p : team->historicalBlock().players)
      if (IsSlotInUse(p))
        names.insert(std::string(p.firstName, FieldLength(p.firstName)) + " " +
                     std::string(p.lastName, FieldLength(p.lastName)));
  }
  return names;
}

// The build wrote its data root with seed 1, the default; a run without a seed gives
// every byte again.
TEST(MkdatarootTest, SameSeedWritesTheSameBytes) {
  TempWorkingFolder folder;
  ASSERT_EQ(RunMkdataroot("again"), 0);
  const auto build = FolderFiles(BuildDataRoot());
  const auto again = FolderFiles(folder.path() / "again");
  EXPECT_GT(build.size(), 60u);
  ASSERT_EQ(build.size(), again.size());
  for (const auto& [path, bytes] : build) {
    ASSERT_TRUE(again.count(path)) << path;
    EXPECT_TRUE(again.at(path) == bytes) << path;
  }
}

TEST(MkdatarootTest, AnotherSeedMakesOtherPlayers) {
  TempWorkingFolder folder;
  ASSERT_EQ(RunMkdataroot("other --seed 2"), 0);
  const std::set<std::string> ours = PlayerNames(BuildDataRoot());
  const std::set<std::string> theirs = PlayerNames(folder.path() / "other");
  ASSERT_EQ(ours.size() > 700, true) << ours.size();
  ASSERT_EQ(theirs.size() > 700, true) << theirs.size();
  std::size_t shared = 0;
  for (const std::string& name : theirs) shared += ours.count(name);
  EXPECT_LT(shared, theirs.size() / 10);
}

TEST(MkdatarootTest, RefusesUnknownArguments) {
  TempWorkingFolder folder;
  for (const char* arguments : {"", "root --seed -1", "root --seed 4294967296", "root --sed 3"})
    EXPECT_EQ(RunMkdataroot(arguments), 2) << arguments;
  EXPECT_FALSE(fs::exists(folder.path() / "root"));
}

}  // namespace
}  // namespace vexo::testing
