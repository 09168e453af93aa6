// The player roster (54) and pitching staff (55) screens: the WorkingTeam's batters or
// pitchers, the active ones above and the reserves below; a reserve is activated by
// exchanging him with an active player, RESTORE undoes every change, and each screen
// leads to the other.
#pragma once

#include <cstdint>

namespace vexo {

// The buttons of the two screens.
inline constexpr uint32_t kRosterOtherScreenButton = 24, kRosterRestoreButton = 25;
inline constexpr uint32_t kStaffOtherScreenButton = 16, kStaffRestoreButton = 17;

void RegisterRosterScreens();

}  // namespace vexo
