// Start-up: the time from starting the management program to the first frame of its
// main menu, on SDL's dummy video driver (the goal is 0.5 s). The program starts in a
// fresh working folder whose "system.40" hands over straight to the main menu, and
// writes each presented frame to a file; the clock stops when that file appears.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr int kSystemRecordBytes = 142;
constexpr int kHandOverCodeOffset = 98;

// A fresh temporary working folder holding a system record that starts on the main menu.
class StartFolder {
 public:
  StartFolder() {
    std::string pattern = (fs::temp_directory_path() / "vexo-startup-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) return;
    path_ = pattern;
    std::vector<char> record(kSystemRecordBytes, 0);
    record[kHandOverCodeOffset] = 1;
    std::ofstream(path_ / "system.40", std::ios::binary).write(record.data(), record.size());
  }
  ~StartFolder() {
    std::error_code ignored;
    if (!path_.empty()) fs::remove_all(path_, ignored);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// Starts main in the folder with the given environment entries added; -1 on failure.
pid_t StartProgram(const fs::path& folder, const std::vector<std::string>& added) {
  std::vector<std::string> entries(added);
  for (char** e = environ; *e != nullptr; ++e) entries.emplace_back(*e);
  std::vector<char*> environment;
  for (std::string& e : entries) environment.push_back(e.data());
  environment.push_back(nullptr);
  std::string program = VEXO_MAIN_PROGRAM, argument = "-v4";
  char* argv[] = {program.data(), argument.data(), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t child = -1;
  if (posix_spawn(&child, program.c_str(), &actions, nullptr, argv, environment.data()) != 0) child = -1;
  posix_spawn_file_actions_destroy(&actions);
  return child;
}

void BM_StartToMainMenu(benchmark::State& state) {
  StartFolder folder;
  if (folder.path().empty()) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const fs::path frame = folder.path() / "frame.raw";
  for (auto _ : state) {
    fs::remove(frame);
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = StartProgram(folder.path(), {"SDL_VIDEODRIVER=dummy", "VEXO_PRESENTED_FRAME=" + frame.string()});
    if (child < 0) {
      state.SkipWithError("main could not be started");
      return;
    }
    bool shown = false;
    while (!(shown = fs::exists(frame)) && std::chrono::steady_clock::now() - start < std::chrono::seconds(20))
      std::this_thread::sleep_for(std::chrono::microseconds(500));
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    ::kill(child, SIGTERM);
    ::waitpid(child, nullptr, 0);
    if (!shown) {
      state.SkipWithError("main showed no frame within 20 s");
      return;
    }
  }
}
BENCHMARK(BM_StartToMainMenu)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
