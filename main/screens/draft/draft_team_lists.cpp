/*
 * Runs two scrolling lists of teams, one for each league, with two columns of ticks whose meaning
 * comes from a TeamListsKind. StartTeamLists has to run first, as it sets the kind, copies the
 * draft state and builds the lists that drawing and events use. TeamListRow turns a place on the
 * screen into a draft row, which goes to the kind's ticked and toggle functions. Edits go straight
 * into the draft state; the screen's owner compares, puts back and releases the copy on leaving.
 */
#include "main/screens/draft/draft_team_lists.h"

#include <cstring>
#include <optional>
#include <vector>

#include "main/data/league.h"
#include "main/data/screen_numbers.h"
#include "main/data/text.h"
#include "main/data/universe_files.h"
#include "main/gm/draft/draft_state.h"
#include "main/platform/images.h"
#include "main/ui/controls.h"
#include "main/ui/menu_bar.h"
#include "main/ui/screen_chrome.h"
#include "main/ui/screen_runner.h"
#include "main/ui/scroll_bars.h"

namespace vexo {

namespace {

constexpr int kFirstTickY = 121, kRowStep = 25;
constexpr int kTickX[2][2] = {{64, 106}, {356, 398}};
constexpr int kBarX[2] = {280, 572};
constexpr uint32_t kLeagueNames = 24;
constexpr int kGeneralManagerSetUpHelp = 44;

// Points at the caller's own kind, so that object must outlive the screen. Null until
// StartTeamLists has run.
const TeamListsKind* shown = nullptr;
std::optional<DraftState> stateCopy;
// A place in the list is not the team number: if team 2 has no name, index 2 holds team 3.
std::vector<int> teams[2];  // team numbers with a name, by league
ListScrollState scroll[2];

// Built anew for each use, so it has the current list length; the scroll position lasts in
// scroll[list].
ScrollList Scroll(uint32_t list) {
  return ScrollList(VerticalBar(141, 391, kBarX[list]), kTeamListRows * list, kTeamListRows,
                    static_cast<uint32_t>(teams[list].size()), scroll[list]);
}

void BuildTeamLists() {
  const LeagueRecord* leagues[2] = {FirstLeague, SecondLeague};
  for (int league = 0; league < 2; ++league) {
    teams[league].clear();
    // Cleared and rewound before the null test, so a missing league leaves an empty list at its
    // top and nothing from an earlier visit.
    scroll[league].Rewind();
    if (leagues[league] == nullptr) continue;
    for (int t = 0; t < kTeamsPerLeague; ++t)
      if (leagues[league]->teamNames[t][0] != 0) teams[league].push_back(t);
  }
}

void DrawTicks() {
  for (uint32_t list = 0; list < 2; ++list)
    for (uint32_t k = 0; k < kTeamListRows; ++k) {
      const int row = TeamListRow(list, k);
      // Places below the last team have no row and get no ticks.
      if (row < 0) continue;
      for (int column = 0; column < 2; ++column)
        if (shown->ticked(row, column)) DrawTickMark(kTickX[list][column], kFirstTickY + kRowStep * static_cast<int>(k));
    }
  for (uint32_t list = 0; list < 2; ++list) Scroll(list).Draw();
}

void Redraw(int mode) {
  RedrawScreen(shown->screen, mode, shown->picture, DrawTicks);
  PresentRequestFlag = true;
}

void RedrawReloaded() {
  Redraw(kRedrawReload);
  PresentScreenImage(0);
}
void RedrawRestored() { Redraw(kRedrawRestore); }

uint32_t ClickTick(uint32_t control) {
  const uint32_t list = control >= kRightFirstTick ? 1 : 0;
  // The ticks count down the first column, then the second. With 12 rows to a list, offset 14 is
  // place 14 % 12 = 2 in column 14 / 12 = 1.
  const uint32_t offset = control - (list == 0 ? kLeftFirstTick : kRightFirstTick);
  const int row = TeamListRow(list, offset % kTeamListRows);
  if (row < 0) return kKeepScreen;
  shown->toggle(row, static_cast<int>(offset / kTeamListRows));
  Redraw(kRedrawRestore);
  return kKeepScreen;
}

uint32_t PressLists() {
  for (uint32_t list = 0; list < 2; ++list)
    if (Scroll(list).HitTest()) {
      // Only the bar that was hit scrolls, and the redraw then shows names and ticks from the new
      // first row.
      Scroll(list).Apply(CurrentControlIndex, false);
      Redraw(kRedrawRestore);
      break;
    }
  return kKeepScreen;
}

uint32_t Click(uint32_t control) {
  // The ticks of both lists form one unbroken range of controls, two columns for each list.
  if (control >= kLeftFirstTick && control < kRightFirstTick + 2 * kTeamListRows) return ClickTick(control);
  if (control == kTeamListsRestore) {
    PutBackTeamListsCopy();
    Redraw(kRedrawRestore);
  }
  return kKeepScreen;
}

}  // namespace

// Adds the scroll position to the place, then 30 for the second list: team 3 there is row 33.
// Gives -1 for a place past the end or a list above 1, which callers test before using the row.
int TeamListRow(uint32_t list, uint32_t row) {
  if (list > 1) return -1;
  const uint32_t index = scroll[list].firstShown + row;
  return index < teams[list].size() ? static_cast<int>(30 * list) + teams[list][index] : -1;
}

void StartTeamLists(const TeamListsKind& kind) {
  shown = &kind;
  // Must be taken before the first toggle, since it is what edits are compared with and put back
  // to.
  stateCopy = CurrentDraftState;
  BuildTeamLists();
  CurrentControlIndex = kNoControl;
  Redraw(kRedrawOver);
}

void TeamListsCellText(uint32_t control, uint32_t, CellAttributes& a, char* text) {
  a = CellAttributes{4, 6, 255, 0, 0};
  const std::span<char> out(text, kCellTextSize);
  if (control < 2 * kTeamListRows) {
    const int row = TeamListRow(control / kTeamListRows, control % kTeamListRows);
    // A row of -1 picks the first league here, but the test on the next line keeps it from being
    // used.
    const LeagueRecord* league = row >= 30 ? SecondLeague : FirstLeague;
    if (row >= 0 && league != nullptr) CopyText(FieldString(league->teamNames[row % 30]).c_str(), out);
  } else if (control == kLeagueNames || control == kLeagueNames + 1) {
    a.colour = 125;
    a.alignment = 1;
    const LeagueRecord* league = control == kLeagueNames ? FirstLeague : SecondLeague;
    if (league != nullptr) CopyText(FieldString(league->leagueName).c_str(), out);
  } else if (control == kTeamListsRestore) {
    a = CellAttributes{0, 0, 255, 1, 1};
    CopyText("RESTORE", out);
  }
  ToUpperCase(text);
}

// The chrome is built at each event because its screen number and help page depend on the kind
// shown.
uint32_t TeamListsEvent(uint32_t code) {
  const ScreenChrome chrome{shown->screen, RedrawReloaded, RedrawRestored, nullptr, nullptr, nullptr, nullptr,
                            shown->screen == kTeamGeneralManagerScreen ? kGeneralManagerSetUpHelp : kOwnHelp};
  return DispatchScreenEvent(chrome, {PressLists, Click}, code);
}

bool TeamListsEdited() {
  if (!stateCopy) return false;
  const DraftState& s = CurrentDraftState;
  // Looks only at the two arrays the lists edit. A row that ends with the value it began with is
  // no edit, however often it was clicked.
  return std::memcmp(s.participation, stateCopy->participation, sizeof s.participation) != 0 ||
         std::memcmp(s.givesPlayers, stateCopy->givesPlayers, sizeof s.givesPlayers) != 0;
}

void PutBackTeamListsCopy() {
  // Puts back the whole draft state and keeps the copy, so RESTORE can be used again. Does nothing
  // once the copy is released.
  if (stateCopy) CurrentDraftState = *stateCopy;
}

void ReleaseTeamListsCopy() { stateCopy.reset(); }

// The order of creation sets the control numbers: names of both lists, the two league names,
// RESTORE, then ticks by list, column and row. TeamListsCellText and ClickTick work out rows and
// columns from this order.
void LayOutTeamLists(ScreenLayout& layout, const TeamListsKind& kind) {
  layout.Background(kind.picture);
  const int nameX[2] = {126, 418};
  for (int list = 0; list < 2; ++list)
    for (int k = 0; k < static_cast<int>(kTeamListRows); ++k)
      layout.Box(nameX[list], kFirstTickY - 9 + kRowStep * k, 146, 18);
  layout.Box(50, 62, 225, 18).Box(342, 62, 225, 18);
  layout.Button(250, 451, 139);
  for (int list = 0; list < 2; ++list)
    for (int column = 0; column < 2; ++column) {
      for (int k = 0; k < static_cast<int>(kTeamListRows); ++k)
        layout.Box(kTickX[list][column] - 12, kFirstTickY - 9 + kRowStep * k, 24, 18);
      layout.Label(kTickX[list][column], 96, column == 0 ? kind.firstColumn : kind.secondColumn);
    }
}

}  // namespace vexo
