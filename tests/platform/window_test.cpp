/*
 * Tests the command-line rule, the start-up, skip polling, the message pump and the scripted
 * backend without a real window. Input is queued on a scripted backend with At(n), where n is the
 * number of the poll that delivers it, and the tests then poll and look at global state such as
 * KeyStateTable. The start-up tests install just a backend and leave creating the window and
 * display to the code under test, while the others begin with a ScriptedPlatform.
 */
#include <gtest/gtest.h>

#include <string>

#include "main/platform/display.h"
#include "main/platform/images.h"
#include "main/platform/input.h"
#include "main/platform/scripted_backend.h"
#include "main/platform/window.h"

namespace vexo {
namespace {

// A letter key's code is its capital's character code.
constexpr uint8_t kKeyA = 'A', kKeyB = 'B';

struct CommandLineCase {
  std::string line;
  bool run;
  bool fullScreen;
};

// Cut to 20 characters, so that the lines of some 255 spaces stay readable in the test output.
void PrintTo(const CommandLineCase& c, std::ostream* os) { *os << c.line.substr(0, 20); }

// "-v" in either case makes the program run, wherever it stands, and "debug" as the very first
// five letters turns full screen off. The two answers are independent: "DEBUG" alone asks for a
// framed window but does not run. With 253 spaces the "v" is character 255 and still counts; with
// 254 it is character 256 and does not.
const CommandLineCase kCommandLines[] = {
    {"", false, true},
    {"-v4", true, true},
    {"-V4", true, true},
    {"debug -v4", true, false},
    {"DeBuG -V", true, false},
    {"DEBUGGING -v4", true, false},
    {"DEBUG", false, false},
    {"debu -v4", true, true},
    {" debug -v4", true, true},
    {"x-vy", true, true},
    {"-x v4", false, true},
    {"v4-", false, true},
    {std::string(253, ' ') + "-v", true, true},
    {std::string(254, ' ') + "-v", false, true},  // past the 255 characters looked at
};

class CommandLineTest : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLineTest, SwitchAndDebugRule) {
  CommandLineRequest request = ReadCommandLine(GetParam().line);
  EXPECT_EQ(request.run, GetParam().run);
  EXPECT_EQ(request.fullScreen, GetParam().fullScreen);
}

INSTANTIATE_TEST_SUITE_P(Cases, CommandLineTest, ::testing::ValuesIn(kCommandLines));

// A backend installed without the start-up, for the tests of the start-up itself.
class StartUpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetWindowState();
    // Routine is a static function without access to the fixture, so it reaches the backend
    // through this pointer. The counter is static too and would carry over from the test before.
    installed = &backend;
    routineCalls = 0;
  }
  // The fixture's members are destroyed only after TearDown, so the backend is still installed
  // during this shutdown.
  void TearDown() override {
    ShutdownDisplayAndSound();
    BindWorkImages();
  }

  // Notes what is open while the routine runs, because WinMain has closed it all again by the time
  // it returns. The result 3 cannot be mistaken for the 0 of a start-up that ended early.
  static int Routine() {
    ++routineCalls;
    displayReadyInRoutine = IsDisplayReady();
    soundOpenInRoutine = installed->SoundOpen();
    return 3;
  }

  ScriptedBackend backend;
  // Declared after `backend`, so it is destroyed first and never outlives the backend it refers
  // to.
  ScopedPlatformBackend backendInstalled{backend};
  static inline int routineCalls = 0;
  static inline bool displayReadyInRoutine = false;
  static inline bool soundOpenInRoutine = false;
  static inline ScriptedBackend* installed = nullptr;
};

TEST_F(StartUpTest, WithoutSwitchEndsAtOnceWithZero) {
  EXPECT_EQ(WinMain("DEBUG", Routine), 0);
  EXPECT_FALSE(backend.WindowCreated());
  EXPECT_EQ(routineCalls, 0);
  EXPECT_EQ(backend.Polls(), 0u);
}

