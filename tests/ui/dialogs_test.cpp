// The notice and yes/no boxes and the entry pop-ups, driven by scripted input.
#include "main/ui/dialogs.h"

#include <gtest/gtest.h>

#include <cstring>

#include "main/data/team.h"
#include "main/data/ui_services.h"
#include "main/platform/images.h"
#include "main/ui/dialog_services.h"
#include "main/ui/menus.h"
#include "main/ui/screen_input.h"
#include "main/ui/screen_runner.h"
#include "ui/test_screen.h"

namespace vexo::testing {
namespace {

// The scripted screen supplies input, clock and presented frames, while the boxes run their real
// loops. The saved service table and music switches are members, so they are captured before SetUp
// installs the dialog services and go back when the fixture is destroyed.
class DialogTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    InstallDialogServices();
    RegisterDialogScreens();
  }
  void TearDown() override {
    // The screen table outlives a test, so the dialog entries are emptied here and cannot leak
    // into the next one.
    for (int screen : {kYesNoBoxScreen, kGmNameEntryScreen, kPrintOptionsScreen, kFileNameScreen}) {
      RegisterScreen(screen, nullptr);
    }
    // One test clears this global to switch off the menu in the yes/no box. Without the reset
    // here, later tests would run with that setting too.
    YesNoBoxMenuAllowed = 1;
    ScreenTest::TearDown();
  }
  // Types the keys one every two polls from poll p on; returns the poll after them.
  uint32_t Type(uint32_t poll, std::initializer_list<uint8_t> keys) {
    // Twelve keys from poll 20 go down at polls 20, 22 and so on up to 42, and 44 comes back.
    // Callers add 2 to that before clicking, so the last key is handled before the box closes.
    for (uint8_t key : keys) {
      Script().At(poll).Key(key);
      poll += 2;
    }
    return poll;
  }
  // What InstallDialogServices fills, put back after the test.
  ScopedUiServices ui_{Ui()};
  ScopedMusicSwitches music_{{}};
};

TEST_F(DialogTest, NoticeWaitsItsPollsOnTheVirtualClockOrEndsOnAKeyOrButton) {
  // The scripted clock moves one tick per poll, so the count of polls and the time agree at 2500.
  // The result 1 tells that the notice waited.
  EXPECT_EQ(ShowNotice("", "THAT TEAM IS COMPUTER MANAGED.", "", 1), 1);
  EXPECT_EQ(Script().Polls(), 2500u);
  EXPECT_EQ(Script().Now(), 2500u);

  FreshScript();
  Script().At(100).Key(VK_SPACE);
  ShowNoticeBox("A", "B", "C", 1);
  // Polls count from 0, so a key at poll 100 ends the wait after 101 of them.
  EXPECT_EQ(Script().Polls(), 101u);

  FreshScript();
  Script().At(40).LeftDown().At(41).LeftUp();
  ShowNoticeBox("A", "", "", 1);
  // The press at poll 40 is enough to close the notice; the release scripted for poll 41 is not
  // waited for.
  EXPECT_EQ(Script().Polls(), 41u);
}

TEST_F(DialogTest, WaitingNoticeIsRemovedAndPresentedAfterwards) {
  std::fill(ScreenImage, ScreenImage + kImagePixels, 0x1234);
  ShowNoticeBox("", "A LINE", "", 1);
  // The first frame shows the notice and the second the picture without it. A waiting notice must
  // present again, or the box would stay visible after it ended.
  ASSERT_EQ(Script().Frames().size(), 2u);
  EXPECT_NE(Script().Frames()[0].pixels, Script().Frames()[1].pixels);
  EXPECT_EQ(Script().Frames()[1].pixels, std::vector<uint16_t>(kImagePixels, 0x1234));
  EXPECT_EQ(std::count(ScreenImage, ScreenImage + kImagePixels, 0x1234), kImagePixels);
}

TEST_F(DialogTest, NoticeWithoutWaitStaysOnTheDisplayAndCutsLongLinesAtTheBox) {
  std::fill(ScreenImage, ScreenImage + kImagePixels, 0x1234);
  std::string wide(120, 'W');
  // With a last argument of 0 the call returns at once: no poll, one frame, and no second frame to
  // take the box off the display.
  EXPECT_EQ(ShowNoticeBox(wide, wide, wide, 0), 0);
  EXPECT_EQ(Script().Polls(), 0u);
  ASSERT_EQ(Script().Frames().size(), 1u);
  const std::vector<uint16_t>& shown = Script().Frames()[0].pixels;
  int inside = 0;
  for (int y = 0; y < kImageHeight; ++y) {
    for (int x = 0; x < kImageWidth; ++x) {
      // The box covers columns 100 to 541. Only columns are checked, because the point is that 120
      // wide letters do not run out at the sides.
      bool inBox = x >= 100 && x < 542;
      uint16_t p = shown[y * kImageWidth + x];
      if (!inBox) {
        ASSERT_EQ(p, 0x1234) << x << "," << y;
      }
      inside += inBox && p != 0x1234;
    }
  }
  EXPECT_GT(inside, 0) << "the lines were drawn";
  // The work image is already restored although the display still shows the notice, so the next
  // present of that image removes it.
  EXPECT_EQ(std::count(ScreenImage, ScreenImage + kImagePixels, 0x1234), kImagePixels);
}

