// The views the season's day loop shows, driven through the season calendar's PLAY BALL
// on the stock universe: the standings refreshed after every day, the wait at the target
// day and the commands that end it, the buttons that switch league and view, the view
// of a universe without divisions, and the league's results: its scrolling list and the
// previous day's games.
#include "main/screens/league/season_progress_views.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "main/base/le.h"
#include "main/frontend/application.h"
#include "main/platform/images.h"
#include "main/platform/scripted_backend.h"
#include "main/screens/league/box_score_screens.h"
#include "main/screens/league/league_screens.h"
#include "main/season/box_archive.h"
#include "main/season/new_season.h"
#include "main/season/schedule_builders.h"
#include "main/season/season_queries.h"
#include "main/data/random.h"
#include "main/data/screen_numbers.h"
#include "ui/drawn_text.h"
#include "main/screens/league/play_league_games_screen.h"
#include "main/screens/league/season_calendar.h"
#include "main/screens/league/standings_cells.h"
#include "main/screens/league/watch_league_view.h"
#include "main/screens/league/watch_standings_view.h"
#include "main/frontend/session.h"
#include "main/season/schedule.h"
#include "main/season/season_hooks.h"
#include "main/ui/controls.h"
#include "main/ui/fonts.h"
#include "main/ui/help.h"
#include "main/ui/menu_bar.h"
#include "main/ui/menus.h"
#include "main/ui/screen_runner.h"
#include "main/ui/scroll_bars.h"
#include "main/ui/videos.h"
#include "main/ui/widget_art.h"
#include "season/season_fixture.h"
#include "screens/screen_fixture.h"

namespace vexo::testing {
namespace {

using Point = ScreenPoint;
constexpr uint32_t kStandingsCode = 0x24;  // Season > Standings, where the tests leave to

// What the day loop asked of the view at a step that draws, and what the view then showed.
struct DrawnStep {
  uint8_t view;
  int flags;
  uint16_t day;
  int screen;
  std::string date;
  int shownWins;
  uint32_t listFirst;
  uint32_t poll, clock;
};
std::vector<DrawnStep> drawnSteps;
const ScriptedBackend* script = nullptr;

std::string Text(CellTextHandler handler, uint32_t control, uint32_t cell = 0) {
  CellAttributes a;
  char text[kCellTextSize] = {};
  handler(control, cell, a, text);
  return text;
}

int ShownWins() {
  int wins = 0;
  for (uint32_t row = 0; row < 3 * kWatchStandingsRowsPerBlock; ++row)
    wins += std::atoi(Text(WatchStandingsCellText, row, kWinsColumn).c_str());
  return wins;
}

int CurrentScreenNumber() {
  for (int screen : {kWatchStandingsScreen, kSingleDivisionWatchStandingsScreen, kWatchLeagueScreen, kWatchTeamScreen})
    if (CurrentScreenDescriptor == FindScreen(screen)) return screen;
  return -1;
}

// Records the steps that draw, then lets the installed views run.
int RecordingStep(uint8_t view, uint8_t* league, uint8_t* choice, uint8_t* viewByte, int flags) {
  const int result = ShowProgressViewStep(view, league, choice, viewByte, flags);
  if (flags != 0) {
    const int screen = CurrentScreenNumber();
    std::string date = screen == kWatchStandingsScreen ? Text(WatchStandingsCellText, kWatchStandingsDateBox)
                       : screen == kWatchLeagueScreen  ? Text(WatchLeagueCellText, kWatchLeagueDateBox)
                                                       : Text(SingleDivisionWatchStandingsCellText, kSingleDivisionWatchDateBox);
    drawnSteps.push_back({view, flags, CurrentUniverse->currentDay.get(), screen, date,
                          screen == kWatchStandingsScreen ? ShownWins() : 0, ListScrollStates[0].firstShown,
                          script->Polls(), script->Now()});
  }
  return result;
}

// True when something was drawn over the background in the area.
bool AreaDrawn(int left, int top, int width, int height) {
  for (int y = top; y < top + height; ++y)
    for (int x = left; x < left + width; ++x)
      if (ScreenImage[y * 640 + x] != BackgroundImage[y * 640 + x]) return true;
  return false;
}

class SeasonProgressViewsTest : public ScreenAreaTest {
 protected:
  void SetUp() override {
    ScreenAreaTest::SetUp();
    SeasonHookTable().showSeasonView = RecordingStep;
    script = &platform_.backend;
    drawnSteps.clear();
    UniverseRecord& u = *CurrentUniverse;
    u.year.set(2026);
    u.lastRegularDay.set(182);
    for (LeagueRecord* league : {FirstLeague, SecondLeague}) {
      ClearSchedule(*league);
      for (uint8_t* counts : {league->homeWins, league->roadWins, league->homeLosses, league->roadLosses})
        std::memset(counts, 0, kTeamsPerLeague);
    }
    // A game a day in the first league, at a covered park so that no rain moves it.
    const uint8_t pairs[3][2] = {{0, 1}, {2, 3}, {10, 11}};
    for (uint16_t day = 0; day < 3; ++day)
      ASSERT_TRUE(InsertScheduleEntry(*FirstLeague, Game(day, pairs[day][0], pairs[day][1])));
    for (int t = 0; t < kTeamsPerLeague; ++t) FirstLeague->coveredPark[t] = 1;
  }

