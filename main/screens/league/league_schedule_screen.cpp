/*
 * Runs the league schedule screen: a calendar and a list of one day's games, both drawn from the
 * selection variables below. A click arrives through LeagueScheduleEvent, ActOnControl sends it to
 * a handler by control number, and the handler changes the selection and has RedrawLeagueSchedule
 * repaint everything from it. The month shown and the month of the listed day are separate, so
 * paging through the calendar leaves the list alone. LeagueScheduleInit must set the selection
 * before the first drawing.
 */
#include "main/screens/league/league_schedule_screen.h"

#include <span>
#include <string>
#include <optional>

#include "main/data/calendar.h"
#include "main/base/le.h"
#include "main/data/team_files.h"
#include "main/data/text.h"
#include "main/data/universe_files.h"
#include "main/platform/images.h"
#include "main/screens/league/box_score_screens.h"
#include "main/screens/league/league_schedule.h"
#include "main/screens/league/calendar_markers.h"
#include "main/screens/league/season_calendar.h"
#include "main/season/box_archive.h"
#include "main/season/schedule.h"
#include "main/ui/controls.h"
#include "main/ui/fonts.h"
#include "main/ui/menu_bar.h"
#include "main/ui/menus.h"
#include "main/ui/screen_chrome.h"
#include "main/ui/screen_runner.h"
#include "main/ui/scroll_bars.h"
#include "main/ui/widget_art.h"
#include "main/ui/widget_drawing.h"

