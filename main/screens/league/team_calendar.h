// What the two calendars of one team's games share (the team schedule and the watched
// team's view of season play): the grid of 42 day cells and 8 month places, the tint of
// an away day, a team's abbreviation from the league its code names, and the lines of
// the all-star game and of a played game's figures.
#pragma once

#include <cstdint>
#include <string>

#include "main/data/league.h"

namespace vexo {

inline constexpr uint32_t kTeamCalendarCells = 42;
inline constexpr uint32_t kTeamCalendarFirstMonth = 42;  // the eight month places
inline constexpr uint32_t kTeamCalendarMonths = 8;
inline constexpr int kTeamCalendarCellWidth = 75, kTeamCalendarCellHeight = 48;

int TeamCalendarCellLeft(int cell);
int TeamCalendarCellTop(int cell);
int TeamCalendarMonthTop(int month);
inline constexpr int kTeamCalendarMonthLeft = 22;

// The cell blended with the away colour at that constant alpha, then its 1-based day
// number at its corner.
void TintAwayDayCell(int cell, int alpha, int dayOfMonth);
// The abbreviation of the team a code names in its own league; empty for any other code.
std::string TeamAbbreviationOfCode(uint8_t code);
// The all-star game's two lines from (x, y): the visitors' league short name above the
// home side's; its figures at the three columns once played, and the featured tick at
// (tickX, tickY) while unplayed when the first league's all-stars are at home.
struct CalendarLines {
  int x, y;                 // upper line; the lower is 10 rows down
  const int* figureX;       // three columns: runs, hits, errors
  int tickX, tickY;
};
void DrawAllStarLines(const ScheduleEntry& game, const CalendarLines& at);
// A league game's two lines: abbreviations, then the figures once played or the tick
// while featured.
void DrawTeamGameLines(const ScheduleEntry& game, const CalendarLines& at);
// The marked month: "calbox2.tga" at its place with the month's name on it.
void DrawTeamCalendarMonthMarker(int month);

}  // namespace vexo
