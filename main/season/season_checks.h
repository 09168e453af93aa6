// The checks that keep a damaged universe from hanging the season or playing games of
// teams that are not there: the schedules as they were loaded, the teams a season needs,
// and the stored schedule files a new season would be built from. Each check that fails
// tells the user in a notice and leaves every record as it was.
#pragma once

#include <cstdint>
#include <string>

#include "main/data/league.h"

namespace vexo {

// Why the league's schedule (0 first, 1 second) cannot be played, or empty when it can:
// entries in day order, at least the last slot empty, days below 0xFFFE and (in a
// generated season) not before its first day, teams the universe has, the all-star
// codes only as the all-star pair on the all-star day, no team against itself.
std::string FindScheduleFault(const UniverseRecord& universe, int leagueIndex);

// Both schedules; when one fails, a notice naming the universe and false.
bool CheckSchedulesCanBePlayed();

// The first team slot the season needs that holds no team: every team its schedules
// name and, in a playoffs-only season, every team of the bracket. -1 when all are there.
int FindMissingSeasonTeam();
// The same for a season about to start: a team that is not in the cache (its file
// refused at load, or never loaded), among every team the leagues name, or in a
// playoffs-only season the chosen bracket.
int FindMissingTeamForNewSeason(int32_t type);
// A notice that names the team's file and why it is not loaded; false for convenience.
bool TellMissingTeam(int slot);
// What the day loop checks before it plays: both schedules can be played and every team
// the season needs is there. False, after the notice that says why, when one fails.
bool CheckSeasonCanBePlayed();

// For a season type built from stored schedule files: reads both files and checks them
// as a loaded schedule is checked, that their games are between teams of the division
// sizes that chose them, that each league with teams gets games and, when both files
// are there, that every team of those divisions has its 162 games in the two together.
// False, with a notice naming the file and why, when the season could not be built
// from them; nothing is changed either way. A missing file is no fault: its league's
// schedule stays empty.
bool CheckStoredScheduleFiles(int32_t type);

}  // namespace vexo
