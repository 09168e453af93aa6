// The main routine of the management program: start-up, the intro on the first start
// after the launcher, the take-over of a game the action program played, the main-menu
// loop, and the ordered shutdown whose hand-over code becomes the exit code.
#pragma once

namespace vexo {

// Runs between the display set-up and the platform's shutdown; returns the hand-over
// code (byte 98 of the system record as written at the end).
int RunApplication();

// The title pictures and logo videos; Escape skips the rest.
void ShowIntro();

// Installs the front end's operations into the season hooks and the name-twin report.
// InstallProgram calls it before RunApplication starts.
void InstallFrontend();

}  // namespace vexo
