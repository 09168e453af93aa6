// The general-manager set-up screen (screen 44, GM Options > "GM Set Up"): the user's
// teams with their managers on the left, the computer-managed teams on the right; a team
// dragged to the left gets a user general manager under the name typed for him, one
// dragged off the left goes back to a computer manager.
#pragma once

#include <cstdint>

#include "main/ui/screen_table.h"

namespace vexo {

inline constexpr uint32_t kGmListRows = 16;
inline constexpr uint32_t kFirstComputerRow = kGmListRows;
inline constexpr uint32_t kGmSetUpControls = 2 * kGmListRows;

void GmSetUpInit();
void GmSetUpCellText(uint32_t control, uint32_t cell, CellAttributes& attributes, char* text);
uint32_t GmSetUpEvent(uint32_t code);

// Closes the gaps of both team lists, keeping their order.
void CompactGmLists();

void RegisterGmSetUpScreen();

}  // namespace vexo
