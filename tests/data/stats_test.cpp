/*
 * Checks the arithmetic behind player statistics, stored innings and the season calendar against
 * fixed values. MakeBatter and MakePitcher build full records, and ExpectSplits runs a table of
 * functions over them for split 0 (against left-handers), 1 (right-handers) and 2 (both). Other
 * tests use sparse or contradictory records to pin down zero divisors, caps and floors. Averages
 * are integers in thousandths, so .320 is 320; some functions round to nearest and others
 * truncate.
 */
#include "main/data/stats.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "main/data/calendar.h"

using namespace vexo;

namespace {

// Word 0 is the count against left-handers and word 1 against right-handers, the order that splits
// 0 and 1 rely on.
void SetPair(SplitPair& pair, uint16_t vsLeft, uint16_t vsRight) {
  pair.words[0].set(vsLeft);
  pair.words[1].set(vsRight);
}

// A right-handed batter with a full line against each hand.
PlayerRecord MakeBatter() {
  PlayerRecord p{};
  SetPair(p.atBats, 300, 200);
  SetPair(p.hits, 90, 70);
  SetPair(p.doubles, 20, 10);
  SetPair(p.triples, 2, 3);
  SetPair(p.homeRuns, 10, 15);
  SetPair(p.walks, 30, 40);
  SetPair(p.strikeouts, 50, 60);
  // The counts from here on have no split by hand, so a formula for one hand must divide them up,
  // use them whole or leave them out.
  p.hitByPitch.set(10);
  p.sacrificeFlies.set(4);
  p.sacrificeHits.set(3);
  p.runs.set(70);
  p.runsBattedIn.set(80);
  p.lateCloseRating = 8;
  p.scoringPositionRating = 9;
  // The batting side sits in bits 1 and 2 of the byte, above the throwing hand, hence the shift.
  p.handedness = kBatsRight << 1;
  return p;
}

// 180 1/3 innings, 70 earned runs.
PlayerRecord MakePitcher() {
  PlayerRecord p{};
  SetPair(p.battersFaced, 400, 350);
  SetPair(p.hitsAllowed, 80, 90);
  SetPair(p.doublesAllowed, 15, 20);
  SetPair(p.triplesAllowed, 3, 1);
  SetPair(p.homeRunsAllowed, 8, 12);
  SetPair(p.walksAllowed, 30, 25);
  SetPair(p.strikeoutsPitched, 90, 70);
  p.hitBatsmen.set(5);
  // Stored times ten with the thirds as last digit: 180 innings and one third, not 180.1.
  p.inningsPitched.set(1801);
  p.earnedRuns.set(70);
  p.endurance = 6;
  return p;
}

// int64_t holds the unsigned results as well as runs produced, which can be negative.
struct SplitCase {
  const char* name;
  std::function<int64_t(const PlayerRecord&, int)> compute;
  int64_t vsLeft, vsRight, both;
};

void ExpectSplits(const PlayerRecord& p, const std::vector<SplitCase>& cases) {
  for (const SplitCase& c : cases) {
    EXPECT_EQ(c.compute(p, 0), c.vsLeft) << c.name << " vs left";
    EXPECT_EQ(c.compute(p, 1), c.vsRight) << c.name << " vs right";
    EXPECT_EQ(c.compute(p, 2), c.both) << c.name << " both";
  }
}

}  // namespace

// 1/16 is 62.5 and gives 63. A ratio above 1 is not capped, as 5/2 shows, so a limit has to come
// from the caller. A zero divisor gives 0 even for 9/0.
TEST(RatioPerThousand, RoundsHalfUpAndGivesZeroWithoutDivisor) {
  struct { uint32_t a, b, expected; } cases[] = {
      {1, 3, 333}, {2, 3, 667}, {1, 2, 500}, {1, 8, 125}, {1, 16, 63},
      {3, 3, 1000}, {5, 2, 2500}, {0, 7, 0}, {0, 0, 0}, {9, 0, 0},
  };
  for (auto c : cases) EXPECT_EQ(RatioPerThousand(c.a, c.b), c.expected) << c.a << "/" << c.b;
}

