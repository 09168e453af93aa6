/*
 * Turns a player's counting statistics into ratings packed two to a byte, with endurance in a byte
 * of its own. Batting totals are gathered once and passed to the batting formulas, while the
 * fielding and pitching formulas read the record directly; the results go through a threshold
 * ladder or a clamp to fit their range. For a player who is not a pitcher, the pitching values are
 * drawn at random, so recomputing him advances the shared generator. Repair is independent of
 * this: it swaps out-of-range stored values for defaults without consulting statistics.
 */
#include "main/data/ratings.h"

#include <algorithm>
#include <initializer_list>

#include "main/data/random.h"
#include "main/data/stats.h"

namespace vexo {

namespace {

// 1 plus the number of thresholds the value reaches.
uint8_t Ladder(int64_t value, std::initializer_list<int64_t> thresholds) {
  // Eleven thresholds give 1..12, the range of a rating nibble: 300 on the power ladder reaches
  // 250, 275 and 300 and yields 4.
  return static_cast<uint8_t>(1 + std::count_if(thresholds.begin(), thresholds.end(),
                                                [value](int64_t t) { return value >= t; }));
}

// A division by zero is skipped: the dividend stands.
int64_t DivideOrKeep(int64_t value, int64_t divisor) { return divisor == 0 ? value : value / divisor; }

int64_t FlooredDifference(int64_t value, int64_t minus) { return minus >= value ? 0 : value - minus; }

// X capped at 12, with 0 raised to 1.
uint8_t CapRating(int64_t x) { return static_cast<uint8_t>(std::clamp<int64_t>(x, 1, 12)); }

// Points per fielding event. DeriveRange divides the sum by 100 x games and DeriveArm by 50 x
// games, so errors (75 points in both) weigh twice as much on the arm.
struct FieldingWeights {
  int64_t putout, rangeAssist, rangeDoublePlay, armAssist, armDoublePlay;
};

// Rows: catcher, first base, second base, shortstop, third base, outfield.
constexpr FieldingWeights kEarlyWeights[6] = {
    {200, 200, 50, 600, 3000}, {100, 350, 350, 250, 400}, {360, 150, 150, 100, 500},
    {400, 180, 150, 200, 150}, {900, 300, 300, 300, 450}, {600, 0, 150, 3000, 2500},
};
constexpr FieldingWeights kModernWeights[6] = {
    {140, 200, 0, 500, 2500}, {67, 250, 300, 200, 340}, {270, 100, 100, 50, 450},
    {320, 130, 100, 133, 100}, {600, 200, 200, 200, 300}, {350, 0, 100, 4000, 3000},
};

bool IsFielder(const PlayerRecord& p) { return p.position1 >= kCatcher && p.position1 <= kRightField; }

// Call only after IsFielder: another position would fall to the default case and could index
// outside the six rows.
const FieldingWeights& WeightsFor(const PlayerRecord& p) {
  int row;
  switch (p.position1) {
    case kThirdBase: row = 4; break;
    case kShortstop: row = 3; break;
    case kLeftField:
    case kCenterField:
    case kRightField: row = 5; break;
    default: row = p.position1 - 1; break;  // catcher, first base, second base
  }
  return p.statsYear.get() <= 1892 ? kEarlyWeights[row] : kModernWeights[row];
}

struct BattingLine {
  int64_t ab, h, d, t, hr, w, so;
};

BattingLine BattingOf(const PlayerRecord& p) {
  return {p.atBats.get(kBothSplits),  p.hits.get(kBothSplits),     p.doubles.get(kBothSplits),
          p.triples.get(kBothSplits), p.homeRuns.get(kBothSplits), p.walks.get(kBothSplits),
          p.strikeouts.get(kBothSplits)};
}

// Innings are stored as ten times the full innings plus the extra outs: 1802 is 180 innings and 2
// outs, giving 542.
int64_t OutsOf(const PlayerRecord& p) {
  const int64_t ip = p.inningsPitched.get();
  return ip / 10 * 3 + ip % 10;
}

// Adds net steals per 1000 times on first to a triples-to-doubles figure. With 30 steals, 5
// caught, 200 times on first, 25 doubles and 5 triples: 100 + 7 = 107, which reaches eight
// thresholds and rates 9.
uint8_t DeriveSpeed(const PlayerRecord& p, const BattingLine& b) {
  const int64_t sb = p.stolenBases.get(), cs = p.caughtStealing.get();
  const int64_t net = FlooredDifference(sb, 2 * cs);
  // Times on first; inconsistent extra-base counts floor it at 0.
  const int64_t onFirst = FlooredDifference(b.h + b.w, b.d + b.t + b.hr);
  // Adding half the divisor first rounds to the nearest whole number instead of down.
  const int64_t a = DivideOrKeep(1000 * net + onFirst / 2, onFirst);
  const int64_t c = DivideOrKeep(1000 * b.t + (30 * b.d) / 2, 30 * b.d);
  return Ladder(a + c, {1, 2, 4, 6, 9, 15, 20, 40, 110, 180, 260});
}

uint8_t DerivePower(const BattingLine& b) {
  // A hit is already counted once in h, so extra bases add 1, 2 or 3 to make total bases.
  const uint32_t slugging = RatioPerThousand(static_cast<uint32_t>(b.h + b.d + 2 * b.t + 3 * b.hr),
                                             static_cast<uint32_t>(b.ab));
  return Ladder(slugging, {250, 275, 300, 325, 350, 375, 425, 450, 500, 575, 700});
}

// Rates singles per plate appearance, less home runs and strikeouts. 100 singles, 10 home runs and
// 50 strikeouts in 500 appearances: s = 1000, penalty 210, v = 15800 / 500 = 31, rating 10.
uint8_t DeriveBunt(const BattingLine& b) {
  const int64_t s = 10 * FlooredDifference(b.h, b.d + b.t + b.hr);
  // Capped at s so that v cannot go negative.
  const int64_t penalty = std::min(6 * b.hr + 3 * b.so, s);
  const int64_t v = DivideOrKeep(20 * (s - penalty), b.ab + b.w);
  return Ladder(v, {4, 8, 12, 16, 19, 21, 23, 27, 31, 35, 40});
}

// 150 hits, 50 walks and 100 strikeouts in 500 at-bats give 10 x (700 - 300) / 550 = 7, rating 8.
uint8_t DeriveContact(const BattingLine& b) {
  const int64_t x = 4 * b.h + 2 * b.w;
  const int64_t y = std::min(3 * b.so, x);
  const int64_t v = DivideOrKeep(10 * (x - y), b.ab + b.w);
  return Ladder(v, {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 13});
}

uint8_t DeriveArm(const PlayerRecord& p) {
  int64_t r = 7;
  if (IsFielder(p)) {
    const FieldingWeights& w = WeightsFor(p);
    const int64_t g = p.games.get();
    int64_t x = w.armAssist * p.assists[0].get() + w.armDoublePlay * p.doublePlays[0].get();
    x = FlooredDifference(x, 75 * int64_t{p.fieldingErrors[0].get()});
    r = CapRating(DivideOrKeep(x + 25 * g, 50 * g));
  }
  // Lifts weak arms: 1..3 become 4..6, 4..6 become 6..8 and 7 becomes 8, so the result is 4..12. A
  // player without a fielding position starts at 7 and ends at 8.
  if (r <= 3) r += 3;
  else if (r <= 6) r += 2;
  else if (r == 7) r = 8;
  return CapRating(r);
}

uint8_t DeriveRange(const PlayerRecord& p) {
  if (!IsFielder(p)) return 7;
  const FieldingWeights& w = WeightsFor(p);
  const int64_t g = p.games.get();
  int64_t x = w.putout * p.putouts[0].get() + w.rangeAssist * p.assists[0].get() +
              w.rangeDoublePlay * p.doublePlays[0].get();
  x = FlooredDifference(x, 75 * int64_t{p.fieldingErrors[0].get()});
  // Rounded points per game over 100; with no games the undivided points are capped instead.
  return CapRating(DivideOrKeep(x + 50 * g, 100 * g));
}

// Fewer walks rate higher: 60 walks in 540 outs give x = 65340 / 10800 = 6 and a rating of 8.
// Raising x to at least 2 holds the best rating at 12.
uint8_t DeriveControl(const PlayerRecord& p) {
  const int64_t outs = OutsOf(p);
  int64_t x = DivideOrKeep(999 * int64_t{p.walksAllowed.get(kBothSplits)} + 10 * outs, 20 * outs);
  x = std::max<int64_t>(x, 2);
  return x < 14 ? static_cast<uint8_t>(14 - x) : 1;
}

uint8_t DeriveVelocity(const PlayerRecord& p) {
  const int64_t outs = OutsOf(p);
  int64_t x = 507 * outs + 540 * int64_t{p.strikeoutsPitched.get(kBothSplits)};
  // One hit cancels two strikeouts. 600 outs, 180 strikeouts and 180 hits leave 207000, which
  // rounds to a rating of 9.
  x = FlooredDifference(x, 1080 * int64_t{p.hitsAllowed.get(kBothSplits)});
  return CapRating(DivideOrKeep(x + 20 * outs, 40 * outs));
}

uint8_t DeriveEndurance(const PlayerRecord& p) {
  const int64_t ip = p.inningsPitched.get();
  // Tripling the outs digit approximates tenths of an inning, and a complete game adds six
  // innings. 1802 with 2 complete games in 30 games: 1926 / 30 = 64, then 6, then 58 / 8 = 7.
  int64_t x = ip + 2 * (ip % 10) + 60 * int64_t{p.completeGames.get()};
  x = DivideOrKeep(x, p.games.get());
  x = (x + 5) / 10;
  x = (9 * x + 4) / 8;
  return static_cast<uint8_t>(std::clamp<int64_t>(x, 1, 10));
}

bool IsValidRating(uint8_t value) { return value >= 1 && value <= 12; }

void RepairLowNibble(uint8_t& byte, bool valid, uint8_t replacement) {
  if (!valid) SetLowNibble(byte, replacement);
}
void RepairHighNibble(uint8_t& byte, bool valid, uint8_t replacement) {
  if (!valid) SetHighNibble(byte, replacement);
}
void RepairRatingNibbles(uint8_t& byte) {
  RepairLowNibble(byte, IsValidRating(LowNibble(byte)), 7);
  RepairHighNibble(byte, IsValidRating(HighNibble(byte)), 7);
}

}  // namespace

void RecomputePlayerRatings(PlayerRecord& player) {
  const BattingLine b = BattingOf(player);
  SetLowNibble(player.armRange, DeriveArm(player));
  SetLowNibble(player.buntContact, DeriveBunt(b));
  SetLowNibble(player.speedPower, DeriveSpeed(player, b));
  SetHighNibble(player.speedPower, DerivePower(b));
  SetHighNibble(player.armRange, DeriveRange(player));
  SetHighNibble(player.buntContact, DeriveContact(b));
  if (IsPitcher(player)) {
    SetLowNibble(player.controlVelocity, DeriveControl(player));
    SetHighNibble(player.controlVelocity, DeriveVelocity(player));
    player.endurance = DeriveEndurance(player);
  } else {
    // Keep these three draws as separate statements in this order; changing them shifts later
    // results from the same seed.
    SetLowNibble(player.controlVelocity, static_cast<uint8_t>(RandomBelow(3) + 1));
    SetHighNibble(player.controlVelocity, static_cast<uint8_t>(RandomBelow(3) + 1));
    player.endurance = static_cast<uint8_t>(RandomBelow(2) + 1);
  }
}

void RepairPlayerRatings(PlayerRecord& p) {
  RepairRatingNibbles(p.speedPower);
  RepairRatingNibbles(p.buntContact);
  RepairRatingNibbles(p.armRange);
  RepairRatingNibbles(p.controlVelocity);
  if (p.endurance < 1 || p.endurance > 10) p.endurance = 4;
  if (!IsValidRating(p.lateCloseRating)) p.lateCloseRating = 7;
  if (!IsValidRating(p.scoringPositionRating)) p.scoringPositionRating = 7;
  RepairRatingNibbles(p.pitchingSituationRatings[0]);
  // Ranges differ by nibble: the low one must be 1..12, while the high one may be anything but 0.
  RepairLowNibble(p.pickoffHold, IsValidRating(LowNibble(p.pickoffHold)), 1);
  RepairHighNibble(p.pickoffHold, HighNibble(p.pickoffHold) != 0, 1);
  RepairLowNibble(p.streakDayNight, LowNibble(p.streakDayNight) != 0, 7);
  RepairHighNibble(p.streakDayNight, IsValidRating(HighNibble(p.streakDayNight)), 7);
  RepairLowNibble(p.pitchingSituationRatings[1], LowNibble(p.pitchingSituationRatings[1]) != 0, 7);
  RepairHighNibble(p.pitchingSituationRatings[1], IsValidRating(HighNibble(p.pitchingSituationRatings[1])), 7);
  for (uint8_t& qualities : p.pitchQualities) {
    RepairLowNibble(qualities, LowNibble(qualities) != 0, 1);
    RepairHighNibble(qualities, HighNibble(qualities) != 0, 1);
  }
}

int32_t StolenBaseFigure(int speed) {
  // Indexed directly by speed; the clamp sends values outside 0..12 to the end entries.
  constexpr int32_t kFigures[13] = {0, 0, 0, 17, 30, 50, 70, 135, 200, 260, 300, 325, 350};
  return kFigures[std::clamp(speed, 0, 12)];
}

}  // namespace vexo
