// One number per player for the decisions that rest on it: worth from the rating
// baseline (100 = a player at the norm), worth against the universe's average rates
// (100 = league average), production points and season values for honours.
//
// Position tables cover the codes that have weights; any other position code weighs
// 0 (what the tables give the designated hitter), so no lookup leaves a table.
#pragma once

#include <cstdint>

#include "main/data/league.h"
#include "main/data/player.h"
#include "main/data/team.h"

namespace vexo {

// Hands: 0 left, 1 right, 2 (or more) the mean over both. Items 0 singles .. 5
// strikeouts as in LeagueAverages. Mean over the leagues that have teams, per 1000.
int GetUniverseAverageRate(const UniverseRecord& universe, int batterHand, int pitcherHand, int item);

// Expected fielding average x 1000 of a position code; 950 outside 1..8.
int ExpectedFieldingAverage(int position);

// Worth of a rating-baseline record (batting and pitching counters are percentages of
// the norm), >= 0.
int ComputePlayerRatingValue(const PlayerRecord& baseline);
// The same weighted by the club's first three manager settings, >= 0.
int ComputePlayerValueForTeam(const TeamHeader& team, const PlayerRecord& baseline);
// Worth of split statistics measured against the universe's averages, >= 0.
int ComputePlayerValueVersusAverages(const UniverseRecord& universe, const TeamHeader& team,
                                     const PlayerRecord& player);
// Production points of a statistics record (hall of fame), >= 0.
int ComputeSeasonProductionPoints(const PlayerRecord& player);
// Value of a season for the awards; a pitcher's can be negative.
int ComputePlayerStatValue(const PlayerRecord& player);
// A pitcher's season value; 0 for a position player.
int ComputePitcherStatValue(const PlayerRecord& player);

}  // namespace vexo
