/*
 * Shows one month of a team's games as a calendar and lets the user mark games or open kept box
 * scores. TeamScheduleInit picks the month and draws; ActOnControl then sends clicks to a day, a
 * month or the team chooser. ScheduleTeam, ShownScheduleMonth and DoubleheaderToggle are the state
 * that clicks and drawing share. Redraw copies the user's team into ScheduleTeam before it draws,
 * so the calendar and the name box agree.
 */
#include "main/screens/league/team_schedule_screen.h"

#include <span>
#include <string>

#include "main/base/le.h"
#include "main/data/calendar.h"
#include "main/data/team_cache.h"
#include "main/data/text.h"
#include "main/data/universe_files.h"
#include "main/frontend/team_choosers.h"
#include "main/platform/images.h"
#include "main/screens/league/box_score_screens.h"
#include "main/screens/league/calendar_markers.h"
#include "main/screens/league/season_calendar.h"
#include "main/screens/league/team_schedule.h"
#include "main/screens/league/watch_league_view.h"
#include "main/season/box_archive.h"
#include "main/season/schedule.h"
#include "main/ui/controls.h"
#include "main/ui/fonts.h"
#include "main/ui/menu_bar.h"
#include "main/ui/menus.h"
#include "main/ui/screen_chrome.h"
#include "main/ui/screen_layout.h"
#include "main/ui/screen_runner.h"

