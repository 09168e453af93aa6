/*
 * Turns one side of a GameRecord and its TeamRecord into the names, counts and lines of the
 * box-score pages, written into buffers the caller supplies. A list builder first picks slots out
 * of the record; a slot then indexes both the side's counts and the team's historical block, so
 * game and team must belong together. Row and total cells share BatterCount and PitcherCount,
 * which map a column to its count, while the line score is worked out from running totals.
 */
#include "main/screens/league/box_score_texts.h"

#include <algorithm>
#include <cstring>

#include "main/base/le.h"
#include "main/data/team_cache.h"
#include "main/data/team_files.h"
#include "main/data/text.h"
#include "main/ui/text_format.h"

namespace vexo {

namespace {

// Codes of boxPosition. The pitcher's is 0, which a zeroed slot would show as well, so both list
// builders ask TookPart before they look at the position.
constexpr uint8_t kPitcherPlayed = 0, kPinchHitter = 10, kPinchRunner = 11;
constexpr int kHomeSide = 1, kVisitorSide = 0;

// Writes pieces one after another into a cell, cut to fit.
class CellWriter {
 public:
  explicit CellWriter(std::span<char> out) : out_(out) { CopyText("", out_); }
  CellWriter& Text(const char* text) {
    // Relies on CopyText returning the characters stored without the terminator: the next piece
    // then starts on that terminator and overwrites it.
    used_ += CopyText(text, out_.subspan(used_));
    return *this;
  }
  CellWriter& Number(uint32_t n) {
    used_ += FormatUnsigned(n, out_.subspan(used_));
    return *this;
  }

