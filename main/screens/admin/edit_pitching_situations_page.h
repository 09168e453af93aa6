// Pitching page 3 of the player editor (screen 97).
#pragma once

namespace vexo {

void RegisterEditPitchingSituationsPage();

}  // namespace vexo
