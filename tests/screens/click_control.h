// Clicks aimed at a control by its number, from the control's geometry in the screen
// table: a test names what it clicks, and keeps working when the control moves.
//
// The screens must be registered (RegisterAllScreens) before a click is aimed.
#pragma once

#include <cstdint>
#include <string>

#include "main/platform/scripted_backend.h"

namespace vexo::testing {

// A control of a screen of the table.
struct ScreenControl {
  int screen = 0;
  uint32_t control = 0;
};

struct ScreenPoint {
  int x = 0, y = 0;
};

// Where a click on the control lands: the middle of its hit area, or, when an earlier
// control of the screen covers the middle, the point of the area nearest the middle
// that no earlier control covers. A control that cannot be hit (no such screen or
// control, a kind that takes no clicks, wholly covered) fails the test and gives
// (-1, -1).
ScreenPoint ControlPoint(ScreenControl control);

// Where a press opens a pull-down of the menu bar: the middle of the menu's title.
ScreenPoint MenuTitlePoint(uint32_t menu);
// A point of an entry of the menu's pull-down: the middle of its row, a little inside
// the box's left edge (which holds also where the box is moved in from the right edge).
ScreenPoint MenuEntryPoint(uint32_t menu, uint32_t entry);

// A left click on the control: pressed at the poll, released two polls later.
void ClickControl(ScriptedBackend& script, uint32_t poll, ScreenControl control);
// The same click as lines of an input script (the scripted backend's text form), for a
// whole program run with VEXO_INPUT_SCRIPT.
std::string ClickControlLines(uint32_t poll, ScreenControl control);

}  // namespace vexo::testing
