// vexosim new-season and vexosim season: a season built and played on the working
// folder's universe as the start-new-season set-up and the day loop of main do it.
#pragma once

namespace vexo {

// True for the commands this file runs.
bool IsSeasonCommand(const char* command);
// Runs "new-season" or "season" with its options; the exit code of the program.
int RunSeasonCommand(int argc, char** argv);

// Reads "system.40", loads its universe and the team cache; false (with a message)
// when there is no universe to play in.
bool LoadWorkingUniverse();
// Saves as main does when it leaves: the teams, the universe and the system record.
bool SaveAsMainDoes();

}  // namespace vexo
