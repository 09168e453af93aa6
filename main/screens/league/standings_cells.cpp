/*
 * Turns one team's record in a league into the text and attributes of a single standings cell.
 * FormatStandingsCell sets the defaults, reads the team's figures and hands them to the formatter
 * for the column; the formatters work on plain numbers and can be used without a universe. Nothing
 * is kept between calls, so cells can be asked for in any order.
 */
#include "main/screens/league/standings_cells.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "main/base/le.h"
#include "main/data/roster.h"
#include "main/data/text.h"
#include "main/ui/controls.h"
#include "main/ui/fonts.h"
#include "main/ui/text_format.h"

namespace vexo {

namespace {

constexpr uint8_t kAlignLeft = 0, kAlignCentre = 1;
constexpr uint8_t kNoShadow = 255;

// Appends the decimal digits of n after a one-letter prefix.
void FormatLetterAndNumber(char letter, uint32_t n, std::span<char> out) {
  // CopyText needs a terminated string, and its result is where the digits start.
  const char prefix[2] = {letter, '\0'};
  const std::size_t used = CopyText(prefix, out);
  FormatUnsigned(n, out.subspan(used));
}

const LeagueRecord& LeagueOf(const UniverseRecord& universe, int league) {
  return league == 0 ? universe.firstLeague : universe.secondLeague;
}

// Team numbers repeat in both leagues; the added bit tells the second league's apart.
uint8_t TeamCodeOf(int league, uint8_t team) {
  return static_cast<uint8_t>(league == 0 ? team : team | kSecondLeagueBit);
}

void CopyTeamName(const LeagueRecord& league, uint8_t team, std::span<char> out) {
  const auto& name = league.teamNames[team];
  // Cuts a long name to leave room for the terminator. The span must not be empty, or size() - 1
  // would wrap.
  const std::size_t length = std::min(FieldLength(name), out.size() - 1);
  std::memcpy(out.data(), name, length);
  out[length] = '\0';
}

}  // namespace

// The mask keeps the ten result bits and drops the too-short flag in bit 14.
uint32_t CountLastTenWins(uint16_t lastTen) { return static_cast<uint32_t>(std::popcount(lastTen & 0x3FFu)); }

void FormatWinningPercentage(uint32_t won, uint32_t lost, std::span<char> out) {
  // Also avoids a division by zero.
  if (won + lost == 0) {
    CopyText("", out);
    return;
  }
  // 10 won and 5 lost give 10000 / 15 = 666, shown as ".666".
  FormatFixedPoint(won * 1000 / (won + lost), 3, out);
}

bool FormatGamesBehind(uint16_t gamesBehindTimesTen, uint8_t magicNumber, std::span<char> out) {
  const uint32_t g = gamesBehindTimesTen;
  if (g == 0) {
    const bool shown = magicNumber >= 1 && magicNumber <= kShownMagicNumberLimit;
    if (!shown) {
      CopyText("-", out);
      return false;
    }
    const std::size_t used = CopyText("MN ", out);
    FormatUnsigned(magicNumber, out.subspan(used));
    return true;
  }
  // Among multiples of 5 the even ones are whole games: 20 gives "2". An odd 15 gives (15 - 5) /
  // 10 = 1 and so "1@", while 5 leaves 0 whole games and only "@".
  if (g % 2 == 0) {
    FormatUnsigned(g / 10, out);
    return false;
  }
  const uint32_t whole = (g - 5) / 10;
  const std::size_t used = whole == 0 ? 0 : FormatUnsigned(whole, out);
  CopyText("@", out.subspan(used));
  return false;
}

void FormatLastTen(uint16_t lastTen, std::span<char> out) {
  if (lastTen & kLastTenTooShort) {
    CopyText("-", out);
    return;
  }
  const uint32_t wins = CountLastTenWins(lastTen);
  FormatRange(wins, 10 - wins, out);
}

void FormatStreak(int16_t streak, std::span<char> out) {
  if (streak == 0) {
    CopyText("-", out);
    return;
  }
  // Widened first, so that even -32768 can be negated.
  const int32_t n = streak;
  FormatLetterAndNumber(n > 0 ? 'W' : 'L', static_cast<uint32_t>(n > 0 ? n : -n), out);
}

void FormatStandingsCell(const UniverseRecord& universe, int league, uint8_t team, bool leaderRow,
                         uint32_t column, CellAttributes& a, std::span<char> out) {
  // Attributes and text are reset before any return, so an empty place or an unknown column still
  // gives a valid blank cell.
  a = CellAttributes{kScreenTextSlot, 0, kNoShadow, kAlignCentre, kAlignCentre};
  if (column == kTeamColumn) a.alignment = a.printAlignment = kAlignLeft;
  CopyText("", out);
  // Also guards the per-team arrays read below.
  if (team >= kTeamsPerLeague) return;

  const LeagueRecord& l = LeagueOf(universe, league);
  const uint32_t won = l.homeWins[team] + l.roadWins[team];
  const uint32_t lost = l.homeLosses[team] + l.roadLosses[team];
  const uint16_t behind = static_cast<uint16_t>(l.teamGamesBehind[team].get());
  // The magic number only matters where it shows: a team without games behind.
  const uint8_t magic = behind == 0 ? ComputeMagicNumber(universe, TeamCodeOf(league, team)) : kNoMagicNumber;
  // Set before the switch, so it colours whichever cell of the row is asked for.
  if (leaderRow && magic == 0) a.colour = kTextRed;

  switch (column) {
    case kTeamColumn:
      CopyTeamName(l, team, out);
      break;
    case kWinsColumn:
      FormatUnsigned(won, out);
      break;
    case kLossesColumn:
      FormatUnsigned(lost, out);
      break;
    case kPercentageColumn:
      FormatWinningPercentage(won, lost, out);
      break;
    case kGamesBehindColumn:
      // A shown magic number is red on any row, not just a leader's.
      if (FormatGamesBehind(behind, magic, out)) a.colour = kTextRed;
      return;  // the one text that keeps its capitals
    case kLastTenColumn:
      FormatLastTen(l.teamRecentResults[team].get(), out);
      break;
    case kStreakColumn:
      FormatStreak(l.teamStreaks[team].get(), out);
      break;
    case kHomeColumn:
      FormatRange(l.homeWins[team], l.homeLosses[team], out);
      break;
    case kRoadColumn:
      FormatRange(l.roadWins[team], l.roadLosses[team], out);
      break;
    default:
      break;
  }
  CapitalizeAfterSpaceOrPeriod(out.data());
}

}  // namespace vexo
