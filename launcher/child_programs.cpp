/*
 * Picks, finds, starts and waits for the launcher's child programs. A name goes through the folder
 * search to a path, the path through the spawn to a process id, and that id to the wait, whose
 * exit code chooses the next program. Failures travel as empty results rather than exceptions, and
 * a child that did not end normally yields -1, which asks for no further program.
 */
#include "launcher/child_programs.h"

#include <errno.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

extern char** environ;

namespace vexo {
namespace {

bool IsExecutableFile(const std::string& path) {
  struct stat info;
  // The regular-file test is needed because a folder passes the X_OK check too.
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

std::optional<std::string> InFolder(const std::string& folder, const char* name) {
  // An empty folder would turn into "/name" and search the file system's root, so it is skipped;
  // this covers an unknown launcher folder and empty PATH entries alike.
  if (folder.empty()) return std::nullopt;
  std::string path = folder + "/" + name;
  if (IsExecutableFile(path)) return path;
  return std::nullopt;
}

}  // namespace

const char* ProgramName(ChildProgram program) {
  return program == ChildProgram::kMain ? kMainProgramName : kActionProgramName;
}

std::optional<ChildProgram> NextChildAfter(int exitCode) {
  if (exitCode == 3) return ChildProgram::kAction;
  if (exitCode == 1) return ChildProgram::kMain;
  return std::nullopt;
}

std::optional<std::string> FindChildProgram(const char* name, const std::string& launcherFolder) {
  if (auto beside = InFolder(launcherFolder, name)) return beside;
  if (auto working = InFolder(".", name)) return working;
  const char* path = std::getenv("PATH");
  std::istringstream folders(path ? path : "");
  std::string folder;
  while (std::getline(folders, folder, ':')) {
    if (auto found = InFolder(folder, name)) return found;
  }
  return std::nullopt;
}

std::string DescribeChildSearch(const std::string& launcherFolder) {
  std::error_code error;
  const std::string working = std::filesystem::current_path(error).string();
  const char* path = std::getenv("PATH");
  return "beside the launcher (" + (launcherFolder.empty() ? std::string("unknown") : launcherFolder) +
         "), in the working folder (" + working + ") or on PATH (" + (path ? path : "") + ")";
}

std::string LauncherFolder() {
  std::error_code error;
  // On an error the folder stays empty, and the search then begins with the working folder.
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string() : self.parent_path().string();
}

std::optional<pid_t> StartChildProgram(const std::string& path, const char* name) {
  posix_spawn_file_actions_t actions;
  if (posix_spawn_file_actions_init(&actions) != 0) return std::nullopt;
  // Only the standard streams go to the child, like a start that inherits no handles.
  posix_spawn_file_actions_addclosefrom_np(&actions, 3);
  // The argument array wants writable char pointers, so both texts are copied into strings that
  // outlive the spawn call.
  std::string program = name, argument = kChildSwitch;
  char* arguments[] = {program.data(), argument.data(), nullptr};
  pid_t child = 0;
  int failed = posix_spawn(&child, path.c_str(), &actions, nullptr, arguments, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failed) return std::nullopt;
  return child;
}

std::optional<int> ChildExitCode(pid_t child, bool block) {
  int status = 0;
  for (;;) {
    // With WNOHANG, waitpid answers 0 while the child still runs; a blocking wait does not take
    // that way out.
    pid_t ended = ::waitpid(child, &status, block ? 0 : WNOHANG);
    if (ended == child) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (ended == 0) return std::nullopt;
    if (errno != EINTR) return -1;  // not our child any more: treat it as gone
  }
}

}  // namespace vexo
