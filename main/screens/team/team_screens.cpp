#include "main/screens/team/team_screens.h"

#include "main/screens/team/batting_order_screen.h"
#include "main/screens/team/manager_profile_screen.h"
#include "main/screens/team/pitching_rotation_screen.h"
#include "main/screens/team/player_card_screens.h"
#include "main/screens/team/roster_editor_screens.h"
#include "main/screens/team/roster_screens.h"
#include "main/screens/team/stadium_selection_screen.h"
#include "main/screens/team/stadium_viewer_screen.h"
#include "main/screens/team/starting_defense_screen.h"
#include "main/screens/team/strength_screens.h"

namespace vexo {

void RegisterTeamScreens() {
  RegisterRosterScreens();
  RegisterStrengthScreens();
  RegisterManagerProfileScreen();
  RegisterStartingDefenseScreen();
  RegisterBattingOrderScreen();
  RegisterPitchingRotationScreen();
  RegisterPlayerCardScreens();
  RegisterStadiumSelectionScreen();
  RegisterRosterEditorScreens();
  RegisterStadiumViewerScreen();
}

}  // namespace vexo