TEST_F(StartUpTest, RunsTheRoutineAndReturnsItsResult) {
  EXPECT_EQ(WinMain("-V4", Routine), 3);
  EXPECT_EQ(routineCalls, 1);
  EXPECT_TRUE(displayReadyInRoutine);
  EXPECT_TRUE(soundOpenInRoutine);
  EXPECT_FALSE(backend.SoundOpen()) << "sound closed at shutdown";
  EXPECT_TRUE(backend.WindowCreated());
  EXPECT_EQ(backend.WindowTitle(), "Vexo 4: Screens");
  EXPECT_TRUE(backend.WindowFullScreen());
  EXPECT_FALSE(backend.DisplayOpen()) << "display released at shutdown";
  EXPECT_FALSE(IsDisplayReady());
}

TEST_F(StartUpTest, DebugGivesAFramedWindow) {
  EXPECT_EQ(WinMain("debug -v4", Routine), 3);
  EXPECT_FALSE(backend.WindowFullScreen());
  EXPECT_FALSE(IsFullScreen());
}

TEST_F(StartUpTest, NoWindowEndsWithZero) {
  backend.FailWindowCreation();
  EXPECT_EQ(WinMain("-v4", Routine), 0);
  EXPECT_EQ(routineCalls, 0);
}

// The result is 0 here as it is without the switch, so the call count is what shows that the
// routine was not reached.
TEST_F(StartUpTest, NoDisplayEndsWithZero) {
  backend.FailDisplay();
  EXPECT_EQ(WinMain("-v4", Routine), 0);
  EXPECT_EQ(routineCalls, 0);
  EXPECT_FALSE(IsDisplayReady());
}

TEST_F(StartUpTest, DisplaySetUpClearsTheKeyTables) {
  // The key is recorded before the set-up, which gives the set-up something to clear.
  RecordKeyDown(kKeyA);
  CreateMainWindow();
  InitDisplayAndSound(kImageWidth, kImageHeight, 16);
  EXPECT_EQ(KeyStateTable[kKeyA], 0);
  EXPECT_NE(WorkSurfaceMemory(2), nullptr);
}

struct SkipCase {
  const char* name;
  uint32_t message;
  uint32_t wParam;
  int result;
  bool escape;
};

void PrintTo(const SkipCase& c, std::ostream* os) { *os << c.name; }

// Escape counts on release as well as on press, while another key or a mouse button counts only
// when pressed. Activation is taken from the queue but skips nothing.
const SkipCase kSkipCases[] = {
    {"escape down", WM_KEYDOWN, VK_ESCAPE, 1, true},
    {"escape up", WM_KEYUP, VK_ESCAPE, 1, true},
    {"other key down", WM_KEYDOWN, kKeyA, 1, false},
    {"key up", WM_KEYUP, kKeyA, 0, false},
    {"left press", WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, 1, false},
    {"right press", WM_RBUTTONDOWN, MK_RBUTTON, 1, false},
    {"left release", WM_LBUTTONUP, 0, 0, false},
    {"activation", WM_ACTIVATEAPP, 1, 0, false},
};

class SkipInputTest : public ::testing::TestWithParam<SkipCase> {};

// The key and mouse state must stay untouched, so that a key used to skip is not seen again as
// input by whatever comes next. The second poll shows that the message was consumed.
TEST_P(SkipInputTest, TakesOneMessageWithoutRecordingIt) {
  ScriptedPlatform platform;
  platform.backend.At(0).Message(GetParam().message, GetParam().wParam);
  EXPECT_EQ(PollSkipInput(), GetParam().result);
  EXPECT_EQ(EscapeSeen, GetParam().escape);
  EXPECT_EQ(KeyStateTable[kKeyA], 0);
  EXPECT_EQ(KeyStateTable[VK_ESCAPE], 0);
  EXPECT_EQ(MouseButtonFlags, 0);
  EXPECT_EQ(PollSkipInput(), 0) << "nothing left";
}

