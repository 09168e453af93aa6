/*
 * Connects the draft with the rest of the program in two separate steps. RegisterDraftScreens has
 * each screen module define its own screens, and InstallDraftScreens stores the functions through
 * which the front end runs a draft or builds a working team from one.
 */
#include "main/screens/draft/draft_screens.h"

#include "main/frontend/services.h"
#include "main/gm/draft/drafted_league.h"
#include "main/screens/draft/draft_bid_popups.h"
#include "main/screens/draft/draft_board_screen.h"
#include "main/screens/draft/draft_driver.h"
#include "main/screens/draft/draft_order_screen.h"
#include "main/screens/draft/draft_participants_screen.h"
#include "main/screens/draft/draft_pick_popups.h"
#include "main/screens/draft/draft_profile_screen.h"
#include "main/screens/draft/draft_rules_screen.h"
#include "main/screens/draft/rotisserie_points_screens.h"
#include "main/screens/draft/team_general_manager_screen.h"

namespace vexo {

void RegisterDraftScreens() {
  RegisterDraftRulesScreen();
  RegisterDraftParticipantsScreen();
  RegisterRotisseriePointsScreens();
  RegisterTeamGeneralManagerScreen();
  RegisterDraftProfileScreen();
  RegisterDraftBoardScreen();
  RegisterDraftPickPopups();
  RegisterDraftBidPopups();
  RegisterDraftOrderScreen();
}

void InstallDraftScreens() {
  // Held by reference, so the assignments change the table itself; its other entries stay as they
  // are.
  FrontendServices& services = FrontendServiceTable();
  services.runFantasyDraft = RunFantasyDraft;
  services.buildWorkingTeamFromDraft = BuildWorkingTeamFromDraft;
}

}  // namespace vexo
