// Puts the general manager's operations where the season engine calls them.
#pragma once

namespace vexo {

// Fills the season hooks of the computer general managers' day, the new season's
// free-agent pool and the default scouting emphasis.
void InstallGeneralManager();

}  // namespace vexo
