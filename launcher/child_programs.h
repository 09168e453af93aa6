// The two programs the launcher alternates, how they are found and started,
// and which one an exit code asks for next.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

namespace vexo {

enum class ChildProgram { kMain, kAction };

// The program file's name and the one argument every start passes.
inline constexpr const char* kMainProgramName = "main";
inline constexpr const char* kActionProgramName = "krell";
inline constexpr const char* kChildSwitch = "-v4";

// The action program's window title (main's is kMainWindowTitle), looked for to
// keep the child in front.
inline constexpr const char* kActionWindowTitle = "Vexo 4: Action";

const char* ProgramName(ChildProgram program);

// 3 asks for the action program, 1 for main; anything else ends the launcher.
// It does not matter which child ended.
std::optional<ChildProgram> NextChildAfter(int exitCode);

// The program file: beside the launcher (launcherFolder), else in the working
// folder, else on PATH; an executable regular file in each case. Nothing when
// none is found.
std::optional<std::string> FindChildProgram(const char* name, const std::string& launcherFolder);

// Where FindChildProgram looked for the program, for the message that says it was
// not found: "beside the launcher (F), in the working folder (W) or on PATH (P)".
std::string DescribeChildSearch(const std::string& launcherFolder);

// The folder of the running launcher's own program file; empty when unknown.
std::string LauncherFolder();

// Starts the program with the arguments name and "-v4" only, in the launcher's
// own environment and working folder; the launcher's open files are not passed
// on. The child's process id, or nothing when it could not be started.
std::optional<pid_t> StartChildProgram(const std::string& path, const char* name);

// The child's exit code once it has ended (blocking); -1 when it was ended by
// a signal. Returns nothing while it still runs when `block` is false.
std::optional<int> ChildExitCode(pid_t child, bool block);

}  // namespace vexo
