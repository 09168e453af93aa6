// The schedule builders: a season's schedules from stored schedule files, generated
// series of two to four games, a round robin, or a postseason alone, with the
// all-star game, the season's day marks and the day and night games.
//
// Inside the generators teams are the league's plain numbers 0..29 (a team exists
// when its file stem is not empty); the second league's codes get bit 0x20 afterwards.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "main/data/league.h"

namespace vexo {

// Games team a still has to play against team b (kept symmetric).
extern uint8_t GamesDueTable[kTeamsPerLeague][kTeamsPerLeague];
// Team a's home credit against team b: the larger credit hosts, and hosting n games
// moves n from the host's credit to the visitor's.
extern uint8_t HomeBalanceTable[kTeamsPerLeague][kTeamsPerLeague];

// No all-star break: nothing is shortened.
constexpr uint32_t kNoAllStarBreak = 0xFFFFFFFF;

// Builds both schedules and the universe's season fields for the season type, with the
// game count and series lengths of StartNewSeasonChoices.
void BuildSeasonSchedule(int32_t type);

// The stored schedule files of a season type for the universe's division sizes (first
// league, second league), if that layout has any.
std::optional<std::pair<std::string, std::string>> StoredScheduleFiles(const UniverseRecord& universe, int32_t type);
// Reads a stored schedule into the league's schedule, replacing it. False (the schedule
// left empty, and the reason in refusal when given) for a file that is missing or
// cannot be read, is not made of whole entries, or whose used entries are out of day
// order, carry a flag other than the night and featured-game flags, or name a code
// outside 0..29 and 32..61. At most 2,499 entries are read; the first empty entry
// ends the read.
bool ReadStoredSchedule(const std::string& path, LeagueRecord& league, std::string* refusal = nullptr);

void BuildRoundRobin(LeagueRecord& league, uint32_t meetings);
// Returns the day after the last day used; a league with an odd number of teams is
// refused (nothing scheduled, the first day comes back).
uint16_t GenerateSchedule(LeagueRecord& league, uint32_t games);
// False (table empty) for a league with an odd number of teams.
bool BuildDueTable(const LeagueRecord& league, uint32_t games);
// Chooses one series to start on the day and updates both tables; pair receives
// visitor x 256 + home. The series length, 0 when none was started.
int PickSeries(const LeagueRecord& league, uint16_t day, uint16_t& pair, uint32_t allStarDay);
int SeriesLength(int weekday, int due);

void AddAllStarGame(uint16_t day);
void AssignNightGames(LeagueRecord& league);

uint32_t GamesDueForTeam(int team);
uint32_t MaxGamesDue(const LeagueRecord& league);
uint8_t LastGameGroup(const LeagueRecord& league, int team, uint16_t day);
// The days in a row, up to twelve, on which the team played right before the day.
int ConsecutiveGameDays(const LeagueRecord& league, int team, uint16_t day);

}  // namespace vexo
