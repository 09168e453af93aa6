#include "main/frontend/screens.h"

namespace vexo {

void RegisterFrontendScreens() {
  RegisterMainMenuScreen();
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
