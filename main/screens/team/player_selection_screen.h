// The select-a-player pop-up (screen 107): ten rows of a team's players over the screen
// that opened it; a click on a named row chooses that player.
#pragma once

#include <cstdint>

#include "main/data/team.h"

namespace vexo {

// Lists the players of `kind` (player_selection.h) and runs the pop-up over the current
// screen, whose picture it puts back afterwards. 256 with SelectedPlayerSlot set when a
// player was chosen, else the pop-up's other result (a menu code).
uint32_t SelectPlayerFromTeam(int kind, TeamRecord& team);

void RegisterPlayerSelectionScreen();

}  // namespace vexo
