/*
 * Enters the front end's screens in the screen table by calling each group's own registration in
 * turn; a new group of screens needs its call added here.
 */
#include "main/frontend/screens.h"

#include "main/frontend/feature_videos_screen.h"
#include "main/frontend/game_lineup_screens.h"
#include "main/frontend/game_options.h"
#include "main/frontend/game_pitchers_screen.h"
#include "main/frontend/head_to_head_screen.h"
#include "main/frontend/lineup_exchange_screen.h"
#include "main/frontend/load_saved_game_screen.h"
#include "main/frontend/main_menu_screen.h"
#include "main/frontend/remote_game_screen.h"
#include "main/frontend/team_choosers.h"

namespace vexo {

void RegisterFrontendScreens() {
  RegisterMainMenuScreen();
  // This one call covers four screens: the one-team and the several-team chooser, each for three
  // divisions and for a single division.
  RegisterTeamChooserScreens();
  RegisterOptionPages();
  RegisterLineupExchangeScreen();
  RegisterRemoteGameScreen();
  RegisterHeadToHeadScreen();
  RegisterGameLineupScreens();
  RegisterGamePitchersScreen();
  RegisterLoadSavedGameScreen();
  RegisterFeatureVideosScreen();
}

}  // namespace vexo
