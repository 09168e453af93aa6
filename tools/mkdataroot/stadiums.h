// The 28 park files "sdms40\" + stem + ".cfg", one for each park stem the game knows:
// fictional parks with plausible fences, climate, wind, attendance and capacity. The
// bytes only the action program reads stay zero.
#pragma once

#include <string>
#include <vector>

#include "main/data/system.h"

namespace vexo::mkdataroot {

// The parks in the order of kStadiumStems, drawn from RandomBelow.
std::vector<StadiumRecord> MakeStadiums();

// Writes each park under the stem of its place.
bool WriteStadiums(const std::string& folder, const std::vector<StadiumRecord>& parks);

}  // namespace vexo::mkdataroot
