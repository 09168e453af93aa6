// The new-season reset: day 0, empty schedules and playoff slots, cleared standings,
// each team's season counters and player blocks reset, the league averages rebuilt,
// and the universe's postseason team files, saved games and games-of-note archive
// deleted. Also the set-up of a postseason-only season and the league averages'
// recomputation after a general-manager off-season.
#pragma once

#include "main/data/league.h"
#include "main/data/team.h"

namespace vexo {

void ResetSeason();
// Empties the playoff slots and series counters of both loaded leagues, then every
// schedule entry of the league passed.
void ClearLeagueSchedule(LeagueRecord& league);
void ClearTeamSeasonCounters(TeamHeader& team);
void ResetLeagueForNewSeason(LeagueRecord& league);
void DeletePostseasonTeamFiles();
void SetUpPlayoffsOnlySeason();
void RecomputeLeagueAverages(LeagueRecord& league);

}  // namespace vexo
