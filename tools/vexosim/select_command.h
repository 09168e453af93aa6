// vexosim select FOLDER: names a universe folder of the working folder in "system.40"
// without copying anything, so that a universe made by the administration (created,
// drafted, imported) can be played headless.
#pragma once

namespace vexo {

// Runs "select" with its folder; the exit code of the program.
int RunSelectCommand(const char* folder);

}  // namespace vexo
