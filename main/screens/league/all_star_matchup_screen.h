// The all-star matchup (screen 4, "Season" > "All-Star Matchup"): the user picks the
// statistics by which the all-stars are chosen, and PLAY BALL builds both all-star
// teams (main/season/all_star.h) and hands the game to the action program.
#pragma once

#include <cstdint>

#include "main/data/screen_numbers.h"
#include "main/ui/screen_layout.h"
#include "main/ui/screen_table.h"

namespace vexo {

// Controls in descriptor order: the three choices' text fields, PLAY BALL, their boxes.
inline constexpr uint32_t kFirstAllStarChoice = 0;  // modes 0..2 in fields 0..2
inline constexpr uint32_t kAllStarPlayBall = 3;
inline constexpr uint32_t kFirstAllStarModeBox = 4;  // modes 0..2 in boxes 4..6
inline constexpr uint32_t kAllStarMatchupControlCount = 7;

// The statistics the all-stars are chosen by: 0 historical, 1 the simulated season,
// 2 career. Back to 0 whenever the screen opens.
extern uint8_t AllStarSelectionMode;

// "Season" > "All-Star Matchup": refuses a universe of one league with a notice (0x4000);
// otherwise runs the screen and, on PLAY BALL, builds the teams and returns what the
// hand-over returns; any other leaving code comes back as it is.
uint32_t RunAllStarMatchup();

void AllStarMatchupInit();
void AllStarMatchupCellText(uint32_t control, uint32_t cell, CellAttributes& attributes, char* text);
uint32_t AllStarMatchupEvent(uint32_t code);

// Draws the screen again: mode 1 from the BackgroundImage, mode 2 from its picture; presents.
void RedrawAllStarMatchup(int mode);
// The tick in the box of mode 0..2.
void DrawAllStarModeMark(uint8_t mode);

// Registers the screen.
void RegisterAllStarMatchupScreen();

}  // namespace vexo
