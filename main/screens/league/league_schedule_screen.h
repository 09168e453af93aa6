// The league schedule (screen 1, "Season" > "League Schedule"): a month calendar picks a
// day, and the day's games of one league are listed eight rows at a time with a scroll
// bar: day or night, the featured mark, the teams, and the runs, hits and errors of a
// played game or the probable starters of the others. A click on a played game opens its
// kept box score; a click on an unplayed game marks it featured or takes the mark away;
// OTHER LEAGUE switches leagues.
#pragma once

#include <cstdint>

#include "main/data/screen_numbers.h"
#include "main/ui/screen_layout.h"
#include "main/ui/screen_table.h"

namespace vexo {

// Controls in descriptor order.
inline constexpr uint32_t kScheduleFirstDayCell = 0;  // 42 cells, six Sunday-first weeks
inline constexpr uint32_t kScheduleFirstMonthTab = 42;  // April .. November
inline constexpr uint32_t kScheduleMonthTabs = 8;
inline constexpr uint32_t kScheduleLeagueNameBox = 52;
inline constexpr uint32_t kScheduleOtherLeagueButton = 53;
inline constexpr uint32_t kScheduleFirstIconPlace = 54;  // one per list row
inline constexpr uint32_t kScheduleFirstRow = 62;
inline constexpr uint32_t kScheduleListRows = 8;
inline constexpr uint32_t kScheduleControlCount = 78;

// The screen's state for the run of the program.
extern uint8_t LeagueScheduleShownMonth;     // 3..10
extern uint8_t LeagueScheduleSelectedMonth;  // of the listed day
extern uint8_t LeagueScheduleSelectedDay;    // 0-based day of month
extern uint8_t LeagueScheduleSecondLeague;   // 0 the first league is listed, 1 the second
extern uint32_t LeagueScheduleGameCount;     // entries of the listed day
extern uint32_t LeagueScheduleFirstShown;    // the list's first shown row

void LeagueScheduleInit();
void LeagueScheduleCellText(uint32_t control, uint32_t cell, CellAttributes& attributes, char* text);
uint32_t LeagueScheduleEvent(uint32_t code);

// Draws the whole screen into ScreenImage without presenting: kind 1 restores it from
// the BackgroundImage first, kind 2 reloads the background picture; resetList puts the
// list back on its first row.
void RedrawLeagueSchedule(bool resetList, int kind);
// Paints the up to eight visible rows of the listed day.
void DrawLeagueScheduleRows(uint16_t day);
// Acts on a click on list row `row` (counted from the day's first game).
uint32_t ClickLeagueScheduleGame(uint16_t day, uint32_t row);
void DrawLeagueScheduleMonthMarker(int month);
void DrawLeagueScheduleDayMarker(int cell);

void RegisterLeagueScheduleScreen();

}  // namespace vexo
