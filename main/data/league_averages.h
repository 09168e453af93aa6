// Statistics totals: summing one player's counters into another record, a team's
// totals, and the league-wide rates of the plate-appearance outcomes that the
// simulation and the valuations compare players with.
//
// A league's averages are rebuilt by ClearLeagueTotals, AddTeamToLeagueTotals for
// each of its teams, then StoreLeagueAverages.
#pragma once

#include <cstdint>

#include "main/data/league.h"
#include "main/data/player.h"
#include "main/data/team.h"

namespace vexo {

enum LeagueTotalsGroup : int {
  kBattersAndPitchers = 0,  // the group the averages are built from
  kBattersOnly = 1,
  kPitchersOnly = 2,
  kLeagueTotalsGroups = 3,
};
// Items of a totals entry: the six outcomes and the plate appearances.
constexpr int kTotalsItems = 7;
constexpr int kTotalsPlateAppearances = 6;

// Counts by [group][pitcher hand][batter side][item].
struct LeagueTotalsTable {
  int32_t counts[kLeagueTotalsGroups][2][2][kTotalsItems];
};
extern LeagueTotalsTable LeagueTotals;

void ClearLeagueTotals();

// Adds the playing copies of the team's players ("EMPTY" placeholders skipped). A
// player whose extra-base hits against one hand exceed his hits there has them
// zeroed in the record, so all his hits count as singles.
void AddTeamToLeagueTotals(TeamRecord& team);

// Which base-rate table applies: 0 plain, 1 general-manager ("GM_" folder), 2
// situational mode 2, 3 both.
int SelectBaseRateTable(const UniverseRecord& universe);

// Stores the averages of LeagueTotals, scaled by the universe's base-rate table, into
// the league.
void StoreLeagueAverages(LeagueRecord& league, const UniverseRecord& universe);

// Adds every statistics counter of source into destination, each wrapping at its own
// width, innings with the thirds carried. Identity, ratings and status of the
// destination are left as they were and mean nothing afterwards.
void AddPlayerStats(const PlayerRecord& source, PlayerRecord& destination);

// The totals of the team's used players in statistics view 0, 1 or 2, as one record;
// all zero for another view or a team without players.
void SumTeamStats(const TeamRecord& team, uint8_t view, PlayerRecord& out);

}  // namespace vexo
