/*
 * Tests the scores that rate clubs and players. Some team bars come from summed statistics or
 * averaged ratings, while the positional and pitching bars first pick players through the lineup
 * or staff lists and then score their worth. Worth compares collected statistics with the means
 * and deviations in WorthNorms and weights them through WorthCurve; trades are decided by the same
 * worth. WorthNorms is shared state, so the fixture clears it around each test. With zero norms, a
 * batter's statistic above zero earns its full weight.
 */
#include "main/data/team_strength.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>

#include "player_fixture.h"

namespace vexo {
namespace {

using testing::EmptyTeam;
using testing::NamedPlayer;
using testing::PutPlayer;
using testing::SetPair;

// Every test starts and ends with the norms of a run without a draft analysis.
class TeamStrength : public ::testing::Test {
 protected:
  void SetUp() override { WorthNorms = {}; }
  void TearDown() override { WorthNorms = {}; }
};

TEST(WorthCurve, StandardNormalTable) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  // The curve is a table in steps of a tenth, and z is cut down to its step: 1.96 reads the entry
  // for 1.9, .9713, and 0.05 that for 0. From 3.01 outward the result is exactly 1 or 0, while
  // 3.009 still reads the last entry; not-a-number gives 0.
  struct Case { double z, worth; } cases[] = {
      {0, .5},        {0.05, .5},      {0.1, .5398},    {1.0, .8413},   {1.96, .9713},
      {2.999, .9981}, {3.0, .9987},    {3.009, .9987},  {3.01, 1},      {-0.5, .3085},
      {-3.0, .0013},  {-3.009, .0013}, {-3.01, 0},      {inf, 1},       {-inf, 0},
      {std::numeric_limits<double>::quiet_NaN(), 0},
  };
  for (const Case& c : cases) EXPECT_NEAR(WorthCurve(c.z), c.worth, 1e-12) << c.z;
}

PlayerRecord Batter(uint16_t atBats, uint16_t hits) {
  PlayerRecord p = NamedPlayer("Bat", kCatcher);
  SetPair(p.atBats, atBats, 0);
  SetPair(p.hits, hits, 0);
  return p;
}

// Innings carry their thirds in the last decimal digit: 90 is 9 innings, 92 is 9 2/3.
PlayerRecord Pitcher(uint16_t innings, uint16_t earnedRuns) {
  PlayerRecord p = NamedPlayer("Arm", kPitcher);
  p.inningsPitched.set(innings);
  p.earnedRuns.set(earnedRuns);
  return p;
}

TEST_F(TeamStrength, EmptyClubShowsTwentyEverywhere) {
  auto team = EmptyTeam();
  for (auto bar : {RateTeamPower, RateTeamSpeed, RateTeamBattingAverage, RateTeamEndurance,
                   RateTeamEarnedRunAverage, RateTeamControl, RateTeamVelocity, RateTeamContact,
                   RateTeamAtCatcher, RateTeamAtDesignatedHitter})
    EXPECT_EQ(bar(*team), 20);
}

TEST_F(TeamStrength, BattingAverageBar) {
  // The cases fit 280 times the average, cut to a whole number and held between 20 and 100: .357
  // gives 99.96 and so 99, .250 gives 70, .400 would give 112 and .060 only 16. No at-bats give
  // the floor.
  struct Case { uint16_t atBats, hits; int bar; } cases[] = {
      {14, 5, 100},  // .3571 is the bar's top
      {1000, 357, 99}, {1000, 250, 70}, {1000, 400, 100}, {1000, 60, 20}, {0, 0, 20}};
  for (const Case& c : cases) {
    auto team = EmptyTeam();
    PutPlayer(*team, 0, Batter(c.atBats / 2, c.hits / 2));
    PutPlayer(*team, 1, Batter(c.atBats - c.atBats / 2, c.hits - c.hits / 2));
    PlayerRecord pitcher = Pitcher(90, 2);
    // Counted in, these hitless at-bats would turn 250 of 1000 into 250 of 1050 and the bar from
    // 70 to 66.
    SetPair(pitcher.atBats, 50, 0);  // pitchers do not bat for the bar
    PutPlayer(*team, 2, pitcher);
    EXPECT_EQ(RateTeamBattingAverage(*team), c.bar) << c.hits << "/" << c.atBats;
  }
}

TEST_F(TeamStrength, PowerBar) {
  auto team = EmptyTeam();
  PlayerRecord p = Batter(100, 30);
  SetPair(p.homeRuns, 4, 0);
  PutPlayer(*team, 0, p);
  EXPECT_EQ(RateTeamPower(*team), 90);
}

TEST_F(TeamStrength, EarnedRunAverageBar) {
  // The cases fit 125 less 12.5 for each earned run per nine innings: 2 gives 100, 4 gives 75, 8.4
  // gives 20. Thirds are dropped, so 92 rates as 9 innings, and 2, with no whole inning, gets the
  // floor instead of a division by zero.
  struct Case { uint16_t innings, earnedRuns; int bar; } cases[] = {
      {90, 2, 100}, {90, 4, 75}, {90, 6, 50}, {900, 84, 20}, {92, 6, 50}, {900, 0, 100}, {2, 5, 20}};
  for (const Case& c : cases) {
    auto team = EmptyTeam();
    PutPlayer(*team, 5, Pitcher(c.innings, c.earnedRuns));
    EXPECT_EQ(RateTeamEarnedRunAverage(*team), c.bar) << c.innings << " " << c.earnedRuns;
  }
}

TEST_F(TeamStrength, RatingBarsLeaveOutEmptySlots) {
  auto team = EmptyTeam();
  PlayerRecord fast = Batter(10, 3), slow = Batter(10, 3);
  // Two ratings share a byte: speed is the low half here, and contact the high half of the next
  // one.
  fast.speedPower = 0x09;
  fast.buntContact = 0x80;
  slow.speedPower = 0x06;
  slow.buntContact = 0x60;
  PutPlayer(*team, 0, fast);
  PutPlayer(*team, 1, slow);
  // A placeholder is known by its name in either letter case. Counted in, this one would pull the
  // average speed from 7.5, a bar of 75, down to 5.3.
  PlayerRecord placeholder = NamedPlayer("EMPTY", kCatcher);
  placeholder.speedPower = 0x01;
  PutPlayer(*team, 2, placeholder);
  PlayerRecord starter = Pitcher(100, 3), reliever = Pitcher(50, 3);
  starter.endurance = 8;
  // Velocity is the high half and control the low: 11 and 9 average 10, a bar of 100, and 7 and 5
  // average 6, a bar of 60.
  starter.controlVelocity = 0xB7;
  reliever.endurance = 6;
  reliever.controlVelocity = 0x95;
  PutPlayer(*team, 3, starter);
  PutPlayer(*team, 4, reliever);
  PutPlayer(*team, 5, NamedPlayer("empty", kPitcher));  // a placeholder pitcher with ratings 0
  // Slots 6..39 are zeroed: position 0, but unused.
  EXPECT_EQ(RateTeamSpeed(*team), 75);
  EXPECT_EQ(RateTeamContact(*team), 70);
  EXPECT_EQ(RateTeamEndurance(*team), 70);
  EXPECT_EQ(RateTeamControl(*team), 60);
  EXPECT_EQ(RateTeamVelocity(*team), 100);
}

TEST_F(TeamStrength, PlaysPositionMatchesListsByIndexOnly) {
  auto team = EmptyTeam();
  TeamHeader& h = team->header;
  // Slot 7 is found at index 3 of one batting list, and that index alone is looked up in the field
  // lists, so the catcher at index 4 does not count.
  h.battingOrders[1][3] = 7;          // slot 7 bats fourth against right-handers
  h.fieldPositions[2][3] = kShortstop;  // fourth in another list plays shortstop
  h.fieldPositions[1][4] = kCatcher;
  EXPECT_TRUE(PlaysPositionInLineup(*team, 7, kShortstop));
  EXPECT_FALSE(PlaysPositionInLineup(*team, 7, kCatcher));
  EXPECT_FALSE(PlaysPositionInLineup(*team, 8, kShortstop));
}

TEST_F(TeamStrength, PositionalBarsWithZeroNorms) {
  auto team = EmptyTeam();
  PlayerRecord shortstop = Batter(100, 30);
  shortstop.position1 = kThirdBase;
  shortstop.position2 = kShortstop;
  SetPair(shortstop.homeRuns, 3, 0);
  shortstop.stolenBases.set(2);
  shortstop.runsBattedIn.set(20);
  PutPlayer(*team, 7, shortstop);
  team->header.battingOrders[0][2] = 7;
  team->header.fieldPositions[0][2] = kShortstop;
  // With zero norms all four terms count in full: 35 for reaching base, 30 for home runs, 25 for
  // runs batted in and 10 for stolen bases.
  EXPECT_EQ(RateTeamAtShortstop(*team), 100);
  EXPECT_EQ(RateTeamAtThirdBase(*team), 20);  // listed there, but does not play it
  EXPECT_EQ(RateTeamAtCenterField(*team), 20);
}

TEST_F(TeamStrength, PositionalBarSumsItsPlayers) {
  WorthNorms.batters.onBaseRatio = {0.3f, 0.1f};
  auto team = EmptyTeam();
  PlayerRecord first = Batter(100, 30), second = Batter(100, 30);
  first.runsBattedIn.set(10);
  second.position1 = kFirstBase;
  second.position2 = kCatcher;
  SetPair(second.homeRuns, 1, 0);
  PutPlayer(*team, 1, first);
  PutPlayer(*team, 2, second);
  team->header.battingOrders[0][0] = 1;
  team->header.battingOrders[3][5] = 2;
  team->header.fieldPositions[0][0] = kCatcher;
  // Batting list 3 and field list 2 differ, but the shared index 5 is enough. The sum 17.5 + 30 +
  // 25 = 72.5 is cut to 72.
  team->header.fieldPositions[2][5] = kCatcher;
  // 60 on base in 200 (the mean: 17.5), one home run (30), ten runs batted in (25).
  EXPECT_EQ(RateTeamAtCatcher(*team), 72);
}

TEST_F(TeamStrength, ZeroNormsScoreWhatIsNotZero) {
  BatterWorthRecord batter{};
  PlayerRecord p = Batter(100, 30);
  SetPair(p.homeRuns, 3, 0);
  p.stolenBases.set(2);
  p.runsBattedIn.set(20);
  CollectBatterWorthStats(p, batter);
  EXPECT_EQ(batter.singles, 27);
  EXPECT_EQ(batter.plateAppearances, 100);
  EXPECT_FLOAT_EQ(batter.onBaseRatio, 0.3f);
  EXPECT_EQ(ScoreBatterWorth(batter), 100);
  BatterWorthRecord homeRunsOnly{};
  homeRunsOnly.homeRuns = 1;
  EXPECT_EQ(ScoreBatterWorth(homeRunsOnly), 30);
  EXPECT_EQ(ScoreBatterWorth(BatterWorthRecord{}), 0);

  PitcherWorthRecord none{};
  EXPECT_EQ(ScorePitcherWorth(none), 10);
  // The group decides which terms count: six starts make a starter, ten saves make a closer even
  // then, and five starts with few saves leave a reliever.
  struct Case { int started, saves, wins, completeGames; int score; } cases[] = {
      {6, 9, 3, 1, 20},   // starter: wins, complete games, strikeouts; not the earned-run terms
      {6, 10, 3, 1, 45},  // closer: saves and strikeouts
      {5, 1, 3, 1, 30},   // reliever: strikeouts, wins, saves
      {5, 0, 0, 0, 25},
  };
  for (const Case& c : cases) {
    PitcherWorthRecord r{};
    r.innings = 30;
    r.strikeouts = 25;
    r.earnedRuns = 10;
    r.hitsAllowed = 30;
    r.gamesStarted = c.started;
    r.saves = c.saves;
    r.wins = c.wins;
    r.completeGames = c.completeGames;
    EXPECT_EQ(ScorePitcherWorth(r), c.score) << c.started << " " << c.saves;
  }
}

TEST_F(TeamStrength, PlayersAtTheMeanScoreFifty) {
  // Each norm is a mean and a deviation. A value at its mean has z 0 and earns half its weight, so
  // the total is 50.
  WorthNorms.batters = {{10, 4}, {5, 2}, {0.3f, 0.05f}, {60, 20}};
  BatterWorthRecord batter{};
  batter.homeRuns = 10;
  batter.stolenBases = 5;
  batter.onBaseRatio = 0.3f;
  batter.runsBattedIn = 60;
  EXPECT_EQ(ScoreBatterWorth(batter), 50);
  batter.homeRuns = 14;  // one deviation above: 30 x .8413
  // Home runs give 25.2 and the other three terms 35; the total of 60.2 is cut to 60.
  EXPECT_EQ(ScoreBatterWorth(batter), 60);

  // In order: wins, complete games, strikeouts per inning, then earned runs and hits plus walks
  // per nine innings. The starter below matches with 90 / 90 = 1, 30 x 9 / 90 = 3 and 120 x 9 / 90
  // = 12.
  WorthNorms.starters = {{10, 3}, {2, 1}, {1, 0.2f}, {3, 1}, {12, 2}};
  PitcherWorthRecord starter{};
  starter.gamesStarted = 30;
  starter.innings = 90;
  starter.wins = 10;
  starter.completeGames = 2;
  starter.strikeouts = 90;
  starter.earnedRuns = 30;
  starter.hitsAllowed = 100;
  starter.walksAllowed = 20;
  EXPECT_EQ(ScorePitcherWorth(starter), 50);
  starter.earnedRuns = 20;  // earned runs per nine 2.0: one deviation better
  EXPECT_EQ(ScorePitcherWorth(starter), 65);
}

// Each pitching bar rates only its own staff list: a mean starter scores 50 on the bar
// of the list that names him and the others stay at 20.
TEST_F(TeamStrength, PitchingBarsRateTheirOwnStaffLists) {
  // His 30 starts make him a starter whichever list names him, so these norms apply on all three
  // bars.
  WorthNorms.starters = {{10, 3}, {2, 1}, {1, 0.2f}, {3, 1}, {12, 2}};
  PlayerRecord starter = Pitcher(900, 30);
  starter.gamesStarted.set(30);
  starter.wins.set(10);
  starter.completeGames.set(2);
  SetPair(starter.strikeoutsPitched, 40, 50);
  SetPair(starter.hitsAllowed, 50, 50);
  SetPair(starter.walksAllowed, 10, 10);
  struct Case {
    const char* name;
    void (*place)(TeamHeader&);
    std::array<int, 3> bars;
  };
  const Case cases[] = {
      {"on no list", [](TeamHeader&) {}, {20, 20, 20}},
      {"in the rotation", [](TeamHeader& h) { h.rotation[2] = 4; }, {50, 20, 20}},
      {"in setup relief", [](TeamHeader& h) { h.setupRelief[7] = 4; }, {20, 50, 20}},
      {"the closer", [](TeamHeader& h) { h.closer = 4; }, {20, 20, 50}},
      {"an empty slot as closer", [](TeamHeader& h) { h.closer = 6; }, {20, 20, 20}},
  };
  for (const Case& c : cases) {
    auto team = EmptyTeam();
    TeamHeader& h = team->header;
    // A zeroed entry would name roster slot 0, so the lists are filled with 255, which names
    // nobody.
    std::fill(std::begin(h.rotation), std::end(h.rotation), 255);
    std::fill(std::begin(h.longRelief), std::end(h.longRelief), 255);
    std::fill(std::begin(h.setupRelief), std::end(h.setupRelief), 255);
    h.closer = 255;
    PutPlayer(*team, 4, starter);
    c.place(h);
    EXPECT_EQ((std::array<int, 3>{RatePitchingBarFirst(*team), RatePitchingBarSecond(*team), RatePitchingBarThird(*team)}),
              c.bars)
        << c.name;
  }
}

TEST_F(TeamStrength, CollectPitcherCountsThirds) {
  PlayerRecord p = Pitcher(2002, 70);  // 200 2/3
  SetPair(p.hitsAllowed, 90, 100);
  SetPair(p.walksAllowed, 20, 30);
  SetPair(p.strikeoutsPitched, 70, 80);
  p.gamesStarted.set(32);
  p.goodStarts.set(20);
  PitcherWorthRecord r{};
  CollectPitcherWorthStats(p, r);
  // Each third counts as .3333, so two give .6666.
  EXPECT_FLOAT_EQ(r.innings, 200.6666f);
  EXPECT_EQ(r.hitsAllowed, 190);
  EXPECT_EQ(r.walksAllowed, 50);
  EXPECT_EQ(r.strikeouts, 150);
  EXPECT_EQ(r.goodStarts, 20);
  EXPECT_EQ(PitcherWorthGroupOf(r), PitcherWorthGroup::kStarter);
}

// Side A: a batter on base with runs batted in (35 + 25 = 60). Side B: a batter with
// home runs who reaches base (30 + 35 = 65), optionally with a starter whose only
// worth is a complete game (5, counting 5 / 3 = 1).
class Trade : public TeamStrength {
 protected:
  void SetUp() override {
    TeamStrength::SetUp();
    clubA_ = EmptyTeam();
    clubB_ = EmptyTeam();
    PlayerRecord a = Batter(100, 30);
    a.runsBattedIn.set(40);
    PutPlayer(*clubA_, 4, a);
    PlayerRecord b = Batter(100, 30);
    SetPair(b.homeRuns, 5, 0);
    PutPlayer(*clubB_, 9, b);
    PlayerRecord starter = Pitcher(300, 20);
    // Six starts place him with the starters, the group whose score counts complete games.
    starter.gamesStarted.set(6);
    starter.completeGames.set(1);
    PutPlayer(*clubB_, 12, starter);
  }
  std::unique_ptr<TeamRecord> clubA_, clubB_;
};

TEST_F(Trade, ValuesWithinFiveAreEven) {
  const std::array<uint8_t, 5> a = {255, 4, 255, 255, 255};
  const std::array<uint8_t, 5> b = {9, 255, 255, 255, 255};
  const std::array<uint8_t, 5> bWithStarter = {12, 255, 9, 255, 255};
  const std::array<uint8_t, 5> none = {255, 255, 255, 255, 255};
  EXPECT_EQ(RatePlayerWorth(4, *clubA_), 60);
  EXPECT_EQ(RatePlayerWorth(9, *clubB_), 65);
  EXPECT_EQ(RatePlayerWorth(12, *clubB_), 5);
  EXPECT_EQ(RatePlayerWorth(255, *clubB_), 0);
  // A gap of 5 is still even, while the starter's 1 makes it 6. The result is 1 when the second
  // side is worth more and -1 when the first is; 255 marks an empty place anywhere in a list.
  EXPECT_EQ(CompareTradeSides(a, b, *clubA_, *clubB_), 0);             // 60 and 65
  EXPECT_EQ(CompareTradeSides(a, bWithStarter, *clubA_, *clubB_), 1);  // 60 and 66
  EXPECT_EQ(CompareTradeSides(bWithStarter, a, *clubB_, *clubA_), -1);
  EXPECT_EQ(CompareTradeSides(none, none, *clubA_, *clubB_), 0);
  EXPECT_EQ(CompareTradeSides(none, a, *clubB_, *clubA_), 1);
}

}  // namespace
}  // namespace vexo
