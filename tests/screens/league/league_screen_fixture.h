// The stock universe loaded with the art, fonts, menus and every league screen in
// place, as main has them; the service and hook tables that the screens install are
// put back after each test.
#pragma once

#include "frontend/frontend_fixture.h"
#include "main/frontend/application.h"
#include "main/frontend/services.h"
#include "main/screens/screens.h"
#include "main/season/season_hooks.h"
#include "main/ui/controls.h"
#include "main/ui/fonts.h"
#include "main/ui/help.h"
#include "main/ui/menus.h"
#include "main/ui/screen_runner.h"
#include "main/ui/widget_art.h"

namespace vexo::testing {

class LeagueScreenTest : public LoadedUniverseTest {
 protected:
  void SetUp() override {
    LoadedUniverseTest::SetUp();
    LoadWidgetSkin();
    LoadFramedButtonArt();
    LoadFonts();
    ResetMenus();
    ResetScreenRunner();
    InstallFrontend();
    RegisterAllScreens();
    SelectMenuBar(kNormalBar);
  }
  void TearDown() override {
    SeasonHookTable() = DefaultSeasonHooks();
    FrontendServiceTable() = DefaultFrontendServices();
    FreeWidgetSkin();
    FreeFramedButtonArt();
    FreeFonts();
    LoadedUniverseTest::TearDown();
  }
};

}  // namespace vexo::testing
