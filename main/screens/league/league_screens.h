// The league and season screens in the screen table.
#pragma once

namespace vexo {

// Registers every screen of the league screens (again is harmless).
void RegisterLeagueScreens();

}  // namespace vexo
