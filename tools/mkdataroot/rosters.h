// A stock team's roster: 16 batters and 11 pitchers made by the project's own player
// and season generators, each in the five blocks as a new-season reset leaves them in
// a universe without the general-manager challenge.
#pragma once

#include "main/data/team.h"

namespace vexo::mkdataroot {

constexpr int kStockBatters = 16;
constexpr int kStockPitchers = 11;

// Fills roster slots 0..26 of the team: batters first, then five starters, five
// relievers and a closer. Each is the pick of several drawn players: a batter the best
// hitter of his draws (the regulars, slots 0..8, picked more strictly than the bench),
// each draw a fielder of his position with the bat of a field position the team's
// shuffle gives him; a pitcher the one whose opponents' line comes nearest the
// regulars' hitting. Block 0 is the generated season, blocks 2 and 4 copies of it,
// block 1 empty but for block 0's identity and ratings, block 3 the rating baseline.
// The name lists must be open. Draws from RandomBelow.
void FillStockRoster(TeamRecord& team);

}  // namespace vexo::mkdataroot
