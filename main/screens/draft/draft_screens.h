// The fantasy draft's screens: rules, participants and general managers, the draft
// board with its pick, bid and order pop-ups, the profiles and the points lists, put
// into the screen table and the front end's services together. Each screen's own module
// offers what the draft's driver starts.
#pragma once

namespace vexo {

// Puts every draft screen into the screen table.
void RegisterDraftScreens();

// Installs the draft into the front end's services (Main > "Fantasy Draft" and the team
// chooser's draft teams).
void InstallDraftScreens();

}  // namespace vexo
