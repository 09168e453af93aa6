/*
 * Both functions only call into the other areas in a fixed order and keep no state of their own;
 * InstallProgram fills the screen table before the first Install function runs.
 */
#include "main/screens/screens.h"

#include "main/frontend/application.h"
#include "main/frontend/screens.h"
#include "main/gm/draft/fantasy_draft.h"
#include "main/gm/install.h"
#include "main/screens/admin/admin_screens.h"
#include "main/screens/admin/import_screen.h"
#include "main/screens/gm/gm_screens.h"
#include "main/screens/draft/draft_screens.h"
#include "main/screens/league/league_screens.h"
#include "main/screens/team/team_screens.h"
#include "main/ui/dialog_services.h"
#include "main/ui/dialogs.h"
#include "main/ui/help.h"

namespace vexo {

void RegisterAllScreens() {
  RegisterDialogScreens();
  RegisterHelpScreen();
  RegisterFrontendScreens();
  RegisterLeagueScreens();
  RegisterTeamScreens();
  RegisterGmScreens();
  RegisterAdminScreens();
  // The import screens share the admin folder but have a registration function of their own, so
  // both calls are needed.
  RegisterImportScreens();
  RegisterDraftScreens();
}

void InstallProgram() {
  RegisterAllScreens();
  InstallDialogServices();
  InstallFrontend();
  InstallGeneralManager();
  InstallFantasyDraft();
  InstallLeagueScreens();
  InstallTeamScreens();
  InstallGmScreens();
  InstallAdminScreens();
  InstallDraftScreens();
}

}  // namespace vexo
