// The launcher's side of the window system: its backdrop window (a maximised,
// captioned window whose client area is plain navy blue and never shows
// anything else), a modal OK/Cancel box, and the means to bring another
// program's window to the front.
#pragma once

#include <cstdint>
#include <initializer_list>

namespace vexo {

// Opens the backdrop window with this title. False when there is no display;
// the launcher then runs without a window, and the calls below do nothing.
bool OpenBackdropWindow(const char* title);
void CloseBackdropWindow();

// Handles every waiting window event (the backdrop is repainted when shown or
// resized); when none is waiting, waits for one at most waitMilliseconds.
void PumpBackdropMessages(int waitMilliseconds);

// Raises the backdrop and asks for the focus (after a child has ended).
void BringBackdropToFront();

// True while the backdrop window has the input focus.
bool BackdropWindowActive();

// A modal box with the buttons OK (Enter) and Cancel (Escape), owned by the
// backdrop window when there is one. True for OK; false for Cancel, and also
// when no box can be shown (no display), so that a caller never waits for an
// answer nobody can give.
bool AskOkCancel(const char* text, const char* caption);

// Another program's top-level window; 0 for none.
using ForeignWindow = uint64_t;

// The first top-level window (other than the backdrop) whose title equals one
// of the titles exactly, tried in the order given; 0 when there is none or the
// window system cannot tell.
ForeignWindow FindWindowTitled(std::initializer_list<const char*> titles);

// Raises the window and gives it the focus, where the window system allows it.
void BringWindowToFront(ForeignWindow window);

}  // namespace vexo
