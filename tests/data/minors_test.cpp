// The minors file's slots, the lists of a team and the call-up of a prospect.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "data/player_fixture.h"
#include "data/temp_folder.h"
#include "data/universe_fixture.h"
#include "main/base/save_transaction.h"
#include "main/data/minors.h"
#include "main/data/random.h"
#include "main/data/stats.h"
#include "main/data/universe_files.h"

namespace vexo::testing {
namespace {

namespace fs = std::filesystem;

// Keeps a universe, one team of the second league and the lists of leaving players ready for each
// case. The global pointers have to be set before a call that finds the universe through them, and
// are cleared before the universe is destroyed.
class MinorsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetField(universe_->universeFolder, "gmu");
    SetField(universe_->secondLeague.teamNames[5], "OTTERS");
    universe_->year.set(2000);
    CurrentUniverse = universe_.get();
    FirstLeague = &universe_->firstLeague;
    SecondLeague = &universe_->secondLeague;
    fs::create_directories("teams40/gmu");
    team_->header.teamCode = kTeamCode;
    SeedRandom(1);
  }
  void TearDown() override {
    CurrentUniverse = nullptr;
    FirstLeague = SecondLeague = nullptr;
  }

  // 0x25 is 32 + 5, team 5 of the second league, which SetUp names OTTERS.
  static constexpr uint8_t kTeamCode = 0x25;

  // A prospect with a season of statistics, available (255) or kept (254).
  static MinorLeagueSlot Prospect(const char* name, uint8_t position, uint8_t status = kMinorsAvailable) {
    // A slot holds two records of the same player. The team code of both carries his status:
    // available, kept, or the code of the team that called him up.
    MinorLeagueSlot slot{NamedPlayer(name, position, "KID"), NamedPlayer(name, position, "KID")};
    for (PlayerRecord* p : {&slot.shown, &slot.profile}) {
      p->age = 20;
      p->teamCode = status;
      SetPair(p->atBats, 100, 300);
      SetPair(p->hits, 25, 80);
      p->inningsPitched.set(900);
      p->endurance = 6;
    }
    return slot;
  }

  // Writes the player to every block, so that the slot counts as taken whichever block a function
  // looks at.
  void PutOnRoster(int k, const PlayerRecord& p) {
    for (PlayerBlock& block : team_->blocks) block.players[k] = p;
  }

  TempWorkingFolder folder_;
  std::unique_ptr<UniverseRecord> universe_ = std::make_unique<UniverseRecord>();
  std::unique_ptr<TeamRecord> team_ = EmptyTeam();
  std::unique_ptr<LeavingPlayerLists> lists_ = std::make_unique<LeavingPlayerLists>();
};

// Each team has 25 slots. Code 29 ends at 29 x 25 + 24 = 749, the second league starts at 750, and
// 0x25 begins at 750 + 5 x 25 = 875. A code without a team or a place beyond 24 gives
// kNoMinorsSlot.
TEST_F(MinorsTest, SlotsOfATeamFollowItsCode) {
  EXPECT_EQ(MinorsSlotNumber(0, 0), 0);
  EXPECT_EQ(MinorsSlotNumber(29, 24), 749);
  EXPECT_EQ(MinorsSlotNumber(0x25, 0), 875);
  EXPECT_EQ(MinorsSlotNumber(0x25, 24), 899);
  EXPECT_EQ(MinorsSlotNumber(30, 0), kNoMinorsSlot);
  EXPECT_EQ(MinorsSlotNumber(255, 0), kNoMinorsSlot);
  EXPECT_EQ(MinorsSlotNumber(0, 25), kNoMinorsSlot);
}

