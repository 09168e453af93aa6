// The two markers of the month calendars (the season calendar and the league
// schedule): the shown month's tab and the chosen day's cell, each drawn at its
// screen's own place.
#pragma once

namespace vexo {

// The StaticTextTable entry of "APR"; "MAY" .. "NOV" follow.
inline constexpr int kMonthNames = 30;

// "calbox2.tga" at (left, top) with the month's three-letter name; months outside
// April..November draw nothing.
void DrawMonthTabMarker(int month, int left, int top);
// "calbox.tga" at (left, top) with the 1-based day number centred on it.
void DrawDayCellMarker(int dayOfMonth, int left, int top);

}  // namespace vexo
