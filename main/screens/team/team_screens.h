// The team management screens: line-ups, batting order, rotation and bullpen, roster and
// staff, manager profile, team strengths and the player card.
#pragma once

namespace vexo {

// Puts every team screen into the screen table and installs the player card and the
// player selection into the front end's services.
void RegisterTeamScreens();

}  // namespace vexo
