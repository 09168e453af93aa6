/*
 * Shows a league's season while it is played: a scrolling list of results on the left, the
 * previous day's games on the right. ShowWatchLeagueView puts the caller's league and view into
 * shared variables, runs one step and hands them back. WatchLeagueInit has to run before drawing
 * or clicks, since it sets the ShownLeagueRecord they read. The panel builders turn schedule
 * entries into placed icons and texts without drawing them; DrawPanel then puts these into the
 * screen image.
 */
#include "main/screens/league/watch_league_view.h"

#include <span>

#include "main/base/le.h"
#include "main/data/team.h"
#include "main/data/text.h"
#include "main/data/universe_files.h"
#include "main/data/universe_queries.h"
#include "main/platform/images.h"
#include "main/screens/league/box_score_screens.h"
#include "main/screens/league/season_progress_views.h"
#include "main/season/box_archive.h"
#include "main/season/day_loop.h"
#include "main/season/schedule.h"
#include "main/season/season_hooks.h"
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

// Null until WatchLeagueInit points it at one of the two league records; it does not follow
// WatchedLeague by itself.
const LeagueRecord* ShownLeagueRecord = nullptr;

namespace {

constexpr uint16_t kWatchLeaguePicture = 34;  // "watchlg.cmp"
constexpr uint8_t kAlignLeft = 0, kAlignCentre = 1;
constexpr uint8_t kDefaultColour = 255;
constexpr uint8_t kNotesArchive = 0;  // "special.b40", the season's kept box scores

// The results list and its scroll bar.
constexpr int kBarX = 299, kBarTop = 109, kBarBottom = 413;
constexpr int kRowPitch = 29;
constexpr int kListIconX = 109, kListIconY = 110;
constexpr int kListTeamX = 139, kListVisitorY = 108, kListHomeY = 118;
constexpr int kListDateX = 60, kListDateY = 111;
constexpr int kListColumns[3] = {218, 243, 268};  // runs, hits, errors
constexpr int kListHomeFiguresY = 119;

// The previous day's games.
constexpr int kPreviousRows = 10;
constexpr int kPanelLeft = 380, kPanelTop = 134, kPanelRight = 600, kPanelBottom = 422;
constexpr int kPreviousIconX = 384, kPreviousIconY = 137;
constexpr int kPreviousTeamX = 416, kPreviousVisitorY = 135, kPreviousHomeY = 145;
constexpr int kPreviousColumns[3] = {494, 519, 546};
constexpr int kPreviousHomeFiguresY = 146;

ListScrollState& ListState() { return ListScrollStates[0]; }
const LeagueRecord& LeagueAt(int league) { return league == 0 ? *FirstLeague : *SecondLeague; }
uint16_t Today() { return CurrentUniverse->currentDay.get(); }
uint32_t PlayedTotal() { return CountPlayedGames(*ShownLeagueRecord, Today()); }
// Put together on each use, so the total follows the games played so far, while the place in the
// list stays in ListScrollStates[0].
ScrollList ResultList() {
  return {VerticalBar(kBarTop, kBarBottom, kBarX), kFirstResultRow, kResultRows, PlayedTotal(), ListState()};
}

// The bound is tested before the entry is read. An index of -1 turned into uint32_t is far above
// it and so fails as well.
bool IsShownEntry(const LeagueRecord& league, uint32_t index) {
  return index < kScheduleEntries && !IsEmptyEntry(league.schedule[index]) && IsPlayed(league.schedule[index]);
}

// A team by the abbreviation of the league its code names; the all-star game by the
// league names, the first league's on the line of its own all-stars.
std::string SideName(const ScheduleEntry& game, uint8_t code) {
  const bool allStarGame = game.home == kAllStarTeamCode1 || game.visitor == kAllStarTeamCode1 ||
                           game.home == kAllStarTeamCode2 || game.visitor == kAllStarTeamCode2;
  if (allStarGame) return FieldString(LeagueAt(code == kAllStarTeamCode1 ? 0 : 1).leagueName);
  // The low five bits are the team's number: with the league bit at 0x20, code 0x23 is team 3 of
  // the second league.
  const int team = code & 31;
  if (code == kNoTeamCode || team >= kTeamsPerLeague) return "";
  return FieldString(LeagueAt((code & kSecondLeagueBit) ? 1 : 0).teamAbbreviations[team]);
}

// Positions for row 0 of a panel. The columns pointer refers to three x positions that must
// outlive the struct, as the constexpr arrays above do.
struct PanelPlaces {
  int iconX, iconY, teamX, visitorY, homeY;
  const int* columns;
  int homeFiguresY;
};

void AddGame(GamePanel& panel, const ScheduleEntry& game, const PanelPlaces& at, int row) {
  // In the results list row 2 lies 58 lower: icon at 168, visitors at 166, home team at 176. The
  // home figures have their own place, 177, one below the name.
  const int dy = kRowPitch * row;
  panel.icons.push_back({at.iconX, at.iconY + dy, (game.flags & kNightGame) != 0});
  panel.texts.push_back({at.teamX, at.visitorY + dy, SideName(game, game.visitor)});
  panel.texts.push_back({at.teamX, at.homeY + dy, SideName(game, game.home)});
  const uint8_t visitor[3] = {game.visitorRuns, game.visitorHits, game.visitorErrors};
  const uint8_t home[3] = {game.homeRuns, game.homeHits, game.homeErrors};
  for (int k = 0; k < 3; ++k) {
    panel.texts.push_back({at.columns[k], at.visitorY + dy, std::to_string(visitor[k])});
    panel.texts.push_back({at.columns[k], at.homeFiguresY + dy, std::to_string(home[k])});
  }
}

void DrawPanel(const GamePanel& panel) {
  for (const PanelIcon& icon : panel.icons)
    icon.night ? DrawNightGameIcon(icon.x, icon.y) : DrawDayGameIcon(icon.x, icon.y);
  for (const PanelText& t : panel.texts) DrawText(t.text.c_str(), t.x, t.y, kScreenTextSlot, ScreenImage);
}

void DrawListControls() {
  // Controls come first: the result rows put back their part of the picture and the games are
  // written over it. In the other order the new texts would be wiped.
  for (uint32_t c = kFirstResultRow; c < kWatchLeagueControlCount; ++c) DrawControl(c);
  DrawWatchLeagueGames();
}

void ButtonText(const char* name, CellAttributes& a, char* text) {
  a = CellAttributes{kMenuTitleSlot, 0, 0, kAlignCentre, kAlignCentre};
  CopyText(name, CellOut(text));
}

void Scroll(uint32_t code) {
  ResultList().Apply(code, false);
  DrawListControls();
  PresentScreenImage(0);
}

// The kept box score of the listed game; the view is built afresh at the next step,
// since the pages covered it, and the list keeps its place.
uint32_t OpenListedBoxScore(uint32_t row) {
  // Rows count in schedule entries, as in ResultsListPanel: with firstShown 12, row 4 is entry 16.
  // Both must keep to this rule, or a click would open another game than the one shown.
  const uint32_t index = ListState().firstShown + row;
  if (!IsShownEntry(*ShownLeagueRecord, index)) return kKeepScreen;
  const int kept = FindArchivedBoxScore(ShownLeagueRecord->schedule[index], kNotesArchive);
  uint32_t result = kKeepScreen;
  if (kept >= 0) result = SettleNestedScreenResult(ShowBoxScore(kNotesArchive, kept));
  ForgetShownSeasonView();
  return result;
}

uint32_t WatchLeagueClick(uint32_t control) {
  if (IsScrollCode(control)) {
    Scroll(control);
    return kKeepScreen;
  }
  if (control >= kFirstResultRow && control < kFirstResultRow + kResultRows)
    return OpenListedBoxScore(control - kFirstResultRow);
  if (control < kWatchLeagueTeamButton || control > kWatchStandingsButton) return kKeepScreen;
  PressViewButton(control);
  // The view buttons draw no other view themselves; they leave the wish in RequestedProgressView,
  // which ShowWatchLeagueView hands back to its caller.
  if (control == kWatchLeagueTeamButton) RequestedProgressView = kWatchTeamScreen;
  if (control == kWatchStandingsButton)
    RequestedProgressView = IsSingleDivisionUniverse(*CurrentUniverse) ? kSingleDivisionWatchStandingsScreen
                                                                       : kWatchStandingsScreen;
  if (control == kWatchLeagueOtherLeagueButton) {
    WatchedLeague = WatchedLeague == 0 ? 1 : 0;
    // The old place is an index into the other league's schedule, so the list starts over.
    // ShownLeagueRecord changes at the next WatchLeagueInit.
    ResetWatchLeagueList();
  }
  return kKeepScreen;
}

bool OfferToScrollBar() { return ResultList().HitTest(); }

void LayOutWatchLeague(ScreenLayout& layout) {
  layout.Background(kWatchLeaguePicture);
  layout.Box(493, 89, 105, 13);
  for (uint32_t row = 0; row < kResultRows; ++row)
    layout.Box(25, 104 + kRowPitch * static_cast<int>(row), 261, 26, kBoxRestore, 87);
  layout.Box(260, 37, 300, 33);
  layout.Button(45, 451, 160);
  layout.Button(255, 451, 130);
  layout.Button(435, 451, 160);
  for (int row = 0; row < 10; ++row) layout.Box(kListIconX, kListIconY + kRowPitch * row, 22, 22);
  for (int row = 0; row < kPreviousRows; ++row) layout.Box(kPreviousIconX, kPreviousIconY + kRowPitch * row, 22, 22);
  layout.LabelUpTo(486, 95, "CURRENT DATE");
  layout.Label(155, 94, "RESULTS");
  for (int k = 0; k < 3; ++k) layout.Label(kListColumns[k] + 4, 94, std::string(1, "RHE"[k]));
  layout.Label(490, 112, "PREVIOUS DAY");
  for (int k = 0; k < 3; ++k) layout.Label(kPreviousColumns[k] + 4, 126, std::string(1, "RHE"[k]));
}

}  // namespace

