// What every league game gets besides its result: its attendance, and, when it earns
// one of the categories the user switched on (or is a postseason game), a place in
// the season's games-of-note archive "special.b40".
#pragma once

#include <cstdint>

#include "main/season/note_categories.h"
#include "main/sim/game_record.h"

namespace vexo {

// The crowd of the game; needs the stadium table loaded (LoadStadiumConfigs). A park
// stem that names no loaded park gives a draw below 45,000.
int32_t ComputeAttendance(const GameRecord& game);

// 1..14 (the first category switched on whose condition holds), 16 for a postseason
// game, 0 for none.
uint16_t GameOfNoteCategory(const GameRecord& game);
uint16_t GameOfNoteCategory();  // of CurrentGame

// Appends CurrentGame, its category stored in it, to "special.b40"; 1 when appended.
// The archive is read only up to 2,600 records, so it stops growing there.
int ArchiveGameOfNote();

}  // namespace vexo
