// The codes every screen gives their common meaning, handled once.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "main/platform/images.h"
#include "main/ui/menu_bar.h"
#include "main/ui/screen_runner.h"
#include "main/ui/widget_drawing.h"
#include "main/ui/screen_chrome.h"
#include "ui/test_screen.h"

namespace vexo::testing {
namespace {

int redraws = 0;
void CountRedraw() { ++redraws; }
constexpr ScreenChrome kChrome{kTestScreen, CountRedraw};

class ScreenChromeTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    redraws = 0;
  }
};

// No help text in the working folder: the help returns at once as after DONE, so the
// screen it covered is redrawn and stays.
TEST_F(ScreenChromeTest, MenuResultsKeepTheScreenShowItsHelpOrLeave) {
  struct Case {
    uint32_t result, expected;
    int redraws;
  };
  const Case cases[] = {{kCommandPlayerInfo, kKeepScreen, 0}, {kCommandPrint, kKeepScreen, 0},
                        {kCommandSelectTeam, kKeepScreen, 0}, {kCommandHelp, kKeepScreen, 1},
                        {kCommandHeadToHead, kCommandHeadToHead, 0}, {0x23, 0x23, 0},
                        {0x00, 0x00, 0}, {kKeepScreen, kKeepScreen, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result);
    redraws = 0;
    EXPECT_EQ(SettleMenuResult(kChrome, c.result), c.expected);
    EXPECT_EQ(redraws, c.redraws);
  }
}

TEST_F(ScreenChromeTest, OnlyHelpEscapeAndAPressOnTheMenuBarAreCommonCodes) {
  for (uint32_t code : {kEventNone, kEventClick, uint32_t{'A'}, kEventRightClick}) {
    SCOPED_TRACE(code);
    EXPECT_EQ(HandleCommonCode(kChrome, code), std::nullopt);
  }
  EXPECT_EQ(OpenMenuBar(kEventClick), kKeepScreen);
  EXPECT_EQ(HandleCommonCode(kChrome, kCommandHelp), std::optional<uint32_t>(kKeepScreen));
  EXPECT_EQ(redraws, 1);
}

// A screen that takes every command: each routine records the command it ran for.
std::vector<uint32_t> taken;
uint32_t TakePlayerCard(uint32_t code) {
  taken.push_back(code);
  return kKeepScreen;
}
uint32_t TakeTeamChange() {
  taken.push_back(kCommandSelectTeam);
  return kKeepScreen;
}
// Leaves with DONE, as a head-to-head screen left by a menu choice returns its code.
uint32_t TakeHeadToHead() {
  taken.push_back(kCommandHeadToHead);
  return 0x23;
}
constexpr ScreenChrome kTakingChrome{kTestScreen, CountRedraw, nullptr, [] { taken.push_back(kCommandCareerView); },
                                     TakePlayerCard, TakeTeamChange, TakeHeadToHead};

TEST_F(ScreenChromeTest, CommandsTheScreenTakesGoToItsRoutines) {
  struct Case {
    uint32_t code, expected;
    std::optional<uint32_t> routine;  // the command a routine ran for
  };
  const Case cases[] = {{kCommandPlayerInfo, kKeepScreen, kCommandPlayerInfo},
                        {kCommandHistoricalView, kKeepScreen, kCommandCareerView},
                        {kCommandCareerView, kKeepScreen, kCommandCareerView},
                        {kCommandPrint, kKeepScreen, std::nullopt},  // no restore: not taken
                        {kCommandSelectTeam, kKeepScreen, kCommandSelectTeam},
                        {kCommandHeadToHead, 0x23, kCommandHeadToHead},
                        {0x12, 0x12, std::nullopt}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    taken.clear();
    EXPECT_EQ(SettleMenuResult(kTakingChrome, c.code), c.expected) << "from the menu";
    taken.clear();
    const std::optional<uint32_t> key = HandleCommonCode(kTakingChrome, c.code);
    EXPECT_EQ(key.has_value(), c.routine.has_value()) << "as a key: the screen's own unless it is taken";
    if (key) {
      EXPECT_EQ(*key, c.expected);
    }
    EXPECT_EQ(taken, c.routine ? std::vector<uint32_t>{*c.routine} : std::vector<uint32_t>{});
  }
  taken.clear();
  EXPECT_EQ(HandleCommonCode(kTakingChrome, kEventRightClick), std::optional<uint32_t>(kKeepScreen));
  EXPECT_EQ(taken, std::vector<uint32_t>{kEventRightClick}) << "the card routine tells a right click from the menu";
  EXPECT_EQ(HandleCommonCode(kChrome, kEventRightClick), std::nullopt) << "a screen without cards";
  EXPECT_EQ(HandleCommonCode(kChrome, kCommandSelectTeam), std::nullopt);
}

TEST_F(ScreenChromeTest, AScreenWithoutHelpStaysWithoutRedrawing) {
  constexpr ScreenChrome kNoHelpChrome{.screen = kTestScreen, .redraw = CountRedraw, .helpTopic = kNoHelp};
  EXPECT_EQ(SettleMenuResult(kNoHelpChrome, kCommandHelp), kKeepScreen);
  EXPECT_EQ(HandleCommonCode(kNoHelpChrome, kCommandHelp), std::optional<uint32_t>(kKeepScreen));
  EXPECT_EQ(redraws, 0);
}

// The redraw a screen does after something covered it: its picture restored from the
// saved copy or left as it stands, the screen current again, and the frame over it.
TEST_F(ScreenChromeTest, RedrawRestoresThePictureAndDrawsTheFrame) {
  std::fill(BackgroundImage, BackgroundImage + kImagePixels, uint16_t{0x0421});
  constexpr int kMarkX = 210, kMarkY = 310;  // clear of the test screen's controls and bars
  for (int mode : {kRedrawOver, kRedrawRestore}) {
    SCOPED_TRACE(mode);
    CopyBytes(ScreenImage, BackgroundImage, kImageBytes);
    FillRect(kMarkX - 10, kMarkY - 10, 40, 40, 0x1234);  // a box drawn over the screen
    CurrentScreenDescriptor = nullptr;
    int own = 0;
    static int* ownCalls;
    ownCalls = &own;
    RedrawScreen(kTestScreen, mode, 0, [] { ++*ownCalls; });
    EXPECT_EQ(CurrentScreenDescriptor, &TestScreenDescriptor(true));
    EXPECT_EQ(own, 1);
    EXPECT_EQ(ScreenImage[kMarkY * kImageWidth + kMarkX], mode == kRedrawRestore ? 0x0421 : 0x1234);
  }
}

}  // namespace
}  // namespace vexo::testing
