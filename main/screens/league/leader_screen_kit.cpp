/*
 * Runs whichever leader screen was started last, reached through the Shown pointer, so
 * StartLeaderScreen has to come before the other handlers. A click becomes a change to Leaders,
 * then a new sort or build of LeaderList, and ActOnClick redraws if the screen stays. The
 * cell-text handler reads the same settings and list, adding the scroll offsets to a control's
 * place to find the entry and column. Functions that change the list do not draw it; that is left
 * to the click path or the caller.
 */
#include "main/screens/league/leader_screen_kit.h"

#include <array>
#include <memory>
#include <span>
#include <string>

#include "main/base/paths.h"
#include "main/data/player.h"
#include "main/data/player_sort.h"
#include "main/data/roster.h"
#include "main/data/screen_numbers.h"
#include "main/data/team.h"
#include "main/data/team_cache.h"
#include "main/data/team_names.h"
#include "main/data/text.h"
#include "main/frontend/services.h"
#include "main/frontend/team_choosers.h"
#include "main/platform/images.h"
#include "main/screens/league/team_calendar.h"
#include "main/ui/controls.h"
#include "main/ui/fonts.h"
#include "main/ui/menus.h"
#include "main/ui/screen_chrome.h"
#include "main/ui/screen_runner.h"
#include "main/ui/text_format.h"

