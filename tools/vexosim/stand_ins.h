// What vexosim puts in the place of the screens that the season engine runs: main would
// show the start-new-season and playoff-teams screens, vexosim takes the stored settings
// and the standings' choice without asking.
#pragma once

namespace vexo {

// Fills the season engine's screen entry with vexosim's stand-ins; called once at start.
void InstallVexosimStandIns();

}  // namespace vexo
