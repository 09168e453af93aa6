// The universe administration screens: creation, selection, names, adding and removing
// teams and the divisional alignment.
#pragma once

namespace vexo {

// Puts every administration screen into the screen table and installs the universe
// picker into the front end's services.
void RegisterAdminScreens();

}  // namespace vexo
