// The season calendar: season day 0 is April 1 of the universe's year.
// Months are 0 = January .. 11 = December; weekdays 0 = Sunday .. 6 = Saturday.
#pragma once

#include <cstdint>

namespace vexo {

constexpr int kApril = 3;

int DaysInMonth(int month, int year);
int WeekdayOfFirstOfMonth(int month, int year);
// Weekday of a season day in a season of the given year.
int DayOfWeek(int seasonDay, int year);
// Month of a season day (3 = April ..).
int MonthFromSeasonDay(int seasonDay);
// Day of the month of a season day, 0 for the first.
int DayOfMonthFromSeasonDay(int seasonDay);

}  // namespace vexo
