#include "main/screens/screens.h"

#include "main/frontend/screens.h"
#include "main/screens/admin/admin_screens.h"
#include "main/screens/admin/import_screen.h"
#include "main/screens/gm/gm_screens.h"
#include "main/screens/draft/draft_screens.h"
#include "main/screens/league/league_screens.h"
#include "main/screens/team/team_screens.h"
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
  RegisterImportScreens();
  RegisterDraftScreens();
}

}  // namespace vexo
