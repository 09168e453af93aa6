// Where the standings rows sit: the same grid on the standings screens and on the
// standings views shown while the season plays.
#pragma once

#include <cstdint>

#include "main/ui/screen_layout.h"

namespace vexo {

inline constexpr uint16_t kStandingsPicture = 1;                  // "stand3.cmp"
inline constexpr uint16_t kSingleDivisionStandingsPicture = 106;  // "stand3a.cmp"

// Where the cells of a row after the team name begin.
inline constexpr uint16_t kStandingsCellStarts[8] = {296, 327, 358, 401, 444, 487, 539, 582};
inline constexpr int kRowsWidth = 438;

// With divisions: the blocks top to bottom and the divisions they show.
inline constexpr int kBlockDivisions[3] = {0, 2, 1};
inline constexpr int kBlockTops[3] = {93, 213, 334};
inline constexpr int kRowsLeft = 187, kRowHeight = 12, kRowPitch = 13;

// Without divisions: a block per league.
inline constexpr int kLeagueTops[2] = {94, 251};
inline constexpr int kWideRowsLeft = 186, kWideRowHeight = 13, kWideRowPitch = 14;

// A standings row at (left, top) with its cell separators.
inline void AddStandingsRow(ScreenLayout& layout, int left, int top, int height) {
  const uint16_t* s = kStandingsCellStarts;
  layout.Row(left, top, kRowsWidth, {s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7]}, height);
}

}  // namespace vexo
