// Batting page 3 of the player editor (screen 94).
#pragma once

namespace vexo {

void RegisterEditBattingSituationsPage();

}  // namespace vexo
