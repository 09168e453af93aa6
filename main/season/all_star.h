// The all-star teams: from every loaded team of a league each player goes to the
// all-star roster slot he improves most, judged by an all-star value of the chosen
// statistics (0 historical, 1 the season being played, other career). The two teams
// are written to "teams40\allstar1.t40" and "teams40\allstar2.t40" for the action
// program.
#pragma once

#include <cstdint>

#include "main/data/league.h"
#include "main/data/player.h"
#include "main/data/team.h"

namespace vexo {

// Builds both teams into new records that GameHomeTeam and GameVisitingTeam point at
// (kept until the next build or FreeAllStarTeams) and writes both files.
void BuildAllStarTeams(uint8_t mode);
void FreeAllStarTeams();

// The empty roster every all-star team starts from.
void WriteAllStarTemplate(TeamRecord& team);
void FillAllStarTeamFromLeague(const LeagueRecord& league, uint8_t mode, TeamRecord& allStars);
void OfferTeamToAllStars(uint8_t mode, TeamRecord& allStars, const TeamRecord& team);
int CanTakeAllStarSlot(const PlayerRecord& candidate, const PlayerRecord& holder);

// 0 for an empty slot, else 109..9999.
uint32_t AllStarValue(const PlayerRecord& player);
uint32_t BatterAllStarValue(const PlayerRecord& player);
uint32_t PitcherAllStarValue(const PlayerRecord& player);

// Line-ups, pitching staff and the designated-hitter line-ups of a team built afresh.
void AutoSetLineupsAndStaff(TeamRecord& team);

}  // namespace vexo
