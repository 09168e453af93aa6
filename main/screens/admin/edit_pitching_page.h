// Pitching page 1 of the player editor (screen 95).
#pragma once

namespace vexo {

void RegisterEditPitchingPage();

}  // namespace vexo
