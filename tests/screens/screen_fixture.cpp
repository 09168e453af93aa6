#include "screens/screen_fixture.h"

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
  program_.emplace(ui_);
  SelectMenuBar(kNormalBar);
}

void ScreenAreaTest::TearDown() {
  program_.reset();
  FreeWidgetSkin();
  FreeFramedButtonArt();
  FreeFonts();
  LoadedUniverseTest::TearDown();
}

}  // namespace vexo::testing
