/*
 * Turns one player record into the display text of a single cell on the card pages. CardCellText
 * is the way in: it gives cells below 12 to Identity and the rest to the function of the page
 * asked for, which works out from the cell number what to show. The two situation pages first
 * build a SituationLine, read from the record or derived by subtraction, and then format it with
 * SituationCell. No state is kept between calls, and a cell or page without content comes back as
 * an empty CardCell.
 */
#include "main/screens/team/card_texts.h"

#include <cstring>

#include "main/data/screen_numbers.h"
#include "main/data/stats.h"
#include "main/data/text.h"
#include "main/ui/text_format.h"

namespace vexo {
namespace {

// CardCell defaults to right alignment and font 7, so the returns below name an alignment only for
// left or centred text and a font only for the name header.
constexpr uint8_t kLeft = 0, kCentre = 1;
constexpr uint8_t kHeaderFont = 4;
constexpr int kFirstDerivedSituation = 11;
constexpr int kDerivedFrom = kSituationHome;  // 11, 12, 13 less 8, 9, 10

// Floored because the subtraction is unsigned: 5 less 7 would otherwise wrap to 4294967294.
uint32_t Less(uint32_t whole, uint32_t part) { return whole > part ? whole - part : 0; }

// The whole line less the stored situation, count by count.
SituationLine Remainder(const SituationLine& whole, const SituationLine& stored) {
  // Members are filled by position, here and in the stored lines below, so the order must follow
  // SituationLine: walks come before strikeouts.
  return {Less(whole.chances, stored.chances), Less(whole.hits, stored.hits), Less(whole.doubles, stored.doubles),
          Less(whole.triples, stored.triples), Less(whole.homeRuns, stored.homeRuns), Less(whole.walks, stored.walks),
          Less(whole.strikeouts, stored.strikeouts)};
}

// Indexes the stored arrays without a check, so s must be 0..10; the derived situations go through
// BattingSituationLine.
SituationLine StoredBattingLine(const PlayerRecord& p, int s) {
  return {p.situationAtBats[s].get(), p.situationHits[s], p.situationDoubles[s], p.situationTriples[s],
          p.situationHomeRuns[s], p.situationWalks[s], p.situationStrikeouts[s]};
}

// Batters faced serve as the chances, so walks are already among them; SituationCell has to be
// told so through its pitcher flag.
SituationLine StoredPitchingLine(const PlayerRecord& p, int s) {
  return {p.situationBattersFaced[s].get(), p.situationHitsAllowed[s], p.situationDoublesAllowed[s],
          p.situationTriplesAllowed[s], p.situationHomeRunsAllowed[s], p.situationWalksAllowed[s],
          p.situationStrikeoutsPitched[s]};
}

// The buffer holds the ten digits of the largest uint32_t and its terminator; the returned string
// is a copy, so the buffer may go out of scope.
std::string Number(uint32_t n) {
  char text[16] = {};
  FormatUnsigned(n, text);
  return text;
}

// n counts units of the last decimal: 345 with 2 decimals stands for 3.45.
std::string Fixed(uint32_t n, unsigned decimals) {
  char text[16] = {};
  FormatFixedPoint(n, decimals, text);
  return text;
}

std::string Average(uint32_t perThousand) { return Fixed(perThousand, 3); }
// Two values of 0..15 share one byte: 0x5A gives Low 10 and High 5.
uint32_t Low(uint8_t b) { return b & 15u; }
uint32_t High(uint8_t b) { return b >> 4; }
std::string YesNo(bool flag) { return flag ? "Y" : "N"; }

// strnlen stops at width, so a name that fills its field without a terminating zero is not read
// past the end.
std::string Field(const char* field, std::size_t width) { return std::string(field, strnlen(field, width)); }

// Works on its own copy, changed in place through data(), which is zero-terminated; the length
// stays as it was.
std::string Upper(std::string text) {
  ToUpperCase(text.data());
  return text;
}

std::string Position(uint8_t code) {
  char text[8] = {};
  CopyPositionAbbreviation(code, text);
  return text;
}

std::string NameHeader(const PlayerRecord& p) {
  return Upper(Field(p.firstName, sizeof p.firstName) + " " + Field(p.lastName, sizeof p.lastName));
}

// These cells read the same on each page. Cell 9 has no case here and comes back empty.
CardCell Identity(uint32_t cell, const PlayerRecord& p) {
  char hand[4] = {};
  switch (cell) {
    case 0: return {Upper(Field(p.lastName, 12)), kLeft};
    case 1: return {Upper(Field(p.firstName, 8)), kLeft};
    case 2: return {Number(p.cardNumber), kCentre};
    case 3: return {Number(p.portraitNumber.get()), kLeft};
    case 4: return {Number(p.statsYear.get()), kCentre};
    case 5: return {Number(p.age), kCentre};
    case 6: return {Number(p.experience), kCentre};
    case 7:
      // Bits 1 and 2 hold the code for the hand letter, bit 3 chooses between R and L for the next
      // cell: a value of 10 (binary 1010) gives code 1 here and "R" there.
      CopyHandLetter(static_cast<uint8_t>((p.handedness >> 1) & 3), hand);
      return {hand, kCentre};
    case 8: return {(p.handedness >> 3) & 1 ? "R" : "L", kCentre};
    case 10: return {Position(p.position1), kCentre};
    case 11: return {Position(p.position2), kCentre};
    default: return {};
  }
}

// Average, slugging, on-base, then the seven counts of a line in the order of the page.
std::string SevenCounts(uint32_t k, uint32_t chances, uint32_t hits, uint32_t doubles, uint32_t triples,
                        uint32_t homeRuns, uint32_t strikeouts, uint32_t walks) {
  // k must be 0..6, which the callers ensure with a remainder by 7. Strikeouts come before walks
  // here, unlike in SituationLine.
  const uint32_t counts[7] = {chances, hits, doubles, triples, homeRuns, strikeouts, walks};
  return Number(counts[k]);
}

CardCell BattingTotals(uint32_t cell, const PlayerRecord& p) {
  // Three splits of three averages: the quotient picks the split and the remainder the average.
  // Cell 16 gives 4 / 3 = 1, against left, and 4 % 3 = 1, slugging.
  if (cell >= 12 && cell <= 20) {
    constexpr int kSplits[3] = {kBothSplits, kVsLeft, kVsRight};
    const int split = kSplits[(cell - 12) / 3];
    switch ((cell - 12) % 3) {
      case 0: return {Average(ComputeBattingAverage(p, split))};
      case 1: return {Average(ComputeSluggingAverage(p, split))};
      default: return {Average(ComputeOnBaseAverage(p, split))};
    }
  }
  // The same scheme with seven counts to a split: cell 30 gives 9 / 7 = 1, against left, and 9 % 7
  // = 2, doubles.
  if (cell >= 21 && cell <= 41) {
    constexpr int kSplits[3] = {kBothSplits, kVsLeft, kVsRight};
    const int split = kSplits[(cell - 21) / 7];
    return {SevenCounts((cell - 21) % 7, p.atBats.get(split), p.hits.get(split), p.doubles.get(split),
                        p.triples.get(split), p.homeRuns.get(split), p.strikeouts.get(split), p.walks.get(split))};
  }
  switch (cell) {
    case 42: return {Number(Low(p.speedPower))};
    case 43: return {Number(High(p.speedPower))};
    case 44: return {Number(Low(p.buntContact))};
    case 45: return {Number(High(p.buntContact))};
    case 46: return {NameHeader(p), kCentre, kHeaderFont};
    default: return {};
  }
}

CardCell BattingSeason(uint32_t cell, const PlayerRecord& p) {
  // One flag bit per cell, from bit 0 in cell 12 to bit 5 in cell 17; the shift binds tighter than
  // the &.
  if (cell >= 12 && cell <= 17) return {YesNo(p.availability >> (cell - 12) & 1), kCentre};
  switch (cell) {
    case 18: return {Number(p.games.get())};
    case 19: return {Number(p.runs.get())};
    case 20: return {Number(p.runsBattedIn.get())};
    case 21: return {Number(p.sacrificeFlies.get())};
    case 22: return {Number(p.sacrificeHits.get())};
    case 23: return {Number(p.intentionalWalks.get())};
    case 24: return {Number(p.hitByPitch.get())};
    case 25: return {Number(p.stolenBases.get())};
    case 26: return {Number(p.caughtStealing.get())};
    case 27: return {Average(ComputeGroundBallRate(p))};
    case 28: return {Average(ComputePulledGroundBallRate(p))};
    case 29: return {Average(ComputeOppositeFieldGroundBallRate(p))};
    case 30: return {Average(ComputePulledFlyBallRate(p))};
    case 31: return {Average(ComputeOppositeFieldFlyBallRate(p))};
    case 32: return {Number(p.pinchAtBats.get())};
    case 33: return {Number(p.pinchHits.get())};
    case 34: return {Number(p.pinchHomeRuns.get())};
    case 35: return {Number(p.groundedIntoDoublePlays.get())};
    case 36: return {Number(p.lateCloseRating)};
    case 37: return {Number(p.scoringPositionRating)};
    case 38: return {Number(Low(p.streakDayNight))};
    case 39: return {Number(High(p.streakDayNight))};
    case 40: return {Number(Low(p.homeAwayTurfGrass))};
    case 41: return {Number(High(p.homeAwayTurfGrass))};
    case 42: return {NameHeader(p), kCentre, kHeaderFont};
    default: return {};
  }
}

// Cells 13..22 of the situation pages: three averages and seven counts. A batter's
// on-base counts walks among the chances; a pitcher's chances already hold them.
CardCell SituationCell(uint32_t cell, const SituationLine& l, bool pitcher) {
  // Hits already include the extra-base hits, so each adds only its bases beyond the first: 10
  // hits with 2 doubles, 1 triple and 1 home run make 10 + 2 + 2 + 3 = 17.
  const uint32_t bases = l.hits + l.doubles + 2 * l.triples + 3 * l.homeRuns;
  switch (cell) {
    // Walks are taken out of a pitcher's chances here and added to a batter's for on-base. With 9
    // hits and 4 walks, a pitcher's 40 batters faced and a batter's 36 at-bats both give 9/36 =
    // 250 here and 13/40 = 325 for on-base.
    case 13: return {Average(RatioPerThousand(l.hits, pitcher ? Less(l.chances, l.walks) : l.chances))};
    case 14: return {Average(RatioPerThousand(bases, l.chances))};
    case 15: return {Average(RatioPerThousand(l.hits + l.walks, pitcher ? l.chances : l.chances + l.walks))};
    default: break;
  }
  // Keeps the index cell - 16 below within 0..6.
  if (cell < 16 || cell > 22) return {};
  // The two pages differ in their last two columns: cell 21 shows strikeouts for a batter but
  // walks for a pitcher, and cell 22 the reverse.
  const uint32_t batting[7] = {l.chances, l.hits, l.doubles, l.triples, l.homeRuns, l.strikeouts, l.walks};
  const uint32_t pitching[7] = {l.chances, l.hits, l.doubles, l.triples, l.homeRuns, l.walks, l.strikeouts};
  return {Number((pitcher ? pitching : batting)[cell - 16])};
}

CardCell PitchingTotals(uint32_t cell, const PlayerRecord& p) {
  const bool pitcher = p.position1 == kPitcher;
  if (cell >= 17 && cell <= 24) {
    // Cells 17..20 name up to four pitches and cells 21..24 rate the same four, so both groups
    // share k. Two pitches are packed in a byte, the even k in the low half: cell 20 gives k = 3,
    // the high half of byte 1.
    const uint32_t k = (cell - 17) % 4;
    const uint8_t type = static_cast<uint8_t>(k % 2 == 0 ? Low(p.pitchTypes[k / 2]) : High(p.pitchTypes[k / 2]));
    // Codes from 12 up mean no pitch to show. A player whose first position is not pitcher shows
    // at most the first pitch; the rating cell goes blank together with its name.
    const bool blank = k == 0 ? type > 11 : type >= 12 || !pitcher;
    if (blank) return {};
    if (cell >= 21) {
      const uint8_t q = p.pitchQualities[k / 2];
      return {Number(k % 2 == 0 ? Low(q) : High(q))};
    }
    char name[16] = {};
    CopyPitchTypeName(type, name);
    return {Upper(name), kLeft};
  }
  if (cell >= 25 && cell <= 33) {
    constexpr int kSplits[3] = {kBothSplits, kVsLeft, kVsRight};
    // Cell 30 gives 5 / 3 = 1, against left, and 5 % 3 = 2, on-base.
    const int split = kSplits[(cell - 25) / 3];
    switch ((cell - 25) % 3) {
      case 0: return {Average(ComputeOpponentBattingAverage(p, split))};
      case 1: return {Average(ComputeOpponentSluggingAverage(p, split))};
      default: return {Average(ComputeOpponentOnBaseAverage(p, split))};
    }
  }
  if (cell >= 34 && cell <= 54) {
    constexpr int kSplits[3] = {kBothSplits, kVsLeft, kVsRight};
    const int split = kSplits[(cell - 34) / 7];
    return {SevenCounts((cell - 34) % 7, p.battersFaced.get(split), p.hitsAllowed.get(split),
                        p.doublesAllowed.get(split), p.triplesAllowed.get(split), p.homeRunsAllowed.get(split),
                        p.strikeoutsPitched.get(split), p.walksAllowed.get(split))};
  }
  switch (cell) {
    case 12: return {NameHeader(p), kCentre, kHeaderFont};
    case 13: return {Fixed(ComputeEarnedRunAverage(p), 2)};
    case 14: return {Number(p.earnedRuns.get())};
    // The stored innings are formatted as tenths: 1853 stands for 185.3.
    case 15: return {Fixed(p.inningsPitched.get(), 1)};
    case 16: return {Number(p.endurance)};
    default: return {};
  }
}

CardCell PitchingSeason(uint32_t cell, const PlayerRecord& p) {
  // The order is that of cells 13..23, so moving an entry moves it on the page.
  const uint32_t counts[11] = {p.gamesPitched.get(), p.wins.get(),      p.losses.get(),      p.completeGames.get(),
                               p.gamesStarted.get(), p.shutouts.get(),  p.saves.get(),       p.runsAllowed.get(),
                               p.wildPitches.get(),  p.hitBatsmen.get(), p.inducedDoublePlays.get()};
  if (cell >= 13 && cell <= 23) return {Number(counts[cell - 13])};
  // The same six availability bits as on the batting season page, here from cell 29.
  if (cell >= 29 && cell <= 34) return {YesNo(p.availability >> (cell - 29) & 1), kCentre};
  if (cell >= 35 && cell <= 42) {
    // Eight ratings from four bytes, low half first: k 0..5 use the three situation bytes, k 6 and
    // 7 use pickoffHold. Cell 38 gives k = 3, the high half of byte 1; cell 41 gives k = 6, the
    // low half of pickoffHold.
    const uint32_t k = cell - 35;
    const uint8_t b = k < 6 ? p.pitchingSituationRatings[k / 2] : p.pickoffHold;
    return {Number(k % 2 == 0 ? Low(b) : High(b))};
  }
  switch (cell) {
    case 12: return {NameHeader(p), kCentre, kHeaderFont};
    case 24: return {Average(ComputeGroundBallRateAllowed(p))};
    case 25: return {Average(ComputePulledGroundBallRateAllowed(p))};
    case 26: return {Average(ComputeOppositeFieldGroundBallRateAllowed(p))};
    case 27: return {Average(ComputePulledFlyBallRateAllowed(p))};
    case 28: return {Average(ComputeOppositeFieldFlyBallRateAllowed(p))};
    // The high half comes first here, unlike the packed ratings in cells 35..42.
    case 49: return {Number(High(p.controlVelocity))};
    case 50: return {Number(Low(p.controlVelocity))};
    default: return {};
  }
}

// "-" unless the catcher counts belong to the position shown.
CardCell CatcherCount(bool catcher, uint32_t value) { return {catcher ? Number(value) : "-"}; }

CardCell Fielding(uint32_t cell, const PlayerRecord& p) {
  // The record has one set of catcher counts, not one per position, so these flags decide under
  // which position they appear; the other shows a dash.
  const bool first = p.position1 == kCatcher, second = p.position2 == kCatcher;
  // First index is the statistic, second the position: 0 for the first, 1 for the second. Cells
  // 13..16 add both, so cell 15 is errors at both positions and cell 28 errors at the second
  // alone.
  const le16* pairs[4] = {p.putouts, p.assists, p.fieldingErrors, p.doublePlays};
  if (cell >= 13 && cell <= 16) return {Number(uint32_t{pairs[cell - 13][0].get()} + pairs[cell - 13][1].get())};
  if (cell >= 19 && cell <= 22) return {Number(pairs[cell - 19][0].get())};
  if (cell >= 26 && cell <= 29) return {Number(pairs[cell - 26][1].get())};
  switch (cell) {
    case 12: return {NameHeader(p), kCentre, kHeaderFont};
    // The total column shows the catcher counts if either position is catcher. They are not added
    // up, since there is only one count.
    case 17: return CatcherCount(first || second, p.passedBalls.get());
    case 18: return CatcherCount(first || second, p.runnersCaughtStealing.get());
    case 23: return CatcherCount(first, p.passedBalls.get());
    case 24: return CatcherCount(first, p.runnersCaughtStealing.get());
    case 25: return {Average(ComputeFieldingAverage(p, 0))};
    case 30: return CatcherCount(second, p.passedBalls.get());
    case 31: return CatcherCount(second, p.runnersCaughtStealing.get());
    case 32: return {Average(ComputeFieldingAverage(p, 1))};
    case 33: return {Number(Low(p.armRange))};
    case 34: return {Number(High(p.armRange))};
    default: return {};
  }
}

}  // namespace

// The names are string literals, so the pointer stays valid; a negative number also gives the
// empty string.
const char* CardSituationName(int s) {
  static constexpr const char* kNames[kCardSituations] = {"APRIL", "MAY",      "JUNE", "JULY", "AUGUST",
                                                          "SEPTEMBER", "LATE&CLOSE", "SCOR POS", "HOME", "TURF",
                                                          "DAY",   "AWAY",     "GRASS", "NIGHT"};
  return s >= 0 && s < kCardSituations ? kNames[s] : "";
}

// s must be 0..13; it is not checked here.
SituationLine BattingSituationLine(const PlayerRecord& p, int s) {
  if (s < kFirstDerivedSituation) return StoredBattingLine(p, s);
  const SituationLine whole{p.atBats.get(kBothSplits),   p.hits.get(kBothSplits),  p.doubles.get(kBothSplits),
                            p.triples.get(kBothSplits),  p.homeRuns.get(kBothSplits), p.walks.get(kBothSplits),
                            p.strikeouts.get(kBothSplits)};
  // Maps 11, 12, 13 to 8, 9, 10. For AWAY, s = 11 reads HOME: 500 at-bats in the whole line less
  // 260 at home leaves 240.
  return Remainder(whole, StoredBattingLine(p, s - kFirstDerivedSituation + kDerivedFrom));
}

// Mirrors BattingSituationLine on the pitching counts and has the same range for s.
SituationLine PitchingSituationLine(const PlayerRecord& p, int s) {
  if (s < kFirstDerivedSituation) return StoredPitchingLine(p, s);
  const SituationLine whole{p.battersFaced.get(kBothSplits),   p.hitsAllowed.get(kBothSplits),
                            p.doublesAllowed.get(kBothSplits), p.triplesAllowed.get(kBothSplits),
                            p.homeRunsAllowed.get(kBothSplits), p.walksAllowed.get(kBothSplits),
                            p.strikeoutsPitched.get(kBothSplits)};
  return Remainder(whole, StoredPitchingLine(p, s - kFirstDerivedSituation + kDerivedFrom));
}

// The situation argument is read only by the two situation pages; the others ignore it.
CardCell CardCellText(int screen, uint32_t cell, const PlayerRecord& p, int situation) {
  if (cell < 12) return Identity(cell, p);
  switch (screen) {
    case kBattingCardScreen: return BattingTotals(cell, p);
    case kBattingStatsCardScreen: return BattingSeason(cell, p);
    case kBattingSituationsCardScreen:
      // The header is made here because SituationCell receives only the counts, not the record
      // with the name.
      if (cell == 12) return {NameHeader(p), kCentre, kHeaderFont};
      return SituationCell(cell, BattingSituationLine(p, situation), false);
    case kPitchingCardScreen: return PitchingTotals(cell, p);
    case kPitchingStatsCardScreen: return PitchingSeason(cell, p);
    case kPitchingSituationsCardScreen:
      if (cell == 12) return {NameHeader(p), kCentre, kHeaderFont};
      return SituationCell(cell, PitchingSituationLine(p, situation), true);
    case kFieldingCardScreen: return Fielding(cell, p);
    default: return {};
  }
}

}  // namespace vexo
