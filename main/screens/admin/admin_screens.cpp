/*
 * Connects the administration screens to the rest of the program in two separate steps: one enters
 * the screens in the screen table, the other places functions in the front end's service table, so
 * that they can be called through it.
 */
#include "main/screens/admin/admin_screens.h"

#include "main/frontend/services.h"
#include "main/screens/admin/add_remove_teams_screen.h"
#include "main/screens/admin/assign_stadiums_screen.h"
#include "main/screens/admin/create_universe_screen.h"
#include "main/screens/admin/disc_prompt_keys.h"
#include "main/screens/admin/divisional_alignment_screen.h"
#include "main/screens/admin/edit_team_colors_screen.h"
#include "main/screens/admin/edit_team_names_screen.h"
#include "main/screens/admin/edit_universe_screen.h"
#include "main/screens/admin/import_screen.h"
#include "main/screens/admin/import_stadium_list_screen.h"
#include "main/screens/admin/league_names_screen.h"
#include "main/screens/admin/player_editor.h"
#include "main/screens/admin/single_division_alignment_screen.h"
#include "main/screens/admin/stadium_list_screen.h"
#include "main/screens/admin/team_builder_screens.h"
#include "main/screens/admin/universe_selection_screen.h"

namespace vexo {

// A new administration screen needs its own register call in this list; including its header alone
// enters nothing.
void RegisterAdminScreens() {
  RegisterCreateUniverseScreen();
  RegisterAddRemoveTeamsScreen();
  RegisterDivisionalAlignmentScreen();
  RegisterSingleDivisionAlignmentScreen();
  RegisterEditUniverseScreen();
  RegisterLeagueNamesScreen();
  RegisterUniverseSelectionScreen();
  RegisterPlayerEditorScreens();
  RegisterEditTeamNamesScreen();
  RegisterEditTeamColorsScreen();
  RegisterAssignStadiumsScreen();
  RegisterTeamBuilderScreens();
  RegisterStadiumListScreen();
  RegisterImportStadiumListScreen();
}

void InstallAdminScreens() {
  // A reference, so the assignments change the shared table itself; a copy would be lost on
  // return.
  FrontendServices& services = FrontendServiceTable();
  services.pickUniverse = PickUniverse;
  services.runPlayerEditor = RunPlayerEditor;
  services.createNewTeam = CreateNewTeam;
  services.exportTeamText = ExportTeamTextCommand;
  services.exportUniverseText = ExportUniverseTextCommand;
  // The disc prompts are not reached through the service table, so they are set up by their own
  // call.
  InstallDiscPromptKeys();
}

}  // namespace vexo
