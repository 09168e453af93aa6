// The statistical leaders (screen 35, Season > Statistical Leaders): the players of the
// universe, of one team or of one position group, or the teams themselves, in the order
// of any of 75 batting, pitching and fielding categories, for the historical or
// simulated season, the career or the simulated post-season, both leagues or one,
// against all pitchers or one hand. SIT STATS switches to the situational leaders.
#pragma once

#include <cstdint>

#include "main/data/screen_numbers.h"

namespace vexo {

inline constexpr uint32_t kShowStatisticalLeaders = 257, kShowSituationalLeaders = 258;

// Season > Statistical Leaders: screen 35 and screen 99 in turn as each asks, until one
// leaves otherwise; DONE gives 0x4000.
uint32_t RunLeadersScreens();

void RegisterStatisticalLeadersScreen();

}  // namespace vexo
