// The texts of a standings row, apart from any screen: won and lost, the winning
// percentage, games behind (with a leader's magic number), the last ten games, the
// streak, and the home and road records, for a team of either league.
#pragma once

#include <cstdint>
#include <span>

#include "main/data/league.h"
#include "main/ui/screen_table.h"

namespace vexo {

// The cells of a standings row, left to right.
enum StandingsColumn : uint32_t {
  kTeamColumn,
  kWinsColumn,
  kLossesColumn,
  kPercentageColumn,
  kGamesBehindColumn,
  kLastTenColumn,
  kStreakColumn,
  kHomeColumn,
  kRoadColumn,
  kStandingsColumnCount,
};

// A last-ten word: bits 0..9 the latest ten results (1 a win, bit 0 the latest), bit 14
// while the team has played fewer than ten.
inline constexpr uint16_t kLastTenTooShort = 0x4000;
uint32_t CountLastTenWins(uint16_t lastTen);

// The magic numbers the games-behind cell shows in place of "-".
inline constexpr uint8_t kShownMagicNumberLimit = 10;

// "W x 1000 / (W + L)" truncated with three decimals (".500", "1.000"); empty without a
// decision.
void FormatWinningPercentage(uint32_t won, uint32_t lost, std::span<char> out);
// Games behind x 10 (a multiple of 5): "-" for none, whole games, "@" marks a half game
// ("1@", "@" alone for half a game). At 0 a magic number of 1..10 shows as "MN 4".
// True when the text is a magic number, which is drawn red.
bool FormatGamesBehind(uint16_t gamesBehindTimesTen, uint8_t magicNumber, std::span<char> out);
// "-" while the word is too short to count, else wins and losses ("7-3").
void FormatLastTen(uint16_t lastTen, std::span<char> out);
// "W3", "L3", "-" for none.
void FormatStreak(int16_t streak, std::span<char> out);

// Cell `column` of the row of team number `team` (255 an empty place: no text) in
// league 0 or 1 of the universe. A clinched leader's row (leaderRow and a magic number
// of 0) is red throughout.
void FormatStandingsCell(const UniverseRecord& universe, int league, uint8_t team, bool leaderRow,
                         uint32_t column, CellAttributes& attributes, std::span<char> out);

}  // namespace vexo
