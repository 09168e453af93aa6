// The front end's screens in the screen table: the main menu, the team choosers, the
// pre-game option pages, the line-up exchange with its batting, defense and pitching
// screens, the head-to-head screen, the remote game screen, the saved games and the
// feature videos.
#pragma once

#include "main/ui/screen_layout.h"

namespace vexo {

// Registers every screen of the front end (once per run; again is harmless).
void RegisterFrontendScreens();

// Registration of each module's screens, called by RegisterFrontendScreens.
void RegisterMainMenuScreen();
void RegisterTeamChooserScreens();
void RegisterOptionPages();
void RegisterLineupExchangeScreen();
void RegisterRemoteGameScreen();
void RegisterHeadToHeadScreen();
void RegisterGameLineupScreens();
void RegisterGamePitchersScreen();
void RegisterLoadSavedGameScreen();
void RegisterFeatureVideosScreen();

}  // namespace vexo
