// The season calendar driven through the scripted backend on the stock universe: the
// days it opens on, day and month choices, the season-point buttons, PLAY BALL into the
// day loop, and the menu bar and help.
#include "main/screens/league/play_league_games_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "main/data/calendar.h"
#include "main/base/le.h"
#include "main/data/team_cache.h"
#include "main/frontend/application.h"
#include "main/platform/images.h"
#include "main/platform/scripted_backend.h"
#include "main/screens/league/league_screens.h"
#include "main/screens/league/season_calendar.h"
#include "main/season/schedule.h"
#include "main/season/season_hooks.h"
#include "main/ui/controls.h"
#include "main/ui/fonts.h"
#include "main/ui/help.h"
#include "main/ui/menus.h"
#include "main/ui/screen_runner.h"
#include "main/ui/widget_art.h"
#include "season/season_fixture.h"
#include "screens/program_controls.h"
#include "screens/screen_fixture.h"

namespace vexo::testing {
namespace {

// Runs the season calendar with scripted clicks and checks the days it stores in the universe
// against the month and day it shows. Each test sets the current and target day, places its input
// by poll number and runs the screen until a menu pick or PLAY BALL leaves it. The target day is
// where the day loop stops, so games on the target day itself are not played. Season days, months
// and days of a month count from zero, with April 1 as day 0. Frames captured between clicks and
// exit tell whether a click redrew anything.
constexpr uint32_t kStandings = 0x24;  // Season > Standings, where the tests leave to
constexpr uint32_t kMainMenu = 0x05;   // what the default season view picks at the target
constexpr int kApril1Cell = 3;         // April 1, 2026 is a Wednesday

// Where a script clicks.
using Point = ScreenPoint;
Point Control(uint32_t control) { return ControlPoint({kPlayLeagueGamesScreen, control}); }
Point DayCell(int cell) { return Control(kFirstDayCell + cell); }
Point MonthTab(int month) { return Control(kFirstMonthTab + month - kFirstCalendarMonth); }
// The point's enum value is the offset from the first button, so the enumerators must keep the
// order of the buttons.
Point SeasonPoint(TargetPoint point) { return Control(kFirstTargetButton + static_cast<uint32_t>(point)); }
Point PlayBall() { return Control(kPlayBallButton); }

class PlayLeagueGamesTest : public ScreenAreaTest {
 protected:
  void SetUp() override {
    ScreenAreaTest::SetUp();
    // The calendar's own tests end the day loop at the target day without a view.
    SeasonHookTable().showSeasonView = DefaultSeasonHooks().showSeasonView;
    UniverseRecord& u = *CurrentUniverse;
    u.year.set(2026);
    // Day 182 is September 30, so the day after the regular season is 183, October 1. Days 190 and
    // 200 are October 8 and 18.
    u.lastRegularDay.set(182);
    u.championshipSeriesDay.set(190);
    u.finalSeriesMark.set(200);
    u.divisionSeriesLength = 5;
    u.finalSeriesLength = 7;
    ClearSchedule(*FirstLeague);
    ClearSchedule(*SecondLeague);
    // A game on day 0 keeps the opening from moving the days, as it would with empty schedules or
    // a later first game. It is also the game that the PLAY BALL test plays.
    AddGame(*FirstLeague, 0, 0, 1, 0);
    SetDays(0, 0);
  }

  static void SetDays(uint16_t current, uint16_t target) {
    CurrentUniverse->currentDay.set(current);
    CurrentUniverse->targetDay.set(target);
  }
  static void AddGame(LeagueRecord& league, uint16_t day, uint8_t visitor, uint8_t home, uint8_t flags) {
    ASSERT_TRUE(InsertScheduleEntry(league, Game(day, visitor, home, flags)));
  }

  // Clicks 20 polls apart from poll 20 on, then Season > Standings through the mouse.
  uint32_t Run(const std::vector<Point>& clicks) {
    uint32_t poll = Script().Polls();
    clicksFrom_ = poll + 20;
    for (Point p : clicks) Click(poll += 20, p);
    menuAt_ = poll + 40;
    LeaveThroughTheMenu(menuAt_);
    return RunScreen(kPlayLeagueGamesScreen);
  }
  // Frames the last Run presented between its first click and the menu bar.
  long FramesAfterClicks() const {
    const std::vector<CapturedFrame>& frames = platform_.backend.Frames();
    return std::count_if(frames.begin(), frames.end(),
                         [&](const CapturedFrame& f) { return f.poll >= clicksFrom_ && f.poll < menuAt_; });
  }
  // Presses on the menu title and releases four polls later over the entry at y 139.
  void LeaveThroughTheMenu(uint32_t poll) {
    Script().At(poll).MoveTo(200, 10).LeftDown().At(poll + 4).MoveTo(200, 27 + 25 * 4 + 12).LeftUp();
  }

