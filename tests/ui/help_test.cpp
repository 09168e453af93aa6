// The help viewer on the scripted platform: topics by calling screen, links of the
// index, the index command and leaving.
#include "main/ui/help.h"

#include <gtest/gtest.h>

#include <fstream>

#include "main/data/screen_numbers.h"
#include "main/data/ui_services.h"
#include "main/ui/dialog_services.h"
#include "main/ui/dialogs.h"
#include "main/ui/menu_bar.h"
#include "main/ui/scroll_bars.h"
#include "main/ui/screen_input.h"
#include "main/ui/screen_runner.h"
#include "ui/test_screen.h"

namespace vexo::testing {
namespace {

constexpr uint32_t kMenuChoice = 0x11;  // League > Create Baseball Universe, by keys

// Opens the real help screen on a generated text in the temporary working folder. The tests tell
// the topic by the first line shown, so the lines' contents do not matter, only their number.
class HelpTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    InstallDialogServices();
    RegisterDialogScreens();
    RegisterHelpScreen();
    std::filesystem::create_directories(folder_.path() / "extras40");
    std::ofstream help(folder_.path() / "extras40" / "help.txt");
    // As many lines as the last entry of the topic table, 2318, so the topic starts used here lie
    // inside the text.
    for (int line = 0; line < 2318; ++line) help << "LINE " << line << "\n";
  }
  void TearDown() override {
    RegisterScreen(kHelpScreen, nullptr);
    ScreenTest::TearDown();
  }
  // Rows are 15 pixels high from 114 down, and 6 more lands inside the row: row 0 is clicked at
  // 120 and row 5 at 195.
  static int HelpRowY(int row) { return 114 + 15 * row + 6; }
  void ClickRow(uint32_t poll, int row) { Click(poll, 100, HelpRowY(row)); }
  // Leaves the help through the menu bar, opened with Esc, from poll p on.
  void ChooseMenuEntry(uint32_t poll) {
    // The cursor is moved off the help rows first, so that it does not point at a link while the
    // menu is worked by keys.
    Script().At(poll).MoveTo(600, 300).Key(VK_ESCAPE);
    Script().At(poll + 6).LeftUp();
    Script().At(poll + 8).Key(VK_RIGHT).At(poll + 10).Key(VK_DOWN).At(poll + 12).Key(VK_RETURN);
  }
  // Still valid after ShowHelp returns when the help was left through the menu. DONE sets it back
  // to 0, so the tests that check the topic leave by the menu.
  uint32_t FirstLineShown() { return ListScrollStates[0].firstShown; }
  // What InstallDialogServices fills, put back after the test.
  ScopedUiServices ui_{Ui()};
  ScopedMusicSwitches music_{{}};
};

TEST(HelpTopicsTest, StartLinesOfTopicsAndScreens) {
  auto starts = HelpTopicStarts();
  EXPECT_EQ(starts[0], 73u);
  EXPECT_EQ(starts[14], 595u);
  EXPECT_EQ(starts[15], 658u);
  EXPECT_EQ(starts[65], 2133u);
  // One past the last line of the text, not the start of a topic.
  EXPECT_EQ(starts[70], 2318u);
  const std::pair<int, uint32_t> screens[] = {{kBattingOrderScreen, 658},
                                              {kStartingDefenseScreen, 595},
                                              {kStandingsScreen, 0},
                                              {6, 80},  // empty slots
                                              {68, 80},
                                              {kEditUniverseScreen, starts[42]},
                                              {kAddBattersScreen, 0},
                                              {200, 0},  // past the table
                                              {-1, 0}};
  for (auto [screen, line] : screens) EXPECT_EQ(HelpStartLine(screen), line) << screen;
}

TEST_F(HelpTest, IndexRowsLinkToTheirTopics) {
  ClickRow(20, 0);
  ChooseMenuEntry(30);
  EXPECT_EQ(ShowHelp(kStandingsScreen), kMenuChoice);
  EXPECT_EQ(FirstLineShown(), 73u);
}

TEST_F(HelpTest, RowsOfATopicAreNoLinks) {
  ClickRow(20, 3);
  ChooseMenuEntry(30);
  EXPECT_EQ(ShowHelp(kStartingDefenseScreen), kMenuChoice);
  EXPECT_EQ(FirstLineShown(), 595u);
}

TEST_F(HelpTest, F10GoesToTheIndexWhoseLinksThenJump) {
  Script().At(20).Key(VK_F10);
  // Six polls after F10, when the index has replaced the topic. The same click within the topic
  // would do nothing.
  ClickRow(26, 5);
  ChooseMenuEntry(36);
  EXPECT_EQ(ShowHelp(kBattingOrderScreen), kMenuChoice);
  EXPECT_EQ(FirstLineShown(), HelpTopicStarts()[5]);
}

TEST_F(HelpTest, DoneLeavesWithKeepAndResetsTheSharedListPositions) {
  // The help uses list positions that other screens share. A value left in the second one must be
  // gone too, or the next list would open scrolled.
  ListScrollStates[1].firstShown = 9;
  Click(20, 360 + 50, 451 + 10);
  EXPECT_EQ(ShowHelp(kBattingOrderScreen), kKeepScreen);
  EXPECT_EQ(ListScrollStates[0].firstShown, 0u);
  EXPECT_EQ(ListScrollStates[1].firstShown, 0u);
}

TEST_F(HelpTest, MissingHelpTextShowsNothing) {
  std::filesystem::remove_all(folder_.path() / "extras40");
  EXPECT_EQ(ShowHelp(kBattingOrderScreen), kKeepScreen);
  // The missing file is noticed before any input is read, so the caller's screen just stays.
  EXPECT_EQ(Script().Polls(), 0u);
}

// A screen that answers F10 as every screen does: the help for its own number.
constexpr int kCallingScreen = kBattingOrderScreen;
uint32_t CallingScreenEvent(uint32_t code) {
  if (code != kCommandHelp) return kKeepScreen;
  uint32_t result = ShowHelp(kCallingScreen);
  // The help ran as a screen of its own, so the caller makes itself current again before it goes
  // on. The result is passed through: a menu choice ends the calling screen as well, while
  // kKeepScreen lets it continue.
  SetCurrentScreen(kCallingScreen);
  return result;
}
// Only the event handler is given; the screen has no controls or drawing of its own.
const ScreenDescriptor kCallingDescriptor{nullptr, nullptr, nullptr, nullptr,
                                          nullptr, nullptr, CallingScreenEvent};

TEST_F(HelpTest, F10OnAScreenOpensItsTopic) {
  RegisterScreen(kCallingScreen, &kCallingDescriptor);
  Script().At(10).Key(VK_F10);
  ChooseMenuEntry(30);
  EXPECT_EQ(RunScreen(kCallingScreen), kMenuChoice);
  EXPECT_EQ(FirstLineShown(), 658u);
  // The fixture's TearDown does not cover this screen number, so the test clears it itself.
  RegisterScreen(kCallingScreen, nullptr);
}

}  // namespace
}  // namespace vexo::testing
