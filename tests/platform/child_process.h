// Starting the built programs and outside tools from tests.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace vexo::testing {

// Starts a program (found on PATH when the name has no "/") in folder, with
// this process's environment changed by environment (an empty value removes
// the variable). The child ends when the test program ends. Returns the
// process id, or -1.
pid_t StartChild(const std::vector<std::string>& arguments,
                 const std::map<std::string, std::string>& environment = {},
                 const std::filesystem::path& folder = {});

// Waits for the child; after timeoutMilliseconds it is killed. Returns its exit
// code, or -1 when it was killed or ended by a signal.
int WaitForChild(pid_t child, int timeoutMilliseconds);

// Runs a program to its end; its exit code or -1.
int RunChild(const std::vector<std::string>& arguments,
             const std::map<std::string, std::string>& environment = {},
             const std::filesystem::path& folder = {}, int timeoutMilliseconds = 20000);

bool IsOnPath(const std::string& program);

// Waits until the file exists (true) or the time is up (false).
bool WaitForFile(const std::filesystem::path& file, int timeoutMilliseconds);

// A fresh, empty temporary folder, removed with the object.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// A built program, by its path inside the build folder (VEXO_BUILD_DIR).
std::filesystem::path BuiltProgram(const std::string& relativePath);

}  // namespace vexo::testing