// Needs the entries in day order, since the first later day or empty entry ends the count.
// Unplayed entries on the way are passed over: days 3, 3, 5, 5, 6 with one day-5 game unplayed
// give 3 for day 5.
uint32_t CountPlayedGames(const LeagueRecord& league, uint16_t day) {
  uint32_t played = 0;
  for (int i = 0; i < kScheduleEntries && !IsEmptyEntry(league.schedule[i]) && league.schedule[i].day.get() <= day;
       ++i)
    if (IsPlayed(league.schedule[i])) ++played;
  return played;
}

GamePanel ResultsListPanel(const LeagueRecord& league, uint32_t first) {
  static const PanelPlaces places{kListIconX,        kListIconY, kListTeamX, kListVisitorY, kListHomeY,
                                  kListColumns,      kListHomeFiguresY};
  GamePanel panel;
  // The list is an unbroken run of played entries: it ends at the first unplayed or empty one, and
  // a start past the schedule's end gives an empty panel.
  for (int row = 0; row < static_cast<int>(kResultRows) && IsShownEntry(league, first); ++row, ++first) {
    const ScheduleEntry& game = league.schedule[first];
    AddGame(panel, game, places, row);
    char date[kCellTextSize];
    FormatShortSeasonDate(game.day.get(), date);
    panel.texts.push_back({kListDateX, kListDateY + kRowPitch * row, date});
  }
  return panel;
}

