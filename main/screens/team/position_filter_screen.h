// The player group filter (screen 38): sixteen player groups and CANCEL in a pop-up over
// the screen that opens it with RunScreen(38); the leader lists and the draft filter by
// the group it returns.
#pragma once

#include <cstdint>

namespace vexo {

// Result of screen 38 for group k (0..15); CANCEL gives 1016.
inline constexpr uint32_t kFirstPlayerGroupCode = 1000;
inline constexpr uint32_t kPlayerGroupCancel = 1016;

void RegisterPositionFilterScreen();

}  // namespace vexo
