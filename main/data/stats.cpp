/*
 * Turns the raw counters of a player record into derived counts, rates and innings. Small
 * per-split getters feed the derived counts, these feed the rates, and the rates feed the combined
 * scores, so a change to one count moves the figures built on it. Three division rules coexist:
 * RatioPerThousand rounds to nearest, TruncatedPerThousand drops the fraction, and CappedRate
 * truncates and stops at 1000. Unsigned subtractions that could pass below zero go through
 * FlooredDifference, so inconsistent counters give 0 instead of a huge wrapped value.
 */
#include "main/data/stats.h"

#include <algorithm>

namespace vexo {

namespace {

// a - b, or 0 when b is not smaller than a.
uint32_t FlooredDifference(uint32_t a, uint32_t b) { return a > b ? a - b : 0; }

// A split other than kBothSplits indexes the pair directly, so it must be 0 or 1.
uint32_t SumOfPair(const le16 (&pair)[2], int split) {
  if (split == kBothSplits) return uint32_t{pair[0].get()} + pair[1].get();
  return pair[split].get();
}

// Batted-ball rates: a zero divisor leaves the numerator x 1000 undivided.
uint32_t CappedRate(uint32_t numerator, uint32_t divisor) {
  const uint32_t scaled = numerator * 1000;
  // With a zero divisor the cap decides the result: a numerator of 0 gives 0, and 1 or more gives
  // 1000.
  return std::min<uint32_t>(divisor ? scaled / divisor : scaled, 1000);
}

// x 1000 / divisor, truncated; 0 without a divisor.
uint32_t TruncatedPerThousand(uint32_t numerator, uint32_t divisor) {
  // 2 of 3 gives 666 here, where RatioPerThousand gives 667.
  return divisor ? numerator * 1000 / divisor : 0;
}

// Hit-by-pitch part of a batter's split.
uint32_t HitByPitchOfSplit(const PlayerRecord& p, int split) {
  const uint32_t total = p.hitByPitch.get();
  if (split == kBothSplits) return total;
  const uint32_t vsLeft = SplitHitByPitch(total, p);
  // The right-handed part is the remainder, so the two parts add up to the total. SplitHitByPitch
  // returns less than half of the total, so the subtraction cannot wrap.
  return split == kVsLeft ? vsLeft : total - vsLeft;
}

}  // namespace

// Adding half the divisor rounds to nearest: 2 of 3 is (2000 + 1) / 3 = 667. The product wraps
// once a passes 4,294,967.
uint32_t RatioPerThousand(uint32_t a, uint32_t b) { return b ? (a * 1000 + b / 2) / b : 0; }

// These getters hand the split on unchecked, so callers must keep to the three split values.
uint32_t CountAtBats(const PlayerRecord& p, int split) { return p.atBats.get(split); }
uint32_t CountHits(const PlayerRecord& p, int split) { return p.hits.get(split); }
uint32_t CountDoubles(const PlayerRecord& p, int split) { return p.doubles.get(split); }
uint32_t CountTriples(const PlayerRecord& p, int split) { return p.triples.get(split); }
uint32_t CountHomeRuns(const PlayerRecord& p, int split) { return p.homeRuns.get(split); }
uint32_t CountWalks(const PlayerRecord& p, int split) { return p.walks.get(split); }
uint32_t CountStrikeouts(const PlayerRecord& p, int split) { return p.strikeouts.get(split); }

uint32_t CountPitcherBattersFaced(const PlayerRecord& p, int split) { return p.battersFaced.get(split); }
uint32_t CountHitsAllowed(const PlayerRecord& p, int split) { return p.hitsAllowed.get(split); }
uint32_t CountDoublesAllowed(const PlayerRecord& p, int split) { return p.doublesAllowed.get(split); }
uint32_t CountTriplesAllowed(const PlayerRecord& p, int split) { return p.triplesAllowed.get(split); }
uint32_t CountHomeRunsAllowed(const PlayerRecord& p, int split) { return p.homeRunsAllowed.get(split); }
uint32_t CountWalksAllowed(const PlayerRecord& p, int split) { return p.walksAllowed.get(split); }
uint32_t CountPitcherStrikeouts(const PlayerRecord& p, int split) { return p.strikeoutsPitched.get(split); }

// --- Batters ---

uint32_t CountSingles(const PlayerRecord& p, int split) {
  // Hits include the extra-base hits, so each kind is taken off in turn. Once the count reaches 0
  // it stays there.
  uint32_t singles = CountHits(p, split);
  singles = FlooredDifference(singles, CountDoubles(p, split));
  singles = FlooredDifference(singles, CountTriples(p, split));
  return FlooredDifference(singles, CountHomeRuns(p, split));
}

uint32_t CountTotalBases(const PlayerRecord& p, int split) {
  // Each hit already counts one base, so a double adds 1, a triple 2 and a home run 3. Four hits
  // with one double and one home run give 4 + 1 + 3 = 8.
  return CountHits(p, split) + CountDoubles(p, split) + 2 * CountTriples(p, split) +
         3 * CountHomeRuns(p, split);
}

uint32_t CountBallsInPlay(const PlayerRecord& p) {
  // Sacrifices are not at bats but do put the ball in play, so they are added after the strikeouts
  // come off.
  return FlooredDifference(CountAtBats(p, kBothSplits), CountStrikeouts(p, kBothSplits)) +
         p.sacrificeFlies.get() + p.sacrificeHits.get();
}

uint32_t CountPlateAppearances(const PlayerRecord& p, int split) {
  // Sacrifices and hit-by-pitch are taken as whole totals whatever the split, so the figures for
  // the two hands do not add up to the one for both.
  return CountAtBats(p, split) + CountWalks(p, split) + p.sacrificeFlies.get() +
         p.sacrificeHits.get() + p.hitByPitch.get();
}

uint32_t ComputeBattingAverage(const PlayerRecord& p, int split) {
  return std::min<uint32_t>(RatioPerThousand(CountHits(p, split), CountAtBats(p, split)), 1000);
}

uint32_t ComputeSluggingAverage(const PlayerRecord& p, int split) {
  return std::min<uint32_t>(RatioPerThousand(CountTotalBases(p, split), CountAtBats(p, split)), 4000);
}

uint32_t ComputeOnBaseAverage(const PlayerRecord& p, int split) {
  const uint32_t hitByPitch = HitByPitchOfSplit(p, split);
  const uint32_t onBase = CountHits(p, split) + CountWalks(p, split) + hitByPitch;
  // Sacrifice flies are left out of the chances. With 100 at bats, 30 hits, 10 walks and no
  // hit-by-pitch this is 40 of 110, or 364.
  const uint32_t chances = CountAtBats(p, split) + CountWalks(p, split) + hitByPitch;
  return std::min<uint32_t>(RatioPerThousand(onBase, chances), 1000);
}

uint32_t ComputeOnBasePlusSlugging(const PlayerRecord& p, int split) {
  return ComputeOnBaseAverage(p, split) + ComputeSluggingAverage(p, split);
}

uint32_t ComputeScaledOnBasePlusSlugging(const PlayerRecord& p, int split) {
  // The product is no longer in thousandths, and a 0 in either rating makes it 0.
  return ComputeOnBasePlusSlugging(p, split) * p.lateCloseRating * p.scoringPositionRating;
}

uint32_t ComputeIsolatedPower(const PlayerRecord& p, int split) {
  // Both averages are rounded before the subtraction, which can shift the result by one: 1 hit for
  // 2 bases in 3 at bats gives 667 - 333 = 334.
  return FlooredDifference(ComputeSluggingAverage(p, split), ComputeBattingAverage(p, split));
}

uint32_t ComputeRunsCreated(const PlayerRecord& p, int split) {
  const uint64_t divisor = CountAtBats(p, split) + CountWalks(p, split);
  if (divisor == 0) return 0;
  const uint64_t onBase = CountSingles(p, split) + CountDoubles(p, split) + CountTriples(p, split) +
                          CountHomeRuns(p, split) + CountWalks(p, split);
  // The product is taken in 64 bits and the quotient truncated: 40 times on base x 45 total bases
  // / 110 chances is 16.
  return static_cast<uint32_t>(onBase * CountTotalBases(p, split) / divisor);
}

int32_t ComputeRunsProduced(const PlayerRecord& p, int split) {
  // A home run scores both a run and a run batted in, so it is taken off once. Runs and runs
  // batted in are totals, while the home runs follow the split. The result is signed because it
  // can fall below zero.
  return int32_t{p.runs.get()} + p.runsBattedIn.get() - static_cast<int32_t>(CountHomeRuns(p, split));
}

uint32_t ComputeStrikeoutsPerAtBat(const PlayerRecord& p, int split) {
  return TruncatedPerThousand(CountStrikeouts(p, split), CountAtBats(p, split));
}

uint32_t ComputeStolenBasePercentage(const PlayerRecord& p) {
  const uint32_t stolen = p.stolenBases.get();
  // 30 stolen and 10 caught give 30 of 40, or 750.
  return TruncatedPerThousand(stolen, stolen + p.caughtStealing.get());
}

uint32_t ComputePinchHittingAverage(const PlayerRecord& p) {
  return TruncatedPerThousand(p.pinchHits.get(), p.pinchAtBats.get());
}

uint32_t ComputeCaughtStealingPercentage(const PlayerRecord& p) {
  const uint32_t attempts = p.stealAttemptsAgainst.get();
  // Hundredths, not thousandths, and truncated: 7 caught in 20 attempts give 35.
  return attempts ? uint32_t{p.runnersCaughtStealing.get()} * 100 / attempts : 0;
}

uint32_t ComputeFieldingAverage(const PlayerRecord& p, int split) {
  const uint32_t chancesMade = SumOfPair(p.putouts, split) + SumOfPair(p.assists, split);
  // Errors appear only in the divisor: 97 putouts and assists with 3 errors give 970. A player
  // without any chances gets 0, not 1000.
  return RatioPerThousand(chancesMade, chancesMade + SumOfPair(p.fieldingErrors, split));
}

uint32_t SplitHitByPitch(uint32_t total, const PlayerRecord& batter) {
  // The share is in 256ths. Every batter who is not kBatsLeft, whatever his side, gets 85.
  const uint32_t share = BatsSide(batter) == kBatsLeft ? 57 : 85;
  // Working on the quotient and remainder of 256 separately rounds total x share / 256 to nearest
  // without a large product. For a total of 10, share 85 gives (850 + 128) / 256 = 3 and share 57
  // gives 2.
  return (total / 256) * share + ((total % 256) * share + 128) / 256;
}

// --- Pitchers ---

uint32_t CountAtBatsAgainst(const PlayerRecord& p, int split) {
  // Only walks are taken off; hit batsmen are not.
  return FlooredDifference(CountPitcherBattersFaced(p, split), CountWalksAllowed(p, split));
}

uint32_t CountSinglesAllowed(const PlayerRecord& p, int split) {
  uint32_t singles = CountHitsAllowed(p, split);
  singles = FlooredDifference(singles, CountDoublesAllowed(p, split));
  singles = FlooredDifference(singles, CountTriplesAllowed(p, split));
  return FlooredDifference(singles, CountHomeRunsAllowed(p, split));
}

uint32_t CountTotalBasesAllowed(const PlayerRecord& p, int split) {
  return CountHitsAllowed(p, split) + CountDoublesAllowed(p, split) +
         2 * CountTriplesAllowed(p, split) + 3 * CountHomeRunsAllowed(p, split);
}

uint32_t CountBallsInPlayAgainst(const PlayerRecord& p) {
  return FlooredDifference(CountAtBatsAgainst(p, kBothSplits), CountPitcherStrikeouts(p, kBothSplits));
}

uint32_t CountPlateAppearancesAgainst(const PlayerRecord& p, int split) {
  // Hit batsmen are one total, so each split carries all of them.
  return CountAtBatsAgainst(p, split) + CountWalksAllowed(p, split) + p.hitBatsmen.get();
}

uint32_t ComputeOpponentBattingAverage(const PlayerRecord& p, int split) {
  // Without a cap the result passes 1000 when hits exceed the derived at bats: 3 hits in 2 gives
  // 1500.
  return RatioPerThousand(CountHitsAllowed(p, split), CountAtBatsAgainst(p, split));
}

uint32_t ComputeOpponentSluggingAverage(const PlayerRecord& p, int split) {
  return std::min<uint32_t>(
      RatioPerThousand(CountTotalBasesAllowed(p, split), CountAtBatsAgainst(p, split)), 4000);
}

uint32_t ComputeOpponentOnBaseAverage(const PlayerRecord& p, int split) {
  // Hit batsmen are one total, so only the sum of both hands counts them.
  const uint32_t hitBatsmen = split == kBothSplits ? p.hitBatsmen.get() : 0;
  const uint32_t onBase = CountHitsAllowed(p, split) + CountWalksAllowed(p, split) + hitBatsmen;
  const uint32_t chances = CountAtBatsAgainst(p, split) + CountWalksAllowed(p, split) + hitBatsmen;
  return std::min<uint32_t>(RatioPerThousand(onBase, chances), 1000);
}

uint32_t ComputeOpponentOnBasePlusSlugging(const PlayerRecord& p, int split) {
  return ComputeOpponentOnBaseAverage(p, split) + ComputeOpponentSluggingAverage(p, split);
}

uint32_t ComputeWalksPerBatterFaced(const PlayerRecord& p, int split) {
  return TruncatedPerThousand(CountWalksAllowed(p, split), CountPitcherBattersFaced(p, split));
}

uint32_t ComputePitcherStrikeoutRate(const PlayerRecord& p, int split) {
  // Walks are added to the batters faced: 50 strikeouts, 180 faced and 20 walks give 50 of 200, or
  // 250.
  return RatioPerThousand(CountPitcherStrikeouts(p, split),
                          CountPitcherBattersFaced(p, split) + CountWalksAllowed(p, split));
}

uint32_t ComputeEarnedRunAverage(const PlayerRecord& p) {
  // Innings x 1000 with a third as 333 and two thirds as 667.
  uint64_t innings = uint64_t{p.inningsPitched.get()} * 100;
  // Stored 61 becomes 6100, then 6333; stored 62 becomes 6200, then 6667. The first correction
  // leaves a remainder of 333, so the second cannot follow it.
  if (innings % 1000 == 100) innings += 233;
  if (innings % 1000 == 200) innings += 467;
  const uint64_t earnedRuns = p.earnedRuns.get();
  // Earned runs without an out give the cap; no runs and no outs give 0.
  if (innings == 0) return earnedRuns ? 9999 : 0;
  // 64 bits: earned runs x 900,000 passes 32 bits from 4,773 earned runs on.
  return static_cast<uint32_t>(std::min<uint64_t>((earnedRuns * 900000 + innings / 2) / innings, 9999));
}

uint32_t ComputeBaserunnersPerNine(const PlayerRecord& p) {
  // Tenths of innings: one third counts as 3 tenths, two thirds as 6.
  uint64_t tenths = p.inningsPitched.get();
  // Stored 61 becomes 63 and 62 becomes 66. After the first step the last digit is 3, so the
  // second does not apply.
  if (tenths % 10 == 1) tenths += 2;
  if (tenths % 10 == 2) tenths += 4;
  const uint64_t runners = CountHitsAllowed(p, kBothSplits) + CountWalksAllowed(p, kBothSplits);
  if (tenths == 0) return runners ? 9999 : 0;
  // The quotient carries one extra digit for rounding: 9 runners in 63 tenths give 12857, then
  // 1286, or 12.86 per nine innings. Only the case without innings yields 9999 as a limit; this
  // quotient has no cap.
  return static_cast<uint32_t>((runners * 90000 / tenths + 5) / 10);
}

int32_t ComputeRelieverScore(const PlayerRecord& p, int split) {
  // On-base average and earned runs lower the score, strikeouts raise it. With 320, 426 and 250
  // the bracket is 10000 + 320 + 852 - 250 = 10922. The earned run average covers both hands even
  // when the split names one.
  return 16777215 - (10000 + static_cast<int32_t>(ComputeOpponentOnBaseAverage(p, split)) +
                     2 * static_cast<int32_t>(ComputeEarnedRunAverage(p)) -
                     static_cast<int32_t>(ComputePitcherStrikeoutRate(p, split)));
}

int32_t ComputeRelieverScoreWithEndurance(const PlayerRecord& p, int split) {
  // One point of endurance outweighs 1.50 of earned run average, which costs 2 x 150.
  return ComputeRelieverScore(p, split) + 300 * p.endurance;
}

// --- Batted balls ---

uint32_t CountFlyBalls(const PlayerRecord& p) {
  // Fly balls are whatever is in play and not a ground ball, so other kinds of contact fall in
  // here too.
  return FlooredDifference(CountBallsInPlay(p), p.groundBalls.get());
}

uint32_t CountFlyBallsAllowed(const PlayerRecord& p) {
  return FlooredDifference(CountBallsInPlayAgainst(p), p.groundBallsInduced.get());
}

uint32_t ComputeGroundBallRate(const PlayerRecord& p) {
  return CappedRate(p.groundBalls.get(), CountBallsInPlay(p));
}
uint32_t ComputePulledGroundBallRate(const PlayerRecord& p) {
  return CappedRate(p.groundBallsPulled.get(), p.groundBalls.get());
}
uint32_t ComputeOppositeFieldGroundBallRate(const PlayerRecord& p) {
  return CappedRate(p.groundBallsOpposite.get(), p.groundBalls.get());
}
uint32_t ComputePulledFlyBallRate(const PlayerRecord& p) {
  return CappedRate(p.flyBallsPulled.get(), CountFlyBalls(p));
}
uint32_t ComputeOppositeFieldFlyBallRate(const PlayerRecord& p) {
  return CappedRate(p.flyBallsOpposite.get(), CountFlyBalls(p));
}
uint32_t ComputeGroundBallRateAllowed(const PlayerRecord& p) {
  return CappedRate(p.groundBallsInduced.get(), CountBallsInPlayAgainst(p));
}
uint32_t ComputePulledGroundBallRateAllowed(const PlayerRecord& p) {
  return CappedRate(p.groundBallsInducedPulled.get(), p.groundBallsInduced.get());
}
uint32_t ComputeOppositeFieldGroundBallRateAllowed(const PlayerRecord& p) {
  return CappedRate(p.groundBallsInducedOpposite.get(), p.groundBallsInduced.get());
}
uint32_t ComputePulledFlyBallRateAllowed(const PlayerRecord& p) {
  return CappedRate(p.flyBallsInducedPulled.get(), CountFlyBallsAllowed(p));
}
uint32_t ComputeOppositeFieldFlyBallRateAllowed(const PlayerRecord& p) {
  return CappedRate(p.flyBallsInducedOpposite.get(), CountFlyBallsAllowed(p));
}

// --- Other queries ---

bool LacksBattedBallProfile(const PlayerRecord& p, uint8_t situationalMode, uint8_t gameKind) {
  // Missing data excludes the player in every game; an exhibition lifts only the condition on the
  // mode.
  return p.battedBallData == 0 || (situationalMode == 0 && gameKind != kExhibitionGameKind);
}

uint32_t CountTeamWins(const LeagueRecord& league, int team) {
  // The team number indexes both arrays unchecked.
  return uint32_t{league.homeWins[team]} + league.roadWins[team];
}

PlayerBlock* SelectStatsBlock(TeamRecord& team, uint8_t view) {
  // The pointer refers into the team itself, so it is valid only as long as that record.
  return view <= kCareerBlock ? &team.blocks[view] : nullptr;
}

const PlayerBlock* SelectStatsBlock(const TeamRecord& team, uint8_t view) {
  return view <= kCareerBlock ? &team.blocks[view] : nullptr;
}

// --- Innings ---

uint16_t AddInnings(uint16_t a, uint16_t b) {
  uint32_t sum = uint32_t{a} + b;
  // Valid inputs end in 0 to 2, so the last digits sum to at most 4 and one carry is enough: 62 +
  // 71 = 133, plus 7 is 140, or 14 innings.
  if (sum % 10 > 2) sum += 7;
  return static_cast<uint16_t>(sum);
}

// A third out completes the inning: 62 becomes 63, then 70.
uint16_t AddThirdOfInning(uint16_t innings) { return AddInnings(innings, 1); }

// 62 gives 6 x 3 + 2 = 20.
uint32_t InningsToThirds(uint16_t innings) { return innings / 10 * 3u + innings % 10; }

// 20 gives 62 again. From 19,662 thirds on the result no longer fits 16 bits.
uint16_t ThirdsToInnings(uint32_t thirds) { return static_cast<uint16_t>(thirds / 3 * 10 + thirds % 3); }

}  // namespace vexo