  void LeaveThroughTheMenu(uint32_t poll) {
    Script().At(poll).MoveTo(200, 10).LeftDown().At(poll + 4).MoveTo(200, 27 + 25 * 4 + 12).LeftUp();
  }
  // Opens the calendar on the target day and clicks PLAY BALL 20 polls on; returns the
  // poll from which the inputs at the target may come: the days before it are played
  // long before then.
  uint32_t PlayBallTo(uint16_t target) {
    CurrentUniverse->currentDay.set(0);
    CurrentUniverse->targetDay.set(target);
    const uint32_t start = Script().Polls();
    ClickControl(start + 20, {kPlayLeagueGamesScreen, kPlayBallButton});
    return start + kAtTarget;
  }
  static uint32_t RunCalendar() { return RunScreen(kPlayLeagueGamesScreen); }
  static constexpr uint32_t kAtTarget = 2000;

};

TEST_F(SeasonProgressViewsTest, PlayBallShowsTheStandingsAfterEveryDayAndWaitsAtTheTarget) {
  LeaveThroughTheMenu(PlayBallTo(3));
  EXPECT_EQ(RunCalendar(), kStandingsCode);
  EXPECT_EQ(CurrentUniverse->currentDay.get(), 3);
  EXPECT_GE(Script().Polls(), kAtTarget) << "the view waited at the target day for the menu";
  ASSERT_EQ(drawnSteps.size(), 4u) << "built at the first game, then refreshed after each of three days";
  const char* const dates[] = {"April 1", "April 1", "April 2", "April 3"};
  for (size_t k = 0; k < drawnSteps.size(); ++k) {
    SCOPED_TRACE(k);
    const DrawnStep& s = drawnSteps[k];
    EXPECT_EQ(s.view, kWatchStandingsScreen);
    EXPECT_EQ(s.screen, kWatchStandingsScreen);
    EXPECT_EQ(s.flags, k == 0 ? 2 : 1) << "only the first step builds the whole screen";
    EXPECT_EQ(s.date, dates[k]);
    EXPECT_EQ(s.shownWins, k == 0 ? 0 : static_cast<int>(k)) << "the standings after the day's game";
  }
  for (int k = 0; k < 3; ++k) EXPECT_TRUE(IsPlayed(FirstLeague->schedule[k]));
  const DrawnStep& lastDay = drawnSteps.back();
  EXPECT_LT(lastDay.clock, lastDay.poll / 10) << "no pause between the plate appearances";
  // A step gathers the window's messages twice (keys, then the mouse).
  EXPECT_GE(Script().Now() - lastDay.clock, (kAtTarget - lastDay.poll) / 2 - 10) << "a pause at every idle step at the target";
}

// The calendar's "end of regular season" plays every day up to the day after the last
// regular day, the standings refreshed after each one; no all-star game is scheduled.
// Each league is cut to one division of two teams who meet three times, so that no tie
// for first place adds tie-break days.
TEST_F(SeasonProgressViewsTest, EndOfRegularSeasonPlaysToThatDayWithTheStandingsUpdated) {
  UniverseRecord& u = *CurrentUniverse;
  u.lastRegularDay.set(3);
  u.divisionSeriesDay.set(5);
  u.championshipSeriesDay.set(12);
  u.finalSeriesMark.set(20);
  for (LeagueRecord* league : {FirstLeague, SecondLeague}) {
    ClearSchedule(*league);
    for (int t = 2; t < kTeamsPerLeague; ++t) std::memset(league->teamFileStems[t], 0, sizeof league->teamFileStems[t]);
    const uint8_t second = league == SecondLeague ? kSecondLeagueBit : 0;
    for (uint16_t day = 0; day < 3; ++day)
      ASSERT_TRUE(InsertScheduleEntry(*league, Game(day, second | 0, second | 1)));
    league->coveredPark[1] = 1;
    league->divisionTeamCounts[0] = 2, league->divisionTeamCounts[1] = league->divisionTeamCounts[2] = 0;
  }
  for (uint8_t* sizes : {u.divisionSizes1, u.divisionSizes2}) sizes[0] = 2, sizes[1] = sizes[2] = 0;
  u.currentDay.set(0);
  u.targetDay.set(0);
  const uint32_t start = Script().Polls();
  ClickControl(start + 20, {kPlayLeagueGamesScreen, kFirstTargetButton + static_cast<uint32_t>(TargetPoint::kEndOfRegularSeason)});
  ClickControl(start + 40, {kPlayLeagueGamesScreen, kPlayBallButton});
  LeaveThroughTheMenu(start + kAtTarget);
  EXPECT_EQ(RunCalendar(), kStandingsCode);
  EXPECT_EQ(u.targetDay.get(), 4);
  EXPECT_EQ(u.currentDay.get(), 4);
  EXPECT_EQ(u.lastRegularDay.get(), 3) << "no tie-break days";
  for (int k = 0; k < 3; ++k) EXPECT_TRUE(IsPlayed(FirstLeague->schedule[k]));
  EXPECT_NE(FirstLeague->postseasonSlots[6], kEmptySlot) << "the regular season ended: its leader won the pennant";
  ASSERT_GE(drawnSteps.size(), 4u) << "built at the first game, then refreshed after each day";
  for (size_t k = 0; k + 1 < drawnSteps.size(); ++k) {
    EXPECT_EQ(drawnSteps[k].view, kSingleDivisionWatchStandingsScreen);
    EXPECT_EQ(drawnSteps[k].screen, kSingleDivisionWatchStandingsScreen);
  }
  EXPECT_EQ(drawnSteps.back().view, kTwoTeamPlayoffTreeScreen) << "the pennant winners are known at the target";
  EXPECT_EQ(drawnSteps[1].date, "April 1");
  int wins = 0;
  for (uint32_t row : {0u, 1u}) wins += std::atoi(Text(SingleDivisionWatchStandingsCellText, row, kWinsColumn).c_str());
  EXPECT_EQ(wins, 3) << "the last standings shown hold the three results";
}

TEST_F(SeasonProgressViewsTest, AtTheTargetOnlyCommandsEndTheWait) {
  constexpr uint8_t kF5 = VK_F1 + 4, kF8 = VK_F1 + 7, kF9 = VK_F1 + 8, kF10 = VK_F1 + 9;
  struct Case {
    const char* what;
    std::vector<uint8_t> keys;
    uint32_t result;
  };
  const Case cases[] = {
      {"the menu bar from the keyboard: League > Create Baseball Universe", {VK_ESCAPE, VK_RIGHT, VK_DOWN, VK_RETURN}, 0x11},
      {"the head-to-head and season-end keys are ignored", {kF8, kF9}, kStandingsCode},
      {"an arrow key", {VK_DOWN}, kStandingsCode},
      {"a plain key is no menu code", {'A'}, kStandingsCode},
      {"help and print are not offered", {kF10, kF5}, kStandingsCode},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    uint32_t poll = PlayBallTo(0);
    Script().At(poll).MoveTo(600, 300);
    for (uint8_t key : c.keys) {
      Script().At(poll += 2).Key(key);
      if (key == VK_ESCAPE) Script().At(poll += 2).LeftUp();  // the pull-down takes keys once released
    }
    if (c.result == kStandingsCode) LeaveThroughTheMenu(poll + 40);  // the input was ignored
    EXPECT_EQ(RunCalendar(), c.result);
    EXPECT_TRUE(Script().ScriptDone());
    EXPECT_EQ(CurrentScreenNumber(), kWatchStandingsScreen) << "rebuilt after the command";
  }
}

// A close request between the plate appearances ends the season's play as the choice
// Main > "Exit to System" does: the game in progress is finished and stored first.
TEST_F(SeasonProgressViewsTest, ClosingTheWindowWhileDaysPlayExitsAfterTheGameInProgress) {
  const uint32_t atTarget = PlayBallTo(3);
  Script().At(atTarget - kAtTarget + 40).CloseWindow();
  EXPECT_EQ(RunCalendar(), kExitToSystemChoice);
  EXPECT_TRUE(IsPlayed(FirstLeague->schedule[0]));
  EXPECT_GT(FirstLeague->schedule[0].homeRuns + FirstLeague->schedule[0].visitorRuns, 0);
  EXPECT_FALSE(IsPlayed(FirstLeague->schedule[1]));
  EXPECT_LT(Script().Polls(), atTarget) << "no wait at the target day";
}

TEST_F(SeasonProgressViewsTest, ButtonsSwitchTheLeagueOrAskForAnotherView) {
  struct Case {
    const char* what;
    uint32_t button;
    uint8_t view, league;
    int screen;
  };
  const Case cases[] = {
      {"WATCH LEAGUE", kWatchLeagueButton, kWatchLeagueScreen, 0, kWatchLeagueScreen},
      {"OTHER LEAGUE", kWatchOtherLeagueButton, kWatchStandingsScreen, 1, kWatchStandingsScreen},
      {"WATCH TEAM", kWatchTeamButton, kWatchTeamScreen, 0, kWatchTeamScreen},
  };
  TeamSelectionList[0] = 2;  // a watched team: the view needs no chooser
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    drawnSteps.clear();
    const uint32_t clickAt = PlayBallTo(0);
    ClickControl(clickAt, {kWatchStandingsScreen, c.button});
    LeaveThroughTheMenu(clickAt + 40);
    EXPECT_EQ(RunCalendar(), kStandingsCode);
    ASSERT_EQ(drawnSteps.size(), 2u);
    EXPECT_EQ(drawnSteps[1].view, c.view);
    EXPECT_EQ(drawnSteps[1].flags, 2) << "a switch builds the whole screen";
    EXPECT_EQ(drawnSteps[1].screen, c.screen);
    EXPECT_EQ(WatchedLeague, c.league);
    const LeagueRecord& shown = c.league == 0 ? *FirstLeague : *SecondLeague;
    EXPECT_EQ(Text(WatchStandingsCellText, kWatchStandingsLeagueNameBox),
              std::string(shown.leagueName, FieldLength(shown.leagueName)));
  }
}

TEST_F(SeasonProgressViewsTest, AUniverseWithoutDivisionsShowsBothLeagues) {
  for (uint8_t* sizes : {CurrentUniverse->divisionSizes1, CurrentUniverse->divisionSizes2}) sizes[1] = sizes[2] = 0;
  const uint32_t at = PlayBallTo(1);
  // Where the other views have OTHER LEAGUE, this one has nothing.
  Click(at, ControlPoint({kWatchStandingsScreen, kWatchOtherLeagueButton}));
  ClickControl(at + 20, {kSingleDivisionWatchStandingsScreen, kSingleDivisionWatchLeagueButton});
  ClickControl(at + 40, {kWatchLeagueScreen, kWatchStandingsButton});
  LeaveThroughTheMenu(at + 80);
  EXPECT_EQ(RunCalendar(), kStandingsCode);
  ASSERT_EQ(drawnSteps.size(), 4u);
  EXPECT_EQ(drawnSteps[3].view, kSingleDivisionWatchStandingsScreen) << "the standings of a universe without divisions";
  EXPECT_EQ(drawnSteps[3].screen, kSingleDivisionWatchStandingsScreen);
  EXPECT_EQ(drawnSteps[0].view, kSingleDivisionWatchStandingsScreen);
  EXPECT_EQ(drawnSteps[0].screen, kSingleDivisionWatchStandingsScreen);
  EXPECT_EQ(drawnSteps[2].view, kWatchLeagueScreen);
  EXPECT_EQ(drawnSteps[2].screen, kWatchLeagueScreen);
  EXPECT_EQ(WatchedLeague, 0);
  const CellTextHandler text = SingleDivisionWatchStandingsCellText;
  EXPECT_EQ(Text(text, kSingleDivisionWatchUniverseNameBox), "CLASSIC");
  EXPECT_EQ(Text(text, kSingleDivisionWatchDateBox), "April 2");
  EXPECT_EQ(Text(text, kFirstLeagueWatchNameBox),
            std::string(FirstLeague->leagueShortName, FieldLength(FirstLeague->leagueShortName)));
  const uint8_t winner = FirstLeague->schedule[0].homeRuns > FirstLeague->schedule[0].visitorRuns ? 1 : 0;
  EXPECT_EQ(FirstLeague->divisionOrders[0][0], winner) << "sorted before it was drawn";
  EXPECT_EQ(Text(text, 0, kWinsColumn), "1");
}

TEST_F(SeasonProgressViewsTest, TheResultsListScrollsAndSwitchesLeagueOrBackToTheStandings) {
  ClearSchedule(*FirstLeague);
  for (uint16_t k = 0; k < 14; ++k)  // two played games a day, April 1 to 7
    ASSERT_TRUE(InsertScheduleEntry(*FirstLeague, Game(static_cast<uint16_t>(k / 2), 0, 1, kPlayed)));
  // WATCH LEAGUE of the standings, then the controls of the league view.
  const Point watchLeague = ControlPoint({kWatchStandingsScreen, kWatchLeagueButton});
  const Point otherLeague = ControlPoint({kWatchLeagueScreen, kWatchLeagueOtherLeagueButton});
  const Point watchStandings = ControlPoint({kWatchLeagueScreen, kWatchStandingsButton});
  constexpr Point kDownArrow{305, 426};  // below the list's scroll bar
  struct Case {
    const char* what;
    std::vector<Point> clicks;
    uint32_t listFirst;
    uint8_t league, view;
  };
  const Case cases[] = {
      {"one row down", {watchLeague, kDownArrow}, 1, 0, kWatchLeagueScreen},
      {"the other league starts at its top", {watchLeague, kDownArrow, otherLeague}, 0, 1, kWatchLeagueScreen},
      {"the standings, and the list back at its top", {watchLeague, kDownArrow, watchStandings}, 0, 0,
       kWatchStandingsScreen},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    drawnSteps.clear();
    uint32_t poll = PlayBallTo(7);
    CurrentUniverse->currentDay.set(7);  // everything before is played
    for (Point p : c.clicks) Click(poll += 20, p);
    LeaveThroughTheMenu(poll + 40);
    EXPECT_EQ(RunCalendar(), kStandingsCode);
    EXPECT_EQ(ListScrollStates[0].firstShown, c.listFirst);
    EXPECT_EQ(WatchedLeague, c.league);
    ASSERT_FALSE(drawnSteps.empty());
    EXPECT_EQ(drawnSteps.back().view, c.view);
    if (c.view != kWatchLeagueScreen) continue;
    EXPECT_EQ(CurrentScreenNumber(), kWatchLeagueScreen);
    EXPECT_EQ(ShownLeagueRecord, c.league == 0 ? FirstLeague : SecondLeague);
    EXPECT_EQ(Text(WatchLeagueCellText, kWatchLeagueDateBox), "APRIL 8");
    EXPECT_EQ(AreaDrawn(25, 104, 261, 26), c.league == 0) << "the first row holds a game";
    EXPECT_EQ(AreaDrawn(416, 134, 180, 40), c.league == 0) << "yesterday's games";
  }
}

// Day 0 holds a played game whose box score was kept; day 1's game is simulated while
// the user looks at it from the league's results. The detour neither draws from the
// generator nor touches the game in progress: the game ends as it does on a fresh
// universe without it.
class KeptBoxScoreTest : public SeasonProgressViewsTest {
 protected:
  // Plays day 1 with the league's results shown, opening the box score of day 0's game
  // and leaving it with DONE when asked; returns day 1's game.
  ScheduleEntry PlayDayOne(bool detour) {
    ClearSchedule(*FirstLeague);
    ScheduleEntry kept = Game(0, 0, 1, kPlayed);
    kept.visitorRuns = 4, kept.homeRuns = 2, kept.visitorHits = 9, kept.homeHits = 6;
    EXPECT_TRUE(InsertScheduleEntry(*FirstLeague, kept));
    EXPECT_TRUE(InsertScheduleEntry(*FirstLeague, Game(1, 2, 3)));
    KeepBoxScore(kept);
    const std::string scoreLine = FieldString(FirstLeague->teamAbbreviations[1]) + " 2, " +
                                  FieldString(FirstLeague->teamAbbreviations[0]) + " 4";
    SeedRandom(77);
    const uint32_t atTarget = PlayBallTo(2);
    CurrentUniverse->currentDay.set(1);
    const uint32_t start = atTarget - kAtTarget;
    ClickControl(start + 40, {kWatchStandingsScreen, kWatchLeagueButton});
    if (detour) {
      ClickControl(start + 60, {kWatchLeagueScreen, kFirstResultRow});
      ClickControl(start + 80, {kBoxScoreBattersScreen, 19});  // DONE
    }
    LeaveThroughTheMenu(atTarget);
    ScopedTextRecorder drawn;
    EXPECT_EQ(RunCalendar(), kStandingsCode);
    const bool shown = std::any_of(drawn.texts().begin(), drawn.texts().end(),
                                   [&](const DrawnText& t) { return t.text == scoreLine; });
    EXPECT_EQ(shown, detour);
    const auto builds = std::count_if(drawnSteps.begin(), drawnSteps.end(), [](const DrawnStep& d) {
      return d.view == kWatchLeagueScreen && d.flags == 2;
    });
    EXPECT_EQ(builds, detour ? 2 : 1) << "the view is rebuilt after the box score";
    EXPECT_EQ(ListScrollStates[0].firstShown, 0u);
    return FirstLeague->schedule[1];
  }

