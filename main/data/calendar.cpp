#include "main/data/calendar.h"

namespace vexo {

namespace {

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// Days past December run on into the next year's months, so a month stays 0..11.
// The season never reaches February, whose length is then taken from a common year.
int NextMonth(int month) { return (month + 1) % 12; }
int DaysInSeasonMonth(int month) { return DaysInMonth(month, 1); }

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
  int month = kApril;
  int end = DaysInSeasonMonth(month);
  while (end - 1 < seasonDay) {
    month = NextMonth(month);
    end += DaysInSeasonMonth(month);
  }
  return month;
}

int DayOfMonthFromSeasonDay(int seasonDay) {
  int month = kApril;
  int e = seasonDay;
  while (DaysInSeasonMonth(month) < e + 1) {
    e -= DaysInSeasonMonth(month);
    month = NextMonth(month);
  }
  return e;
}

}  // namespace vexo
