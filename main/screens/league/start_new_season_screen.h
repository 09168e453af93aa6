// The start-new-season screen (screen 14, "Season" > "Start New Season"): the kind of
// season, the number of games, the lengths of the three postseason rounds, each
// league's designated-hitter rule, the injuries, head-to-head and situational options,
// and START NEW SEASON, which erases the current season and builds the new one. The
// choices and the building live in the season engine (main/season/new_season.h); this
// is their drawing and input.
#pragma once

#include <cstdint>

#include "main/ui/screen_layout.h"
#include "main/ui/screen_table.h"

namespace vexo {

// Controls in descriptor order.
inline constexpr uint32_t kSeasonCaptionBox = 0;
inline constexpr uint32_t kFirstSeasonTypeBox = 1;  // types 0..4 in boxes 1..5
inline constexpr uint32_t kLastSeasonTypeBox = 5;
inline constexpr uint32_t kGameCountDown = 6;  // then its value cell and "+"
inline constexpr uint32_t kDivisionSeriesDown = 9;
inline constexpr uint32_t kChampionshipSeriesDown = 12;
inline constexpr uint32_t kFinalSeriesDown = 15;
inline constexpr uint32_t kFinalSeriesUp = 17;
inline constexpr uint32_t kFirstLeagueDhTick = 18;
inline constexpr uint32_t kSecondLeagueDhTick = 19;
inline constexpr uint32_t kInjuriesTick = 20;
inline constexpr uint32_t kStartSeasonButton = 21;
inline constexpr uint32_t kFirstLeagueNameBox = 22;
inline constexpr uint32_t kSecondLeagueNameBox = 23;
inline constexpr uint32_t kDivisionCountsBox = 24;
inline constexpr uint32_t kHeadToHeadTick = 25;
inline constexpr uint32_t kFirstSituationalTick = 26;  // modes 0..2 in ticks 26..28
inline constexpr uint32_t kInterleagueTypeBox = 29;    // type 5
inline constexpr uint32_t kStartNewSeasonControlCount = 30;

void StartNewSeasonInit();
void StartNewSeasonCellText(uint32_t control, uint32_t cell, CellAttributes& attributes, char* text);
uint32_t StartNewSeasonEvent(uint32_t code);

// Draws the whole screen into ScreenImage without presenting: mode 1 restores it from
// the BackgroundImage first, mode 2 reloads the background picture.
void RedrawStartNewSeasonScreen(int mode);
// The tick of a tick box.
void DrawStartNewSeasonTick(uint32_t control);
// A "-" or "+" button in its down look.
void DrawPressedStepButton(uint32_t control);

void RegisterStartNewSeasonScreen();

}  // namespace vexo
