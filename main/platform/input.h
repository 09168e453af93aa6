// Keyboard, mouse, pointer and joystick state.
//
// The window procedure records key presses and mouse buttons in these tables;
// the pollers turn them into one key code per call. A key that goes down and
// up again between two polls is still reported once by the next poll.
#pragma once

#include <cstdint>

#include "main/platform/backend.h"

namespace vexo {

// Per virtual-key code: 0 nothing to report, 1 down and not yet reported,
// bit 0x80 released again before any poll saw it.
extern uint8_t KeyStateTable[256];
// Per virtual-key code: polls during which the key stayed down unreported.
extern uint8_t KeySeenTable[256];

inline constexpr uint16_t kLeftButton = 0x01;
inline constexpr uint16_t kRightButton = 0x02;
extern uint16_t MouseButtonFlags;
// The button flags the screen poller saw at its previous poll (a change from
// non-zero to zero is a click); cleared together with the buttons.
extern uint32_t PreviousMouseButtons;
// Buttons pressed since the screen poller last looked: a press and its release inside one
// pump of messages still count as down at the next poll, as a short key press does.
extern uint16_t MousePressesUnseen;

// Pointer position in screen-image pixels, as of the last PollCursorPosition.
extern int16_t PointerX;
extern int16_t PointerY;

// How PollKeyCode reports the keys after Esc, Enter, Tab, keypad plus and minus and the
// function keys, which come first in either order.
enum class KeyOrder {
  // The lowest virtual-key code down wins the poll; a short press that loses is dropped.
  kByCode,
  // Letters, digits, the space and backspace come one a poll in the order they went
  // down, each press once, before the lowest other key. Text fields take keys so: keys
  // that arrive faster than the polls (pasted, or sent by a typing tool) stay whole.
  kTyped,
};

void RecordKeyDown(uint32_t virtualKey);
void RecordKeyUp(uint32_t virtualKey);
// One key code: 27 Esc, 1 Enter, 9 Tab, 107/109 keypad plus/minus, 257..266
// F1..F10, else a letter, digit or other key's virtual-key code as the order says;
// 0 for none.
int PollKeyCode(KeyOrder order = KeyOrder::kByCode);
void ClearKeyStates();

void SetLeftButtonDown();
void ClearLeftButtonDown();
void SetRightButtonDown();
void ClearRightButtonDown();
void ClearMouseButtons();

void PollCursorPosition();
// Moves the pointer to a place of the screen image and records it there.
void SetCursorPos(int x, int y);

// Pointer shapes (the backend makes them with the window): 0 arrow, 1 busy
// clock, 2 closed hand; larger values leave the shape as it is.
inline constexpr int kCursorArrow = 0;
inline constexpr int kCursorBusy = 1;
inline constexpr int kCursorHand = 2;
void SetCursorShape(int index);

// How many joysticks are attached; the axis ranges of one (false when its position
// cannot be read).
int CountJoysticks();
bool ReadJoystickRange(int joystick, JoystickRange& range);

}  // namespace vexo
