/*
 * Tests the cache that holds a universe's teams by slot, between their files and the callers. The
 * fixture writes a small universe into a temporary working folder and loads it; LoadTeamCache then
 * fills the slots, and SaveTeamCache writes them back once TeamCache.changed is set. A store picks
 * its slot by the header's team code, while a save goes to the file the slot belongs to. Files are
 * compared byte for byte with records in memory.
 */
#include "main/data/team_cache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "data/temp_folder.h"
#include "data/universe_fixture.h"
#include "main/data/file_reports.h"
#include "main/base/save_transaction.h"
#include "main/data/team_files.h"
#include "main/data/ui_services.h"
#include "main/data/universe_files.h"

namespace vexo {
namespace {

namespace fs = std::filesystem;
using testing::BytesOf;
using testing::ReadBytes;
using testing::TempWorkingFolder;
using testing::TinyUniverse;

class TeamCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tiny_.Write();
    ASSERT_TRUE(ReadSystemRecord());
    ASSERT_TRUE(LoadUniverse());
  }
  void TearDown() override {
    FreeTeamCache();
    FreeUniverse();
    WriteSystemRecord();
  }

  int FilesInUniverse() const {
    return static_cast<int>(std::distance(fs::directory_iterator(TinyUniverse::kFolder), fs::directory_iterator()));
  }

  // Declared first, so the working folder is switched before tiny_ is built and restored only
  // after it is destroyed. TearDown runs before both, so its relative paths still lead into the
  // temporary folder.
  TempWorkingFolder folder_;
  TinyUniverse tiny_;
};

TEST_F(TeamCacheTest, UnchangedCacheWritesNothingAndShowsNothing) {
  LoadTeamCache();
  // With the file gone, even a write of identical bytes would show up as a new file.
  fs::remove("TEAMS40/TINY/ALES.T40");
  RecordingUiServices ui;
  ScopedUiServices installed(ui);
  EXPECT_EQ(SaveTeamCache(), TeamCacheSave::kUnchanged);
  EXPECT_TRUE(ui.calls.empty());
  EXPECT_FALSE(fs::exists("TEAMS40/TINY/ales.t40"));
}

TEST_F(TeamCacheTest, SlotWhoseFileCouldNotBeReadIsNotWrittenUntilStoredInto) {
  testing::SetField(FirstLeague->teamFileStems[4], "GHOST");
  LoadTeamCache();
  // loaded tells that the slot was tried, filled that it holds a team; a missing file leaves the
  // first set and the second clear.
  EXPECT_TRUE(TeamCache.loaded[4]);
  EXPECT_FALSE(TeamCache.filled[4]);
  EXPECT_EQ(CachedTeam(4), nullptr);
  TeamCache.changed = true;
  EXPECT_EQ(SaveTeamCache(), TeamCacheSave::kSaved);
  EXPECT_FALSE(fs::exists("TEAMS40/TINY/ghost.t40"));
  EXPECT_FALSE(TeamCache.loaded[0]);

  auto ghost = testing::SeededRecord<TeamRecord>(9);
  testing::SetField(ghost->header.fileStem, "GHOST");
  ghost->header.teamCode = 4;
  // Code 4 leads to slot 4, which now holds a team, so the next save creates its file.
  ASSERT_TRUE(StoreTeamInCache(*ghost));
  EXPECT_EQ(SaveTeamCache(), TeamCacheSave::kSaved);
  EXPECT_EQ(ReadBytes("TEAMS40/TINY/ghost.t40"), BytesOf(*ghost));
}

