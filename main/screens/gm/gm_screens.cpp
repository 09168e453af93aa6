/*
 * Connects the general-manager screens to the rest of the program in two separate steps: one
 * defines the screens, the other fills entries of the front end's service table with functions.
 * Neither step calls the other.
 */
#include "main/screens/gm/gm_screens.h"

#include "main/frontend/services.h"
#include "main/gm/general_managers.h"
#include "main/gm/gm_challenge.h"
#include "main/screens/gm/awards_screen.h"
#include "main/screens/gm/free_agent_screens.h"
#include "main/screens/gm/gm_review_screen.h"
#include "main/screens/gm/gm_set_up_screen.h"
#include "main/screens/gm/league_news_screen.h"
#include "main/screens/gm/minors_screens.h"
#include "main/screens/gm/scouting_emphasis_screen.h"
#include "main/screens/gm/scouting_report_screen.h"
#include "main/screens/gm/trade_offers_screen.h"
#include "main/screens/gm/trades_screen.h"
#include "main/screens/gm/year_in_review_screen.h"

namespace vexo {

void RegisterGmScreens() {
  RegisterLeagueNewsScreen();
  RegisterTradeOffersScreen();
  RegisterFreeAgentScreens();
  RegisterGmSetUpScreen();
  RegisterTradesScreen();
  RegisterMinorsScreens();
  RegisterScoutingReportScreen();
  RegisterGmReviewScreen();
  RegisterAwardsScreen();
  RegisterYearInReviewScreen();
  RegisterScoutingEmphasisScreen();
}

void InstallGmScreens() {
  // The table is taken by reference, so these assignments change the shared one. Only three
  // entries are set; the others keep what they held.
  FrontendServices& services = FrontendServiceTable();
  services.runMinorsScreen = RunMinorsScreen;
  services.listUserManagedTeams = ListUserManagedTeams;
  services.beginGmChallenge = BeginGmChallenge;
}

}  // namespace vexo
