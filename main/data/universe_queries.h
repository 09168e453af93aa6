// Small questions about the loaded universe's shape that several subsystems ask.
#pragma once

#include "main/data/league.h"

namespace vexo {

// 1 when no league has teams in its second or third division (universe header bytes
// 627, 628, 630 and 631 all 0), else 0.
int IsSingleDivisionUniverse(const UniverseRecord& universe);

// 0..2: how many of the two leagues have teams (their division sizes do not sum to 0).
int CountPopulatedLeagues(const UniverseRecord& universe);

}  // namespace vexo
