// Utilities > "Edit Team Names" (screen 61): the name, home town and abbreviation of a
// team of the loaded universe, typed into three fields and stored with DONE.
#pragma once

namespace vexo {

void RegisterEditTeamNamesScreen();

}  // namespace vexo