// Singles against left-handers are 90 - 20 - 2 - 10 = 58. Plate appearances add the 17 unsplit
// hit-by-pitches and sacrifices to either side, 300 + 30 + 17 = 347, so the two sides sum to more
// than 587. On base leaves sacrifice flies out: (90 + 30 + 3) / (300 + 30 + 3) = .369.
TEST(BatterStats, FormulasBySplit) {
  // Scaled ops is ops times 72. Runs created against left-handers is (90 + 30) * 144 / (300 + 30)
  // = 52.4, truncated, and runs produced is runs plus runs batted in less home runs, 70 + 80 - 10
  // = 140.
  ExpectSplits(MakeBatter(), {
      {"singles", CountSingles, 58, 42, 100},
      {"total bases", CountTotalBases, 144, 131, 275},
      {"plate appearances", CountPlateAppearances, 347, 257, 587},
      {"batting average", ComputeBattingAverage, 300, 350, 320},
      {"slugging", ComputeSluggingAverage, 480, 655, 550},
      // Hit by pitch split 3 against left-handers, 7 against right-handers.
      {"on base", ComputeOnBaseAverage, 369, 474, 414},
      {"ops", ComputeOnBasePlusSlugging, 849, 1129, 964},
      {"scaled ops", ComputeScaledOnBasePlusSlugging, 61128, 81288, 69408},
      {"isolated power", ComputeIsolatedPower, 180, 305, 230},
      {"runs created", ComputeRunsCreated, 52, 60, 110},
      {"runs produced", ComputeRunsProduced, 140, 135, 125},
      {"strikeouts per at-bat", ComputeStrikeoutsPerAtBat, 166, 300, 220},
  });
  // 500 at-bats - 110 strikeouts + 4 sacrifice flies + 3 sacrifice hits.
  EXPECT_EQ(CountBallsInPlay(MakeBatter()), 397u);
}

TEST(BatterStats, EmptyAndInconsistentRecords) {
  PlayerRecord p{};
  EXPECT_EQ(ComputeBattingAverage(p, 2), 0u);
  EXPECT_EQ(ComputeSluggingAverage(p, 2), 0u);
  EXPECT_EQ(ComputeOnBaseAverage(p, 2), 0u);
  EXPECT_EQ(ComputeRunsCreated(p, 2), 0u);
  SetPair(p.walks, 1, 0);
  EXPECT_EQ(ComputeOnBaseAverage(p, 2), 1000u);

  // More hits than at-bats: the caps hold.
  SetPair(p.atBats, 1, 0);
  SetPair(p.hits, 5, 0);
  SetPair(p.homeRuns, 5, 0);
  // 5/1 would be 5000 and is held at 1000; 20 bases in one at-bat are held at 4000, a home run
  // each time. Isolated power below is the difference of the two capped values.
  EXPECT_EQ(ComputeBattingAverage(p, 0), 1000u);
  EXPECT_EQ(ComputeSluggingAverage(p, 0), 4000u);
  EXPECT_EQ(CountSingles(p, 0), 0u);  // floored, not wrapped
  EXPECT_EQ(ComputeIsolatedPower(p, 0), 3000u);
  EXPECT_EQ(ComputeRunsProduced(p, 0), -5);
}

// Two out of three gives 666 here, where RatioPerThousand would round to 667. Caught stealing is
// in percent, not thousandths.
TEST(BatterStats, RatesWithoutAttemptsAreZero) {
  PlayerRecord p{};
  EXPECT_EQ(ComputeStolenBasePercentage(p), 0u);
  EXPECT_EQ(ComputePinchHittingAverage(p), 0u);
  EXPECT_EQ(ComputeCaughtStealingPercentage(p), 0u);
  EXPECT_EQ(ComputeFieldingAverage(p, 2), 0u);
  p.stolenBases.set(2);
  p.caughtStealing.set(1);
  p.pinchAtBats.set(3);
  p.pinchHits.set(2);
  p.stealAttemptsAgainst.set(3);
  p.runnersCaughtStealing.set(2);
  EXPECT_EQ(ComputeStolenBasePercentage(p), 666u);  // truncated
  EXPECT_EQ(ComputePinchHittingAverage(p), 666u);
  EXPECT_EQ(ComputeCaughtStealingPercentage(p), 66u);
}

// The index picks one of two position entries, not a pitcher's hand. Index 2 adds the counts
// before dividing; the mean of 980 and 333 would be 656.
TEST(BatterStats, FieldingAverageSplitsByPosition) {
  PlayerRecord p{};
  p.putouts[0].set(90);
  p.assists[0].set(8);
  p.fieldingErrors[0].set(2);
  p.putouts[1].set(1);
  p.fieldingErrors[1].set(2);
  EXPECT_EQ(ComputeFieldingAverage(p, 0), 980u);
  EXPECT_EQ(ComputeFieldingAverage(p, 1), 333u);
  EXPECT_EQ(ComputeFieldingAverage(p, 2), 961u);  // 99 / 103
}

