// The stadium information screen (screen 22): the game option pages open it with
// RunScreen(22) to choose the park of the coming game and adjust its wind, climate
// values and park value in the CurrentGame; it returns 256 when left with DONE.
#pragma once

namespace vexo {

void RegisterStadiumSelectionScreen();

}  // namespace vexo
