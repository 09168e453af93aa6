// The front end's screens in the screen table: the main menu, the team choosers, the
// pre-game option pages, the line-up exchange with its batting, defense and pitching
// screens, the head-to-head screen and the remote game screen.
#pragma once

#include <vector>

#include "main/frontend/screen_layout.h"

namespace vexo {

// Registers every screen of the front end (once per run; again is harmless).
void RegisterFrontendScreens();

// The texts painted into a front-end screen's background (empty for other numbers).
const std::vector<ScreenLabel>& FrontendScreenLabels(int screen);
// The plates and slider tracks painted there likewise.
const std::vector<ScreenPlate>& FrontendScreenPlates(int screen);

// Registration of each module's screens, called by RegisterFrontendScreens.
void RegisterMainMenuScreen();
void RegisterTeamChooserScreens();
void RegisterOptionPages();
void RegisterLineupExchangeScreen();
void RegisterRemoteGameScreen();
void RegisterHeadToHeadScreen();
void RegisterGameLineupScreens();
void RegisterGamePitchersScreen();

// Where the modules keep their layouts, for the labels and plates.
void AddScreenLayout(int screen, const ScreenLayout& layout);

}  // namespace vexo
