// vexosim export-team CODE FILE [--season], export-universe FILE [--season] and
// import PATH: the text export and import of the Utilities menu on the working folder.
// An import classifies the file as the import screen does, prints the files it wrote,
// or prints its notice and exits 1 having written nothing.
#pragma once

namespace vexo {

// True for the commands this file runs.
bool IsTextCommand(const char* command);
// Runs one of them with its arguments; the exit code of the program.
int RunTextCommand(int argc, char** argv);

}  // namespace vexo
