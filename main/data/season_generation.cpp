/*
 * Turns a profile's rates per hundred into one season of whole counts, separately for the two
 * splits, and derives the remaining statistics from those counts. Batting comes first, then
 * pitching, which for a pitcher replaces the games count that fielding reads. The finished season
 * is smoothed and rated, the ratings are balanced, and the ratings alone go back to the profile.
 * The arithmetic is in integers, so divisions truncate and the order of multiplying and dividing
 * matters. The steps share the random source, so adding or moving a draw changes the results after
 * it.
 */
#include "main/data/season_generation.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>

#include "main/data/generated_counts.h"
#include "main/data/random.h"
#include "main/data/ratings.h"
#include "main/data/smoothing.h"
#include "main/data/stats.h"
#include "main/data/universe_files.h"

namespace vexo {
namespace {

// Fielding bases per 150 games by position1 0..9.
constexpr int32_t kPutoutBase[10] = {20, 1000, 1500, 400, 200, 300, 200, 300, 200, 0};
constexpr int32_t kAssistBase[10] = {50, 100, 100, 400, 500, 600, 20, 30, 20, 0};
constexpr int32_t kDoublePlayBase[10] = {3, 5, 50, 50, 25, 40, 5, 7, 5, 0};

// Gives 45, 40 and 30 games for endurance 1, 2 and 3, and 27 for 4 to 9. Values outside 1 to 9
// give 0, which also keeps the index inside the table.
int32_t BaseGamesOfEndurance(int endurance) {
  if (endurance < 1 || endurance >= 10) return 0;
  constexpr int32_t kGames[4] = {45, 40, 30, 27};
  return kGames[std::min(endurance, 4) - 1];
}

// Positive values pass through without a draw; zero or less becomes 1, 2 or 3.
int32_t AtLeastOneToThree(int32_t value) { return value <= 0 ? RandomBelow(3) + 1 : value; }

// The sum of three draws favours the middle: for n = 2 it is 0 to 3, with 1 and 2 three times as
// likely as the ends.
int32_t RandomSum3(int32_t n) {
  int32_t sum = RandomBelow(n);
  sum += RandomBelow(n);
  sum += RandomBelow(n);
  return sum;
}

// Two draws in this order: - RB(n) + RB(n).
int32_t RandomJitter(int32_t n) {
  // Separate statements fix the order of the draws, which C++ leaves open for two calls within one
  // expression. The result is centred on 0 and stays within n - 1 of it.
  int32_t v = -RandomBelow(n);
  v += RandomBelow(n);
  return v;
}

// Multiplies before dividing to keep precision: 171 appearances at 25 per hundred give 42.
int32_t Scaled(int32_t appearances, const SplitPair& perHundred, int split) {
  return appearances * Word(perHundred, split) / 100;
}

// Fills split j of t. The profile's hits figure is used for singles alone, and the hits stored at
// the end are singles plus extra-base hits. Where a replaced zero also raises pa, the later rates
// are applied to the larger pa.
void GenerateSeasonBattingSplit(const PlayerRecord& s, PlayerRecord& t, int j, int32_t appearances) {
  int32_t pa = std::max(appearances, 0);  // a split below 0 could never be filled
  int32_t singles = Scaled(pa, s.hits, j);
  if (singles <= 0) {
    singles = RandomBelow(3) + 1;
    pa += singles;
  }
  int32_t doubles = Scaled(pa, s.doubles, j);
  if (doubles <= 0) {
    doubles = 1;
    pa += 1;
  }
  int32_t triples = Scaled(pa, s.triples, j);
  if (triples <= 0) {
    triples = 1;
    pa += 1;
  }
  while (triples > 10) triples -= RandomBelow(3) + 1;
  int32_t homeRuns = std::max(Scaled(pa, s.homeRuns, j), 0);
  int32_t walks = Scaled(pa, s.walks, j);
  if (walks <= 0) walks = RandomBelow(3) + 1;
  int32_t strikeouts = Scaled(pa, s.strikeouts, j);
  if (strikeouts < 0) {
    strikeouts = RandomBelow(3) + 1;
    pa += strikeouts;
  }
  auto sum = [&] { return singles + doubles + triples + homeRuns + walks + strikeouts; };
  // Shrinks the outcomes until they fit: with pa 100 and a sum of 110, one round takes up to 14
  // and leaves 96. The loop ends because the counts can all reach 0 and pa is not negative.
  while (pa < sum()) {
    singles = std::max(singles - 5, 0);
    doubles = std::max(doubles - 2, 0);
    triples = std::max(triples - 1, 0);
    homeRuns = std::max(homeRuns - 1, 0);
    walks = std::max(walks - 3, 0);
    strikeouts = std::max(strikeouts - 2, 0);
  }
  StoreCount(t.doubles, j, doubles);
  StoreCount(t.triples, j, triples);
  StoreCount(t.homeRuns, j, homeRuns);
  StoreCount(t.walks, j, walks);
  StoreCount(t.strikeouts, j, strikeouts);
  // Since the outcomes now fit into pa, hits and strikeouts together cannot exceed these at-bats.
  StoreCount(t.atBats, j, pa - walks);
  StoreCount(t.hits, j, singles + doubles + triples + homeRuns);
}

// Splits the appearances roughly 2 to 5 and shifts them by batting side. d is -50 to -1 for a
// left-handed batter, -25 to 24 for one who bats both ways and 0 to 49 otherwise. With pa 600 and
// d 20 the splits get 181 and 408, so they need not add up to pa.
void GenerateSeasonBatting(const PlayerRecord& s, PlayerRecord& t) {
  int32_t d = RandomBelow(50);
  if (BatsSide(s) == kBatsLeft)
    d -= 50;
  else if (BatsSide(s) == kBatsBoth)
    d -= 25;
  int32_t games = s.games.get();
  int32_t pa = 600;
  // From 120 games on, the base stays 600. Below that it is 4 to 4.5 appearances a game, so 100
  // games give 400 to 450.
  if (5 * games < 600) pa = 4 * games + RandomSum3(2) * games / 6;
  pa = RandomTriangular(3 * pa / 5, pa, 6 * pa / 5);
  // A pitcher's shift is redrawn as -10 to 9, whatever his batting side.
  if (s.position1 == kPitcher) d = RandomBelow(20) - 10;
  int32_t left = 2 * pa / 7 + d / 2;
  int32_t right = 5 * pa / 7 - d;
  GenerateSeasonBattingSplit(s, t, 0, left);
  GenerateSeasonBattingSplit(s, t, 1, right);
}

// Reads the split counts already stored in t, so it has to run after both calls to
// GenerateSeasonBattingSplit.
void GenerateSeasonBattingExtras(PlayerRecord& t) {
  int32_t speed = SpeedRating(t);
  while (speed > 12) speed -= 2;

  int32_t n = static_cast<int32_t>(CountSingles(t, kBothSplits) + CountWalks(t, kBothSplits));
  // The figure works per thousand, and adding 500 rounds to the nearest: 150 times on first with a
  // figure of 100 give 15 steals.
  n = n > 0 ? (n * StolenBaseFigure(speed) + 500) / 1000 : 0;
  // The spread grows as speed moves away from 6, up to 36 at speed 12; the floor of 2 keeps some
  // variation near 6.
  int32_t v = std::max((speed - 6) * (speed - 6), 2);
  n += RandomJitter(v);
  n = std::max(n, 0);
  while (n > 70) n -= 10;
  StoreCount(t.stolenBases, n);
  StoreCount(t.caughtStealing, std::max((17 - speed) * n / 25 + RandomJitter(v), 0));

  int32_t lateClose = t.lateCloseRating;
  int32_t scoringPosition = t.scoringPositionRating;
  int32_t games = t.games.get();
  int32_t homeRuns = static_cast<int32_t>(CountHomeRuns(t, kBothSplits));
  int32_t slugging = static_cast<int32_t>(ComputeSluggingAverage(t, kBothSplits));
  // A rating of 7 is neutral in both factors, as 7 + 10 cancels the 17. Slugging 450 over 150
  // games with 20 home runs then gives 67 + 20 = 87.
  int32_t rbi = ((slugging * games / 1000 + homeRuns) * (lateClose + 10) / 17) * (scoringPosition + 10) / 17;
  StoreCount(t.runsBattedIn, AtLeastOneToThree(rbi));
  int32_t onBase = static_cast<int32_t>(ComputeOnBaseAverage(t, kBothSplits));
  // Speed 7 is neutral here, since 7 + 20 cancels the 27.
  StoreCount(t.runs, AtLeastOneToThree((onBase * games / 1000 + homeRuns) * (speed + 20) / 27));

  StoreCount(t.sacrificeFlies, RandomBelow(5));
  StoreCount(t.sacrificeHits, RandomBelow(5));
  StoreCount(t.hitByPitch, RandomBelow(5));

  int32_t atBats = static_cast<int32_t>(CountAtBats(t, kBothSplits));
  int32_t hits = static_cast<int32_t>(CountHits(t, kBothSplits));
  // Slower batters and more outs give more double plays: speed 7 with 400 outs gives 3200 divided
  // by 150 to 299, so 10 to 21.
  int32_t gidp = (15 - speed) * (atBats - hits) / (RandomBelow(150) + 150);
  StoreCount(t.groundedIntoDoublePlays, AtLeastOneToThree(gidp));

  // A situational byte above 15 (possible in a reused record) must not divide by 0.
  int32_t divisor1 = std::max(15 - RandomBelow(lateClose), 1);
  // Higher situational ratings can make the divisors smaller and so the count larger. With 500
  // at-bats and both divisors at 10, this gives 350 and then 35.
  int32_t pinchAtBats = atBats / divisor1 * 7;
  int32_t divisor2 = std::max(15 - RandomBelow(scoringPosition), 1);
  pinchAtBats /= divisor2;
  StoreCount(t.pinchAtBats, pinchAtBats);
  // Pinch hits start from the batter's own average, 35 at-bats at 150 for 500 giving 10, and a
  // rating of 6 leaves them unchanged. The test keeps a season without at-bats from dividing by 0.
  int32_t pinchHits = atBats > 0 ? pinchAtBats * hits / atBats : 0;
  pinchHits = (pinchHits * (lateClose + 4) / 10) * (scoringPosition + 4) / 10;
  StoreCount(t.pinchHits, pinchHits);
  int32_t pinchHomeRuns = hits > 0 ? pinchHits * homeRuns / hits : 0;
  StoreCount(t.pinchHomeRuns, (pinchHomeRuns * (lateClose + 4) / 10) * (scoringPosition + 4) / 10);

  // Fixed shares of the balls in play: 240 give 120 ground balls, 40 pulled and 30 opposite, and
  // 40 fly balls each way.
  int32_t inPlay = static_cast<int32_t>(CountBallsInPlay(t));
  StoreCount(t.groundBalls, inPlay / 2);
  StoreCount(t.groundBallsPulled, inPlay / 6);
  StoreCount(t.groundBallsOpposite, inPlay / 8);
  StoreCount(t.flyBallsPulled, inPlay / 6);
  StoreCount(t.flyBallsOpposite, inPlay / 6);
}

// The caller fills t beforehand, so a non-pitcher may carry old pitching figures that have to be
// wiped. Games, endurance and the control and velocity ratings stay as they are.
void ClearPitchingStatistics(PlayerRecord& t) {
  t.pitchTypes[0] = 0x10;
  t.pitchTypes[1] = 0xFF;
  t.pitchQualities[0] = 0x11;
  for (SplitPair* pair : {&t.battersFaced, &t.hitsAllowed, &t.doublesAllowed, &t.triplesAllowed, &t.walksAllowed,
                          &t.strikeoutsPitched, &t.homeRunsAllowed})
    *pair = SplitPair{};
  for (le16* field :
       {&t.inningsPitched, &t.earnedRuns, &t.gamesPitched, &t.wins, &t.losses, &t.completeGames, &t.gamesStarted,
        &t.shutouts, &t.saves, &t.runsAllowed, &t.balks, &t.wildPitches, &t.hitBatsmen, &t.inducedDoublePlays,
        &t.groundBallsInduced, &t.groundBallsInducedPulled, &t.groundBallsInducedOpposite,
        &t.flyBallsInducedPulled, &t.flyBallsInducedOpposite})
    field->set(0);
}

// Unlike the batting split, this one keeps the outcomes and raises the batters faced by tens until
// they fit: 40 faced with a sum of 57 become 60.
void GenerateSeasonPitchingSplit(const PlayerRecord& s, PlayerRecord& t, int j, int32_t faced) {
  int32_t bf = std::max(faced, 0);
  int32_t singles = AtLeastOneToThree(Scaled(bf, s.hitsAllowed, j));
  int32_t doubles = std::max(Scaled(bf, s.doublesAllowed, j), 1);
  int32_t triples = std::max(Scaled(bf, s.triplesAllowed, j), 1);
  int32_t homeRuns = std::max(Scaled(bf, s.homeRunsAllowed, j), 1);
  int32_t walks = AtLeastOneToThree(Scaled(bf, s.walksAllowed, j));
  int32_t strikeouts = AtLeastOneToThree(Scaled(bf, s.strikeoutsPitched, j));
  int32_t sum = singles + doubles + triples + homeRuns + walks + strikeouts;
  while (bf < sum) bf += 10;
  StoreCount(t.doublesAllowed, j, doubles);
  StoreCount(t.triplesAllowed, j, triples);
  StoreCount(t.homeRunsAllowed, j, homeRuns);
  StoreCount(t.walksAllowed, j, walks);
  StoreCount(t.strikeoutsPitched, j, strikeouts);
  StoreCount(t.battersFaced, j, bf);
  StoreCount(t.hitsAllowed, j, singles + doubles + triples + homeRuns);
}

// Expects the splits, innings and earned runs to be stored in t already, because the earned run
// average and the runs allowed are worked out from the record.
void GenerateSeasonPitchingRecord(PlayerRecord& t, int32_t wholeInnings) {
  int32_t endurance = t.endurance;
  int32_t g = BaseGamesOfEndurance(endurance);
  if (wholeInnings > 200)
    g += RandomBelow(10);
  else
    g -= RandomBelow(10);
  g = std::max(g, 0);
  // Overwrites the games the caller supplied; GenerateSeasonFielding later reads this value.
  StoreCount(t.games, g);
  StoreCount(t.gamesPitched, g);
  // Endurance 6 or more starts all the games, endurance 3 half of them. The stored number caps the
  // complete games below, and smoothing redraws it for a pitcher.
  int32_t started = std::min(endurance * g / 6, g);
  StoreCount(t.gamesStarted, AtLeastOneToThree(started));

  int32_t era = static_cast<int32_t>(ComputeEarnedRunAverage(t));
  // An average of 300 with endurance 1 gives 200 * 3 / 15 = 40 saves. Saved games are then taken
  // off g, so wins and losses are shares of the rest.
  int32_t saves = (500 - era) * (4 - endurance) / 15;
  if (5 * g < 4 * saves) saves = 4 * g / 5;
  if (saves > 0)
    g -= saves;
  else
    saves = 0;
  StoreCount(t.saves, saves);

  int32_t eraDrawn = era + RandomBelow(100);
  eraDrawn -= RandomBelow(100);
  // With a drawn average of 300, endurance 8 and 30 games, this gives 50 percent or 15 wins, and
  // 30 percent or 9 losses. The clamp keeps the loss share between 12 and 87 percent.
  int32_t wins = std::max(((800 - eraDrawn) * endurance / 80) * g / 100, 0);
  int32_t losses = std::max((std::clamp(eraDrawn * endurance, 1000, 7000) / 80) * g / 100, 0);
  StoreCount(t.wins, wins);
  StoreCount(t.losses, losses);
  // Pulls in a games count more than 30 above the decisions and saves: 45 games with 10 of those
  // become 15.
  if (saves + losses + wins + 30 < static_cast<int32_t>(t.games.get())) StoreCount(t.games, saves + losses + wins + 5);

  // Endurance 8 with 15 wins gives 8 complete games, limited by the starts. At a drawn average of
  // 300, 2 of them are shutouts; from 400 on there are none.
  int32_t complete = AtLeastOneToThree(endurance * endurance * wins / 120);
  complete = std::min(complete, static_cast<int32_t>(t.gamesStarted.get()));
  StoreCount(t.completeGames, complete);
  StoreCount(t.shutouts, std::max((400 - eraDrawn) * complete / 400, 0));

  int32_t runs = t.earnedRuns.get();
  // Unearned runs are added on top of the earned ones; a higher rating nibble narrows its draw.
  runs += RandomBelow(15 - LowNibble(t.pitchingSituationRatings[0]));
  runs += RandomBelow(15 - HighNibble(t.pitchingSituationRatings[0]));
  StoreCount(t.runsAllowed, runs);
  StoreCount(t.wildPitches, RandomBelow(15 - ControlRating(t)));
  StoreCount(t.hitBatsmen, RandomBelow(15 - ControlRating(t)));
  int32_t balks = 10 - RandomBelow(HighNibble(t.pickoffHold));
  balks -= RandomBelow(LowNibble(t.pickoffHold));
  StoreCount(t.balks, balks);

  int32_t inPlay = static_cast<int32_t>(CountBallsInPlayAgainst(t));
  StoreCount(t.groundBallsInduced, inPlay / 2);
  StoreCount(t.groundBallsInducedPulled, inPlay / 6);
  StoreCount(t.groundBallsInducedOpposite, inPlay / 8);
  StoreCount(t.flyBallsInducedPulled, inPlay / 6);
  StoreCount(t.flyBallsInducedOpposite, inPlay / 6);
}

// The source's position decides whether pitching is generated or cleared. For a right-hander d is
// -50 to -1, which moves batters from split 0 to split 1; for others it is 0 to 49.
void GenerateSeasonPitching(const PlayerRecord& s, PlayerRecord& t) {
  if (s.position1 != kPitcher) {
    ClearPitchingStatistics(t);
    return;
  }
  int32_t d = RandomBelow(50);
  if (ThrowsHand(s) == kThrowsRight) d -= 50;
  int32_t bf = 500 + 50 * static_cast<int32_t>(s.endurance);
  t.inningsPitched = s.inningsPitched;
  int32_t innings = t.inningsPitched.get();
  // The stored innings carry one extra digit, dropped here: 1807 becomes 180.
  int32_t whole = innings / 10;
  if (6 * whole < bf) bf = 4 * whole + RandomSum3(2) * innings / 6;
  bf = RandomTriangular(3 * bf / 5, bf, 6 * bf / 5);
  GenerateSeasonPitchingSplit(s, t, 0, 2 * bf / 7 + d / 2);
  GenerateSeasonPitchingSplit(s, t, 1, 5 * bf / 7 - d);
  // 180 whole innings give 72 to 90, then 68 to 95 after the last adjustment. It must be stored
  // before GenerateSeasonPitchingRecord runs.
  int32_t earned = whole * 40 / (RandomBelow(20) + 80) + 5;
  earned -= RandomBelow(10);
  StoreCount(t.earnedRuns, earned);
  GenerateSeasonPitchingRecord(t, whole);
}

// The position is capped to the last row of the base tables, whose zeros give a designated hitter
// no chances. Range and arm of 7 are neutral, so 150 games yield the base figures themselves.
void GenerateSeasonFielding(const PlayerRecord& s, PlayerRecord& t) {
  int pos = std::min<int>(t.position1, kDesignatedHitter);
  int32_t g = t.games.get();
  int32_t arm = ArmRating(t);
  int32_t range = RangeRating(t);
  int32_t putouts = (g * kPutoutBase[pos] / 150) * (range + 10) / 17;
  int32_t assists = (g * kAssistBase[pos] / 150) * (arm + 8) / 15;
  StoreCount(t.putouts[0], putouts);
  StoreCount(t.assists[0], assists);
  StoreCount(t.doublePlays[0], (g * kDoublePlayBase[pos] / 150) * (range + arm + 16) / 30);
  // The source holds errors per thousand chances: 200 putouts and 500 assists at 20 give 14.
  // Source and target must be separate records, or the store below would replace that rate.
  int32_t errors = (putouts + assists) * static_cast<int32_t>(s.fieldingErrors[0].get()) / 1000;
  StoreCount(t.fieldingErrors[0], errors);
  if (s.position1 == kCatcher) {
    int32_t attempts = g * (60 + RandomBelow(30)) / 100;
    StoreCount(t.stealAttemptsAgainst, attempts);
    int32_t sourceArm = ArmRating(s);
    // The percentage caught is half the squared arm plus 0 to 9, so arm 8 catches 32 to 41
    // percent.
    StoreCount(t.runnersCaughtStealing, ((sourceArm * sourceArm) / 2 + RandomBelow(10)) * attempts / 100);
    StoreCount(t.passedBalls, errors / 3 + RandomBelow(5));
  }
}

// Keeps the generated ratings from pairing extremes (a great arm with no range ...).
void BalanceGeneratedRatings(PlayerRecord& t) {
  int32_t control = ControlRating(t), velocity = VelocityRating(t);
  int32_t arm = ArmRating(t), range = RangeRating(t);
  int32_t bunt = BuntRating(t), speed = SpeedRating(t);
  if (control > 9) control -= 2;
  if (velocity > 9) velocity -= 2;
  if (t.endurance > 9) t.endurance -= 2;
  // Each pair moves one step at a time, the first of the pair first.
  auto narrow = [](int32_t& first, int32_t& second) {
    // A pass moves each rating by 0 or 1, towards the other, until they are at most 5 apart, so
    // both stay within their starting range and still fit a nibble.
    while (first - second > 5) {
      first -= RandomBelow(2);
      second += RandomBelow(2);
    }
    while (second - first > 5) {
      first += RandomBelow(2);
      second -= RandomBelow(2);
    }
  };
  narrow(arm, range);
  narrow(bunt, speed);
  narrow(control, velocity);
  SetLowNibble(t.controlVelocity, static_cast<uint8_t>(control));
  SetHighNibble(t.controlVelocity, static_cast<uint8_t>(velocity));
  SetLowNibble(t.armRange, static_cast<uint8_t>(arm));
  SetHighNibble(t.armRange, static_cast<uint8_t>(range));
  // Only the low nibbles of these two bytes change; their high nibbles keep what
  // RecomputePlayerRatings left.
  SetLowNibble(t.buntContact, static_cast<uint8_t>(bunt));
  SetLowNibble(t.speedPower, static_cast<uint8_t>(speed));
}

void MarkAsGenerated(PlayerRecord& record) {
  record.playerIndex.set(0xFFFF);
  record.availability = 63;
}

}  // namespace

void GenerateSeasonStatistics(PlayerRecord& source, PlayerRecord& target) {
  source.generatedStats = 1;
  target.daysOut = 0;
  target.generatedStats = 1;
  StoreCount(target.statsYear, UniverseYear() - 1);
  MarkAsGenerated(target);
  target.battedBallData = 1;

  // The extras need the batting counts, and fielding needs the games that pitching may have
  // replaced, so these calls cannot be reordered.
  GenerateSeasonBatting(source, target);
  GenerateSeasonBattingExtras(target);
  GenerateSeasonPitching(source, target);
  GenerateSeasonFielding(source, target);
  // Smoothing comes first so that the ratings reflect the corrected counts; balancing comes last
  // because recomputing would overwrite it.
  SmoothGeneratedSeason(target);
  RecomputePlayerRatings(target);
  BalanceGeneratedRatings(target);

  MarkAsGenerated(target);
  MarkAsGenerated(source);
  // Only ratings, pitch data and flags return to the source; its counts remain rates per hundred
  // for a later season.
  source.speedPower = target.speedPower;
  source.buntContact = target.buntContact;
  source.armRange = target.armRange;
  source.controlVelocity = target.controlVelocity;
  source.endurance = target.endurance;
  source.pitchTypes[0] = target.pitchTypes[0];
  source.pitchTypes[1] = target.pitchTypes[1];
  source.pitchQualities[0] = target.pitchQualities[0];
  source.pitchQualities[1] = target.pitchQualities[1];
  source.availability = target.availability;
  source.battedBallData = target.battedBallData;
}

}  // namespace vexo
