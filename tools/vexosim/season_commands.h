// vexosim new-season and vexosim season: a season built and played on the working
// folder's universe as the start-new-season set-up and the day loop of main do it.
#pragma once

namespace vexo {

// True for the commands this file runs.
bool IsSeasonCommand(const char* command);
// Runs "new-season" or "season" with its options; the exit code of the program.
int RunSeasonCommand(int argc, char** argv);

}  // namespace vexo
