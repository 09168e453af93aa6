// One event dispatcher for every screen: which routine of the screen's own gets each code,
// and which codes keep their common meaning.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "main/platform/input.h"
#include "main/ui/menu_bar.h"
#include "main/ui/screen_chrome.h"
#include "main/ui/screen_runner.h"
#include "ui/test_screen.h"

namespace vexo::testing {
namespace {

// What the screen's routines saw, in order: "press", "click N", "key N", "help".
std::vector<std::string> seen;
bool barUnderPointer = false;

uint32_t Press() {
  seen.push_back("press");
  return 0x31;
}
uint32_t Click(uint32_t control) {
  seen.push_back("click " + std::to_string(control));
  return 0x32;
}
// Takes the letters, leaves every other code.
std::optional<uint32_t> Key(uint32_t code) {
  if (code < 'A' || code > 'Z') return std::nullopt;
  seen.push_back("key " + std::to_string(code));
  return 0x33;
}
bool OnScrollBar() {
  if (barUnderPointer) CurrentControlIndex = 7;
  return barUnderPointer;
}
void RedrawAfterHelp() { seen.push_back("help"); }

constexpr ScreenChrome kChrome{kTestScreen, RedrawAfterHelp};
constexpr ScreenEvents kAll{Press, Click, Key};
constexpr ScreenEvents kListOnly{.click = Click, .onScrollBar = OnScrollBar};
constexpr ScreenEvents kNothing{};

class ScreenEventsTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    seen.clear();
    barUnderPointer = false;
    CurrentControlIndex = 4;
    // Below the menu bar, clear of every control.
    PointerX = kHoldZoneX;
    PointerY = kHoldZoneY;
  }
};

TEST_F(ScreenEventsTest, EachOwnCodeGoesToItsRoutine) {
  struct Case {
    const char* what;
    const ScreenEvents* events;
    bool onBar;
    uint32_t code, result;
    std::vector<std::string> seen;
  };
  const Case cases[] = {
      {"a held button goes to the press", &kAll, false, kEventButtonHeld, 0x31, {"press"}},
      {"a click goes to the click, on the current control", &kAll, false, kEventClick, 0x32, {"click 4"}},
      {"a key the screen takes", &kAll, false, 'Q', 0x33, {"key 81"}},
      {"a key the screen leaves keeps the screen", &kAll, false, '1', kKeepScreen, {}},
      {"Help keeps its common meaning", &kAll, false, kCommandHelp, kKeepScreen, {"help"}},
      {"a held button on a scroll bar is a click on it", &kListOnly, true, kEventButtonHeld, 0x32, {"click 7"}},
      {"a held button elsewhere keeps the screen", &kListOnly, false, kEventButtonHeld, kKeepScreen, {}},
      {"without routines a click keeps the screen", &kNothing, false, kEventClick, kKeepScreen, {}},
      {"without routines a held button keeps the screen", &kNothing, false, kEventButtonHeld, kKeepScreen, {}},
      {"without routines a letter keeps the screen", &kNothing, false, 'Q', kKeepScreen, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    seen.clear();
    barUnderPointer = c.onBar;
    CurrentControlIndex = 4;
    EXPECT_EQ(DispatchScreenEvent(kChrome, *c.events, c.code), c.result);
    EXPECT_EQ(seen, c.seen);
  }
}

// A held button over the menu bar opens the bar, whatever the screen does with presses;
// the bar's result (nothing chosen here) keeps the screen.
TEST_F(ScreenEventsTest, AHeldButtonOnTheMenuBarIsNotTheScreens) {
  PointerX = 10;
  PointerY = 10;
  ASSERT_NE(HitTestMenuBar(ActiveMenuBar), 0u);
  EXPECT_EQ(DispatchScreenEvent(kChrome, kAll, kEventButtonHeld), kKeepScreen);
  EXPECT_TRUE(seen.empty());
}

}  // namespace
}  // namespace vexo::testing
