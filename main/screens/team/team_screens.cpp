#include "main/screens/team/team_screens.h"

#include "main/screens/team/manager_profile_screen.h"
#include "main/screens/team/roster_screens.h"
#include "main/screens/team/strength_screens.h"

namespace vexo {

void RegisterTeamScreens() {
  RegisterRosterScreens();
  RegisterStrengthScreens();
  RegisterManagerProfileScreen();
}

}  // namespace vexo
