#include "main/data/calendar.h"

namespace vexo {

namespace {

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// Days past December run on into the next year's months, so a month stays 0..11.
// The season never reaches February, whose length is then taken from a common year.
int NextMonth(int month) { return (month + 1) % 12; }
int DaysInSeasonMonth(int month) { return DaysInMonth(month, 1); }

// With every February of 28 days the season's months repeat after a common year, so a
// season day is looked up in one year's table instead of walking the months from
// April, which the games do several times each.
constexpr int kSeasonCycleDays = 365;

struct SeasonDayTable {
  uint8_t month[kSeasonCycleDays];
  uint8_t dayOfMonth[kSeasonCycleDays];
};

const SeasonDayTable& SeasonDays() {
  static const SeasonDayTable table = [] {
    SeasonDayTable t{};
    int month = kApril, day = 0;
    for (int d = 0; d < kSeasonCycleDays; ++d) {
      if (day == DaysInSeasonMonth(month)) {
        month = NextMonth(month);
        day = 0;
      }
      t.month[d] = static_cast<uint8_t>(month);
      t.dayOfMonth[d] = static_cast<uint8_t>(day++);
    }
    return t;
  }();
  return table;
}

}  // namespace

int DaysInMonth(int month, int year) {
  switch (month) {
    case 3: case 5: case 8: case 10: return 30;
    case 1: return IsLeapYear(year) ? 29 : 28;
    default: return 31;
  }
}

int WeekdayOfFirstOfMonth(int month, int year) {
  int a = year + year / 4 + year / 400 - year / 100;
  for (int m = 0; m < month; ++m) a += DaysInMonth(m, year);
  if (IsLeapYear(year)) a -= 1;
  return a % 7;
}

int DayOfWeek(int seasonDay, int year) {
  return (seasonDay + WeekdayOfFirstOfMonth(kApril, year)) % 7;
}

int MonthFromSeasonDay(int seasonDay) {
  if (seasonDay < 0) return kApril;
  return SeasonDays().month[seasonDay % kSeasonCycleDays];
}

int DayOfMonthFromSeasonDay(int seasonDay) {
  if (seasonDay < 0) return seasonDay;
  return SeasonDays().dayOfMonth[seasonDay % kSeasonCycleDays];
}

}  // namespace vexo
