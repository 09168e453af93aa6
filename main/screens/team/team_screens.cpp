/*
 * Joins the team screens to the rest of the program in two separate steps: one registers the
 * screens, the other puts three functions into the front end's service table. Screens such as the
 * line-up editors then reach the player card through that table instead of calling it directly.
 */
#include "main/screens/team/team_screens.h"

#include "main/frontend/services.h"
#include "main/screens/team/player_card.h"
#include "main/screens/team/player_selection.h"
#include "main/screens/team/player_selection_screen.h"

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
namespace {

uint32_t ShowCardService(TeamRecord& team, int slot) {
  // The range is checked on the int before the cast; otherwise slot 256 would wrap to 0 and open
  // the wrong player's card.
  return slot >= 0 && slot < kPlayersPerBlock ? ShowPlayerCard(team, static_cast<uint8_t>(slot)) : kKeepScreen;
}

uint32_t SelectPlayerService(int kind, TeamRecord& team, uint32_t* slot) {
  // The selection leaves its slot in the global SelectedPlayerSlot, which is copied out only after
  // the call. It is copied whatever the result, so the caller must look at the result first;
  // `slot` must not be null.
  const uint32_t result = SelectPlayerFromTeam(kind, team);
  *slot = SelectedPlayerSlot;
  return result;
}

}  // namespace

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

void InstallTeamScreens() {
  // A reference to the shared table: the three entries are replaced in place and the others keep
  // their values.
  FrontendServices& services = FrontendServiceTable();
  services.showPlayerCard = ShowCardService;
  services.selectPlayerFromTeam = SelectPlayerService;
  services.runRosterEditor = RunRosterEditor;
}

}  // namespace vexo
