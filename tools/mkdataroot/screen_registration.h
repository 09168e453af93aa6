// Every screen folder's registration function, called once so that the screen table
// holds every screen built so far with its art. The generator draws the backgrounds of
// what it finds there; the tests of the generated art walk the same table.
#pragma once

#include "main/frontend/screens.h"
#include "main/screens/league/league_screens.h"
#include "main/ui/dialogs.h"
#include "main/ui/help.h"

namespace vexo::mkdataroot {

inline void RegisterAllScreens() {
  RegisterFrontendScreens();
  RegisterDialogScreens();
  RegisterHelpScreen();
  RegisterLeagueScreens();
}

}  // namespace vexo::mkdataroot
