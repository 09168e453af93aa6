// vexosim gm-start and vexosim gm-report: the general-manager challenge started on the
// working folder's universe as Main > "GM Challenge" starts it, and its state reported
// and checked.
#pragma once

namespace vexo {

// True for the commands this file runs.
bool IsGmCommand(const char* command);
// Runs "gm-start" or "gm-report" with its options; the exit code of the program.
int RunGmCommand(int argc, char** argv);

}  // namespace vexo
