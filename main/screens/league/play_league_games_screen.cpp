/*
 * Runs the screen on which a target date is chosen and the season is played through to it. The
 * target lives in the universe record as a season day; the month and day variables below are its
 * split form for the calendar and must change together with it. A click on a day or on a target
 * button sets both and redraws, while a month tab turns the page alone. PLAY BALL hands over to
 * PlaySeasonDays, whose result becomes the result of the click.
 */
#include "main/screens/league/play_league_games_screen.h"

#include <optional>
#include <span>

#include "main/data/calendar.h"
#include "main/base/le.h"
#include "main/data/team_cache.h"
#include "main/data/text.h"
#include "main/data/universe_files.h"
#include "main/platform/images.h"
#include "main/screens/league/calendar_markers.h"
#include "main/screens/league/season_calendar.h"
#include "main/season/day_loop.h"
#include "main/ui/controls.h"
#include "main/ui/fonts.h"
#include "main/ui/menu_bar.h"
#include "main/ui/menus.h"
#include "main/ui/screen_chrome.h"
#include "main/ui/screen_runner.h"
#include "main/ui/widget_art.h"
#include "main/ui/widget_drawing.h"

namespace vexo {

uint8_t ShownCalendarMonth = kFirstCalendarMonth;
uint8_t TargetMonth = kFirstCalendarMonth;
uint8_t TargetDayOfMonth = 0;
uint8_t SelectedCalendarDay = 255;

namespace {

constexpr uint16_t kCalendarPicture = 10;  // "getdate.cmp"
constexpr uint32_t kSpecialDateDay = 273;  // shows "LG" in place of its date

// Geometry of the calendar.
constexpr int kCellsLeft = 440, kCellsTop = 199, kCellPitchX = 25, kCellPitchY = 24;
constexpr int kCellWidth = 22, kCellHeight = 20;
constexpr int kTabsLeft = 392, kTabsTop = 199, kTabPitch = 18, kTabWidth = 35, kTabHeight = 13;
constexpr int kTargetButtonsLeft = 39, kTargetButtonsTop = 208, kTargetButtonPitch = 23;

constexpr const char* kSeasonTypes[] = {"162 GAME SEASON",    "81 GAME SEASON",           "ROUND ROBIN",
                                        "GENERATED SCHEDULE", "PLAYOFFS AND CHAMPIONSHIP", "INTERLEAGUE PLAY"};

UniverseRecord& Universe() { return *CurrentUniverse; }
int SeasonYear() { return Universe().year.get(); }

// Cells run row by row, a week to a row: cell 9 is column 2 of row 1, at x 440 + 50 = 490 and y
// 199 + 24 = 223.
int CellLeft(int cell) { return kCellsLeft + kCellPitchX * (cell % 7); }
int CellTop(int cell) { return kCellsTop + kCellPitchY * (cell / 7); }
int TabTop(int month) { return kTabsTop + kTabPitch * (month - kFirstCalendarMonth); }

CalendarMonthGrid ShownGrid() { return MonthGrid(ShownCalendarMonth, SeasonYear()); }

// The grid shows April to November. A target past them (the next-day button may pass
// November 30, the end of the season may lie in December, later days count on into
// the next year's months) shows November without a marked day.
uint8_t CalendarMonthOf(int month) {
  return static_cast<uint8_t>(month >= kFirstCalendarMonth && month <= kLastCalendarMonth ? month : kLastCalendarMonth);
}

// Splits the universe's target day into the variables the calendar draws from; call it after
// targetDay has changed by other means than ChooseDay. TargetMonth keeps its real value while the
// shown month is limited, so a December target (11) shows November (10) and the two differ.
void TakeTargetFromTargetDay() {
  const int target = Universe().targetDay.get();
  TargetMonth = static_cast<uint8_t>(MonthFromSeasonDay(target));
  TargetDayOfMonth = static_cast<uint8_t>(DayOfMonthFromSeasonDay(target));
  SelectedCalendarDay = TargetDayOfMonth;
  ShownCalendarMonth = CalendarMonthOf(TargetMonth);
}

void LimitOptMenu() {
  SetOptMenuMasks({kOptNoPlayerInfo, kOptNoPrint, kOptNoStatisticsViews, kOptNoTeamChange, kOptNoHeadToHead});
}

// The season type's box reaches into the current date's; drawn first, it leaves the
// date whole.
void DrawControls() {
  DrawControl(kSeasonTypeBox);
  for (uint32_t c = 0; c < kCalendarControlCount; ++c)
    if (c != kSeasonTypeBox) DrawControl(c);
}

void DrawTargetDayMarker() {
  // This comparison keeps the marker off other months, and off November when the target lies
  // beyond it.
  if (ShownCalendarMonth != TargetMonth) return;
  SelectedCalendarDay = TargetDayOfMonth;
  DrawCalendarDayMarker(ShownGrid().firstCell + SelectedCalendarDay);
}

// Presents at once, so that the pressed button is seen before the work or redraw that follows.
void Highlight(uint32_t control) {
  DrawControlHighlighted(control);
  PresentScreenImage(0);
}

void RedrawAndPresent(int kind) {
  RedrawPlayLeagueGames(kind);
  PresentScreenImage(0);
}

uint32_t ChooseDay(uint32_t cell) {
  const CalendarMonthGrid grid = ShownGrid();
  const int day = grid.DayInCell(static_cast<int>(cell));
  if (day < 0) return kKeepScreen;
  // The cell already marked as the target needs no redraw.
  if (ShownCalendarMonth == TargetMonth && static_cast<int>(cell) == grid.firstCell + SelectedCalendarDay)
    return kKeepScreen;
  const uint16_t seasonDay = SeasonDayFromMonthDay(ShownCalendarMonth, day);
  // A day already behind the season is refused without a change; the current day itself is
  // accepted as a target.
  if (seasonDay < Universe().currentDay.get()) return kKeepScreen;
  // The season day and its split form are set side by side here, without going back through
  // TakeTargetFromTargetDay, because the month and day are already known.
  Universe().targetDay.set(seasonDay);
  TargetMonth = ShownCalendarMonth;
  TargetDayOfMonth = SelectedCalendarDay = static_cast<uint8_t>(day);
  RedrawAndPresent(1);
  return kKeepScreen;
}

uint32_t ChooseMonth(uint32_t tab) {
  const uint8_t month = static_cast<uint8_t>(tab - kFirstMonthTab + kFirstCalendarMonth);
  if (month == ShownCalendarMonth) return kKeepScreen;
  // The target is left alone: its marker disappears with its month and returns when that month is
  // shown again.
  ShownCalendarMonth = month;
  RedrawAndPresent(1);
  return kKeepScreen;
}

uint32_t ChooseTargetPoint(uint32_t button) {
  // The button's place is the TargetPoint value, so buttons, labels and enum must keep the same
  // order.
  const auto point = static_cast<TargetPoint>(button - kFirstTargetButton);
  const std::optional<uint16_t> day = TargetDayForPoint(Universe(), point);
  // End of season and next featured game light up even when they yield no day; the other points do
  // so only with one.
  if (day || point == TargetPoint::kEndOfSeason || point == TargetPoint::kNextFeaturedGame) Highlight(button);
  if (day) Universe().targetDay.set(*day);
  // Done even when no day was found: the old target is then split again, which turns the calendar
  // back to its month if another was shown.
  TakeTargetFromTargetDay();
  RedrawAndPresent(1);
  return kKeepScreen;
}

uint32_t PlayBall() {
  Highlight(kPlayBallButton);
  // Set before the days are played, so that PlaySeasonDays runs with the flag already up.
  TeamCache.changed = true;
  return static_cast<uint32_t>(PlaySeasonDays());
}

uint32_t ActOnControl(uint32_t control) {
  // The upper bounds work only in this ascending order: the day cells come first, then the tabs.
  // Boxes that merely show text fall through and do nothing.
  if (control < kFirstMonthTab) return ChooseDay(control);
  if (control < kFirstMonthTab + kMonthTabCount) return ChooseMonth(control);
  if (control >= kFirstTargetButton && control < kFirstTargetButton + kTargetPointCount)
    return ChooseTargetPoint(control);
  if (control == kPlayBallButton) return PlayBall();
  return kKeepScreen;
}

void RedrawAfterHelp() { RedrawAndPresent(2); }

constexpr ScreenChrome kChrome{kPlayLeagueGamesScreen, RedrawAfterHelp};

void DayCellText(uint32_t cell, CellAttributes& a, char* text) {
  a.fontSlot = kSubheadSlot;
  a.colour = 255;
  const int day = ShownGrid().DayInCell(static_cast<int>(cell));
  if (day >= 0) FormatUnsigned(static_cast<uint32_t>(day + 1), CellOut(text));
}

}  // namespace

void PlayLeagueGamesInit() {
  LimitOptMenu();
  DrawBottomBar();
  // Comes before the target is split, so that the calendar shows the days as this call leaves
  // them.
  RaiseCalendarDays(Universe());
  TakeTargetFromTargetDay();
  // The markers are painted over the controls, so they must follow them here and in
  // RedrawPlayLeagueGames.
  DrawControls();
  DrawCalendarMonthMarker(ShownCalendarMonth);
  DrawTargetDayMarker();
  CurrentControlIndex = kNoControl;
  DrawMenuBar(ActiveMenuBar);
}

// Unlike PlayLeagueGamesInit it restores the picture and does not read the target again, so a
// caller that changes targetDay must update the split form first. Presenting is left to the
// caller.
void RedrawPlayLeagueGames(int kind) {
  SetOptMenuMask(kOptNoHeadToHead);
  RestoreScreenPicture(kPlayLeagueGamesScreen, kind, kCalendarPicture);
  DrawBottomBar();
  DrawControls();
  DrawTargetDayMarker();
  DrawCalendarMonthMarker(ShownCalendarMonth);
  DrawMenuBar(ActiveMenuBar);
}

void DrawCalendarMonthMarker(int month) { DrawMonthTabMarker(month, kTabsLeft, TabTop(month)); }

void DrawCalendarDayMarker(int cell) {
  const int day = ShownGrid().DayInCell(cell);
  if (day >= 0) DrawDayCellMarker(day, CellLeft(cell), CellTop(cell));
}

void PlayLeagueGamesCellText(uint32_t control, uint32_t, CellAttributes& a, char* text) {
  // Common defaults: some branches change single fields of them, others replace the whole set.
  a = CellAttributes{0, 0, 0, 1, 0};
  const std::span<char> out(text, kCellTextSize);
  const UniverseRecord& u = Universe();
  if (control < kFirstMonthTab) {
    DayCellText(control, a, text);
  } else if (control < kFirstMonthTab + kMonthTabCount) {
    a.fontSlot = kSubheadSlot;
    CopyText(StaticTextTable[kMonthNames + control - kFirstMonthTab], out);
  } else if (control == kCornerBox) {
    a.colour = 5;
  } else if (control == kCurrentDateBox) {
    a = CellAttributes{kScreenTextSlot, 0, 0, 0, 0};
    if (u.currentDay.get() == kSpecialDateDay) CopyText("LG", out);
    else FormatSeasonDate(u.currentDay.get(), out);
  } else if (control == kTargetDateBox) {
    a.fontSlot = kScreenTextSlot;
    // A target for which the season is over is shown as words instead of a date.
    if (SeasonIsOver(u, u.targetDay.get())) CopyText("SEASON IS OVER", out);
    else FormatSeasonDate(u.targetDay.get(), out);
  } else if (control == kFeaturedGameBox) {
    a = CellAttributes{kScreenTextSlot, 0, 0, 0, 0};
    FormatNextFeaturedGame(u, out);
  } else if (control == kPlayBallButton) {
    CopyText("PLAY BALL", out);
  } else if (control == kSeasonTypeBox) {
    a = CellAttributes{kScreenTextSlot, 0, 0, 0, 0};
    // A season type past the end of the table gets no text instead of an entry outside it.
    if (u.seasonType < std::size(kSeasonTypes)) CopyText(kSeasonTypes[u.seasonType], out);
  } else if (control == kUniverseNameBox) {
    a = CellAttributes{kTeamSlot, 0, 0, 0, 0};
    CopyFieldToCell(Universe().universeTitle, text);
  }
  ToUpperCase(text);
}

uint32_t PlayLeagueGamesEvent(uint32_t code) {
  return DispatchScreenEvent(kChrome, {.click = ActOnControl}, code);
}

namespace {

void AddLabels(ScreenLayout& layout) {
  const char* weekdays[7] = {"S", "M", "T", "W", "T", "F", "S"};
  for (int d = 0; d < 7; ++d) layout.Label(CellLeft(d) + kCellWidth / 2, kCellsTop - 10, weekdays[d]);
  layout.LabelFrom(kTargetButtonsLeft, kTargetButtonsTop - 14, "PLAY THROUGH");
  // Label b stands beside button b: for the third, the button's top is 208 + 23 * 2 = 254 and the
  // label is placed at 261. A change of order here must be made in TargetPoint too.
  const char* points[kTargetPointCount] = {"NEXT DAY",   "END OF REGULAR SEASON", "END OF DIVISION SERIES",
                                           "END OF LCS", "END OF SEASON",         "NEXT FEATURED GAME"};
  for (int b = 0; b < kTargetPointCount; ++b)
    layout.LabelFrom(kTargetButtonsLeft + 38 + 9, kTargetButtonsTop + kTargetButtonPitch * b + 7, points[b]);
  layout.LabelUpTo(417, 107, "CURRENT DATE");
  layout.LabelUpTo(186, 421, "TARGET DATE");
  layout.LabelUpTo(108, 348, "FEATURED");
}

// Cells, tabs and the remaining boxes are laid out in the order in which the control numbers count
// them. A new one in between would shift the later numbers, and clicks and texts would go to the
// wrong controls.
void LayOutPlayLeagueGames(ScreenLayout& layout) {
  layout.Background(kCalendarPicture);
  for (int cell = 0; cell < kCalendarCells; ++cell) layout.Box(CellLeft(cell), CellTop(cell), kCellWidth, kCellHeight);
  for (int month = kFirstCalendarMonth; month <= kLastCalendarMonth; ++month)
    layout.Button(kTabsLeft, TabTop(month), kTabWidth, 1, kTabHeight);
  layout.Box(371, 30, 5, 5).Bare();  // the corner box: no text, and no panel in the picture
  layout.Box(425, 102, 98, 11);
  layout.Box(194, 413, 226, 17);
  for (int b = 0; b < kTargetPointCount; ++b)
    layout.Button(kTargetButtonsLeft, kTargetButtonsTop + kTargetButtonPitch * b, 38, 1, 15);
  layout.Box(115, 341, 200, 14);
  layout.Button(260, 451, 120);
  // The season type's box reaches into the current date's: its text gets a plate of
  // one line, clear of the date.
  layout.Box(425, 88, 195, 17).Bare().Plate(425, 88, 195, 13);
  layout.Box(325, 42, 360, 22);
  AddLabels(layout);
}

}  // namespace

void RegisterPlayLeagueGamesScreen() {
  DefineScreen(kPlayLeagueGamesScreen, LayOutPlayLeagueGames, PlayLeagueGamesInit, PlayLeagueGamesCellText,
               PlayLeagueGamesEvent);
}

}  // namespace vexo
