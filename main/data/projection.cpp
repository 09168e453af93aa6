/*
 * Turns a season's counts into percentages of a norm, and later turns such percentages back into
 * counts for a new season. Figures are addressed by item number, so one loop can project batting,
 * pitching, fielding and rating fields alike, while small helpers map an item to its field, side,
 * norm and age curve. RecalculateRatingsFromStats fills the baseline that RegenerateRatings reads.
 * The latter depends on its order of steps: counts first, then steals and ratings, then smoothing
 * and batted-ball totals. Chance comes from the shared random generator, so an added or moved draw
 * changes the results after it.
 */
#include "main/data/projection.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <utility>

#include "main/data/generated_counts.h"
#include "main/data/random.h"
#include "main/data/ratings.h"
#include "main/data/smoothing.h"
#include "main/data/stats.h"

namespace vexo {
namespace {

// Items 0..30 address a player's figures: 0 stolen bases; 1..6 batting hits, doubles,
// triples, home runs, walks, strikeouts against left-handers, 7..12 the same against
// right-handers; 13..18 and 19..24 the same six allowed by a pitcher; 25 range, 26 arm,
// 27 speed; 28, 29 fielding errors at the two positions; 30 games.
constexpr int kItems = 31;
constexpr int kFirstPitchingItem = 13;
constexpr int kGamesItem = 30;

// Counts per 1000 plate appearances (batters faced) of an average player.
constexpr int32_t kNorms[6] = {243, 43, 5, 23, 90, 154};

// Age curves in per cent for ages 20..49, by column: stolen bases, hits, doubles,
// triples, home runs, walks, strikeouts, hits/doubles/triples/home runs/walks allowed,
// pitcher strikeouts, range and speed, arm; the errors curve is kept apart.
enum CurveColumn : int {
  // The values up to kCurveArm are column indexes into kAgeCurves and must keep its order;
  // kCurveErrors and kCurveNone lie past its 11 columns and must be handled before the table is
  // read.
  kCurveSteals,
  kCurveHits,  // hits .. strikeouts are kCurveHits + 0..5
  kCurveAllowed = 7,
  kCurvePitcherStrikeouts,
  kCurveRangeSpeed,
  kCurveArm,
  kCurveErrors,
  kCurveNone,  // games: no curve
};
constexpr uint8_t kAgeCurves[30][11] = {
    {78, 93, 72, 75, 66, 80, 118, 106, 90, 95, 90},      {84, 95, 81, 82, 73, 86, 109, 104, 95, 98, 95},
    {89, 97, 90, 90, 81, 91, 106, 102, 100, 102, 98},    {93, 98, 95, 94, 90, 96, 102, 100, 105, 105, 102},
    {102, 100, 100, 100, 100, 100, 98, 98, 105, 108, 105}, {107, 100, 100, 100, 100, 100, 97, 96, 105, 112, 108},
    {111, 100, 100, 100, 100, 100, 94, 94, 105, 115, 110}, {114, 100, 100, 100, 100, 100, 92, 92, 105, 115, 112},
    {116, 100, 100, 100, 100, 100, 90, 92, 103, 112, 115}, {110, 100, 100, 100, 100, 100, 89, 94, 100, 108, 115},
    {109, 100, 100, 100, 100, 100, 84, 92, 100, 105, 112}, {105, 100, 100, 100, 100, 100, 87, 94, 98, 102, 110},
    {100, 100, 100, 100, 100, 100, 90, 96, 95, 98, 108},   {88, 100, 100, 96, 100, 100, 95, 98, 92, 95, 105},
    {73, 99, 100, 84, 100, 99, 97, 100, 90, 92, 102},      {59, 98, 95, 73, 100, 97, 103, 102, 88, 88, 100},
    {51, 97, 91, 66, 100, 96, 105, 105, 85, 85, 98},       {44, 96, 86, 60, 100, 95, 104, 107, 82, 82, 95},
    {31, 95, 80, 48, 100, 92, 107, 110, 80, 78, 92},       {20, 94, 75, 38, 90, 90, 112, 112, 78, 75, 90},
    {14, 93, 70, 30, 78, 87, 116, 115, 75, 72, 88},        {13, 92, 65, 28, 74, 86, 120, 117, 72, 68, 85},
    {11, 91, 65, 26, 70, 83, 120, 120, 70, 65, 82},        {4, 86, 65, 20, 67, 80, 127, 122, 68, 60, 78},
    {1, 80, 65, 17, 63, 77, 133, 125, 65, 55, 75},         {0, 75, 65, 15, 58, 74, 138, 130, 62, 50, 72},
    {0, 75, 65, 13, 53, 70, 143, 135, 60, 45, 68},         {0, 75, 65, 12, 50, 66, 150, 140, 57, 40, 65},
    {0, 75, 65, 12, 50, 62, 160, 145, 53, 35, 60},         {0, 65, 65, 12, 50, 58, 170, 150, 50, 30, 50},
};
constexpr uint8_t kErrorsCurve[30] = {140, 130, 122, 116, 110, 105, 100, 98, 96, 94, 92, 90, 91, 92, 93,
                                      94,  95,  96,  98,  100, 102, 105, 108, 113, 116, 120, 125, 130, 145, 160};

// The tests run upward, each relying on the ones before it. Items 18 and 24 are the pitcher's
// strikeouts, which have a curve of their own; the other pitching items share one.
CurveColumn CurveOfItem(int item) {
  if (item == 0) return kCurveSteals;
  if (item < kFirstPitchingItem) return static_cast<CurveColumn>(kCurveHits + (item - 1) % 6);
  if (item < 25) return (item - kFirstPitchingItem) % 6 == 5 ? kCurvePitcherStrikeouts : kCurveAllowed;
  if (item == 25 || item == 27) return kCurveRangeSpeed;
  if (item == 26) return kCurveArm;
  if (item < kGamesItem) return kCurveErrors;
  return kCurveNone;
}

int32_t AgeCurve(int item, int age) {
  // Ages outside the table use its nearest end: 18 reads the row for 20, and 52 the row for 49.
  int row = std::clamp(age, 20, 49) - 20;
  CurveColumn column = CurveOfItem(item);
  if (column == kCurveErrors) return kErrorsCurve[row];
  if (column == kCurveNone) return 100;
  return kAgeCurves[row][column];
}

const SplitPair& CountPairOfItem(const PlayerRecord& p, int item) {
  bool pitching = item >= kFirstPitchingItem;
  // Pitching items begin 12 above the batting ones, two full groups of six, so one remainder
  // serves both: items 1, 7, 13 and 19 all give 0, hits.
  switch ((item - 1) % 6) {
    case 0: return pitching ? p.hitsAllowed : p.hits;
    case 1: return pitching ? p.doublesAllowed : p.doubles;
    case 2: return pitching ? p.triplesAllowed : p.triples;
    case 3: return pitching ? p.homeRunsAllowed : p.homeRuns;
    case 4: return pitching ? p.walksAllowed : p.walks;
    default: return pitching ? p.strikeoutsPitched : p.strikeouts;
  }
}
SplitPair& CountPairOfItem(PlayerRecord& p, int item) {
  // Casting const away is allowed because p itself is not const here. The as_const selects the
  // other overload; without it this function would call itself without end.
  return const_cast<SplitPair&>(CountPairOfItem(std::as_const(p), item));
}
int SplitOfItem(int item) { return ((item - 1) / 6) % 2; }  // 1..6 and 13..18 left, the others right

int32_t ItemValue(PlayerRecord& p, int item) {
  if (item == 0) return p.stolenBases.get();
  if (item < 25) return Word(CountPairOfItem(p, item), SplitOfItem(item));
  if (item == 25) return RangeRating(p);
  if (item == 26) return ArmRating(p);
  if (item == 27) return SpeedRating(p);
  if (item < kGamesItem) return p.fieldingErrors[item - 28].get();
  return p.games.get();
}

// Writes an item into a record. Triples projected for a batter are lowered to 10 or
// fewer by random steps.
void SetItem(PlayerRecord& p, int item, int32_t value) {
  // Each step takes off 1 to 3 and the loop stops at 10 or below, so a lowered value ends in
  // 8..10. The number of draws used depends on the starting value.
  if (item == 3 || item == 9)
    while (value > 10) value -= RandomBelow(3) + 1;
  if (item == 0)
    StoreCount(p.stolenBases, value);
  else if (item < 25)
    StoreCount(CountPairOfItem(p, item), SplitOfItem(item), value);
  else if (item == 25)
    SetHighNibble(p.armRange, static_cast<uint8_t>(value));
  else if (item == 26)
    SetLowNibble(p.armRange, static_cast<uint8_t>(value));
  else if (item == 27)
    SetLowNibble(p.speedPower, static_cast<uint8_t>(value));
  else if (item < kGamesItem) {
    // Putouts and assists are set to a fixed 1,000 together, so the error count is measured
    // against the same base for each player.
    int k = item - 28;
    StoreCount(p.putouts[k], 900);
    StoreCount(p.assists[k], 100);
    StoreCount(p.fieldingErrors[k], value);
  } else {
    StoreCount(p.games, value);
  }
}

// The figure the baseline leads one to expect for an item, before age and chance.
int32_t Expectation(PlayerRecord& baseline, int item) {
  // Steals come from the speed rating, not from the baseline's stolen-base count, and the figure
  // is a rate that StoreStolenBases later converts into a count.
  if (item == 0) return StolenBaseFigure(SpeedRating(baseline));
  int32_t value = ItemValue(baseline, item);
  // A percentage times a norm per 1000, divided by 300, gives a count per 333 plate appearances,
  // the size of each side's season in RegenerateRatings. At 100 per cent, hits come to 100 x 243 /
  // 300 = 81.
  if (item < kFirstPitchingItem) return value * kNorms[(item - 1) % 6] / 300;
  // Dividing by 200 scales to 500 batters faced a side: hits allowed at 100 per cent come to 121.
  if (item < 25) return value * kNorms[(item - 1) % 6] / 200;
  // Undoes the division by 145 with which the baseline's games were stored.
  if (item == kGamesItem) return value * 145 / 100;
  return value;
}

// Baseline percentage of the norm for items 1..24; a player with too few appearances
// gets a fixed figure.
int32_t BaselinePercentage(const PlayerRecord& source, int item) {
  bool pitcher = source.position1 == kPitcher;
  bool pitching = item >= kFirstPitchingItem;
  bool strikeouts = (item - 1) % 6 == 5;
  int split = SplitOfItem(item);
  int32_t left, right;
  if (pitching) {
    left = static_cast<int32_t>(CountPitcherBattersFaced(source, 0));
    right = static_cast<int32_t>(CountPitcherBattersFaced(source, 1));
    // The test adds both sides together. A pitcher with too few batters gets 110 for each pitching
    // item; anyone else gets 30 for strikeouts and 300 for what he allows.
    if (left + right < 100) return pitcher ? 110 : strikeouts ? 30 : 300;
  } else {
    left = static_cast<int32_t>(CountAtBats(source, 0) + CountWalks(source, 0));
    right = static_cast<int32_t>(CountAtBats(source, 1) + CountWalks(source, 1));
    if (left + right < 100) return !pitcher ? 90 : strikeouts ? 200 : 50;
  }
  // Each side is measured against its own appearances. A side with none gives 0 even when the
  // other has passed the test above. For 27 hits in 100 appearances the rate is 270, and 270 x 100
  // / 243 gives 111.
  int32_t denominator = split == 0 ? left : right;
  int32_t rate = denominator > 0 ? Word(CountPairOfItem(source, item), split) * 1000 / denominator : 0;
  return rate * 100 / kNorms[(item - 1) % 6];
}

// Converts a rate per 1000 times on first base into stolen bases for the record's own
// singles and walks, and draws the caught-stealing count from them.
void StoreStolenBases(PlayerRecord& p, int32_t rate) {
  // Reads hits and walks from p, so these must be stored before the call.
  int32_t onFirst = static_cast<int32_t>(CountSingles(p, kBothSplits) + CountWalks(p, kBothSplits));
  // Adding 500 rounds to the nearest steal: a rate of 100 with 145 times on first gives 15,000 /
  // 1000 = 15.
  int32_t steals = onFirst > 0 ? (rate * onFirst + 500) / 1000 : 0;
  StoreCount(p.stolenBases, steals);
  // Caught stealing is drawn from a tenth to half of the steals, peaking near 30 per cent; 15
  // steals give the bounds 1 and 7 with the peak at 4.
  StoreCount(p.caughtStealing, RandomSkewed(steals * 10 / 100, steals * 30 / 100, steals * 50 / 100, 5, 6));
}

void StoreBattedBallShares(const PlayerRecord& source, PlayerRecord& baseline) {
  int32_t inPlay = static_cast<int32_t>(CountBallsInPlay(source));
  int32_t grounders = source.groundBalls.get();
  // Shares are taken from the record only with more than 20 balls in play and grounders that are
  // neither absent nor all of them; otherwise the fixed shares below apply. Each share is a
  // percentage of all balls in play, the pulled and opposite ones included.
  if (inPlay > 20 && grounders > 0 && grounders < inPlay) {
    StoreCount(baseline.groundBalls, grounders * 100 / inPlay);
    StoreCount(baseline.groundBallsPulled, source.groundBallsPulled.get() * 100 / inPlay);
    StoreCount(baseline.groundBallsOpposite, source.groundBallsOpposite.get() * 100 / inPlay);
    StoreCount(baseline.flyBallsPulled, source.flyBallsPulled.get() * 100 / inPlay);
    StoreCount(baseline.flyBallsOpposite, source.flyBallsOpposite.get() * 100 / inPlay);
  } else {
    StoreCount(baseline.groundBalls, 40);
    StoreCount(baseline.groundBallsPulled, 15);
    StoreCount(baseline.groundBallsOpposite, 10);
    StoreCount(baseline.flyBallsPulled, 20);
    StoreCount(baseline.flyBallsOpposite, 18);
  }
}

int32_t ProjectItem(PlayerRecord& baseline, int item, int age) {
  int32_t b = Expectation(baseline, item);
  int32_t c = RandomBelow(20);
  // The two draws add up to 0..38, so the chance factor runs from 81 to 119 per cent, with values
  // near 100 the likeliest.
  c += RandomBelow(20) + 81;
  int32_t d = AgeCurve(item, age);
  // Age and chance are combined first, then applied to the expectation, with each division rounded
  // to nearest. An expectation of 81 with a curve of 100 and chance of 110 gives f = 110 and e =
  // 8950 / 100 = 89.
  int32_t f = (d * c + c / 2) / 100;
  int32_t e = (f * b + b / 2) / 100;
  if (item >= 25 && item <= 27) {
    if (e < 1) e = 1;
    // A rating above 12 is reflected back rather than capped: 13 becomes 11 and 16 becomes 8.
    // Every rating leaves here in 1..12 and so fits the nibble SetItem writes.
    if (e > 12) e = std::max(24 - e, 1);
  } else if (e <= 0) {
    // A count is at least 1, even where the baseline or the age curve is 0.
    e = 1;
  }
  return e;
}

// A pitcher's projected line needs enough batters faced for the men on base it holds
// and enough hits to be a line at all.
void BalancePitchingLine(PlayerRecord& t) {
  int32_t faced = static_cast<int32_t>(CountPitcherBattersFaced(t, kBothSplits));
  if (faced == 0) {
    struct Default {
      // The reference ties each entry to a field of t, so the loop below writes straight into the
      // record.
      SplitPair& pair;
      int32_t left, right;
    } defaults[] = {{t.battersFaced, 200, 500},  {t.walksAllowed, 20, 50},   {t.strikeoutsPitched, 30, 75},
                    {t.hitsAllowed, 50, 125},    {t.doublesAllowed, 8, 20},  {t.triplesAllowed, 4, 10},
                    {t.homeRunsAllowed, 8, 20}};
    for (const Default& d : defaults) {
      StoreCount(d.pair, 0, d.left);
      StoreCount(d.pair, 1, d.right);
    }
  }
  int32_t onBase = 0;
  for (SplitPair* pair : {&t.walksAllowed, &t.hitsAllowed, &t.doublesAllowed, &t.triplesAllowed, &t.homeRunsAllowed})
    onBase += Word(*pair, 0) + Word(*pair, 1);
  // Raises batters faced until the men on base are at most two thirds of them. With 400 on base
  // and 500 faced, three steps reach 605. The local total grows by 35, matching the 10 and 25
  // stored.
  while (3 * onBase > 2 * faced) {
    faced += 35;
    StoreCount(t.battersFaced, 0, Word(t.battersFaced, 0) + 10);
    StoreCount(t.battersFaced, 1, Word(t.battersFaced, 1) + 25);
  }
  // Adds hits until at least a fifth of the batters reach base, 2 on the left side and 5 on the
  // right at each step: 90 of 500 becomes 104 after two.
  while (5 * onBase < faced) {
    StoreCount(t.hitsAllowed, 0, Word(t.hitsAllowed, 0) + 2);
    StoreCount(t.hitsAllowed, 1, Word(t.hitsAllowed, 1) + 5);
    onBase += 7;
  }
}

// Limits how far a recomputed rating may move: a remembered 7 and a new 11 give 9.
int32_t WithinTwo(int32_t value, int32_t remembered) { return std::clamp(value, remembered - 2, remembered + 2); }

}  // namespace

void RecalculateRatingsFromStats(PlayerRecord& source, PlayerRecord& baseline) {
  source.availability = 255;
  CopyPlayerRatings(source, baseline);
  baseline.endurance = source.endurance;
  SetHighNibble(baseline.pickoffHold, HighNibble(source.pickoffHold));
  baseline.lateCloseRating = source.lateCloseRating;
  baseline.scoringPositionRating = source.scoringPositionRating;
  baseline.streakDayNight = source.streakDayNight;
  baseline.pitchTypes[0] = source.pitchTypes[0];
  baseline.pitchTypes[1] = source.pitchTypes[1];
  baseline.pitchQualities[0] = source.pitchQualities[0];
  baseline.pitchQualities[1] = source.pitchQualities[1];
  baseline.pitchingSituationRatings[0] = source.pitchingSituationRatings[0];
  baseline.pitchingSituationRatings[1] = source.pitchingSituationRatings[1];
  baseline.playerIndex = source.playerIndex;
  baseline.availability = 63;

  // The baseline keeps the plain percentage for triples too: lowering it like a
  // projected count would make every player project to a single triple.
  for (int item = 1; item < 25; ++item)
    StoreCount(CountPairOfItem(baseline, item), SplitOfItem(item), BaselinePercentage(source, item));

  int32_t onFirst = static_cast<int32_t>(CountSingles(source, kBothSplits) + CountWalks(source, kBothSplits));
  // Steals per 1000 times on first, taken from the source's own counts; 20 steals in 150 times
  // give 133. A player who was not on first gets 0, which also avoids dividing by zero.
  int32_t stealRate = onFirst > 0 ? static_cast<int32_t>(source.stolenBases.get()) * 1000 / onFirst : 0;
  // Must follow the loop above, because the rate is applied to the baseline's newly stored hits
  // and walks.
  StoreStolenBases(baseline, stealRate);

  StoreBattedBallShares(source, baseline);
  int32_t games = source.games.get();
  // Up to 145 games count as 100, so a short season does not lower the baseline; 162 games give
  // 111.
  StoreCount(baseline.games, games > 145 ? games * 100 / 145 : 100);
  RepairPlayerRatings(baseline);
}

void RegenerateRatings(PlayerRecord& baseline, PlayerRecord& target, uint8_t age) {
  // Done before the loop because item 0 looks up its steal figure by this rating and item 27
  // projects it.
  SetLowNibble(baseline.speedPower, static_cast<uint8_t>(std::clamp<int>(SpeedRating(baseline), 1, 12)));
  for (int item = 0; item < kItems; ++item) {
    int32_t value = ProjectItem(baseline, item, age);
    // For games the projected value is replaced by a draw that depends on the target's position,
    // though ProjectItem has by then used its two random numbers. Dropping that call would shift
    // every later draw.
    if (item == kGamesItem)
      value = target.position1 != kPitcher ? RandomSkewed(45, 162, 162, 20, 0) : RandomSkewed(10, 30, 55, 5, 7);
    SetItem(target, item, value);
  }
  if (baseline.position1 == kPitcher) BalancePitchingLine(target);

  // At-bats are what walks leave of 333 appearances a side, the size Expectation scales batting
  // counts to.
  for (int s = 0; s < 2; ++s) StoreCount(target.atBats, s, 333 - Word(target.walks, s));
  StoreCount(target.battersFaced, 0, 500);
  StoreCount(target.battersFaced, 1, 500);
  // Until here the field holds a rate per 1000. This call replaces it with a count, so it must run
  // once, after the loop has stored hits and walks.
  StoreStolenBases(target, target.stolenBases.get());

  // Saved before RecomputePlayerRatings replaces them. Arm and range already hold this season's
  // projected values, while endurance, control and velocity are not items and still hold what the
  // target came with.
  int32_t endurance = target.endurance, arm = ArmRating(target), range = RangeRating(target);
  int32_t control = ControlRating(target), velocity = VelocityRating(target);
  RecomputePlayerRatings(target);
  target.endurance = static_cast<uint8_t>(std::max(WithinTwo(target.endurance, endurance), 0));
  SetLowNibble(target.armRange, static_cast<uint8_t>(WithinTwo(ArmRating(target), arm)));
  SetHighNibble(target.armRange, static_cast<uint8_t>(WithinTwo(RangeRating(target), range)));
  SetHighNibble(target.controlVelocity, static_cast<uint8_t>(std::max(WithinTwo(VelocityRating(target), velocity), 0)));
  SetLowNibble(target.controlVelocity, static_cast<uint8_t>(std::max(WithinTwo(ControlRating(target), control), 0)));
  SmoothGeneratedSeason(target);

  // Counted after smoothing, so the baseline's percentages are applied to the final line: a share
  // of 40 with 500 balls in play gives 200 grounders.
  int32_t inPlay = static_cast<int32_t>(CountBallsInPlay(target));
  StoreCount(target.groundBalls, baseline.groundBalls.get() * inPlay / 100);
  StoreCount(target.groundBallsPulled, baseline.groundBallsPulled.get() * inPlay / 100);
  StoreCount(target.groundBallsOpposite, baseline.groundBallsOpposite.get() * inPlay / 100);
  StoreCount(target.flyBallsPulled, baseline.flyBallsPulled.get() * inPlay / 100);
  StoreCount(target.flyBallsOpposite, baseline.flyBallsOpposite.get() * inPlay / 100);
}

}  // namespace vexo