TEST_F(DialogTest, YesNoBoxAnswersByKey) {
  struct Case {
    uint8_t key;
    uint32_t answer;
  };
  for (Case c : {Case{'Y', kAccept}, Case{'N', kCancel}}) {
    FreshScript();
    Script().At(20).Key(c.key);
    EXPECT_EQ(ShowYesNoBox("SAVE THE", "CHANGES?", ""), c.answer) << c.key;
  }
}

TEST_F(DialogTest, YesNoBoxAnswersThroughTheServicesTable) {
  Script().At(20).Key('N');
  // The table entry has its own answer values: the N key reads kNoAnswer here, where the direct
  // call gives kCancel.
  EXPECT_EQ(Ui().ShowYesNoBox("A", "B", "C", 0), kNoAnswer);
}

TEST_F(DialogTest, YesNoBoxKeepsOnEnterOffTheButtonsAndOnEscWithoutMenu) {
  YesNoBoxMenuAllowed = 0;
  // Enter comes while the cursor is on neither button, and Esc while the menu is not allowed; both
  // must leave the box open. The press at poll 30 and release at 32 on YES then give the answer.
  Script().At(20).Key(VK_RETURN).At(24).Key(VK_ESCAPE).At(30).MoveTo(194 + 40, 242 + 6).LeftDown();
  Script().At(32).LeftUp();
  EXPECT_EQ(ShowYesNoBox("Q", "", ""), kAccept);
  // An answer before poll 32 would mean that one of the two keys had closed the box.
  EXPECT_GE(Script().Polls(), 32u);
}

// The notice closes by itself after its polls just as the player clicks to close it: the
// press arrives after the notice and before the question is drawn, the release on YES
// once it shows. Only what the player does after the question is drawn answers it.
TEST_F(DialogTest, PressQueuedAsANoticeTimesOutDoesNotAnswerTheQuestionAfterIt) {
  // The notice uses polls 0 to 2499, so this press is the first input after it. If the question
  // took it as its own, the release on YES at poll 2530 would return kAccept before the N key at
  // 2560 could give kCancel.
  Script().At(2500).MoveTo(194 + 40, 242 + 6).LeftDown();
  Script().At(2530).LeftUp();
  Script().At(2560).Key('N');
  ShowNoticeBox("USING HEAD-TO-HEAD STATS", "WILL YIELD SLOWER REPLAYS", "WHEN SIMULATING SEASON PLAY", 1);
  ASSERT_EQ(Script().Polls(), 2500u) << "the notice waited all its polls";
  EXPECT_EQ(ShowYesNoBox("THIS WILL ERASE THE", "CURRENT SEASON. DO YOU", "WANT TO DO THIS?"), kCancel);
}

TEST_F(DialogTest, YesNoBoxPutsBackTheImageWithoutPresenting) {
  std::fill(ScreenImage, ScreenImage + kImagePixels, 0x0F0F);
  Script().At(20).Key('Y');
  ShowYesNoBox("Q", "", "");
  // The work image is clean again, but the last frame still shows the question. Whoever asks has
  // to present the image to take the box off the display.
  EXPECT_EQ(std::count(ScreenImage, ScreenImage + kImagePixels, 0x0F0F), kImagePixels);
  EXPECT_NE(Script().Frames().back().pixels, std::vector<uint16_t>(kImagePixels, 0x0F0F));
}

TEST_F(DialogTest, TypedManagerNameComesBack) {
  TeamRecord team{};
  std::memcpy(team.header.teamName, "HAWKS", 5);
  // Five backspaces remove the default HAWKS. The minus key at the end is not a character the
  // field takes, so the name stays JOE R2.
  uint32_t poll = Type(20, {VK_BACK, VK_BACK, VK_BACK, VK_BACK, VK_BACK, 'J', 'O', 'E', VK_SPACE,
                            'R', '2', VK_OEM_MINUS});
  Click(poll + 2, 275 + 30, 236 + 6);
  EXPECT_EQ(AskGeneralManagerName(team), kKeepScreen);
  EXPECT_STREQ(team.header.generalManager.name, "JOE R2");
  EXPECT_STREQ(ManagerNameField, "JOE R2");
}

// Keys that go down and up between two polls (pasted, or sent by a typing tool) all reach
// the field, in the order typed.
TEST_F(DialogTest, KeysTypedFasterThanThePollsReachTheNameFieldWhole) {
  TeamRecord team{};
  // The backspace removes an E that is typed again right after it. A lost or reordered key would
  // therefore change the resulting text. The team name is empty here, so the field starts empty.
  constexpr uint8_t kKeys[] = {'T', 'E', 'S', 'T', 'V', 'E', 'R', 'S', 'E', VK_BACK, 'E', VK_SPACE, '4'};
  Script().At(20);
  for (uint8_t key : kKeys) Script().Key(key);
  Click(80, 275 + 30, 236 + 6);
  EXPECT_EQ(AskGeneralManagerName(team), kKeepScreen);
  EXPECT_STREQ(team.header.generalManager.name, "TESTVERSE 4");
}

