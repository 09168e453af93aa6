/*
 * Starts programs with fork and exec, and waits for them or for their files by polling against a
 * deadline. StartChild returns as soon as the process exists, so a program that cannot be run
 * shows up only later, as exit code 127 from WaitForChild. A started id needs one WaitForChild to
 * collect it, which RunChild does itself.
 */
#include "child_process.h"

#include <signal.h>
#include <sys/prctl.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <sstream>
#include <thread>

extern char** environ;

namespace vexo::testing {

namespace {

std::vector<std::string> ChildEnvironment(const std::map<std::string, std::string>& changes) {
  std::map<std::string, std::string> variables;
  for (char** e = environ; *e; ++e) {
    std::string entry = *e;
    size_t equals = entry.find('=');
    // The split is at the first '=', so "A=b=c" gives the name A and the value "b=c".
    if (equals != std::string::npos) variables[entry.substr(0, equals)] = entry.substr(equals + 1);
  }
  for (const auto& [name, value] : changes) {
    if (value.empty()) {
      variables.erase(name);
    } else {
      variables[name] = value;
    }
  }
  std::vector<std::string> result;
  for (const auto& [name, value] : variables) result.push_back(name + "=" + value);
  return result;
}

// The pointers lead into texts, which must stay alive and unchanged while they are used. exec
// needs the null at the end.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& t : texts) pointers.push_back(t.data());
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

pid_t StartChild(const std::vector<std::string>& arguments,
                 const std::map<std::string, std::string>& environment,
                 const std::filesystem::path& folder) {
  // Everything that allocates is done before the fork: in the child, another thread's copied heap
  // lock could stay locked for good.
  std::vector<std::string> argv = arguments;
  std::vector<std::string> envp = ChildEnvironment(environment);
  std::vector<char*> argvPointers = Pointers(argv);
  std::vector<char*> envpPointers = Pointers(envp);
  pid_t parent = getpid();
  pid_t child = fork();
  if (child != 0) return child;
  // In the child: end with the test program, so that a test that dies does not
  // leave a server behind.
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  // If the parent died before prctl took effect, no signal will come; the changed parent id
  // reveals that.
  if (getppid() != parent) _exit(127);
  if (!folder.empty() && chdir(folder.c_str()) != 0) _exit(127);
  // The program is looked up on this process's PATH, not on one given in environment. execvpe
  // returns only on failure, and _exit then leaves without running the test program's exit
  // handlers or flushing its copied output buffers.
  execvpe(argvPointers[0], argvPointers.data(), envpPointers.data());
  _exit(127);
}

int WaitForChild(pid_t child, int timeoutMilliseconds) {
  if (child <= 0) return -1;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMilliseconds);
  int status = 0;
  while (waitpid(child, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(child, SIGKILL);
      // SIGKILL cannot be ignored, so this blocking wait ends, and it leaves no zombie behind.
      waitpid(child, &status, 0);
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int RunChild(const std::vector<std::string>& arguments,
             const std::map<std::string, std::string>& environment,
             const std::filesystem::path& folder, int timeoutMilliseconds) {
  return WaitForChild(StartChild(arguments, environment, folder), timeoutMilliseconds);
}

bool IsOnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::istringstream folders(path ? path : "");
  std::string folder;
  while (std::getline(folders, folder, ':')) {
    if (!folder.empty() && access((folder + "/" + program).c_str(), X_OK) == 0) return true;
  }
  return false;
}

// Existence says nothing about content: a file just created by a shell redirection is still empty,
// so a caller that needs its text must keep reading.
bool WaitForFile(const std::filesystem::path& file, int timeoutMilliseconds) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMilliseconds);
  while (!std::filesystem::exists(file)) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

TemporaryFolder::TemporaryFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "vexo-platform-XXXXXX").string();
  // mkdtemp writes the final name over the X's in place. On failure path_ stays empty and the
  // destructor removes nothing.
  if (mkdtemp(pattern.data())) path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  // With an error code remove_all reports a failed removal instead of throwing out of the
  // destructor.
  std::error_code ignored;
  if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path BuiltProgram(const std::string& relativePath) {
  // The variable is read from the environment at run time and must be set, whereas DataRoot uses a
  // macro of the same name.
  return std::filesystem::path(std::getenv("VEXO_BUILD_DIR")) / relativePath;
}

}  // namespace vexo::testing
