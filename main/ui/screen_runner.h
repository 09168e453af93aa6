// The screen runner: shows a screen of the table by number and runs it modally.
//
// RunScreen loads the screen's pictures, calls its Init, presents, and then feeds one
// ScreenEventCode per input poll to its Event handler until a result without bit 0x4000
// comes back; that LeavingCode is RunScreen's result. A close request of the window
// reaches the handler as Escape and, when the handler does not take it through its menu
// bar, leaves the screen with Main > "Exit to System" (0x07). Screens nest: a handler may run
// another screen, after which it calls SetCurrentScreen with its own number and redraws.
#pragma once

#include <cstdint>

#include "main/ui/screen_table.h"

namespace vexo {

// The screen whose lists drawing, hit testing and printing use (null before any).
extern const ScreenDescriptor* CurrentScreenDescriptor;
// The control last hit by the pointer, a ScrollCode of a scroll-bar hit, or 255 for none.
// Written only on a hit, so it keeps its value across polls without one.
extern uint32_t CurrentControlIndex;
// Set by control drawing: the event loop presents after the handler when it is set.
extern bool PresentRequestFlag;

// Runs screen 0..138 to its end and returns its LeavingCode. An empty slot returns
// 0x4000 at once (the front end then shows the main menu again).
uint32_t RunScreen(int number);
// Makes the screen current and draws it without an event loop: flag bit 1 (value 2)
// loads its pictures first, otherwise only its Init runs; then presents.
void SwitchScreen(int number, uint32_t flags);
// Makes the screen current; nothing else.
void SetCurrentScreen(int number);
// Loads the current screen's pictures and calls its Init.
void BuildScreen();
// The modal loop of the current screen; returns its LeavingCode.
uint32_t RunScreenEventLoop();

// Forgets the current screen and control (tests run screens one after another).
void ResetScreenRunner();

}  // namespace vexo