// A team file whose header names another stem would be saved over that other team's
// file: it is refused at load and told. Each team is saved to the file it came from.
TEST_F(TeamCacheTest, TeamsAreSavedToTheFilesTheyCameFromAndAForeignHeaderIsRefused) {
  ForgetReportedFiles();
  testing::SetField(tiny_.teams[1]->header.fileStem, "ALES");   // BEARS.T40 names ALES
  testing::SetField(tiny_.teams[2]->header.fileStem, "cubs");   // CUBS.T40, other letter case
  tiny_.Write();
  const std::vector<uint8_t> alesBefore = ReadBytes("TEAMS40/TINY/ALES.T40");
  const std::vector<uint8_t> bearsBefore = ReadBytes("TEAMS40/TINY/BEARS.T40");
  RecordingUiServices ui;
  ScopedUiServices installed(ui);
  LoadTeamCache();
  EXPECT_EQ(CachedTeam(1), nullptr);
  EXPECT_EQ(TeamCache.refusals[1], "IT NAMES ANOTHER TEAM FILE");
  ASSERT_NE(CachedTeam(2), nullptr);
  ASSERT_EQ(ui.calls.size(), 1u);
  EXPECT_EQ(ui.calls[0].lines[0], "CANNOT USE TEAMS40\\TINY\\BEARS.T40");
  EXPECT_EQ(ui.calls[0].lines[1], "IT NAMES ANOTHER TEAM FILE");

  // The new win total makes the record differ from the old file. Its stem then names EXPOS, yet
  // slot 2 must still be saved to CUBS.T40, wrong stem included.
  CachedTeam(2)->header.homeWins = 77;
  testing::SetField(CachedTeam(2)->header.fileStem, "EXPOS");  // an editor's slip
  TeamCache.changed = true;
  EXPECT_EQ(SaveTeamCache(), TeamCacheSave::kSaved);
  EXPECT_EQ(ReadBytes("TEAMS40/TINY/ALES.T40"), alesBefore);
  EXPECT_EQ(ReadBytes("TEAMS40/TINY/BEARS.T40"), bearsBefore);
  EXPECT_EQ(ReadBytes("TEAMS40/TINY/CUBS.T40"), BytesOf(*CachedTeam(2)));
  EXPECT_NE(ReadBytes("TEAMS40/TINY/EXPOS.T40"), BytesOf(*CachedTeam(2)));
}

// A team is stored by its header code: a code naming another slot would put it over
// that slot's team. At load it takes its own slot's code, the user is told, and the
// change reaches its own file (and no other) with the next save.
TEST_F(TeamCacheTest, AHeaderCodeNamingAnotherSlotTakesItsOwnSlotsCode) {
  // Codes 0 and 2 name other filled slots, 0x21 is 33 and means slot 31, 253 has no slot, and 255
  // marks a team outside the universe. Each would send a later store somewhere other than slot 1.
  for (uint8_t foreign : {0, 0x21, 2, 253, 255}) {
    ForgetReportedFiles();
    tiny_.teams[1]->header.teamCode = foreign;  // BEARS.T40, league slot 1
    tiny_.Write();
    const std::vector<uint8_t> othersBefore[] = {ReadBytes("TEAMS40/TINY/ALES.T40"), ReadBytes("TEAMS40/TINY/CUBS.T40"),
                                                 ReadBytes("TEAMS40/TINY/EXPOS.T40")};
    RecordingUiServices ui;
    ScopedUiServices installed(ui);
    LoadTeamCache();
    ASSERT_NE(CachedTeam(1), nullptr) << int(foreign);
    EXPECT_EQ(CachedTeam(1)->header.teamCode, 1) << int(foreign);
    ASSERT_EQ(ui.calls.size(), 1u) << int(foreign);
    EXPECT_EQ(ui.calls[0].lines[0], "REPAIRED TEAMS40\\TINY\\BEARS.T40");
    EXPECT_EQ(ui.calls[0].lines[1], "ITS TEAM CODE " + std::to_string(foreign) + " NAMED ANOTHER TEAM");

    // Goes round through copy and store, which finds slot 1 only because the load replaced the
    // code.
    auto bears = std::make_unique<TeamRecord>();
    ASSERT_EQ(CopyTeamFromCache(1, *bears), 1);
    bears->header.homeWins = 12;
    ASSERT_TRUE(StoreTeamInCache(*bears));
    // Storing does not set this flag, and without it the save would write nothing.
    TeamCache.changed = true;
    EXPECT_EQ(SaveTeamCache(), TeamCacheSave::kSaved) << int(foreign);
    EXPECT_EQ(ReadBytes("TEAMS40/TINY/BEARS.T40"), BytesOf(*bears)) << int(foreign);
    EXPECT_EQ(ReadBytes("TEAMS40/TINY/ALES.T40"), othersBefore[0]) << int(foreign);
    EXPECT_EQ(ReadBytes("TEAMS40/TINY/CUBS.T40"), othersBefore[1]) << int(foreign);
    EXPECT_EQ(ReadBytes("TEAMS40/TINY/EXPOS.T40"), othersBefore[2]) << int(foreign);
  }
}

