// Start-up of the program, its one window, the message pump and shutdown.
//
// The window procedure only records input (keys and mouse buttons) for the
// pollers of input.h; nothing is queued for the program. Every input loop
// calls PumpMessages in each pass, and sleeps with IdleSleep when a pass found
// nothing to do.
#pragma once

#include <cstdint>
#include <string_view>

#include "main/platform/backend.h"

namespace vexo {

inline constexpr const char* kMainWindowTitle = "Vexo 4: Screens";

// What the command line asks for: the program runs only with a "-v" switch
// (either case), and a line beginning with "DEBUG" (any case) gives a framed
// window instead of full screen.
struct CommandLineRequest {
  bool run = false;
  bool fullScreen = true;
};
CommandLineRequest ReadCommandLine(std::string_view commandLine);

// The program: window, display, then routine (whose result is the exit code),
// then the ordered shutdown. Without "-v" it returns 0 and creates nothing.
using ApplicationRoutine = int (*)();
int WinMain(std::string_view commandLine, ApplicationRoutine routine);

bool CreateMainWindow();
void* GetMainWindow();  // null before creation and after the window was destroyed
bool IsFullScreen();

void MainWindowProc(const WindowMessage& message);

// Dispatches every message waiting; never waits. True when there was any.
bool PumpMessages();
// Removes one waiting message without dispatching it (one poll).
bool TakeWindowMessage(WindowMessage& message);
// Hands a message taken with TakeWindowMessage to the window procedure.
void DispatchWindowMessage(const WindowMessage& message);

// 1 when the user asks to skip a video: Escape (which also sets EscapeSeen),
// a key press or a mouse press; else 0. Takes one message, undispatched.
int PollSkipInput();
extern bool EscapeSeen;

// Set once the window was closed from outside, until TakeCloseRequest takes the
// request; loops that wait for a release or a message end on it.
bool QuitMessagePosted();
// Clears it once the close request was answered (the user chose to stay).
void ForgetQuitMessage();
// True once for each close request: the caller acts on it (as Exit to System).
bool TakeCloseRequest();

// The drive letter kept in the system record for the file format's sake; the
// data disc itself is the data root (see GetDataRootPath).
char FindCdDriveOrDefault();

// The backend's millisecond clock and sleep (free on the scripted backend).
uint32_t GetMilliseconds();
void SleepMilliseconds(uint32_t milliseconds);
// What an input loop does when its poll found nothing: sleep 1 ms, not spin.
void IdleSleep();

// Forgets window, queue and flags (tests run the start-up more than once).
void ResetWindowState();

}  // namespace vexo
