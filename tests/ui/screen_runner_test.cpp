// The screen runner and its input on the test screen, driven by scripted input.
#include <gtest/gtest.h>

#include "main/data/ui_services.h"
#include "main/platform/images.h"
#include "main/platform/input.h"
#include "main/ui/menus.h"
#include "main/ui/screen_input.h"
#include "main/ui/screen_runner.h"
#include "main/ui/screenshots.h"
#include "ui/test_screen.h"

namespace vexo::testing {
namespace {

using RunnerTest = ScreenTest;

TEST_F(RunnerTest, ClickOnARowLeavesWithItsCode) {
  Click(30, 200, RowY(3));
  EXPECT_EQ(RunScreen(kTestScreen), kRowLeavingCode + 3);
  EXPECT_EQ(CurrentControlIndex, 3u);
  EXPECT_EQ(ControlHitFlag, 1);
}

TEST_F(RunnerTest, EmptySlotReturnsToTheMainMenu) {
  EXPECT_EQ(RunScreen(13), kKeepScreen);
  EXPECT_EQ(RunScreen(200), kKeepScreen);
  EXPECT_EQ(Script().Polls(), 0u);
  EXPECT_TRUE(Script().Frames().empty());
}

TEST_F(RunnerTest, TheClickThatOpenedTheScreenDoesNotActOnIt) {
  // Released during the five discarded polls, over a row: no leaving code of the row.
  Script().At(0).MoveTo(200, RowY(1)).LeftDown().At(2).LeftUp();
  Click(30, kDoneLeft + 20, kDoneTop + 5);
  EXPECT_EQ(RunScreen(kTestScreen), kAccept);
}

TEST_F(RunnerTest, KeepingResultsKeepTheScreenOthersEndIt) {
  struct Case {
    const char* name;
    int x, y;
    uint32_t expected;
  };
  const Case cases[] = {
      {"done button", kDoneLeft + 60, kDoneTop + 8, kAccept},
      {"cancel button", 470, 190, kCancel},
      {"bar button", 500, 110, kRowLeavingCode + 11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreshScript();
    Click(30, 450, 225);    // the small toggle answers 0xFFFF
    Click(40, 450, 245);    // the wide toggle answers 0x4000
    Click(50, 300, 300);    // nothing there
    Click(60, c.x, c.y);
    EXPECT_EQ(RunScreen(kTestScreen), c.expected);
    EXPECT_EQ(ScreenLog.events, std::vector<uint32_t>(3, kEventClick))
        << "the release over empty space is no event";
  }
}

TEST_F(RunnerTest, RightClickGives570AndAHeldButton1537) {
  RightClick(30, 200, RowY(2));
  EXPECT_EQ(RunScreen(kTestScreen), kRightClickLeavingCode + 2);
  EXPECT_EQ(ScreenLog.events, std::vector<uint32_t>{kEventRightClick});
  EXPECT_GT(ScreenLog.heldPolls, 0) << "the right button held gives 1537 too";

  FreshScript();
  Script().At(30).MoveTo(kHoldZoneX + 10, kHoldZoneY + 10).LeftDown();  // held over nothing
  EXPECT_EQ(RunScreen(kTestScreen), kHeldLeavingCode);
  EXPECT_EQ(ScreenLog.heldPolls, kHeldEventsToLeave) << "every poll while held";
  EXPECT_TRUE(ScreenLog.events.empty());
}

// A tap shorter than a pump of messages (touchpads, synthetic input) is still a click.
TEST_F(RunnerTest, PressAndReleaseInsideOnePollIsAClick) {
  struct Case {
    bool right;
    uint32_t expected;
  };
  for (const Case& c : {Case{false, kRowLeavingCode + 5}, Case{true, kRightClickLeavingCode + 5}}) {
    SCOPED_TRACE(c.right);
    FreshScript();
    Script().At(30).MoveTo(200, RowY(5));
    if (c.right) Script().RightDown().RightUp();
    else Script().LeftDown().LeftUp();
    EXPECT_EQ(RunScreen(kTestScreen), c.expected);
    EXPECT_EQ(MousePressesUnseen, 0u);
  }
}

TEST_F(RunnerTest, PressOnAControlReleasedElsewhereIsNoClick) {
  Script().At(30).MoveTo(200, RowY(4)).LeftDown().At(34).MoveTo(300, 300).LeftUp();
  Click(50, kDoneLeft + 20, kDoneTop + 5);
  EXPECT_EQ(RunScreen(kTestScreen), kAccept);
  EXPECT_EQ(ScreenLog.events, std::vector<uint32_t>{kEventClick});
}

TEST_F(RunnerTest, FunctionKeys) {
  RecordingUiServices ui;
  ScopedUiServices scoped(ui);
  int starts = 0, stops = 0;
  static int* startCount;
  static int* stopCount;
  startCount = &starts;
  stopCount = &stops;
  ScopedMusicSwitches counting({[] { ++*startCount; }, [] { ++*stopCount; }});
  Script().At(30).Key(VK_F1).At(40).Key(VK_F1 + 6).At(50).Key(VK_F1 + 2).At(60).Key(VK_F1 + 7);
  Click(70, kDoneLeft + 20, kDoneTop + 5);
  EXPECT_EQ(RunScreen(kTestScreen), kAccept);
  // F1 shows the hint and F7 switches the music off, both unseen by the screen; F3 sets
  // the view before the screen sees 259; F8 writes a screenshot and is still passed on.
  EXPECT_EQ(ScreenLog.events, (std::vector<uint32_t>{259, 264, kEventClick}));
  ASSERT_EQ(ui.calls.size(), 1u);
  EXPECT_EQ(ui.calls[0].lines[0], "TO SEE A PLAYER'S STATS, RIGHT");
  EXPECT_EQ(ui.calls[0].lines[1], "CLICK ON THE PLAYER.");
  EXPECT_EQ(ui.calls[0].value, 1);
  EXPECT_EQ(stops, 1);
  EXPECT_EQ(starts, 0);
  EXPECT_EQ(StatisticsView, 1);
  EXPECT_EQ(NextScreenshotNumber(), 1u);
}

TEST_F(RunnerTest, F1WithPlayerInfoOffDoesNothing) {
  RecordingUiServices ui;
  ScopedUiServices scoped(ui);
  Script().At(30).Key(VK_F1);
  Click(40, kDoneLeft + 20, kDoneTop + 5);
  // The test screen's Init leaves the Opt menu as the runner set it; switch the entry off
  // from inside by running with the draft's Opt menu (entry 0 off) while a draft runs.
  system_.handOverCode = kHandOverDraft;
  Menus[kDraftOptMenu].enabledMask = 0x0040;
  EXPECT_EQ(RunScreen(kTestScreen), kAccept);
  EXPECT_TRUE(ui.calls.empty());
  EXPECT_EQ(ScreenLog.events, std::vector<uint32_t>{kEventClick});
}

TEST_F(RunnerTest, RunnerResetsTheMenuMasksBeforeInit) {
  Menus[kOptMenu].enabledMask = 0;
  Menus[kManagerMenu].enabledMask = 0xFFFF;
  StatisticsView = 2;
  Click(30, kDoneLeft + 20, kDoneTop + 5);
  RunScreen(kTestScreen);
  EXPECT_EQ(Menus[kOptMenu].enabledMask, 0xFFE7u);
  EXPECT_EQ(Menus[kManagerMenu].enabledMask, 0xFDFFu);
}

TEST_F(RunnerTest, SwitchScreenDrawsWithoutALoop) {
  SwitchScreen(kTestScreen, 0);
  EXPECT_EQ(CurrentScreenDescriptor, FindScreen(kTestScreen));
  EXPECT_EQ(Script().Frames().size(), 1u);
  EXPECT_EQ(Script().Polls(), 0u);
  SetCurrentScreen(13);
  EXPECT_EQ(CurrentScreenDescriptor, nullptr);
}

// Two one-box screens: the outer one runs the inner one from its handler.
constexpr uint16_t kBoxPool[] = {0xFFFF, 100, 100, 200, 100, 0xFFFE};
constexpr ControlEntry kBoxControls[] = {{kControlBox, 0}, {kControlEnd, 0}};
constexpr int kInner = 13, kOuter = 15;
struct NestLog {
  uint32_t innerResult = 0;
  const ScreenDescriptor* currentAfterInner = nullptr;
  int outerClicks = 0;
} nest;
uint32_t InnerEvent(uint32_t code) { return code == kEventClick ? kCancel : kKeepScreen; }
uint32_t OuterEvent(uint32_t code) {
  if (code != kEventClick) return kKeepScreen;
  if (++nest.outerClicks == 2) return kAccept;
  nest.innerResult = RunScreen(kInner);
  nest.currentAfterInner = CurrentScreenDescriptor;
  return kKeepScreen;
}
constexpr ScreenDescriptor kInnerScreen{nullptr, kBoxControls, kBoxPool, nullptr, nullptr, nullptr, InnerEvent};
constexpr ScreenDescriptor kOuterScreen{nullptr, kBoxControls, kBoxPool, nullptr, nullptr, nullptr, OuterEvent};

TEST_F(RunnerTest, NestedScreensReturnToTheOuterHandler) {
  RegisterScreen(kInner, &kInnerScreen);
  RegisterScreen(kOuter, &kOuterScreen);
  nest = NestLog{};
  Click(30, 200, 150);  // outer: runs the inner screen
  Click(60, 200, 150);  // inner: leaves with 257
  Click(90, 200, 150);  // outer again: leaves with 256
  EXPECT_EQ(RunScreen(kOuter), kAccept);
  EXPECT_EQ(nest.innerResult, kCancel);
  EXPECT_EQ(nest.currentAfterInner, &kInnerScreen) << "the outer screen sets itself current again";
  EXPECT_EQ(nest.outerClicks, 2);
  RegisterScreen(kInner, nullptr);
  RegisterScreen(kOuter, nullptr);
}

}  // namespace
}  // namespace vexo::testing
