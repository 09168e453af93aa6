// The real program full screen on desktops larger than its 640 x 480 image, under a
// virtual X server: the window scales the image to the desktop (letterboxed where the
// shapes differ), and real pointer events on the controls where the desktop shows them
// reach the screens that a scripted run reaches with clicks on the same controls; keys
// sent faster than the program polls reach its text fields whole.
//
// Which screen was reached is told by the presented image: the real run's presented
// frames must come to equal the scripted run's, step by step.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "launcher/x_session.h"
#include "main/data/screen_numbers.h"
#include "main/platform/window.h"
#include "main/screens/screens.h"
#include "main/ui/menus.h"
#include "platform/child_process.h"
#include "screens/program_controls.h"

namespace vexo {
namespace {

namespace fs = std::filesystem;
using testing::BuiltProgram;
using testing::Bytes;
using testing::EndedWithTheTest;
using testing::Eventually;
using testing::IsOnPath;
using testing::kGuardMilliseconds;
using testing::ReadBytes;
using testing::RealInput;
using testing::ScreenPoint;
using testing::StartChild;
using testing::TemporaryFolder;
using testing::WaitForChild;

constexpr int kImageWidth = 640, kImageHeight = 480;
constexpr int kScriptRanDry = 70;

// How a step uses the button. A press on a menu title opens its pull-down while the
// button is down, so the release follows once the pull-down is seen.
enum class Gesture { kClick, kPressThenRelease };

struct Step {
  const char* reached;  // what the step shows
  ScreenPoint point;    // in the image
  Gesture gesture;
};

// Main menu > FEATURE VIDEOS, then Utilities > "Assign Stadiums" from the video list's
// menu bar, then the last shown stadium for the first team: a main menu button, a
// pull-down and a list, all in the right half and the lower part of the image.
std::vector<Step> PlayThrough() {
  RegisterAllScreens();
  return {{"the feature video list", testing::ControlPoint(testing::kFeatureVideosButton), Gesture::kClick},
          {"the Utilities pull-down", testing::MenuTitlePoint(kUtilitiesMenu), Gesture::kPressThenRelease},
          {"the stadium assignment", testing::MenuEntryPoint(kUtilitiesMenu, 5), Gesture::kClick},
          {"the last stadium shown", testing::ControlPoint(testing::kAssignStadiumsLastParkRow), Gesture::kClick}};
}

// The first steps as lines of an input script, 40 polls apart from poll 40 on, where
// the main menu waits.
std::string ScriptOf(const std::vector<Step>& steps, size_t count) {
  std::string script;
  for (size_t i = 0; i < count; ++i) {
    const std::string at = std::to_string(40 * (i + 1)), up = std::to_string(40 * (i + 1) + 2);
    script += at + " move " + std::to_string(steps[i].point.x) + " " + std::to_string(steps[i].point.y) + "\n";
    script += at + " ldown\n" + up + " lup\n";
  }
  return script;
}

// What main presents at the end of each script, from scripted runs (all at once, each
// until its script runs dry).
std::vector<Bytes> ScriptedFramesOf(const std::vector<std::string>& scripts, const fs::path& scratch) {
  std::vector<pid_t> runs;
  for (size_t count = 0; count < scripts.size(); ++count) {
    const fs::path folder = scratch / ("scripted" + std::to_string(count));
    fs::create_directory(folder);
    testing::WriteSystemRecordPastTheIntro(folder);
    std::ofstream(folder / "input.script") << scripts[count];
    runs.push_back(StartChild({BuiltProgram("main/main").string(), "-v4"},
                              {{"VEXO4_DATA_ROOT", testing::DataRoot().string()},
                               {"VEXO_INPUT_SCRIPT", "input.script"},
                               {"VEXO_PRESENTED_FRAME", "presented.raw"}},
                              folder));
  }
  std::vector<Bytes> frames;
  for (size_t count = 0; count < runs.size(); ++count) {
    EXPECT_EQ(WaitForChild(runs[count], kGuardMilliseconds), kScriptRanDry);
    frames.push_back(ReadBytes(scratch / ("scripted" + std::to_string(count)) / "presented.raw"));
  }
  return frames;
}

// What main presents after the first steps, one frame per number of steps: entry 0 is
// the main menu.
std::vector<Bytes> ScriptedFrames(const std::vector<Step>& steps, const fs::path& scratch) {
  std::vector<std::string> scripts;
  for (size_t count = 0; count <= steps.size(); ++count) scripts.push_back(ScriptOf(steps, count));
  return ScriptedFramesOf(scripts, scratch);
}

// Letters typed one every other poll from the poll given on, each key pressed and
// released in one poll, as lines of an input script.
std::string TypedLines(const std::string& letters, uint32_t poll) {
  std::string script;
  for (char c : letters) {
    script += std::to_string(poll) + " key " + std::to_string(std::toupper(static_cast<unsigned char>(c))) + "\n";
    poll += 2;
  }
  return script;
}

// A point of the image where the desktop shows it: the full-screen window scales the
// image by the largest factor that fits and centres it. The middle of the image pixel.
ScreenPoint OnDesktop(ScreenPoint p, int width, int height) {
  const double scale = std::min(double(width) / kImageWidth, double(height) / kImageHeight);
  const int left = (width - static_cast<int>(kImageWidth * scale)) / 2;
  const int top = (height - static_cast<int>(kImageHeight * scale)) / 2;
  return {left + static_cast<int>((p.x + 0.5) * scale), top + static_cast<int>((p.y + 0.5) * scale)};
}

struct Desktop {
  const char* name;
  int width, height;
};

void PrintTo(const Desktop& d, std::ostream* os) { *os << d.name; }

// How long a click may take to show its screen before the test gives up on it.
constexpr int kStepMilliseconds = 20000;

// main full screen on a virtual desktop, its presented frames written to a file.
class RealWindow {
 public:
  RealWindow(const Desktop& desktop, const fs::path& scratch)
      : desktop_(desktop),
        screen_(scratch, std::to_string(desktop.width) + "x" + std::to_string(desktop.height) + "x24"),
        input_(screen_.display()) {}

