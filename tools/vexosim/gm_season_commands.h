// vexosim gm-seasons N [--users K] [--seed S]: whole general-manager seasons, off-season
// included, played headless on the working folder's universe.
#pragma once

namespace vexo {

bool IsGmSeasonCommand(const char* command);
// The exit code of the program: 1 when a season could not be played or a computer
// manager's roster broke its limits after an off-season.
int RunGmSeasonCommand(int argc, char** argv);

}  // namespace vexo
