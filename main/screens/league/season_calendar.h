// The season calendar's arithmetic, apart from any screen: calendar dates and season
// days, the month grid of six Sunday-first weeks, the days a calendar opens on, the
// target days of the fixed season points and the search for the next featured game.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "main/data/league.h"

namespace vexo {

// The calendar shows April (3) to November (10).
inline constexpr int kFirstCalendarMonth = 3;
inline constexpr int kLastCalendarMonth = 10;
inline constexpr int kCalendarCells = 42;  // six weeks of seven days
inline constexpr uint16_t kNoFeaturedGame = 0xFFFF;

// The season day of a calendar date: the 0-based day of the month plus the days of
// every month from April up to the one before. Month lengths from April on are the
// same every year.
uint16_t SeasonDayFromMonthDay(int month, int dayOfMonth);

// A month laid out on the 42 calendar cells: day d (0-based) sits in cell firstCell + d.
struct CalendarMonthGrid {
  int firstCell = 0;  // weekday of the 1st, 0 Sunday
  int days = 0;

  // The 0-based day of the month in a cell, or -1 for a cell outside the month.
  int DayInCell(int cell) const { return cell >= firstCell && cell < firstCell + days ? cell - firstCell : -1; }
};
CalendarMonthGrid MonthGrid(int month, int year);

// What the calendar does on opening: the current day is raised to the first scheduled
// day of either league (to the last regular-season day when both schedules are empty),
// then the target day to the current day.
void RaiseCalendarDays(UniverseRecord& universe);

// The first entry of the league's schedule at or after the day whose featured flag is
// set (played or not); kNoFeaturedGame when the schedule ends first.
uint16_t FindNextFeaturedGame(const LeagueRecord& league, uint16_t day);
// The next featured game of either league at or after the day: of two, the one with the
// earlier day, the first league's on equal days. Null when neither league has one.
const ScheduleEntry* NextFeaturedGame(const UniverseRecord& universe, uint16_t day);
// The caption of the next featured game from the current day: "NO FEATURED GAMES", or
// its date and "ALL-STAR MATCHUP" or "<visitor> AT <home>" by the teams' abbreviations.
void FormatNextFeaturedGame(const UniverseRecord& universe, std::span<char> out);

// The six fixed points of the season the target can be set to, in button order.
enum class TargetPoint {
  kNextDay,
  kEndOfRegularSeason,
  kEndOfDivisionSeries,
  kEndOfChampionshipSeries,
  kEndOfSeason,
  kNextFeaturedGame,
};
inline constexpr int kTargetPointCount = 6;

// The target day a point sets, or nothing when it does not act from the universe's
// current and target days.
std::optional<uint16_t> TargetDayForPoint(const UniverseRecord& universe, TargetPoint point);

// True from the final series' day mark plus its length on: a target there plays the
// whole season.
bool SeasonIsOver(const UniverseRecord& universe, uint16_t day);

}  // namespace vexo
