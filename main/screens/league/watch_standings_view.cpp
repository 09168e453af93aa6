/*
 * Runs two standings screens one step at a time for a caller that keeps the watched league and the
 * wanted view as bytes. A step loads the bytes it is given into WatchedLeague and
 * RequestedProgressView, runs the screen with its own poll function and copies the same bytes
 * back. The click handlers therefore answer by changing those two globals, not through their
 * return value. The layouts fix the control numbers, and the cell text functions divide a row's
 * number back into block and place. Each init sorts the standings before it draws.
 */
#include "main/screens/league/watch_standings_view.h"

#include <span>
#include <string>

#include "main/base/le.h"
#include "main/data/text.h"
#include "main/data/universe_files.h"
#include "main/screens/league/season_progress_views.h"
#include "main/screens/league/standings_cells.h"
#include "main/screens/league/standings_layout.h"
#include "main/season/season_hooks.h"
#include "main/season/standings.h"
#include "main/ui/controls.h"
#include "main/ui/fonts.h"
#include "main/ui/menus.h"
#include "main/ui/screen_chrome.h"
#include "main/ui/screen_runner.h"
#include "main/ui/text_format.h"

namespace vexo {

namespace {


constexpr uint8_t kAlignLeft = 0, kAlignCentre = 1;
constexpr uint8_t kLeagueShortNameColour = 5;
constexpr uint8_t kPlainColour = 0, kDefaultColour = 255;


const LeagueRecord& LeagueAt(int league) { return league == 0 ? *FirstLeague : *SecondLeague; }
// Folds the byte to 0 or 1, so a nonzero value of any size means the second league here and in the
// switch of leagues.
int WatchedLeagueIndex() { return WatchedLeague == 0 ? 0 : 1; }


// Player info and music stay on the Opt menu.
void LimitOptMenu() {
  SetOptMenuMask(kAllEntries);
  SetOptMenuMasks({kOptEightEntries, kOptNoStatisticsViews, kOptNoPrint, kOptNoTeamChange, kOptNoHeadToHead});
}

// From the background up: a glyph may reach past its cell, and a redraw of a cell
// restores only the cell itself.
void InitView(int screen) {
  LimitOptMenu();
  // The sort has to come before the redraw, because RowText takes each team from the stored
  // division order while the rows are being drawn.
  SortAllStandings();
  RedrawScreen(screen, kRedrawRestore, 0);
}

// The date is written into the cell first and then capitalized in place. The colour is a parameter
// because the two screens differ: one passes 0, the other 255.
void DateText(uint8_t colour, CellAttributes& a, char* text) {
  a = CellAttributes{kScreenTextSlot, colour, 0, kAlignCentre, kAlignCentre};
  FormatSeasonDate(CurrentUniverse->currentDay.get(), CellOut(text));
  CapitalizeAfterSpaceOrPeriod(text);
}

void ButtonText(const char* name, CellAttributes& a, char* text) {
  a = CellAttributes{kMenuTitleSlot, 0, 0, kAlignCentre, kAlignCentre};
  CopyText(name, CellOut(text));
}

// The position counts from 0 within the division and picks the team from the division's order. The
// formatter is told separately when the row is the first, so position 0 must stay the top row of a
// block.
void RowText(int league, int division, uint32_t position, uint32_t cell, CellAttributes& a, char* text) {
  const uint8_t team = LeagueAt(league).divisionOrders[division][position];
  FormatStandingsCell(*CurrentUniverse, league, team, position == 0, cell, a, CellOut(text));
}

uint32_t WatchStandingsClick(uint32_t control) {
  // Rows and text boxes leave here, so only a real button is shown pressed.
  if (control != kWatchLeagueButton && control != kWatchOtherLeagueButton && control != kWatchTeamButton)
    return kKeepScreen;
  PressViewButton(control);
  if (control == kWatchLeagueButton) RequestedProgressView = kWatchLeagueScreen;
  if (control == kWatchTeamButton) RequestedProgressView = kWatchTeamScreen;
  // Changes the league but leaves the requested view alone, so the caller stays on this screen
  // with the other league.
  if (control == kWatchOtherLeagueButton) WatchedLeague = WatchedLeagueIndex() == 0 ? 1 : 0;
  return kKeepScreen;
}

uint32_t SingleDivisionWatchStandingsClick(uint32_t control) {
  if (control != kSingleDivisionWatchLeagueButton && control != kSingleDivisionWatchTeamButton) return kKeepScreen;
  PressViewButton(control);
  // The test above lets only two buttons through, so whatever is not the league button is the team
  // button. A third button would need its own case here.
  RequestedProgressView = control == kSingleDivisionWatchLeagueButton ? kWatchLeagueScreen : kWatchTeamScreen;
  return kKeepScreen;
}

// The order of these calls has to match the control constants: 24 rows take 0 to 23, then come the
// date box 24, the buttons 25 to 27 and the league name 28.
void LayOutDivisions(ScreenLayout& layout) {
  layout.Background(kStandingsPicture);
  for (int top : kBlockTops)
    for (uint32_t k = 0; k < kWatchStandingsRowsPerBlock; ++k)
      AddStandingsRow(layout, kRowsLeft, top + kRowPitch * static_cast<int>(k), kRowHeight);
  layout.Box(22, 426, 146, 13);
  layout.Button(45, 451, 160);
  layout.Button(255, 451, 130);
  layout.Button(435, 451, 160);
  layout.Box(305, 45, 334, 30);
}

// Here the 20 rows take 0 to 19, followed by the date box 20, the two buttons 21 and 22, the
// universe name 23 and the two league names 24 and 25.
void LayOutLeagues(ScreenLayout& layout) {
  layout.Background(kSingleDivisionStandingsPicture);
  for (int top : kLeagueTops)
    for (uint32_t k = 0; k < kSingleDivisionWatchRowsPerLeague; ++k)
      AddStandingsRow(layout, kWideRowsLeft, top + kWideRowPitch * static_cast<int>(k), kWideRowHeight);
  layout.Box(29, 426, 146, 13);
  layout.Button(103, 451, 160);
  layout.Button(377, 451, 160);
  layout.Box(275, 45, 350, 30);
  layout.Box(145, 80, 38, 26);
  layout.Box(145, 239, 38, 26);
}

}  // namespace

int ShowWatchStandingsView(uint8_t* league, uint8_t* view, int flags) {
  WatchedLeague = *league;
  RequestedProgressView = *view;
  const uint32_t result = RunProgressViewStep(kWatchStandingsScreen, flags, PollWatchStandingsView);
  *league = WatchedLeague;
  *view = RequestedProgressView;
  return static_cast<int>(result);
}

// Takes no league byte: both leagues are on the screen, and its click handler never changes
// WatchedLeague.
int ShowSingleDivisionWatchStandingsView(uint8_t* view, int flags) {
  RequestedProgressView = *view;
  const uint32_t result =
      RunProgressViewStep(kSingleDivisionWatchStandingsScreen, flags, PollSingleDivisionWatchStandingsView);
  *view = RequestedProgressView;
  return static_cast<int>(result);
}

void WatchStandingsInit() { InitView(kWatchStandingsScreen); }

void WatchStandingsCellText(uint32_t control, uint32_t cell, CellAttributes& a, char* text) {
  if (control < 3 * kWatchStandingsRowsPerBlock) {
    // Control 19, for example, is block 19 / 8 = 2 and position 19 % 8 = 3, the fourth place of
    // the bottom block. kBlockDivisions then gives the division, since the blocks do not stand in
    // division order.
    const int block = static_cast<int>(control / kWatchStandingsRowsPerBlock);
    RowText(WatchedLeagueIndex(), kBlockDivisions[block], control % kWatchStandingsRowsPerBlock, cell, a, text);
    return;
  }
  // Set before the switch, so that a control without a case shows empty text. The league name
  // keeps these attributes, while the date and the buttons replace them.
  a = CellAttributes{kTeamSlot, 0, 0, kAlignLeft, kAlignLeft};
  text[0] = '\0';
  switch (control) {
    case kWatchStandingsDateBox:
      DateText(kPlainColour, a, text);
      break;
    case kWatchLeagueButton:
      ButtonText("WATCH LEAGUE", a, text);
      break;
    case kWatchOtherLeagueButton:
      ButtonText("OTHER LEAGUE", a, text);
      break;
    case kWatchTeamButton:
      ButtonText("WATCH TEAM", a, text);
      break;
    case kWatchStandingsLeagueNameBox:
      CopyFieldToCell(LeagueAt(WatchedLeagueIndex()).leagueName, text);
      ToUpperCase(text);
      break;
    default:
      break;
  }
}

uint32_t WatchStandingsEvent(uint32_t code) { return code; }

uint32_t PollWatchStandingsView() { return PollProgressViewInput(WatchStandingsClick); }

void SingleDivisionWatchStandingsInit() { InitView(kSingleDivisionWatchStandingsScreen); }

void SingleDivisionWatchStandingsCellText(uint32_t control, uint32_t cell, CellAttributes& a, char* text) {
  if (control < 2 * kSingleDivisionWatchRowsPerLeague) {
    // Control 13 is league 13 / 10 = 1 and position 3. The division passed on is 0 for both
    // leagues, the only one they have here.
    const int league = static_cast<int>(control / kSingleDivisionWatchRowsPerLeague);
    RowText(league, 0, control % kSingleDivisionWatchRowsPerLeague, cell, a, text);
    return;
  }
  a = CellAttributes{kTeamSlot, 0, 0, kAlignLeft, kAlignLeft};
  text[0] = '\0';
  switch (control) {
    case kSingleDivisionWatchDateBox:
      DateText(kDefaultColour, a, text);
      break;
    case kSingleDivisionWatchLeagueButton:
      ButtonText("WATCH LEAGUE", a, text);
      break;
    case kSingleDivisionWatchTeamButton:
      ButtonText("WATCH TEAM", a, text);
      break;
    case kSingleDivisionWatchUniverseNameBox:
      CopyFieldToCell(CurrentUniverse->universeTitle, text);
      ToUpperCase(text);
      break;
    case kFirstLeagueWatchNameBox:
    case kSecondLeagueWatchNameBox:
      // Only the colour differs from the defaults set above, so it must be changed after them.
      a.colour = kLeagueShortNameColour;
      CopyFieldToCell(LeagueAt(control == kFirstLeagueWatchNameBox ? 0 : 1).leagueShortName, text);
      ToUpperCase(text);
      break;
    default:
      break;
  }
}

uint32_t SingleDivisionWatchStandingsEvent(uint32_t code) { return code; }

uint32_t PollSingleDivisionWatchStandingsView() { return PollProgressViewInput(SingleDivisionWatchStandingsClick); }

void RegisterWatchStandingsViews() {
  DefineScreen(kWatchStandingsScreen, LayOutDivisions, WatchStandingsInit, WatchStandingsCellText, WatchStandingsEvent);
  DefineScreen(kSingleDivisionWatchStandingsScreen, LayOutLeagues, SingleDivisionWatchStandingsInit,
               SingleDivisionWatchStandingsCellText, SingleDivisionWatchStandingsEvent);
}

}  // namespace vexo
