// The off-season's player steps in a general-manager universe: every player a year
// older with a new season profile, the retirements (some asked of the user), the career
// records and hall of fame they may reach, and the new players who take their places.
#pragma once

#include <cstdint>

#include "main/data/player.h"
#include "main/data/team.h"

namespace vexo {

// A year older in every block and a new playing profile, for every cached team.
void AgePlayers();

// The retirement pass over every cached team; the user decides for his own teams when
// he asks to retire players by hand.
void RunRetirements();

// The decision for one player (draws RandomBelow(4), then RandomBelow(8) when the first
// does not decide); a career-ending injury is told and always retires.
bool ShouldRetire(const TeamRecord& team, uint8_t slot);
// Career categories in which the player stands within 90 % of the record.
int CountNearCareerRecords(const TeamRecord& team, uint8_t slot);
// Asks about one retirement; true on yes.
bool AskRetirePlayer(const TeamRecord& team, const PlayerRecord& player);
// A retiring career may take the career batting-average or earned-run-average record.
void UpdateCareerRecords(const TeamRecord& team, uint8_t slot);
// The player's line goes to "retired.pla" and a new player takes his slot.
void RetirePlayer(TeamRecord& team, uint8_t slot);
// A newly generated player of the same position or pitcher role in the slot.
void ReplaceRetiredPlayer(TeamRecord& team, uint8_t slot);

// "retired.pla" goes with the next save.
void DeleteRetiredPlayersFile();
// The user's club copied again from the cache, so its screens show the new roster.
void RefreshWorkingTeam();

}  // namespace vexo