// The result is the share charged to left-handed pitchers: a third for right-handed and switch
// hitters, 10 / 3 = 3, and less for left-handed ones. The other 7 fall to right-handers.
TEST(BatterStats, SplitHitByPitchByBattingSide) {
  PlayerRecord right{};
  right.handedness = kBatsRight << 1;
  PlayerRecord both{};
  both.handedness = kBatsBoth << 1;
  PlayerRecord left{};
  left.handedness = (kBatsLeft << 1) | 0x09;  // skin and throwing bits do not matter
  EXPECT_EQ(SplitHitByPitch(10, right), 3u);
  EXPECT_EQ(SplitHitByPitch(10, both), 3u);
  EXPECT_EQ(SplitHitByPitch(10, left), 2u);
  EXPECT_EQ(SplitHitByPitch(300, right), 100u);
  EXPECT_EQ(SplitHitByPitch(0, right), 0u);
}

TEST(PitcherStats, FormulasBySplit) {
  ExpectSplits(MakePitcher(), {
      {"at-bats against", CountAtBatsAgainst, 370, 325, 695},
      {"plate appearances", CountPlateAppearancesAgainst, 405, 355, 755},
      {"singles allowed", CountSinglesAllowed, 54, 57, 111},
      {"opponent average", ComputeOpponentBattingAverage, 216, 277, 245},
      {"opponent slugging", ComputeOpponentSluggingAverage, 338, 455, 393},
      // Hit batsmen count only for both hands together.
      {"opponent on base", ComputeOpponentOnBaseAverage, 275, 329, 305},
      {"walks per batter", ComputeWalksPerBatterFaced, 75, 71, 73},
      {"strikeout rate", ComputePitcherStrikeoutRate, 209, 187, 199},
      {"reliever score", ComputeRelieverScore, 16766451, 16766375, 16766411},
      {"reliever score with endurance", ComputeRelieverScoreWithEndurance, 16768251, 16768175,
       16768211},
  });
  // 180 1/3 innings are 541 thirds, and 70 * 27 / 541 = 3.49, kept in hundredths.
  EXPECT_EQ(ComputeEarnedRunAverage(MakePitcher()), 349u);
  // 170 hits and 55 walks make 225 runners; the 5 hit batsmen do not count.
  EXPECT_EQ(ComputeBaserunnersPerNine(MakePitcher()), 1123u);
}

// Nine innings are 27 thirds, so 3 earned runs over 22 thirds are 3 * 27 / 22 = 3.68. With no
// innings, any earned run gives the cap of 9999 and none gives 0.
TEST(PitcherStats, EarnedRunAverageCases) {
  struct { uint16_t innings, earnedRuns; uint32_t expected; } cases[] = {
      {71, 3, 368},      // 7 1/3 innings
      {72, 3, 352},      // 7 2/3 innings
      {90, 1, 100},
      {0, 1, 9999},
      {0, 0, 0},
      {1, 10, 9999},     // capped
      {10, 65535, 9999}, // no 32-bit overflow on the way to the cap
      {60000, 6000, 900},  // 9.00 over 6,000 innings: past 32 bits on the way
  };
  for (auto c : cases) {
    PlayerRecord p{};
    p.inningsPitched.set(c.innings);
    p.earnedRuns.set(c.earnedRuns);
    EXPECT_EQ(ComputeEarnedRunAverage(p), c.expected) << c.innings << " " << c.earnedRuns;
  }
}

// The last digit counts as .3 or .6 here: 7 runners over 71 give 7 * 9 / 7.3 = 8.63. Going through
// exact thirds, as the earned run average does, would give 859 instead of 863.
TEST(PitcherStats, BaserunnersPerNineCases) {
  struct { uint16_t innings, hits, walks; uint32_t expected; } cases[] = {
      {90, 9, 0, 900}, {71, 5, 2, 863}, {72, 5, 3, 947}, {0, 1, 0, 9999}, {0, 0, 0, 0},
  };
  for (auto c : cases) {
    PlayerRecord p{};
    p.inningsPitched.set(c.innings);
    SetPair(p.hitsAllowed, c.hits, 0);
    SetPair(p.walksAllowed, 0, c.walks);
    EXPECT_EQ(ComputeBaserunnersPerNine(p), c.expected) << c.innings;
  }
}