// From the first entry of that day: the walk to the entry before it would start on an
// earlier day when that entry is the schedule's first.
GamePanel PreviousDayPanel(const LeagueRecord& league, uint16_t currentDay) {
  static const PanelPlaces places{kPreviousIconX, kPreviousIconY,  kPreviousTeamX, kPreviousVisitorY,
                                  kPreviousHomeY, kPreviousColumns, kPreviousHomeFiguresY};
  GamePanel panel;
  // Day 0 has no day before it, and 0 - 1 would become 65535 in uint16_t.
  if (currentDay == 0) return panel;
  const uint16_t day = static_cast<uint16_t>(currentDay - 1);
  int index = FirstScheduleIndexOfDay(league, day);
  // IsShownEntry stands first because it guards the read of the day after it. Games beyond the
  // tenth row, or after the first unplayed one, are left out.
  for (int row = 0; row < kPreviousRows && IsShownEntry(league, static_cast<uint32_t>(index)) &&
                    league.schedule[index].day.get() == day;
       ++row, ++index)
    AddGame(panel, league.schedule[index], places, row);
  return panel;
}

int ShowWatchLeagueView(uint8_t* league, uint8_t* view, int flags) {
  // Set before the step, because clicks during it change both variables, and copied back
  // afterwards so that the caller sees the change.
  WatchedLeague = *league;
  RequestedProgressView = *view;
  const uint32_t result = RunProgressViewStep(kWatchLeagueScreen, flags, PollWatchLeagueView);
  *league = WatchedLeague;
  *view = RequestedProgressView;
  return static_cast<int>(result);
}

