// Puts the general manager's operations where the season engine calls them.
#pragma once

namespace vexo {

// Fills the season hooks of the computer general managers' day, the new season's
// free-agent pool, the default scouting emphasis, the minor leagues, the off-season's
// player steps and the season end's awards, records and hall of fame.
void InstallGeneralManager();

}  // namespace vexo