  // Starts main; true once its window shows the frame.
  bool StartShowing(const Bytes& frame) {
    if (screen_.display().empty() || !input_.Ready()) return false;
    testing::WriteSystemRecordPastTheIntro(work_.path());
    program_ = std::make_unique<EndedWithTheTest>(StartChild(
        {BuiltProgram("main/main").string(), "-v4"},
        testing::RealWindowEnvironment(screen_.display(), {{"VEXO4_DATA_ROOT", testing::DataRoot().string()},
                                                           {"VEXO_PRESENTED_FRAME", "presented.raw"}}),
        work_.path()));
    return input_.WaitForWindow(kMainWindowTitle, kGuardMilliseconds) && Presents(frame, kGuardMilliseconds);
  }

  // Waits until main has presented the frame (false at the limit).
  bool Presents(const Bytes& frame, int milliseconds = kStepMilliseconds) {
    return Eventually(milliseconds, [&] { return ReadBytes(work_.path() / "presented.raw") == frame; }, 10);
  }

  // Puts the pointer where the desktop shows the point of the image.
  ScreenPoint PointAt(ScreenPoint p) {
    const ScreenPoint onDesktop = OnDesktop(p, desktop_.width, desktop_.height);
    input_.MoveTo(onDesktop.x, onDesktop.y);
    return onDesktop;
  }

  RealInput& input() { return input_; }

 private:
  Desktop desktop_;
  testing::VirtualScreen screen_;
  RealInput input_;
  TemporaryFolder work_;
  std::unique_ptr<EndedWithTheTest> program_;
};

class RealWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!IsOnPath("Xvfb")) GTEST_SKIP() << "Xvfb is not installed";
  }
  TemporaryFolder scratch_;
};

class ScaledWindowTest : public RealWindowTest, public ::testing::WithParamInterface<Desktop> {};

// The scripted frames of the steps differ one from the next, so that each step is seen
// to arrive before the next is taken.
void ExpectEachStepChangesTheFrame(const std::vector<Step>& steps, const std::vector<Bytes>& expected) {
  for (size_t i = 1; i <= steps.size(); ++i) {
    EXPECT_NE(expected[i], expected[i - 1]) << "the scripted step to " << steps[i - 1].reached << " changed nothing";
  }
}

