/*
 * Lets the user pick how the all-stars are chosen, then starts their game. RunAllStarMatchup runs
 * the screen through the functions that RegisterAllStarMatchupScreen installs. Clicks reach
 * AllStarMatchupEvent, which stores the choice in AllStarSelectionMode and redraws; PLAY BALL
 * leaves with kAccept, and the teams are then built from that value before the hand-over. The
 * control numbers in the header depend on the order in which LayOutAllStarMatchup adds its
 * controls, so the two have to change together.
 */
#include "main/screens/league/all_star_matchup_screen.h"

#include <span>

#include "main/data/text.h"
#include "main/data/ui_services.h"
#include "main/data/universe_files.h"
#include "main/frontend/handover.h"
#include "main/platform/images.h"
#include "main/season/all_star.h"
#include "main/ui/controls.h"
#include "main/ui/fonts.h"
#include "main/ui/menu_bar.h"
#include "main/ui/menus.h"
#include "main/ui/screen_chrome.h"
#include "main/ui/screen_runner.h"

namespace vexo {

uint8_t AllStarSelectionMode = 0;

namespace {

constexpr uint16_t kAllStarPicture = 27;  // "allstar.cmp"
constexpr int kChoiceCount = 3;
constexpr int kBoxLeft = 189, kBoxSize = 21;
constexpr int kFieldLeft = 211, kFieldWidth = 200;
constexpr int kChoiceTops[kChoiceCount] = {154, 180, 206};
constexpr int kFieldHeights[kChoiceCount] = {23, 22, 23};

// Only "Music On/Off" stays on the Opt menu.
void LimitOptMenu() { SetOptMenuMask(kOptMusicOnly); }

void DrawShownModeMark() { DrawAllStarModeMark(AllStarSelectionMode); }

// Redraws the whole screen because the old tick has to go: DrawAllStarModeMark adds a tick and
// erases none.
uint32_t ChooseMode(uint8_t mode) {
  AllStarSelectionMode = mode;
  RedrawAllStarMatchup(1);
  return kKeepScreen;
}

// A choice can be clicked on its text field or on its box. Fields 0..2 are the modes themselves; a
// box loses its offset, so box 5 gives 5 - 4 = mode 1.
uint32_t ActOnControl(uint32_t control) {
  if (control < kFirstAllStarChoice + kChoiceCount) return ChooseMode(static_cast<uint8_t>(control));
  if (control >= kFirstAllStarModeBox && control < kFirstAllStarModeBox + kChoiceCount) {
    return ChooseMode(static_cast<uint8_t>(control - kFirstAllStarModeBox));
  }
  if (control == kAllStarPlayBall) {
    DrawControlHighlighted(kAllStarPlayBall);
    PresentScreenImage(0);
    return kAccept;
  }
  return kKeepScreen;
}

void RedrawAfterHelp() { RedrawAllStarMatchup(2); }

constexpr ScreenChrome kChrome{kAllStarMatchupScreen, RedrawAfterHelp};

}  // namespace

uint32_t RunAllStarMatchup() {
  if (CurrentUniverse->leagueCount != 2) {
    Ui().ShowNoticeBox("YOU MUST HAVE TWO LEAGUES TO", "HAVE AN ALL-STAR MATCHUP.", "", 1);
    return kKeepScreen;
  }
  const uint32_t result = RunScreen(kAllStarMatchupScreen);
  // Without PLAY BALL no teams are built, and the leaving code goes to the caller.
  if (result != kAccept) return result;
  BuildAllStarTeams(AllStarSelectionMode);
  return HandOverAllStarGame();
}

void AllStarMatchupInit() {
  AllStarSelectionMode = 0;
  LimitOptMenu();
  DrawScreenFrame(DrawShownModeMark);
}

void RedrawAllStarMatchup(int mode) {
  LimitOptMenu();
  RedrawScreen(kAllStarMatchupScreen, mode, kAllStarPicture, DrawShownModeMark);
  PresentScreenImage(0);
}

void DrawAllStarModeMark(uint8_t mode) {
  // A mode above 2 has no entry in kChoiceTops and draws nothing.
  if (mode >= kChoiceCount) return;
  DrawTickMark(kBoxLeft, kChoiceTops[mode] + 1);
}

// The choices' names are background labels from AddLabels, so only PLAY BALL supplies text here.
void AllStarMatchupCellText(uint32_t control, uint32_t, CellAttributes& a, char* text) {
  a = CellAttributes{255, 0, 255, 1, 0};
  if (control != kAllStarPlayBall) return;
  a.fontSlot = kMenuTitleSlot;
  CopyText("PLAY BALL", CellOut(text));
}

uint32_t AllStarMatchupEvent(uint32_t code) {
  switch (code) {
    case kEventClick:
      return ActOnControl(CurrentControlIndex);
    case kEventButtonHeld:
      return SettleMenuResult(kChrome, OpenMenuBar(code));
    case kCommandHelp:
      return ShowScreenHelp(kChrome);
    default:
      return kKeepScreen;
  }
}

namespace {

void AddLabels(ScreenLayout& layout) {
  const char* names[kChoiceCount] = {"HISTORICAL STATISTICS", "SIMULATED SEASON", "CAREER STATISTICS"};
  for (int k = 0; k < kChoiceCount; ++k) {
    layout.LabelFrom(kFieldLeft + 8, kChoiceTops[k] + kFieldHeights[k] / 2, names[k]);
  }
  layout.Label(320, 90, "ALL-STAR MATCHUP");
  // Centred over box and field together: they span 189 to 411, whose middle is 211 + 100 - 11 =
  // 300.
  layout.Label(kFieldLeft + kFieldWidth / 2 - 11, 128, "CHOOSE THE ALL-STARS BY");
}

void LayOutAllStarMatchup(ScreenLayout& layout) {
  layout.Background(kAllStarPicture);
  for (int k = 0; k < kChoiceCount; ++k) layout.Box(kFieldLeft, kChoiceTops[k], kFieldWidth, kFieldHeights[k]);
  layout.Button(260, 451, 120);
  for (int top : kChoiceTops) layout.Box(kBoxLeft, top + 1, kBoxSize, kBoxSize);
  AddLabels(layout);
}

}  // namespace

void RegisterAllStarMatchupScreen() {
  DefineScreen(kAllStarMatchupScreen, LayOutAllStarMatchup, AllStarMatchupInit, AllStarMatchupCellText,
               AllStarMatchupEvent);
}

}  // namespace vexo
