// Who counts for the statistical leaders, and how long the seasons of history were.
#pragma once

#include <cstdint>

#include "main/data/league.h"
#include "main/data/player.h"

namespace vexo {

// Which statistics the qualification is judged on: 0 the historical season, 1 the
// simulated season (prorated while it runs), 2 and above (career and the other views)
// the full simulated season.
enum LeaderSeason : int { kHistoricalSeason = 0, kSimulatedSeason = 1 };

// Games per team of a historical season (90 before 1871, 162 from 1996).
int GetHistoricalSeasonLength(int year);

// A batter qualifies with 3.1 plate appearances per team game, a pitcher with one inning.
bool QualifiesForLeaders(const UniverseRecord& universe, const PlayerRecord& player, int season);

}  // namespace vexo
