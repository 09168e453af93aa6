// The season calendar (screen 11, "Season" > "Play League Games"): a month calendar from
// April to November on which the user picks the target day, six buttons for fixed points
// of the season, the current and target dates, the next featured game, and PLAY BALL,
// which plays the season up to the target and leaves with the day loop's result.
#pragma once

#include <cstdint>

#include "main/data/screen_numbers.h"
#include "main/ui/screen_layout.h"
#include "main/ui/screen_table.h"

namespace vexo {

// Controls in descriptor order.
inline constexpr uint32_t kFirstDayCell = 0;       // 42 cells, six Sunday-first weeks
inline constexpr uint32_t kFirstMonthTab = 42;     // April .. November
inline constexpr uint32_t kMonthTabCount = 8;
inline constexpr uint32_t kCornerBox = 50;         // a small box without text
inline constexpr uint32_t kCurrentDateBox = 51;
inline constexpr uint32_t kTargetDateBox = 52;
inline constexpr uint32_t kFirstTargetButton = 53;  // the six TargetPoints in order
inline constexpr uint32_t kFeaturedGameBox = 59;
inline constexpr uint32_t kPlayBallButton = 60;
inline constexpr uint32_t kSeasonTypeBox = 61;
inline constexpr uint32_t kUniverseNameBox = 62;
inline constexpr uint32_t kCalendarControlCount = 63;

// The screen's state for the run; set by its Init.
extern uint8_t ShownCalendarMonth;   // 3..10
extern uint8_t TargetMonth;          // month of the target day
extern uint8_t TargetDayOfMonth;     // 0-based
extern uint8_t SelectedCalendarDay;  // 0-based day of the marked cell, 255 none

void PlayLeagueGamesInit();
void PlayLeagueGamesCellText(uint32_t control, uint32_t cell, CellAttributes& attributes, char* text);
uint32_t PlayLeagueGamesEvent(uint32_t code);

// Draws the whole screen into ScreenImage without presenting: kind 1 restores it from
// the BackgroundImage first, kind 2 reloads the background picture.
void RedrawPlayLeagueGames(int kind);
// The marker of a month's tab (3..10) and of a day cell (0..41).
void DrawCalendarMonthMarker(int month);
void DrawCalendarDayMarker(int cell);

void RegisterPlayLeagueGamesScreen();

}  // namespace vexo
