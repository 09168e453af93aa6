/*
 * Shows one team's current month as a calendar and turns a click on a day into a box score or a
 * featured mark. Init and redraw copy the first entry of TeamSelectionList into ScheduleTeam, and
 * the drawing, texts and clicks then read ScheduleTeam. A cell number becomes a day of the month
 * through the month's grid, then a season day, and that day's TeamDayFlags decide what is drawn
 * and what a click does. Two of the buttons only set RequestedProgressView, which the step
 * function gives back to its caller, while the third opens the team chooser.
 */
#include "main/screens/league/watch_team_view.h"

#include <span>
#include <string>

#include "main/base/le.h"
#include "main/data/calendar.h"
#include "main/data/team_names.h"
#include "main/data/text.h"
#include "main/data/universe_files.h"
#include "main/data/universe_queries.h"
#include "main/frontend/session.h"
#include "main/frontend/team_choosers.h"
#include "main/platform/images.h"
#include "main/platform/input.h"
#include "main/screens/league/box_score_screens.h"
#include "main/screens/league/calendar_markers.h"
#include "main/screens/league/season_calendar.h"
#include "main/screens/league/season_progress_views.h"
#include "main/screens/league/team_schedule.h"
#include "main/screens/league/team_schedule_screen.h"
#include "main/screens/league/watch_league_view.h"
#include "main/season/box_archive.h"
#include "main/season/day_loop.h"
#include "main/season/schedule.h"
#include "main/ui/controls.h"
#include "main/ui/fonts.h"
#include "main/ui/menu_bar.h"
#include "main/ui/menus.h"
#include "main/ui/screen_chrome.h"
#include "main/ui/screen_layout.h"
#include "main/ui/screen_runner.h"

