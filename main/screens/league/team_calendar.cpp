/*
 * Turns day cells and months into screen positions and draws a day's contents there. Callers take
 * a cell's corner from the position functions, then give a CalendarLines with absolute positions
 * to one of the two line drawers, which write the visitors above the home side. A played game gets
 * its runs, hits and errors from DrawFigures; an unplayed one may get a tick instead.
 */
#include "main/screens/league/team_calendar.h"

#include "main/base/le.h"
#include "main/data/team.h"
#include "main/data/universe_files.h"
#include "main/platform/images.h"
#include "main/screens/league/calendar_markers.h"
#include "main/season/schedule.h"
#include "main/ui/controls.h"
#include "main/ui/fonts.h"
#include "main/ui/widget_drawing.h"

namespace vexo {
namespace {

constexpr int kLeft = 79, kTop = 84, kPitchX = 79, kPitchY = 52;
constexpr int kMonthTop = 85, kMonthPitch = 18;
constexpr int kLineGap = 10;

const LeagueRecord& LeagueOf(bool second) { return second ? *SecondLeague : *FirstLeague; }

void DrawLine(const std::string& text, int x, int y) { DrawText(text.c_str(), x, y, kScreenTextSlot, ScreenImage); }

void DrawFigures(const ScheduleEntry& game, const CalendarLines& at) {
  const uint8_t visitor[3] = {game.visitorRuns, game.visitorHits, game.visitorErrors};
  const uint8_t home[3] = {game.homeRuns, game.homeHits, game.homeErrors};
  for (int k = 0; k < 3; ++k) {
    DrawLine(std::to_string(visitor[k]), at.figureX[k], at.y);
    DrawLine(std::to_string(home[k]), at.figureX[k], at.y + kLineGap);
  }
}

}  // namespace

// Cells run seven to a row: cell 9 is column 2 of row 1, so its left is 79 + 2 * 79 = 237 and its
// top 84 + 52 = 136.
int TeamCalendarCellLeft(int cell) { return kLeft + kPitchX * (cell % 7); }
int TeamCalendarCellTop(int cell) { return kTop + kPitchY * (cell / 7); }
// Month 3 stands at 85 and month 10 at 85 + 7 * 18 = 211.
int TeamCalendarMonthTop(int month) { return kMonthTop + kMonthPitch * (month - 3); }

void TintAwayDayCell(int cell, int alpha, int dayOfMonth) {
  const int x = TeamCalendarCellLeft(cell), y = TeamCalendarCellTop(cell);
  BlendRect(x, y, kTeamCalendarCellWidth, kTeamCalendarCellHeight, 110, 65, 85, alpha);
  DrawLine(std::to_string(dayOfMonth), x + 3, y);
}

std::string TeamAbbreviationOfCode(uint8_t code) {
  // Tested before the low bits become an index, because a code without a team would still mask to
  // some number.
  if (TeamSlotFromCodeByte(code) == kNoTeamSlot) return {};
  return FieldString(LeagueOf((code & kSecondLeagueBit) != 0).teamAbbreviations[code & kTeamNumberMask]);
}

void DrawAllStarLines(const ScheduleEntry& game, const CalendarLines& at) {
  // Each league's all-stars carry its code: 253 the first league's, 254 the second's.
  const bool firstLeagueHome = game.home == kAllStarTeamCode1;
  // The visitors come from the league that is not at home, so the home flag itself picks them:
  // true gives the second league.
  DrawLine(FieldString(LeagueOf(firstLeagueHome).leagueShortName), at.x, at.y);
  DrawLine(FieldString(LeagueOf(!firstLeagueHome).leagueShortName), at.x, at.y + kLineGap);
  if (IsPlayed(game)) {
    DrawFigures(game, at);
  } else if (firstLeagueHome) {
    DrawTickMark(at.tickX, at.tickY);
  }
}

void DrawTeamGameLines(const ScheduleEntry& game, const CalendarLines& at) {
  DrawLine(TeamAbbreviationOfCode(game.visitor), at.x, at.y);
  DrawLine(TeamAbbreviationOfCode(game.home), at.x, at.y + kLineGap);
  if (IsPlayed(game)) {
    DrawFigures(game, at);
  } else if (game.flags & kFeaturedGame) {
    DrawTickMark(at.tickX, at.tickY);
  }
}

void DrawTeamCalendarMonthMarker(int month) {
  DrawMonthTabMarker(month, kTeamCalendarMonthLeft - 1, TeamCalendarMonthTop(month));
}

}  // namespace vexo
