/*
 * Rates clubs, players and trades from the historical block's statistics. Simple team bars are
 * pooled ratios scaled and clamped to 20..100. Worth scores take two steps: a collector adds a
 * player's totals to a zeroed record, then a scorer compares that record with WorthNorms through a
 * normal curve and sums weighted terms. Positional and pitching bars collect several players into
 * one record before scoring, while trades score each player separately and combine the results.
 * WorthNorms is shared by all worth scores, so its means and deviations must be set before any of
 * them is asked for.
 */
#include "main/data/team_strength.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "main/data/ratings.h"
#include "main/data/roster.h"

namespace vexo {

// Means and deviations that the two scorers measure against; changing them shifts every worth
// score, positional bar, pitching bar and trade comparison, but not the ratio bars.
WorthNormTable WorthNorms;

namespace {

// Area of the standard normal distribution between 0 and z = 0.0, 0.1 .. 3.0, and
// the whole half beyond.
constexpr double kNormalTable[32] = {
    .0000, .0398, .0793, .1179, .1554, .1915, .2257, .2580, .2881, .3159, .3413,
    .3643, .3849, .4032, .4192, .4332, .4452, .4554, .4641, .4713, .4772, .4821,
    .4861, .4893, .4918, .4938, .4953, .4965, .4974, .4981, .4987, .5000,
};

int ClampBar(double value) {
  // The negated test is deliberate: a comparison with not-a-number is false, so writing value <=
  // 20 instead would let it reach the integer cast. Fractions are cut, not rounded: 72.8 gives 72.
  if (!(value > 20)) return 20;  // also not-a-number
  if (value >= 100) return 100;
  return static_cast<int>(value);
}

// A bar from a ratio over the club's batters or pitchers; 20 without a divisor.
int RatioBar(const TeamRecord& team, bool pitchers, double scale,
             const std::function<double(const PlayerRecord&)>& numerator,
             const std::function<double(const PlayerRecord&)>& denominator) {
  // Totals are pooled before dividing, so a player with 600 at-bats weighs more than one with 20.
  // It is not a mean of the players' own ratios.
  double top = 0, bottom = 0;
  for (const PlayerRecord& p : team.historicalBlock().players) {
    if (!HoldsRealPlayer(p) || IsPitcher(p) != pitchers) continue;
    top += numerator(p);
    bottom += denominator(p);
  }
  if (bottom == 0) return 20;
  return ClampBar(top * scale / bottom);
}

int MeanRatingBar(const TeamRecord& team, bool pitchers, uint8_t (*rating)(const PlayerRecord&)) {
  // A denominator of 1 per player turns the ratio into a plain mean, and the scale of 10 stretches
  // it to a bar: a mean rating of 6.5 gives 65.
  return RatioBar(
      team, pitchers, 10, [rating](const PlayerRecord& p) { return static_cast<double>(rating(p)); },
      [](const PlayerRecord&) { return 1.0; });
}

uint8_t EnduranceOf(const PlayerRecord& p) { return p.endurance; }

// Worth of x against a norm, higher being better.
double Higher(float x, const WorthNorm& n) { return WorthCurve((x - n.mean) / n.deviation); }
// Worth of x against a norm, lower being better.
double Lower(float x, const WorthNorm& n) { return WorthCurve((n.mean - x) / n.deviation); }

// Weighted terms summed in single precision, in order.
float WeightedSum(std::initializer_list<std::pair<int, double>> terms) {
  // Rounding to single precision happens after every term, so reordering terms can change the last
  // bits and, once the scorer truncates, the score by a point. Each scorer's weights add up to
  // 100, which keeps its result within 0..100.
  float sum = 0;
  for (const auto& [weight, worth] : terms) sum += static_cast<float>(weight * worth);
  return sum;
}

int WorthOfSlot(const PlayerRecord& p) {
  if (IsPitcher(p)) {
    // The collectors add to what is already there, so each player needs a fresh zeroed record
    // here.
    PitcherWorthRecord record{};
    CollectPitcherWorthStats(p, record);
    return ScorePitcherWorth(record);
  }
  BatterWorthRecord record{};
  CollectBatterWorthStats(p, record);
  return ScoreBatterWorth(record);
}

// Best score plus a third of every other score; batters are scored before pitchers.
int TradeSideValue(std::span<const uint8_t, kTradeSideSlots> slots, const TeamRecord& club) {
  std::vector<int> scores;
  for (bool pitchers : {false, true}) {
    for (uint8_t slot : slots) {
      // Skips empty entries such as 255, which would index past the block.
      if (slot >= kPlayersPerBlock) continue;
      const PlayerRecord& p = club.historicalBlock().players[slot];
      if (IsPitcher(p) == pitchers) scores.push_back(WorthOfSlot(p));
    }
  }
  // A side without players is worth 0; returning here also keeps the dereference of best below
  // valid.
  if (scores.empty()) return 0;
  const auto best = std::max_element(scores.begin(), scores.end());
  int value = *best;
  // Comparing iterators, not values, leaves out only one score when two tie for best. Each third
  // is truncated separately: 80, 60 and 32 give 80 + 20 + 10 = 110.
  for (auto it = scores.begin(); it != scores.end(); ++it)
    if (it != best) value += *it / 3;
  return value;
}

}  // namespace

PitcherWorthGroup PitcherWorthGroupOf(const PitcherWorthRecord& r) {
  // Ten saves outrank any number of starts: 12 starts with 11 saves is a closer, 12 starts with 3
  // saves a starter, and 4 starts with 3 saves a reliever.
  if (r.gamesStarted > 5 && r.saves < 10) return PitcherWorthGroup::kStarter;
  if (r.saves >= 10) return PitcherWorthGroup::kCloser;
  return PitcherWorthGroup::kReliever;
}

// Share of a normal distribution lying below z, looked up in steps of a tenth without
// interpolation. For z = 1.25 the index is 12, giving 0.5 + .3849 = .8849; for -1.25 it is .1151.
double WorthCurve(double z) {
  if (z >= 0) {
    // From 3.01 upward the last entry is used, giving exactly 1; the cap also keeps large values
    // inside the table.
    const int i = z >= 3.01 ? 31 : static_cast<int>(10 * z);
    return 0.5 + kNormalTable[i];
  }
  if (z > -3.01) return 0.5 - kNormalTable[static_cast<int>(-10 * z)];
  return 0;  // far below, or not a number
}

int RateTeamPower(const TeamRecord& team) {
  // Home runs per at-bat: 150 in 5400 gives 150 x 2250 / 5400 = 62.5, a bar of 62.
  return RatioBar(
      team, false, 2250, [](const PlayerRecord& p) { return double(p.homeRuns.get(kBothSplits)); },
      [](const PlayerRecord& p) { return double(p.atBats.get(kBothSplits)); });
}

int RateTeamSpeed(const TeamRecord& team) { return MeanRatingBar(team, false, SpeedRating); }

int RateTeamBattingAverage(const TeamRecord& team) {
  // A club average of .260 gives 72; about .357 reaches the cap of 100.
  return RatioBar(
      team, false, 280, [](const PlayerRecord& p) { return double(p.hits.get(kBothSplits)); },
      [](const PlayerRecord& p) { return double(p.atBats.get(kBothSplits)); });
}

int RateTeamEndurance(const TeamRecord& team) { return MeanRatingBar(team, true, EnduranceOf); }

int RateTeamEarnedRunAverage(const TeamRecord& team) {
  double earnedRuns = 0, innings = 0;
  for (const PlayerRecord& p : team.historicalBlock().players) {
    if (!HoldsRealPlayer(p) || !IsPitcher(p)) continue;
    earnedRuns += p.earnedRuns.get();
    innings += p.inningsPitched.get() / 10;  // whole innings; thirds dropped
  }
  if (innings == 0) return 20;
  // An earned run average of 4.00 gives (10 - 4) x 12.5 = 75. The bar reaches 100 at 2.00 and
  // bottoms out at 20 from 8.40 upward.
  return ClampBar((10 - 9 * earnedRuns / innings) * 12.5);
}

int RateTeamControl(const TeamRecord& team) { return MeanRatingBar(team, true, ControlRating); }
int RateTeamVelocity(const TeamRecord& team) { return MeanRatingBar(team, true, VelocityRating); }
int RateTeamContact(const TeamRecord& team) { return MeanRatingBar(team, false, ContactRating); }

// For each batting-order place k, the slot and the position are looked for across all four
// line-ups separately, so the two matches may come from different line-ups as long as k is the
// same.
bool PlaysPositionInLineup(const TeamRecord& team, uint8_t slot, uint8_t position) {
  const TeamHeader& h = team.header;
  for (int k = 0; k < 9; ++k) {
    bool bats = false, fields = false;
    for (int kind = 0; kind < kLineupKinds; ++kind) {
      bats = bats || h.battingOrders[kind][k] == slot;
      fields = fields || h.fieldPositions[kind][k] == position;
    }
    if (bats && fields) return true;
  }
  return false;
}

int RateTeamAtPosition(const TeamRecord& team, uint8_t position) {
  // One record sums everyone who qualifies, so platoon partners count together. With nobody
  // qualifying, the blank record is still scored and the clamp keeps the bar at 20 or more.
  BatterWorthRecord record{};
  for (int slot = 0; slot < kPlayersPerBlock; ++slot) {
    const PlayerRecord& p = team.historicalBlock().players[slot];
    if (p.position1 != position && p.position2 != position) continue;
    if (PlaysPositionInLineup(team, static_cast<uint8_t>(slot), position)) CollectBatterWorthStats(p, record);
  }
  return std::clamp(ScoreBatterWorth(record), 20, 100);
}

namespace {

int RatePitcherGroup(const TeamRecord& team, std::initializer_list<std::span<const uint8_t>> lists) {
  // The pitchers' totals are summed before scoring, so the starter, reliever or closer norms are
  // chosen from the group's combined starts and saves, not from the list it came from. An empty
  // group has no innings, scores 10 and is raised to 20.
  PitcherWorthRecord record{};
  for (std::span<const uint8_t> list : lists) {
    for (uint8_t slot : list) {
      if (slot >= kPlayersPerBlock) continue;
      const PlayerRecord& p = team.historicalBlock().players[slot];
      if (HoldsRealPlayer(p)) CollectPitcherWorthStats(p, record);
    }
  }
  return std::clamp(ScorePitcherWorth(record), 20, 100);
}

}  // namespace

int RatePitchingBarFirst(const TeamRecord& team) { return RatePitcherGroup(team, {team.header.rotation}); }
int RatePitchingBarSecond(const TeamRecord& team) {
  return RatePitcherGroup(team, {team.header.longRelief, team.header.setupRelief});
}
int RatePitchingBarThird(const TeamRecord& team) {
  // The closer is a single byte, so it is wrapped as a one-element list to share the same path.
  return RatePitcherGroup(team, {std::span<const uint8_t>(&team.header.closer, 1)});
}

void CollectBatterWorthStats(const PlayerRecord& p, BatterWorthRecord& r) {
  r.atBats += p.atBats.get(kBothSplits);
  r.homeRuns += p.homeRuns.get(kBothSplits);
  r.doubles += p.doubles.get(kBothSplits);
  r.triples += p.triples.get(kBothSplits);
  r.hits += p.hits.get(kBothSplits);
  r.walks += p.walks.get(kBothSplits);
  r.strikeouts += p.strikeouts.get(kBothSplits);
  r.stolenBases += p.stolenBases.get();
  r.caughtStealing += p.caughtStealing.get();
  r.putouts += p.putouts[0].get();
  r.assists += p.assists[0].get();
  r.errors += p.fieldingErrors[0].get();
  // Arm, range and position are overwritten, not summed: after several players the record holds
  // those of the last one.
  r.arm = ArmRating(p);
  r.range = RangeRating(p);
  r.position = p.position1;
  // Derived from the accumulated totals, so that a record holding several players
  // (a positional bar) is the sum of them, not a multiple.
  r.singles = r.hits - r.homeRuns - r.triples - r.doubles;
  r.plateAppearances = r.walks + r.atBats;
  r.runsBattedIn += p.runsBattedIn.get();
  // Without plate appearances the ratio keeps its earlier value, avoiding a division by zero. 150
  // hits and 50 walks in 500 at-bats give 200 / 550 = .364.
  if (r.plateAppearances != 0) r.onBaseRatio = static_cast<float>(r.hits + r.walks) / r.plateAppearances;
}

void CollectPitcherWorthStats(const PlayerRecord& p, PitcherWorthRecord& r) {
  r.earnedRuns += p.earnedRuns.get();
  r.hitsAllowed += p.hitsAllowed.get(kBothSplits);
  r.walksAllowed += p.walksAllowed.get(kBothSplits);
  r.strikeouts += p.strikeoutsPitched.get(kBothSplits);
  r.completeGames += p.completeGames.get();
  r.saves += p.saves.get();
  r.gamesStarted += p.gamesStarted.get();
  r.goodStarts += p.goodStarts.get();
  r.wins += p.wins.get();
  const int innings = p.inningsPitched.get();
  // The last digit of the stored innings counts thirds: 1802 means 180 innings and two outs, added
  // as about 180.67.
  r.innings = static_cast<float>(r.innings + ((innings % 10) * 0.3333 + innings / 10));
}

int ScoreBatterWorth(const BatterWorthRecord& r) {
  const auto& n = WorthNorms.batters;
  return static_cast<int>(WeightedSum({{30, Higher(r.homeRuns, n.homeRuns)},
                                       {10, Higher(r.stolenBases, n.stolenBases)},
                                       {35, Higher(r.onBaseRatio, n.onBaseRatio)},
                                       {25, Higher(r.runsBattedIn, n.runsBattedIn)}}));
}

int ScorePitcherWorth(const PitcherWorthRecord& r) {
  // Must precede the divisions below; a pitcher without innings gets a fixed low score.
  if (r.innings == 0) return 10;
  const float k = r.strikeouts / r.innings;
  const float era9 = r.earnedRuns / r.innings * 9;
  // Hits and walks per nine innings, not per single inning, so the norm must be on the same scale.
  const float whip9 = (r.hitsAllowed + r.walksAllowed) / r.innings * 9;
  float score = 0;
  switch (PitcherWorthGroupOf(r)) {
    case PitcherWorthGroup::kStarter: {
      const auto& n = WorthNorms.starters;
      score = WeightedSum({{10, Higher(r.wins, n.wins)},
                           {5, Higher(r.completeGames, n.completeGames)},
                           {5, Higher(k, n.strikeoutsPerInning)},
                           {45, Lower(era9, n.earnedRunsPerNine)},
                           {35, Lower(whip9, n.baserunnersPerNine)}});
      break;
    }
    case PitcherWorthGroup::kReliever: {
      const auto& n = WorthNorms.relievers;
      score = WeightedSum({{25, Higher(k, n.strikeoutsPerInning)},
                           {25, Lower(era9, n.earnedRunsPerNine)},
                           {45, Lower(whip9, n.baserunnersPerNine)},
                           {2, Higher(r.wins, n.wins)},
                           {3, Higher(r.saves, n.saves)}});
      break;
    }
    case PitcherWorthGroup::kCloser: {
      const auto& n = WorthNorms.closers;
      score = WeightedSum({{20, Higher(r.saves, n.saves)},
                           {25, Higher(k, n.strikeoutsPerInning)},
                           {30, Lower(era9, n.earnedRunsPerNine)},
                           {25, Lower(whip9, n.baserunnersPerNine)}});
      break;
    }
  }
  return static_cast<int>(score);
}

int RatePlayerWorth(uint8_t slot, const TeamRecord& club) {
  // Only the range is checked; an out-of-range slot such as 255 is worth 0.
  if (slot >= kPlayersPerBlock) return 0;
  return WorthOfSlot(club.historicalBlock().players[slot]);
}

int CompareTradeSides(std::span<const uint8_t, kTradeSideSlots> sideA,
                      std::span<const uint8_t, kTradeSideSlots> sideB, const TeamRecord& clubA,
                      const TeamRecord& clubB) {
  const int a = TradeSideValue(sideA, clubA);
  const int b = TradeSideValue(sideB, clubB);
  // Sides within 5 points of each other count as even: 80 against 85 gives 0, 80 against 86 gives
  // 1. A positive result means side B is worth more.
  if (b - 5 <= a && a <= b + 5) return 0;
  return b > a ? 1 : -1;
}

}  // namespace vexo