namespace vexo {
namespace {

constexpr uint16_t kWatchTeamPicture = 35;  // "watchtm.cmp"
constexpr uint8_t kNotesArchive = 0;
constexpr int kAwayAlpha = 127;
constexpr int kFigureColumns[3] = {29, 43, 57};  // from the lines' left
constexpr uint8_t kNightOfDoubleheader = 2;
constexpr uint8_t kLeftAligned = 128;
constexpr uint32_t kWatchTeamCells = kTeamCalendarCells;

uint8_t WatchedTeam() { return TeamSelectionList[0]; }
uint16_t Today() { return CurrentUniverse->currentDay.get(); }
// A month outside the calendar, whether before its first or after its last, is shown as the last
// calendar month, so the grid and the month marker get a month they can place.
int ShownMonth() {
  const int month = MonthFromSeasonDay(Today());
  return month >= kFirstCalendarMonth && month <= kLastCalendarMonth ? month : kLastCalendarMonth;
}
// Worked out again at each call from the current day and year, so the view follows the day loop
// without a stored month that could fall behind.
CalendarMonthGrid ShownGrid() { return MonthGrid(ShownMonth(), CurrentUniverse->year.get()); }
// Valid only for a cell that holds a day. The grid gives a negative number for an empty cell, and
// the callers test for that first.
uint16_t DayOfCell(int cell) { return SeasonDayFromMonthDay(ShownMonth(), ShownGrid().DayInCell(cell)); }

bool IsAllStarEntry(const ScheduleEntry& entry) {
  return entry.visitor == kAllStarTeamCode1 || entry.home == kAllStarTeamCode1;
}

// Every game of the team that day: the night game of a doubleheader on the upper lines,
// the others on the lower.
void DrawGames(int cell, uint16_t day) {
  const int x0 = TeamCalendarCellLeft(cell) + 3, y0 = TeamCalendarCellTop(cell) + 22;
  const int col = cell % 7, row = cell / 7;
  const int figures[3] = {x0 + kFigureColumns[0], x0 + kFigureColumns[1], x0 + kFigureColumns[2]};
  // The last two numbers place a second point by column and row. Cell 9 is column 2, row 1, which
  // gives 294, 163 for the lower lines and 294, 129 for the upper.
  const CalendarLines lower{x0, y0, figures, 79 * col + 136, 52 * row + 111};
  const CalendarLines upper{x0, y0 - 22, figures, 79 * col + 136, 52 * row + 77};
  const LeagueRecord& league = ScheduleOfTeamDay(day, ScheduleTeam);
  // Relies on the entries of one day standing together in the schedule: the loop starts at the
  // day's first entry and ends at the first entry of another day or at the table's end.
  for (int i = FirstScheduleIndexOfDay(league, day); i < kScheduleEntries && league.schedule[i].day.get() == day; ++i) {
    const ScheduleEntry& entry = league.schedule[i];
    if (IsAllStarEntry(entry)) {
      DrawAllStarLines(entry, lower);
      // An All-Star entry ends the day's drawing, whichever teams it names.
      return;
    }
    // The day's entries cover the whole league, so games without this team are passed over.
    if (entry.visitor != ScheduleTeam && entry.home != ScheduleTeam) continue;
    DrawTeamGameLines(entry, ClassifyDoubleheaderGame(league, entry) == kNightOfDoubleheader ? upper : lower);
  }
}

void DrawDay(int cell) {
  const int dayOfMonth = ShownGrid().DayInCell(cell);
  if (dayOfMonth < 0) return;
  const uint16_t day = DayOfCell(cell);
  const uint8_t flags = TeamDayFlags(day, ScheduleTeam);
  if (flags == 0) return;
  // The tint goes down before the icon and the game lines, which would otherwise lie under it.
  // Days count from 0 in the grid, so day 14 is handed over as the number 15.
  if ((flags & kTeamDayHome) == 0) TintAwayDayCell(cell, kAwayAlpha, dayOfMonth + 1);
  // A doubleheader with a night game has no room for the icon.
  if ((flags & kTeamDayDoubleheader) == 0 || (flags & kTeamDayNight) == 0) {
    const int x = TeamCalendarCellLeft(cell) + 49, y = TeamCalendarCellTop(cell) + 2;
    (flags & kTeamDayNight) ? DrawNightGameIcon(x, y) : DrawDayGameIcon(x, y);
  }
  DrawGames(cell, day);
}

void DrawCalendar() {
  for (int cell = 0; cell < static_cast<int>(kWatchTeamCells); ++cell) DrawDay(cell);
  DrawTeamCalendarMonthMarker(ShownMonth());
}

void LimitOptMenu() {
  SetOptMenuMasks({kAllEntries, kOptNoPlayerInfo, kOptNoStatisticsViews, kOptNoPrint, kOptNoHeadToHead});
}

// The chooser for another watched team; a choice builds the view again for it.
uint32_t ChooseWatchedTeam() {
  // The chooser works on the selection list itself, so the new team is already its first entry
  // when SwitchScreen builds the view. Any result but kAccept goes back unchanged.
  const uint32_t result = ChooseTeams(1, TeamSelectionList, "CHOOSE A TEAM");
  if (result != kAccept) return result;
  SwitchScreen(kWatchTeamScreen, 255);
  return kKeepScreen;
}

// A past game opens its kept box score; the view is built afresh at the next step.
std::optional<uint32_t> OpenPastGame(int cell, uint16_t day, uint8_t flags) {
  const int row = cell / 7;
  const int second = (flags & kTeamDayDoubleheader) && PointerY >= 52 * row + 109 ? 1 : 0;
  const int m = FindTeamGameIndex(day, ScheduleTeam, second);
  if (m < 0) return std::nullopt;
  const ScheduleEntry& entry = ScheduleOfTeamDay(day, ScheduleTeam).schedule[m];
  // Two tests are needed: the entry must be marked as archived, and the archive must still hold a
  // box score for it. An empty result tells ClickDay that nothing was opened.
  if ((entry.flags & kNoteArchived) == 0) return std::nullopt;
  const int kept = FindArchivedBoxScoreByDate(entry);
  if (kept < 0) return std::nullopt;
  const uint32_t result = SettleNestedScreenResult(ShowBoxScore(kNotesArchive, kept));
  ForgetShownSeasonView();
  return result;
}

uint32_t ClickDay(int cell) {
  if (ShownGrid().DayInCell(cell) < 0) return kKeepScreen;
  const uint16_t day = DayOfCell(cell);
  const uint8_t flags = TeamDayFlags(day, ScheduleTeam);
  if (flags == 0) return kKeepScreen;
  // Only a day before today can open a box score. When none is opened, the click goes on to the
  // featured mark below, as it does for today and later days.
  if (day < Today())
    if (std::optional<uint32_t> shown = OpenPastGame(cell, day, flags)) return *shown;
  if ((flags & kTeamDayAllStar) == 0) {
    // The upper lines count as a target of their own only in a doubleheader with a night game. In
    // row 1 a pointer above y 160 passes 1, and every other click passes 0.
    const bool upper = (flags & kTeamDayDoubleheader) && (flags & kTeamDayNight) && PointerY < 52 * (cell / 7) + 108;
    ToggleFeaturedGame(day, ScheduleTeam, upper ? 1 : 0);
  }
  RedrawWatchTeam();
  PresentScreenImage(0);
  return kKeepScreen;
}

uint32_t WatchTeamClick(uint32_t control) {
  if (control < kWatchTeamCells) return ClickDay(static_cast<int>(control));
  // The range test needs the three buttons to keep consecutive numbers, 51 to 53. Month boxes and
  // the name box fall below it and do nothing.
  if (control < kWatchTeamLeagueButton || control > kWatchTeamStandingsButton) return kKeepScreen;
  PressViewButton(control);
  if (control == kWatchTeamOtherTeamButton) return ChooseWatchedTeam();
  if (control == kWatchTeamLeagueButton) RequestedProgressView = kWatchLeagueScreen;
  // The standings have a separate screen for universes without divisions, so the choice is made
  // here from the loaded universe.
  if (control == kWatchTeamStandingsButton)
    RequestedProgressView = IsSingleDivisionUniverse(*CurrentUniverse) ? kSingleDivisionWatchStandingsScreen
                                                                       : kWatchStandingsScreen;
  return kKeepScreen;
}

void ButtonText(const char* name, CellAttributes& a, char* text) {
  a = CellAttributes{kMenuTitleSlot, 0, 0, 1, 1};
  CopyText(name, CellOut(text));
}

// The boxes and buttons must be added in the order of their control numbers: the day cells, the
// months, the name box 50, the buttons 51 to 53 and the small box 54.
void LayOutWatchTeam(ScreenLayout& layout) {
  layout.Background(kWatchTeamPicture);
  for (int cell = 0; cell < static_cast<int>(kWatchTeamCells); ++cell)
    layout.Box(TeamCalendarCellLeft(cell), TeamCalendarCellTop(cell), kTeamCalendarCellWidth, kTeamCalendarCellHeight);
  for (int month = kFirstCalendarMonth; month <= kLastCalendarMonth; ++month)
    layout.Box(kTeamCalendarMonthLeft, TeamCalendarMonthTop(month), 35, 15);
  layout.Box(250, 45, 350, 22).Bare();
  layout.Button(45, 451, 160);
  layout.Button(250, 451, 140);
  layout.Button(435, 451, 160);
  layout.Box(384, 55, 5, 2).Bare();
  const char* weekdays[7] = {"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"};
  for (int d = 0; d < 7; ++d) layout.Label(TeamCalendarCellLeft(d) + kTeamCalendarCellWidth / 2, 76, weekdays[d]);
  layout.LabelFrom(79, 58, "WATCH TEAM");
}

}  // namespace

int ShowWatchTeamView(uint8_t* view, int flags) {
  RequestedProgressView = *view;
  bool chose = false;
  uint32_t result = kKeepScreen;
  // With no team there is nothing to show, so the chooser runs first. If there is still no team
  // afterwards, the view is skipped and the chooser's result is returned.
  if (WatchedTeam() == kNoTeamCode) {
    result = ChooseTeams(1, TeamSelectionList, "CHOOSE A TEAM");
    chose = true;
  }
  // After the chooser the step gets 255 in place of the caller's flags, the same value that
  // ChooseWatchedTeam gives to SwitchScreen.
  if (WatchedTeam() != kNoTeamCode) result = RunProgressViewStep(kWatchTeamScreen, chose ? 255 : flags, PollWatchTeamView);
  *view = RequestedProgressView;
  return static_cast<int>(result);
}

void WatchTeamInit() {
  RestoreScreenPicture(kWatchTeamScreen, kRedrawRestore, 0);
  // Must be set before the frame is drawn, because the cell texts and DrawCalendar both read
  // ScheduleTeam.
  ScheduleTeam = WatchedTeam();
  LimitOptMenu();
  DrawScreenFrame(DrawCalendar);
}

void RedrawWatchTeam() {
  ScheduleTeam = WatchedTeam();
  LimitOptMenu();
  RedrawScreen(kWatchTeamScreen, kRedrawRestore, kWatchTeamPicture, DrawCalendar);
}

void WatchTeamCellText(uint32_t control, uint32_t, CellAttributes& a, char* text) {
  const std::span<char> out(text, kCellTextSize);
  a = CellAttributes{kSubheadSlot, 0, 0, 1, 1};
  if (control < kWatchTeamCells) {
    a = CellAttributes{kScreenTextSlot, 255, 0, kLeftAligned, 0};
    const int day = ShownGrid().DayInCell(static_cast<int>(control));
    // A doubleheader's games fill the cell; an away day's number stands on its tint.
    if (day >= 0 && (TeamDayFlags(DayOfCell(static_cast<int>(control)), ScheduleTeam) & kTeamDayDoubleheader) == 0)
      FormatUnsigned(static_cast<uint32_t>(day + 1), out);
  } else if (control < kTeamCalendarFirstMonth + kTeamCalendarMonths) {
    // The control's distance from the first month box is also its distance from the first month
    // name in the text table.
    CopyText(StaticTextTable[kMonthNames + control - kTeamCalendarFirstMonth], out);
  } else if (control == kWatchTeamNameBox) {
    a = CellAttributes{kTeamSlot, 0, 0, 0, 0};
    CopyText(TeamNameOfCode(ScheduleTeam).c_str(), out);
  } else if (control == kWatchTeamLeagueButton) {
    ButtonText("WATCH LEAGUE", a, text);
  } else if (control == kWatchTeamOtherTeamButton) {
    ButtonText("OTHER TEAM", a, text);
  } else if (control == kWatchTeamStandingsButton) {
    ButtonText("WATCH STANDINGS", a, text);
  } else {
    // Box 54 ends up here, as it has no text of its own.
    a.fontSlot = 255;
  }
  ToUpperCase(text);
}

uint32_t WatchTeamEvent(uint32_t code) { return code; }

// The poll gets ChooseWatchedTeam directly as well, so the chooser does not depend on the button
// alone.
uint32_t PollWatchTeamView() { return PollProgressViewInput(WatchTeamClick, nullptr, ChooseWatchedTeam); }

void RegisterWatchTeamView() {
  DefineScreen(kWatchTeamScreen, LayOutWatchTeam, WatchTeamInit, WatchTeamCellText, WatchTeamEvent);
}

}  // namespace vexo
