// Pulling a made-up season back into plausible bounds before ratings are derived from
// it: too many walks or home runs, an average below .220 or far above .350.
#pragma once

#include "main/data/player.h"

namespace vexo {

// Adjusts the batting counts, and for a pitcher the pitching counts and games
// started, one hit, walk or home run at a time and partly at random; then repairs
// the ratings (RepairPlayerRatings).
void SmoothGeneratedSeason(PlayerRecord& player);

}  // namespace vexo
