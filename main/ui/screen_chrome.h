// The codes whose meaning the runner's event contract gives every screen, handled once:
// Escape and a press on the menu bar open the bar; Help shows the screen's help topic and
// redraws the screen it covered; print asks for a destination, redraws and prints; the
// player card, a statistics view, a team change and head-to-head go to the screen's own
// routine when it takes them, and a command it has no use for keeps the screen. A screen
// whose rules treat one of these codes its own way keeps its own handling for that code
// and calls the pieces it shares.
//
// Beside it, the redraw every screen does after something covered it: make the screen
// current again, restore or reload its picture, then bottom bar, controls, the screen's
// own drawing and the menu bar.
#pragma once

#include <cstdint>
#include <optional>

namespace vexo {

inline constexpr int kNoHelp = -1;   // a screen without help: Help keeps the screen
inline constexpr int kOwnHelp = -2;  // the help topic of the screen's own number

struct ScreenChrome {
  int screen = 0;              // its number: what a print prints, and its help topic
  void (*redraw)() = nullptr;  // the whole screen again, presented, after the help covered it
  // The Opt commands the screen takes; a null one it has no use for.
  void (*restore)() = nullptr;      // print: the screen again after the destination box
  void (*viewChanged)() = nullptr;  // 258..260: StatisticsView is set, redraw with it
  uint32_t (*playerCard)(uint32_t code) = nullptr;  // 257 (from the menu) and 570 (a right click)
  uint32_t (*changeTeam)() = nullptr;               // 262
  uint32_t (*headToHead)() = nullptr;               // 264
  int helpTopic = kOwnHelp;  // or the help of another screen's number, or kNoHelp
};

// ShowHelp for the screen; after DONE the screen is redrawn and stays (0x4000), any other
// result (a menu choice made inside the help) is returned for the screen to leave with.
uint32_t ShowScreenHelp(const ScreenChrome& chrome);

// Asks for a print destination; after the box (printing or not) `restore` redraws the
// screen, and on a destination the screen's texts are printed; the screen stays. A menu
// choice made inside the box is returned.
uint32_t AskAndPrintScreen(int screen, void (*restore)());

// The menu bar for Escape (from the keyboard) or for a held button with the pointer on
// the bar; 0x4000 for any other code.
uint32_t OpenMenuBar(uint32_t code);

// As OpenMenuBar, for the screens whose rules open the bar on a held button over it
// without asking which button is down.
uint32_t OpenMenuBarOnAnyPress(uint32_t code);

// A menu bar result settled: a command the screen takes goes to its routine, the other
// Opt commands (257..262) keep the screen, Help shows the screen's help; every other
// result is returned.
uint32_t SettleMenuResult(const ScreenChrome& chrome, uint32_t result);

// The common codes: Escape, a held button on the menu bar, Help, and the command keys and
// the right click that the screen takes, give the screen's result; every other code
// (clicks, other keys, a held button elsewhere) is the screen's own.
std::optional<uint32_t> HandleCommonCode(const ScreenChrome& chrome, uint32_t code);

// The codes that are a screen's own, each to its routine; a null routine leaves its code
// to the common handling, which keeps the screen for a code it gives no meaning.
struct ScreenEvents {
  uint32_t (*press)() = nullptr;                  // a held button off the menu bar: a drag, a scroll bar
  uint32_t (*click)(uint32_t control) = nullptr;  // a click, on control CurrentControlIndex
  // Any other code the screen treats before the common meaning (keys, scroll codes); the
  // screen's result, or nothing for a code it leaves to the common handling.
  std::optional<uint32_t> (*key)(uint32_t code) = nullptr;
  // For a screen without `press`: whether a held button lies on one of its scroll bars,
  // which then sets CurrentControlIndex to the bar's part; the press is a click on it.
  bool (*onScrollBar)() = nullptr;
};

// One event of a screen: a held button off the menu bar to `press` (or, on a scroll bar, to
// `click`), a click to `click`, a code `key` takes to it, every other code to
// HandleCommonCode; kKeepScreen for a code nothing takes.
uint32_t DispatchScreenEvent(const ScreenChrome& chrome, const ScreenEvents& events, uint32_t code);

// How a redraw starts: over the screen as it stands, from the saved copy of its picture
// (a box drawn over it goes), or from its picture loaded again (another screen replaced
// the image and its copy).
enum RedrawMode : int { kRedrawOver = 0, kRedrawRestore = 1, kRedrawReload = 2 };

// Screen `screen` current again (a nested screen left its own current) and its picture
// put back as `mode` says, `picture` being the one a reload loads.
void RestoreScreenPicture(int screen, int mode, uint16_t picture);
// What Init and every redraw draw over the picture: the bottom bar, every control in
// order (or the first `drawnControls`, for a screen whose last controls are never
// drawn), the screen's own drawing (marks, scroll bars, rows drawn by hand), the menu bar.
inline constexpr uint32_t kEveryControl = UINT32_MAX;
void DrawScreenFrame(void (*drawOwn)() = nullptr, uint32_t drawnControls = kEveryControl);
// Both; the caller sets its menu masks first and presents after.
void RedrawScreen(int screen, int mode, uint16_t picture, void (*drawOwn)() = nullptr,
                  uint32_t drawnControls = kEveryControl);

}  // namespace vexo
