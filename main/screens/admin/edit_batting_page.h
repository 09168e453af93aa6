// Batting page 1 of the player editor (screen 92).
#pragma once

namespace vexo {

void RegisterEditBattingPage();

}  // namespace vexo
