// The team management screens: line-ups, batting order, rotation and bullpen, roster and
// staff, manager profile, team strengths and the player card.
#pragma once

namespace vexo {

// Puts every team screen into the screen table.
void RegisterTeamScreens();

// Installs the player card, the player selection and the roster editor into the front
// end's services.
void InstallTeamScreens();

}  // namespace vexo
