// General managers: the record's reset, the user's managers, the score and the scouting
// emphasis.
#include <gtest/gtest.h>

#include <string>

#include "gm/gm_fixture.h"
#include "main/data/random.h"
#include "main/gm/general_managers.h"
#include "main/season/season_hooks.h"

namespace vexo::testing {
namespace {

// Checks the general manager's record and the two lists that divide the teams into user-managed
// and computer-managed. Assigning or removing a manager moves a team from one list to the other
// and changes its flag and its manager's name. Two season hooks are replaced by counters, which
// show how often such a change reloads the user's team and sets the menu masks. The remaining
// tests set record fields directly and compare the score, the reset and the scouting weights with
// worked values.
int reloads = 0, maskCalls = 0;
void CountReload() { ++reloads; }
void CountMasks(bool) { ++maskCalls; }

class GeneralManagersTest : public GmTest {
 protected:
  void SetUp() override {
    GmTest::SetUp();
    // The counters are globals and outlive a test, so they start again from zero here.
    reloads = maskCalls = 0;
    SeasonHookTable().reloadUserTeam = CountReload;
    SeasonHookTable().setMenuMasks = CountMasks;
  }
  static std::string ManagerName(const TeamRecord& team) { return FieldString(team.header.generalManager.name); }

  ScopedSeasonHooks hooks_;
};

TEST_F(GeneralManagersTest, ScoreIsTheWinningShareRaisedByTitlesPerSeason) {
  const struct {
    int32_t wins, losses;
    uint32_t seasons;
    uint16_t pennants, titles;
    uint32_t score;
  } cases[] = {{0, 0, 3, 2, 1, 0}, {81, 81, 1, 1, 0, 666}, {81, 81, 0, 1, 0, 500}, {100, 62, 2, 1, 1, 744},
               {162, 0, 1, 1, 1, 1000}};
  // The expected scores fit the winning share in thousandths, raised by part of what is missing to
  // 1000. For 81-81 with one pennant in one season that is 500 plus a third of 500, or 666; for
  // 100-62 with a pennant and a title in two seasons, 617 plus a third of 383, or 744. No games
  // give 0, and no seasons give the bare share.
  for (const auto& c : cases) {
    GeneralManagerRecord record{};
    record.regularSeasonWins.set(c.wins);
    record.regularSeasonLosses.set(c.losses);
    record.seasonsManaged.set(c.seasons);
    record.pennantsWon.set(c.pennants);
    record.titlesWon.set(c.titles);
    EXPECT_EQ(ComputeGeneralManagerScore(record), c.score) << c.wins << "-" << c.losses;
  }
}

TEST_F(GeneralManagersTest, ResetKeepsTheScoutingEmphasisAndTheUsersName) {
  TeamRecord& computer = AddTeam(0, "Tigers", 10, 5);
  TeamRecord& user = AddTeam(1, "Lions", 10, 5, true);
  for (TeamRecord* team : {&computer, &user}) {
    SetName(team->header.generalManager.name, "Someone");
    // Every byte from seasonsManaged on becomes 7, so a field the reset passes over still shows
    // it. The length fits only if that field starts 24 bytes into the record.
    std::memset(&team->header.generalManager.seasonsManaged, 7, sizeof(GeneralManagerRecord) - 24);
  }
  ResetAllGeneralManagers();
  EXPECT_EQ(ManagerName(computer), "Tigers");
  EXPECT_EQ(ManagerName(user), "Someone");
  for (TeamRecord* team : {&computer, &user}) {
    const GeneralManagerRecord& r = team->header.generalManager;
    EXPECT_EQ(r.seasonsManaged.get(), 0u);
    EXPECT_EQ(r.scoutingWeights[4], 7);
    // The best and worst season fields reset to 255, not to 0 like the totals.
    EXPECT_EQ(r.bestSeasonWins, 255);
    EXPECT_EQ(r.worstSeasonLosses, 255);
    EXPECT_EQ(r.regularSeasonWins.get(), 0);
    EXPECT_EQ(r.score.get(), 0);
  }
  EXPECT_TRUE(TeamCache.changed);
}

TEST_F(GeneralManagersTest, AssigningAndRemovingMoveTeamsBetweenTheLists) {
  AddTeam(0, "Tigers", 10, 5);
  AddTeam(3, "Lions", 10, 5, true);
  AddTeam(31, "Bears", 10, 5);
  EXPECT_EQ(ListUserManagedTeams(), 1);
  EXPECT_EQ(ListComputerManagedTeams(), 2);
  EXPECT_EQ(ComputerManagedTeamList[1], 31);

  ui_.nameAnswer = 0x05;  // left the name entry through the menu: nothing changes
  // Place 1 of the computer list holds team 31, since teams 0 and 31 were listed in that order.
  EXPECT_EQ(AssignUserGeneralManager(1, 1), 0x05);
  EXPECT_EQ(CachedTeam(31)->header.userManaged, 0);

  ui_.nameAnswer = kNameStored;
  ui_.managerNames.push_back("Casey");
  EXPECT_EQ(AssignUserGeneralManager(1, 1), kNameStored);
  EXPECT_EQ(CachedTeam(31)->header.userManaged, 1);
  EXPECT_EQ(ManagerName(*CachedTeam(31)), "Casey");
  EXPECT_EQ(UserManagedTeamList[1], 31);
  // The vacated place is marked empty and the list is not closed up, so a place number stays valid
  // after other teams move.
  EXPECT_EQ(ComputerManagedTeamList[1], kNoListedTeam);
  // The totals cover both calls above, so the abandoned name entry added nothing to them.
  EXPECT_EQ(reloads, 1);
  EXPECT_EQ(maskCalls, 1);
  auto first = std::make_unique<TeamRecord>();
  EXPECT_EQ(FindUserManagedTeam(first.get()), 2);
  EXPECT_EQ(FieldString(first->header.teamName), "Lions");

  // Takes the team at place 0 of the user list to place 59 of the computer list; the manager's
  // name falls back to the team's.
  RemoveUserGeneralManager(0, 59);
  EXPECT_EQ(CachedTeam(3)->header.userManaged, 0);
  EXPECT_EQ(ManagerName(*CachedTeam(3)), "Lions");
  EXPECT_EQ(ComputerManagedTeamList[59], 3);
  EXPECT_EQ(UserManagedTeamList[0], kNoListedTeam);
  EXPECT_EQ(FindUserManagedTeam(nullptr), 1);
}

TEST_F(GeneralManagersTest, WeightsAreNormalisedAndDrawn) {
  TeamRecord& team = AddTeam(0, "Tigers", 10, 5);
  uint8_t* weights = team.header.generalManager.scoutingWeights;
  // With all weights zero there are no proportions to scale, yet the result must still add up to
  // 100.
  std::memset(weights, 0, kScoutingKinds);
  NormalizeScoutingEmphasis(team);
  int sum = 0;
  for (int i = 0; i < kScoutingKinds; ++i) sum += weights[i];
  EXPECT_EQ(sum, 100);

  std::memset(weights, 0, kScoutingKinds);
  weights[0] = 30;  // starting pitchers
  weights[6] = 70;  // catchers
  for (uint32_t seed = 1; seed < 40; ++seed) {
    // Seeding twice with the same value lets the test see the number the choice will draw. This
    // works only while the choice draws RandomBelow(100) first.
    SeedRandom(seed);
    const int r = RandomBelow(100);
    SeedRandom(seed);
    // The bound is inclusive: with weights 30 and 70, a draw of 30 still gives kind 16 and 31
    // gives kind 1.
    EXPECT_EQ(ChooseMinorLeaguerKind(team), r <= 30 ? 16 : 1) << r;
  }
  EXPECT_EQ(weights[0], 30);  // the team itself is not changed
}

TEST_F(GeneralManagersTest, DefaultWeightsAskMostForWhatTheRosterLacks) {
  TeamRecord& team = AddTeam(0, "Tigers", 9, 5);  // positions 1..8 and one more catcher
  team.baselineBlock().players[8].position1 = kDesignatedHitter;
  team.seasonBlock().players[7].lastName[0] = 0;  // no right fielder this season
  // Slots 0 to 7 hold positions 1 to 8, so slot 6 is position 7. Only the season block is edited,
  // so that block must decide who is missing.
  SetName(team.seasonBlock().players[6].lastName, "Empty");
  AddTeam(1, "Lions", 0, 0, true).header.generalManager.scoutingWeights[2] = 3;
  SetDefaultScoutingEmphasisAll();
  const uint8_t* weights = team.header.generalManager.scoutingWeights;
  EXPECT_EQ(weights[2], 100);  // no closer
  EXPECT_EQ(weights[4], 100);  // the centre fielder is an "EMPTY" placeholder
  EXPECT_EQ(weights[5], 100);  // no right fielder
  EXPECT_EQ(CachedTeam(1)->header.generalManager.scoutingWeights[2], 3);  // user-managed: kept
}

}  // namespace
}  // namespace vexo::testing
