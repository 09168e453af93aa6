// The name lists, park files and portraits of the build's data root, read as the game
// reads them and by their layouts.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "main/data/data_root.h"
#include "main/data/name_lists.h"
#include "main/data/stadium_files.h"
#include "main/data/team.h"
#include "main/platform/images.h"
#include "main/platform/pixels.h"
#include "main/platform/scripted_backend.h"
#include "main/ui/portraits.h"
#include "main/ui/tga.h"
#include "tools/data_root_fixture.h"

namespace vexo::testing {
namespace {

// Checks the name lists, parks and portraits of the generated data root, some by their raw bytes,
// some through the game's own loaders, the portraits both ways. Raw reads go straight to
// BuildDataRoot, while a test that calls a game loader first creates a DataRootWorkingFolder,
// which points the data root at the build's for that scope. The two portrait tests share
// PortraitNumbersInUse, which gathers from the stock team files the numbers that the portrait file
// has to cover.
struct NameFile {
  const char* name;
  std::size_t entry;
  std::size_t longest;
};

// Every entry a NUL-terminated run of capitals (and blanks inside) that leaves room
// for the generator's "*" in a surname.
TEST(NameListsTest, EntriesFitTheirSlots) {
  // Each row gives the slot size in bytes and the most letters allowed. A 9-byte slot holds 8
  // letters and the NUL; a 14-byte slot stops at 11, which leaves two bytes spare before a final
  // NUL.
  for (const NameFile& list : {NameFile{"firstm.txt", 9, 8}, NameFile{"firstf.txt", 9, 8}, NameFile{"last1.txt", 14, 11},
                               NameFile{"last2.txt", 14, 11}, NameFile{"last3.txt", 14, 11},
                               NameFile{"last4.txt", 14, 11}, NameFile{"last5.txt", 14, 11}}) {
    const std::vector<unsigned char> bytes = ReadBytes(BuildDataRoot() / "names40" / list.name);
    ASSERT_GE(bytes.size(), 50 * list.entry) << list.name;
    // The loop below steps by whole slots, so a partial slot at the end would be read past the
    // buffer.
    ASSERT_EQ(bytes.size() % list.entry, 0u) << list.name;
    std::set<std::string> names;
    for (std::size_t at = 0; at < bytes.size(); at += list.entry) {
      const std::string name(reinterpret_cast<const char*>(&bytes[at]));
      EXPECT_GE(name.size(), 2u);
      EXPECT_LE(name.size(), list.longest) << name;
      for (char c : name) EXPECT_TRUE(c >= 'A' && c <= 'Z') << name;
      // The bytes after the name must be zero as well: for a 5-letter name in a 9-byte slot, bytes
      // 5 to 8.
      for (std::size_t k = name.size(); k < list.entry; ++k) EXPECT_EQ(bytes[at + k], 0);
      // The set is made anew for each list, so a name may not repeat within a file but may stand
      // in two files.
      EXPECT_TRUE(names.insert(name).second) << name;
    }
  }
}

TEST(NameListsTest, TheGeneratorFindsThemUnderTheDataRoot) {
  DataRootWorkingFolder folder;
  OpenNameLists();
  for (NameListSlot slot : {kMaleFirstNames, kFemaleFirstNames, kLastNames}) EXPECT_GT(CountNames(slot), 50);
  CloseNameLists();
}

TEST(StadiumFilesTest, EveryKnownParkHasAPlausibleFile) {
  DataRootWorkingFolder folder;
  // The loop dereferences an entry for every index below kStadiumCount, so a short load has to
  // stop the test here.
  ASSERT_EQ(LoadStadiumConfigs(), kStadiumCount);
  std::set<std::string> names;
  for (int i = 0; i < kStadiumCount; ++i) {
    const StadiumRecord& park = *LoadedStadiums[i];
    names.insert(std::string(park.parkName, FieldLength(park.parkName)));
    for (const le16& fence : park.fenceDistances) {
      EXPECT_GE(fence.get(), 300);
      EXPECT_LE(fence.get(), 440);
    }
    EXPECT_GT(park.fenceDistances[2].get(), park.fenceDistances[0].get());
    EXPECT_GE(park.capacity.get(), 30000);
    EXPECT_LE(park.capacity.get(), 60000);
    EXPECT_GE(park.attendanceFactor, 40);
    EXPECT_LE(park.attendanceFactor, 100);
    // Compared in whole hundreds, as integer division drops the rest. A capacity of 45000 with a
    // factor of 70 gives 315, so a default crowd from 31500 to 31599 passes.
    EXPECT_EQ(park.defaultCrowd.get() / 100, park.capacity.get() * park.attendanceFactor / 10000);
    for (int month = 3; month <= 8; ++month) {
      EXPECT_LE(park.monthlyClimateB[month], 110);
      EXPECT_LE(park.monthlyClimateA[month].get(), 100);
    }
    const auto* bytes = reinterpret_cast<const uint8_t*>(&park);
    // Bytes 83 to 1039 and 1045 to 1062 must be zero; the five between them are not checked here.
    // The assertion stops at the first stray byte instead of reporting hundreds.
    for (int at = 83; at < 1040; ++at) ASSERT_EQ(bytes[at], 0) << i << " " << at;
    for (int at = 1045; at < 1063; ++at) ASSERT_EQ(bytes[at], 0) << i << " " << at;
  }
  // Two parks of the same name would fall together in the set and leave it short.
  EXPECT_EQ(names.size(), static_cast<std::size_t>(kStadiumCount));
  FreeStadiumConfigs();
}

// Views each .t40 file as a TeamRecord and walks all its blocks, skipping slots not in use. The
// set drops repeated numbers and keeps them in rising order, so the largest is at its end.
std::set<int> PortraitNumbersInUse() {
  std::set<int> used;
  for (const auto& entry : fs::directory_iterator(BuildDataRoot() / "v4" / "teams40" / "classic")) {
    if (entry.path().extension() != ".t40") continue;
    const std::vector<unsigned char> bytes = ReadBytes(entry.path());
    const auto* team = reinterpret_cast<const TeamRecord*>(bytes.data());
    for (const PlayerBlock& block : team->blocks)
      for (const PlayerRecord& p : block.players)
        if (IsSlotInUse(p)) used.insert(p.portraitNumber.get());
  }
  return used;
}

// Portrait records of 125 x 128 16-bit pixels with bit 15 clear, one for every
// portrait number a stock player carries.
TEST(PortraitFileTest, HoldsEveryNumberThePlayersUse) {
  EXPECT_TRUE(IsDataRoot(BuildDataRoot().string()));
  const std::vector<unsigned char> file = ReadBytes(BuildDataRoot() / "port40" / "portrait.40");
  ASSERT_GT(file.size(), 0u);
  ASSERT_EQ(file.size() % kPortraitRecordSize, 0u);
  const std::size_t count = file.size() / kPortraitRecordSize;
  // Pixels are stored low byte first, so bit 15 is the top bit of each odd byte.
  for (std::size_t at = 1; at < file.size(); at += 2) ASSERT_EQ(file[at] & 0x80, 0) << at;
  for (std::size_t n = 1; n < count; ++n)
    EXPECT_NE(std::memcmp(&file[0], &file[n * kPortraitRecordSize], kPortraitRecordSize), 0) << n;
  const std::set<int> used = PortraitNumbersInUse();
  ASSERT_FALSE(used.empty());
  // Portrait numbers count records from zero: with 300 records the largest allowed is 299. Taking
  // the last element needs the set to be non-empty, as asserted above.
  EXPECT_LT(static_cast<std::size_t>(*used.rbegin()), count);
  EXPECT_GT(used.size(), count / 2);
}

// The game's portrait routine draws every portrait in use pixel for pixel.
TEST(PortraitFileTest, DrawsThroughTheGamesPortraitRoutine) {
  DataRootWorkingFolder folder;
  ScriptedPlatform platform(kMasks565);
  const std::vector<unsigned char> file = ReadBytes(BuildDataRoot() / "port40" / "portrait.40");
  for (int number : PortraitNumbersInUse()) {
    // The row comes before the column: 10 is the y offset and 20 the x offset in the comparison
    // below.
    DrawPortrait(static_cast<uint16_t>(number), 10, 20);
    // Samples every ninth row and seventh column, which keeps the run short over all the
    // portraits.
    for (int y = 0; y < kPortraitHeight; y += 9)
      for (int x = 0; x < kPortraitWidth; x += 7) {
        const std::size_t at = number * kPortraitRecordSize + (y * kPortraitWidth + x) * 2;
        ASSERT_EQ(ScreenImage[(10 + y) * kImageWidth + 20 + x], Pixel1555ToDisplay(file[at] | file[at + 1] << 8))
            << number << " " << x << " " << y;
      }
  }
}

}  // namespace
}  // namespace vexo::testing
