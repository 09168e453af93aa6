/*
 * Turns a player record into one whole number by adding weighted differences from a norm. Each
 * division drops its remainder where it stands, so regrouping or reordering terms changes results.
 * The valuations pick a pitcher or a batter formula, work in 64 bits and narrow through ToInt at
 * the end. Those from ratings and against averages start at 100 and scale some terms by the club's
 * tendencies, where 50 leaves a term as it is; production points and season values ignore the club
 * and use weights of their own.
 */
#include "main/data/valuation.h"

#include <algorithm>
#include <array>
#include <utility>

#include "main/data/ratings.h"
#include "main/data/roster.h"
#include "main/data/stats.h"

namespace vexo {

namespace {

using Value = int64_t;  // wide enough that no term of any valuation overflows

// Weights of the valuations from ratings and against averages, position codes 1..10.
constexpr std::array<Value, 10> kErrorWeight = {8, 10, 10, 5, 10, 5, 7, 4, 0, 0};
constexpr std::array<Value, 10> kRangeWeight = {10, 10, 30, 15, 30, 10, 25, 5, 0, 0};
constexpr std::array<Value, 10> kArmWeight = {20, 8, 5, 15, 10, 8, 10, 10, 0, 0};

// Weights of the season value and production points, position codes 1..9.
constexpr std::array<Value, 9> kSeasonArmWeight = {200, 40, 60, 150, 120, 70, 100, 100, 0};
constexpr std::array<Value, 9> kSeasonRangeWeight = {60, 80, 200, 90, 200, 90, 160, 40, 0};
constexpr std::array<Value, 9> kSeasonFieldingWeight = {100, 100, 130, 120, 160, 90, 120, 80, 0};
constexpr std::array<Value, 9> kProductionWeight = {125, 105, 165, 135, 165, 105, 120, 105, 95};

// Expected fielding average by position code 0..9.
constexpr std::array<int, 10> kExpectedFieldingAverage = {950, 975, 975, 965, 960,
                                                          965, 975, 975, 975, 950};

// Weight of a position code in a table starting at code 1; 0 for codes it lacks.
template <size_t N>
Value WeightOf(const std::array<Value, N>& table, int position) {
  return position >= 1 && position <= static_cast<int>(N) ? table[position - 1] : 0;
}

// The club's first three manager settings; 50 each is the plain valuation.
struct Tendencies {
  // In BatterRatingValue home runs weigh 100 minus this, so at 75 speed counts one and a half
  // times and home run differences half.
  Value speed = 50;      // speed against power
  // Scales the fielding terms alone: 0 removes them, 100 doubles them, and the hitting terms stay
  // as they are.
  Value defense = 50;    // defense against hitting
  Value endurance = 50;  // endurance against earned run average
};

Tendencies TendenciesOf(const TeamHeader& team) {
  // Filled by position, so the three must keep the order of the fields in Tendencies.
  return {team.managerSettings[kValueSpeedPower], team.managerSettings[kValueDefenseHitters],
          team.managerSettings[kValueEnduranceEra]};
}

Value Word(const SplitPair& pair, int split) { return pair.words[split].get(); }

Value NoBelowZero(Value v) { return std::max<Value>(v, 0); }

// Worth falls with age beyond 30 down to 0 at `limit`.
Value AgeAdjusted(Value v, int age, int limit, int span) {
  // Callers pass limit - 30 as the span, so the fall starts from full worth: with 50 and 20, a
  // worth of 120 at age 40 becomes 120 * 10 / 20 = 60. Past the limit a positive worth turns
  // negative, so callers apply NoBelowZero to the result.
  return age > 30 ? v * (limit - age) / span : v;
}

Value BatterRatingValue(const PlayerRecord& p, const Tendencies& t) {
  const Value pos = p.position1;
  // A counter at its norm of 100 adds nothing, and split 1 weighs twice split 0: hits of 130 in
  // both add 20 + 40. Strikeouts are subtracted from 100 instead, so fewer of them raise the
  // worth.
  Value v = 100 + (Word(p.hits, 0) - 100) * 2 / 3 + (Word(p.hits, 1) - 100) * 4 / 3 +
            (Word(p.doubles, 0) - 100) / 50 + (Word(p.doubles, 1) - 100) / 25 +
            (Word(p.triples, 0) - 100) / 100 + (Word(p.triples, 1) - 100) / 50 +
            ((Word(p.homeRuns, 0) - 100) * (100 - t.speed) / 50) / 20 +
            ((Word(p.homeRuns, 1) - 100) * (100 - t.speed) / 50) / 10 +
            (Word(p.walks, 0) - 100) / 16 + (Word(p.walks, 1) - 100) / 8 +
            (100 - Word(p.strikeouts, 0)) / 20 + (100 - Word(p.strikeouts, 1)) / 10;
  const Value speed = SpeedRating(p), range = RangeRating(p), arm = ArmRating(p);
  // Speed 7 is neutral and the square favours high ratings: at the plain setting 9 adds 32 / 4 =
  // 8, while 5 takes off 24 / 4 = 6.
  v += ((speed * speed - 49) * t.speed / 50) / 4;
  v -= 10;
  // Neutral at 30 errors; the count is widened to a signed value first, so more than 30 lowers the
  // worth. With 10 errors at position 2 this adds 20 * 10 / 100 = 2.
  v += ((30 - Value{p.fieldingErrors[0].get()}) * WeightOf(kErrorWeight, pos) / 100) * t.defense / 50;
  v += ((range - 5) * WeightOf(kRangeWeight, pos) / 7) * t.defense / 50;
  v += ((arm - 5) * WeightOf(kArmWeight, pos) / 7) * t.defense / 50;
  if (p.position2 != p.position1) {
    // A second position can only add: range 7 and arm 6 give 4 points at the plain setting, a sum
    // of 9 or less gives none.
    const Value versatility = (range + arm - 9) * t.defense / 50;
    if (versatility > 0) v += versatility;
  }
  return NoBelowZero(AgeAdjusted(v, p.age, 50, 20));
}

Value PitcherRatingValue(const PlayerRecord& p, const Tendencies& t, bool forTeam) {
  // What the pitcher allows counts when below 100, strikeouts when above. Split 1 again weighs
  // double: hits allowed of 90 in both splits add 10 + 20.
  Value v = 100 + (100 - Word(p.hitsAllowed, 0)) + 2 * (100 - Word(p.hitsAllowed, 1)) +
            (100 - Word(p.doublesAllowed, 0)) / 20 + (100 - Word(p.doublesAllowed, 1)) / 10 +
            (100 - Word(p.homeRunsAllowed, 0)) / 10 + (100 - Word(p.homeRunsAllowed, 1)) / 5 +
            (100 - Word(p.walksAllowed, 0)) / 10 + (100 - Word(p.walksAllowed, 1)) / 5 +
            (Word(p.strikeoutsPitched, 0) - 100) / 10 + (Word(p.strikeoutsPitched, 1) - 100) / 5;
  const Value endurance = p.endurance;
  // Endurance 5 is neutral: at the plain setting 9 adds 56 / 4 = 14, and 3 takes off 16 / 4 = 4.
  v += ((endurance * endurance - 25) * t.endurance / 50) / 4;
  // The club's view lets pitchers age more slowly: at 40 it keeps 10/20 of the worth, the plain
  // valuation 5/15.
  v = forTeam ? AgeAdjusted(v, p.age, 50, 20) : AgeAdjusted(v, p.age, 45, 15);
  return NoBelowZero(v);
}

// A rate difference taken to the nearest ten, halves away from zero.
Value ToNearestTen(Value d) { return (d >= 0 ? d + 5 : d - 5) / 10; }

Value Rate(uint32_t count, uint32_t plateAppearances) {
  return RatioPerThousand(count, plateAppearances);
}

Value BatterVersusAverages(const UniverseRecord& u, const Tendencies& t, const PlayerRecord& p) {
  const int hand = BatsSide(p);
  Value v = 100;
  for (int s = 0; s < 2; ++s) {
    // Here s is the pitcher's hand. Every ten per thousand above the average is about one point:
    // 180 singles against an average of 152 differ by 28, and (28 + 5) / 10 = 3.
    const uint32_t pa = CountPlateAppearances(p, s);
    const std::pair<int, uint32_t> batted[] = {{kAverageSingles, CountSingles(p, s)},
                                               {kAverageDoubles, CountDoubles(p, s)},
                                               {kAverageTriples, CountTriples(p, s)},
                                               {kAverageHomeRuns, CountHomeRuns(p, s)},
                                               {kAverageWalks, CountWalks(p, s)}};
    for (const auto& [item, count] : batted)
      v += ToNearestTen(Rate(count, pa) - GetUniverseAverageRate(u, hand, s, item));
    // Average minus own rate, the reverse of the loop above, because strikeouts lower a batter's
    // worth.
    v += ToNearestTen(GetUniverseAverageRate(u, hand, s, kAverageStrikeouts) -
                      Rate(CountStrikeouts(p, s), pa));
  }
  const Value pos = p.position1;
  const Value speed = SpeedRating(p), range = RangeRating(p), arm = ArmRating(p);
  v += ((speed * speed - 49) * t.speed / 50) / 4;
  const Value fa = ComputeFieldingAverage(p, 0);
  // The neutral points differ from BatterRatingValue: a fielding average of 970, and 7 for range
  // and arm. At position 2 an average of 984 adds 14 * 10 / 7 = 20 at the plain setting.
  v += ((fa - 970) * WeightOf(kErrorWeight, pos) / 7) * t.defense / 50;
  v += ((range - 7) * WeightOf(kRangeWeight, pos) / 7) * t.defense / 50;
  v += ((arm - 7) * WeightOf(kArmWeight, pos) / 7) * t.defense / 50;
  if (p.position2 != p.position1) {
    int second = p.position2;  // group codes read as one of their positions
    // The last test takes a whole run of codes, so a new code placed between its two ends would
    // also read as catcher.
    if (second == kOutfield || second == kOutfieldInfield) second = kCenterField;
    else if (second == kInfield) second = kSecondBase;
    else if (second >= kCatcherOutfield && second <= kCatcherFirstBase) second = kCatcher;
    // Both weights multiply in turn, so a position weighing 0 in either table gives no bonus.
    // Range 9 and arm 9 at code 2: 4 * 8 / 7 = 4, 4 * 10 / 7 = 5, and half of that is 2.
    Value c = range + arm - 14;
    c = c * WeightOf(kArmWeight, second) / 7;
    c = c * WeightOf(kRangeWeight, second) / 7;
    c = c * t.defense / 50;
    c = c / 2;
    if (c > 0) v += c;
  }
  return NoBelowZero(AgeAdjusted(v, p.age, 50, 20));
}

Value PitcherVersusAverages(const UniverseRecord& u, const Tendencies& t, const PlayerRecord& p) {
  const int hand = ThrowsHand(p);
  Value v = 100;
  for (int s = 0; s < 2; ++s) {
    // Here s is the batter's side and the pitcher's own hand stays fixed, so the averages are
    // asked for with the two hands the other way round from BatterVersusAverages.
    const uint32_t pa = CountPlateAppearancesAgainst(p, s);
    const std::pair<int, uint32_t> allowed[] = {{kAverageSingles, CountSinglesAllowed(p, s)},
                                                {kAverageDoubles, CountDoublesAllowed(p, s)},
                                                {kAverageHomeRuns, CountHomeRunsAllowed(p, s)},
                                                {kAverageWalks, CountWalksAllowed(p, s)}};
    for (const auto& [item, count] : allowed)
      v += ToNearestTen(GetUniverseAverageRate(u, s, hand, item) - Rate(count, pa));
    v += ToNearestTen(Rate(CountPitcherStrikeouts(p, s), pa) -
                      GetUniverseAverageRate(u, s, hand, kAverageStrikeouts));
  }
  // Seven ratings are summed, two from each quality byte, so 7 in all of them cancels the 49 and a
  // point more in one is worth 2.
  v += 2 * (Value{ControlRating(p)} + VelocityRating(p) + LowNibble(p.pickoffHold) +
            LowNibble(p.pitchQualities[0]) + HighNibble(p.pitchQualities[0]) +
            LowNibble(p.pitchQualities[1]) + HighNibble(p.pitchQualities[1]) - 49);
  const Value endurance = p.endurance;
  const Value e = (endurance * endurance - 25) * t.endurance / 50;
  // Low endurance costs more than high endurance earns: at the plain setting 7 adds 24 / 4 = 6,
  // but 3 takes off 16 / 2 = 8.
  v += e >= 0 ? e / 4 : e / 2;
  return NoBelowZero(AgeAdjusted(v, p.age, 50, 20));
}

// Stops at the ends of int instead of wrapping, so an extreme worth keeps its place in a ranking.
int ToInt(Value v) { return static_cast<int>(std::clamp<Value>(v, INT32_MIN, INT32_MAX)); }

}  // namespace

// Hands: 0 or 1 alone, anything else both. Leagues: both, or the only one with teams,
// since a one-league universe keeps an empty second league whose zero rates would
// halve every mean.
int GetUniverseAverageRate(const UniverseRecord& universe, int batterHand, int pitcherHand, int item) {
  if (item < 0 || item >= kAverageItems) return 0;
  const bool firstInUse = CountLeagueTeams(universe.firstLeague) > 0;
  const bool secondInUse = CountLeagueTeams(universe.secondLeague) > 0;
  const LeagueRecord* leagues[2] = {&universe.firstLeague, &universe.secondLeague};
  int firstLeague = 0, lastLeague = 1;
  // When neither league has teams both stay in the range, so the mean still has entries.
  if (firstInUse != secondInUse) firstLeague = lastLeague = firstInUse ? 0 : 1;
  const int pitcherLow = pitcherHand == 1 ? 1 : 0, pitcherHigh = pitcherHand == 0 ? 0 : 1;
  const int batterLow = batterHand == 1 ? 1 : 0, batterHigh = batterHand == 0 ? 0 : 1;
  Value sum = 0, entries = 0;
  for (int l = firstLeague; l <= lastLeague; ++l)
    for (int ph = pitcherLow; ph <= pitcherHigh; ++ph)
      for (int bh = batterLow; bh <= batterHigh; ++bh, ++entries)
        sum += leagues[l]->leagueAverages.rates[ph][bh][item].get();
  // Each loop runs at least once, so entries is 1 to 8 and never 0. Stored rates are ten times the
  // result: 1520 and 1480 give 3000 / 2 / 10 = 150.
  return static_cast<int>(sum / entries / 10);
}

int ExpectedFieldingAverage(int position) {
  return position >= 0 && position < static_cast<int>(kExpectedFieldingAverage.size())
             ? kExpectedFieldingAverage[position]
             : 950;
}

int ComputePlayerRatingValue(const PlayerRecord& baseline) {
  const Tendencies plain;
  return ToInt(IsPitcher(baseline) ? PitcherRatingValue(baseline, plain, false)
                                   : BatterRatingValue(baseline, plain));
}

int ComputePlayerValueForTeam(const TeamHeader& team, const PlayerRecord& baseline) {
  const Tendencies t = TendenciesOf(team);
  return ToInt(IsPitcher(baseline) ? PitcherRatingValue(baseline, t, true) : BatterRatingValue(baseline, t));
}

int ComputePlayerValueVersusAverages(const UniverseRecord& universe, const TeamHeader& team,
                                     const PlayerRecord& player) {
  const Tendencies t = TendenciesOf(team);
  return ToInt(IsPitcher(player) ? PitcherVersusAverages(universe, t, player)
                                 : BatterVersusAverages(universe, t, player));
}

int ComputeSeasonProductionPoints(const PlayerRecord& p) {
  Value v;
  if (IsPitcher(p)) {
    // With inningsPitched 2000, 60 earned runs, 15 wins, 8 losses and no saves: 200 - 120 + 30 - 8
    // = 102, of which 80 percent is 81.
    v = (Value{p.inningsPitched.get()} / 10 - 2 * Value{p.earnedRuns.get()} + 2 * Value{p.wins.get()} -
         p.losses.get() + p.saves.get()) * 80 / 100;
  } else {
    // Signed arithmetic lets the at-bats outweigh the rest; such a sum ends as 0. With 30 home
    // runs, 150 hits, 60 walks, 10 steals and 500 at-bats: 30 + 75 + 15 + 5 - 62 = 63.
    v = Value{CountHomeRuns(p, kBothSplits)} + CountHits(p, kBothSplits) / 2 + CountWalks(p, kBothSplits) / 4 +
        p.stolenBases.get() / 2 - Value{CountAtBats(p, kBothSplits) / 8};
    // The weight scales the whole sum, so a position without one scores 0. At code 2 a sum of 63
    // becomes 66, then 75.
    v = v * WeightOf(kProductionWeight, p.position1) / 100;
    v = v * 115 / 100;
  }
  return ToInt(NoBelowZero(v));
}

int ComputePlayerStatValue(const PlayerRecord& p) {
  if (IsPitcher(p)) return ComputePitcherStatValue(p);
  const Value pos = p.position1;
  const Value atBats = CountAtBats(p, kBothSplits);
  // Multiplying by 10 before dividing saves precision. For 150 games, a batting average of 280 and
  // slugging of 450 this is 30 + 16 + 20 = 66.
  Value v = Value{p.games.get()} * 10 / 50 + (Value{ComputeBattingAverage(p, kBothSplits)} * 10 - 2400) / 25 +
            (Value{ComputeSluggingAverage(p, kBothSplits)} * 10 - 2500) / 100;
  // Without at-bats both rates are 0, which avoids a division by zero.
  const Value homeRunRate = atBats ? Value{CountHomeRuns(p, kBothSplits)} * 1000 / atBats : 0;
  const Value walkRate = atBats ? Value{CountWalks(p, kBothSplits)} * 1000 / atBats : 0;
  v += homeRunRate * 10 / 25 + walkRate * 10 / 100 + Value{p.stolenBases.get()} * 10 / 30;
  v += (Value{ArmRating(p)} - 5) * WeightOf(kSeasonArmWeight, pos) * 10 / 400 +
       (Value{RangeRating(p)} - 5) * WeightOf(kSeasonRangeWeight, pos) * 10 / 400;
  const Value fa = ComputeFieldingAverage(p, 0);
  // Doubles the expected distance from 1000: 975 becomes 950, so a fielder at 970 still gains. A
  // lower average than this is not penalised.
  const Value expected = 2 * Value{ExpectedFieldingAverage(p.position1)} - 1000;
  if (expected < fa) v += ((fa - expected) * WeightOf(kSeasonFieldingWeight, pos) / 100) * 10 / 50;
  const Value pa = CountPlateAppearances(p, kBothSplits);
  // Short seasons count in proportion, 275 plate appearances for half. Runs and runs batted in are
  // added afterwards because they already grow with playing time.
  if (pa < 550) v = pa * v / 550;
  v += Value{p.runsBattedIn.get()} * 10 / 50 + Value{p.runs.get()} * 10 / 100;
  return ToInt(NoBelowZero(v));
}

int ComputePitcherStatValue(const PlayerRecord& p) {
  if (!IsPitcher(p)) return 0;
  const Value wins = p.wins.get(), losses = p.losses.get();
  // The last term grows with decisions and turns against the pitcher above an earned run average
  // of 500: at 300 with 15 wins and 8 losses it adds 200 * 23 * 10 / 1000 = 46.
  const Value v = Value{p.gamesPitched.get()} * 10 / 25 + (Value{p.inningsPitched.get()} / 10) * 10 / 50 +
                  (Value{p.saves.get()} + 2 * wins - losses) +
                  (500 - Value{ComputeEarnedRunAverage(p)}) * (wins + losses) * 10 / 1000;
  return ToInt(v);
}

}  // namespace vexo
