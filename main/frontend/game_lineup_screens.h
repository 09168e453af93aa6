// The pre-game line-up screens of one game: SET BATTERS opens the defense screen (10)
// and from it the batting order (8). They change the CurrentGame only.
#pragma once

#include <cstdint>

#include "main/sim/game_record.h"

namespace vexo {

// Screen 10 with a copy of the record for RESTORE; 257 after DONE, else its code.
uint32_t EditGameLineup(GameRecord& game);
// Screen 8; 256 STARTING DEFENSE, 257 DONE, else its code.
uint32_t EditGameBattingOrder(GameRecord& game, const GameRecord& lineupCopy);

void RegisterGameLineupScreens();

}  // namespace vexo
