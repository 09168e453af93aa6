// Which child follows which exit code, and where a child's program is found.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/temp_folder.h"
#include "launcher/launcher.h"
#include "support/scoped_environment.h"

namespace vexo {
namespace {

// Tests the launcher's two decisions without real games: which child to start next and which file
// to start. RunChildLoop gets a callback that plays back a table of exit codes and notes the
// programs asked for. FindChildProgram searches real files, small shell scripts in a temporary
// working folder.
struct LoopCase {
  std::vector<int> exitCodes;        // of the children, in the order they end
  std::vector<ChildProgram> started;
};

// A child that cannot be started is an exit code of nothing.
constexpr int kNotStarted = -1000;

// The loop begins with main. Code 1 leads to main and 3 to the action program, whichever child
// ended with it; the other codes in the table end the loop. Only a child that could not be started
// makes the result false, so one ended by a signal still counts as a normal end.
TEST(RunChildLoop, ExitCodesChooseTheNextChild) {
  using enum ChildProgram;
  const std::vector<LoopCase> cases = {
      {{8}, {kMain}},
      {{0}, {kMain}},
      {{6}, {kMain}},
      {{10}, {kMain}},
      {{3, 1, 8}, {kMain, kAction, kMain}},
      {{1, 1, 0}, {kMain, kMain, kMain}},
      {{3, 3, 1, 3, 10}, {kMain, kAction, kAction, kMain, kAction}},
      {{3, 6}, {kMain, kAction}},
      {{-1}, {kMain}},  // ended by a signal
      {{3, kNotStarted}, {kMain, kAction}},
  };
  for (const LoopCase& c : cases) {
    std::vector<ChildProgram> started;
    const bool ended = RunChildLoop([&](ChildProgram program) -> std::optional<int> {
      started.push_back(program);
      // One start too many is reported and answered with 8, a code that ends the loop, so a wrong
      // loop fails the test and neither runs on nor reads past the list.
      if (started.size() > c.exitCodes.size()) ADD_FAILURE() << "started once too often";
      int code = started.size() <= c.exitCodes.size() ? c.exitCodes[started.size() - 1] : 8;
      // An empty optional tells the loop that there was no child at all, which no exit code could
      // say.
      if (code == kNotStarted) return std::nullopt;
      return code;
    });
    EXPECT_EQ(started, c.started) << "first code " << c.exitCodes[0] << ", " << c.exitCodes.size() << " codes";
    EXPECT_EQ(ended, c.exitCodes.back() != kNotStarted) << "a child that did not start is a failure";
  }
}

// The stream is a temporary and is closed at the end of its statement, so the script is complete
// before it is made executable.
void WriteProgram(const std::filesystem::path& path) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path) << "#!/bin/sh\nexit 0\n";
  std::filesystem::permissions(path, std::filesystem::perms::owner_all);
}

// The programs are added from the last place searched to the first, so each new one must win over
// those already there.
TEST(FindChildProgram, BesideTheLauncherThenWorkingFolderThenPath) {
  testing::TempWorkingFolder folder;
  const std::filesystem::path beside = folder.path() / "bin", onPath = folder.path() / "path";
  // The missing folder in front checks that the search goes on to the next entry of PATH.
  testing::ScopedEnvironmentVariable path("PATH", "/nonexistent:" + onPath.string());
  EXPECT_EQ(FindChildProgram("main", beside.string()), std::nullopt);

  WriteProgram(onPath / "main");
  EXPECT_EQ(FindChildProgram("main", beside.string()), (onPath / "main").string());
  WriteProgram(folder.path() / "main");
  // The working folder's program is given with "./", so that the name holds a slash and is not
  // looked up in PATH again.
  EXPECT_EQ(FindChildProgram("main", beside.string()), "./main");
  WriteProgram(beside / "main");
  EXPECT_EQ(FindChildProgram("main", beside.string()), (beside / "main").string());
  EXPECT_EQ(FindChildProgram("krell", beside.string()), std::nullopt);
}

TEST(FindChildProgram, SkipsFilesThatCannotRunAndFolders) {
  testing::TempWorkingFolder folder;
  testing::ScopedEnvironmentVariable path("PATH", (folder.path() / "path").string());
  std::ofstream("main") << "not a program\n";  // not executable
  // A folder usually has its execute bits set, so a test of permissions alone would take it for a
  // program.
  std::filesystem::create_directories("krell");
  WriteProgram(folder.path() / "path" / "main");
  WriteProgram(folder.path() / "path" / "krell");
  EXPECT_EQ(FindChildProgram("main", ""), (folder.path() / "path" / "main").string());
  EXPECT_EQ(FindChildProgram("krell", ""), (folder.path() / "path" / "krell").string());
}

}  // namespace
}  // namespace vexo