// The index is used because the case names contain spaces, which GoogleTest does not accept in
// test names.
INSTANTIATE_TEST_SUITE_P(Cases, SkipInputTest, ::testing::ValuesIn(kSkipCases),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(MessagePump, TakesOneMessageAtATime) {
  ScriptedPlatform platform;
  platform.backend.At(0).KeyDown(kKeyA).KeyDown(kKeyB);
  WindowMessage message;
  ASSERT_TRUE(TakeWindowMessage(message));
  EXPECT_EQ(message.message, WM_KEYDOWN);
  EXPECT_EQ(message.wParam, uint32_t{kKeyA});
  // Taking a message changes no key state; dispatching it does. PumpMessages does both for one
  // message and returns false when there was none.
  DispatchWindowMessage(message);
  EXPECT_EQ(KeyStateTable[kKeyA], 1);
  EXPECT_EQ(KeyStateTable[kKeyB], 0);
  EXPECT_TRUE(PumpMessages());
  EXPECT_EQ(KeyStateTable[kKeyB], 1);
  EXPECT_FALSE(PumpMessages());
}

TEST(MessagePump, ActivationAfterLossPresentsOnce) {
  ScriptedPlatform platform;
  ScreenImage[7] = 0x1234;
  // Polls 0, 1 and 2 give an activation with nothing lost, the loss, and an activation after it.
  // Only the last one presents, and the present tried in between leaves no frame.
  platform.backend.At(0).Activate().At(1).LoseSurfaces().At(2).Activate();
  PumpMessages();
  EXPECT_TRUE(platform.backend.Frames().empty()) << "nothing was lost";
  PumpMessages();
  PresentScreenImage(1);
  EXPECT_TRUE(platform.backend.Frames().empty()) << "a lost display shows nothing";
  PumpMessages();
  ASSERT_EQ(platform.backend.Frames().size(), 1u);
  EXPECT_EQ(platform.backend.Frames()[0].pixels[7], 0x1234);
  EXPECT_EQ(platform.backend.Frames()[0].surface, 1);
}

TEST(MessagePump, ClosingTheWindowForgetsItAndPostsQuit) {
  ScriptedPlatform platform;
  EXPECT_NE(GetMainWindow(), nullptr);
  platform.backend.At(0).CloseWindow();
  PumpMessages();
  EXPECT_EQ(GetMainWindow(), nullptr);
  EXPECT_TRUE(QuitMessagePosted());
}

TEST(ScriptedBackend, ExhaustedScriptThrowsInsteadOfHanging) {
  ScriptedPlatform platform;
  platform.backend.SetIdlePollLimit(5);
  platform.backend.At(2).Key(kKeyA);
  // Polls 3 to 7 are the five idle ones allowed after the step at poll 2, so the ninth call, poll
  // 8, throws.
  for (int i = 0; i < 8; ++i) PumpMessages();  // polls 0..7: five after the step at 2
  EXPECT_THROW(PumpMessages(), ScriptExhausted);
}

TEST(ScriptedBackend, WaitsCostNothingOnTheVirtualClock) {
  ScriptedPlatform platform;
  uint32_t start = GetMilliseconds();
  // Each idle sleep moves the virtual clock by 1 ms: 2500 + 500 = 3000.
  for (int i = 0; i < 2500; ++i) IdleSleep();
  SleepMilliseconds(500);
  EXPECT_EQ(GetMilliseconds() - start, 3000u);
}

TEST(ScriptedBackend, ReadsScriptText) {
  ScriptedPlatform platform;
  platform.backend.Load(
      "# a click with shift, then Escape\n"
      "0 move 100 200\n"
      "1 ldown shift\n"
      "1 lup\n"
      "2 key 27\n"
      "\n"
      "3 rdown\n");
  PumpMessages();
  PollCursorPosition();
  EXPECT_EQ(PointerX, 100);
  EXPECT_EQ(PointerY, 200);
  WindowMessage message;
  // The press and the release share poll 1 but still come out one at a time, in script order.
  ASSERT_TRUE(TakeWindowMessage(message));
  EXPECT_EQ(message.message, WM_LBUTTONDOWN);
  EXPECT_EQ(message.wParam, MK_LBUTTON | MK_SHIFT);
  PumpMessages();
  PumpMessages();
  EXPECT_EQ(PollKeyCode(), 27);
  PumpMessages();
  EXPECT_EQ(MouseButtonFlags, kRightButton);
  EXPECT_TRUE(platform.backend.ScriptDone());
}

TEST(ScriptedBackend, RefusesBadScriptLines) {
  // In turn: a poll number that is no number, a missing key code, a code too large, an unknown
  // action, an unknown modifier and a negative poll number.
  for (const char* bad : {"x key 27", "1 key", "1 key 300", "1 jump", "1 ldown alt", "-1 key 3"}) {
    ScriptedBackend backend;
    EXPECT_THROW(backend.Load(bad), std::invalid_argument) << bad;
  }
}

}  // namespace
}  // namespace vexo
