// The minor leagues across the off-season: the season refresh of the prospects and the
// computer managers' roster turnover from them.
#include <gtest/gtest.h>

#include <filesystem>

#include "gm/offseason_fixture.h"
#include "main/data/minors.h"
#include "main/data/roster.h"
#include "main/data/stats.h"
#include "main/data/valuation.h"
#include "main/gm/minor_leagues.h"

namespace vexo::testing {
namespace {

namespace fs = std::filesystem;

// Runs the minors refresh and the roster turnover and checks both the cached teams and the minors
// file. The file-based tests add teams first, then create a blank minors file, refresh it, run the
// turnover where it is wanted, and load the file again to see what was saved. The later tests
// build a MinorsFile in memory and hand it to a TeamTurnover, so one need or one replacement can
// be judged alone. The last test only counts roster groups.
class MinorLeaguesTest : public OffSeasonTest {
 protected:
  static MinorsFile Minors() { return MinorsFile::Load().value(); }
  // Marks a prospect as kept and saves, since the refresh reads the marks from the file. Shown and
  // profile both carry the team code, so both are set.
  static void Keep(uint16_t n) {
    MinorsFile file = Minors();
    file.slot(n).shown.teamCode = file.slot(n).profile.teamCode = kMinorsKept;
    ASSERT_TRUE(file.Save());
  }
};

TEST_F(MinorLeaguesTest, RefreshAgesKeptProspectsAndReplacesTheRest) {
  AddTeam(0, "GULLS", 20, 12);
  AddTeam(30, "OTTERS", 20, 12);
  CreateBlankMinorsFile();
  RefreshMinorsForNewSeason();
  EXPECT_EQ(universe_->minorsRefreshed, 1);
  const MinorsFile first = Minors();
  // Minors slots are numbered by team code, not by cache slot: the team added in slot 30 has code
  // 32.
  for (uint8_t code : {uint8_t{0}, uint8_t{32}}) {
    for (int i = 0; i < kMinorsPerTeam; ++i) {
      const MinorLeagueSlot& slot = first.slot(MinorsSlotNumber(code, i));
      EXPECT_EQ(slot.shown.teamCode, kMinorsAvailable);
      EXPECT_TRUE(IsSlotInUse(slot.profile));
      EXPECT_GE(slot.profile.age, 18);
      EXPECT_STREQ(slot.shown.lastName, slot.profile.lastName);
    }
  }
  EXPECT_FALSE(IsSlotInUse(first.slot(MinorsSlotNumber(1, 0)).profile));  // no team in slot 1

  // Two neighbours of the same team, so the kept mark is the only thing that sets them apart
  // before the second refresh.
  const uint16_t kept = MinorsSlotNumber(32, 4), dropped = MinorsSlotNumber(32, 5);
  Keep(kept);
  RefreshMinorsForNewSeason();
  const MinorsFile second = Minors();
  EXPECT_STREQ(second.slot(kept).shown.lastName, first.slot(kept).shown.lastName);
  EXPECT_EQ(second.slot(kept).shown.age, first.slot(kept).shown.age + 1);
  EXPECT_EQ(second.slot(kept).profile.age, first.slot(kept).profile.age + 1);
  // The mark lasts for one refresh: the kept prospect is available again and must be marked anew
  // to survive the next one.
  EXPECT_EQ(second.slot(kept).shown.teamCode, kMinorsAvailable);
  // Compares the whole slot, because a newly drawn prospect may happen to share a single field
  // with the old one.
  EXPECT_NE(std::memcmp(&second.slot(dropped), &first.slot(dropped), sizeof(MinorLeagueSlot)), 0);
}

// CreateBlankMinorsFile is left out on purpose. The refresh must neither create the file nor fail,
// only write to the log in the test's working folder.
TEST_F(MinorLeaguesTest, RefreshWithoutTheFileOnlyLogs) {
  AddTeam(0, "GULLS", 20, 12);
  RefreshMinorsForNewSeason();
  EXPECT_FALSE(fs::exists("teams40/gmu/minors.pla"));
  EXPECT_TRUE(fs::exists("debug.txt"));
}

TEST_F(MinorLeaguesTest, TurnoverFillsComputerRostersWithinTheirLimits) {
  TeamRecord& thin = AddTeam(0, "GULLS", 6, 3);
  // Plants an empty placeholder among the six batters; the turnover must leave none in the
  // historical block.
  SetName(thin.historicalBlock().players[2].lastName, "Empty");
  StoreTeamInCache(thin);
  AddTeam(1, "HERONS", 25, 15);
  AddTeam(30, "OTTERS", 6, 3, true);
  CreateBlankMinorsFile();
  RefreshMinorsForNewSeason();
  RunRosterTurnover();
  const TeamRecord& gulls = *CachedTeam(0);
  // The team starts with 6 batters and 3 pitchers, so both counts must grow. The upper limits of
  // 24 and 16 add up to 40, the size of the full HERONS roster.
  EXPECT_GT(CountRosterBatters(gulls), 6);
  EXPECT_LE(CountRosterBatters(gulls), 24);
  EXPECT_GT(CountRosterPitchers(gulls), 3);
  EXPECT_LE(CountRosterPitchers(gulls), 16);
  for (const PlayerRecord& p : gulls.historicalBlock().players) EXPECT_FALSE(IsEmptyPlaceholder(p));
  // A full roster takes nobody; the user's team is left alone.
  EXPECT_EQ(CountRosterBatters(*CachedTeam(1)), 25);
  EXPECT_EQ(CountRosterPitchers(*CachedTeam(1)), 15);
  EXPECT_EQ(CountRosterPitchers(*CachedTeam(30)), 3);
  // Every called-up prospect carries the team's code in the minors file, and is on the roster.
  const MinorsFile file = Minors();
  int calledUp = 0;
  for (int i = 0; i < kMinorsPerTeam; ++i) {
    const MinorLeagueSlot& slot = file.slot(MinorsSlotNumber(0, i));
    if (slot.shown.teamCode != 0) continue;
    ++calledUp;
    EXPECT_TRUE(IsPlayerOnRoster(gulls, slot.shown)) << i;
  }
  // Without this the loop above would also pass when nobody was called up.
  EXPECT_GT(calledUp, 0);
  for (int i = 0; i < kMinorsPerTeam; ++i)
    EXPECT_EQ(file.slot(MinorsSlotNumber(32, i)).shown.teamCode, kMinorsAvailable);
}

// Prospects and roster players who hit `hits` in 250 at-bats a side, clean fielders of
// average speed, range and arm.
void MakeHitter(PlayerRecord& p, uint16_t hits) {
  // With 250 at-bats a side, 60 hits make a .240 hitter and 90 hits a .360 hitter. 0x77 puts a 7
  // in both halves of each packed byte.
  p.games.set(140);
  SetPair(p.atBats, 250, 250);
  SetPair(p.hits, hits, hits);
  p.putouts[0].set(200);
  p.speedPower = p.armRange = 0x77;
}

TEST_F(MinorLeaguesTest, ANeedIsMetByTheMostValuableProspectOfItsGroup) {
  TeamRecord& team = AddTeam(0, "GULLS", 0, 0);
  MinorsFile file;
  const auto prospect = [&](int i, uint8_t position, uint16_t hits) {
    MinorLeagueSlot& slot = file.slot(MinorsSlotNumber(0, i));
    slot.shown = slot.profile = NamedPlayer(("KID" + std::to_string(i)).c_str(), position, "NEW");
    for (PlayerRecord* p : {&slot.shown, &slot.profile}) {
      p->teamCode = kMinorsAvailable;
      MakeHitter(*p, hits);
    }
  };
  prospect(0, 6, 60);
  prospect(1, 6, 90);
  prospect(2, 9, 120);
  prospect(3, 6, 90);
  auto lists = std::make_unique<LeavingPlayerLists>();
  // BuildMinorsLists reads the file at this point, so the prospects must be in place before it.
  // The turnover works on the team and the leaving lists themselves, which is why results are read
  // from them afterwards.
  TeamTurnover turnover{team, file, *lists, BuildMinorsLists(team, file)};
  // The choices below mean something only if more hits give a higher value, so the test stops here
  // if they do not.
  ASSERT_GT(ComputePlayerValueVersusAverages(*universe_, team.header, file.slot(1).shown),
            ComputePlayerValueVersusAverages(*universe_, team.header, file.slot(0).shown));
  // Prospects 1 and 3 have the same 90 hits; the earlier one wins the tie.
  EXPECT_EQ(FindBestMinorLeaguer(turnover, 6), 1);
  EXPECT_EQ(FindBestMinorLeaguer(turnover, 9), 2);
  EXPECT_EQ(FindBestMinorLeaguer(turnover, 7), kNoMinorsSlot);
  TurnOverTeamRoster(turnover);
  // The left-field need took the best left fielder first, the fill the rest in list order.
  EXPECT_STREQ(team.historicalBlock().players[0].lastName, "KID1");
  // KID0 with 60 hits comes before KID3 with 90, because the fill does not compare values.
  EXPECT_STREQ(team.historicalBlock().players[1].lastName, "KID0");
}

TEST_F(MinorLeaguesTest, OnlyAClearlyBetterProspectOfAGroupReplacesItsWeakest) {
  // The man on the roster has 60 hits. 150 hits replace him and 62 are too small a gain, while at
  // positions 9 and 10 even 150 hits change nothing.
  const struct {
    uint8_t position;
    uint16_t prospectHits;
    bool replaced;
  } cases[] = {{6, 150, true}, {6, 62, false}, {9, 150, false}, {10, 150, false}};
  for (const auto& c : cases) {
    // A new team for each case, so a replacement made in one does not carry over into the next.
    TeamRecord& team = AddTeam(0, "GULLS", 1, 0);
    // Every block gets the same position and figures, so the player is equally weak whichever
    // block a valuation reads.
    for (PlayerBlock& block : team.blocks) {
      block.players[0].position1 = block.players[0].position2 = c.position;
      block.players[0].experience = 4;
      MakeHitter(block.players[0], 60);
    }
    team.header.reserves[0] = 0;  // on the reserve list: any prospect may take his place
    MinorsFile file;
    MinorLeagueSlot& slot = file.slot(MinorsSlotNumber(0, 0));
    slot.shown = slot.profile = NamedPlayer("KID", c.position, "NEW");
    for (PlayerRecord* p : {&slot.shown, &slot.profile}) {
      p->teamCode = kMinorsAvailable;
      MakeHitter(*p, c.prospectHits);
    }
    auto lists = std::make_unique<LeavingPlayerLists>();
    TeamTurnover turnover{team, file, *lists, BuildMinorsLists(team, file)};
    UpgradeRosterFromMinors(turnover);
    EXPECT_EQ(std::string(team.historicalBlock().players[0].lastName) == "KID", c.replaced) << int(c.position);
    // The displaced player is entered in the retiring list; its first name stays blank when nobody
    // moves.
    EXPECT_EQ(lists->retiring[0].playerName[0] != 0, c.replaced) << int(c.position);
  }
}

TEST_F(MinorLeaguesTest, GroupsCountFieldPositionsAndPitcherRoles) {
  TeamRecord& team = AddTeam(0, "GULLS", 9, 2);
  // Players 9 and 10 are the two pitchers. Endurance 8 and 150 innings, stored in tenths, make
  // player 9 a starter, and the untouched player 10 counts as a reliever.
  team.playingBlock().players[9].endurance = 8;
  team.playingBlock().players[9].inningsPitched.set(1500);
  const RosterGroups groups = CountRosterGroups(team);
  EXPECT_EQ(groups.count[1], 2);  // positions 1..8, then 1 again
  EXPECT_EQ(groups.count[8], 1);
  EXPECT_EQ(groups.count[kStarterRole], 1);
  EXPECT_EQ(groups.count[kRelieverRole], 1);
  EXPECT_EQ(groups.count[kCloserRole], 0);
  // A group without players reports kNoGroupValue, so callers must test for it before comparing
  // values.
  EXPECT_EQ(groups.lowestValue[kCloserRole], kNoGroupValue);
}

}  // namespace
}  // namespace vexo::testing
