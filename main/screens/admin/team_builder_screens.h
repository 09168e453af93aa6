// Utilities > "Create Team": a new team assembled on the batters' (58) and pitchers' (59)
// screens from the players of a source universe, named in the pop-up 60 and saved as a
// new team file of the loaded universe.
#pragma once

#include <cstdint>

namespace vexo {

// The whole command; 0x4000 when the builder ended normally or could not start, else
// the menu code the user left with.
uint32_t CreateNewTeam();

// Defines screens 58, 59 and 60.
void RegisterTeamBuilderScreens();

}  // namespace vexo
