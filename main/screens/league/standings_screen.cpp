/*
 * Shows league standings on two screens, one for the three divisions of a league and one for two
 * leagues without divisions; RunStandingsScreen picks between them. For each screen the screen
 * table holds a layout, an init, a cell-text and an event function. Init sorts the standings
 * before drawing, and each row then finds its team by place in divisionOrders. ShownLeague holds
 * the league on view: it is loaded from the caller, flipped by ToggleLeague and written back at
 * the end. Controls are known by number alone, so the order of calls in the layout functions must
 * match the constants in the header.
 */
#include "main/screens/league/standings_screen.h"

#include <span>

#include "main/base/le.h"
#include "main/data/text.h"
#include "main/data/universe_files.h"
#include "main/data/universe_queries.h"
#include "main/platform/images.h"
#include "main/screens/league/standings_cells.h"
#include "main/screens/league/standings_layout.h"
#include "main/season/standings.h"
#include "main/ui/controls.h"
#include "main/ui/fonts.h"
#include "main/ui/menu_bar.h"
#include "main/ui/menus.h"
#include "main/ui/screen_chrome.h"
#include "main/ui/screen_runner.h"
#include "main/ui/text_format.h"

namespace vexo {

namespace {


constexpr uint8_t kAlignLeft = 0, kAlignCentre = 1;
constexpr uint8_t kLeagueNameColour = 5;


UniverseRecord& Universe() { return *CurrentUniverse; }

// Any nonzero ShownLeague counts as the second league, so the result is a valid index of 0 or 1.
int ShownLeagueIndex() { return ShownLeague == 0 ? 0 : 1; }
const LeagueRecord& LeagueAt(int league) { return league == 0 ? *FirstLeague : *SecondLeague; }

// The Opt menu items that mean nothing here: player info, the three statistics views,
// team selection and head-to-head statistics.
void LimitOptMenu() {
  SetOptMenuMasks({kOptNoPlayerInfo, kOptNoStatisticsViews, kOptNoTeamChange, kOptNoHeadToHead});
}

// Sorting comes before drawing because RowText looks teams up by their place, not by their record.
void InitScreen() {
  SortAllStandings();
  LimitOptMenu();
  DrawScreenFrame();
}

// Goes back to all entries before the limits are set, so a redraw ends with the same menu whatever
// mask was in force before.
void RestartOptMenu() {
  SetOptMenuMask(kAllEntries);
  LimitOptMenu();
}

// The menu bar opens under the pointer whenever a button is down on it (also on Escape
// and in an idle poll), else from the keyboard on Escape.
uint32_t OpenStandingsMenuBar(uint32_t code) {
  // The pointer is tested first, so Escape pressed while a button is down on the bar still opens
  // it for the pointer (1) and not for the keyboard (0).
  if (HitTestMenuBar(ActiveMenuBar) != 0 && GetMouseButtonState() != 0) return RunMenuBar(1);
  return code == kEventEscape ? RunMenuBar(0) : kKeepScreen;
}

// Codes both screens answer alike; Enter and clicks are each screen's own. Both show the
// help of the divisions screen.
uint32_t CommonEvent(const ScreenChrome& chrome, uint32_t code) {
  // These three codes may open the menu bar, and its result is settled with the chrome of the
  // calling screen. Any other code goes to HandleCommonCode; one that it has no answer for keeps
  // the screen.
  if (code == kEventNone || code == kEventButtonHeld || code == kEventEscape)
    return SettleMenuResult(chrome, OpenStandingsMenuBar(code));
  return HandleCommonCode(chrome, code).value_or(kKeepScreen);
}

// Replaces all the attributes, not just the alignment: on the single-division screen the cell
// arrives with kTeamSlot and leaves with kScreenTextSlot.
void CurrentDateText(CellAttributes& a, char* text) {
  a = CellAttributes{kScreenTextSlot, 0, 0, kAlignCentre, kAlignCentre};
  FormatSeasonDate(Universe().currentDay.get(), CellOut(text));
  CapitalizeAfterSpaceOrPeriod(text);
}

void LeagueNameText(const LeagueRecord& league, char* text) {
  CopyFieldToCell(league.leagueName, text);
  ToUpperCase(text);
}

// The narrow box beside a league's rows holds its short name; the full name would run
// over the rows.
void LeagueShortNameText(const LeagueRecord& league, char* text) {
  CopyFieldToCell(league.leagueShortName, text);
  ToUpperCase(text);
  CapitalizeAfterSpaceOrPeriod(text);
}

// Screen 0's row controls: block, then place in the division.
bool IsRow(uint32_t control) { return control < 3 * kStandingsRowsPerBlock; }
int BlockOf(uint32_t control) { return static_cast<int>(control / kStandingsRowsPerBlock); }

// Position counts from 0 within the division, so position == 0 tells FormatStandingsCell that the
// row belongs to the leader.
void RowText(int league, int division, uint32_t position, uint32_t cell, CellAttributes& a, char* text) {
  const uint8_t team = LeagueAt(league).divisionOrders[division][position];
  FormatStandingsCell(Universe(), league, team, position == 0, cell, a, CellOut(text));
}

uint32_t ToggleLeague() {
  // The highlighted button is presented before the league changes; without that the full redraw
  // below would paint over it unseen.
  DrawControlHighlighted(kOtherLeagueButton);
  PresentScreenImage(0);
  ShownLeague = ShownLeague == 0 ? 1 : 0;
  // From the background up: a glyph may reach below its 12-row cell, which restores
  // only the cell itself.
  RedrawStandings(1);
  PresentScreenImage(0);
  // With no current control, a further click does not toggle again until the button has become the
  // current control once more.
  CurrentControlIndex = kNoControl;
  return kKeepScreen;
}

// The callbacks take no argument, so the lambdas fix the kind of redraw: one loads the picture
// anew, the other starts from the background already kept.
constexpr ScreenChrome kDivisionsChrome{.screen = kStandingsScreen,
                                        .redraw = [] { RedrawStandings(kRedrawReload); },
                                        .restore = [] { RedrawStandings(kRedrawRestore); }};
constexpr ScreenChrome kSingleDivisionChrome{.screen = kSingleDivisionStandingsScreen,
                                             .redraw = [] { RedrawSingleDivisionStandings(kRedrawReload); },
                                             .restore = [] { RedrawSingleDivisionStandings(kRedrawRestore); },
                                             .helpTopic = kStandingsScreen};

}  // namespace

uint32_t RunStandingsScreen(uint8_t* league) {
  // Must be set before RunScreen, since the cell text reads ShownLeague as soon as the rows are
  // drawn.
  ShownLeague = *league;
  const uint32_t result =
      RunScreen(IsSingleDivisionUniverse(Universe()) ? kSingleDivisionStandingsScreen : kStandingsScreen);
  *league = ShownLeague;
  return result;
}

void StandingsInit() { InitScreen(); }

void RedrawStandings(int kind) {
  RestartOptMenu();
  RedrawScreen(kStandingsScreen, kind, kStandingsPicture);
}

void StandingsCellText(uint32_t control, uint32_t cell, CellAttributes& a, char* text) {
  if (IsRow(control)) {
    // Control 13 is block 13 / 8 = 1 and place 13 % 8 = 5, the sixth row of the middle block.
    // kBlockDivisions then turns the block into a division, here 2, because the blocks do not
    // stand in division order.
    const int block = BlockOf(control);
    RowText(ShownLeagueIndex(), kBlockDivisions[block], control % kStandingsRowsPerBlock, cell, a, text);
    return;
  }
  // Defaults for the boxes below the rows; a case changes only what differs, except the date,
  // which sets everything itself.
  a = CellAttributes{kScreenTextSlot, 0, 0, kAlignLeft, kAlignLeft};
  switch (control) {
    case kStandingsDateBox:
      CurrentDateText(a, text);
      break;
    case kOtherLeagueButton:
      a.fontSlot = kMenuTitleSlot;
      CopyText("OTHER LEAGUE", CellOut(text));
      break;
    case kStandingsLeagueNameBox:
      a.fontSlot = kTeamSlot;
      LeagueNameText(LeagueAt(ShownLeagueIndex()), text);
      break;
    default:
      break;
  }
}

uint32_t StandingsEvent(uint32_t code) {
  // The click code does not say what was hit, so the control is taken from CurrentControlIndex.
  // Clicks on rows and boxes do nothing.
  if (code == kEventClick) return CurrentControlIndex == kOtherLeagueButton ? ToggleLeague() : kKeepScreen;
  return CommonEvent(kDivisionsChrome, code);
}

void SingleDivisionStandingsInit() { InitScreen(); }

void RedrawSingleDivisionStandings(int kind) {
  RestartOptMenu();
  RedrawScreen(kSingleDivisionStandingsScreen, kind, kSingleDivisionStandingsPicture);
}

void SingleDivisionStandingsCellText(uint32_t control, uint32_t cell, CellAttributes& a, char* text) {
  if (control < 2 * kSingleDivisionRowsPerLeague) {
    // With ten rows to a league, control 13 is the second league (13 / 10 = 1) at position 3, its
    // fourth place. The division is 0 for both leagues, as there are no others here.
    const uint32_t position = control % kSingleDivisionRowsPerLeague;
    RowText(static_cast<int>(control / kSingleDivisionRowsPerLeague), 0, position, cell, a, text);
    return;
  }
  a = CellAttributes{kTeamSlot, 0, 0, kAlignLeft, kAlignLeft};
  switch (control) {
    case kSingleDivisionDateBox:
      CurrentDateText(a, text);
      break;
    case kSingleDivisionUniverseNameBox:
      CopyFieldToCell(Universe().universeTitle, text);
      ToUpperCase(text);
      break;
    case kFirstLeagueStandingsNameBox:
    case kSecondLeagueStandingsNameBox:
      a.colour = kLeagueNameColour;
      LeagueShortNameText(LeagueAt(control == kFirstLeagueStandingsNameBox ? 0 : 1), text);
      break;
    default:
      break;
  }
}

uint32_t SingleDivisionStandingsEvent(uint32_t code) {
  // This screen has no button of its own, so a click ends here and does not reach the common
  // codes.
  if (code == kEventClick) return kKeepScreen;
  return CommonEvent(kSingleDivisionChrome, code);
}

namespace {

// Column titles over a block of rows whose first row is at `top`, with the block's name
// over the team names.
void AddColumnTitles(ScreenLayout& layout, int left, int top, const char* name) {
  static const char* const titles[kStandingsColumnCount] = {"",   "W",   "L",    "PCT", "GB",
                                                            "L10", "STRK", "HOME", "ROAD"};
  const int y = top - 8;
  // Labels are centred on the x they are given, hence the midpoints. kStandingsCellStarts holds
  // screen positions, not offsets from left.
  layout.Label((left + kStandingsCellStarts[0]) / 2, y, name);
  for (uint32_t c = kWinsColumn; c < kStandingsColumnCount; ++c) {
    // A column runs from the start before it to its own entry in kStandingsCellStarts. The last
    // column has no such entry and ends at the right edge of the row.
    const int end = c == kRoadColumn ? left + kRowsWidth : kStandingsCellStarts[c];
    layout.Label((kStandingsCellStarts[c - 1] + end) / 2, y, titles[c]);
  }
}

void LayOutDivisions(ScreenLayout& layout) {
  layout.Background(kStandingsPicture);
  for (int top : kBlockTops)
    for (uint32_t k = 0; k < kStandingsRowsPerBlock; ++k)
      AddStandingsRow(layout, kRowsLeft, top + kRowPitch * static_cast<int>(k), kRowHeight);
  // The 24 rows above took the numbers 0 to 23, so these three calls make the date box 24, the
  // league button 25 and the name box 26. A control added before them would shift all three.
  layout.Box(22, 426, 146, 13);
  layout.Button(250, 451, 140);
  layout.Box(305, 45, 334, 30);
  const char* const names[3] = {"EAST", "CENTRAL", "WEST"};  // divisions 0, 2, 1
  for (int block = 0; block < 3; ++block) AddColumnTitles(layout, kRowsLeft, kBlockTops[block], names[block]);
  layout.Label(95, 414, "CURRENT DATE");
}

void LayOutLeagues(ScreenLayout& layout) {
  layout.Background(kSingleDivisionStandingsPicture);
  for (int top : kLeagueTops)
    for (uint32_t k = 0; k < kSingleDivisionRowsPerLeague; ++k)
      AddStandingsRow(layout, kWideRowsLeft, top + kWideRowPitch * static_cast<int>(k), kWideRowHeight);
  // After the 20 rows come the date box (20), the universe name (21) and the two narrow boxes for
  // the short league names (22 and 23), again in the order of the header.
  layout.Box(29, 426, 146, 13);
  layout.Box(275, 45, 350, 30);
  layout.Box(145, 80, 38, 26);
  layout.Box(145, 239, 38, 26);
  for (int top : kLeagueTops) AddColumnTitles(layout, kWideRowsLeft, top, "TEAM");
  layout.Label(102, 414, "CURRENT DATE");
}

}  // namespace

void RegisterStandingsScreens() {
  DefineScreen(kStandingsScreen, LayOutDivisions, StandingsInit, StandingsCellText, StandingsEvent);
  DefineScreen(kSingleDivisionStandingsScreen, LayOutLeagues, SingleDivisionStandingsInit,
               SingleDivisionStandingsCellText, SingleDivisionStandingsEvent);
}

}  // namespace vexo
