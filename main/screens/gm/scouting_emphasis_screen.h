// The scouting-emphasis screen (screen 48, GM Options > "Scouting Emphasis"): eleven
// sliders set the weights by which a user-managed team's new minor leaguers are drawn.
#pragma once

#include <cstdint>

#include "main/ui/screen_table.h"

namespace vexo {

inline constexpr uint32_t kEmphasisTeamName = 0, kEmphasisOtherTeam = 1, kEmphasisRestore = 2;
inline constexpr uint32_t kEmphasisControls = 3;

void ScoutingEmphasisInit();
void ScoutingEmphasisCellText(uint32_t control, uint32_t cell, CellAttributes& attributes, char* text);
uint32_t ScoutingEmphasisEvent(uint32_t code);

void RegisterScoutingEmphasisScreen();

}  // namespace vexo
