/*
 * Draws the calendars' markers onto the screen image: first the box picture, then its text, since
 * the other order would cover the text.
 */
#include "main/screens/league/calendar_markers.h"

#include "main/data/text.h"
#include "main/platform/images.h"
#include "main/screens/league/season_calendar.h"
#include "main/ui/controls.h"
#include "main/ui/fonts.h"
#include "main/ui/pictures.h"
#include "main/ui/widget_art.h"
#include "main/ui/widget_drawing.h"

namespace vexo {
void DrawMonthTabMarker(int month, int left, int top) {
  // The check also keeps the index into StaticTextTable within the eight month names.
  if (month < kFirstCalendarMonth || month > kLastCalendarMonth) return;
  CopyPicture(WidgetArt[kCalendarBox2], left, top);
  DrawText(StaticTextTable[kMonthNames + month - kFirstCalendarMonth], left + 4, top + 2, kSubheadSlot, ScreenImage);
}

void DrawDayCellMarker(int dayOfMonth, int left, int top) {
  const TgaImage& marker = WidgetArt[kCalendarBox];
  CopyPicture(marker, left, top);
  char text[12];
  // dayOfMonth counts from 0, so 0 is written as "1".
  FormatUnsigned(static_cast<uint32_t>(dayOfMonth + 1), text);
  const int x = left + HalfDifference(marker.Width(), MeasureText(text, kSubheadSlot)) + 3;
  DrawText(text, x, top + 2, kSubheadSlot, ScreenImage);
}

}  // namespace vexo
