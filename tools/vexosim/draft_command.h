// vexosim draft: a fantasy draft of the working folder's universe held headless, every
// team computer-managed, and the drafted league saved as a new universe.
#pragma once

namespace vexo {

// True for the command this file runs.
bool IsDraftCommand(const char* command);
// Runs "draft" with its options; the exit code of the program.
int RunDraftCommand(int argc, char** argv);

}  // namespace vexo
