#include "main/screens/team/team_screens.h"

#include "main/screens/team/batting_order_screen.h"
#include "main/screens/team/pitching_rotation_screen.h"
#include "main/screens/team/starting_defense_screen.h"

namespace vexo {

void RegisterTeamScreens() {
  RegisterStartingDefenseScreen();
  RegisterBattingOrderScreen();
  RegisterPitchingRotationScreen();
}

}  // namespace vexo