TEST_F(TeamCacheTest, CopyFromASlotWithoutATeamLeavesTheDestination) {
  LoadTeamCache();
  auto destination = testing::SeededRecord<TeamRecord>(5);
  std::vector<uint8_t> before = BytesOf(*destination);
  // 3, 29, 32 and 59 hold no team here, and 60 is one past the highest slot a team code reaches.
  // Each must return 0 without touching a byte of the destination.
  for (int slot : {3, 29, 32, 59, 60, -1, 255}) {
    EXPECT_EQ(CopyTeamFromCache(slot, *destination), 0) << slot;
    EXPECT_EQ(BytesOf(*destination), before) << slot;
  }
  // Slots have gaps where tiny_.teams has none: its entries 3 and 4 sit in slots 30 and 31.
  EXPECT_EQ(CopyTeamFromCache(31, *destination), 1);
  EXPECT_EQ(BytesOf(*destination), BytesOf(*tiny_.teams[4]));
}

TEST_F(TeamCacheTest, StoreFollowsTheTeamCode) {
  LoadTeamCache();
  // Low codes are the slot itself; from 32 on the slot is the code less 2, so 37 gives 35 and 61
  // gives 59. Codes 30 and 31 fall in the gap between, and those from 62 to 254 tried here have no
  // slot.
  struct Case {
    uint8_t code;
    int slot;  // -1: refused
  } cases[] = {{5, 5}, {37, 35}, {61, 59}, {253, -1}, {254, -1}, {30, -1}, {31, -1}, {62, -1}, {64, -1}, {100, -1}};
  for (const Case& c : cases) {
    auto team = testing::SeededRecord<TeamRecord>(c.code);
    team->header.teamCode = c.code;
    testing::SetField(team->header.fileStem, "STORED");
    EXPECT_EQ(StoreTeamInCache(*team), c.slot >= 0) << int(c.code);
    if (c.slot >= 0) {
      EXPECT_EQ(BytesOf(*CachedTeam(c.slot)), BytesOf(*team)) << int(c.code);
    }
  }
  // Slots 0 to 2, 30 and 31 came from the load, and 5, 35 and 59 from the stores; a refused code
  // must not have filled another.
  for (int slot = 0; slot < kTeamCacheSlots; ++slot)
    EXPECT_EQ(CachedTeam(slot) != nullptr, slot <= 2 || slot == 5 || slot == 30 || slot == 31 || slot == 35 || slot == 59)
        << slot;
  EXPECT_FALSE(TeamCache.changed);
  EXPECT_EQ(FilesInUniverse(), 6);
}

