// A player's rating baseline and the projection of a season from it.
//
// The baseline (block 3 of a team) condenses a season of statistics into rates as a
// percentage of a fixed norm; the projection scales every rate by an age curve and a
// random factor, turns it into counts for a season of fixed size, smooths it and
// derives the season's ratings (the playing copy, block 4).
#pragma once

#include <cstdint>

#include "main/data/player.h"

namespace vexo {

// Writes the baseline record from the source's statistics and ratings; marks the
// source's availability 255 and the baseline's 63. The baseline's fielding counters
// keep what they held.
void RecalculateRatingsFromStats(PlayerRecord& source, PlayerRecord& baseline);

// Projects a season at the given age (taken as 20..49) from the baseline into the
// target and derives the target's ratings anew, endurance, control and velocity within
// 2 of the target's previous values and arm and range within 2 of the aged baseline.
// Only the target is written, except that the baseline's speed is repaired to 1..12.
void RegenerateRatings(PlayerRecord& baseline, PlayerRecord& target, uint8_t age);

}  // namespace vexo
