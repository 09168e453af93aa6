/*
 * Works out the dates behind the season calendar from a universe's schedules and postseason marks.
 * Season days count from the first calendar month, and the current day and the target day are kept
 * apart: RaiseCalendarDays moves both forward where needed, with the target never left before the
 * current day. The featured game search serves both the text line and the target point, so the two
 * agree on the game. TargetDayForPoint returns no value when a point cannot be offered.
 */
#include "main/screens/league/season_calendar.h"

#include <algorithm>
#include <cstring>

#include "main/data/calendar.h"
#include "main/base/le.h"
#include "main/data/team.h"
#include "main/data/text.h"
#include "main/season/schedule.h"

namespace vexo {
namespace {

constexpr int kNovember = 10;
constexpr int kLastDayOfNovember = 29;  // 0-based
constexpr int kDaysAfterFinalSeries = 5;

// Without the limit a sum of 65536 would wrap round to day 0.
uint16_t ClampDay(int day) { return static_cast<uint16_t>(std::clamp(day, 0, 0xFFFF)); }

const LeagueRecord& LeagueOfCode(const UniverseRecord& universe, uint8_t code) {
  return (code & kSecondLeagueBit) ? universe.secondLeague : universe.firstLeague;
}

// The team's abbreviation by its code; empty for a code that names no team slot.
std::size_t CopyAbbreviation(const UniverseRecord& universe, uint8_t code, std::span<char> out) {
  const int team = code & kTeamNumberMask;
  if (team >= kTeamsPerLeague) return CopyText("", out);
  const auto& field = LeagueOfCode(universe, code).teamAbbreviations[team];
  // One byte longer than the field and zeroed, so an abbreviation that fills its field still ends
  // properly.
  char text[sizeof field + 1] = {};
  std::copy_n(field, FieldLength(field), text);
  return CopyText(text, out);
}

}  // namespace

uint16_t SeasonDayFromMonthDay(int month, int dayOfMonth) {
  int day = dayOfMonth;
  // Year 0 will do, because a leap year changes only February and the count starts after it. With
  // April as month 3, month 4 and day 9 give 30 + 9 = 39.
  for (int m = kFirstCalendarMonth; m < month; ++m) day += DaysInMonth(m, 0);
  return ClampDay(day);
}

CalendarMonthGrid MonthGrid(int month, int year) {
  return {WeekdayOfFirstOfMonth(month, year), DaysInMonth(month, year)};
}

void RaiseCalendarDays(UniverseRecord& universe) {
  uint16_t first = std::min(universe.firstLeague.schedule[0].day.get(), universe.secondLeague.schedule[0].day.get());
  if (first == kEmptyScheduleDay) first = universe.lastRegularDay.get();
  // The current day is raised first because the target is measured against it: with an opening day
  // of 5, current 0 and target 3 both become 5.
  if (universe.currentDay.get() < first) universe.currentDay.set(first);
  if (universe.targetDay.get() < universe.currentDay.get()) universe.targetDay.set(universe.currentDay.get());
}

uint16_t FindNextFeaturedGame(const LeagueRecord& league, uint16_t day) {
  for (int i = FirstScheduleIndexOfDay(league, day); i < kScheduleEntries; ++i) {
    const ScheduleEntry& entry = league.schedule[i];
    // The first empty entry ends the schedule, so nothing behind it is looked at.
    if (IsEmptyEntry(entry)) break;
    if (entry.flags & kFeaturedGame) return static_cast<uint16_t>(i);
  }
  return kNoFeaturedGame;
}

const ScheduleEntry* NextFeaturedGame(const UniverseRecord& universe, uint16_t day) {
  const uint16_t first = FindNextFeaturedGame(universe.firstLeague, day);
  const uint16_t second = FindNextFeaturedGame(universe.secondLeague, day);
  const ScheduleEntry* a = first == kNoFeaturedGame ? nullptr : &universe.firstLeague.schedule[first];
  const ScheduleEntry* b = second == kNoFeaturedGame ? nullptr : &universe.secondLeague.schedule[second];
  if (a == nullptr) return b;
  // Only an earlier day lets the second league win; on the same day the first league's game is
  // taken.
  if (b != nullptr && b->day.get() < a->day.get()) return b;
  return a;
}

void FormatNextFeaturedGame(const UniverseRecord& universe, std::span<char> out) {
  const ScheduleEntry* game = NextFeaturedGame(universe, universe.currentDay.get());
  if (game == nullptr) {
    CopyText("NO FEATURED GAMES", out);
    return;
  }
  if (out.empty()) return;
  FormatSeasonDate(game->day.get(), out);
  std::size_t n = std::strlen(out.data());
  n += CopyText(" ", out.subspan(n));
  // Tested before the abbreviations, since this matchup is announced by a fixed text instead of
  // two teams.
  if (game->home == kAllStarTeamCode1 || game->visitor == kAllStarTeamCode1) {
    CopyText("ALL-STAR MATCHUP", out.subspan(n));
    return;
  }
  n += CopyAbbreviation(universe, game->visitor, out.subspan(n));
  n += CopyText(" AT ", out.subspan(n));
  CopyAbbreviation(universe, game->home, out.subspan(n));
}

std::optional<uint16_t> TargetDayForPoint(const UniverseRecord& universe, TargetPoint point) {
  const int current = universe.currentDay.get();
  const int target = universe.targetDay.get();
  switch (point) {
    case TargetPoint::kNextDay:
      // The next day steps on from the target, not from the current day, and stops at 30 November,
      // the calendar's end.
      if (MonthFromSeasonDay(target) == kNovember && DayOfMonthFromSeasonDay(target) == kLastDayOfNovember) return {};
      if (target >= 0xFFFF) return {};
      return ClampDay(target + 1);
    case TargetPoint::kEndOfRegularSeason:
      if (current > universe.lastRegularDay.get() + 1) return {};
      // The target is the day after the last regular day: 180 gives 181, which is still offered
      // when the current day is 181 but not from 182 on.
      return ClampDay(universe.lastRegularDay.get() + 1);
    case TargetPoint::kEndOfDivisionSeries:
      // Without division series the championship series is the next point.
      if (universe.divisionSeriesLength == 0) return TargetDayForPoint(universe, TargetPoint::kEndOfChampionshipSeries);
      if (current > universe.championshipSeriesDay.get()) return {};
      return universe.championshipSeriesDay.get();
    case TargetPoint::kEndOfChampionshipSeries:
      if (current > universe.finalSeriesMark.get()) return {};
      return universe.finalSeriesMark.get();
    case TargetPoint::kEndOfSeason:
      // A mark of 200 and a length of 7 give 212, five days past the point where SeasonIsOver
      // turns true.
      return ClampDay(universe.finalSeriesMark.get() + universe.finalSeriesLength + kDaysAfterFinalSeries);
    case TargetPoint::kNextFeaturedGame: {
      const ScheduleEntry* game = NextFeaturedGame(universe, universe.currentDay.get());
      if (game == nullptr) return {};
      // One day past the game, in the same way as the end of the regular season.
      return ClampDay(game->day.get() + 1);
    }
  }
  return {};
}

bool SeasonIsOver(const UniverseRecord& universe, uint16_t day) {
  // With a mark of 200 and a length of 7, day 206 is still in the season and day 207 is not.
  return day >= universe.finalSeriesMark.get() + universe.finalSeriesLength;
}

}  // namespace vexo
