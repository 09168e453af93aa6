// The menu bar on the test screen: choices through the mouse and the keyboard, the
// screen put back after a pull-down, and the mappings of the draft bar.
#include <gtest/gtest.h>

#include "main/platform/images.h"
#include "main/platform/input.h"
#include "main/platform/window.h"
#include "main/ui/fonts.h"
#include "main/ui/menu_bar.h"
#include "main/ui/menus.h"
#include "main/ui/screen_input.h"
#include "main/ui/screen_runner.h"
#include "main/ui/widget_art.h"
#include "ui/test_screen.h"

namespace vexo::testing {
namespace {

class MenuBarTest : public ScreenTest {
 protected:
  static int EntryY(int entry) { return 27 + 25 * entry + 12; }
  // Press on the title at x, release over an entry of its pull-down at entryX.
  void ChooseWithMouse(uint32_t poll, int titleX, int entryX, int entry) {
    Script().At(poll).MoveTo(titleX, 10).LeftDown().At(poll + 4).MoveTo(entryX, EntryY(entry)).LeftUp();
  }
  void ClickDone(uint32_t poll) { Click(poll, kDoneLeft + 20, kDoneTop + 5); }
  const std::vector<uint16_t>& FirstFrame() { return Script().Frames().front().pixels; }
  bool ScreenEquals(const std::vector<uint16_t>& frame) {
    return std::equal(frame.begin(), frame.end(), ScreenImage);
  }
};

TEST_F(MenuBarTest, SeasonStandingsThroughTheMouseOnBothBars) {
  for (int bar : {kNormalBar, kGmChallengeBar}) {
    SCOPED_TRACE(bar);
    FreshScript();
    SelectMenuBar(bar);
    ChooseWithMouse(30, 200, 200, 4);
    EXPECT_EQ(RunScreen(kTestScreen), 0x24u);
    EXPECT_TRUE(ScreenEquals(FirstFrame())) << "the saves are put back";
    ASSERT_EQ(Script().Frames().size(), 2u);
    EXPECT_NE(Script().Frames()[1].pixels, FirstFrame()) << "the pull-down was shown";
  }
}

TEST_F(MenuBarTest, EscThenKeysAfterTheFirstRelease) {
  Script().At(30).MoveTo(600, 300).Key(VK_ESCAPE);
  Script().At(36).LeftUp();  // the release the pull-down waits for
  Script().At(38).Key(VK_RIGHT).At(40).Key(VK_DOWN).At(42).Key(VK_RETURN);
  EXPECT_EQ(RunScreen(kTestScreen), 0x11u) << "League > Create Baseball Universe";
  EXPECT_TRUE(ScreenEquals(FirstFrame()));
}

TEST_F(MenuBarTest, KeysBeforeTheFirstReleaseChooseNothing) {
  Script().At(30).MoveTo(600, 300).Key(VK_ESCAPE);
  Script().At(34).Key(VK_DOWN).At(36).Key(VK_RETURN);
  Script().At(40).LeftDown().At(42).LeftUp();  // a press outside closes the pull-down
  ClickDone(60);
  EXPECT_EQ(RunScreen(kTestScreen), kAccept);
}

TEST_F(MenuBarTest, KeysTypedIntoThePullDownDoNotReachTheScreen) {
  static int stops = 0;
  ScopedMusicSwitches counting({nullptr, [] { ++stops; }});
  Script().At(30).MoveTo(600, 300).Key(VK_ESCAPE).At(34).LeftUp();
  Script().At(36).Key(VK_LEFT);  // Opt, entry 0
  for (int i = 0; i < 6; ++i) Script().At(38 + 2 * i).Key(VK_DOWN);
  Script().At(50).Key(VK_RETURN);  // "Music On/Off...F7": the screen stays
  ClickDone(70);
  EXPECT_EQ(RunScreen(kTestScreen), kAccept);
  EXPECT_EQ(stops, 1);
  EXPECT_EQ(ScreenLog.events, (std::vector<uint32_t>{kEventEscape, kEventClick}));
}

TEST_F(MenuBarTest, WalkingTheTitlesWrapsAndEntriesStopAtTheEnds) {
  Script().At(30).MoveTo(600, 300).Key(VK_ESCAPE).At(34).LeftUp();
  Script().At(36).Key(VK_LEFT);                  // title 0 wraps to the last, Opt, entry 0
  Script().At(38).Key(VK_UP).At(40).Key(VK_UP);  // stays on entry 0
  Script().At(42).Key(VK_RIGHT);                 // wraps to Main, entry 0
  for (int i = 0; i < 10; ++i) Script().At(44 + 2 * i).Key(VK_DOWN);  // stops at entry 7
  Script().At(70).Key(VK_RETURN);
  EXPECT_EQ(RunScreen(kTestScreen), 0x07u) << "Main > Exit to System";
}

TEST_F(MenuBarTest, ClosingWithoutAChoicePutsTheScreenBack) {
  Script().At(30).MoveTo(200, 10).LeftDown().At(34).LeftUp();  // released on the title
  Script().At(36).MoveTo(600, 300).LeftDown().At(38).LeftUp();  // a press outside
  ClickDone(60);
  EXPECT_EQ(RunScreen(kTestScreen), kAccept);
  const auto& frames = Script().Frames();
  ASSERT_GE(frames.size(), 3u);
  EXPECT_NE(frames[1].pixels, frames[0].pixels) << "the pull-down was drawn";
  EXPECT_EQ(frames.back().pixels, frames[0].pixels) << "the frame after it closed";
}

TEST_F(MenuBarTest, ReleaseOverADisabledEntryKeepsThePullDownOpen) {
  // Opt entry 1, the historical view, is off while that view is on show.
  ChooseWithMouse(30, 600, 460, 1);
  Script().At(40).MoveTo(100, 300).LeftDown().At(42).LeftUp();
  ClickDone(60);
  EXPECT_EQ(RunScreen(kTestScreen), kAccept);
}

TEST_F(MenuBarTest, OptEntriesBecomeGlobalCommands) {
  struct Case {
    int entry;
    uint32_t code;
    uint8_t view;
  };
  const Case cases[] = {{0, kCommandPlayerInfo, 0}, {2, kCommandSimulatedView, 1},
                        {3, kCommandCareerView, 2}, {7, kCommandHeadToHead, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    FreshScript();
    ChooseWithMouse(30, 600, 460, c.entry);
    EXPECT_EQ(RunScreen(kTestScreen), c.code);
    EXPECT_EQ(StatisticsView, c.view);
  }
}

// The Opt menu's box would run off the right edge, so it is drawn moved in: its entries
// are taken where they are drawn, also left of where the box would have started.
TEST_F(MenuBarTest, AMovedPullDownTakesItsEntriesWhereItIsDrawn) {
  constexpr int kOptPullDownX = 450;
  const int drawnX = kImageWidth - 1 - WidgetArt[kPullDownTop].Width();
  ASSERT_LT(drawnX, kOptPullDownX);
  ChooseWithMouse(30, 600, drawnX + 4, 0);
  EXPECT_EQ(RunScreen(kTestScreen), kCommandPlayerInfo);
}

// The entry lies over the cancel button: the release that chose it is no click on it.
TEST_F(MenuBarTest, MusicEntryTogglesAndKeepsTheScreen) {
  static int stops = 0;
  ScopedMusicSwitches counting({nullptr, [] { ++stops; }});
  ChooseWithMouse(30, 600, 460, 6);
  ClickDone(60);
  EXPECT_EQ(RunScreen(kTestScreen), kAccept);
  EXPECT_EQ(stops, 1);
}

TEST_F(MenuBarTest, HelpOnTheNormalBarIsTheHelpCommand) {
  ChooseWithMouse(30, 540, 420, 0);
  EXPECT_EQ(RunScreen(kTestScreen), kCommandHelp);
}

TEST_F(MenuBarTest, DraftBarMappingsWhileTheHandOverCodeIs6) {
  struct Case {
    const char* name;
    int titleX, entryX, entry;
    uint32_t code;
  };
  const Case cases[] = {
      {"draft Opt > Player Info", 600, 460, 0, kCommandPlayerInfo},
      {"draft Opt > Career Stats", 600, 460, 3, kCommandCareerView},
      {"draft Manager > Select New Team(s)", 400, 400, 5, kCommandSelectTeam},
      {"Help > Help On", 540, 420, 0, kCommandHelp},
      {"draft Main > Exit Draft", 40, 40, 2, 0x02},
      {"Draft > Team General Manager", 300, 300, 1, 0x21},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreshScript();
    system_.handOverCode = kHandOverDraft;
    SelectMenuBar(kDraftBar);
    Menus[kDraftManagerMenu].enabledMask = 0xFFFF;
    ChooseWithMouse(30, c.titleX, c.entryX, c.entry);
    EXPECT_EQ(RunScreen(kTestScreen), c.code);
  }
}

TEST_F(MenuBarTest, OutsideADraftTheDraftCodesStayMenuCodes) {
  SelectMenuBar(kDraftBar);
  Menus[kDraftManagerMenu].enabledMask = 0xFFFF;
  ChooseWithMouse(30, 400, 400, 5);
  EXPECT_EQ(RunScreen(kTestScreen), 0x35u);
}

TEST_F(MenuBarTest, PressOnTheBarOffTheTitlesReturnsAtOnce) {
  Script().At(0).MoveTo(75, 10);  // between Main and League
  PumpMessages();
  PollCursorPosition();
  size_t frames = Script().Frames().size();
  EXPECT_EQ(RunMenuBar(1), kNoMenuChoice);
  EXPECT_EQ(Script().Frames().size(), frames);
  EXPECT_EQ(PreviousMouseButtons, 1u);
}

TEST_F(MenuBarTest, MenuLookSwitches) {
  UserManagedTeamCount = 0;
  LoadGmChallengeMenuArt();
  EXPECT_EQ(Menus[kSeasonMenu].entryCount, 11u);
  EXPECT_STREQ(MenuText(Menus[kSeasonMenu].entryTexts[8]), "League News");
  EXPECT_FALSE(Menus[kMainMenu].enabledMask & 0x0C) << "no draft or challenge inside a challenge";
  EXPECT_FALSE(Menus[kSeasonMenu].enabledMask & 0x400) << "no free agents without a user team";
  EXPECT_TRUE(FontSlots[kMenuTitleSlot].Bound());
  LoadNormalMenuArt();
  EXPECT_EQ(Menus[kSeasonMenu].entryCount, 8u);
  EXPECT_EQ(Menus[kSeasonMenu].entryTexts[8], 0u);
  EXPECT_EQ(Menus[kMainMenu].enabledMask, 0xFFFFu);
  EXPECT_TRUE(FontSlots[kOpenMenuTitleSlot].Bound());
}

// A close request is the choice Main > "Exit to System", whether it comes while a
// pull-down is open or while the screen merely waits; it is taken once.
TEST_F(MenuBarTest, ClosingTheWindowChoosesExitToSystem) {
  for (bool pullDownOpen : {true, false}) {
    SCOPED_TRACE(pullDownOpen);
    FreshScript();
    if (pullDownOpen) Script().At(30).MoveTo(200, 10).LeftDown();
    Script().At(34).CloseWindow();
    EXPECT_EQ(RunScreen(kTestScreen), kExitToSystemChoice);
    EXPECT_TRUE(ScreenEquals(FirstFrame())) << "the pull-down is put away";
    EXPECT_FALSE(QuitMessagePosted());
  }
}

TEST_F(MenuBarTest, TitleHitZones) {
  struct Case {
    int x, y;
    uint32_t hit;
  };
  const Case cases[] = {{1, 10, 1},   {74, 24, 1},  {75, 10, 0},  {76, 10, 2}, {175, 10, 0},
                        {176, 0, 3},  {100, 25, 0}, {640, 10, 7}, {641, 10, 0}};
  for (const Case& c : cases) {
    PointerX = static_cast<int16_t>(c.x);
    PointerY = static_cast<int16_t>(c.y);
    EXPECT_EQ(HitTestMenuBar(ActiveMenuBar), c.hit) << c.x << "," << c.y;
  }
}

TEST_F(MenuBarTest, SavedAreasClipToTheImage) {
  for (uint32_t i = 0; i < kImagePixels; ++i) ScreenImage[i] = static_cast<uint16_t>(i);
  std::vector<uint16_t> before(ScreenImage, ScreenImage + kImagePixels);
  SavedScreenArea area;
  area.Save(600, 460, 100, 50);
  EXPECT_EQ(area.width, 40);
  EXPECT_EQ(area.height, 20);
  std::fill(ScreenImage, ScreenImage + kImagePixels, 0);
  area.Restore();
  EXPECT_TRUE(area.Empty());
  EXPECT_EQ(ScreenImage[479 * kImageWidth + 639], before[479 * kImageWidth + 639]);
  EXPECT_EQ(ScreenImage[459 * kImageWidth + 639], 0);
  area.Save(-50, -50, 20, 20);
  EXPECT_TRUE(area.Empty()) << "nothing of it on the image";
  area.Restore();
}

}  // namespace
}  // namespace vexo::testing