namespace vexo {

uint8_t ScheduleTeam = kNoTeamCode;
uint8_t ShownScheduleMonth = kFirstCalendarMonth;
uint8_t DoubleheaderToggle = 0;

namespace {

constexpr uint16_t kTeamSchedulePicture = 4;  // "teamschd.cmp"
constexpr uint8_t kNotesArchive = 0;
constexpr uint32_t kReopenTeamSchedule = 0x22;  // Season > Team Schedule
constexpr int kAwayAlpha = 180;
constexpr int kFigureColumns[3] = {32, 46, 61};  // from the cell's left
constexpr uint8_t kLeftAligned = 128;

// Built afresh on each call from the shown month and the universe's year, so a change of month
// needs no other update.
CalendarMonthGrid ShownGrid() { return MonthGrid(ShownScheduleMonth, CurrentUniverse->year.get()); }
uint16_t DayOfCell(int cell) {
  return SeasonDayFromMonthDay(ShownScheduleMonth, ShownGrid().DayInCell(cell));
}

void LimitOptMenu() {
  SetOptMenuMasks({kAllEntries, kOptNoPlayerInfo, kOptNoStatisticsViews, kOptNoPrint, kOptNoHeadToHead});
}

void DrawGames(int cell, uint16_t day) {
  const int x = TeamCalendarCellLeft(cell), y = TeamCalendarCellTop(cell);
  const int col = cell % 7, row = cell / 7;
  const int figures[3] = {x + kFigureColumns[0], x + kFigureColumns[1], x + kFigureColumns[2]};
  // For cell 9, whose corner is (237, 136), the lines start at (240, 158), the figures stand at
  // 269, 283 and 298, and the tick at 79 * 2 + 133 = 291, 52 + 109 = 161.
  const CalendarLines at{x + 3, y + 22, figures, 79 * col + 133, 52 * row + 109};
  const LeagueRecord& league = ScheduleOfTeamDay(day, ScheduleTeam);
  const int first = FirstScheduleIndexOfDay(league, day);
  // Bound and day are tested before the codes are used, since an index alone does not show that
  // the day has an entry.
  if (first < kScheduleEntries && league.schedule[first].day.get() == day &&
      (league.schedule[first].visitor == kAllStarTeamCode1 || league.schedule[first].home == kAllStarTeamCode1)) {
    DrawAllStarLines(league.schedule[first], at);
    return;
  }
  // Only the first game of a doubleheader has room.
  const int game = FindTeamGameIndex(day, ScheduleTeam, 0);
  if (game >= 0) DrawTeamGameLines(league.schedule[game], at);
}

void DrawDay(int cell) {
  const int dayOfMonth = ShownGrid().DayInCell(cell);
  if (dayOfMonth < 0) return;
  const uint16_t day = DayOfCell(cell);
  const uint8_t flags = TeamDayFlags(day, ScheduleTeam);
  // A day without games keeps what the layout drew for its cell.
  if (flags == 0) return;
  const int x = TeamCalendarCellLeft(cell), y = TeamCalendarCellTop(cell);
  // Home wins over away: a day with both bits stays untinted. The tint goes before the icon and
  // the lines, which it would otherwise blend over, and writes the day number again for the same
  // reason.
  if ((flags & kTeamDayHome) == 0) TintAwayDayCell(cell, kAwayAlpha, dayOfMonth + 1);
  if (flags & kTeamDayDoubleheader) {
    DrawText("D", x + 48, y + 2, kSubheadSlot, ScreenImage);
  } else {
    (flags & kTeamDayNight) ? DrawNightGameIcon(x + 49, y + 1) : DrawDayGameIcon(x + 49, y + 1);
  }
  DrawGames(cell, day);
}

void DrawCalendar() {
  for (int cell = 0; cell < static_cast<int>(kTeamCalendarCells); ++cell) DrawDay(cell);
  DrawTeamCalendarMonthMarker(ShownScheduleMonth);
}

void Redraw(int kind) {
  LimitOptMenu();
  // Set before RedrawScreen, because DrawCalendar and the name box read it, and on each redraw,
  // because the watched team's view may have left another team here.
  ScheduleTeam = CurrentSystemRecord->userTeam;
  // The spare box past the button lies on the team's name and is never drawn: drawing
  // it would put the picture back over the name's lower half.
  RedrawScreen(kTeamScheduleScreen, kind, kTeamSchedulePicture, DrawCalendar, kTeamScheduleOtherTeamButton + 1);
}

// The game the click takes: a played one opens its kept box score; a coming one gets or
// loses its featured mark.
uint32_t ClickDay(int cell) {
  const uint16_t day = DayOfCell(cell);
  const uint8_t flags = TeamDayFlags(day, ScheduleTeam);
  if (flags == 0) return kKeepScreen;
  const int second = DoubleheaderToggle;
  uint32_t result = kKeepScreen;
  const int m = FindTeamGameIndex(day, ScheduleTeam, second);
  if (m >= 0) {
    const ScheduleEntry& entry = ScheduleOfTeamDay(day, ScheduleTeam).schedule[m];
    // An entry without the archive flag skips the search; a negative value means that there is no
    // score to open.
    const int kept = (entry.flags & kNoteArchived) ? FindArchivedBoxScore(entry, kNotesArchive) : -1;
    if (kept >= 0) {
      result = ShowBoxScore(kNotesArchive, kept);
      // kAccept leads back to the calendar, whose picture has to be reloaded after the box score's
      // pages. Other results go on to the caller.
      if (result == kAccept) {
        Redraw(kRedrawReload);
        result = kKeepScreen;
      }
    }
    // A played game is passed over in there, so the one whose score was just shown keeps its
    // flags.
    ToggleFeaturedGame(day, ScheduleTeam, second);
  }
  // On a doubleheader day the clicks alternate: at 0 a click takes the first game and leaves 1,
  // and the next takes the second and leaves 0. A day with a single game sets it back to 0.
  DoubleheaderToggle = (flags & kTeamDayDoubleheader) ? static_cast<uint8_t>(DoubleheaderToggle ^ 1) : 0;
  RedrawTeamSchedule(kRedrawRestore);
  return result;
}

uint32_t ChooseMonth(uint32_t control) {
  // Control 42 gives month 3 and control 49 month 10.
  const uint8_t month = static_cast<uint8_t>(control - kTeamCalendarFirstMonth + kFirstCalendarMonth);
  if (month != ShownScheduleMonth) {
    ShownScheduleMonth = month;
    RedrawTeamSchedule(kRedrawRestore);
  }
  return kKeepScreen;
}

uint32_t OtherTeam() {
  DrawControlHighlighted(kTeamScheduleOtherTeamButton);
  PresentScreenImage(0);
  const uint32_t result = ChooseTeam("CHOOSE A TEAM");
  // An accepted choice answers with the code of the menu entry for this screen, whereas ChangeTeam
  // redraws in place and so keeps the shown month and the doubleheader toggle.
  return result == kAccept ? kReopenTeamSchedule : result;
}

uint32_t ChangeTeam() {
  const uint32_t result = ChooseTeam("CHOOSE A TEAM");
  if (result != kAccept) return result;
  RedrawTeamSchedule(kRedrawReload);
  return kKeepScreen;
}

void RedrawAfterHelp() { RedrawTeamSchedule(kRedrawReload); }

constexpr ScreenChrome kChrome{.screen = kTeamScheduleScreen, .redraw = RedrawAfterHelp, .changeTeam = ChangeTeam};

uint32_t ActOnControl(uint32_t control) {
  // The tests climb through the control numbers, so each needs just an upper bound; the name box
  // matches none and does nothing.
  if (control < kTeamCalendarCells) return ClickDay(static_cast<int>(control));
  if (control < kTeamCalendarFirstMonth + kTeamCalendarMonths) return ChooseMonth(control);
  if (control == kTeamScheduleOtherTeamButton) return OtherTeam();
  return kKeepScreen;
}

// The order of the boxes and buttons follows the control numbers: cells 0 to 41, months 42 to 49,
// the name box 50, the button 51 and the spare box 52. A control put in between would shift those
// after it.
void LayOutTeamSchedule(ScreenLayout& layout) {
  layout.Background(kTeamSchedulePicture);
  for (int cell = 0; cell < static_cast<int>(kTeamCalendarCells); ++cell)
    layout.Box(TeamCalendarCellLeft(cell), TeamCalendarCellTop(cell), kTeamCalendarCellWidth, kTeamCalendarCellHeight);
  for (int month = kFirstCalendarMonth; month <= kLastCalendarMonth; ++month)
    layout.Button(kTeamCalendarMonthLeft, TeamCalendarMonthTop(month), 35, 1, 15, 6);
  layout.Box(250, 45, 350, 26).Bare();
  layout.Button(260, 451, 120);
  layout.Box(284, 55, 150, 15).Bare();
  const char* weekdays[7] = {"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"};
  for (int d = 0; d < 7; ++d) layout.Label(TeamCalendarCellLeft(d) + kTeamCalendarCellWidth / 2, 76, weekdays[d]);
  layout.LabelFrom(79, 58, "TEAM SCHEDULE");
  layout.Label(340, 410, "SHADED DAYS ARE AWAY GAMES; CLICK A COMING GAME TO MARK IT FEATURED");
}

}  // namespace

void TeamScheduleInit() {
  DoubleheaderToggle = 0;
  ShownScheduleMonth = static_cast<uint8_t>(MonthFromSeasonDay(CurrentUniverse->currentDay.get()));
  // A current day outside the calendar's months, on either side, opens the last month.
  if (ShownScheduleMonth < kFirstCalendarMonth || ShownScheduleMonth > kLastCalendarMonth)
    ShownScheduleMonth = kLastCalendarMonth;
  CurrentControlIndex = kNoControl;
  Redraw(kRedrawOver);
}

void RedrawTeamSchedule(int kind) {
  Redraw(kind);
  PresentScreenImage(0);
}

void TeamScheduleCellText(uint32_t control, uint32_t, CellAttributes& a, char* text) {
  const std::span<char> out(text, kCellTextSize);
  a = CellAttributes{kSubheadSlot, 0, 0, 1, 0};
  if (control < kTeamCalendarCells) {
    a = CellAttributes{kScreenTextSlot, 255, 0, kLeftAligned, 0};
    const int day = ShownGrid().DayInCell(static_cast<int>(control));
    // The grid counts days from 0 and gives a negative number for a cell outside the month, so day
    // 0 is written as 1.
    if (day >= 0) FormatUnsigned(static_cast<uint32_t>(day + 1), out);
  } else if (control < kTeamCalendarFirstMonth + kTeamCalendarMonths) {
    CopyText(StaticTextTable[kMonthNames + control - kTeamCalendarFirstMonth], out);
  } else if (control == kTeamScheduleNameBox) {
    a = CellAttributes{kTeamSlot, 0, 0, 0, 0};
    // The team whose games are shown, not the WorkingTeam: Free Agents makes its first
    // user-managed team the working one and leaves the chosen team as it was.
    if (const TeamRecord* team = CachedTeam(TeamSlotFromCodeByte(ScheduleTeam)))
      CopyFieldToCell(team->header.teamName, text);
  } else if (control == kTeamScheduleOtherTeamButton) {
    a.fontSlot = kMenuTitleSlot;
    CopyText("OTHER TEAM", out);
  } else {
    a.fontSlot = 255;  // the spare box is never drawn
  }
  // Done once after the branches, so month and team names appear in capitals however they are
  // stored.
  ToUpperCase(text);
}

uint32_t TeamScheduleEvent(uint32_t code) {
  return DispatchScreenEvent(kChrome, {.click = ActOnControl}, code);
}

void RegisterTeamScheduleScreen() {
  DefineScreen(kTeamScheduleScreen, LayOutTeamSchedule, TeamScheduleInit, TeamScheduleCellText, TeamScheduleEvent);
}

}  // namespace vexo
