// The team strength screens: the WorkingTeam's ratings as bars of 20 to 100, by field
// position (123), for the pitching staff (128) and by team attribute (124). They change
// nothing; the positional and pitcher screens lead to each other.
#pragma once

#include <cstdint>

namespace vexo {

inline constexpr uint32_t kStrengthTitle = 0, kStrengthSwitchButton = 1;

void RegisterStrengthScreens();

}  // namespace vexo