namespace vexo {
namespace {

constexpr uint8_t kButtonSlot = 3, kButtonColour = 82;
constexpr uint8_t kClearedCentre = 100;
// Results 1000 to 1015 are the group buttons, and cancel is the number just after them.
constexpr uint32_t kFirstGroupChoice = 1000, kGroupChoices = 16, kCancelGroupChoice = 1016;
// The leaders' position group of each button of the position filter pop-up, in the
// pop-up's control order: its four columns, one a line, each read down.
constexpr std::array<uint8_t, kGroupChoices> kGroupOfChoice{
    kAllBattersGroup,  kStarterRole,  kFirstBase,  kLeftField,
    kAllPitchersGroup, kCloserRole,   kSecondBase, kCenterField,
    kInfieldGroup,     kRelieverRole, kThirdBase,  kRightField,
    kOutfieldGroup,    kCatcher,      kShortstop,  kDesignatedHitter};

// The screen started last: the chrome's routines and the redraws act on it.
const LeaderScreen* Shown = nullptr;

// Built anew on each call, so the bar takes the list's present size after a rebuild.
ScrollList RowList() {
  static uint8_t noHighlight = kNoHighlight;
  return {Shown->rowBar, 0, kLeaderRows, static_cast<uint32_t>(LeaderList.size()), Leaders.firstRow,
          Leaders.rowThumb, noHighlight};
}
ScrollList ColumnList() {
  static uint8_t noHighlight = kNoHighlight;
  return {HorizontalBar(297, 585, 266), kLeaderFirstHeader, kLeaderHeaders, Leaders.columnCount, Leaders.firstColumn,
          Leaders.columnThumb, noHighlight};
}

void LimitOptMenu() { SetOptMenuMasks({kAllEntries, kOptNoStatisticsViews, kOptNoTeamChange, kOptNoHeadToHead}); }

void DrawOwn() {
  RowList().Draw();
  ColumnList().Draw();
  Shown->drawChoices();
}

// The headers, MOST and LEAST and the scroll bars are alike on both screens; every other
// control is the screen's.
uint32_t Act(uint32_t control) {
  if (control >= kLeaderFirstHeader && control < kLeaderFirstHeader + kLeaderHeaders) {
    // With firstColumn 10, a click on control 14 chooses column 12. A header past the last column
    // leaves the sort column alone, though the list is still sorted.
    const uint32_t column = Leaders.firstColumn + control - kLeaderFirstHeader;
    if (column < Leaders.columnCount) Leaders.sortColumn = static_cast<uint8_t>(column);
    Shown->sort();
  } else if (control == kLeaderMost || control == kLeaderLeast) {
    Leaders.descending = control == kLeaderMost ? 1 : 0;
    Shown->sort();
  } else if (IsVerticalScrollCode(control)) {
    RowList().Apply(control, false);
  } else if (IsScrollCode(control)) {
    ColumnList().Apply(control, false);
  } else {
    return Shown->act(control);
  }
  return kKeepScreen;
}

uint32_t ActOnClick(uint32_t control) {
  const uint32_t result = Act(control);
  // Asked after the click has acted, so the screen can choose the mode from the changed settings.
  const int mode = Shown->redrawAfter(control);
  if (result == kKeepScreen && mode != kLeaderRedrawnAlready) RedrawLeaderScreen(mode, false);
  return result;
}

// Coming back from help puts the list at its top; after printing or a player card it stays where
// it was.
void RedrawAfterHelp() { RedrawLeaderScreen(kRedrawReload, true); }
void RestoreAfterPrint() { RedrawLeaderScreen(kRedrawRestore, false); }
void RedrawAfterCard() { RedrawLeaderScreen(kRedrawReload, false); }
// The row comes from CurrentControlIndex, not the argument. A control that is not a list row is
// turned away by ShowLeaderPlayerCard.
uint32_t PlayerCard(uint32_t) { return ShowLeaderPlayerCard(CurrentControlIndex, RedrawAfterCard); }

bool OnScrollBar() { return RowList().HitTest() || ColumnList().HitTest(); }

}  // namespace

void BuildLeaderScreenList() {
  BuildLeaderList();
  Shown->sort();
}

void ChooseLeaderLeague(uint8_t league) {
  Leaders.league = league;
  ResetLeaderRowScroll();
  BuildLeaderScreenList();
}

// The replaced filter is saved before it is overwritten; a second call in a row would save ALL
// PLAYERS itself.
void ShowAllLeaderPlayers() {
  Leaders.savedFilter = Leaders.filter;
  Leaders.filter = kLeaderAllPlayers;
  BuildLeaderScreenList();
}

void StartLeaderScreen(const LeaderScreen& screen, void (*settings)(), int mode) {
  // Set first because the build below sorts through Shown.
  Shown = &screen;
  LimitOptMenu();
  // Defaults go in before the screen's own settings, so nothing chosen on an earlier visit
  // survives.
  Leaders = LeaderSettings{};
  settings();
  // BuildLeaderList keeps the old list when a selection has no players, so without this the
  // entries of an earlier screen could appear here.
  LeaderList.clear();
  BuildLeaderScreenList();
  ResetLeaderScroll();
  RedrawLeaderScreen(mode, false);
  CurrentControlIndex = kNoControl;
}

void RedrawLeaderScreen(int mode, bool resetRows) {
  LimitOptMenu();
  // Has to come before the drawing, which places the row bar from these values.
  if (resetRows) ResetLeaderRowScroll();
  CurrentControlIndex = kNoControl;
  RedrawScreen(Shown->number, mode, Shown->picture, DrawOwn);
  PresentScreenImage(0);
}

void LeaderScreenCellText(uint32_t control, uint32_t cell, CellAttributes& a, char* text) {
  const LeaderScreen& screen = *Shown;
  const std::span<char> out = CellOut(text);
  if (control < kLeaderRows) {
    LeaderEntryCell(control, cell, a, text);
    if (cell < 4 || Leaders.firstRow + control >= LeaderList.size()) return;
    // Cells 0 to 3 name the entry, so the figures start at cell 4: with firstColumn 5, cell 6
    // shows column 7.
    const uint32_t column = Leaders.firstColumn + cell - 4;
    if (column >= Leaders.columnCount) return;
    screen.value()(LeaderList[Leaders.firstRow + control], static_cast<int>(column), Leaders.split, out);
    // The sorted column gets its own alignment value, which sets it apart from its neighbours.
    if (column == Leaders.sortColumn) a.alignment = kClearedCentre;
    return;
  }
  a = CellAttributes{kButtonSlot, kButtonColour, 0, 1, 1};
  if (control < kLeaderFirstHeader + kLeaderHeaders) {
    CopyText(screen.title(Leaders.kind, static_cast<int>(Leaders.firstColumn + control - kLeaderFirstHeader)), out);
  } else if (control < screen.buttonsEnd) {
    a.alignment = 0;
    CopyText(screen.buttonText(control).c_str(), out);
  } else {
    a.fontSlot = 255;  // past the buttons the picture carries the names
  }
}

uint32_t LeaderScreenEvent(uint32_t code) {
  const ScreenChrome chrome{.screen = Shown->number,
                            .redraw = RedrawAfterHelp,
                            .restore = RestoreAfterPrint,
                            .playerCard = PlayerCard};
  const uint32_t result = DispatchScreenEvent(chrome, {.click = ActOnClick, .onScrollBar = OnScrollBar}, code);
  // The next start builds the list afresh, so nothing is lost by dropping it on leaving.
  if (result != kKeepScreen) LeaderList = {};
  return result;
}

void LeaderEntryCell(uint32_t row, uint32_t cell, CellAttributes& a, char* text) {
  const std::span<char> out = CellOut(text);
  a = CellAttributes{kScreenTextSlot, 0, 255, 0, 0};
  // The place shown counts through the whole list: with firstRow 24, row 3 is entry 27 and reads
  // 28. Rows past the end keep their attributes but get no text.
  const uint32_t e = Leaders.firstRow + row;
  if (e >= LeaderList.size()) return;
  const PlayerRecord& entry = LeaderList[e];
  const bool byTeam = Leaders.filter == kLeaderByTeam;
  if (cell >= 2) a.alignment = 1;
  switch (cell) {
    case 0:
      FormatUnsigned(e + 1, out);
      break;
    case 1:
      if (byTeam) {
        CopyText(TeamNameOfCode(entry.teamCode).c_str(), out);
      } else {
        FormatPlayerShortName(entry, out);
      }
      break;
    case 2:
      if (!byTeam) CopyText(TeamAbbreviationOfCode(entry.teamCode).c_str(), out);
      break;
    case 3:
      if (byTeam) break;
      if (IsPitcher(entry)) {
        CopyHandLetter(ThrowsHand(entry), out);
      } else {
        CopyPositionAbbreviation(entry.position1, out);
      }
      break;
    default:
      break;
  }
}

// A list entry is a copy that does not record its slot, so the player is looked up by name in
// block 0 of the cached team, ignoring case; the first match wins. Team totals, empty rows and
// players no longer found keep the screen as it is.
uint32_t ShowLeaderPlayerCard(uint32_t row, void (*redraw)()) {
  const uint32_t e = Leaders.firstRow + row;
  if (row >= kLeaderRows || Leaders.filter == kLeaderByTeam || e >= LeaderList.size()) return kKeepScreen;
  const PlayerRecord& entry = LeaderList[e];
  if (!IsSlotInUse(entry)) return kKeepScreen;
  auto team = std::make_unique<TeamRecord>();
  if (CopyTeamFromCache(TeamSlotFromCodeByte(entry.teamCode), *team) == 0) return kKeepScreen;
  for (int slot = 0; slot < kPlayersPerBlock; ++slot) {
    const PlayerRecord& p = team->blocks[0].players[slot];
    if (!EqualIgnoringCase(FieldString(p.lastName), FieldString(entry.lastName)) ||
        !EqualIgnoringCase(FieldString(p.firstName), FieldString(entry.firstName)))
      continue;
    const uint32_t result = FrontendServiceTable().showPlayerCard(*team, slot);
    // The redraw is needed only when this screen stays; any other result goes to the caller to
    // leave with.
    if (result == kKeepScreen) redraw();
    return result;
  }
  return kKeepScreen;
}

uint32_t ChooseLeaderPosition(uint32_t (*columns)(uint8_t kind), void (*sort)()) {
  CopyBytes(FrontImage, BackgroundImage, kImageBytes);
  const uint32_t result = RunScreen(kPositionFilterScreen);
  // Undoes the copy made before the pop-up. It stands ahead of the returns so that cancelling and
  // leaving get it too.
  CopyBytes(BackgroundImage, FrontImage, kImageBytes);
  if (result == kCancelGroupChoice) return kKeepScreen;
  // Any result outside the group buttons belongs to the caller and changes no setting.
  if (result < kFirstGroupChoice || result >= kFirstGroupChoice + kGroupChoices) return result;
  // The table follows the control order: result 1006 is index 6, second base.
  Leaders.positionGroup = kGroupOfChoice[result - kFirstGroupChoice];
  const bool pitchers = IsPitcherGroup(Leaders.positionGroup);
  // Column numbers mean different things for pitchers and batters, so a change of class resets the
  // sort column, kind and column count together. Within the same class the present kind and column
  // stay.
  if (pitchers != (Leaders.playerClass == kLeaderPitchers)) {
    Leaders.sortColumn = 1;
    Leaders.kind = pitchers ? kLeaderPitching : kLeaderBatting;
    Leaders.playerClass = pitchers ? kLeaderPitchers : kLeaderBatters;
    Leaders.columnCount = columns(Leaders.kind);
  }
  Leaders.savedFilter = Leaders.filter;
  Leaders.filter = kLeaderByPosition;
  ResetLeaderRowScroll();
  BuildLeaderList();
  sort();
  return kKeepScreen;
}

uint32_t ChooseLeaderTeam() { return ChooseTeam("CHOOSE A TEAM"); }

}  // namespace vexo
