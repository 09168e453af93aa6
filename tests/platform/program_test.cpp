// The built program: the command-line rule, the scripted run and the SDL run.
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>

#include "child_process.h"
#include "main/platform/images.h"
#include "support/files.h"

namespace vexo {
namespace {

using testing::BuiltProgram;
using testing::ReadBytes;
using testing::ReadText;
using testing::RunChild;
using testing::TemporaryFolder;

constexpr int kScriptRanDry = 70;
constexpr int kExitToSystem = 8;

class ProgramTest : public ::testing::Test {
 protected:
  // Runs main with an input script instead of a window.
  // A record whose hand-over code is 1 starts on the main menu without the intro.
  ProgramTest() {
    std::vector<char> record(142, 0);
    record[98] = 1;
    std::ofstream(folder.path() / "system.40", std::ios::binary).write(record.data(), record.size());
  }

  int RunScripted(const std::vector<std::string>& arguments, const std::string& script,
                  const std::map<std::string, std::string>& environment = {}) {
    std::filesystem::path file = folder.path() / "input.script";
    std::ofstream(file) << script;
    std::map<std::string, std::string> variables = environment;
    variables["VEXO_INPUT_SCRIPT"] = file.string();
    return RunChild(Command(arguments), variables, folder.path());
  }

  std::vector<std::string> Command(const std::vector<std::string>& arguments) {
    std::vector<std::string> command = {BuiltProgram("main/main").string()};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return command;
  }

  TemporaryFolder folder;
};

// An empty script runs dry at the first polls: a program that opened its
// window and polled would end with kScriptRanDry instead of 0.
TEST_F(ProgramTest, WithoutSwitchEndsAtOnceWithZero) {
  for (std::vector<std::string> arguments :
       {std::vector<std::string>{}, {"DEBUG"}, {"debug", "v4"}}) {
    EXPECT_EQ(RunScripted(arguments, ""), 0) << ::testing::PrintToString(arguments);
  }
}

// Closing the window on the main menu leaves as "Exit to System" does.
TEST_F(ProgramTest, RunsUntilItsWindowCloses) {
  for (std::vector<std::string> arguments : {std::vector<std::string>{"-V4"}, {"debug", "-v4"}}) {
    EXPECT_EQ(RunScripted(arguments, "2 close\n"), kExitToSystem) << ::testing::PrintToString(arguments);
  }
}

TEST_F(ProgramTest, PollsWhileWaitingForInput) {
  EXPECT_EQ(RunScripted({"-v4"}, "2 move 5 5\n"), kScriptRanDry);
}

// The real backend on SDL's dummy video driver shows the same frame as the
// scripted run and ends cleanly when asked to quit.
TEST_F(ProgramTest, RunsOnSdlShowingWhatTheScriptedRunShows) {
  std::filesystem::path scriptedFrame = folder.path() / "scripted.raw";
  ASSERT_EQ(RunScripted({"-v4"}, "2 close\n", {{"VEXO_PRESENTED_FRAME", scriptedFrame.string()}}),
            kExitToSystem);
  std::vector<uint8_t> expected = ReadBytes(scriptedFrame);
  ASSERT_EQ(expected.size(), kImageBytes);

  for (std::vector<std::string> arguments : {std::vector<std::string>{"-V4"}, {"debug", "-v4"}}) {
    std::filesystem::path frame = folder.path() / "frame.raw";
    std::filesystem::remove(frame);
    pid_t child = testing::StartChild(Command(arguments),
                                      {{"SDL_VIDEODRIVER", "dummy"},
                                       {"VEXO_PRESENTED_FRAME", frame.string()}},
                                      folder.path());
    ASSERT_GT(child, 0);
    EXPECT_TRUE(testing::WaitForFile(frame, 10000));
    kill(child, SIGTERM);
    EXPECT_EQ(testing::WaitForChild(child, 10000), kExitToSystem);
    EXPECT_TRUE(ReadBytes(frame) == expected) << ::testing::PrintToString(arguments);
  }
}

// Without a sound device (ALSA asked for a device that does not exist, as on a machine
// without a sound card) the program says so in its one line; the sound library's own
// complaints do not reach standard error.
TEST_F(ProgramTest, WithoutASoundDeviceStandardErrorHoldsOneLineAboutSound) {
  const std::filesystem::path frame = folder.path() / "frame.raw";
  pid_t child = testing::StartChild({"/bin/sh", "-c", "exec \"$0\" -v4 2> said.txt", BuiltProgram("main/main").string()},
                                    {{"SDL_VIDEODRIVER", "dummy"},
                                     {"SDL_AUDIODRIVER", "alsa"},
                                     {"AUDIODEV", "vexo-no-such-device"},
                                     {"VEXO_PRESENTED_FRAME", frame.string()}},
                                    folder.path());
  ASSERT_GT(child, 0);
  // The sound device is opened before the first frame is shown.
  EXPECT_TRUE(testing::WaitForFile(frame, 10000));
  kill(child, SIGTERM);
  EXPECT_EQ(testing::WaitForChild(child, 10000), kExitToSystem);
  const std::string said = ReadText(folder.path() / "said.txt");
  EXPECT_EQ(said.rfind("sound is off for this run: ", 0), 0u) << said;
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_TRUE(said.ends_with('\n')) << said;
}

}  // namespace
}  // namespace vexo
