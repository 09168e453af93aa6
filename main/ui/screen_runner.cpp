#include "main/ui/screen_runner.h"

#include "main/platform/images.h"
#include "main/platform/input.h"
#include "main/platform/window.h"
#include "main/ui/menu_bar.h"
#include "main/ui/menus.h"
#include "main/ui/pictures.h"
#include "main/ui/screen_input.h"
#include "main/ui/screenshots.h"

namespace vexo {

const ScreenDescriptor* CurrentScreenDescriptor = nullptr;
uint32_t CurrentControlIndex = kNoControl;
bool PresentRequestFlag = false;

namespace {

// Polls that a new screen throws away, so the key or click that opened it does not act.
constexpr int kDiscardedPolls = 5;

// Every screen starts with the Opt menu on but for printing and the view on show, and
// the Manager menu's "Select New Team(s)" off; its Init enables what it supports.
void ResetMenuMasksForNewScreen() {
  SetOptMenuMaskFromTable(0);
  SetManagerMenuMask(kManagerNoTeamChange);
  SetOptMenuMask(kOptNoPrint);
}

void LoadScreenPictures(const ScreenDescriptor& screen) {
  if (screen.pictures == nullptr) return;
  for (const ControlEntry* p = screen.pictures; p->kind != kControlEnd; ++p) {
    if (p->kind == kPictureBackground) LoadBackgroundImage(screen.pool[p->poolIndex]);
  }
}

void CallInit() {
  if (CurrentScreenDescriptor != nullptr && CurrentScreenDescriptor->init != nullptr) {
    CurrentScreenDescriptor->init();
  }
}

}  // namespace

uint32_t RunScreen(int number) {
  const ScreenDescriptor* screen = FindScreen(number);
  if (screen == nullptr) return kKeepScreen;  // not built: the main menu shows again
  SetCursorShape(kCursorBusy);
  CurrentScreenDescriptor = screen;
  ResetMenuMasksForNewScreen();
  BuildScreen();
  PresentScreenImage(0);
  SetCursorShape(kCursorArrow);
  return RunScreenEventLoop();
}

void SwitchScreen(int number, uint32_t flags) {
  CurrentScreenDescriptor = FindScreen(number);
  if (flags & 2) {
    BuildScreen();
  } else {
    CallInit();
  }
  PresentScreenImage(0);
}

void SetCurrentScreen(int number) { CurrentScreenDescriptor = FindScreen(number); }

void BuildScreen() {
  if (CurrentScreenDescriptor == nullptr) return;
  LoadScreenPictures(*CurrentScreenDescriptor);
  CallInit();
}

uint32_t RunScreenEventLoop() {
  for (int i = 0; i < kDiscardedPolls; ++i) PollScreenInput();
  // The handler that runs is the one of the screen current at entry, even when a
  // nested screen changed CurrentScreenDescriptor in the meantime.
  EventHandler event = CurrentScreenDescriptor != nullptr ? CurrentScreenDescriptor->event : nullptr;
  if (event == nullptr) return kKeepScreen;
  for (;;) {
    PresentRequestFlag = false;
    uint32_t code = PollScreenInput();
    if (code == kEventScreenshot) SaveScreenshot();
    uint32_t result = event(code);
    if (PresentRequestFlag) PresentScreenImage(0);
    if ((result & kKeepScreen) == 0) return result;
    // A close request comes as Escape; a screen without a menu bar on Escape leaves
    // as the choice Main > "Exit to System" makes it leave.
    if (TakeCloseRequest()) return kExitToSystemChoice;
    if (code == kEventNone) IdleSleep();
  }
}

void ResetScreenRunner() {
  CurrentScreenDescriptor = nullptr;
  CurrentControlIndex = kNoControl;
  PresentRequestFlag = false;
}

}  // namespace vexo