TEST_F(DialogTest, ManagerNameStartsAsTheTeamNameAndTakesAtMost23Characters) {
  TeamRecord team{};
  std::memcpy(team.header.teamName, "ABCDEFGHIJKLMNO", 15);  // the whole field, no NUL
  // Fifteen letters are there already and ten more are typed, which would make 25. The field stops
  // at 23, so W is the last one kept, and X and Y are dropped.
  uint32_t poll = Type(20, {'P', 'Q', 'R', 'S', 'T', 'U', 'V', 'W', 'X', 'Y'});
  Click(poll + 2, 275 + 30, 236 + 6);
  EXPECT_EQ(AskGeneralManagerName(team), kKeepScreen);
  EXPECT_STREQ(team.header.generalManager.name, "ABCDEFGHIJKLMNOPQRSTUVW");
}

TEST_F(DialogTest, PrintDestinationForAFileAndForThePrinter) {
  EnablePrintOption();
  // Room for eight characters and the NUL. The field starts as SCREEN and not as the OLD passed
  // in, so 1 and 2 fill it and 3 is refused.
  char name[9] = "OLD";
  // File: tick the file box, type into the name field (two keys fit, the third not).
  Click(20, 135 + 15, 191 + 15);
  Click(26, 276 + 50, 200 + 6);
  uint32_t poll = Type(32, {'1', '2', '3'});
  Click(poll + 2, 275 + 30, 236 + 6);
  EXPECT_EQ(AskPrintDestination(name), kAccept);
  EXPECT_STREQ(name, "SCREEN12");

  FreshScript();
  EnablePrintOption();
  Click(20, 275 + 30, 236 + 6);  // DONE with the printer ticked
  EXPECT_EQ(AskPrintDestination(name), kAccept);
  // An empty name with kAccept is how the caller learns that the printer was chosen.
  EXPECT_STREQ(name, "");

  FreshScript();
  EnablePrintOption();
  std::strcpy(name, "KEEP");
  Click(20, 395 + 30, 236 + 6);  // CANCEL
  // Cancel gives kKeepScreen and leaves the caller's buffer as it was, so the name may be read
  // only after kAccept.
  EXPECT_EQ(AskPrintDestination(name), kKeepScreen);
  EXPECT_STREQ(name, "KEEP");
}

TEST_F(DialogTest, EmptyTypedFileNameGivesScreenAndDisabledPrintingAsksNothing) {
  EnablePrintOption();
  char name[9] = {};
  Click(20, 135 + 15, 191 + 15);
  Click(26, 276 + 50, 200 + 6);
  // Seven backspaces for the six letters of SCREEN: the extra one meets an empty field and must do
  // no harm.
  uint32_t poll = Type(32, {VK_BACK, VK_BACK, VK_BACK, VK_BACK, VK_BACK, VK_BACK, VK_BACK});
  Click(poll + 2, 275 + 30, 236 + 6);
  EXPECT_EQ(AskPrintDestination(name), kAccept);
  EXPECT_STREQ(name, "SCREEN");

  FreshScript();
  SetOptMenuMask(kOptNoPrint);
  EXPECT_EQ(AskPrintDestination(name), kKeepScreen);
  // With printing disabled the answer comes before any input is read, so no box appears.
  EXPECT_EQ(Script().Polls(), 0u);
}

TEST_F(DialogTest, ExportFileNameAndForm) {
  char name[9] = "TEAMS";
  Click(20, 229 + 50, 98 + 6);
  // Eight keys from poll 26 return poll 42. The form is then ticked at 44 and DONE clicked at 50,
  // which leaves time for each click to be handled.
  uint32_t poll = Type(26, {VK_BACK, VK_BACK, VK_BACK, VK_BACK, VK_BACK, VK_BACK, 'X', '1'});
  Click(poll + 2, 218 + 20, 142 + 15);  // the first form
  Click(poll + 8, 325 + 30, 224 + 6);   // DONE
  // The result carries the chosen form: 258 for the first and 259 for the second. The name comes
  // back through the buffer.
  EXPECT_EQ(AskExportFileName(name), 258u);
  EXPECT_STREQ(name, "X1");

  FreshScript();
  Click(20, 229 + 50, 98 + 6);
  poll = Type(26, {VK_BACK, VK_BACK});
  Click(poll + 2, 325 + 30, 224 + 6);
  EXPECT_EQ(AskExportFileName(name), 259u) << "the second form unless the first is ticked";
  EXPECT_STREQ(name, "X1") << "an empty typed name keeps the default";

  FreshScript();
  Click(20, 229 + 30, 224 + 6);  // CANCEL
  EXPECT_EQ(AskExportFileName(name), kCancel);
}

}  // namespace
}  // namespace vexo::testing
