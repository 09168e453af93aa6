#include "screens/screen_fixture.h"

#include "main/frontend/application.h"
#include "main/frontend/services.h"
#include "main/season/season_hooks.h"
#include "main/ui/controls.h"
#include "main/ui/dialogs.h"
#include "main/ui/fonts.h"
#include "main/ui/menus.h"
#include "main/ui/screen_runner.h"
#include "main/ui/widget_art.h"

namespace vexo::testing {


void ScreenAreaTest::SetUp() {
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

void ScreenAreaTest::TearDown() {
  SeasonHookTable() = DefaultSeasonHooks();
  FrontendServiceTable() = DefaultFrontendServices();
  FreeWidgetSkin();
  FreeFramedButtonArt();
  FreeFonts();
  LoadedUniverseTest::TearDown();
}

}  // namespace vexo::testing