  static std::string Abbreviation(const LeagueRecord& league, int team) {
    return std::string(league.teamAbbreviations[team], FieldLength(league.teamAbbreviations[team]));
  }

  uint32_t clicksFrom_ = 0, menuAt_ = 0;
};

// Opening moves the current day up to the first game of either league, or to the last regular day
// if there are no games, and then the target up to the current day. With first games on days 12
// and 7, both days become 7. The shown month stops at November, while the target keeps its real
// month.
TEST_F(PlayLeagueGamesTest, OpeningRaisesTheDaysAndShowsTheTargetMonth) {
  struct Case {
    const char* what;
    bool emptySchedules;
    uint16_t current, target;
    uint16_t expectedCurrent, expectedTarget;
    uint8_t month;
  };
  const Case cases[] = {
      {"empty schedules: the last regular-season day", true, 10, 10, 182, 182, 8},
      {"before the first game", false, 0, 0, 7, 7, 3},
      {"target below the current day", false, 40, 20, 40, 40, 4},
      {"target in December: November shown, no day marked", false, 40, 250, 40, 250, 10},
      {"target in the next year's January: November shown", false, 40, 300, 40, 300, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearSchedule(*FirstLeague);
    // The game added in SetUp is gone by now, so the first game is the second league's on day 7.
    if (!c.emptySchedules) {
      AddGame(*FirstLeague, 12, 0, 1, 0);
      AddGame(*SecondLeague, 7, 0x20, 0x21, 0);
    }
    SetDays(c.current, c.target);
    EXPECT_EQ(Run({}), kStandings);
    EXPECT_EQ(CurrentUniverse->currentDay.get(), c.expectedCurrent);
    EXPECT_EQ(CurrentUniverse->targetDay.get(), c.expectedTarget);
    EXPECT_EQ(ShownCalendarMonth, c.month);
    EXPECT_EQ(TargetMonth, MonthFromSeasonDay(c.expectedTarget));
    EXPECT_EQ(SelectedCalendarDay, DayOfMonthFromSeasonDay(c.expectedTarget));
    // The loop's start clears only the first league, so the second is emptied here for the next
    // case.
    ClearSchedule(*SecondLeague);
  }
}

TEST_F(PlayLeagueGamesTest, DayCellsMoveTheTargetUnlessRefused) {
  // The cell numbers in the cases rest on these two weekdays, so a wrong calendar stops the test
  // here.
  ASSERT_EQ(WeekdayOfFirstOfMonth(3, 2026), kApril1Cell);
  ASSERT_EQ(WeekdayOfFirstOfMonth(4, 2026), 5);
  struct Case {
    const char* what;
    std::vector<Point> clicks;
    uint16_t target;
    uint8_t shownMonth;
    bool redrawn;
  };
  // A day of April is in cell 3 plus the day, so cell 22 is day 19. Day 5 is refused because it
  // lies before the current day 10, while the current day itself may be chosen. November 30 is day
  // 243, the last day that the tabs can reach.
  const Case cases[] = {
      {"a later day", {DayCell(kApril1Cell + 19)}, 19, 3, true},
      {"the current day after a later one", {DayCell(kApril1Cell + 19), DayCell(kApril1Cell + 10)}, 10, 3, true},
      {"the marked day", {DayCell(kApril1Cell + 10)}, 10, 3, false},
      {"an empty cell before the 1st", {DayCell(0)}, 10, 3, false},
      {"an empty cell after the 30th", {DayCell(kApril1Cell + 30)}, 10, 3, false},
      {"a day before today", {DayCell(kApril1Cell + 5)}, 10, 3, false},
      {"the shown month's tab", {MonthTab(3)}, 10, 3, false},
      {"another month keeps the target", {MonthTab(6)}, 10, 6, true},
      {"a day of another month", {MonthTab(4), DayCell(5 + 1)}, 31, 4, true},
      {"November's last day", {MonthTab(10), DayCell(WeekdayOfFirstOfMonth(10, 2026) + 29)}, 243, 10, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetDays(10, 10);
    EXPECT_EQ(Run(c.clicks), kStandings);
    EXPECT_EQ(CurrentUniverse->targetDay.get(), c.target);
    EXPECT_EQ(ShownCalendarMonth, c.shownMonth);
    EXPECT_EQ(TargetMonth, MonthFromSeasonDay(c.target));
    EXPECT_EQ(TargetDayOfMonth, DayOfMonthFromSeasonDay(c.target));
    // A click that changes nothing must not draw a frame either.
    EXPECT_EQ(FramesAfterClicks() > 0, c.redrawn);
  }
}

TEST_F(PlayLeagueGamesTest, SeasonPointButtonsSetTheTargetAndShowItsMonth) {
  struct Case {
    const char* what;
    TargetPoint point;
    uint16_t current, target;
    uint8_t divisionSeriesLength;
    uint16_t expectedTarget;
    const char* targetDate;
  };
  using P = TargetPoint;
  // The next day counts from the target and not from the current day: target 29 becomes 30, May 1,
  // although today is day 10. At day 243 it goes no further. Without a division series its button
  // leads to day 200 instead of 190.
  const Case cases[] = {
      {"next day", P::kNextDay, 10, 29, 5, 30, "MAY 1"},
      {"next day at November 30", P::kNextDay, 200, 243, 5, 243, "SEASON IS OVER"},
      {"end of regular season", P::kEndOfRegularSeason, 10, 10, 5, 183, "OCTOBER 1"},
      {"end of regular season, past it: back to the target's month", P::kEndOfRegularSeason, 184, 184, 5, 184,
       "OCTOBER 2"},
      {"end of division series", P::kEndOfDivisionSeries, 10, 10, 5, 190, "OCTOBER 8"},
      {"no division series", P::kEndOfDivisionSeries, 10, 10, 0, 200, "OCTOBER 18"},
      {"end of season", P::kEndOfSeason, 10, 10, 5, 212, "SEASON IS OVER"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CurrentUniverse->divisionSeriesLength = c.divisionSeriesLength;
    SetDays(c.current, c.target);
    // The June tab comes first so that the button has to bring the view back to the target's
    // month.
    EXPECT_EQ(Run({MonthTab(5), SeasonPoint(c.point)}), kStandings);
    EXPECT_EQ(CurrentUniverse->targetDay.get(), c.expectedTarget);
    EXPECT_EQ(ShownCalendarMonth, MonthFromSeasonDay(c.expectedTarget));
    EXPECT_EQ(SelectedCalendarDay, DayOfMonthFromSeasonDay(c.expectedTarget));
    EXPECT_EQ(CellText({kPlayLeagueGamesScreen, kTargetDateBox}), c.targetDate);
  }
}

// Both leagues feature a game on day 40, and the box names the first league's teams.
TEST_F(PlayLeagueGamesTest, FeaturedGamesOnTheSameDayInBothLeaguesTakeTheFirstLeagues) {
  AddGame(*FirstLeague, 40, 2, 3, kFeaturedGame);
  AddGame(*SecondLeague, 40, 0x24, 0x25, kFeaturedGame);
  AddGame(*SecondLeague, 60, 0x26, 0x27, kFeaturedGame);
  SetDays(10, 10);
  EXPECT_EQ(CellText({kPlayLeagueGamesScreen, kFeaturedGameBox}),
            "MAY 11 " + Abbreviation(*FirstLeague, 2) + " AT " + Abbreviation(*FirstLeague, 3));
  EXPECT_EQ(Run({SeasonPoint(TargetPoint::kNextFeaturedGame)}), kStandings);
  // The target is the day after the featured game, since the day loop stops before playing its
  // target day.
  EXPECT_EQ(CurrentUniverse->targetDay.get(), 41);
  EXPECT_EQ(ShownCalendarMonth, 4);
}

// With no game to go to, the button still turns the view from August back to April, the target's
// month.
TEST_F(PlayLeagueGamesTest, NoFeaturedGameLeavesTheTargetAlone) {
  SetDays(10, 20);
  EXPECT_EQ(CellText({kPlayLeagueGamesScreen, kFeaturedGameBox}), "NO FEATURED GAMES");
  EXPECT_EQ(Run({MonthTab(7), SeasonPoint(TargetPoint::kNextFeaturedGame)}), kStandings);
  EXPECT_EQ(CurrentUniverse->targetDay.get(), 20);
  EXPECT_EQ(ShownCalendarMonth, 3);
}

TEST_F(PlayLeagueGamesTest, PlayBallLeavesWithTheDayLoopsResult) {
  struct Case {
    const char* what;
    std::vector<Point> clicks;
    uint16_t currentAfter;
    bool firstGamePlayed;
  };
  // Both cases use one universe, and the first must leave day 0 unplayed for the second. The
  // second moves the target to day 1, so exactly the game of day 0 is played.
  const Case cases[] = {
      {"target is today: nothing is played", {PlayBall()}, 0, false},
      {"next day: today's game is played", {SeasonPoint(TargetPoint::kNextDay), PlayBall()}, 1, true},
  };
  // Index 1 is the home team of the game on day 0.
  FirstLeague->coveredPark[1] = 1;  // no rain-out moves the game
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Cleared for each case, so the flag seen afterwards was set by that run, even when no game
    // was played.
    TeamCache.changed = false;
    uint32_t poll = Script().Polls();
    // No menu pick is scripted, because PLAY BALL itself leaves the screen.
    for (Point p : c.clicks) Click(poll += 20, p);
    EXPECT_EQ(RunScreen(kPlayLeagueGamesScreen), kMainMenu);
    EXPECT_EQ(CurrentUniverse->currentDay.get(), c.currentAfter);
    EXPECT_EQ(IsPlayed(FirstLeague->schedule[0]), c.firstGamePlayed);
    EXPECT_TRUE(TeamCache.changed);
  }
}

TEST_F(PlayLeagueGamesTest, EscapeOpensTheMenuBar) {
  // Escape opens the bar, and Right, Down and Return then pick the entry by keyboard.
  Script().At(20).MoveTo(600, 300).Key(VK_ESCAPE).At(26).LeftUp();
  Script().At(28).Key(VK_RIGHT).At(30).Key(VK_DOWN).At(32).Key(VK_RETURN);
  EXPECT_EQ(RunScreen(kPlayLeagueGamesScreen), 0x11u) << "League > Create Baseball Universe";
}

TEST_F(PlayLeagueGamesTest, HelpComesBackToTheSameCalendar) {
  {
    // The inner block closes the stream, so the whole text is on disk before the screen opens the
    // help.
    std::ofstream help("extras40/help.txt");
    for (int line = 0; line < 2318; ++line) help << "LINE " << line << "\n";
  }
  Click(20, MonthTab(5));
  Script().At(40).Key(VK_F10);
  ClickControl(60, kHelpDone);
  LeaveThroughTheMenu(100);
  EXPECT_EQ(RunScreen(kPlayLeagueGamesScreen), kStandings);
  const std::vector<CapturedFrame>& frames = Script().Frames();
  // The first frame from the June click on is the reference: a later frame must differ from it
  // while the help shows, and the final screen must equal it.
  const auto afterMonth = std::find_if(frames.begin(), frames.end(), [](const CapturedFrame& f) { return f.poll >= 20; });
  ASSERT_NE(afterMonth, frames.end());
  EXPECT_TRUE(std::any_of(afterMonth, frames.end(), [&](const CapturedFrame& f) { return f.pixels != afterMonth->pixels; }))
      << "the help was shown";
  EXPECT_TRUE(std::equal(afterMonth->pixels.begin(), afterMonth->pixels.end(), ScreenImage))
      << "the calendar came back as it was, still on June";
}


// These texts are read without running the screen, straight from the universe fields set for each
// case. A season type outside the known ones gives an empty text, and the eighth month tab is
// November.
TEST_F(PlayLeagueGamesTest, FieldTextsFollowTheUniverse) {
  struct Case {
    const char* what;
    uint16_t current;
    uint8_t seasonType;
    uint32_t control;
    const char* text;
  };
  const Case cases[] = {
      {"current date", 40, 0, kCurrentDateBox, "MAY 11"},
      {"December 30 reads LG", 273, 0, kCurrentDateBox, "LG"},
      {"season type", 40, 4, kSeasonTypeBox, "PLAYOFFS AND CHAMPIONSHIP"},
      {"interleague season", 40, 5, kSeasonTypeBox, "INTERLEAGUE PLAY"},
      {"unknown season type", 40, 6, kSeasonTypeBox, ""},
      {"universe name", 40, 0, kUniverseNameBox, "CLASSIC"},
      {"play ball", 40, 0, kPlayBallButton, "PLAY BALL"},
      {"month tab", 40, 0, kFirstMonthTab + 7, "NOV"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CurrentUniverse->currentDay.set(c.current);
    CurrentUniverse->seasonType = c.seasonType;
    EXPECT_EQ(CellText({kPlayLeagueGamesScreen, c.control}), c.text);
  }
}

}  // namespace
}  // namespace vexo::testing
