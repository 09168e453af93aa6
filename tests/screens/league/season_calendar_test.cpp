// The calendar's arithmetic on a small universe built in the test: dates and season
// days, the month grid, the days the calendar opens on, the featured-game search and
// caption, and the target days of the six season points.
#include "main/screens/league/season_calendar.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "main/data/calendar.h"
#include "main/data/team.h"
#include "main/season/schedule.h"
#include "season/season_fixture.h"

namespace vexo::testing {
namespace {

// Stands for a game that is not there. Being the largest 16-bit value, it also loses every
// std::min against a real day, which the caption test relies on to find the earlier game.
constexpr uint16_t kNone = 0xFFFF;

class SeasonCalendarTest : public ::testing::Test {
 protected:
  // Table tests call this again for each case to drop the games of the case before. It does not
  // touch the current and target days, so a test must set those itself.
  void SetUp() override {
    ClearSchedule(u_->firstLeague);
    ClearSchedule(u_->secondLeague);
    u_->year.set(2026);
    u_->lastRegularDay.set(182);
    u_->championshipSeriesDay.set(190);
    u_->finalSeriesMark.set(200);
    u_->divisionSeriesLength = 5;
    u_->finalSeriesLength = 7;
    for (int t = 0; t < kTeamsPerLeague; ++t) {
      Abbreviate(u_->firstLeague, t, "A" + std::to_string(t));
      Abbreviate(u_->secondLeague, t, "B" + std::to_string(t));
    }
  }

  static void Abbreviate(LeagueRecord& league, int team, const std::string& text) {
    // string::copy stops at the size of the field and adds no terminator, so a text as long as the
    // field would fill it completely.
    text.copy(league.teamAbbreviations[team], sizeof league.teamAbbreviations[team]);
  }

  static void AddGame(LeagueRecord& league, uint16_t day, uint8_t visitor, uint8_t home, uint8_t flags) {
    // A failed ASSERT returns from this helper alone; the test is marked failed but runs on with
    // the game absent.
    ASSERT_TRUE(InsertScheduleEntry(league, Game(day, visitor, home, flags)));
  }

  std::string Caption() {
    char text[180];
    FormatNextFeaturedGame(*u_, text);
    return text;
  }

  // Sets both days before asking, since some points start from the target and others depend on the
  // day reached. An empty result means the point does not apply.
  std::optional<uint16_t> Target(TargetPoint point, uint16_t current, uint16_t target) {
    u_->currentDay.set(current);
    u_->targetDay.set(target);
    return TargetDayForPoint(*u_, point);
  }