TEST_F(MinorsTest, SlotReadsAndWritesNeedTheWholeFile) {
  PlayerRecord shown = NamedPlayer("UNTOUCHED", 1), profile = shown;
  const MinorLeagueSlot prospect = Prospect("ROOKIE", 6);
  // With no file the write does nothing and creates none, and the read leaves the caller's records
  // as they were.
  WriteMinorsSlot(880, prospect.shown, prospect.profile);
  ReadMinorsSlot(880, shown, profile);
  EXPECT_STREQ(shown.lastName, "UNTOUCHED");
  EXPECT_FALSE(fs::exists("teams40/gmu/minors.pla"));

  CreateBlankMinorsFile();
  EXPECT_FALSE(fs::exists("teams40/gmu/minors.pla"));  // written with the next save
  ASSERT_TRUE(SaveTransaction().Commit());
  const std::vector<uint8_t> blank = ReadBytes("teams40/gmu/minors.pla");
  // The size is 60 teams x 25 slots x 846 bytes.
  EXPECT_EQ(blank.size(), 1269000u);
  EXPECT_EQ(std::count(blank.begin(), blank.end(), 0), 1269000);
  WriteMinorsSlot(880, prospect.shown, prospect.profile);
  // The read has to return the new player although the next commit comes only afterwards.
  ReadMinorsSlot(880, shown, profile);
  EXPECT_STREQ(shown.lastName, "ROOKIE");
  ASSERT_TRUE(SaveTransaction().Commit());
  const std::vector<uint8_t> bytes = ReadBytes("teams40/gmu/minors.pla");
  // Slot 880 begins at byte 880 x 846, the shown record first and the profile behind it.
  EXPECT_EQ(std::memcmp(bytes.data() + 880 * 846, &prospect, sizeof prospect), 0);

  // A file of the wrong size counts as unreadable, so the records still hold the rookie from the
  // earlier read.
  PutBytes("teams40/gmu/minors.pla", "cut", 3);
  ReadMinorsSlot(880, shown, profile);
  EXPECT_STREQ(shown.lastName, "ROOKIE");
}

TEST_F(MinorsTest, ListsHoldRosterAndAvailableProspectsByKind) {
  PutOnRoster(0, NamedPlayer("CATCHER", 2));
  PutOnRoster(3, NamedPlayer("ARM", 0));
  MinorsFile file;
  const uint16_t first = MinorsSlotNumber(kTeamCode, 0);
  file.slot(first) = Prospect("BAT", 6);
  file.slot(first + 1) = Prospect("KEPT", 0, kMinorsKept);
  // A prospect who carries the team's code has been called up. He must not be listed again, while
  // an available and a kept one both are.
  file.slot(first + 2) = Prospect("GONE", 6, kTeamCode);
  const MinorsLists lists = BuildMinorsLists(*team_, file);
  EXPECT_EQ(lists.rosterBatters[0], 0);
  EXPECT_EQ(lists.rosterBatters[1], kNoRosterSlot);
  EXPECT_EQ(lists.rosterPitchers[0], 3);
  EXPECT_EQ(lists.minorsBatters[0], first);
  EXPECT_EQ(lists.minorsBatters[1], kNoMinorsSlot);
  EXPECT_EQ(lists.minorsPitchers[0], first + 1);
  EXPECT_EQ(CountMinorLeaguers(*team_, file, true), 1);
  EXPECT_EQ(CountMinorLeaguers(*team_, file, false), 1);
}

TEST_F(MinorsTest, CallUpFillsTheFirstFreeSlotAndMarksTheProspect) {
  PutOnRoster(0, NamedPlayer("FIRST", 2));
  MinorsFile file;
  const uint16_t n = MinorsSlotNumber(kTeamCode, 4);
  file.slot(n) = Prospect("ROOKIE", 6);
  // No roster slot is named, so nobody is replaced and the first free slot, 1 behind the catcher,
  // is taken.
  ASSERT_TRUE(CallUpMinorLeaguer(*team_, kNoRosterSlot, n, file, *lists_));
  // Both records must carry the team's code, or the prospect would still be offered in one of
  // them.
  EXPECT_EQ(file.slot(n).shown.teamCode, kTeamCode);
  EXPECT_EQ(file.slot(n).profile.teamCode, kTeamCode);
  for (const PlayerBlock& block : team_->blocks) EXPECT_STREQ(block.players[1].lastName, "ROOKIE");
  // The career starts at zero, while the historical block keeps his 100 + 300 = 400 at bats.
  EXPECT_EQ(CountAtBats(team_->careerBlock().players[1], kBothSplits), 0u);
  EXPECT_EQ(CountAtBats(team_->historicalBlock().players[1], kBothSplits), 400u);
  for (int block : {kSeasonBlock, kBaselineBlock, kPlayingBlock})
    EXPECT_EQ(team_->blocks[block].players[1].battedBallData, 1) << block;
  EXPECT_EQ(lists_->retiring[0].playerName[0], 0);
}

