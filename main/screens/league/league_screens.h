// The league and season screens in the screen table.
#pragma once

namespace vexo {

// Registers every screen of the league screens (again is harmless).
void RegisterLeagueScreens();

// Installs the standings, leaders and all-star screens into the front end's services and
// the views shown while the days play into the season hooks.
void InstallLeagueScreens();

}  // namespace vexo
