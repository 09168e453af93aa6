// Utilities > "Edit Team Colors" (screen 62): the two colour schemes of each team of the
// leagues, chosen from swatches while a preview shows a uniform in them.
#pragma once

#include <cstdint>

#include "main/data/team.h"

namespace vexo {

// The first-set swatch n (0..19) shows the middle shade of scheme n, the second-set
// swatch 20 + n that of second-set scheme n; the colour boxes take their fill from them.
uint16_t ReadSwatchColour(int swatch);

void RegisterEditTeamColorsScreen();

}  // namespace vexo
