// The main menu (screen 74): six picture buttons on "mainmenu.cmp" and the menu bar.
#include "main/frontend/main_menu_screen.h"

#include "main/data/screen_numbers.h"
#include "main/data/ui_services.h"
#include "main/data/universe_files.h"
#include "main/frontend/menu_loop.h"
#include "main/frontend/services.h"
#include "main/platform/images.h"
#include "main/ui/controls.h"
#include "main/ui/menu_bar.h"
#include "main/ui/menus.h"
#include "main/ui/screen_chrome.h"
#include "main/ui/screen_layout.h"
#include "main/ui/screen_runner.h"

namespace vexo {
namespace {

constexpr uint16_t kMainMenuPicture = 22;
constexpr uint32_t kButtonCount = 6;

// Menu codes by button index, as MainMenuLoop carries them out: button 1 gives 0x21, "Start New
// Season". The last 0 is never returned, because ActOnButton handles button 5 itself.
constexpr uint32_t kButtonCodes[kButtonCount] = {0x00, 0x21, 0x06, 0x03, 0x02, 0};

void LimitOptMenu() {
  SetOptMenuMasks({kOptNoPlayerInfo, kOptNoStatisticsViews, kOptNoPrint, kOptNoTeamChange, kOptNoHeadToHead});
}

void RedrawMainMenu(int mode) {
  LimitOptMenu();
  // Mode 3 comes from kChrome and becomes kRedrawReload; other modes, such as the 2 used after the
  // feature videos, pass through unchanged.
  RestoreScreenPicture(kMainMenuScreen, mode == 3 ? kRedrawReload : mode, kMainMenuPicture);
  for (uint32_t c = 0; c < kButtonCount; ++c) DrawControl(c);
  DrawMenuBar(ActiveMenuBar);
  PresentScreenImage(0);
}

void MainMenuInit() {
  CurrentControlIndex = kNoControl;
  LimitOptMenu();
  DrawMenuBar(ActiveMenuBar);
  for (uint32_t c = 0; c < kButtonCount; ++c) DrawControl(c);
}

void MainMenuCellText(uint32_t, uint32_t, CellAttributes& a, char*) {
  a = CellAttributes{};
  a.shadow = 255;
  a.alignment = 1;
}

constexpr ScreenChrome kChrome{kMainMenuScreen, [] { RedrawMainMenu(3); }};

// Returning kKeepScreen stays on the menu, while a menu code leaves it. The draft is refused here
// during the GM challenge, before its code 0x02 reaches the loop.
uint32_t ActOnButton(uint32_t button) {
  if (button == 4 && CurrentUniverse->generalManagerMode != 0) {
    Ui().ShowNoticeBox("YOU CAN NOT DRAFT TEAMS", "WHILE IN THE GM CHALLENGE.", "", 1);
    return kKeepScreen;
  }
  if (button == 5) {
    uint32_t result = RunScreen(kFeatureVideosScreen);
    // Accept and keep both mean "back to this menu", so the picture is redrawn over the videos
    // screen. Other results are passed on as the main menu's own result.
    if (result != kAccept && result != kKeepScreen) return result;
    RedrawMainMenu(2);
    return kKeepScreen;
  }
  return kButtonCodes[button];
}

uint32_t MainMenuEvent(uint32_t code) {
  switch (code) {
    case kEventClick:
      // Clicks outside the six buttons must stop here, since the index goes straight into
      // kButtonCodes.
      if (CurrentControlIndex >= kButtonCount) return kKeepScreen;
      PresentScreenImage(0);
      return ActOnButton(CurrentControlIndex);
    case kEventButtonHeld:
      return SettleMenuResult(kChrome, OpenMenuBarOnAnyPress(code));
    default:
      return HandleCommonCode(kChrome, code).value_or(kKeepScreen);
  }
}

void LayOutMainMenu(ScreenLayout& layout) {
  const int tops[3] = {72, 206, 338};
  const char* texts[kButtonCount] = {"EXHIBITION GAME", "START NEW SEASON", "REMOTE GAME",
                                     "GM CHALLENGE",    "FANTASY DRAFT",    "FEATURE VIDEOS"};
  layout.Background(kMainMenuPicture);
  for (uint32_t c = 0; c < kButtonCount; ++c) {
    // Buttons 0 to 2 fill the left column and 3 to 5 the right. Button 4 gets left 485 and tops[1]
    // = 206, so its label is at 562, 240.
    const int left = c < 3 ? 0 : 485;
    const int top = tops[c % 3];
    layout.Box(left, top, 154, 82);
    layout.Label(left + 77, top + 34, texts[c]);
  }
}

}  // namespace

void RegisterMainMenuScreen() {
  DefineScreen(kMainMenuScreen, LayOutMainMenu, MainMenuInit, MainMenuCellText, MainMenuEvent);
}

}  // namespace vexo
