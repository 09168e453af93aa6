// Add/Remove Teams (screen 43, League > "Add/Remove Teams"): the loaded universe's team
// files beside a source universe's. A source team dragged into the left list is copied
// into the universe as a team of no league; a team dragged out of the left list is
// deleted; RESTORE brings the folder back as it was when the screen opened. Leaving
// after a removal renumbers the leagues and resets the season.
#pragma once

#include "main/screens/admin/add_remove_teams_form.h"

namespace vexo {

// The lists while the screen runs (for its tests).
extern TeamLists AddRemoveLists;

void RegisterAddRemoveTeamsScreen();

}  // namespace vexo
