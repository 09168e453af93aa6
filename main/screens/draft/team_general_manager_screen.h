// The team general managers (screen 113): whether the user or the computer picks for
// each drafting team. The choices take effect at once.
#pragma once

namespace vexo {

void RegisterTeamGeneralManagerScreen();

}  // namespace vexo
