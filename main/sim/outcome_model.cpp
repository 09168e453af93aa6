#include "main/sim/outcome_model.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "main/data/random.h"
#include "main/data/stats.h"
#include "main/data/universe_files.h"
#include "main/sim/game_record.h"
#include "main/sim/game_situation.h"
#include "main/sim/play_state.h"

namespace vexo {

namespace {

// Factor tables x1000 by rating 1..12 (index 0 unused). Batters use their
// rating n, pitchers 13 - n.
constexpr uint16_t kLateCloseFactors[13] = {0, 800, 843, 902, 928, 959, 983, 1000, 1028, 1056, 1083, 1135, 1399};
constexpr uint16_t kScoringPositionFactors[13] = {0, 800, 844, 889, 927, 960, 988, 1000, 1012, 1024, 1048, 1060, 1072};
constexpr uint16_t kDayNightFactors[13] = {0, 897, 925, 952, 967, 983, 992, 1000, 1008, 1016, 1034, 1055, 1075};
constexpr uint16_t kTurfGrassFactors[13] = {0, 823, 900, 921, 949, 962, 979, 1000, 1021, 1038, 1051, 1079, 1100};
constexpr uint16_t kHomeAwayFactors[13] = {0, 700, 750, 800, 850, 900, 950, 1000, 1050, 1100, 1150, 1200, 1250};
constexpr uint16_t kStreakFactors[7][13] = {
    {0, 1300, 700, 1200, 800, 1100, 950, 1000, 1050, 800, 1200, 750, 1300},
    {0, 1200, 850, 1100, 950, 1000, 1000, 1000, 1000, 900, 1100, 800, 1200},
    {0, 1100, 1100, 1050, 1050, 1000, 1000, 1000, 1000, 1000, 900, 900, 850},
    {0, 1000, 1400, 1000, 1200, 1000, 1050, 1000, 950, 1000, 800, 1000, 800},
    {0, 900, 1100, 950, 1050, 1000, 1000, 1000, 1000, 1100, 900, 1100, 850},
    {0, 750, 850, 900, 950, 950, 1000, 1000, 1000, 1100, 1100, 1200, 1100},
    {0, 650, 700, 700, 800, 900, 950, 1000, 1050, 1200, 1200, 1400, 1300},
};
constexpr uint16_t kHomeFieldFactors[2] = {980, 1020};

// Ratings outside 1..12 would index past the tables; they are read as the
// nearest valid rating.
int Rating(int n) { return std::clamp(n, 1, 12); }
int Mirror(int n) { return 13 - Rating(n); }

uint32_t Scale(uint32_t rate, uint32_t factor) { return (rate * factor + 500) / 1000; }

// F for the hit-like outcomes and 2000 - F for the strikeout ("for"), or the other
// way round.
uint32_t FactorFor(int outcome, uint32_t factor, bool hitsTimesFactor) {
  const bool strikeout = outcome == kStrikeout;
  return strikeout == hitsTimesFactor ? 2000 - factor : factor;
}

uint32_t FloorSub(uint32_t a, uint32_t b) { return a > b ? a - b : 0; }

struct SituationFlags {
  bool lateClose;
  bool scoringPosition;
};

SituationFlags CurrentSituationFlags() {
  const bool lateClose = IsLateAndClose();
  return {lateClose, !lateClose && HasRunnersInScoringPosition()};
}

bool SituationApplies(int j, int period, SituationFlags flags) {
  if (j <= 5) return j == period || (j == 5 && period == 6);
  if (j == 6) return flags.lateClose;
  if (j == 7) return flags.scoringPosition;
  return true;
}

// Counts of outcome 0..6 from hits, doubles, triples, home runs, walks, strikeouts.
uint32_t OutcomeCount(int outcome, uint32_t h, uint32_t d, uint32_t t, uint32_t hr, uint32_t w, uint32_t k) {
  switch (outcome) {
    case kSingle: return FloorSub(FloorSub(FloorSub(h, d), t), hr);
    case kDouble: return d;
    case kTriple: return t;
    case kWalk: return w;
    case kStrikeout: return k;
    default: return hr;  // home run, and the long fly is read as home runs too
  }
}

// Which alternative of situations 8..10 the player is in: false = the stored one.
bool IsComplement(int j, bool playerAway) {
  const GameState& state = CurrentGame->state;
  if (j == kSituationHome) return playerAway;
  if (j == kSituationSurface) return state.parkSurface == 0;
  if (j == kSituationDayGame) return state.nightGame != 0;
  return false;
}

uint32_t Complement(uint32_t total, uint32_t stored) { return FloorSub(total, stored); }

uint32_t BatterSituationAppearances(const PlayerRecord& p, int j, bool away) {
  const uint32_t stored = uint32_t{p.situationAtBats[j].get()} + p.situationWalks[j];
  return IsComplement(j, away) ? Complement(CountPlateAppearances(p, kBothSplits), stored) : stored;
}

uint32_t BatterSituationOutcome(const PlayerRecord& p, int outcome, int j, bool away) {
  if (!IsComplement(j, away)) {
    return OutcomeCount(outcome, p.situationHits[j], p.situationDoubles[j], p.situationTriples[j],
                        p.situationHomeRuns[j], p.situationWalks[j], p.situationStrikeouts[j]);
  }
  return OutcomeCount(outcome, Complement(p.hits.get(kBothSplits), p.situationHits[j]),
                      Complement(p.doubles.get(kBothSplits), p.situationDoubles[j]),
                      Complement(p.triples.get(kBothSplits), p.situationTriples[j]),
                      Complement(p.homeRuns.get(kBothSplits), p.situationHomeRuns[j]),
                      Complement(p.walks.get(kBothSplits), p.situationWalks[j]),
                      Complement(p.strikeouts.get(kBothSplits), p.situationStrikeouts[j]));
}

uint32_t PitcherSituationFaced(const PlayerRecord& p, int j, bool away) {
  const uint32_t stored = p.situationBattersFaced[j].get();
  return IsComplement(j, away) ? Complement(CountPitcherBattersFaced(p, kBothSplits), stored) : stored;
}

uint32_t PitcherSituationOutcome(const PlayerRecord& p, int outcome, int j, bool away) {
  if (!IsComplement(j, away)) {
    return OutcomeCount(outcome, p.situationHitsAllowed[j], p.situationDoublesAllowed[j],
                        p.situationTriplesAllowed[j], p.situationHomeRunsAllowed[j],
                        p.situationWalksAllowed[j], p.situationStrikeoutsPitched[j]);
  }
  return OutcomeCount(outcome, Complement(p.hitsAllowed.get(kBothSplits), p.situationHitsAllowed[j]),
                      Complement(p.doublesAllowed.get(kBothSplits), p.situationDoublesAllowed[j]),
                      Complement(p.triplesAllowed.get(kBothSplits), p.situationTriplesAllowed[j]),
                      Complement(p.homeRunsAllowed.get(kBothSplits), p.situationHomeRunsAllowed[j]),
                      Complement(p.walksAllowed.get(kBothSplits), p.situationWalksAllowed[j]),
                      Complement(p.strikeoutsPitched.get(kBothSplits), p.situationStrikeoutsPitched[j]));
}

// A player's figures in each situation that do not depend on the rate they adjust:
// for each situation with at least five appearances, the weight of those appearances
// among all of his (per thousand) and his rate of each outcome in it (at least 1).
struct SituationTerms {
  bool counted[kSituationCount];
  int64_t weight[kSituationCount];
  uint32_t rates[kSituationCount][7];
};

// denominator(j): the appearances in situation j; count(i, j): those of outcome i.
template <typename Denominator, typename Count>
void WorkOutSituationTerms(uint32_t total, Denominator denominator, Count count, SituationTerms& out) {
  for (int j = 0; j < kSituationCount; ++j) {
    const uint32_t m = denominator(j);
    out.counted[j] = m >= 5;
    if (!out.counted[j]) continue;
    out.weight[j] = RatioPerThousand(m, total);
    for (int i = 0; i < 7; ++i) {
      const uint32_t q = count(i, j) * 1000 / m;
      out.rates[j][i] = q == 0 ? 1 : q;
    }
  }
}

// The situational adjustment of the rate of an outcome, shared by batters and pitchers.
uint32_t AdjustBySituations(uint32_t rate, int outcome, SituationFlags flags, const SituationTerms& terms) {
  const int period = SeasonPeriodOfGameDate();
  uint32_t v = rate;
  for (int j = 0; j < kSituationCount; ++j) {
    if (!terms.counted[j] || !SituationApplies(j, period, flags)) continue;
    const int64_t t = RatioPerThousand(terms.rates[j][outcome], rate);
    const int64_t a = ((t - 1000) * terms.weight[j] + 500) / 1000;
    v = Scale(v, static_cast<uint32_t>(std::clamp<int64_t>(1000 + a, 900, 1100)));
  }
  return v;
}

bool UsesRatingPath(const PlayerRecord& p) {
  return !LacksProfile(p) && (CurrentUniverse->situationalMode == 1 || p.battedBallData == 1);
}

bool UsesSituationalPath(const PlayerRecord& p) {
  return CurrentUniverse->situationalMode == 2 && p.battedBallData == 2;
}

// The fielding team's league: the visitors' when the home side bats.
const LeagueRecord& FieldingLeague() {
  return CurrentGame->state.battingSide == 1 ? *GameVisitingLeague : *GameHomeLeague;
}

// Counts of outcomes 0..6 from hits, doubles, triples, home runs, walks, strikeouts.
void CountsOf(uint32_t h, uint32_t d, uint32_t t, uint32_t hr, uint32_t w, uint32_t k, uint32_t counts[7]) {
  for (int i = 0; i < 7; ++i) counts[i] = OutcomeCount(i, h, d, t, hr, w, k);
}

// The factors of a rating path, applied in order to each outcome's rate.
struct RatingFactors {
  uint16_t factor[6];
  bool hitsTimesFactor[6];
  int count = 0;
  void Add(uint16_t f, bool forHits) {
    factor[count] = f;
    hitsTimesFactor[count] = forHits;
    ++count;
  }
  // Each outcome's rate through all the factors in turn. Every outcome but the
  // strikeout takes the same factors, worked out once; the seven rates do not wait on
  // each other.
  void Apply(uint32_t rates[7]) const {
    uint32_t hitLike[6];
    uint32_t strikeout[6];
    for (int k = 0; k < count; ++k) {
      hitLike[k] = FactorFor(kSingle, factor[k], hitsTimesFactor[k]);
      strikeout[k] = FactorFor(kStrikeout, factor[k], hitsTimesFactor[k]);
    }
    for (int i = 0; i < 7; ++i) {
      const uint32_t* factors = i == kStrikeout ? strikeout : hitLike;
      for (int k = 0; k < count; ++k) rates[i] = Scale(rates[i], factors[k]);
    }
  }
};

RatingFactors PitcherRatingFactors(const PlayerRecord& p) {
  const GameState& state = CurrentGame->state;
  const uint8_t* r = p.pitchingSituationRatings;
  RatingFactors f;
  f.Add(kHomeAwayFactors[Mirror(LowNibble(r[2]))], state.battingSide == 0);
  f.Add(kStreakFactors[SeasonPeriodOfGameDate()][Rating(LowNibble(r[1]))], false);
  f.Add(kDayNightFactors[Mirror(HighNibble(r[1]))], state.nightGame == 0);
  f.Add(kLateCloseFactors[Mirror(LowNibble(r[0]))], true);
  f.Add(kScoringPositionFactors[Mirror(HighNibble(r[0]))], true);
  f.Add(kTurfGrassFactors[Mirror(HighNibble(r[2]))], state.parkSurface == 0);
  return f;
}

// A batter's rating factors for a whole game, all six in the order they apply, each as
// the outcomes take it; the late-and-close and scoring-position ones (the second and
// third) apply only under their situation flag. Off the rating path none applies.
struct BatterRatingFactors {
  bool rated = false;
  uint32_t hitLike[6];
  uint32_t strikeout[6];
  void Set(int k, uint16_t f, bool forHits) {
    hitLike[k] = FactorFor(kSingle, f, forHits);
    strikeout[k] = FactorFor(kStrikeout, f, forHits);
  }
  uint32_t Applied(int outcome, uint32_t rate, SituationFlags flags) const {
    if (!rated) return rate;
    const uint32_t* factors = outcome == kStrikeout ? strikeout : hitLike;
    rate = Scale(rate, factors[0]);
    if (flags.lateClose) rate = Scale(rate, factors[1]);
    if (flags.scoringPosition) rate = Scale(rate, factors[2]);
    for (int k = 3; k < 6; ++k) rate = Scale(rate, factors[k]);
    return rate;
  }
};

BatterRatingFactors BatterRatingFactorsOf(const PlayerRecord& p) {
  BatterRatingFactors f;
  if (!UsesRatingPath(p)) return f;
  const GameState& state = CurrentGame->state;
  f.rated = true;
  f.Set(0, kDayNightFactors[Rating(HighNibble(p.streakDayNight))], state.nightGame == 0);
  f.Set(1, kLateCloseFactors[Rating(p.lateCloseRating)], true);
  f.Set(2, kScoringPositionFactors[Rating(p.scoringPositionRating)], true);
  f.Set(3, kStreakFactors[SeasonPeriodOfGameDate()][Rating(LowNibble(p.streakDayNight))], false);
  f.Set(4, kTurfGrassFactors[Rating(HighNibble(p.homeAwayTurfGrass))], state.parkSurface == 0);
  f.Set(5, kHomeAwayFactors[Rating(LowNibble(p.homeAwayTurfGrass))], state.battingSide == 1);
  return f;
}

// The head-to-head cache entry of the current batter's place in the order.
const le16* CurrentHeadToHeadEntry() {
  const GameState& state = CurrentGame->state;
  const int side = state.battingSide;
  return CurrentGame->HeadToHeadCache[side][state.orderPlace[side] % 9];
}

// The head-to-head line of the current batter against the current pitcher, as the bend
// of his rates needs it.
struct HeadToHeadLine {
  const le16* entry;
  uint32_t m;       // plate appearances
  int64_t weight;  // RatioPerThousand (m, e) for the batter's appearances e
};

HeadToHeadLine CurrentHeadToHeadLine(uint32_t e) {
  const le16* entry = CurrentHeadToHeadEntry();
  const uint32_t m = entry[6].get();
  return {entry, m, m < 5 ? 0 : int64_t{RatioPerThousand(m, e)}};
}

// Head-to-head bend of the batter's rate r of outcome i against the current pitcher.
uint32_t ApplyHeadToHead(int outcome, uint32_t r, const HeadToHeadLine& line) {
  const uint32_t m = line.m;
  if (m < 5) return r;
  const le16* entry = line.entry;
  const uint32_t count = OutcomeCount(outcome, entry[0].get(), entry[1].get(), entry[2].get(), entry[3].get(),
                                      entry[4].get(), entry[5].get());
  uint32_t q = count * 1000 / m;
  if (q == 0) q = 1;
  const int64_t t = RatioPerThousand(q, r);
  const int64_t a = ((t - 1000) * line.weight + 100) / 200;
  return Scale(r, static_cast<uint32_t>(std::clamp<int64_t>(1000 + a, 500, 1500)));
}

// Replaces doubles, triples, walks and strikeouts of a batting pitcher who has
// no strikeouts against the hand; returns the appearances they add.
uint32_t EstimatePitcherBattingRates(const PlayerRecord& batter, int hand, uint32_t counts[7]) {
  const int32_t atBats = static_cast<int32_t>(batter.atBats.get(hand));
  const int32_t average = static_cast<int32_t>(ComputeBattingAverage(batter, hand));
  const int32_t hits = static_cast<int32_t>(batter.hits.get(hand));
  counts[kStrikeout] = static_cast<uint32_t>(std::max(0, (550 * atBats - 2 * average + 500) / 1000));
  counts[kWalk] = static_cast<uint32_t>((50 * average + 500) / 1000);
  counts[kDouble] = static_cast<uint32_t>((125 * hits + 500) / 1000);
  counts[kTriple] = static_cast<uint32_t>((25 * hits + 500) / 1000);
  return counts[kStrikeout] + counts[kWalk] + counts[kDouble] + counts[kTriple];
}

void ComputePitcherRow(const PlayerRecord& pitcher, int fieldingSide, int batterSide, SituationFlags flags,
                       uint32_t out[7]) {
  const uint32_t faced = pitcher.battersFaced.get(batterSide);
  // The pitcher is away when the home side bats.
  const bool away = CurrentGame->state.battingSide == 1;
  const int d = batterSide;
  const bool ratingPath = UsesRatingPath(pitcher);
  const bool situationalPath = !ratingPath && UsesSituationalPath(pitcher);
  RatingFactors factors;
  SituationTerms terms;
  if (ratingPath) factors = PitcherRatingFactors(pitcher);
  else if (!situationalPath) factors.Add(kHomeFieldFactors[fieldingSide], false);
  else
    WorkOutSituationTerms(
        CountPitcherBattersFaced(pitcher, kBothSplits), [&](int j) { return PitcherSituationFaced(pitcher, j, away); },
        [&](int i, int j) { return PitcherSituationOutcome(pitcher, i, j, away); }, terms);
  const LeagueAverages& averages = FieldingLeague().leagueAverages;
  const int hand = ThrowsHand(*CurrentPitcher);
  uint32_t counts[7];
  CountsOf(pitcher.hitsAllowed.get(d), pitcher.doublesAllowed.get(d), pitcher.triplesAllowed.get(d),
           pitcher.homeRunsAllowed.get(d), pitcher.walksAllowed.get(d), pitcher.strikeoutsPitched.get(d), counts);
  uint32_t rates[7];
  for (int i = 0; i < 7; ++i) {
    rates[i] = (counts[i] * 1000 + faced / 2) / faced;
    if (situationalPath) rates[i] = AdjustBySituations(rates[i], i, flags, terms);
  }
  if (!situationalPath) factors.Apply(rates);
  for (int i = 0; i < 7; ++i) {
    const uint32_t w = rates[i];
    const uint32_t league = averages.rates[hand][d][i].get();
    uint32_t factor = league == 0 ? w * 10000 : (w * 10000 + league / 2) / league;
    // The word holds 16 bits; a larger factor is kept at its ceiling, not wrapped.
    factor = std::clamp<uint32_t>(factor, 50, 65535);
    out[i] = factor;
  }
}

// The batter's figures against a hand that hold for a whole game: his own rates of
// outcomes 0..6, before the head-to-head bend, the situations and the pitcher's factors;
// the appearances against the hand they come from (with those a batting pitcher's
// estimate adds); and, on the situational path, his situation terms.
struct BatterBaseRates {
  uint32_t rates[7];
  uint32_t appearances;
  bool situational;
  SituationTerms terms;
};

void ComputeBatterBaseRates(const PlayerRecord& batter, int hand, BatterBaseRates& out) {
  uint32_t e = CountPlateAppearances(batter, hand);
  uint32_t counts[7];
  CountsOf(batter.hits.get(hand), batter.doubles.get(hand), batter.triples.get(hand), batter.homeRuns.get(hand),
           batter.walks.get(hand), batter.strikeouts.get(hand), counts);
  if (IsPitcher(batter) && batter.strikeouts.get(hand) == 0) e += EstimatePitcherBattingRates(batter, hand, counts);
  out.appearances = e;
  for (int i = 0; i < 7; ++i) {
    uint32_t r = e == 0 ? counts[i] * 1000 : (counts[i] * 1000 + e / 2) / e;
    if (r == 0) r = i == kStrikeout ? 10 : 1;
    out.rates[i] = r;
  }
  out.situational = !UsesRatingPath(batter) && UsesSituationalPath(batter);
  if (!out.situational) return;
  const bool away = CurrentGame->state.battingSide == 0;
  WorkOutSituationTerms(
      CountPlateAppearances(batter, kBothSplits), [&](int j) { return BatterSituationAppearances(batter, j, away); },
      [&](int i, int j) { return BatterSituationOutcome(batter, i, j, away); }, out.terms);
}

// The batter's rates with the head-to-head bend against the current pitcher, when the
// universe keeps head-to-head data.
void BendByHeadToHead(const BatterBaseRates& own, uint32_t out[7]) {
  std::copy(own.rates, own.rates + 7, out);
  if (CurrentUniverse->headToHeadOn != 1) return;
  const HeadToHeadLine line = CurrentHeadToHeadLine(own.appearances);
  if (line.m < 5) return;
  for (int i = 0; i < 6; ++i) out[i] = ApplyHeadToHead(i, out[i], line);
}

// The bent rates carried through the situations of the plate appearance: the batter's
// rates before the pitcher's factors.
void ApplyBatterSituations(const BatterBaseRates& base, const BatterRatingFactors& factors, const uint32_t bent[7],
                           SituationFlags flags, uint32_t out[7]) {
  for (int i = 0; i < 7; ++i) {
    out[i] = base.situational ? AdjustBySituations(bent[i], i, flags, base.terms) : factors.Applied(i, bent[i], flags);
  }
}

// Rates that depend only on the player, the game and the situation flags are
// worked out once per game: the pitcher's factor rows before fatigue, the batter's
// rating factors, and his rates before the pitcher's factors, in three steps: his
// base rates and situation terms; those rates bent by the head-to-head line against
// the current pitcher, kept with the line they were bent by; and the bent rates
// carried through each set of situation flags, kept with the bent rates they came
// from. A new pitcher therefore costs a bend, and the situations only when the bend
// changed the rates. The tables are indexed by side, roster slot, a 0..3 key and the
// flag bits (the rating factors by side and slot alone); an entry belongs to the game
// whose number it carries, so forgetting them all is a matter of counting on.
struct RateMemo {
  uint32_t game = 0;
  uint32_t rates[7];
};
struct BatterBaseMemo {
  uint32_t game = 0;
  BatterBaseRates base;
  bool bent = false;
  le16 headToHead[7];
  uint32_t bentRates[7];
};
struct BatterRateMemo {
  uint32_t game = 0;
  uint32_t bent[7];
  uint32_t rates[7];
};
struct BatterFactorMemo {
  uint32_t game = 0;
  BatterRatingFactors factors;
};
RateMemo pitcherMemo[2][kPlayersPerBlock][4][3];
BatterFactorMemo batterFactorMemo[2][kPlayersPerBlock];
BatterBaseMemo batterBaseMemo[2][kPlayersPerBlock][4];
BatterRateMemo batterMemo[2][kPlayersPerBlock][4][3];
uint32_t memoGame = 1;

uint8_t FlagBits(SituationFlags flags) {
  return static_cast<uint8_t>((flags.lateClose ? 1 : 0) | (flags.scoringPosition ? 2 : 0));
}

// The roster slot of a playing copy of the side; -1 for any other record, whose rates
// are then worked out each time.
int PlayingSlotOf(const PlayerRecord& player, int side) {
  const PlayerRecord* first = SideTeam(side).playingBlock().players;
  const uintptr_t offset = reinterpret_cast<uintptr_t>(&player) - reinterpret_cast<uintptr_t>(first);
  if (offset >= kPlayersPerBlock * sizeof(PlayerRecord) || offset % sizeof(PlayerRecord) != 0) return -1;
  return static_cast<int>(offset / sizeof(PlayerRecord));
}

// The batter's base rates for the key, worked out again in a new game.
BatterBaseMemo& BaseRatesOf(const PlayerRecord& batter, int side, int slot, int hand, int key) {
  BatterBaseMemo& memo = batterBaseMemo[side][slot][key];
  if (memo.game != memoGame) {
    ComputeBatterBaseRates(batter, hand, memo.base);
    memo.game = memoGame;
    memo.bent = false;
  }
  return memo;
}

// The batter's rating factors, worked out again in a new game.
const BatterRatingFactors& RatingFactorsOf(const PlayerRecord& batter, int side, int slot) {
  BatterFactorMemo& memo = batterFactorMemo[side][slot];
  if (memo.game != memoGame) {
    memo.factors = BatterRatingFactorsOf(batter);
    memo.game = memoGame;
  }
  return memo.factors;
}

// The memo's base rates bent against the current pitcher, bent again when his
// head-to-head line differs from the one they were bent by.
const uint32_t* BentRatesOf(BatterBaseMemo& memo) {
  const le16* line = CurrentUniverse->headToHeadOn == 1 ? CurrentHeadToHeadEntry() : nullptr;
  if (memo.bent && (!line || std::memcmp(memo.headToHead, line, sizeof memo.headToHead) == 0)) return memo.bentRates;
  BendByHeadToHead(memo.base, memo.bentRates);
  memo.bent = true;
  if (line) std::memcpy(memo.headToHead, line, sizeof memo.headToHead);
  return memo.bentRates;
}

// BuildPitcherOutcomeFactors under the plate appearance's situation flags.
void BuildPitcherRow(const PlayerRecord& pitcher, int fieldingSide, int batterSide, SituationFlags flags) {
  le16* row = CurrentGame->state.PitcherOutcomeFactors[fieldingSide][batterSide];
  if (pitcher.battersFaced.get(batterSide) == 0) {
    for (int i = 0; i < 7; ++i) row[i].set(2000);
    return;
  }
  row[7].set(1000);
  const uint8_t flagBits = UsesSituationalPath(pitcher) && !UsesRatingPath(pitcher) ? FlagBits(flags) : 0;
  uint32_t own[7];
  const uint32_t* rates = own;
  const int slot = PlayingSlotOf(pitcher, fieldingSide);
  if (slot < 0) {
    ComputePitcherRow(pitcher, fieldingSide, batterSide, flags, own);
  } else {
    RateMemo& memo = pitcherMemo[fieldingSide][slot][fieldingSide * 2 + batterSide][flagBits];
    if (memo.game != memoGame) {
      ComputePitcherRow(pitcher, fieldingSide, batterSide, flags, memo.rates);
      memo.game = memoGame;
    }
    rates = memo.rates;
  }
  for (int i = 0; i < 7; ++i) row[i].set(static_cast<uint16_t>(rates[i]));
}

// BuildBatterOutcomeThresholds for a batter hitting from the side under the flags.
void BuildThresholds(const PlayerRecord& batter, int side, SituationFlags flags, uint32_t thresholds[8]) {
  const GameState& state = CurrentGame->state;
  const int hand = ThrowsHand(*CurrentPitcher);
  const int fieldingSide = 1 - state.battingSide;
  const le16* pitcherFactors = state.PitcherOutcomeFactors[fieldingSide][side];
  uint32_t own[7];
  const uint32_t* rates = own;
  const int slot = PlayingSlotOf(batter, state.battingSide);
  if (slot < 0) {
    BatterBaseRates base;
    ComputeBatterBaseRates(batter, hand, base);
    uint32_t bent[7];
    BendByHeadToHead(base, bent);
    ApplyBatterSituations(base, BatterRatingFactorsOf(batter), bent, flags, own);
  } else {
    const int key = hand * 2 + side;
    BatterBaseMemo& base = BaseRatesOf(batter, state.battingSide, slot, hand, key);
    const uint32_t* bent = BentRatesOf(base);
    BatterRateMemo& memo = batterMemo[state.battingSide][slot][key][FlagBits(flags)];
    if (memo.game != memoGame || !std::equal(bent, bent + 7, memo.bent)) {
      ApplyBatterSituations(base.base, RatingFactorsOf(batter, state.battingSide, slot), bent, flags, memo.rates);
      std::copy(bent, bent + 7, memo.bent);
      memo.game = memoGame;
    }
    rates = memo.rates;
  }
  uint32_t running = 0;
  for (int i = 0; i < 7; ++i) {
    running += Scale(rates[i], pitcherFactors[i].get());
    thresholds[i] = running;
  }
  thresholds[7] = 10000;
}

}  // namespace

OutcomeObserver* ActiveOutcomeObserver = nullptr;

OutcomeObserver* SetOutcomeObserver(OutcomeObserver* observer) { return std::exchange(ActiveOutcomeObserver, observer); }

void ForgetOutcomeRates() {
  // Entries start at game 0, which is therefore never the game in progress.
  if (++memoGame == 0) memoGame = 1;
}

int SeasonPeriodOfGameDate() {
  static constexpr uint16_t kPeriodEnds[6] = {30, 61, 91, 122, 153, 183};
  const uint16_t day = CurrentGame->state.gameDate.get();
  int period = 0;
  while (period < 6 && day >= kPeriodEnds[period]) ++period;
  return period;
}

int GetBatterSide() {
  const int bats = BatsSide(*CurrentBatter);
  return bats == kBatsBoth ? 1 - ThrowsHand(*CurrentPitcher) : bats;
}

void BuildPitcherOutcomeFactors(const PlayerRecord& pitcher, int fieldingSide, int batterSide) {
  BuildPitcherRow(pitcher, fieldingSide, batterSide, CurrentSituationFlags());
}

void ApplyPitcherFatigue() {
  GameState& state = CurrentGame->state;
  const int side = 1 - state.battingSide;
  const int x = (static_cast<int>(state.pitchCount[side]) - static_cast<int>(state.stamina[side])) / 3;
  if (x <= 0) return;
  static constexpr int kDivisors[7] = {1, 2, 4, 2, 1, 0, 2};
  for (auto& row : state.PitcherOutcomeFactors[side]) {
    for (int i = 0; i < 7; ++i) {
      const int value = row[i].get();
      if (i == kStrikeout) {
        row[i].set(static_cast<uint16_t>(value - x > 0 ? value - x : 1));
      } else {
        row[i].set(static_cast<uint16_t>(std::min(value + x / kDivisors[i], 65535)));
      }
    }
  }
}

void BuildBatterOutcomeThresholds(const PlayerRecord& batter, uint32_t thresholds[8]) {
  BuildThresholds(batter, GetBatterSide(), CurrentSituationFlags(), thresholds);
}

PlateAppearanceOutcome DrawPlateAppearanceOutcome(const PlayerRecord& batter, const PlayerRecord& pitcher) {
  const uint32_t draw = static_cast<uint32_t>(RandomBelow(1000));
  const int side = GetBatterSide();
  const SituationFlags flags = CurrentSituationFlags();
  BuildPitcherRow(pitcher, 1 - CurrentGame->state.battingSide, side, flags);
  ApplyPitcherFatigue();
  uint32_t thresholds[8];
  BuildThresholds(batter, side, flags, thresholds);
  int outcome = 0;
  while (outcome < 7 && thresholds[outcome] < draw) ++outcome;
  const auto drawn = static_cast<PlateAppearanceOutcome>(outcome);
  if (ActiveOutcomeObserver) ActiveOutcomeObserver->OutcomeDrawn(thresholds, drawn);
  return drawn;
}

}  // namespace vexo
