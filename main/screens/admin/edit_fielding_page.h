// The fielding page of the player editor (screen 98).
#pragma once

namespace vexo {

void RegisterEditFieldingPage();

}  // namespace vexo
