// The universe administration screens: creation, selection, names, adding and removing
// teams, the divisional alignment and the player editor.
#pragma once

namespace vexo {

// Puts every administration screen into the screen table and installs the universe
// picker and the player editor into the front end's services.
void RegisterAdminScreens();

}  // namespace vexo