 private:
  std::span<char> out_;
  std::size_t used_ = 0;
};

template <std::size_t N>
void CopyField(const char (&field)[N], std::span<char> out) {
  // The output must hold at least one char, since size() - 1 would wrap round on an empty span; a
  // longer field is cut to leave room for the terminator.
  const std::size_t length = std::min(FieldLength(field), out.size() - 1);
  std::memcpy(out.data(), field, length);
  out[length] = '\0';
}

bool TookPart(const GameRecord& game, int side, int slot) { return game.state.playedFlags[side][slot] != 0; }
// boxOrder packs two numbers into a byte: the batting spot in the low four bits and the order of
// appearance in the high four. 0x23 is the second player in spot 3.
uint8_t SpotOf(const GameRecord& game, int side, int slot) { return game.state.boxOrder[side][slot] & 0x0F; }
uint8_t OrderOf(const GameRecord& game, int side, int slot) { return game.state.boxOrder[side][slot] >> 4; }
uint8_t PositionPlayed(const GameRecord& game, int side, int slot) { return game.state.boxPosition[side][slot]; }

uint32_t Pair(const uint8_t (&counts)[kBoxListSize][2], int slot) {
  return static_cast<uint32_t>(counts[slot][0]) + counts[slot][1];
}

// The count of a batter column for one slot (the name column has none).
uint32_t BatterCount(const SideBlock& b, int slot, unsigned column) {
  switch (column) {
    case kBatterAtBats: return Pair(b.atBats, slot);
    case kBatterHits: return Pair(b.hits, slot);
    case kBatterDoubles: return Pair(b.doubles, slot);
    case kBatterTriples: return Pair(b.triples, slot);
    case kBatterHomeRuns: return Pair(b.homeRuns, slot);
    case kBatterRunsBattedIn: return b.runsBattedIn[slot];
    case kBatterStrikeouts: return Pair(b.strikeouts, slot);
    case kBatterWalks: return Pair(b.walks, slot);
    case kBatterStolenBases: return b.stolenBases[slot];
    case kBatterCaughtStealing: return b.caughtStealing[slot];
    case kBatterErrors: return Pair(b.fieldingErrors, slot);
    case kBatterRuns: return b.runs[slot];
    default: return 0;
  }
}

uint32_t PitcherCount(const SideBlock& b, int slot, unsigned column) {
  switch (column) {
    case kPitcherInnings: return b.inningsPitched[slot];
    case kPitcherEarnedRuns: return b.earnedRuns[slot];
    case kPitcherStrikeouts: return Pair(b.strikeoutsPitched, slot);
    case kPitcherWalks: return Pair(b.walksAllowed, slot);
    case kPitcherHits: return Pair(b.hitsAllowed, slot);
    case kPitcherDoubles: return Pair(b.doublesAllowed, slot);
    case kPitcherTriples: return Pair(b.triplesAllowed, slot);
    case kPitcherHomeRuns: return Pair(b.homeRunsAllowed, slot);
    case kPitcherRuns: return b.runsAllowed[slot];
    case kPitcherBalks: return b.balks[slot];
    case kPitcherWildPitches: return b.wildPitches[slot];
    default: return 0;
  }
}

void FormatCapitalShortName(const TeamRecord& team, int slot, std::span<char> out) {
  FormatPlayerShortName(team.blocks[kHistoricalBlock].players[slot], out);
  ToUpperCase(out.data());
}

void FormatCount(unsigned column, uint32_t n, std::span<char> out) {
  // For pitcher columns only: kBatterAtBats has the same value as kPitcherInnings, so 4 at bats
  // would come out as "0.4". Batter cells call FormatUnsigned directly.
  if (column == kPitcherInnings) {
    FormatFixedPoint(n, 1, out);
  } else {
    FormatUnsigned(n, out);
  }
}

void AppendPlayer(BoxList& list, uint8_t entry) {
  if (list.count < kBoxListSize) list.entries[list.count++] = entry;
}

void ClearList(BoxList& list) {
  // Filling the whole array puts the end mark behind the last entry wherever the building stops; a
  // list of 40 has no mark left and is bounded by count alone.
  list.entries.fill(kBoxListEnd);
  list.count = 0;
}

// Runs of the side after inning k (0 before the first).
int RunsAfter(const GameRecord& game, int side, int inning) {
  // The entries are running totals, and entry 0 holds the whole game's runs, so inning 0 must be
  // answered here and not read from the array.
  return inning <= 0 ? 0 : game.lineScore.runs[side][inning];
}

}  // namespace

void CopyBoxScoreTeam(std::string_view stem, TeamRecord& destination) {
  if (CopyTeamFromCache(TeamSlotOfFile(stem), destination) == 1) return;
  // The clearing also wipes whatever a failed read may have left behind.
  if (!ReadTeamFile(stem, destination)) std::memset(&destination, 0, sizeof(TeamRecord));
}

void BuildBatterBoxList(const GameRecord& game, int side, BoxList& list) {
  ClearList(list);
  const bool pitchersSitOut = game.state.designatedHitter != 0;
  for (uint8_t spot = 0; spot <= 9; ++spot) {
    // Order numbers fill four bits, so 15 is the highest; 0 is not looked for, and a player with
    // it is not listed.
    for (uint8_t order = 1; order <= 15; ++order) {
      int found = -1;
      for (int slot = 0; slot < kBoxListSize && found < 0; ++slot) {
        if (!TookPart(game, side, slot)) continue;
        if (pitchersSitOut && PositionPlayed(game, side, slot) == kPitcherPlayed) continue;
        if (SpotOf(game, side, slot) == spot && OrderOf(game, side, slot) == order) found = slot;
      }
      // The first missing order number ends the spot: orders 1, 2 and 4 list two players. Of two
      // slots with the same spot and order, the lower one is listed, as the search stops at the
      // first match.
      if (found < 0) break;
      // Slots stay below 40 and leave the top bit free: a starter in slot 5 is stored as 0x85.
      AppendPlayer(list, static_cast<uint8_t>(order == 1 ? found | kStarterBit : found));
    }
  }
}

void BuildPitcherBoxList(const GameRecord& game, int side, BoxList& list) {
  ClearList(list);
  for (int order = 1;; ++order) {
    int found = -1;
    bool later = false;
    for (int slot = 0; slot < kBoxListSize; ++slot) {
      if (!TookPart(game, side, slot) || PositionPlayed(game, side, slot) != kPitcherPlayed) continue;
      if (OrderOf(game, side, slot) == order && found < 0) found = slot;
      // Tells a gap from the end. With pitchers at orders 1 and 3, order 2 finds nobody but sees
      // the 3 and goes on; order 4 finds nothing higher and returns. Orders cannot exceed 15, so
      // the loop ends.
      if (OrderOf(game, side, slot) > order) later = true;
    }
    if (found >= 0) {
      AppendPlayer(list, static_cast<uint8_t>(found));
    } else if (!later) {
      return;
    }
  }
}

bool IsInBoxList(const BoxList& list, uint8_t slot) {
  for (int i = 0; i < list.count; ++i) {
    if ((list.entries[i] & ~kStarterBit) == slot) return true;
  }
  return false;
}

void FormatBatterBoxCell(const GameRecord& game, int side, const TeamRecord& team, uint8_t entry,
                         unsigned column, std::span<char> out) {
  const int slot = entry & ~kStarterBit;
  if (column != kBatterName) {
    FormatUnsigned(BatterCount(game.sides[side], slot, column), out);
    return;
  }
  char name[40] = {};
  FormatPlayerShortName(team.blocks[kHistoricalBlock].players[slot], name);
  char position[8] = {};
  const uint8_t played = PositionPlayed(game, side, slot);
  if (played == kPinchHitter) {
    CopyText("PH", position);
  } else if (played == kPinchRunner) {
    CopyText("PR", position);
  } else {
    CopyPositionAbbreviation(played, position);
  }
  CellWriter(out).Text((entry & kStarterBit) ? "" : " ").Text(name).Text(" (").Text(position).Text(")");
  ToUpperCase(out.data());
}

void FormatBatterTotalsCell(const GameRecord& game, int side, const BoxList& list, unsigned column,
                            std::span<char> out) {
  if (column == kBatterName || column >= kBatterColumnCount) {
    CopyText("", out);
    return;
  }
  uint32_t sum = 0;
  for (int slot = 0; slot < kBoxListSize; ++slot) {
    // Under the designated-hitter rule the list holds no pitchers, so their errors stay out of
    // this total. The list must therefore have been built for the same game and side.
    if (column == kBatterErrors && !IsInBoxList(list, static_cast<uint8_t>(slot))) continue;
    sum += BatterCount(game.sides[side], slot, column);
  }
  FormatUnsigned(sum, out);
}

void FormatPitcherBoxCell(const GameRecord& game, int side, const TeamRecord& team, uint8_t slot,
                          unsigned column, std::span<char> out) {
  if (column == kPitcherName) {
    FormatCapitalShortName(team, slot, out);
    return;
  }
  FormatCount(column, PitcherCount(game.sides[side], slot, column), out);
}

uint32_t AddInningsPitched(uint32_t a, uint32_t b) {
  uint32_t sum = a + b;
  // With last digits of at most 2 in both parts, the thirds add up to 4 at most and one carry is
  // enough: 52 + 21 = 73 ends in 3, and adding 7 gives 80, or 8.0.
  if (sum % 10 > 2) sum += 7;
  return sum;
}

void FormatPitcherTotalsCell(const GameRecord& game, int side, unsigned column, std::span<char> out) {
  if (column == kPitcherName || column >= kPitcherColumnCount) {
    CopyText("", out);
    return;
  }
  uint32_t sum = 0;
  for (int slot = 0; slot < kBoxListSize; ++slot) {
    const uint32_t n = PitcherCount(game.sides[side], slot, column);
    // Innings need the carry at every step: three pitchers with 0.2 each take the sum through 2,
    // 11 and 20, which is 2.0.
    sum = column == kPitcherInnings ? AddInningsPitched(sum, n) : sum + n;
  }
  FormatCount(column, sum, out);
}

void FormatLineScoreCell(const GameRecord& game, int side, const TeamRecord& team, unsigned column,
                         std::span<char> out) {
  CopyText("", out);
  if (column == 0) {
    CopyField(team.header.teamName, out);
    return;
  }
  const int last = game.state.inning;
  const int total = game.lineScore.runs[side][0];
  if (column >= kLineScoreColumns) return;
  if (column == kLineScoreColumns - 1) {
    // Everything after the ninth goes into one cell: a total of 7 with 5 after nine innings shows
    // 2.
    if (last >= 10) FormatUnsigned(static_cast<uint32_t>(std::max(0, total - RunsAfter(game, side, 9))), out);
    return;
  }
  const int inning = static_cast<int>(column);
  if (inning > last) return;
  // The home side's runs after eight already beat the visitors' after nine, so it had no need to
  // bat again.
  if (side == kHomeSide && inning == 9 && RunsAfter(game, kVisitorSide, 9) < RunsAfter(game, kHomeSide, 8)) {
    CopyText("-", out);
    return;
  }
  // The last inning is measured by the game total in place of its own entry: in the eighth, a
  // total of 6 with 4 after the seventh shows 2.
  const int upTo = inning == last ? total : RunsAfter(game, side, inning);
  // A negative difference would become a huge number in the unsigned cast, so it is held at 0.
  FormatUnsigned(static_cast<uint32_t>(std::max(0, upTo - RunsAfter(game, side, inning - 1))), out);
}

void FormatRunsHitsErrorsCell(const GameRecord& game, int side, unsigned column, std::span<char> out) {
  const LineScore& line = game.lineScore;
  switch (column) {
    case 0: FormatUnsigned(line.runs[side][0], out); break;
    case 1: FormatUnsigned(line.hits[side][0], out); break;
    case 2: FormatUnsigned(line.errors[side][0], out); break;
    default: CopyText("", out); break;
  }
}

void FormatBoxScoreLine(const GameRecord& game, const TeamRecord& home, const TeamRecord& visitors,
                        std::span<char> out) {
  char homeName[8] = {}, visitorName[8] = {};
  CopyField(home.header.abbreviation, homeName);
  CopyField(visitors.header.abbreviation, visitorName);
  CellWriter(out)
      .Text(homeName)
      .Text(" ")
      .Number(game.state.runs[kHomeSide])
      .Text(", ")
      .Text(visitorName)
      .Text(" ")
      .Number(game.state.runs[kVisitorSide]);
  ToUpperCase(out.data());
}

PitchersOfRecord FindPitchersOfRecord(const GameRecord& game, const TeamRecord& home,
                                      const TeamRecord& visitors) {
  PitchersOfRecord record;
  if (game.state.gameOver == 0) return record;
  const int winner = game.state.runs[kHomeSide] > game.state.runs[kVisitorSide] ? kHomeSide : kVisitorSide;
  const int loser = 1 - winner;
  const auto teamOf = [&](int side) -> const TeamRecord& { return side == kHomeSide ? home : visitors; };
  const auto name = [&](int side, uint8_t slot, std::span<char> out) {
    // A slot number of 40 or above names nobody and leaves the text empty, as the record starts
    // out cleared.
    if (slot < kBoxListSize) FormatPlayerShortName(teamOf(side).blocks[kHistoricalBlock].players[slot], out);
  };
  name(winner, game.state.pitcherOfRecord[winner], record.winner);
  name(loser, game.state.pitcherOfRecord[loser], record.loser);
  name(winner, game.state.savePitcher[winner], record.save);
  return record;
}

void FormatTimeOfGame(uint16_t hoursAndMinutes, std::span<char> out) {
  // The minutes are written digit by digit to keep a leading zero: 205 gives "2:05", not "2:5".
  const uint32_t minutes = hoursAndMinutes % 100;
  CellWriter(out).Number(hoursAndMinutes / 100u).Text(":").Number(minutes / 10).Number(minutes % 10);
}

void FormatGameTime(const GameRecord& game, std::span<char> out) {
  CopyText("", out);
  if (game.state.gameOver != 0) FormatTimeOfGame(game.state.gameTime.get(), out);
}

void FormatAttendance(const GameRecord& game, std::span<char> out) {
  CopyText("", out);
  if (game.state.gameOver != 0) FormatThousands(game.state.attendance.get(), out);
}

void FormatHomeTeamLine(const GameRecord& game, const TeamRecord& home, std::span<char> out) {
  char name[24] = {};
  CopyField(home.header.teamName, name);
  CellWriter(out).Text(name).Text(game.state.nightGame != 0 ? " (N)" : "");
}

}  // namespace vexo