namespace vexo {

uint8_t LeagueScheduleShownMonth = kFirstCalendarMonth;
// Unlike the shown month this one is not limited to the calendar's months; outside them no day
// cell is marked.
uint8_t LeagueScheduleSelectedMonth = kFirstCalendarMonth;
uint8_t LeagueScheduleSelectedDay = 0;
uint8_t LeagueScheduleSecondLeague = 0;
uint32_t LeagueScheduleGameCount = 0;
uint32_t LeagueScheduleFirstShown = 0;

namespace {

constexpr uint16_t kSchedulePicture = 2;  // "leaguesc.cmp"
constexpr uint8_t kNotesArchive = 0;      // "special.b40", the season's kept box scores

// The calendar.
constexpr int kCellsLeft = 62, kCellsTop = 110, kCellPitchX = 25, kCellPitchY = 24;
constexpr int kCellWidth = 22, kCellHeight = 20;
constexpr int kTabsLeft = 16, kTabsTop = 110, kTabPitch = 18, kTabWidth = 35, kTabHeight = 16;

// The list: rows 37 pixels apart, two lines each, and its scroll bar.
constexpr int kRowPitch = 37;
constexpr int kTickX = 272, kTickY = 110;
constexpr int kIconX = 303, kIconY = 108;
constexpr int kTeamsX = 333, kVisitorY = 107, kHomeY = 117;
constexpr int kRunsX = 426, kHitsX = 451, kErrorsX = 477, kStarterX = 426, kHandX = 536;
constexpr int kColumnGap = 4;
constexpr int kHeadingsY = 83;
constexpr int kBarX = 598, kBarTop = 105, kBarBottom = 380;

uint32_t ThumbPercent = 0;
uint8_t HighlightedRow = kNoHighlight;  // the list highlights no row; the scroll steps keep it so

// Built anew for each use, so drawing, hit test and scrolling work with the game count of the
// latest redraw.
ScrollList GameList() {
  return {VerticalBar(kBarTop, kBarBottom, kBarX), kScheduleFirstRow, kScheduleListRows, LeagueScheduleGameCount,
          LeagueScheduleFirstShown, ThumbPercent, HighlightedRow};
}

const LeagueRecord& ShownLeague() { return LeagueScheduleSecondLeague == 0 ? *FirstLeague : *SecondLeague; }
LeagueRecord& ShownLeagueForWriting() { return LeagueScheduleSecondLeague == 0 ? *FirstLeague : *SecondLeague; }

uint16_t ListedDay() { return SeasonDayFromMonthDay(LeagueScheduleSelectedMonth, LeagueScheduleSelectedDay); }
int ListedFirstEntry() { return FirstScheduleIndexOfDay(ShownLeague(), ListedDay()); }

// Cells run row by row, seven to a week: cell 16 is column 2 of row 2, so its left edge is 62 + 25
// * 2 = 112 and its top 110 + 24 * 2 = 158.
int CellLeft(int cell) { return kCellsLeft + kCellPitchX * (cell % 7); }
int CellTop(int cell) { return kCellsTop + kCellPitchY * (cell / 7); }
int TabTop(int month) { return kTabsTop + kTabPitch * (month - kFirstCalendarMonth); }
CalendarMonthGrid ShownGrid() { return MonthGrid(LeagueScheduleShownMonth, CurrentUniverse->year.get()); }

// Days after November (the end of a long postseason) show November without a marked day.
uint8_t CalendarMonthOf(int month) {
  // A month before the first calendar month also gives November, so TabTop and the month marker
  // get a month that has a tab.
  return static_cast<uint8_t>(month >= kFirstCalendarMonth && month <= kLastCalendarMonth ? month : kLastCalendarMonth);
}

void LimitOptMenu() { SetOptMenuMask(kOptMusicOnly); }  // only "Music On/Off"

void DrawControls() {
  for (uint32_t c = 0; c < kScheduleControlCount; ++c) DrawControl(c);
}

void DrawBar() { GameList().Draw(); }

// The headings of the day's first game: its result columns once it is played.
void DrawHeadings() {
  DrawText("TEAMS", 332, kHeadingsY, kSubheadSlot, ScreenImage);
  const int first = ListedFirstEntry();
  // The index must be checked before the entry is read, since it can reach kScheduleEntries. One
  // set of headings serves the whole list, so the first game decides for all rows.
  if (first < kScheduleEntries && IsPlayed(ShownLeague().schedule[first])) {
    // Each letter over its column: spaces of this font do not line them up.
    DrawText("R", kRunsX, kHeadingsY, kSubheadSlot, ScreenImage);
    DrawText("H", kHitsX, kHeadingsY, kSubheadSlot, ScreenImage);
    DrawText("E", kErrorsX, kHeadingsY, kSubheadSlot, ScreenImage);
  } else {
    DrawText("STARTERS", 423, kHeadingsY, kSubheadSlot, ScreenImage);
    DrawText("THROWS", 512, kHeadingsY, kSubheadSlot, ScreenImage);
  }
}

// Cut from the end until it fits before the next column; the columns stand closer than
// a long name is wide.
void DrawFitted(std::string text, int x, int y, int width) {
  while (!text.empty() && MeasureText(text.c_str(), kScreenTextSlot) > width) text.pop_back();
  DrawText(text.c_str(), x, y, kScreenTextSlot, ScreenImage);
}

void DrawSideDetails(const ScheduleRowSide& side, bool played, int y) {
  if (played) {
    DrawText(side.runs.c_str(), kRunsX, y, kScreenTextSlot, ScreenImage);
    DrawText(side.hits.c_str(), kHitsX, y, kScreenTextSlot, ScreenImage);
    DrawText(side.errors.c_str(), kErrorsX, y, kScreenTextSlot, ScreenImage);
    return;
  }
  // The starter may be 536 - 426 - 4 = 106 pixels wide before it would touch the hand column.
  DrawFitted(side.starter, kStarterX, y, kHandX - kStarterX - kColumnGap);
  DrawText(side.hand.c_str(), kHandX, y, kScreenTextSlot, ScreenImage);
}

void DrawRow(int r, const ScheduleRow& row) {
  // Everything in a row moves down by the same amount: row 2 lies 74 pixels lower, with the
  // visitor at 181 and the home team at 191.
  const int dy = kRowPitch * r;
  if (row.featured) DrawTickMark(kTickX, kTickY + dy);
  CopyPicture(WidgetArt[row.night ? kMoon : kSun], kIconX, kIconY + dy);
  // Team names get 426 - 333 - 4 = 89 pixels, because the runs and the starters both begin at 426.
  DrawFitted(row.visitor.team, kTeamsX, kVisitorY + dy, kStarterX - kTeamsX - kColumnGap);
  DrawFitted(row.home.team, kTeamsX, kHomeY + dy, kStarterX - kTeamsX - kColumnGap);
  DrawSideDetails(row.visitor, row.played, kVisitorY + dy);
  DrawSideDetails(row.home, row.played, kHomeY + dy);
}

void DrawSelectedDayMarker() {
  if (LeagueScheduleShownMonth != LeagueScheduleSelectedMonth) return;
  // Days are 0-based, so the first of the month falls on firstCell itself; with firstCell 3, day 9
  // (the tenth) is cell 12.
  DrawLeagueScheduleDayMarker(ShownGrid().firstCell + LeagueScheduleSelectedDay);
}

// Both values go back together, or the scroll bar's thumb would no longer match the first row
// shown.
void ResetList() {
  LeagueScheduleFirstShown = 0;
  ThumbPercent = 0;
}

// Sets a request to present instead of presenting at once; the screen image must be complete by
// then.
void RedrawAndPresent(bool resetList, int kind) {
  RedrawLeagueSchedule(resetList, kind);
  PresentRequestFlag = true;
}

// The kept box score of a played game; back from its pages the screen is built afresh
// (they replaced the picture), any other way out of them leaves the screen too.
uint32_t OpenKeptBoxScore(const ScheduleEntry& entry) {
  const int kept = FindArchivedBoxScore(entry, kNotesArchive);
  // A played game without a kept box score leaves the screen as it is.
  if (kept < 0) return kKeepScreen;
  const uint32_t result = ShowBoxScore(kNotesArchive, kept);
  if (result != kAccept) return result;
  RedrawAndPresent(true, 2);
  return kKeepScreen;
}

uint32_t ChooseDay(uint32_t cell) {
  const CalendarMonthGrid grid = ShownGrid();
  const int day = grid.DayInCell(static_cast<int>(cell));
  if (day < 0) return kKeepScreen;
  // A click on the day already listed ends here, so the list keeps its scroll position.
  if (LeagueScheduleShownMonth == LeagueScheduleSelectedMonth && day == LeagueScheduleSelectedDay) return kKeepScreen;
  // The listed month changes here and not in ChooseMonth: a tab merely turns the calendar page,
  // and the list follows once a day is picked on it.
  LeagueScheduleSelectedMonth = LeagueScheduleShownMonth;
  LeagueScheduleSelectedDay = static_cast<uint8_t>(day);
  RedrawAndPresent(true, 1);
  return kKeepScreen;
}

uint32_t ChooseMonth(uint32_t tab) {
  // The tabs start at control 42 and the months at 3, so control 45 gives month 6, July.
  const uint8_t month = static_cast<uint8_t>(tab - kScheduleFirstMonthTab + kFirstCalendarMonth);
  if (month == LeagueScheduleShownMonth) return kKeepScreen;
  LeagueScheduleShownMonth = month;
  // The listed day is unchanged, so the list is not reset.
  RedrawAndPresent(false, 1);
  return kKeepScreen;
}

uint32_t SwitchLeague() {
  // The highlighted button is presented before the league changes, so that the press is seen; the
  // redraw then paints over it.
  DrawControlHighlighted(kScheduleOtherLeagueButton);
  PresentScreenImage(0);
  LeagueScheduleSecondLeague = LeagueScheduleSecondLeague == 0 ? 1 : 0;
  // The other league has its own games on that day, so the old scroll position would mean nothing
  // there.
  RedrawAndPresent(true, 1);
  CurrentControlIndex = kNoControl;
  return kKeepScreen;
}

uint32_t ClickRow(uint32_t visibleRow) {
  // Turns a place on the screen into a row of the day: with five games scrolled off the top, the
  // third visible row (2) is row 7.
  const uint32_t row = LeagueScheduleFirstShown + visibleRow;
  if (row >= LeagueScheduleGameCount) return kKeepScreen;
  return ClickLeagueScheduleGame(ListedDay(), row);
}

uint32_t Scroll(uint32_t code) {
  GameList().Apply(code, false);
  // Must not reset the list, which would throw away the step just applied.
  RedrawAndPresent(false, 1);
  return kKeepScreen;
}

uint32_t ActOnControl(uint32_t control) {
  if (control < kScheduleFirstMonthTab) return ChooseDay(control);
  if (control < kScheduleFirstMonthTab + kScheduleMonthTabs) return ChooseMonth(control);
  if (control == kScheduleOtherLeagueButton) return SwitchLeague();
  // The icon places (54 to 61) and the rows (62 to 69) lead to the same game, so a click on the
  // tick or on the text does the same.
  if (control >= kScheduleFirstIconPlace && control < kScheduleFirstRow) return ClickRow(control - kScheduleFirstIconPlace);
  if (control >= kScheduleFirstRow && control < kScheduleFirstRow + kScheduleListRows)
    return ClickRow(control - kScheduleFirstRow);
  if (IsScrollCode(control)) return Scroll(control);
  return kKeepScreen;
}

void RedrawAfterHelp() { RedrawAndPresent(true, 2); }

constexpr ScreenChrome kChrome{kLeagueScheduleScreen, RedrawAfterHelp};

// A press off the menu bar goes to the scroll bar first; a hit acts as a click on its
// ScrollCode.
bool OnScrollBar() { return GameList().HitTest(); }

}  // namespace

void LeagueScheduleInit() {
  const int current = CurrentUniverse->currentDay.get();
  // The selection must be complete before the redraw at the end, which reads the listed day and
  // league from it. Each opening starts on the universe's current day in the first league.
  LeagueScheduleSelectedMonth = static_cast<uint8_t>(MonthFromSeasonDay(current));
  LeagueScheduleSelectedDay = static_cast<uint8_t>(DayOfMonthFromSeasonDay(current));
  LeagueScheduleShownMonth = CalendarMonthOf(LeagueScheduleSelectedMonth);
  LeagueScheduleSecondLeague = 0;
  CurrentControlIndex = kNoControl;
  HighlightedRow = kNoHighlight;
  RedrawLeagueSchedule(true, 0);
}

void RedrawLeagueSchedule(bool resetList, int kind) {
  LimitOptMenu();
  RestoreScreenPicture(kLeagueScheduleScreen, kind, kSchedulePicture);
  DrawBottomBar();
  // The count has to be renewed before DrawBar, which builds its list from it, and before a click
  // is tested against it. The picture comes first of all, since the rest is painted over it.
  LeagueScheduleGameCount = CountGamesOnDay(ShownLeague(), ListedDay());
  if (resetList) ResetList();
  DrawBar();
  DrawControls();
  DrawLeagueScheduleRows(ListedDay());
  DrawHeadings();
  DrawSelectedDayMarker();
  DrawLeagueScheduleMonthMarker(LeagueScheduleShownMonth);
  DrawMenuBar(ActiveMenuBar);
}

void DrawLeagueScheduleRows(uint16_t day) {
  const LeagueRecord& league = ShownLeague();
  // Starts at the first shown game and counts on through the schedule; a day with fewer than eight
  // games left ends the loop at the next day's entry.
  int i = FirstScheduleIndexOfDay(league, day) + static_cast<int>(LeagueScheduleFirstShown);
  for (int r = 0; r < static_cast<int>(kScheduleListRows) && i < kScheduleEntries; ++r, ++i) {
    const ScheduleEntry& entry = league.schedule[i];
    if (entry.day.get() != day) break;
    DrawRow(r, DescribeScheduleGame(league, entry, ReadTeamFile));
  }
}

// The row counts from the day's first game, not from the first one shown; ClickRow has already
// added the scroll offset. The limit is the count of the latest redraw, so the day passed must be
// the listed one.
uint32_t ClickLeagueScheduleGame(uint16_t day, uint32_t row) {
  if (row >= LeagueScheduleGameCount) return kKeepScreen;
  const int index = FirstScheduleIndexOfDay(ShownLeague(), day) + static_cast<int>(row);
  if (index >= kScheduleEntries) return kKeepScreen;
  // A reference into the loaded league, not a copy: the mark has to be flipped in the schedule
  // itself for the redraw to show it.
  ScheduleEntry& entry = ShownLeagueForWriting().schedule[index];
  if (IsAllStarGame(entry)) return kKeepScreen;
  if (IsPlayed(entry)) return OpenKeptBoxScore(entry);
  if (!FlipFeaturedMark(entry)) return kKeepScreen;
  // The list keeps its place, so the clicked row stays under the pointer with its new mark.
  RedrawLeagueSchedule(false, 1);
  PresentScreenImage(0);
  return kKeepScreen;
}

void DrawLeagueScheduleMonthMarker(int month) { DrawMonthTabMarker(month, kTabsLeft, TabTop(month)); }

void DrawLeagueScheduleDayMarker(int cell) {
  const int day = ShownGrid().DayInCell(cell);
  // Leading and trailing cells without a day get no marker.
  if (day >= 0) DrawDayCellMarker(day, CellLeft(cell), CellTop(cell));
}

void LeagueScheduleCellText(uint32_t control, uint32_t, CellAttributes& a, char* text) {
  const std::span<char> out(text, kCellTextSize);
  a = CellAttributes{kSubheadSlot, 0, 0, 1, 0};
  if (control < kScheduleFirstMonthTab) {
    a.colour = 255;
    const int day = ShownGrid().DayInCell(static_cast<int>(control));
    // The grid counts days from 0, the reader from 1. Cells without a day get no text here.
    if (day >= 0) FormatUnsigned(static_cast<uint32_t>(day + 1), out);
  } else if (control < kScheduleFirstMonthTab + kScheduleMonthTabs) {
    // The first tab takes the entry at kMonthNames, control 44 the one two further on, so the
    // names must stand in tab order.
    CopyText(StaticTextTable[kMonthNames + control - kScheduleFirstMonthTab], out);
  } else if (control == kScheduleLeagueNameBox) {
    a = CellAttributes{kTeamSlot, 0, 0, 0, 0};
    CopyText(FieldString(ShownLeague().leagueName).c_str(), out);
  } else if (control == kScheduleOtherLeagueButton) {
    a.fontSlot = kMenuTitleSlot;
    CopyText("OTHER LEAGUE", out);
  }
  ToUpperCase(text);
}

uint32_t LeagueScheduleEvent(uint32_t code) {
  return DispatchScreenEvent(kChrome, {.click = ActOnControl, .onScrollBar = OnScrollBar}, code);
}

namespace {

void AddLabels(ScreenLayout& layout) {
  layout.Label(78 + 145 / 2, 79, "LEAGUE SCHEDULE");
  layout.Label(47 + 167 / 2, 94, "PICK A DAY");
  const char* weekdays[7] = {"S", "M", "T", "W", "T", "F", "S"};
  // The weekday letters go under the sixth week: 110 + 24 * 5 + 20 + 8 = 258.
  const int below = kCellsTop + kCellPitchY * 5 + kCellHeight + 8;
  for (int d = 0; d < 7; ++d) layout.Label(CellLeft(d) + kCellWidth / 2, below, weekdays[d]);
  layout.Label(428, 418, "CLICK A GAME NOT YET PLAYED TO MARK IT FEATURED");
}

// The order of the boxes and buttons gives the control numbers in the header: 42 cells, 8 tabs,
// two heading boxes (50 and 51), the league name, OTHER LEAGUE, then three groups of eight, 78 in
// all. One added or moved shifts the numbers that ActOnControl and LeagueScheduleCellText test.
void LayOutLeagueSchedule(ScreenLayout& layout) {
  layout.Background(kSchedulePicture);
  for (int cell = 0; cell < kCalendarCells; ++cell) layout.Box(CellLeft(cell), CellTop(cell), kCellWidth, kCellHeight);
  for (int month = kFirstCalendarMonth; month <= kLastCalendarMonth; ++month)
    layout.Button(kTabsLeft, TabTop(month), kTabWidth, 1, kTabHeight);
  layout.Box(78, 74, 145, 11);
  layout.Box(47, 86, 167, 17);
  layout.Box(275, 37, 320, 33);
  layout.Button(260, 451, 120);
  for (int r = 0; r < static_cast<int>(kScheduleListRows); ++r) layout.Box(267, 107 + kRowPitch * r, 21, 22);
  for (int r = 0; r < static_cast<int>(kScheduleListRows); ++r) layout.Box(288, 107 + kRowPitch * r, 280, 31);
  // Hot areas over the rows' upper halves and the headings: the picture shows none.
  for (int r = 0; r < static_cast<int>(kScheduleListRows); ++r) layout.Box(376, 86 + kRowPitch * r, 195, 31).Bare();
  AddLabels(layout);
}

}  // namespace

void RegisterLeagueScheduleScreen() {
  DefineScreen(kLeagueScheduleScreen, LayOutLeagueSchedule, LeagueScheduleInit, LeagueScheduleCellText,
               LeagueScheduleEvent);
}

}  // namespace vexo
