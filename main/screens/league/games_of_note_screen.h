// The games of note settings (screen 17, "Season" > "Games of Note"): the criteria by
// which the season keeps a game's box score, ticked on and off, the watched team whose
// every game is kept, and SEE BOX SCORES for the kept games (screen 34). The choices live
// in the system record, so they last from one run to the next.
#pragma once

#include <cstdint>

#include "main/data/screen_numbers.h"
#include "main/ui/screen_table.h"

namespace vexo {

inline constexpr uint32_t kGamesOfNoteBoxes = 14;
inline constexpr uint32_t kGamesOfNoteTeamBox = 12;      // the watched team's tick box
inline constexpr uint32_t kGamesOfNoteTeamLabel = 26;
inline constexpr uint32_t kGamesOfNoteTeamField = 28;
inline constexpr uint32_t kGamesOfNoteSeeBoxScores = 29;
inline constexpr uint32_t kGamesOfNoteControlCount = 30;
inline constexpr uint32_t kReopenGamesOfNote = 0x26;  // Season > Games of Note

void GamesOfNoteInit();
void GamesOfNoteCellText(uint32_t control, uint32_t cell, CellAttributes& attributes, char* text);
uint32_t GamesOfNoteEvent(uint32_t code);
void DrawGamesOfNoteMarks();

void RegisterGamesOfNoteScreen();

}  // namespace vexo
