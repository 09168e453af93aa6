// The park files "sdms40\" + stem + ".cfg" and the table of the 28 known parks.
#pragma once

#include <string_view>

#include "main/data/system.h"

namespace vexo {

// The parks loaded by LoadStadiumConfigs, in the order of kStadiumStems.
extern StadiumTable LoadedStadiums;

// Reads the park file of that stem from the working folder, else from the data root;
// false (destination unchanged) when it opens in neither.
bool ReadStadiumConfig(std::string_view stem, StadiumRecord& destination);

// Fills the first 28 slots of LoadedStadiums from the park files, reusing the records
// a previous call left; a park whose file opens nowhere is all zero. Slots 28..49 stay
// empty. Returns the number of parks read.
int LoadStadiumConfigs();

// Frees every slot of LoadedStadiums.
void FreeStadiumConfigs();

}  // namespace vexo
