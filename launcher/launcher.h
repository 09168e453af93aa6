// The launcher: prepares the shared system record, waits for the data root,
// then runs main and the action program one after the other as their exit
// codes ask, behind a plain backdrop window that keeps the child in front.
#pragma once

#include <functional>

#include "launcher/child_programs.h"

namespace vexo {

inline constexpr const char* kLauncherWindowTitle = "Vexo Da Vermo Baseball 4";
inline constexpr const char* kDiscRequestText =
    "Please insert the Vexo Da Vermo Baseball 4 CD into your CD drive.";
inline constexpr const char* kDiscRequestCaption = "Error: Missing Vexo 4 CDROM.";
inline constexpr const char* kChildNotStartedCaption = "Error: Vexo 4 could not start.";

// The whole run; its result is the launcher's exit code: 0, or 1 when a child
// program could not be started (which is said on the standard error stream and,
// where there is a display, in a message box).
int LauncherWinMain();

// True once the data root is there; while it is not, the user is asked to
// provide it (OK looks again, Cancel gives up: false).
bool WaitForDataDisc();

// Runs one child to its end: its exit code, or nothing when it could not be
// started.
using ChildRunner = std::function<std::optional<int>(ChildProgram)>;

// Starts main, then whatever each exit code asks for, until a code asks for
// nothing (true) or a child cannot be started (false).
bool RunChildLoop(const ChildRunner& runChild);

// Finds, starts and waits for the program, keeping its window in front while
// the backdrop window is the active one. A program that cannot be found or
// started is reported, with where it was looked for.
std::optional<int> RunChildProgram(ChildProgram program);

}  // namespace vexo
