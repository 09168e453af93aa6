/*
 * Routes a screen's events and menu commands to the handlers it supplies, and draws the frame
 * shared by screens. DispatchScreenEvent offers an event to the screen's own handlers first;
 * HandleCommonCode then covers help, the menu bar and the common commands. A command chosen in the
 * menu goes through SettleMenuResult and so reaches the same handlers as one that came directly.
 * kKeepScreen means the screen stays, while other results are passed up to the caller.
 */
#include "main/ui/screen_chrome.h"

#include <algorithm>

#include "main/platform/images.h"
#include "main/ui/controls.h"
#include "main/ui/dialogs.h"
#include "main/ui/help.h"
#include "main/ui/menu_bar.h"
#include "main/ui/pictures.h"
#include "main/ui/print.h"
#include "main/ui/screen_runner.h"
#include "main/ui/screen_table.h"

namespace vexo {

namespace {

bool IsViewCommand(uint32_t code) { return code >= kCommandHistoricalView && code <= kCommandCareerView; }

// The routine of a command the screen takes, or nothing when it has no use for it.
std::optional<uint32_t> TakenCommand(const ScreenChrome& chrome, uint32_t code) {
  // A null handler lets the code fall through to the empty result, which tells callers to go on
  // looking; kKeepScreen would tell them it was dealt with.
  if ((code == kCommandPlayerInfo || code == kEventRightClick) && chrome.playerCard != nullptr)
    return chrome.playerCard(code);
  if (IsViewCommand(code) && chrome.viewChanged != nullptr) {
    chrome.viewChanged();
    return kKeepScreen;
  }
  if (code == kCommandPrint && chrome.restore != nullptr) return AskAndPrintScreen(chrome.screen, chrome.restore);
  if (code == kCommandSelectTeam && chrome.changeTeam != nullptr) return chrome.changeTeam();
  if (code == kCommandHeadToHead && chrome.headToHead != nullptr) return chrome.headToHead();
  return std::nullopt;
}

}  // namespace

uint32_t ShowScreenHelp(const ScreenChrome& chrome) {
  if (chrome.helpTopic == kNoHelp) return kKeepScreen;
  const uint32_t result = ShowHelp(chrome.helpTopic == kOwnHelp ? chrome.screen : chrome.helpTopic);
  // A result that leaves the screen is passed up at once, without redrawing.
  if (result != kKeepScreen) return result;
  if (chrome.redraw != nullptr) chrome.redraw();
  return kKeepScreen;
}

uint32_t AskAndPrintScreen(int screen, void (*restore)()) {
  char name[9] = {};
  const uint32_t result = AskPrintDestination(name);
  if (result != kKeepScreen && result != kAccept) return result;
  // Comes before printing because PrintScreenText ends by presenting ScreenImage. It also runs
  // when nothing is to be printed. An accepted but empty name sends the page to the default
  // printer.
  restore();
  if (result == kAccept) PrintScreenText(screen, name);
  return kKeepScreen;
}

uint32_t OpenMenuBar(uint32_t code) {
  if (code == kEventEscape) return RunMenuBar(0);
  if (code == kEventButtonHeld && HitTestMenuBar(ActiveMenuBar) != 0 && GetMouseButtonState() != 0)
    return RunMenuBar(1);
  return kKeepScreen;
}

uint32_t OpenMenuBarOnAnyPress(uint32_t code) {
  // Unlike OpenMenuBar, this does not ask whether the mouse button is still down.
  if (code == kEventButtonHeld && HitTestMenuBar(ActiveMenuBar) != 0) return RunMenuBar(1);
  return OpenMenuBar(code);
}

uint32_t SettleMenuResult(const ScreenChrome& chrome, uint32_t result) {
  if (std::optional<uint32_t> taken = TakenCommand(chrome, result)) return *taken;
  // Must follow TakenCommand: commands in this range that the screen has no handler for end here
  // instead of reaching the caller as a result.
  if (result >= kCommandPlayerInfo && result <= kCommandSelectTeam) return kKeepScreen;
  if (result == kCommandHelp) return ShowScreenHelp(chrome);
  return result;
}

std::optional<uint32_t> HandleCommonCode(const ScreenChrome& chrome, uint32_t code) {
  if (code == kCommandHelp) return ShowScreenHelp(chrome);
  if (code == kEventEscape || (code == kEventButtonHeld && HitTestMenuBar(ActiveMenuBar) != 0))
    return SettleMenuResult(chrome, OpenMenuBar(code));
  return TakenCommand(chrome, code);
}

uint32_t DispatchScreenEvent(const ScreenChrome& chrome, const ScreenEvents& events, uint32_t code) {
  if (code == kEventButtonHeld && HitTestMenuBar(ActiveMenuBar) == 0) {
    // A press handler takes over all presses off the menu bar. Without one, only a press accepted
    // by onScrollBar goes on, treated as a click.
    if (events.press != nullptr) return events.press();
    if (events.onScrollBar == nullptr || !events.onScrollBar()) return kKeepScreen;
    code = kEventClick;
  }
  if (code == kEventClick && events.click != nullptr) return events.click(CurrentControlIndex);
  // An empty result from the key handler passes the code on, so a screen can override even help
  // and Escape.
  if (events.key != nullptr)
    if (std::optional<uint32_t> own = events.key(code)) return *own;
  return HandleCommonCode(chrome, code).value_or(kKeepScreen);
}

void RestoreScreenPicture(int screen, int mode, uint16_t picture) {
  // Modes other than restore and reload leave ScreenImage as it is, but the current screen is set
  // in every case.
  SetCurrentScreen(screen);
  if (mode == kRedrawRestore) CopyBytes(ScreenImage, BackgroundImage, kImageBytes);
  if (mode == kRedrawReload) LoadScreenImage(picture);
}

void DrawScreenFrame(void (*drawOwn)(), uint32_t drawnControls) {
  DrawBottomBar();
  // The smaller count wins: with 12 controls and drawnControls 5, controls 0 to 4 are drawn.
  // Without a descriptor none are.
  const uint32_t count =
      CurrentScreenDescriptor != nullptr ? std::min(CountControls(CurrentScreenDescriptor->controls), drawnControls) : 0;
  for (uint32_t c = 0; c < count; ++c) DrawControl(c);
  if (drawOwn != nullptr) drawOwn();
  // Drawn last so that it lies over the controls and the screen's own drawing.
  DrawMenuBar(ActiveMenuBar);
}

void RedrawScreen(int screen, int mode, uint16_t picture, void (*drawOwn)(), uint32_t drawnControls) {
  // Has to come first: it selects the descriptor the frame is drawn from, and its picture would
  // cover a frame already drawn.
  RestoreScreenPicture(screen, mode, picture);
  DrawScreenFrame(drawOwn, drawnControls);
}

}  // namespace vexo