TEST_F(MinorsTest, CallUpOntoAFullRosterChangesNothing) {
  for (int k = 0; k < kPlayersPerBlock; ++k) PutOnRoster(k, NamedPlayer("FULL", 2));
  MinorsFile file;
  const uint16_t n = MinorsSlotNumber(kTeamCode, 0);
  file.slot(n) = Prospect("ROOKIE", 6);
  const auto before = std::make_unique<TeamRecord>(*team_);
  // A refused call-up must be decided before anything is written: the team stays identical byte
  // for byte and the prospect remains available.
  EXPECT_FALSE(CallUpMinorLeaguer(*team_, kNoRosterSlot, n, file, *lists_));
  EXPECT_EQ(std::memcmp(before.get(), team_.get(), sizeof(TeamRecord)), 0);
  EXPECT_EQ(file.slot(n).shown.teamCode, kMinorsAvailable);
}

TEST_F(MinorsTest, ReplacedVeteranGoesToTheRetiringAndInducteeLists) {
  // A player without experience leaves no trace, and three years suffice for the retiring list.
  // Twelve years with 700 wins give 2 x 700 x 80 / 100 = 1120 points, above the 1000 for the hall
  // of fame, so he enters both lists.
  const struct {
    uint8_t years;
    uint16_t wins;
    bool retiring, inducted;
  } cases[] = {{0, 0, false, false}, {3, 0, true, false}, {12, 700, true, true}};
  for (const auto& c : cases) {
    // Each round needs a fresh team and empty lists, because the last round's entries would hide a
    // missing one. The new team also needs its code again, since SetUp set it on the old one.
    team_ = EmptyTeam();
    team_->header.teamCode = kTeamCode;
    lists_->Clear();
    PlayerRecord veteran = NamedPlayer("VET", 0, "OLD");
    veteran.experience = c.years;
    veteran.wins.set(c.wins);
    veteran.teamCode = kTeamCode;
    PutOnRoster(7, veteran);
    MinorsFile file;
    // 900 - 25 is 875, the team's first slot and the one called up below.
    file.slot(900 - 25) = Prospect("ROOKIE", 0);
    ASSERT_TRUE(CallUpMinorLeaguer(*team_, 7, 875, file, *lists_));
    EXPECT_STREQ(team_->historicalBlock().players[7].lastName, "ROOKIE");
    // An empty player name marks an unused list entry.
    EXPECT_EQ(lists_->retiring[0].playerName[0] != 0, c.retiring) << int(c.years);
    EXPECT_EQ(lists_->inductees[0].playerName[0] != 0, c.inducted) << int(c.years);
    if (c.retiring) {
      EXPECT_STREQ(lists_->retiring[0].teamName, "OTTERS");
    }
  }
}

TEST_F(MinorsTest, ReleaseReturnsProspectsNotOnTheRoster) {
  MinorsFile file;
  const uint16_t first = MinorsSlotNumber(kTeamCode, 0);
  file.slot(first) = Prospect("STAYS", 6, kTeamCode);
  file.slot(first + 1) = Prospect("BACK", 6, kTeamCode);
  file.slot(first + 2) = Prospect("KEPT", 6, kMinorsKept);
  // Only this prospect is also on the roster, so he alone keeps the team's code. The other
  // called-up player goes back to available in both records, and so does the kept one.
  PutOnRoster(0, file.slot(first).shown);
  ReleaseUnrosteredMinors(*team_, file);
  EXPECT_EQ(file.slot(first).shown.teamCode, kTeamCode);
  EXPECT_EQ(file.slot(first + 1).shown.teamCode, kMinorsAvailable);
  EXPECT_EQ(file.slot(first + 1).profile.teamCode, kMinorsAvailable);
  EXPECT_EQ(file.slot(first + 2).shown.teamCode, kMinorsAvailable);
}

}  // namespace
}  // namespace vexo::testing
