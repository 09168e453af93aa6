// The player pop-ups that other screens open over themselves: the player card with its
// seven pages, the player group filter (screen 38) and the select-a-player list (screen
// 107).
#pragma once

namespace vexo {

// Puts the pop-ups into the screen table.
void RegisterPlayerCardScreens();

}  // namespace vexo