  std::unique_ptr<UniverseRecord> u_ = std::make_unique<UniverseRecord>();
};

// Months and days of the month count from 0, and season day 0 is April 1. May 1 is therefore day
// 30, and November 30 is 214 days for April to October plus 29, or 243.
TEST(SeasonDaysTest, CalendarDatesAndSeasonDaysConvertBothWays) {
  EXPECT_EQ(SeasonDayFromMonthDay(3, 0), 0);
  EXPECT_EQ(SeasonDayFromMonthDay(4, 0), 30);
  EXPECT_EQ(SeasonDayFromMonthDay(10, 29), 243);
  for (int day = 0; day <= 243; ++day)
    EXPECT_EQ(SeasonDayFromMonthDay(MonthFromSeasonDay(day), DayOfMonthFromSeasonDay(day)), day) << day;
}

TEST(MonthGridTest, FirstOnSaturdayFillsCellsSixToThirtySix) {
  ASSERT_EQ(WeekdayOfFirstOfMonth(7, 2026), 6) << "August 1, 2026 is a Saturday";
  // Weekdays count from Sunday as 0, so a month that starts on a Saturday begins in cell 6. Its 31
  // days end in cell 6 + 30 = 36, and the cells on either side give -1.
  const CalendarMonthGrid grid = MonthGrid(7, 2026);
  EXPECT_EQ(grid.DayInCell(5), -1);
  EXPECT_EQ(grid.DayInCell(6), 0);
  EXPECT_EQ(grid.DayInCell(36), 30);
  EXPECT_EQ(grid.DayInCell(37), -1);
}

// The widest case is a month of 31 days that starts on a Saturday: 6 + 31 = 37 cells, within the
// 42 of the grid.
TEST(MonthGridTest, NoSeasonMonthNeedsMoreThanTheFortyTwoCells) {
  for (int year = 1900; year <= 2100; ++year)
    for (int month = kFirstCalendarMonth; month <= kLastCalendarMonth; ++month) {
      const CalendarMonthGrid grid = MonthGrid(month, year);
      ASSERT_LE(grid.firstCell + grid.days, kCalendarCells) << month << " " << year;
      ASSERT_EQ(grid.DayInCell(grid.firstCell + grid.days - 1), grid.days - 1);
    }
}

TEST_F(SeasonCalendarTest, OpeningRaisesTheCurrentAndTargetDays) {
  struct Case {
    const char* what;
    uint16_t firstLeagueDay, secondLeagueDay;  // kNone: empty schedule
    uint16_t current, target;
    uint16_t expectedCurrent, expectedTarget;
  };
  // The current day is raised first, to the earlier of the two leagues' first games, and then the
  // target to at least the current day. First games on 12 and 7 turn 0 and 3 into 7 and 7. With
  // both schedules empty the last regular day, 182, takes the place of the first game. Neither day
  // is ever lowered, as 190 and 195 show.
  const Case cases[] = {
      {"empty schedules: the last regular-season day", kNone, kNone, 10, 5, 182, 182},
      {"empty schedules, current day later", kNone, kNone, 190, 195, 190, 195},
      {"before the first game of either league", 12, 7, 0, 3, 7, 7},
      {"second league empty", 12, kNone, 0, 40, 12, 40},
      {"target below the current day", 0, 0, 30, 20, 30, 30},
      {"nothing to raise", 0, 1, 30, 31, 30, 31},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    if (c.firstLeagueDay != kNone) AddGame(u_->firstLeague, c.firstLeagueDay, 0, 1, 0);
    // Team codes of the second league carry the league bit even in its own schedule, so 0x20 and
    // 0x21 are its teams 0 and 1.
    if (c.secondLeagueDay != kNone) AddGame(u_->secondLeague, c.secondLeagueDay, 0x20, 0x21, 0);
    u_->currentDay.set(c.current);
    u_->targetDay.set(c.target);
    RaiseCalendarDays(*u_);
    EXPECT_EQ(u_->currentDay.get(), c.expectedCurrent);
    EXPECT_EQ(u_->targetDay.get(), c.expectedTarget);
  }
}

TEST_F(SeasonCalendarTest, FeaturedSearchStartsAtTheDayAndStopsAtTheEnd) {
  AddGame(u_->firstLeague, 3, 0, 1, kFeaturedGame);
  AddGame(u_->firstLeague, 5, 2, 3, 0);
  AddGame(u_->firstLeague, 5, 4, 5, kFeaturedGame | kPlayed);
  AddGame(u_->firstLeague, 9, 6, 7, 0);
  // The result is an index into the schedule, not a day. The starting day itself is included, so
  // day 3 still finds entry 0. From day 4 the search passes entry 1, which is not featured, and
  // stops at entry 2.
  EXPECT_EQ(FindNextFeaturedGame(u_->firstLeague, 0), 0);
  EXPECT_EQ(FindNextFeaturedGame(u_->firstLeague, 3), 0);
  EXPECT_EQ(FindNextFeaturedGame(u_->firstLeague, 4), 2) << "a played featured game counts";
  EXPECT_EQ(FindNextFeaturedGame(u_->firstLeague, 6), kNoFeaturedGame);
  EXPECT_EQ(FindNextFeaturedGame(u_->secondLeague, 0), kNoFeaturedGame);
}

TEST_F(SeasonCalendarTest, CaptionTakesTheEarlierGameAndTheFirstLeagueOnEqualDays) {
  struct Case {
    const char* what;
    uint16_t firstDay, secondDay;  // kNone: no featured game in that league
    uint8_t firstHome;
    const char* caption;
  };
  // Day 35 is May 6, as May 1 is day 30, and day 4 is April 5. The second league's game has
  // visitor 0x23 and home team 2, so its caption mixes the leagues, B3 and A2: the bit in the code
  // decides, not the schedule that holds the game. Code 31 has no team slot and leaves the name
  // after AT blank.
  const Case cases[] = {
      {"none", kNone, kNone, 1, "NO FEATURED GAMES"},
      {"first league only", 35, kNone, 1, "MAY 6 A0 AT A1"},
      {"second league only", kNone, 4, 1, "APRIL 5 B3 AT A2"},
      {"second league earlier", 35, 4, 1, "APRIL 5 B3 AT A2"},
      {"same day: the first league's", 35, 35, 1, "MAY 6 A0 AT A1"},
      {"all-star game", 35, kNone, kAllStarTeamCode1, "MAY 6 ALL-STAR MATCHUP"},
      {"a code with no team slot", 35, kNone, 31, "MAY 6 A0 AT "},
      {"before the current day", 1, kNone, 1, "NO FEATURED GAMES"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    u_->currentDay.set(2);
    if (c.firstDay != kNone) AddGame(u_->firstLeague, c.firstDay, 0, c.firstHome, kFeaturedGame);
    if (c.secondDay != kNone) AddGame(u_->secondLeague, c.secondDay, 0x23, 2, kFeaturedGame);
    // An ordinary game on day 3, before the featured one on day 4. A search that ignored the flag
    // would pick it.
    AddGame(u_->secondLeague, 3, 0x20, 0x21, 0);
    EXPECT_EQ(Caption(), c.caption);
    const std::optional<uint16_t> target = Target(TargetPoint::kNextFeaturedGame, 2, 2);
    const uint16_t earlier = std::min(c.firstDay, c.secondDay);
    if (std::string(c.caption) == "NO FEATURED GAMES") {
      EXPECT_FALSE(target);
    } else {
      // The target is the day after the game, because play stops on reaching the target: a game on
      // day 35 needs target 36 to be played.
      EXPECT_EQ(target, earlier + 1);
    }
  }
}

TEST_F(SeasonCalendarTest, SeasonPointsSetTheTargetOnlyWhenTheyApply) {
  struct Case {
    const char* what;
    TargetPoint point;
    uint16_t current, target;
    uint8_t divisionSeriesLength;
    std::optional<uint16_t> expected;
  };
  using P = TargetPoint;
  // Next day counts from the target, not the current day, so 10 and 20 give 21. It refuses 243,
  // and 0xFFFF, where adding one would wrap to 0. The regular season ends at 182 + 1 = 183, which
  // still applies on day 183 but not on 184. The division series ends at the championship series'
  // day, 190; with a length of 0 that point moves on to the final series mark, 200.
  const Case cases[] = {
      {"next day", P::kNextDay, 10, 20, 5, 21},
      {"next day onto November 30", P::kNextDay, 10, 242, 5, 243},
      {"next day from November 30", P::kNextDay, 10, 243, 5, std::nullopt},
      {"next day past the season", P::kNextDay, 10, 300, 5, 301},
      {"next day at the last day number", P::kNextDay, 10, 0xFFFF, 5, std::nullopt},
      {"end of regular season", P::kEndOfRegularSeason, 183, 183, 5, 183},
      {"end of regular season, past it", P::kEndOfRegularSeason, 184, 184, 5, std::nullopt},
      {"end of division series", P::kEndOfDivisionSeries, 190, 190, 5, 190},
      {"end of division series, past it", P::kEndOfDivisionSeries, 191, 191, 5, std::nullopt},
      {"no division series: end of the championship series", P::kEndOfDivisionSeries, 10, 10, 0, 200},
      {"no division series, past the championship series", P::kEndOfDivisionSeries, 201, 201, 0, std::nullopt},
      {"end of championship series", P::kEndOfChampionshipSeries, 200, 200, 5, 200},
      {"end of championship series, past it", P::kEndOfChampionshipSeries, 201, 201, 5, std::nullopt},
      {"end of season", P::kEndOfSeason, 10, 10, 5, 212},
      {"end of season, whenever", P::kEndOfSeason, 250, 250, 5, 212},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // This length is the one season setting that differs between cases, so no fresh SetUp is
    // needed; Target overwrites both days.
    u_->divisionSeriesLength = c.divisionSeriesLength;
    EXPECT_EQ(Target(c.point, c.current, c.target), c.expected);
  }
}

TEST_F(SeasonCalendarTest, TheSeasonIsOverFromTheFinalSeriesMarkPlusItsLength) {
  // The mark is 200 and the final series has 7 games, so day 207 is the first on which the season
  // is over.
  EXPECT_FALSE(SeasonIsOver(*u_, 206));
  EXPECT_TRUE(SeasonIsOver(*u_, 207));
  // The end-of-season target, 212, must itself count as over. It can be dereferenced unchecked
  // because the cases above get a day for that point both early and late in the year.
  EXPECT_TRUE(SeasonIsOver(*u_, *Target(TargetPoint::kEndOfSeason, 0, 0)));
}

}  // namespace
}  // namespace vexo::testing