TEST(PitcherStats, MoreWalksThanBattersGivesNoAtBats) {
  PlayerRecord p{};
  SetPair(p.battersFaced, 3, 10);
  SetPair(p.walksAllowed, 5, 4);
  EXPECT_EQ(CountAtBatsAgainst(p, 0), 0u);
  EXPECT_EQ(CountAtBatsAgainst(p, 1), 6u);
  EXPECT_EQ(CountAtBatsAgainst(p, 2), 4u);  // 13 - 9, not the sum of floored splits
  SetPair(p.battersFaced, 3, 4);
  for (int s = 0; s < 3; ++s) EXPECT_EQ(CountAtBatsAgainst(p, s), 0u) << s;
}

TEST(BattedBallStats, RatesAndZeroDivisors) {
  PlayerRecord p{};
  SetPair(p.atBats, 60, 40);
  SetPair(p.strikeouts, 10, 10);
  p.sacrificeFlies.set(5);
  p.sacrificeHits.set(5);
  p.groundBalls.set(45);
  p.groundBallsPulled.set(15);
  p.groundBallsOpposite.set(10);
  p.flyBallsPulled.set(20);
  p.flyBallsOpposite.set(99);
  // 100 at-bats - 20 strikeouts + 10 sacrifices leave 90 balls in play, of which 45 are ground
  // balls.
  EXPECT_EQ(CountFlyBalls(p), 45u);
  EXPECT_EQ(ComputeGroundBallRate(p), 500u);
  EXPECT_EQ(ComputePulledGroundBallRate(p), 333u);
  EXPECT_EQ(ComputeOppositeFieldGroundBallRate(p), 222u);
  EXPECT_EQ(ComputePulledFlyBallRate(p), 444u);
  EXPECT_EQ(ComputeOppositeFieldFlyBallRate(p), 1000u);  // capped

  PlayerRecord none{};
  none.groundBallsPulled.set(1);
  // Unlike RatioPerThousand, a nonzero count over a divisor of 0 gives the cap; 0 over 0 stays 0.
  EXPECT_EQ(ComputePulledGroundBallRate(none), 1000u);  // numerator without divisor
  EXPECT_EQ(ComputeOppositeFieldGroundBallRate(none), 0u);

  PlayerRecord pitcher{};
  SetPair(pitcher.battersFaced, 50, 50);
  SetPair(pitcher.walksAllowed, 5, 5);
  SetPair(pitcher.strikeoutsPitched, 20, 10);
  pitcher.groundBallsInduced.set(30);
  pitcher.groundBallsInducedPulled.set(12);
  pitcher.flyBallsInducedOpposite.set(20);
  // 100 batters - 10 walks - 30 strikeouts. Half of the 60 are ground balls, and 20 of the 30 fly
  // balls below give 666, truncated.
  EXPECT_EQ(CountBallsInPlayAgainst(pitcher), 60u);
  EXPECT_EQ(CountFlyBallsAllowed(pitcher), 30u);
  EXPECT_EQ(ComputeGroundBallRateAllowed(pitcher), 500u);
  EXPECT_EQ(ComputePulledGroundBallRateAllowed(pitcher), 400u);
  EXPECT_EQ(ComputeOppositeFieldFlyBallRateAllowed(pitcher), 666u);
}

TEST(StatsQueries, BattedBallProfileAndWinsAndBlocks) {
  PlayerRecord p{};
  EXPECT_TRUE(LacksBattedBallProfile(p, 1, 0));
  p.battedBallData = 1;
  EXPECT_FALSE(LacksBattedBallProfile(p, 1, 0));
  // With 0 as second argument the profile counts as missing although the player has the data,
  // except in an exhibition game.
  EXPECT_TRUE(LacksBattedBallProfile(p, 0, 0));
  EXPECT_FALSE(LacksBattedBallProfile(p, 0, kExhibitionGameKind));

  static LeagueRecord league{};
  league.homeWins[4] = 200;
  league.roadWins[4] = 100;
  // The sum does not fit in the byte that holds each count, so it must be made and returned in a
  // wider type.
  EXPECT_EQ(CountTeamWins(league, 4), 300u);

  static TeamRecord team{};
  EXPECT_EQ(SelectStatsBlock(team, 0), &team.historicalBlock());
  EXPECT_EQ(SelectStatsBlock(team, 1), &team.seasonBlock());
  EXPECT_EQ(SelectStatsBlock(team, 2), &team.careerBlock());
  // An index past the three blocks gives null, so a caller must check before use.
  EXPECT_EQ(SelectStatsBlock(team, 3), nullptr);
  // 17,264 is the 344-byte header plus one block of 40 players at 423 bytes, so the season block
  // is second in the record.
  EXPECT_EQ(reinterpret_cast<const char*>(SelectStatsBlock(team, 1)) -
                reinterpret_cast<const char*>(&team),
            17264);
}

