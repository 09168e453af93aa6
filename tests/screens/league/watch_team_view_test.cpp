// The watched team's view of season play driven step by step as the day loop drives it:
// the chooser when no team is watched, featured marks set in the universe and saved
// with it, both games of a doubleheader, a past game's kept box score, and the keys the
// view has no use for.
#include "main/screens/league/watch_team_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "main/base/le.h"
#include "main/data/screen_numbers.h"
#include "main/data/universe_save.h"
#include "main/frontend/session.h"
#include "main/platform/input.h"
#include "main/screens/league/box_score_screens.h"
#include "main/screens/league/season_progress_views.h"
#include "main/season/box_archive.h"
#include "main/season/schedule.h"
#include "main/ui/screen_runner.h"
#include "screens/league/kept_games.h"
#include "screens/screen_fixture.h"
#include "season/season_fixture.h"
#include "ui/drawn_text.h"

namespace vexo::testing {
namespace {

constexpr uint32_t kStandings = 0x24;
constexpr int kApril1Cell = 3;  // April 1, 2026 is a Wednesday
constexpr uint8_t kMine = 3;
constexpr uint8_t kF6 = 0x75, kF8 = 0x77, kF9 = 0x78;
constexpr ScreenControl kBattersDone{kBoxScoreBattersScreen, 19};

class WatchTeamViewTest : public ScreenAreaTest {
 protected:
  void SetUp() override {
    ScreenAreaTest::SetUp();
    CurrentUniverse->year.set(2026);
    CurrentUniverse->currentDay.set(10);
    CurrentUniverse->targetDay.set(10);
    CurrentUniverse->finalSeriesMark.set(199);
    ClearSchedule(*FirstLeague);
    ClearSchedule(*SecondLeague);
    TeamSelectionList.fill(kNoTeamCode);
    TeamSelectionList[0] = kMine;
  }

  static void AddGame(uint16_t day, uint8_t visitor, uint8_t home, uint8_t flags = 0) {
    ASSERT_TRUE(InsertScheduleEntry(*FirstLeague, Game(day, visitor, home, flags)));
  }
  static bool Featured(int index) { return (FirstLeague->schedule[index].flags & kFeaturedGame) != 0; }
  static ScreenControl Cell(int day) { return {kWatchTeamScreen, static_cast<uint32_t>(kApril1Cell + day)}; }

  void LeaveThroughTheMenu(uint32_t poll) {
    Script().At(poll).MoveTo(200, 10).LeftDown().At(poll + 4).MoveTo(200, 27 + 25 * 4 + 12).LeftUp();
  }
  // Steps as the day loop takes them at the target day, the first building the view,
  // until one gives a command.
  static uint32_t RunSteps() {
    uint8_t view = kWatchTeamScreen;
    int flags = 2;
    for (;;) {
      const int result = ShowWatchTeamView(&view, flags);
      flags = 0;
      if (result != static_cast<int>(kKeepScreen)) return static_cast<uint32_t>(result);
    }
  }
};

TEST_F(WatchTeamViewTest, AClickMarksAComingGameInTheUniverseAndTheSaveKeepsIt) {
  AddGame(12, kMine, 6);
  const uint32_t poll = Script().Polls();
  ClickControl(poll + 20, Cell(12));
  LeaveThroughTheMenu(poll + 60);
  EXPECT_EQ(RunSteps(), kStandings);
  ASSERT_TRUE(Featured(0));
  FileFailure failure;
  ASSERT_TRUE(SaveLoadedUniverse({.teams = false, .systemRecord = true}, failure));
  ClearSchedule(*FirstLeague);
  ASSERT_TRUE(LoadUniverse());
  EXPECT_TRUE(Featured(0));
}

TEST_F(WatchTeamViewTest, TheUpperPartOfADoubleheaderWithANightGameTakesTheSecondGame) {
  AddGame(12, kMine, 6);
  AddGame(12, kMine, 6, kNightGame);
  const ScreenPoint cell = ControlPoint(Cell(12));
  const int top = cell.y - 24;  // the cell is 48 rows high
  const uint32_t poll = Script().Polls();
  Click(poll + 20, {cell.x, top + 5});
  Click(poll + 40, {cell.x, top + 40});
  Click(poll + 60, {cell.x, top + 40});
  LeaveThroughTheMenu(poll + 100);
  EXPECT_EQ(RunSteps(), kStandings);
  EXPECT_FALSE(Featured(0)) << "marked and unmarked from the lower part";
  EXPECT_TRUE(Featured(1));
}

TEST_F(WatchTeamViewTest, APastGameOpensItsKeptBoxScore) {
  AddGame(4, kMine, 6, kPlayed | kNoteArchived);
  FirstLeague->schedule[0].visitorRuns = 6;
  ASSERT_TRUE(AppendGameToArchive(*KeptGameOf(FirstLeague->schedule[0]), 0));
  ScopedTextRecorder drawn;
  const uint32_t poll = Script().Polls();
  ClickControl(poll + 20, Cell(4));
  ClickControl(poll + 40, kBattersDone);
  LeaveThroughTheMenu(poll + 100);
  EXPECT_EQ(RunSteps(), kStandings);
  EXPECT_TRUE(std::ranges::any_of(drawn.texts(), [](const DrawnText& t) { return t.text.ends_with(" (RF)"); }));
}

TEST_F(WatchTeamViewTest, StrayKeysKeepTheView) {
  AddGame(12, kMine, 6);
  const uint32_t poll = Script().Polls();
  Script().At(poll + 10).Key(kF8).At(poll + 20).Key(kF9).At(poll + 30).Key('A');
  LeaveThroughTheMenu(poll + 60);
  EXPECT_EQ(RunSteps(), kStandings);
  EXPECT_EQ(TeamSelectionList[0], kMine);
}

TEST_F(WatchTeamViewTest, WithoutAWatchedTeamOrOnF6TheChooserPicksOne) {
  struct Case {
    const char* what;
    bool watched;
  };
  for (const Case& c : {Case{"no team yet", false}, Case{"F6", true}}) {
    SCOPED_TRACE(c.what);
    TeamSelectionList[0] = c.watched ? kMine : kNoTeamCode;
    const uint32_t poll = Script().Polls();
    if (c.watched) Script().At(poll + 10).Key(kF6);
    ClickControl(poll + 30, {kTeamSelectionScreen, 0});  // the chooser's first team: first league, team 10
    LeaveThroughTheMenu(poll + 80);
    EXPECT_EQ(RunSteps(), kStandings);
    EXPECT_EQ(TeamSelectionList[0], 10);
  }
}

}  // namespace
}  // namespace vexo::testing
