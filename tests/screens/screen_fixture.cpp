/*
 * Prepares the widget art, fonts, menus and installed program over the loaded universe and undoes
 * it afterwards, the program going first so that it is gone before the art and fonts are freed.
 */
#include "screens/screen_fixture.h"

#include "main/ui/controls.h"
#include "main/ui/dialogs.h"
#include "main/ui/fonts.h"
#include "main/ui/menus.h"
#include "main/ui/screen_runner.h"
#include "main/ui/screen_table.h"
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

void ScreenAreaTest::Drag(uint32_t poll, ScreenPoint from, ScreenPoint to) {
  Script().At(poll).MoveTo(from.x, from.y).LeftDown().At(poll + 2).MoveTo(to.x, to.y).At(poll + 4).LeftUp();
}

std::string ScreenAreaTest::CellText(ScreenControl control, uint32_t cell) {
  CellAttributes attributes{};
  // The zeroed buffer makes a cell that is left unwritten read as empty; the screen must be
  // registered, because FindScreen's result is used unchecked.
  char text[kCellTextSize] = {};
  FindScreen(control.screen)->cellText(control.control, cell, attributes, text);
  return text;
}

}  // namespace vexo::testing
