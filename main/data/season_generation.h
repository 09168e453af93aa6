// Turning a generated player's profile into one plausible season.
#pragma once

#include "main/data/player.h"

namespace vexo {

// Makes a season of batting, pitching and fielding statistics in target from the
// profile in source (as GeneratePlayer leaves it: counts per 100 at-bats or batters
// faced), smooths it, derives the ratings from it and gives them back to source.
// The caller fills target first: with a copy of source for a new player, with his
// previous season for a kept minor leaguer; fields not written here keep that.
void GenerateSeasonStatistics(PlayerRecord& source, PlayerRecord& target);

}  // namespace vexo