// Takes the steps with real pointer events, each once the one before has shown its
// screen; false at the first step whose screen does not show.
bool TakeSteps(RealWindow& window, const std::vector<Step>& steps, const std::vector<Bytes>& expected) {
  for (size_t i = 0; i < steps.size(); ++i) {
    const ScreenPoint p = window.PointAt(steps[i].point);
    window.input().Press();
    if (steps[i].gesture == Gesture::kClick) window.input().Release();
    if (!window.Presents(expected[i + 1])) {
      ADD_FAILURE() << "a click at (" << p.x << ", " << p.y << ") of the desktop did not reach " << steps[i].reached;
      return false;
    }
    if (steps[i].gesture == Gesture::kPressThenRelease) window.input().Release();
  }
  return true;
}

TEST_P(ScaledWindowTest, RealClicksReachTheScreensOfTheControlsShown) {
  const std::vector<Step> steps = PlayThrough();
  const std::vector<Bytes> expected = ScriptedFrames(steps, scratch_.path());
  ExpectEachStepChangesTheFrame(steps, expected);
  ASSERT_FALSE(HasFailure());
  RealWindow window(GetParam(), scratch_.path());
  ASSERT_TRUE(window.StartShowing(expected[0])) << "no main menu";
  TakeSteps(window, steps, expected);
}

INSTANTIATE_TEST_SUITE_P(Desktops, ScaledWindowTest,
                         ::testing::Values(Desktop{"twice_the_size", 1280, 960}, Desktop{"wide_letterboxed", 1366, 768}),
                         [](const auto& info) { return std::string(info.param.name); });

// Main menu > FEATURE VIDEOS, then League > "Create Baseball Universe" from the video
// list's menu bar, then the universe's name field, which starts empty.
std::vector<Step> WayToATextField() {
  RegisterAllScreens();
  return {{"the feature video list", testing::ControlPoint(testing::kFeatureVideosButton), Gesture::kClick},
          {"the League pull-down", testing::MenuTitlePoint(kLeagueMenu), Gesture::kPressThenRelease},
          {"the universe creation", testing::MenuEntryPoint(kLeagueMenu, 1), Gesture::kClick},
          {"the universe name field", testing::ControlPoint(testing::kCreateUniverseNameField), Gesture::kClick}};
}

// A word sent all at once, every key pressed and released before the program polls (as
// a paste tool or a typing tool sends it), reaches the text field whole: the scaled
// window comes to show what a scripted run shows that typed the word key by key.
TEST_F(RealWindowTest, AWordTypedAtOnceReachesATextFieldWhole) {
  const std::vector<Step> steps = WayToATextField();
  const std::string word = "testverse 4";
  std::vector<std::string> scripts;
  for (size_t count = 0; count <= steps.size(); ++count) scripts.push_back(ScriptOf(steps, count));
  scripts.push_back(scripts.back() + TypedLines(word, static_cast<uint32_t>(40 * (steps.size() + 1))));
  const std::vector<Bytes> expected = ScriptedFramesOf(scripts, scratch_.path());
  ExpectEachStepChangesTheFrame(steps, expected);
  EXPECT_NE(expected.back(), expected[steps.size()]) << "the scripted typing changed nothing";
  ASSERT_FALSE(HasFailure());
  RealWindow window(Desktop{"twice_the_size", 1280, 960}, scratch_.path());
  ASSERT_TRUE(window.StartShowing(expected[0])) << "no main menu";
  ASSERT_TRUE(TakeSteps(window, steps, expected));
  window.input().TypeAtOnce(word);
  EXPECT_TRUE(window.Presents(expected.back())) << "the word typed at once did not reach the field whole";
}

// A window manager gives the window the focus on the press that the player makes on it
// (click to focus), just as the launcher brings it forward: the press that comes with
// the focus is a click like any other, also the first one on the main menu.
TEST_F(RealWindowTest, APressThatBringsTheFocusClicks) {
  const std::vector<Step> steps = PlayThrough();
  const std::vector<Bytes> expected = ScriptedFrames(std::vector<Step>{steps[0]}, scratch_.path());
  RealWindow window(Desktop{"image_size", kImageWidth, kImageHeight}, scratch_.path());
  ASSERT_TRUE(window.StartShowing(expected[0])) << "no main menu";
  window.PointAt(steps[0].point);
  window.input().RefocusWindow(kMainWindowTitle);
  window.input().Click();
  EXPECT_TRUE(window.Presents(expected[1])) << "the press that came with the focus was lost";
}

}  // namespace
}  // namespace vexo
