// The player editor on the stock universe: typing into its number fields, the controls of
// the picker and the seven pages, and a whole edit from the picker through a refused DONE
// and its correction to the team's file written when the editor is left.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "main/admin/player_edit.h"
#include "main/data/screen_numbers.h"
#include "main/data/team_cache.h"
#include "main/frontend/services.h"
#include "main/screens/admin/admin_screens.h"
#include "main/screens/admin/editor_page.h"
#include "main/screens/admin/player_editor.h"
#include "main/screens/team/player_card.h"
#include "main/ui/screen_runner.h"
#include "main/ui/screen_table.h"
#include "screens/admin/admin_screen_fixture.h"

namespace vexo::testing {
namespace {

// Clicks and keys are queued first and consumed later by the call that runs the editor or a single
// page, so the queued lines read in the order of the user's actions and the expectations follow
// the run. Two fixtures share a chosen team slot, player index and picker row. One drives the
// whole editor from the picker and compares team files read before and after. The other points the
// editor's globals at its own edited and saved copies and, except in its last test, runs single
// pages. The two plain tests at the top call the number entry and the screen table directly.
TEST(PlayerEditorEntryTest, DigitsReplaceTheValueWithinTheFieldsLimits) {
  struct Case {
    const char* what;
    EditField field;
    std::string keys;
    uint32_t stored;
    std::string buffer;  // what the entry holds afterwards
  };
  // Two digits at most, with a ceiling of 12. After "15" the buffer keeps both digits while the
  // record gets 12, so a backspace works on what was typed: "1" is left and 1 is stored.
  const EditField speed{"speed", 0, EditPart::kWhole, 2, 12};
  // Three digits, and the portrait rule in place of a ceiling. 80 is stored as typed, but 800 is
  // turned into 0 and empties the buffer, so a following 5 is read as 5 and not as a fourth digit.
  const EditField portrait{"portraitNumber", 0, EditPart::kWhole, 3, 0, EditRule::kPortrait};
  const Case cases[] = {
      {"speed 1, 5", speed, "15", 12, "15"},
      {"then one backspace", speed, "15\b", 1, "1"},
      {"a second backspace leaves the last value", speed, "15\b\b", 1, ""},
      {"a third digit is not taken", speed, "123", 12, "12"},
      {"portrait 8", portrait, "8", 8, "8"},
      {"portrait 80", portrait, "80", 80, "80"},
      {"portrait 800 starts the entry again", portrait, "800", 0, ""},
      {"and the next digit is a new entry", portrait, "8005", 5, "5"},
      {"letters are not digits", portrait, "A", 3, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlayerRecord p{};
    // A starting value other than 0 lets the letter case tell an ignored key, which leaves 3, from
    // one stored as zero.
    p.portraitNumber.set(3);
    char buffer[10] = {};
    for (char key : c.keys) TypeIntoNumberField(p, c.field, buffer, static_cast<unsigned char>(key));
    EXPECT_EQ(EditFieldValue(p, c.field), c.stored);
    EXPECT_EQ(std::string(buffer), c.buffer);
  }
}

TEST(PlayerEditorScreensTest, ThePickerAndEachPageHaveTheirControls) {
  // FindScreen is asked right after this, and there is no fixture here to register the screens
  // beforehand.
  RegisterPlayerEditorScreens();
  const std::pair<int, uint32_t> screens[] = {{kPlayerPickerScreen, 32},          {kEditBattingScreen, 57},
                                              {kEditBattingStatsScreen, 53},      {kEditBattingSituationsScreen, 44},
                                              {kEditPitchingScreen, 65},          {kEditPitchingStatsScreen, 55},
                                              {kEditPitchingSituationsScreen, 44}, {kEditFieldingScreen, 39}};
  for (const auto& [screen, controls] : screens) {
    SCOPED_TRACE(screen);
    const ScreenDescriptor* descriptor = FindScreen(screen);
    ASSERT_NE(descriptor, nullptr);
    EXPECT_EQ(CountControls(descriptor->controls), controls);
  }
  // The table starts from the defaults, so the entry compared below is the one InstallAdminScreens
  // puts in.
  ScopedFrontendServices defaults(DefaultFrontendServices());
  InstallAdminScreens();
  EXPECT_EQ(FrontendServiceTable().runPlayerEditor, &RunPlayerEditor);
}

class PlayerEditorTest : public AdminScreenTest {
 protected:
  static constexpr uint32_t kFirstPlayerRow = 16;
  // Batting page 1: doubles against left-handers, speed, DONE.
  static constexpr uint32_t kDoublesLeft = 33, kSpeed = 22, kDone = 47;

  // The second listed team and its first player who is not a pitcher, with his row.
  void ChooseBatter() {
    const std::vector<uint8_t> teams = ListLoadedTeams();
    ASSERT_GE(teams.size(), 2u);
    // Has to be the same team as control 1 of the picker, which the whole-edit test clicks before
    // the player's row.
    teamSlot_ = teams[1];
    const std::vector<uint8_t> players = ListTeamPlayers(teamSlot_);
    // The row is the place in the list, while players[row] is the index into the block's players.
    // The picker has 32 controls and its player rows begin at 16, so rows 0 to 15 are the ones
    // with a control to click.
    for (uint32_t row = 0; row < players.size() && row < 16; ++row) {
      if (!IsPitcher(CachedTeam(teamSlot_)->historicalBlock().players[players[row]])) {
        player_ = players[row];
        playerRow_ = row;
        return;
      }
    }
    FAIL() << "no batter among the first rows";
  }

  // Reads from disk and not from the cache, so it shows what was really saved. A failed read is
  // recorded as a test failure, but the pointer returned is never null and callers may use it at
  // once.
  static std::unique_ptr<TeamRecord> TeamFile(int slot) {
    auto team = std::make_unique<TeamRecord>();
    const std::optional<std::string> path = TeamFileOfSlot(slot);
    EXPECT_TRUE(path && ReadRecordFile(*path, *team)) << (path ? *path : "no file");
    return team;
  }

  // Searches the whole recording, since other calls may follow the notice, and matches only the
  // complete second line of a notice.
  bool Noticed(const std::string& line) const {
    for (const auto& call : ui_.calls)
      if (call.kind == RecordingUiServices::Kind::kNotice && call.lines[1] == line) return true;
    return false;
  }

  // The player of the first listed team's first row, made a pitcher in the cache.
  void ChoosePitcher() {
    teamSlot_ = ListLoadedTeams()[0];
    player_ = ListTeamPlayers(teamSlot_)[0];
    playerRow_ = 0;
    // Written straight into the cache, which leaves TeamCache.changed false and the team's file as
    // it was. It must happen before the team is copied or the editor is run, because the position
    // decides which pages he gets.
    CachedTeam(teamSlot_)->historicalBlock().players[player_].position1 = kPitcher;
  }

  uint8_t teamSlot_ = 0, player_ = 0;
  uint32_t playerRow_ = 0;
};

// The pages run on their own over a working copy of a pitcher.
class EditorPagesTest : public PlayerEditorTest {
 protected:
  // ChoosePitcher comes before the copy so that the working team already holds him as a pitcher.
  // The globals then point into this fixture, where a test can change and inspect the records the
  // pages use.
  void SetUp() override {
    PlayerEditorTest::SetUp();
    ChoosePitcher();
    CopyTeamFromCache(teamSlot_, team_);
    PlayerPageTeam = &team_;
    PlayerPageIndex = player_;
    saved_ = team_.historicalBlock().players[player_];
    // Two pitches share one byte. The fastball in the low four bits is pitch 1, index 0, and the
    // changeup in the high four bits is pitch 2, index 1, which one click steps to a slider.
    saved_.pitchTypes[0] = static_cast<uint8_t>(kChangeup << 4 | kFastball);
    saved_.portraitNumber.set(727);
    // Copied only after both changes to saved_, so the two records start out equal and any later
    // difference comes from the pages.
    edited_ = saved_;
    EditedPlayer = &edited_;
    SavedPlayer = &saved_;
  }
  // The globals point at members of this fixture and would dangle once it is destroyed.
  void TearDown() override {
    PlayerPageTeam = nullptr;
    EditedPlayer = SavedPlayer = nullptr;
    PlayerEditorTest::TearDown();
  }

  TeamRecord team_{};
  PlayerRecord edited_{}, saved_{};
};

TEST_F(EditorPagesTest, StepsOnThePitchingPagesAndRestoreBringsEveryFieldBack) {
  ClickOn(kEditPitchingScreen, 0);   // the portrait
  ClickOn(kEditPitchingScreen, 18);  // pitch 2, a changeup
  ClickOn(kEditPitchingScreen, 11);  // a pitcher's position does not step
  ClickOn(kEditPitchingScreen, 8);   // bats
  ClickOn(kEditPitchingScreen, 63);  // the tab of pitching page 2
  // The run ends at the tab and returns the page that should come next without opening it. The
  // test runs that page itself, with the clicks queued further down.
  EXPECT_EQ(RunEditorPage(kEditPitchingPage), kEditPitchingStatsPage);
  EXPECT_EQ(edited_.portraitNumber.get(), 0) << "after 727 comes 0";
  EXPECT_EQ(PitchTypeOf(edited_, 1), kSlider);
  EXPECT_EQ(CellText({kEditPitchingScreen, 18}), "SLIDER");
  EXPECT_EQ(edited_.position1, kPitcher);
  // The side steps through three values and wraps, so 2 is followed by 0.
  EXPECT_EQ(BatsSide(edited_), (BatsSide(saved_) + 1) % 3);

  ClickOn(kEditPitchingStatsScreen, 53);  // velocity
  Type({'1', '5'});
  ClickOn(kEditPitchingStatsScreen, 48);  // the second mode button
  ClickOn(kEditPitchingStatsScreen, 29);  // April
  ClickOn(kEditPitchingStatsScreen, 46);  // RESTORE
  EXPECT_EQ(RunEditorPage(kEditPitchingStatsPage), kEditPitchingStatsPage) << "the page again";
  // Comparing every byte shows that RESTORE on page 2 also undoes the portrait, pitch and batting
  // side changed on page 1.
  EXPECT_EQ(std::memcmp(&edited_, &saved_, sizeof saved_), 0);
}

TEST_F(EditorPagesTest, ASituationEntryIsCappedAndTheSituationsPageStartsOnTheFirst) {
  // Stands for a situation left over from an earlier visit, which the page must not start on.
  EditPitchingSituation = 5;
  ClickOn(kEditPitchingSituationsScreen, 27 + 3);  // situation 3
  ClickOn(kEditPitchingSituationsScreen, 17);      // its hits
  Type({'3', '0', '0'});
  ClickOn(kEditPitchingSituationsScreen, 42);  // the tab of pitching page 2
  EXPECT_EQ(RunEditorPage(kEditPitchingSituationsPage), kEditPitchingStatsPage);
  EXPECT_EQ(edited_.situationHitsAllowed[3], 255);
  EXPECT_EQ(edited_.situationHitsAllowed[0], saved_.situationHitsAllowed[0]) << "started on situation 0";
  EXPECT_EQ(CellText({kEditPitchingSituationsScreen, 17}), "255");
}

TEST_F(EditorPagesTest, DoneOnTheBattingSituationsPageChecksTheShownLineOnly) {
  // One more double than hits in the season totals. It stays in place to the end, so the accepted
  // DONE below proves that this page does not check it.
  edited_.doubles.words[0].set(static_cast<uint16_t>(edited_.hits.words[0].get() + 1));  // a whole-season fault
  edited_.situationHits[0] = 1;
  // Two doubles against one hit make the line impossible. With one double the extra-base hits
  // equal the hits, and that is accepted.
  edited_.situationDoubles[0] = 2, edited_.situationTriples[0] = 0, edited_.situationHomeRuns[0] = 0;
  ClickOn(kEditBattingSituationsScreen, 23);  // DONE: the line of situation 0 is refused
  EXPECT_EQ(RunEditorPage(kEditBattingSituationsPage), kEditBattingSituationsPage);
  EXPECT_TRUE(Noticed("NUMBER OF HITS VERSUS LEFTIES."));
  EXPECT_FALSE(TeamCache.changed);

  edited_.situationDoubles[0] = 1;
  ClickOn(kEditBattingSituationsScreen, 23);
  // An accepted DONE saves to the cache and goes back to the picker, so the script needs a way out
  // of it. The menu's choice then becomes the page's result.
  LeaveThroughMenuBar();  // on the picker for the next player
  EXPECT_EQ(RunEditorPage(kEditBattingSituationsPage), kLeagueCreateUniverse);
  EXPECT_TRUE(TeamCache.changed);
  EXPECT_EQ(CachedTeam(teamSlot_)->historicalBlock().players[player_].situationDoubles[0], 1);
}

TEST_F(EditorPagesTest, TheCatcherCountsOpenOnlyAtTheCatchersPosition) {
  edited_.position1 = kCatcher;
  edited_.position2 = kFirstBase;
  // The second position is first base, so this cell is closed and the 4 must not reach
  // passedBalls. Only the 7 typed at the catcher's position counts.
  ClickOn(kEditFieldingScreen, 30);  // passed balls at the second position
  Type({'4'});
  ClickOn(kEditFieldingScreen, 23);  // passed balls at the first
  Type({'7'});
  ClickOn(kEditFieldingScreen, 36);  // EDIT BATTING
  EXPECT_EQ(RunEditorPage(kEditFieldingPage), kEditBattingPage);
  EXPECT_EQ(edited_.passedBalls.get(), 7);
  EXPECT_EQ(CellText({kEditFieldingScreen, 30}), "-");
}

TEST_F(EditorPagesTest, APitcherIsEditedFromPitchingPageOne) {
  // The whole editor runs here and makes its own copies, so the ones from SetUp are taken away
  // first.
  EditedPlayer = SavedPlayer = nullptr;
  PlayerPageTeam = nullptr;
  // No team is clicked, because the picker opens on the first listed team, the one ChoosePitcher
  // took.
  ClickOn(kPlayerPickerScreen, kFirstPlayerRow + playerRow_);
  LeaveThroughMenuBar();
  EXPECT_EQ(FrontendServiceTable().runPlayerEditor(), kLeagueCreateUniverse);
  EXPECT_EQ(CurrentScreenDescriptor, FindScreen(kEditPitchingScreen));
}

TEST_F(PlayerEditorTest, AnEditRefusedThenCorrectedIsWrittenToTheTeamFileInAllFiveBlocks) {
  ChooseBatter();
  const std::unique_ptr<TeamRecord> before = TeamFile(teamSlot_);
  // With zero hits, the later check that hits were kept would also pass on a record that had been
  // wiped.
  ASSERT_GT(before->historicalBlock().players[player_].hits.words[0].get(), 0) << "a fixture with hits to keep";

  ClickOn(kPlayerPickerScreen, 1);
  ClickOn(kPlayerPickerScreen, kFirstPlayerRow + playerRow_);
  ClickOn(kEditBattingScreen, kDoublesLeft);
  // More doubles than the hits allow, so the first DONE is refused and the page stays open for the
  // correction queued after it.
  Type({'9', '9', '9', '9'});
  ClickOn(kEditBattingScreen, kDone);
  ClickOn(kEditBattingScreen, kDoublesLeft);
  Type({'0'});
  ClickOn(kEditBattingScreen, kSpeed);
  Type({'7'});
  ClickOn(kEditBattingScreen, kDone);
  LeaveThroughMenuBar();  // on the picker, opened again for the next player

  EXPECT_EQ(FrontendServiceTable().runPlayerEditor(), kLeagueCreateUniverse);
  EXPECT_TRUE(Noticed("NUMBER OF HITS VERSUS LEFTIES."));
  ASSERT_FALSE(ui_.calls.empty());
  EXPECT_EQ(ui_.calls[0].kind, RecordingUiServices::Kind::kYesNo) << "the recalculation question first";

  const std::unique_ptr<TeamRecord> after = TeamFile(teamSlot_);
  // These two blocks take the edited record as a whole, statistics included. The other three take
  // the ratings only and keep their own doubles.
  for (const BlockIndex b : {kHistoricalBlock, kPlayingBlock}) {
    SCOPED_TRACE(b);
    const PlayerRecord& p = after->blocks[b].players[player_];
    EXPECT_EQ(p.doubles.words[0].get(), 0) << "the whole record";
    // Speed is the low four bits of a byte it shares with another rating, so the mask keeps that
    // one out of the comparison.
    EXPECT_EQ(p.speedPower & 0x0F, 7);
    EXPECT_EQ(p.hits.words[0].get(), before->historicalBlock().players[player_].hits.words[0].get());
  }
  for (const BlockIndex b : {kSeasonBlock, kCareerBlock, kBaselineBlock}) {
    SCOPED_TRACE(b);
    const PlayerRecord& p = after->blocks[b].players[player_];
    EXPECT_EQ(p.speedPower & 0x0F, 7) << "the ratings";
    EXPECT_EQ(p.doubles.words[0].get(), before->blocks[b].players[player_].doubles.words[0].get())
        << "its own statistics";
  }
  EXPECT_EQ(PlayerPageTeam, nullptr) << "the copies are given back";
}

TEST_F(PlayerEditorTest, LeavingThePickerBeforeAnyChoiceWritesNothing) {
  ChooseBatter();
  // Holding the raw bytes lets the last check catch any difference in the file, not just one in a
  // known field.
  const std::vector<unsigned char> file = ReadBytes(*TeamFileOfSlot(teamSlot_));
  LeaveThroughMenuBar();
  EXPECT_EQ(FrontendServiceTable().runPlayerEditor(), kLeagueCreateUniverse);
  EXPECT_TRUE(ui_.calls.empty()) << "no question, no saving";
  EXPECT_FALSE(TeamCache.changed);
  EXPECT_EQ(ReadBytes(*TeamFileOfSlot(teamSlot_)), file);
}

}  // namespace
}  // namespace vexo::testing
