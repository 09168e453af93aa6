// The pre-game pitching-roles screen (9) of one game: it changes the CurrentGame only.
#pragma once

#include <cstdint>

#include "main/sim/game_record.h"

namespace vexo {

// Screen 9 (again while it returns 255); 256 after DONE, else its code.
uint32_t EditGamePitchers(GameRecord& game);

void RegisterGamePitchersScreen();

}  // namespace vexo
