// The remote game screen (137): the four Play Ball bytes of a game played against
// another computer, and either the hand-over of an empty game (this computer joins) or
// the way to the set-up of one (this computer sets it up).
#include "main/frontend/remote_game_screen.h"

#include <cstring>

#include "main/data/screen_numbers.h"
#include "main/frontend/handover.h"
#include "main/frontend/services.h"
#include "main/frontend/session.h"
#include "main/platform/images.h"
#include "main/platform/pixels.h"
#include "main/ui/controls.h"
#include "main/ui/help.h"
#include "main/ui/menus.h"
#include "main/ui/screen_chrome.h"
#include "main/ui/screen_layout.h"
#include "main/ui/screen_runner.h"

namespace vexo {
namespace {

constexpr uint16_t kPicture = 247;
constexpr uint32_t kPlayBall = 10;
constexpr int kHelpTopic = 6;
constexpr uint32_t kStartCodes[3] = {0x00, 0x01, 0x20};

// The set-up choices below look disabled while this computer joins a game.
void ShadeSetUpChoices() {
  AlphaBlitDescriptor shade;
  shade.x1 = 464 - 185;
  shade.y1 = 424 - 234;
  shade.destinationX = 185;
  shade.destinationY = 234;
  shade.colour = PackRgbColour(255, 255, 255);
  shade.alpha = 127;
  shade.destination = ScreenImage;
  AlphaBlit(shade);
}

void DrawMarks() {
  const PlayBallOptionBytes& o = PlayBallOptions;
  if (o.remoteChoice <= 2) DrawTickMark(346, 117 + 33 * o.remoteChoice);
  if (o.remoteSetsUpGame == 0) {
    DrawTickMark(124, 169);
    ShadeSetUpChoices();
    return;
  }
  DrawTickMark(124, 126);
  // The row a click on stores the value shown by the marker there.
  DrawTickMark(207, o.remoteSubChoice == 0 ? 279 : 250);
  if (RemoteStartChoice <= 2) DrawTickMark(207, 326 + 29 * static_cast<int>(RemoteStartChoice));
}

void DrawRemote() {
  CurrentControlIndex = kNoControl;
  DrawScreenFrame(DrawMarks);
}

void RemoteInit() { DrawRemote(); }

void Redraw(int mode) {
  RestoreScreenPicture(kRemoteGameScreen, mode, kPicture);
  DrawRemote();
  PresentScreenImage(0);
}

void RemoteCellText(uint32_t control, uint32_t, CellAttributes& a, char* text) {
  a = CellAttributes{0, 0, 255, 0, 0};
  if (control == kPlayBall) {
    std::strcpy(text, "Play Ball");
  } else {
    a.fontSlot = 255;
  }
}

void Choose(uint32_t control) {
  PlayBallOptionBytes& o = PlayBallOptions;
  if (control <= 1) {
    o.remoteSetsUpGame = control == 0 ? 1 : 0;
  } else if (control <= 4) {
    o.remoteChoice = static_cast<uint8_t>(control - 2);
  } else if (o.remoteSetsUpGame == 1) {
    if (control <= 6) o.remoteSubChoice = control == 5 ? 1 : 0;
    else RemoteStartChoice = control - 7;
  }
}

// The help of the option pages; the screen takes no Opt command.
constexpr ScreenChrome kChrome{.screen = kRemoteGameScreen, .redraw = [] { Redraw(2); }, .helpTopic = kHelpTopic};

uint32_t PlayBall() {
  DrawControlHighlighted(kPlayBall);
  PresentScreenImage(0);
  PlayBallOptions.remoteGameFlag = 1;
  if (PlayBallOptions.remoteSetsUpGame == 0) return HandOverRemoteGame();
  return kStartCodes[RemoteStartChoice <= 2 ? RemoteStartChoice : 0];
}

uint32_t Click(uint32_t control) {
  if (control == kPlayBall) return PlayBall();
  if (control < kPlayBall) {
    Choose(control);
    Redraw(kRedrawRestore);
  }
  return kKeepScreen;
}

uint32_t RemoteEvent(uint32_t code) { return DispatchScreenEvent(kChrome, {.click = Click}, code); }

void LayOutRemoteGame(ScreenLayout& layout) {
  layout.Background(kPicture);
  layout.Box(124, 126, 22, 22).Box(124, 169, 22, 22);
  for (int y : {117, 150, 183}) layout.Box(346, y, 22, 22);
  for (int y : {250, 279}) layout.Box(207, y, 22, 22);
  for (int y : {326, 355, 384}) layout.Box(207, y, 22, 22);
  layout.Button(260, 451, 120);
  layout.Label(250, 137, "SET UP THE GAME").Label(250, 180, "JOIN A GAME");
  layout.Label(300, 337, "EXHIBITION GAME").Label(300, 366, "SAVED GAME").Label(300, 395, "LEAGUE GAMES");
  // What the connection and its setting mean is the action program's; the boxes are
  // named by their values.
  layout.LabelFrom(376, 128, "CONNECTION 1").LabelFrom(376, 161, "CONNECTION 2").LabelFrom(376, 194, "CONNECTION 3");
  layout.LabelFrom(237, 261, "SETTING ON").LabelFrom(237, 290, "SETTING OFF");
}

}  // namespace

void RegisterRemoteGameScreen() { DefineScreen(kRemoteGameScreen, LayOutRemoteGame, RemoteInit, RemoteCellText, RemoteEvent); }

}  // namespace vexo
