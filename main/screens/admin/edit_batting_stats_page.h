// Batting page 2 of the player editor (screen 93).
#pragma once

namespace vexo {

void RegisterEditBattingStatsPage();

}  // namespace vexo
