// Pitching page 2 of the player editor (screen 96).
#pragma once

namespace vexo {

void RegisterEditPitchingStatsPage();

}  // namespace vexo
