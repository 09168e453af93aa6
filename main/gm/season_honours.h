// The season end of a general-manager universe: the sixteen awards, the single-season
// records, the general managers' history and the pruning of the hall of fame.
#pragma once

#include <cstdint>

#include "main/data/team.h"

namespace vexo {

// Eight awards per league into "awards.sea"; ties go to the earlier cache slot and
// player slot.
void AssignSeasonAwards();
// Season wins x 1000 / the team's batting average x 1000; 0 for an average of 0.
uint32_t ComputeManagerAwardValue(const TeamRecord& team);

// Entries 0..12 of "records.use" against every player's simulated season.
void CheckSeasonRecords();

// Seasons, best and worst season and score of every cached team's manager.
void UpdateGeneralManagerHistory();

// Rewrites "hallof.fam" without the entries inducted more than 200 years ahead; the
// old file stays unless the copy is complete.
void PruneHallOfFame();

}  // namespace vexo
