// The head-to-head screen (100): one batter against one pitcher with portraits, names,
// teams, the seven counts of the statistics file and three averages; the user may pick
// another batter or pitcher or let the teams change roles.
#pragma once

#include <cstdint>

#include "main/data/screen_numbers.h"
#include "main/data/team.h"

namespace vexo {

// Runs screen 100 for the batter in slot `batter` of team A against the pitcher in slot
// `pitcher` of team B; 256 when left with DONE, else its leaving code.
uint32_t ShowHeadToHead(TeamRecord& batterTeam, TeamRecord& pitcherTeam, uint8_t batter, uint8_t pitcher);

void RegisterHeadToHeadScreen();

}  // namespace vexo
