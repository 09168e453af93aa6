// The league and season screens in the screen table.
#pragma once

#include <vector>

#include "main/frontend/screen_layout.h"

namespace vexo {

// Registers every screen of the league screens (again is harmless).
void RegisterLeagueScreens();

// The texts painted into a league screen's background (empty for other numbers).
const std::vector<ScreenLabel>& LeagueScreenLabels(int screen);

}  // namespace vexo