  static void KeepBoxScore(const ScheduleEntry& game) {
    auto record = std::make_unique<GameRecord>();
    std::memset(record.get(), 0, sizeof(GameRecord));
    GameState& s = record->state;
    std::memcpy(s.universeName, CurrentUniverse->universeFolder, sizeof s.universeName);
    std::memcpy(s.homeTeamStem, FirstLeague->teamFileStems[game.home], sizeof s.homeTeamStem);
    std::memcpy(s.visitorTeamStem, FirstLeague->teamFileStems[game.visitor], sizeof s.visitorTeamStem);
    s.visitorCode = game.visitor, s.homeCode = game.home, s.gameOver = 1;
    std::memcpy(s.runs, &game.visitorRuns, 6);
    record->noteCategory.set(14);
    ASSERT_TRUE(AppendGameToArchive(*record, 0));
  }
};

TEST_F(KeptBoxScoreTest, OpensFromTheResultsAndTheGameUnderItEndsAsWithoutIt) {
  const ScheduleEntry without = PlayDayOne(false);
  // The same universe afresh: the first run's game changed its teams.
  TearDown();
  SetUp();
  const ScheduleEntry with = PlayDayOne(true);
  EXPECT_TRUE(IsPlayed(with));
  EXPECT_EQ(std::memcmp(&without, &with, sizeof(ScheduleEntry)), 0) << "the same game either way";
}

// In the postseason the tree of its seeds is the only view: four teams a league with
// division series, two without. A click on it, a command key or an arrow changes nothing.
TEST_F(SeasonProgressViewsTest, ThePostseasonShowsTheTreeOfItsSeeds) {
  constexpr uint8_t kF8 = VK_F1 + 7, kF9 = VK_F1 + 8;
  for (int seeds : {4, 2}) {
    SCOPED_TRACE(seeds);
    drawnSteps.clear();
    for (LeagueRecord* league : {FirstLeague, SecondLeague}) {
      std::memset(league->postseasonSlots, 255, sizeof league->postseasonSlots);
      const uint8_t second = league == SecondLeague ? kSecondLeagueBit : 0;
      const int first = seeds == 4 ? 0 : 4;
      for (int k = 0; k < seeds; ++k) league->postseasonSlots[first + k] = static_cast<uint8_t>(second | k);
    }
    const uint32_t poll = PlayBallTo(0);
    Click(poll, {320, 240});  // the middle of the tree, which has no controls
    Script().At(poll + 10).Key(kF8).At(poll + 14).Key(kF9).At(poll + 18).Key(VK_DOWN).At(poll + 22).Key('A');
    LeaveThroughTheMenu(poll + 40);
    EXPECT_EQ(RunCalendar(), kStandingsCode);
    EXPECT_TRUE(Script().ScriptDone());
    const int tree = seeds == 4 ? kFourTeamPlayoffTreeScreen : kTwoTeamPlayoffTreeScreen;
    ASSERT_FALSE(drawnSteps.empty());
    EXPECT_EQ(drawnSteps.back().view, tree);
    EXPECT_TRUE(CurrentScreenDescriptor == FindScreen(tree));
  }
}

// A postseason of one-game series, four seeds a league, played from the calendar: every
// day of it shows the tree of the seeds, and the champion's screen follows the last game.
TEST_F(SeasonProgressViewsTest, ThePostseasonPlaysThroughItsTreeToTheChampionship) {
  RecordingVideoPlayer videos;
  ScopedVideoPlayer player(&videos);
  ClearPlayoffTeamsChoice();
  for (uint8_t k = 0; k < 4; ++k) {
    PlayoffTeamsChoice[0][k] = k;
    PlayoffTeamsChoice[1][k] = static_cast<uint8_t>(kSecondLeagueBit | k);
  }
  StartNewSeasonChoices = NewSeasonChoices{kSeasonPlayoffsOnly};
  StartNewSeasonChoices.divisionSeriesLength = 1;
  StartNewSeasonChoices.championshipSeriesLength = 1;
  StartNewSeasonChoices.finalSeriesLength = 1;
  CurrentUniverse->seasonType = kSeasonPlayoffsOnly;
  BuildSeasonSchedule(kSeasonPlayoffsOnly);
  CurrentUniverse->targetDay.set(0xF000);
  ClickControl(Script().Polls() + 20, {kPlayLeagueGamesScreen, kPlayBallButton});
  LeaveThroughTheMenu(20000);  // long after the last game, on the champion's screen
  EXPECT_EQ(RunCalendar(), kStandingsCode);
  const uint8_t champion = FirstLeague->postseasonSlots[8];
  ASSERT_NE(champion, kEmptySlot);
  EXPECT_TRUE(champion == FirstLeague->postseasonSlots[6] || champion == SecondLeague->postseasonSlots[6]);
  EXPECT_TRUE(CurrentScreenDescriptor == FindScreen(kWorldChampionshipScreen));
  EXPECT_EQ(videos.requests.size(), 1u) << "the championship video";
  ASSERT_GE(drawnSteps.size(), 4u) << "the division series, the championship series and the final";
  for (const DrawnStep& s : drawnSteps) EXPECT_EQ(s.view, kFourTeamPlayoffTreeScreen);
}

TEST_F(SeasonProgressViewsTest, RegisteredOverTheStandingsPicturesAndInstalledForTheDayLoop) {
  struct Case {
    int screen;
    uint32_t controls;
    uint16_t picture;
  };
  for (const Case& c : {Case{kWatchStandingsScreen, kWatchStandingsControlCount, 1},
                        Case{kSingleDivisionWatchStandingsScreen, kSingleDivisionWatchControlCount, 106}}) {
    SCOPED_TRACE(c.screen);
    const ScreenDescriptor* d = FindScreen(c.screen);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(CountControls(d->controls), c.controls);
    EXPECT_EQ(d->pool[d->pictures[0].poolIndex], c.picture);
  }
  ScopedSeasonHooks defaults(DefaultSeasonHooks());
  InstallLeagueScreens();
  EXPECT_EQ(SeasonHookTable().showSeasonView, ShowProgressViewStep);
}

}  // namespace
}  // namespace vexo::testing