TEST_F(TeamCacheTest, TeamOutsideTheUniverseGoesToItsFile) {
  LoadTeamCache();
  auto freeTeam = testing::SeededRecord<TeamRecord>(11);
  freeTeam->header.teamCode = 255;
  testing::SetField(freeTeam->header.fileStem, "Loners");
  EXPECT_TRUE(StoreTeamInCache(*freeTeam));
  // No save is needed here: the store writes at once, under the stem in lower case.
  EXPECT_EQ(ReadBytes("TEAMS40/TINY/loners.t40"), BytesOf(*freeTeam));
  for (int slot = 0; slot < kTeamCacheSlots; ++slot)
    if (CachedTeam(slot)) {
      EXPECT_NE(BytesOf(*CachedTeam(slot)), BytesOf(*freeTeam));
    }

  // From TEAMS40/TINY this stem would climb to TEAMS40/evil.t40, so the store returns false and
  // the file count stays at seven.
  testing::SetField(freeTeam->header.fileStem, "../evil");
  EXPECT_FALSE(StoreTeamInCache(*freeTeam));
  EXPECT_FALSE(fs::exists("TEAMS40/evil.t40"));
  EXPECT_EQ(FilesInUniverse(), 7);
}

TEST_F(TeamCacheTest, StoringACachedRecordIntoItselfKeepsIt) {
  LoadTeamCache();
  // Source and destination are one record, so the store must neither free nor clear the slot
  // before copying.
  TeamRecord* cubs = CachedTeam(2);
  ASSERT_TRUE(StoreTeamInCache(*cubs));
  EXPECT_EQ(CachedTeam(2), cubs);
  EXPECT_EQ(BytesOf(*cubs), BytesOf(*tiny_.teams[2]));
}

TEST_F(TeamCacheTest, GameTeamsPointIntoTheCache) {
  LoadTeamCache();
  auto working = std::make_unique<TeamRecord>();
  WorkingTeam = working.get();
  GameHomeTeam = GameVisitingTeam = nullptr;
  // The first argument is the home slot. Both game pointers refer to the cached records
  // themselves, while WorkingTeam holds a copy of the home team.
  SelectGameTeams(30, 1);
  EXPECT_EQ(GameHomeTeam, CachedTeam(30));
  EXPECT_EQ(GameVisitingTeam, CachedTeam(1));
  EXPECT_EQ(BytesOf(*WorkingTeam), BytesOf(*tiny_.teams[3]));
  SelectGameTeams(3, 45);  // neither slot holds a team
  EXPECT_EQ(GameHomeTeam, CachedTeam(30));
  EXPECT_EQ(GameVisitingTeam, CachedTeam(1));
  // These globals outlive the test, but working and the cached records do not.
  WorkingTeam = GameHomeTeam = GameVisitingTeam = nullptr;
}

TEST_F(TeamCacheTest, SnapshotsAndAllStarTeamsHaveTheirOwnFiles) {
  auto team = testing::SeededRecord<TeamRecord>(12);
  testing::SetField(team->header.fileStem, "playoffs");
  ASSERT_TRUE(WriteTeamSnapshot(*team, 37));
  auto read = std::make_unique<TeamRecord>();
  // Read before any commit, so the snapshot still waiting for the save must be found, whatever the
  // letter case of the stem.
  EXPECT_TRUE(ReadTeamSnapshot("PLAYOFFS", *read, 37));
  EXPECT_EQ(BytesOf(*read), BytesOf(*team));
  // A snapshot changes with the teams it was taken from: on disk at the next save.
  EXPECT_FALSE(fs::exists("TEAMS40/TINY/playoffs.37"));
  ASSERT_TRUE(SaveTransaction().Commit());
  EXPECT_EQ(ReadBytes("TEAMS40/TINY/playoffs.37"), BytesOf(*team));
  EXPECT_FALSE(ReadTeamSnapshot("PLAYOFFS", *read, 38));
  // So do the all-star teams handed to the action program with the save before it.
  ASSERT_TRUE(WriteAllStarTeam(*team, 1));
  ASSERT_TRUE(WriteAllStarTeam(*team, 2));
  EXPECT_FALSE(fs::exists("TEAMS40/allstar1.t40"));
  ASSERT_TRUE(SaveTransaction().Commit());
  EXPECT_EQ(ReadBytes("TEAMS40/allstar1.t40"), BytesOf(*team));
  EXPECT_TRUE(fs::exists("TEAMS40/allstar2.t40"));
}

}  // namespace
}  // namespace vexo
