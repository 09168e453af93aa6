// The texts of the two box-score pages, apart from any screen: the teams whose names
// they show, which players a side's page lists and in what order, the batter and pitcher
// rows and their totals, the line score, the pitchers of record and the facts of the
// game.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "main/data/team.h"
#include "main/sim/game_record.h"

namespace vexo {

inline constexpr uint8_t kBoxListEnd = 255;
// A batter entry carries this bit when the player started in his batting spot.
inline constexpr uint8_t kStarterBit = 0x80;
inline constexpr int kBoxListSize = 40;

// The team of a side's file as the program holds it now, the contents the next save
// writes there, so that a box score names the same players before a save as after it
// (a general-manager day's roster moves live in the TeamCache until then): a copy of
// the cached team, else the file (whose reads see the writes held for the next save).
// A team found in neither is left clear, and its side's names empty.
void CopyBoxScoreTeam(std::string_view stem, TeamRecord& destination);

// A side's players in display order, kBoxListEnd after the last.
struct BoxList {
  std::array<uint8_t, kBoxListSize> entries{};
  int count = 0;
};

// The batters of `side` by batting spot and, within a spot, by order of appearance. With
// the designated-hitter rule the pitchers do not bat and are left out.
void BuildBatterBoxList(const GameRecord& game, int side, BoxList& list);
// The pitchers of `side` in the order they came in; a gap in that order is passed over.
void BuildPitcherBoxList(const GameRecord& game, int side, BoxList& list);
// True when an entry of the list (without its starter bit) is the slot.
bool IsInBoxList(const BoxList& list, uint8_t slot);

// Batter cells: 0 the name, then these counts.
enum BatterBoxColumn : unsigned {
  kBatterName,
  kBatterAtBats,
  kBatterHits,
  kBatterDoubles,
  kBatterTriples,
  kBatterHomeRuns,
  kBatterRunsBattedIn,
  kBatterStrikeouts,
  kBatterWalks,
  kBatterStolenBases,
  kBatterCaughtStealing,
  kBatterErrors,
  kBatterRuns,
  kBatterColumnCount,
};

// Pitcher cells: 0 the name, 1 innings with one decimal ("6.2"), then these counts.
enum PitcherBoxColumn : unsigned {
  kPitcherName,
  kPitcherInnings,
  kPitcherEarnedRuns,
  kPitcherStrikeouts,
  kPitcherWalks,
  kPitcherHits,
  kPitcherDoubles,
  kPitcherTriples,
  kPitcherHomeRuns,
  kPitcherRuns,
  kPitcherBalks,
  kPitcherWildPitches,
  kPitcherColumnCount,
};

// Cell of the batter row of list entry `entry`: the name, indented by one blank for a
// substitute, then the position played in brackets ("PH", "PR" or a position), in
// capitals.
void FormatBatterBoxCell(const GameRecord& game, int side, const TeamRecord& team, uint8_t entry,
                         unsigned column, std::span<char> out);
// Cell of the side's batter totals: every slot counts, except that errors are those of
// the listed batters only. Column 0 is empty.
void FormatBatterTotalsCell(const GameRecord& game, int side, const BoxList& list, unsigned column,
                            std::span<char> out);
void FormatPitcherBoxCell(const GameRecord& game, int side, const TeamRecord& team, uint8_t slot,
                          unsigned column, std::span<char> out);
// Cell of the side's pitcher totals; the innings add up in thirds (5.2 + 2.1 is 8.0).
void FormatPitcherTotalsCell(const GameRecord& game, int side, unsigned column, std::span<char> out);
// Innings written as whole innings x 10 + thirds, summed so that three thirds make one.
uint32_t AddInningsPitched(uint32_t a, uint32_t b);

// Line-score cells: 0 the team's name, 1..9 the runs of those innings, 10 the runs of all
// extra innings together; nothing for an inning not reached. The home team's ninth is
// "-" when it was not needed.
inline constexpr unsigned kLineScoreColumns = 11;
void FormatLineScoreCell(const GameRecord& game, int side, const TeamRecord& team, unsigned column,
                         std::span<char> out);
// Runs, hits and errors (columns 0..2) of the side.
void FormatRunsHitsErrorsCell(const GameRecord& game, int side, unsigned column, std::span<char> out);

// "HOM 5, VIS 3": each team's abbreviation and runs, home team first, in capitals.
void FormatBoxScoreLine(const GameRecord& game, const TeamRecord& home, const TeamRecord& visitors,
                        std::span<char> out);

// The winning, losing and saving pitchers' names, empty before the game is over and
// for a side without one. The visitors win a tied record.
struct PitchersOfRecord {
  std::array<char, 32> winner{};
  std::array<char, 32> loser{};
  std::array<char, 32> save{};
};
PitchersOfRecord FindPitchersOfRecord(const GameRecord& game, const TeamRecord& home,
                                      const TeamRecord& visitors);

// Hours x 100 + minutes as "2:45", "10:05", "0:45".
void FormatTimeOfGame(uint16_t hoursAndMinutes, std::span<char> out);
// The facts shown only once the game is over: time and attendance ("31,204"); empty
// before.
void FormatGameTime(const GameRecord& game, std::span<char> out);
void FormatAttendance(const GameRecord& game, std::span<char> out);
// The home team's name, with " (N)" for a night game.
void FormatHomeTeamLine(const GameRecord& game, const TeamRecord& home, std::span<char> out);

}  // namespace vexo
