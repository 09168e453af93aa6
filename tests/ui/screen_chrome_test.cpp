// The codes every screen gives their common meaning, handled once.
#include <gtest/gtest.h>

#include <optional>

#include "main/ui/menu_bar.h"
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

}  // namespace
}  // namespace vexo::testing