namespace vexo::testing {
namespace {

// The panels of the league's results on a universe built in the test.
class WatchLeagueGamesTest : public SeasonUniverseTest {
 protected:
  WatchLeagueGamesTest() {
    std::memcpy(FirstLeague->leagueName, "CONTINENTAL", 11);
    std::memcpy(SecondLeague->leagueName, "HERITAGE", 8);
    for (int t = 0; t < kTeamsPerLeague; ++t) {
      const std::string first = "F" + std::to_string(t), second = "S" + std::to_string(t);
      std::memcpy(FirstLeague->teamAbbreviations[t], first.data(), first.size());
      std::memcpy(SecondLeague->teamAbbreviations[t], second.data(), second.size());
    }
  }
  static void Add(uint16_t day, uint8_t visitor, uint8_t home, uint8_t flags = kPlayed) {
    ScheduleEntry game = Game(day, visitor, home, flags);
    game.visitorRuns = 1, game.visitorHits = 2, game.visitorErrors = 3;
    game.homeRuns = 4, game.homeHits = 5, game.homeErrors = 6;
    ASSERT_TRUE(InsertScheduleEntry(*FirstLeague, game));
  }
  static bool Has(const GamePanel& panel, PanelText text) {
    return std::find(panel.texts.begin(), panel.texts.end(), text) != panel.texts.end();
  }
};

TEST_F(WatchLeagueGamesTest, PlayedGamesAreCountedUpToTheDay) {
  Add(0, 0, 1);
  Add(0, 2, 3);
  Add(1, 0, 1, 0);
  Add(1, 2, 3);
  Add(2, 0, 1);
  struct Case {
    uint16_t day;
    uint32_t played;
  };
  for (const Case c : {Case{0, 2}, Case{1, 3}, Case{2, 4}, Case{90, 4}}) EXPECT_EQ(CountPlayedGames(*FirstLeague, c.day), c.played) << c.day;
  EXPECT_EQ(CountPlayedGames(*SecondLeague, 90), 0u) << "an empty schedule";
}

TEST_F(WatchLeagueGamesTest, TheResultsListNamesEachTeamByItsOwnLeagueAndEndsAtTheFirstUnplayedGame) {
  Add(4, 3, 5, kPlayed | kNightGame);
  Add(4, kSecondLeagueBit | 2, 1);  // interleague
  Add(5, kAllStarTeamCode2, kAllStarTeamCode1);
  Add(6, 0, 1, 0);
  Add(7, 0, 1);
  const GamePanel panel = ResultsListPanel(*FirstLeague, 0);
  EXPECT_EQ(panel.icons, (std::vector<PanelIcon>{{109, 110, true}, {109, 139, false}, {109, 168, false}}));
  struct Case {
    const char* what;
    PanelText text;
  };
  const Case cases[] = {
      {"visitor", {139, 108, "F3"}},
      {"home", {139, 118, "F5"}},
      {"date", {60, 111, "APR 5"}},
      {"visitor's runs", {218, 108, "1"}},
      {"home errors", {268, 119, "6"}},
      {"the other league's visitor", {139, 137, "S2"}},
      {"its host", {139, 147, "F1"}},
      {"all-star game: the second league's on the visitor's line", {139, 166, "HERITAGE"}},
      {"the first league's on its own line", {139, 176, "CONTINENTAL"}},
      {"its date", {60, 169, "APR 6"}},
  };
  for (const Case& c : cases) EXPECT_TRUE(Has(panel, c.text)) << c.what;
  EXPECT_EQ(panel.texts.size(), 3u * 9u) << "two names, six figures and a date a game";
  const GamePanel scrolled = ResultsListPanel(*FirstLeague, 1);
  EXPECT_TRUE(Has(scrolled, {139, 108, "S2"})) << "the list from its second game";
  EXPECT_EQ(scrolled.icons.size(), 2u);
}

TEST_F(WatchLeagueGamesTest, ThePreviousDayPanelHoldsYesterdaysPlayedGames) {
  Add(2, 0, 1);
  Add(3, 2, 3);
  Add(3, 4, 5);
  Add(4, 6, 7, 0);
  Add(4, 8, 9);
  struct Case {
    const char* what;
    uint16_t today;
    std::vector<PanelIcon> icons;
    PanelText firstVisitor;
  };
  const Case cases[] = {
      {"the season's first day", 0, {}, {}},
      {"yesterday begins at the schedule's second entry", 4, {{384, 137, false}, {384, 166, false}}, {416, 135, "F2"}},
      {"a single game", 3, {{384, 137, false}}, {416, 135, "F0"}},
      {"an unplayed game ends the day's games", 5, {}, {}},
      {"no games yesterday", 9, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const GamePanel panel = PreviousDayPanel(*FirstLeague, c.today);
    EXPECT_EQ(panel.icons, c.icons);
    if (!c.icons.empty()) {
      EXPECT_TRUE(Has(panel, c.firstVisitor));
      EXPECT_TRUE(Has(panel, {494, 135, "1"}));
      EXPECT_TRUE(Has(panel, {546, 146, "6"}));
    }
  }
}

}  // namespace
}  // namespace vexo::testing