// Sums go through thirds: 72 + 72 is 23 + 23 = 46 thirds, or 15 1/3, stored as 151. Plain addition
// would give 144.
TEST(Innings, ThirdsCarryIntoWholeInnings) {
  struct { uint16_t a, b, expected; } cases[] = {
      {71, 2, 80},     // 7 1/3 + 2/3 = 8, not 79
      {2, 2, 11},      // 2/3 + 2/3 = 1 1/3
      {72, 72, 151},
      {71, 1, 72},
      {70, 30, 100},
      {0, 0, 0},
  };
  for (auto c : cases) EXPECT_EQ(AddInnings(c.a, c.b), c.expected) << c.a << "+" << c.b;
  EXPECT_EQ(AddThirdOfInning(70), 71);
  EXPECT_EQ(AddThirdOfInning(72), 80);
  EXPECT_EQ(InningsToThirds(71), 22u);  // 7 1/3 innings are stored as 71
  EXPECT_EQ(ThirdsToInnings(22), 71);
  EXPECT_EQ(ThirdsToInnings(24), 80);
}

// Months count from 0 for January and weekdays from 0 for Sunday. 1900 has a short February
// because a century year must be divisible by 400 to be a leap year.
TEST(Calendar, MonthsAndWeekdays) {
  struct { int month, year, days; } lengths[] = {
      {1, 2000, 29}, {1, 1900, 28}, {1, 1996, 29}, {1, 1997, 28},
      {3, 1997, 30}, {5, 1997, 30}, {8, 1997, 30}, {10, 1997, 30}, {0, 1997, 31}, {11, 1997, 31},
  };
  for (auto c : lengths) EXPECT_EQ(DaysInMonth(c.month, c.year), c.days) << c.month << "/" << c.year;

  struct { int month, year, weekday; } firsts[] = {
      {3, 1997, 2},  // Tuesday
      {0, 2000, 6},  // Saturday
      {2, 2000, 3},  // Wednesday, after a leap February
      {3, 2024, 1},  // Monday
      {0, 1900, 1},  // Monday
  };
  for (auto c : firsts) EXPECT_EQ(WeekdayOfFirstOfMonth(c.month, c.year), c.weekday) << c.month << "/" << c.year;

  EXPECT_EQ(DayOfWeek(0, 1997), 2);
  // April 1, 1997 is weekday 2, so day 5 is (2 + 5) % 7 = 0, a Sunday.
  EXPECT_EQ(DayOfWeek(5, 1997), 0);
  EXPECT_EQ(DayOfWeek(30, 1997), 4);  // May 1, 1997 was a Thursday
}

// Season day 0 is April 1, and the day of the month counts from 0 too. April to December have 275
// days, so day 275 is January 1. The cycle is 365 days: 571 - 365 = 206, less the 183 days through
// September, is day 23 of October.
TEST(Calendar, SeasonDays) {
  struct { int day, month, dayOfMonth; } cases[] = {
      {0, 3, 0}, {29, 3, 29}, {30, 4, 0}, {60, 4, 30}, {61, 5, 0},
      {244, 11, 0}, {274, 11, 30},
      {275, 0, 0},  // past December the months wrap to January
      {333, 1, 27}, {334, 2, 0},  // February has 28 days
      {364, 2, 30}, {365, 3, 0},  // a year on, April again
      {571, 9, 23}, {0xFFFF, 9, 17},
  };
  for (auto c : cases) {
    EXPECT_EQ(MonthFromSeasonDay(c.day), c.month) << c.day;
    EXPECT_EQ(DayOfMonthFromSeasonDay(c.day), c.dayOfMonth) << c.day;
  }
}
