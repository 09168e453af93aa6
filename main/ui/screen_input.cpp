/*
 * Turns the recorded key and mouse state into one event code per poll. A key is reported first,
 * then a button release tested against the current screen's controls, then a button still held, so
 * one poll gives at most one of them. A release shows as a change from PreviousMouseButtons to
 * MouseButtonFlags, and PollMouseRelease replaces the former on each call, so a release is
 * reported once. A hit stores its control in CurrentControlIndex before the click code is
 * returned.
 */
#include "main/ui/screen_input.h"

#include <utility>

#include "main/data/system.h"
#include "main/data/ui_services.h"
#include "main/data/universe_files.h"
#include "main/platform/input.h"
#include "main/platform/window.h"
#include "main/ui/menus.h"
#include "main/ui/screen_runner.h"

namespace vexo {

uint8_t ControlHitFlag = 0;

namespace {

constexpr int kKeyF1 = 257;
constexpr int kKeyF2 = 258;
constexpr int kKeyF4 = 260;
constexpr int kKeyF7 = 263;

MusicSwitches musicSwitches;

void ShowPlayerInfoHint() {
  Ui().ShowNoticeBox("TO SEE A PLAYER'S STATS, RIGHT", "CLICK ON THE PLAYER.", "", 1);
}

}  // namespace

// The left and top edge pixels take no hit: a box at left 10 with width 50 takes x 11 to 59.
// Toggles own no width or height words and a style 0 button ignores its height, so fixed extents
// serve there.
std::optional<ControlHitArea> HitAreaOf(const ControlGeometry& g) {
  const int left = g.left + 1, top = g.top + 1;
  switch (g.kind) {
    case kControlListRow:
    case kControlBox:
      return ControlHitArea{left, top, g.left + g.width - 1, g.top + g.height - 1};
    case kControlButton:
      return ControlHitArea{left, top, g.left + g.width - 1, g.style == 0 ? g.top + 27 : g.top + g.height};
    case kControlToggle:
      return ControlHitArea{left, top, g.left + (g.style == 0 ? 40 : 80), g.top + 12};
    default:
      return std::nullopt;
  }
}

std::optional<uint32_t> ControlAt(const ScreenDescriptor& screen, int x, int y) {
  if (screen.controls == nullptr) return std::nullopt;
  const uint32_t count = CountControls(screen.controls);
  for (uint32_t i = 0; i < count; ++i) {
    const std::optional<ControlHitArea> area = HitAreaOf(ReadControlGeometry(screen, i));
    if (area && area->Holds(x, y)) return i;
  }
  return std::nullopt;
}

MusicSwitches SetMusicSwitches(MusicSwitches switches) { return std::exchange(musicSwitches, switches); }

void ToggleMusic() {
  // Without a system record the music counts as off, so the switch starts it.
  bool musicOn = CurrentSystemRecord != nullptr && CurrentSystemRecord->musicOn != 0;
  void (*change)() = musicOn ? musicSwitches.stop : musicSwitches.start;
  if (change != nullptr) change();
}

uint32_t PollScreenInput() {
  PumpMessages();
  PollCursorPosition();
  // Every screen opens its menu bar on Escape, and the menu bar takes a close request as
  // "Exit to System": so a closed window leaves any screen the way that menu choice does.
  if (QuitMessagePosted()) return kEventEscape;
  const bool typing = CurrentScreenDescriptor != nullptr && CurrentScreenDescriptor->takesTyping;
  int code = PollKeyCode(typing ? KeyOrder::kTyped : KeyOrder::kByCode);
  if (code == kKeyF1) {
    code = 0;
    if (IsPlayerInfoEnabled()) ShowPlayerInfoHint();
  }
  if (code >= kKeyF2 && code <= kKeyF4) StatisticsView = static_cast<uint8_t>(code - kKeyF2);
  if (code == kKeyF7) {
    code = 0;
    ToggleMusic();
  }
  ApplyStatsViewToOptMenu();
  uint32_t result = static_cast<uint32_t>(code);
  // With a key to report the mouse is not polled, so PreviousMouseButtons stays as it is and a
  // later poll can still find the release.
  if (result == 0) result = PollMouseRelease();
  if (result == 0 && MouseButtonFlags != 0) result = kEventButtonHeld;
  return result;
}

uint32_t PollMouseRelease() {
  PumpMessages();
  PollCursorPosition();
  uint32_t result = 0;
  // All buttons must be up: letting go of one of two held buttons is no release yet. The hit test
  // runs before PreviousMouseButtons is replaced, because it reads there which button was down.
  if (PreviousMouseButtons != 0 && MouseButtonFlags == 0) result = HitTestScreenItems();
  // A button pressed and released since the last poll counts as seen down now, so that
  // the next poll takes its release as a click.
  PreviousMouseButtons = MouseButtonFlags | MousePressesUnseen;
  MousePressesUnseen = 0;
  return result;
}

uint32_t HitTestScreenItems() {
  ControlHitFlag = 0;
  PollCursorPosition();
  const ScreenDescriptor* screen = CurrentScreenDescriptor;
  if (screen == nullptr) return 0;
  const std::optional<uint32_t> control = ControlAt(*screen, PointerX, PointerY);
  if (!control) return 0;
  CurrentControlIndex = *control;
  ControlHitFlag = 1;
  // When both buttons were down the left one decides.
  return (PreviousMouseButtons & kLeftButton) ? kEventClick : kEventRightClick;
}

}  // namespace vexo
