// The points lists (screens 111 for batters, 112 for pitchers): the live pool players
// who came from one team, with their points typed in one row at a time.
#pragma once

#include <cstdint>

namespace vexo {

inline constexpr uint32_t kBatterPointRows = 24;
inline constexpr uint32_t kPitcherPointRows = 18;

// The row whose players the lists show.
extern int PointsRowShown;

void RegisterRotisseriePointsScreens();

// Draft Setup > "Edit Rotisserie Points".
uint32_t EditRotisseriePoints();

}  // namespace vexo
