// "LOAD GAME" (screen 24, Main > Load Saved Game): the saved games of the loaded
// universe, one line each, five lines of detail for the one selected, and LOAD GAME,
// which hands it to the action program.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "main/data/screen_numbers.h"
#include "main/ui/screen_table.h"

namespace vexo {

inline constexpr uint32_t kSavedGameRows = 10;
inline constexpr uint32_t kSavedGameFirstDetail = 10;
inline constexpr uint32_t kSavedGameDetails = 5;
inline constexpr uint32_t kLoadGameButton = 15;
inline constexpr uint8_t kNoSavedGame = 255;

extern std::vector<std::string> SavedGameNames;
extern uint8_t SavedGameSelected;  // index into SavedGameNames, or 255

// The menu entry: runs the screen; a loaded game ends the main loop with hand-over code
// 3 (0x4000 returned), any other result is returned.
uint32_t RunLoadSavedGame();

void LoadSavedGameInit();
void LoadSavedGameCellText(uint32_t control, uint32_t cell, CellAttributes& attributes, char* text);
uint32_t LoadSavedGameEvent(uint32_t code);
// Mode 2 reloads the picture first; reset puts the list on its first entry.
void RedrawLoadSavedGameScreen(int mode, bool reset);

void RegisterLoadSavedGameScreen();

void RegisterLoadSavedGameScreen();

}  // namespace vexo