void WatchLeagueInit() {
  RestoreScreenPicture(kWatchLeagueScreen, kRedrawRestore, 0);
  SetOptMenuMask(kAllEntries);
  SetOptMenuMask(kOptMusicOnly);
  DrawBottomBar();
  // Has to precede the drawing below, as the scroll bar's total, the name box and both panels read
  // it. A WatchedLeague other than 0 means the second league.
  ShownLeagueRecord = &LeagueAt(WatchedLeague == 0 ? 0 : 1);
  ResultList().Draw();
  DrawControl(kWatchLeagueDateBox);
  DrawListControls();
  DrawMenuBar(ActiveMenuBar);
}

void WatchLeagueCellText(uint32_t control, uint32_t, CellAttributes& a, char* text) {
  a = CellAttributes{kTeamSlot, 0, 0, kAlignLeft, kAlignLeft};
  // Controls without a case, the result rows among them, stay empty; DrawWatchLeagueGames writes
  // the rows' contents.
  text[0] = '\0';
  switch (control) {
    case kWatchLeagueDateBox:
      a = CellAttributes{kScreenTextSlot, kDefaultColour, 0, kAlignLeft, kAlignLeft};
      FormatSeasonDate(Today(), CellOut(text));
      break;
    case kWatchLeagueNameBox:
      CopyFieldToCell(ShownLeagueRecord->leagueName, text);
      ToUpperCase(text);
      break;
    case kWatchLeagueTeamButton:
      ButtonText("WATCH TEAM", a, text);
      break;
    case kWatchLeagueOtherLeagueButton:
      ButtonText("OTHER LEAGUE", a, text);
      break;
    case kWatchStandingsButton:
      ButtonText("WATCH STANDINGS", a, text);
      break;
    default:
      break;
  }
}

// Hands the code back unchanged; this view takes its clicks through PollWatchLeagueView.
uint32_t WatchLeagueEvent(uint32_t code) { return code; }

uint32_t PollWatchLeagueView() { return PollProgressViewInput(WatchLeagueClick, OfferToScrollBar); }

void DrawWatchLeagueGames() {
  // The list area is not restored here, so the caller has to do that first, as DrawListControls
  // does.
  DrawPanel(ResultsListPanel(*ShownLeagueRecord, ListState().firstShown));
  // The panel's right and bottom edges are inclusive, hence the + 1: 422 - 134 + 1 = 289 high and
  // 600 - 380 + 1 = 221 wide. Without this the previous day's texts would be written over those
  // already there.
  DrawBox(kPanelTop, kPanelLeft, kPanelBottom - kPanelTop + 1, kPanelRight - kPanelLeft + 1, kBoxRestore);
  DrawPanel(PreviousDayPanel(*ShownLeagueRecord, Today()));
}

void DrawDayGameIcon(int x, int y) { CopyPicture(WidgetArt[kSun], x, y); }
void DrawNightGameIcon(int x, int y) { CopyPicture(WidgetArt[kMoon], x, y); }

void ResetWatchLeagueList() { ListState().Rewind(); }

void RegisterWatchLeagueView() {
  DefineScreen(kWatchLeagueScreen, LayOutWatchLeague, WatchLeagueInit, WatchLeagueCellText, WatchLeagueEvent);
}

}  // namespace vexo
