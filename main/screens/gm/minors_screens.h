// The call-up screens (screen 46, GM Options > "Call Up Minors", for batters, and 47
// for pitchers, opened from it): a user-managed team's roster above, its available minor
// leaguers below; a minor leaguer dragged onto a roster row is called up (replacing the
// player the row shows), and a right click on him asks the scout whether to keep him.
#pragma once

#include <cstdint>

#include "main/ui/screen_table.h"

namespace vexo {

inline constexpr uint32_t kCallUpRosterRows = 16;
inline constexpr uint32_t kFirstMinorsRow = 16;
inline constexpr uint32_t kCallUpMinorsRows = 6;
inline constexpr uint32_t kCallUpRows = kFirstMinorsRow + kCallUpMinorsRows;
inline constexpr uint32_t kCallUpOtherKind = 22, kCallUpRestore = 23, kCallUpTeamName = 24, kCallUpOtherTeam = 25;
inline constexpr uint32_t kCallUpControls = 26;

// Runs screen 46 and returns its leaving code.
uint32_t RunMinorsScreen();

void CallUpBattersInit();
void CallUpPitchersInit();
void CallUpCellText(uint32_t control, uint32_t cell, CellAttributes& attributes, char* text);
uint32_t CallUpBattersEvent(uint32_t code);
uint32_t CallUpPitchersEvent(uint32_t code);

void RegisterMinorsScreens();

}  // namespace vexo
