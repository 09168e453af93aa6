// The universe administration screens: creation, selection, names, adding and removing
// teams, the divisional alignment and the player editor.
#pragma once

namespace vexo {

// Puts every administration screen into the screen table.
void RegisterAdminScreens();

// Installs the universe picker, the player editor, the team builder and the text exports
// into the front end's services, and the window's key wait into the disc prompts.
void InstallAdminScreens();

}  // namespace vexo
