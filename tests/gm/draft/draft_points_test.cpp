/*
 * Checks the figures that price a draft and the limits that prices put on a team. The first tests
 * run a pool through the analysis, which fills WorthNorms with the mean and spread of each class
 * and writes the points into the players' salary field. The worth functions are tested on single
 * records, without a pool. The payroll tests set prices by hand, place picks with SetPicks and
 * candidates with SetLivePool, and then ask what a team has spent, can still afford or has already
 * covered.
 */
#include "main/gm/draft/draft_points.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "gm/draft/draft_fixture.h"

namespace vexo::testing {
namespace {

using PoolAnalysisTest = DraftStateTest;

// Every batter statistic of the first is above the second's.
const PlayerRecord kStrongBatter = PoolBatter(30, 20, 100, 500, 150, 50);
// With equal at-bats, the hits and walks decide the on-base ratio: 200 / 550 = 0.364 for the
// strong batter against 150 / 530 = 0.283 here.
const PlayerRecord kWeakBatter = PoolBatter(10, 5, 60, 500, 120, 30);
// Fewer home runs and a lower on-base ratio, but more steals and runs batted in.
const PlayerRecord kSpeedBatter = PoolBatter(10, 30, 120, 500, 120, 30);

TEST_F(PoolAnalysisTest, PointsAreFiftyTimesTheWorthAgainstThePoolsOwnNorms) {
  struct Case {
    std::string what;
    std::vector<PlayerRecord> pool;
    std::vector<int> points;
  };
  // The worth is cut to a whole number before it is multiplied: 75.8 becomes 75 and gives 3,750,
  // while 24.2 becomes 24 and gives 1,200. That is why these points are multiples of 50.
  const std::vector<Case> cases = {
      // Two members of a class sit 1/sqrt(2) spreads either side of the mean: the
      // curve's 0.758 and 0.242 on every term.
      {"two batters, one better in all", {kStrongBatter, kWeakBatter}, {3750, 1200}},
      {"two batters, each better in two", {kStrongBatter, kSpeedBatter}, {2850, 2100}},
      {"pitcher without innings", {kStrongBatter, PoolPitcher(0, 0, 0, 0, 0), kWeakBatter}, {3750, 500, 1200}},
      // A lone member is at his class's mean with no spread: every term is undefined
      // and adds nothing.
      {"lone batter", {kStrongBatter}, {0}},
      {"equal batters", {kWeakBatter, kWeakBatter}, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The analysis writes the points into the records it is given, so it works on a copy of the
    // constant case.
    std::vector<PlayerRecord> pool = c.pool;
    ComputeDraftPoolWorth(pool);
    for (std::size_t i = 0; i < pool.size(); ++i) EXPECT_EQ(pool[i].salary.get(), c.points[i]) << "player " << i;
  }
}

TEST_F(PoolAnalysisTest, NormsAreClassMeansAndSpreadsWithoutDividingByZero) {
  struct Case {
    std::string what;
    std::vector<PlayerRecord> pool;
    // A function and not a value, because the table is built before the analysis runs; it has to
    // read the global norm afterwards.
    std::function<WorthNorm()> norm;
    float mean, deviation;
  };
  // The spread divides by one less than the number of members. Home runs of 30 and 10 lie 10 from
  // their mean of 20, so the squares add up to 200 and are divided by 1. For the strikeouts,
  // 0.3333 and 0.1667 squared add up to 0.1389, whose root is 0.3727. The two relievers both count
  // in that divisor: (4 - 2) squared over 1 gives a spread of 2.
  const std::vector<Case> cases = {
      {"home runs of two batters", {kStrongBatter, kWeakBatter}, [] { return WorthNorms.batters.homeRuns; }, 20,
       std::sqrt(200.0f)},
      // Strikeouts 10 in 10 innings and 30 in 20: the ratio of the sums, 40 / 30, not
      // the mean of the ratios; the spread from each one's own ratio, 1.0 and 1.5.
      {"strikeouts per inning of two starters",
       {PoolPitcher(10, 0, 100, 2, 10), PoolPitcher(10, 0, 200, 4, 30)},
       [] { return WorthNorms.starters.strikeoutsPerInning; }, 40.0f / 30, 0.372678f},
      {"earned runs per nine of two starters",
       {PoolPitcher(10, 0, 90, 2, 10, 10), PoolPitcher(10, 0, 90, 4, 30, 0)},
       [] { return WorthNorms.starters.earnedRunsPerNine; }, 5, std::sqrt(50.0f)},
      // The reliever without innings counts in the mean but adds no deviation.
      {"wins of relievers, one without innings", {PoolPitcher(0, 0, 100, 4, 5), PoolPitcher(0, 0, 0, 0, 0)},
       [] { return WorthNorms.relievers.wins; }, 2, 2},
      {"one closer", {PoolPitcher(0, 12, 100, 0, 9)}, [] { return WorthNorms.closers.saves; }, 12, 0},
      {"no batters", {PoolPitcher(0, 12, 100, 0, 9)}, [] { return WorthNorms.batters.onBaseRatio; }, 0, 0},
      {"relievers without innings", {PoolPitcher(0, 0, 0, 0, 0), PoolPitcher(0, 0, 0, 0, 0)},
       [] { return WorthNorms.relievers.baserunnersPerNine; }, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<PlayerRecord> pool = c.pool;
    ComputeDraftPoolWorth(pool);
    EXPECT_NEAR(c.norm().mean, c.mean, 1e-4);
    EXPECT_NEAR(c.norm().deviation, c.deviation, 1e-4);
    // Reads the norms as one run of floats, so classes without a single player in the pool are
    // checked for infinities and NaN too. This holds as long as WorthNorms contains nothing but
    // floats.
    const auto* all = reinterpret_cast<const float*>(&WorthNorms);
    for (std::size_t i = 0; i < sizeof WorthNorms / sizeof(float); ++i) EXPECT_TRUE(std::isfinite(all[i])) << i;
  }
}

// The points overwrite the salary in the pool itself, so the second run starts from records the
// first has changed. Equal results show that the old price does not feed into the new one.
TEST_F(PoolAnalysisTest, CalculatingTwiceGivesTheSamePoints) {
  SetLivePool({kStrongBatter, kSpeedBatter, PoolPitcher(10, 0, 100, 2, 10, 3), PoolPitcher(12, 1, 200, 4, 30, 9)});
  CalculateRotisseriePoints();
  std::vector<int> first;
  for (int i = 0; i < 4; ++i) first.push_back(DraftWorkspace->pool[i].salary.get());
  CalculateRotisseriePoints();
  for (int i = 0; i < 4; ++i) EXPECT_EQ(DraftWorkspace->pool[i].salary.get(), first[i]);
}

// These functions depend on the record alone, so no fixture is needed and the results can be
// worked out while the table is built.
TEST(DraftWorthTest, BattersAndPitchersAreWorthTheirStatisticsWithinBounds) {
  PlayerRecord shortSeason = PoolBatter(0, 0, 0, 400, 100, 100);
  PlayerRecord catcher = PoolBatter(0, 0, 0, 500, 125, 100);
  catcher.position1 = kCatcher;
  // Differs from the catcher in the arm alone, so the 200 between 625 and 825 is what the arm
  // adds.
  PlayerRecord strongArmCatcher = catcher;
  strongArmCatcher.armRange = 9;
  // Innings are passed times ten, so 2000 is 200 innings. With 60 earned runs that makes 2.70 per
  // nine, the 270 in the starter's sum below.
  PlayerRecord starter = PoolPitcher(30, 0, 2000, 15, 150, 60);
  starter.endurance = 8;
  PlayerRecord closer = PoolPitcher(0, 35, 600, 0, 60, 10);
  closer.endurance = 2;
  struct Case {
    std::string what;
    int worth, expected;
  };
  // The two records without statistics come out at 109: having no at-bats or innings must not lead
  // to a division by zero or a worth of nothing.
  const std::vector<Case> cases = {
      // Slugging 250 + on-base 400 = 650, scaled by 500 plate appearances / 550.
      {"400 at-bats and 100 walks", BatterDraftWorth(shortSeason), 590},
      // Slugging 250 + on-base 375; 600 plate appearances are not scaled.
      {"catcher", BatterDraftWorth(catcher), 625},
      {"catcher with arm 9", BatterDraftWorth(strongArmCatcher), 825},
      // 5 x 150 + 50 x 15 + (2,000 - 5 x 270), x 1.2.
      {"starter", PitcherDraftWorth(starter), 2580},
      // 20 x 35 + 5 x 60 + 250 x 25 / 10 + (10 x 35 - 300), x 1.2.
      {"closer", PitcherDraftWorth(closer), 2010},
      {"batter without statistics", BatterDraftWorth(NamedPlayer("NOBODY", kShortstop)), 109},
      {"pitcher without statistics", PitcherDraftWorth(NamedPlayer("NOBODY", kPitcher)), 109},
  };
  for (const Case& c : cases) EXPECT_EQ(c.worth, c.expected) << c.what;
}

using PayrollTest = DraftStateTest;

TEST_F(PayrollTest, HundredsModeTakesTheCapAndEachPickInWholeHundreds) {
  CurrentDraftState.hundredsMode = 1;
  CurrentDraftState.pointsCap.set(123456);
  // Each price is cut by itself: 1,200 + 2,300 = 3,500. Cutting the sum of 3,640 instead would
  // give 3,600.
  SetPicks(0, {Priced(kStrongBatter, 1250), Priced(kWeakBatter, 2390)});
  EXPECT_EQ(TakenPoints(CurrentDraftState.pointsCap.get()), 123400);
  EXPECT_EQ(DraftPayroll(DraftWorkspace->blocks[0]), 3500);
  CurrentDraftState.hundredsMode = 0;
  EXPECT_EQ(DraftPayroll(DraftWorkspace->blocks[0]), 3640);
}

TEST_F(PayrollTest, OverTheCapWhenLessIsLeftThanTheSmallestPriceTheTeamCouldPay) {
  struct Case {
    std::string what;
    int batterPicks, pitcherPicks;
    uint16_t batterPrice, pitcherPrice;
    int32_t cap;
    bool over;
  };
  // What is left is compared with a price, and having exactly that price is enough: with 1,500
  // left and a price of 1,500 the team is not over. With 16 pitchers the cheap pitcher at 1,000 no
  // longer counts, so the batter's 1,500 is measured against the 1,200 left.
  const std::vector<Case> cases = {
      {"payroll above the cap", 1, 0, 1000, 1500, 0, true},
      // With 24 other players the cheapest batter's price counts, as the rule stands,
      // though he could no longer be drafted.
      {"24 others, pitchers dearer", 24, 10, 1000, 1500, 1200, false},
      {"23 others: the cheapest pitcher's price counts", 23, 10, 1000, 1500, 1200, true},
      {"24 others, pitchers cheaper", 24, 10, 1500, 1000, 1200, false},
      {"24 others and 16 pitchers, pitchers cheaper", 24, 16, 1500, 1000, 1200, true},
      {"enough left", 23, 10, 1000, 1500, 1500, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CurrentDraftState.pointsCap.set(c.cap);
    SetLivePool({Priced(kWeakBatter, c.batterPrice), Priced(PoolPitcher(0, 0, 10, 0, 0), c.pitcherPrice)});
    // The picks cost nothing, so the whole cap is left and the number of picks of each kind
    // decides which price counts.
    std::vector<PlayerRecord> picks(c.batterPicks, Priced(kWeakBatter, 0));
    picks.resize(c.batterPicks + c.pitcherPicks, Priced(PoolPitcher(0, 0, 10, 0, 0), 0));
    // The case with a cap of 0 needs a payroll above it, so one pick gets a price of 100.
    if (c.cap == 0) picks.front().salary.set(100);
    SetPicks(3, picks);
    EXPECT_EQ(TeamIsOverCap(DraftWorkspace->blocks[3]), c.over);
  }
}

TEST_F(PayrollTest, CandidateIsAffordableWithinTheCapLeftOrWithoutACap) {
  // CanAffordCandidate takes no team, so the team whose turn it is must be the row that receives
  // the picks.
  CurrentDraftTeam = 7;
  CurrentDraftState.pointsCap.set(5000);
  SetPicks(7, {Priced(kStrongBatter, 3500)});
  // The team has 5,000 - 3,500 = 1,500 left. The first candidate fits exactly and 1,550 does not,
  // until the hundreds mode counts it as 1,500.
  SetLivePool({Priced(kWeakBatter, 1500), Priced(kWeakBatter, 1600), Priced(kWeakBatter, 1550)});
  EXPECT_TRUE(CanAffordCandidate(0));
  EXPECT_FALSE(CanAffordCandidate(1));
  EXPECT_FALSE(CanAffordCandidate(2));
  CurrentDraftState.hundredsMode = 1;
  EXPECT_TRUE(CanAffordCandidate(2));
  CurrentDraftState.noCap = 1;
  EXPECT_TRUE(CanAffordCandidate(1));
}

TEST_F(PayrollTest, DefaultCapIsTenPerCentAboveTheAverageShareInWholeThousands) {
  SetLivePool({Priced(kWeakBatter, 1000), Priced(kWeakBatter, 2000), Priced(kWeakBatter, 3000)});
  // The pool is worth 6,000. Two teams share 3,000 each, plus ten per cent 3,300, cut to 3,000;
  // four teams get 1,500, then 1,650, cut to 1,000. Zero teams give the same cap as one, so
  // nothing is divided by zero.
  for (auto [teams, cap] : {std::pair{2, 3000}, {1, 6000}, {0, 6000}, {4, 1000}}) {
    CurrentDraftState.draftingTeams = static_cast<uint8_t>(teams);
    ComputeDefaultPointsCap();
    EXPECT_EQ(CurrentDraftState.pointsCap.get(), cap) << teams << " teams";
  }
}

TEST_F(PayrollTest, PickCountsOfTheTeamWhoseTurnItIs) {
  // At-bats and walks make 300 plate appearances, so it takes both catchers picked below to reach
  // the 600 of level 2.
  PlayerRecord catcher = PoolBatter(0, 0, 0, 250, 60, 50);
  catcher.position1 = kCatcher;
  PlayerRecord starter = PoolPitcher(30, 0, 2000, 15, 150);
  starter.endurance = 8;
  CurrentDraftTeam = 2;
  // Pitchers and batters are mixed so that the counts cannot rely on their order. The five picks
  // fill slots 0 to 4, which makes 5 the first free one.
  SetPicks(2, {catcher, starter, PoolPitcher(0, 12, 300, 0, 9), catcher, PoolBatter(0, 0, 0, 350, 80, 50)});
  EXPECT_EQ(CountPicksAtPosition(kCatcher), 2);
  EXPECT_EQ(CountPicksAtPosition(kFirstBase), 1);
  EXPECT_EQ(CountPitchersOfRole(0), 1);
  EXPECT_EQ(CountPitchersOfRole(1), 1);
  EXPECT_EQ(PositionCoverageLevel(kCatcher), 2);     // 600 plate appearances
  EXPECT_EQ(PositionCoverageLevel(kFirstBase), 1);   // 400
  EXPECT_EQ(PositionCoverageLevel(kShortstop), 0);
  EXPECT_EQ(CountBatterPicks(DraftWorkspace->blocks[2]), 3);
  EXPECT_EQ(CountPitcherPicks(DraftWorkspace->blocks[2]), 2);
  EXPECT_EQ(FirstFreePickSlot(DraftWorkspace->blocks[2]), 5);
}

}  // namespace
}  // namespace vexo::testing
