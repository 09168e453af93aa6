// The codes whose meaning the runner's event contract gives every screen, handled once:
// Escape and a press on the menu bar open the bar; a menu result that is an Opt command
// the screen has no use for keeps the screen; Help shows the screen's own help topic and
// redraws the screen it covered. A screen whose rules treat one of these codes its own
// way keeps its own handling for that code and calls the pieces it shares.
#pragma once

#include <cstdint>
#include <optional>

namespace vexo {

struct ScreenChrome {
  int screen = 0;              // its number, which picks its help topic
  void (*redraw)() = nullptr;  // the whole screen again, presented, after the help covered it
};

// ShowHelp for the screen; after DONE the screen is redrawn and stays (0x4000), any other
// result (a menu choice made inside the help) is returned for the screen to leave with.
uint32_t ShowScreenHelp(const ScreenChrome& chrome);

// The menu bar for Escape (from the keyboard) or for a held button with the pointer on
// the bar; 0x4000 for any other code.
uint32_t OpenMenuBar(uint32_t code);

// A menu bar result settled: the Opt commands (257..262) keep the screen, Help shows the
// screen's help; every other result is returned.
uint32_t SettleMenuResult(const ScreenChrome& chrome, uint32_t result);

// The common codes: Escape, a held button on the menu bar and Help give the screen's
// result; every other code (clicks, keys, a held button elsewhere) is the screen's own.
std::optional<uint32_t> HandleCommonCode(const ScreenChrome& chrome, uint32_t code);

}  // namespace vexo
