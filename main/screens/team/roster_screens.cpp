/*
 * Runs the roster and the staff screen through one set of functions, with a RosterKind table
 * supplying what differs. A screen's init function points shown at its table, takes the restore
 * copy and calls Draw, which rebuilds list, clears the selection and repaints. A row number is an
 * index into list, whose entry is the player's slot in the team. Clicks and drags both end in
 * ClickRow, which edits the team and calls Draw again. The cell and event functions read shown, so
 * it must be set before they run.
 */
#include "main/screens/team/roster_screens.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <vector>

#include "main/data/roster.h"
#include "main/data/screen_numbers.h"
#include "main/data/stats.h"
#include "main/data/team_cache.h"
#include "main/data/text.h"
#include "main/frontend/services.h"
#include "main/platform/images.h"
#include "main/screens/team/team_edit_session.h"
#include "main/screens/team/roster_exchange.h"
#include "main/ui/controls.h"
#include "main/ui/drag_tracking.h"
#include "main/ui/list_columns.h"
#include "main/ui/menu_bar.h"
#include "main/ui/menus.h"
#include "main/ui/screen_chrome.h"
#include "main/ui/screen_input.h"
#include "main/ui/screen_layout.h"
#include "main/ui/screen_runner.h"
#include "main/ui/text_format.h"

namespace vexo {
namespace {

// The team as it was on entry or at the last team change, for RESTORE.
TeamRestoreCopy restoreCopy;

constexpr uint32_t kPlayerRosterCode = 48, kPitchingStaffCode = 51;  // Manager menu codes

// What tells the two screens apart.
struct RosterKind {
  int screen;
  uint16_t picture;
  uint32_t upperRows, lowerRows;
  int upperTop, lowerTop;
  ColumnTable columns;
  uint32_t otherScreenCode;
  const char* otherScreenLabel;
  int (*listPlayers)(const TeamRecord&, RosterList, bool);
  void (*exchange)(TeamRecord&, uint8_t, uint8_t);

  uint32_t Rows() const { return upperRows + lowerRows; }
  // The buttons and the title follow the rows in the order LayOut adds them: 15 + 9 batter rows
  // put them at 24, 25 and 26, 10 + 6 pitcher rows at 16, 17 and 18. The button numbers must agree
  // with the constants in roster_screens.h.
  uint32_t OtherButton() const { return Rows(); }
  uint32_t RestoreButton() const { return Rows() + 1; }
  uint32_t Title() const { return Rows() + 2; }
};

constexpr uint8_t kNoSelection = 255;
const RosterKind* shown = nullptr;
// Slots in row order; entries from listCount on do not belong to the current list.
std::array<uint8_t, kPlayersPerBlock> list;
uint8_t listCount = 0;
uint8_t selection = kNoSelection;

uint8_t RowSlot(uint32_t row) { return row < listCount ? list[row] : kNoRosterSlot; }

// The player of a list entry in the block of the statistics view.
const PlayerRecord* ShownPlayer(uint32_t row) {
  // The slot comes from the team's lists and the record from the block picked by StatisticsView,
  // so a change of view alters the figures and not who stands in the row. Null means an empty row
  // or a record unused in that block.
  const uint8_t slot = RowSlot(row);
  if (slot >= kPlayersPerBlock) return nullptr;
  const PlayerRecord& p = SelectStatsBlock(*WorkingTeam, StatisticsView)->players[slot];
  return IsSlotInUse(p) ? &p : nullptr;
}

// Cells of the batters' rows.
void Name(uint32_t row, CellAttributes&, char* text) { FormatPlayerShortName(*ShownPlayer(row), CellOut(text)); }
// The cell functions dereference ShownPlayer without a test; RosterCellText must find a player in
// the row before it calls FillColumnCell.
void Rest(uint32_t row, CellAttributes&, char* text) { FormatPitcherRestCode(*ShownPlayer(row), CellOut(text)); }
void Position(uint32_t row, CellAttributes&, char* text) { CopyPositionAbbreviation(ShownPlayer(row)->position1, CellOut(text)); }
void SecondPosition(uint32_t row, CellAttributes&, char* text) {
  CopyPositionAbbreviation(ShownPlayer(row)->position2, CellOut(text));
}
void Bats(uint32_t row, CellAttributes&, char* text) { CopyHandLetter(BatsSide(*ShownPlayer(row)), CellOut(text)); }
void Number(uint32_t n, char* text) { std::snprintf(text, kCellTextSize, "%u", n); }
void AtBats(uint32_t row, CellAttributes&, char* text) { Number(ShownPlayer(row)->atBats.get(kBothSplits), text); }
void Average(uint32_t row, CellAttributes&, char* text) {
  FormatFixedPoint(ComputeBattingAverage(*ShownPlayer(row), kBothSplits), 3, CellOut(text));
}
void HomeRuns(uint32_t row, CellAttributes&, char* text) { Number(ShownPlayer(row)->homeRuns.get(kBothSplits), text); }
void Steals(uint32_t row, CellAttributes&, char* text) { Number(ShownPlayer(row)->stolenBases.get(), text); }

// Cells of the pitchers' rows.
void Throws(uint32_t row, CellAttributes&, char* text) { CopyHandLetter(ThrowsHand(*ShownPlayer(row)), CellOut(text)); }
void Innings(uint32_t row, CellAttributes&, char* text) {
  FormatFixedPoint(ShownPlayer(row)->inningsPitched.get(), 1, CellOut(text));
}
void Era(uint32_t row, CellAttributes&, char* text) { FormatFixedPoint(ComputeEarnedRunAverage(*ShownPlayer(row)), 2, CellOut(text)); }
void WonLost(uint32_t row, CellAttributes&, char* text) {
  FormatRange(ShownPlayer(row)->wins.get(), ShownPlayer(row)->losses.get(), CellOut(text));
}
void Saves(uint32_t row, CellAttributes&, char* text) { Number(ShownPlayer(row)->saves.get(), text); }
void Strikeouts(uint32_t row, CellAttributes&, char* text) {
  Number(ShownPlayer(row)->strikeoutsPitched.get(kBothSplits), text);
}
void Walks(uint32_t row, CellAttributes&, char* text) { Number(ShownPlayer(row)->walksAllowed.get(kBothSplits), text); }
void Endurance(uint32_t row, CellAttributes&, char* text) { Number(ShownPlayer(row)->endurance, text); }

using enum CellAlignment;
// Each column starts one pixel after the end of the one before, as in 129 + 140 + 1 = 270. LayOut
// takes the separators from these x values, so a wider column means moving those to its right.
constexpr ListColumn kBatterColumns[] = {
    {"NAME", 129, 140, kLeft, Name},       {"REST", 270, 41, kCentre, Rest},  {"POS", 312, 44, kCentre, Position},
    {"POS2", 357, 41, kCentre, SecondPosition}, {"B", 399, 23, kCentre, Bats}, {"AB", 423, 43, kRight, AtBats},
    {"AVG", 467, 42, kRight, Average},     {"HR", 510, 41, kRight, HomeRuns}, {"SB", 552, 43, kRight, Steals},
};
constexpr ListColumn kPitcherColumns[] = {
    {"NAME", 129, 140, kLeft, Name},     {"REST", 270, 42, kCentre, Rest},   {"T", 313, 23, kCentre, Throws},
    {"IP", 337, 42, kRight, Innings},    {"ERA", 380, 42, kRight, Era},      {"W-L", 423, 42, kRight, WonLost},
    {"SV", 466, 42, kRight, Saves},      {"K", 509, 42, kRight, Strikeouts}, {"BB", 552, 42, kRight, Walks},
    {"END", 595, 42, kCentre, Endurance},
};

constexpr RosterKind kBatters{kPlayerRosterScreen, 56, 15, 9, 93, 319, kBatterColumns, kPitchingStaffCode,
                              "PITCHING STAFF", ListTeamBatters, ExchangeRosterBatters};
constexpr RosterKind kPitchers{kPitchingStaffScreen, 57, 10, 6, 94, 249, kPitcherColumns, kPlayerRosterCode,
                               "PLAYER ROSTER", ListTeamPitchers, ExchangeStaffPitchers};

// Active players come first and reserves last, but the split on the screen is fixed at upperRows.
// With 14 active batters the first reserve lands in row 14, still an upper row, so ClickRow also
// asks IsReserveExchange instead of going by the row alone.
void BuildList() {
  listCount = static_cast<uint8_t>(shown->listPlayers(*WorkingTeam, list, false));
  MoveReservePlayersLast(*WorkingTeam, listCount, list);
}

void SetMenuMasks() {
  SetManagerMenuMask(kAllEntries);
  SetOptMenuMasks({kAllEntries, kOptNoHeadToHead});
  EnablePrintOption();
}

// BuildList must come before RedrawScreen, because RosterCellText reads list while painting. An
// exchange can put other players in the rows, so the old selection is dropped.
void Draw(int mode) {
  SetMenuMasks();
  BuildList();
  selection = kNoSelection;
  CurrentControlIndex = kNoControl;
  RedrawScreen(shown->screen, mode, shown->picture);
  PresentRequestFlag = true;
}

// The copy is taken at each entry, so RESTORE on one screen does not undo changes made earlier on
// the other.
void RosterInit() {
  restoreCopy.Take();
  Draw(kRedrawOver);
}

void RosterCellText(uint32_t control, uint32_t cell, CellAttributes& a, char* text) {
  a = CellAttributes{4, 0, 255, 0, 0};
  if (control == shown->OtherButton() || control == shown->RestoreButton()) {
    a = CellAttributes{0, 0, 255, 1, 1};
    std::strcpy(text, control == shown->OtherButton() ? shown->otherScreenLabel : "RESTORE");
  } else if (control == shown->Title()) {
    a = CellAttributes{5, 6, 255, 1, 1};
    CopyWorkingTeamTitle(text);
  } else if (ShownPlayer(control) != nullptr) {
    FillColumnCell(shown->columns, cell, control, a, text);
  }
}

bool IsUpper(uint32_t row) { return row < shown->upperRows; }

// The two-step exchange: a reserve and an active player trade places; two rows of one
// part, or a pair the reserve list does not bear out, only move the selection.
uint32_t ClickRow(uint32_t row) {
  // A click on an empty row leaves the present selection as it is.
  if (RowSlot(row) == kNoRosterSlot) return kKeepScreen;
  if (selection == kNoSelection) {
    selection = static_cast<uint8_t>(row);
    DrawControlHighlighted(row);
    return kKeepScreen;
  }
  // Orders the pair whichever row was picked first: with batters, selection 17 and a click on 3
  // give upper 3 and lower 17, and so does the reverse. For two rows of one part the names mean
  // nothing, and the first test below rejects the pair.
  const uint32_t upper = IsUpper(selection) ? selection : row;
  const uint32_t lower = IsUpper(selection) ? row : selection;
  if (IsUpper(selection) != IsUpper(row) && IsReserveExchange(*WorkingTeam, RowSlot(upper), RowSlot(lower))) {
    shown->exchange(*WorkingTeam, RowSlot(upper), RowSlot(lower));
    TeamCache.changed = true;
    Draw(kRedrawReload);
    return kKeepScreen;
  }
  DrawControl(selection);
  if (selection == row) {
    selection = kNoSelection;
  } else {
    selection = static_cast<uint8_t>(row);
    DrawControlHighlighted(row);
  }
  return kKeepScreen;
}

uint32_t PlayerCard(uint32_t) {
  if (CurrentControlIndex >= shown->Rows() || ShownPlayer(CurrentControlIndex) == nullptr) return kKeepScreen;
  const uint32_t result = FrontendServiceTable().showPlayerCard(*WorkingTeam, RowSlot(CurrentControlIndex));
  // Another result leaves the screen, so the repaint is needed just when the card returns here.
  if (result != kKeepScreen) return result;
  Draw(kRedrawReload);
  return kKeepScreen;
}

uint32_t ChangeTeam() {
  return ChangeWorkingTeam(restoreCopy, [] { Draw(kRedrawReload); });
}

constexpr ScreenChrome kChrome{0, [] { Draw(kRedrawReload); }, [] { Draw(kRedrawRestore); },
                               [] { Draw(kRedrawOver); }, PlayerCard, ChangeTeam};

uint32_t Click(uint32_t control) {
  if (control < shown->Rows()) return ClickRow(control);
  if (control == shown->OtherButton()) return shown->otherScreenCode;
  if (control == shown->RestoreButton()) {
    // Draw must follow, since list still describes the team before the restore.
    restoreCopy.Restore();
    Draw(kRedrawOver);
  }
  return kKeepScreen;
}

uint32_t Press() {
  // The rows can be dragged from and dropped on; the buttons and the title can do neither.
  std::vector<uint8_t> roles(shown->Rows(), kDragBoth);
  roles.resize(shown->Title() + 1, kDragNone);
  // Tracking puts the pressed row into selection. For a plain click the earlier value has to come
  // back, or ClickRow would take the row as already selected and clear it; after a real drag the
  // pressed row stays and the release row completes the pair.
  const uint8_t before = selection;
  if (TrackDragBetweenControls(selection, roles.data()) != 1) return kKeepScreen;
  if (CurrentControlIndex >= shown->Rows() || selection >= shown->Rows()) return kKeepScreen;
  // A press released where it began is a click on that row.
  if (CurrentControlIndex == selection) selection = before;
  return Click(CurrentControlIndex);
}

uint32_t HandleEvent(uint32_t code) {
  // kChrome holds screen number 0, so a copy gets the number of the screen now shown.
  ScreenChrome chrome = kChrome;
  chrome.screen = shown->screen;
  return DispatchScreenEvent(chrome, {Press, Click}, code);
}

// Every way out stores the team first.
uint32_t RosterEvent(uint32_t code) {
  // LeaveTeamScreen gets every result, kKeepScreen included, and its answer is what the event
  // returns.
  const uint32_t result = HandleEvent(code);
  return LeaveTeamScreen(result, true, restoreCopy);
}

void LayOut(ScreenLayout& layout, const RosterKind& kind) {
  const int left = kind.columns.front().x;
  // From the left edge of the first column to the right edge of the last: 552 + 43 - 129 = 466 for
  // the batters.
  const int width = kind.columns.back().x + kind.columns.back().width - left;
  layout.Background(kind.picture);
  LayOutColumnRows(layout, kind.columns,
                   {.top = kind.upperTop, .rows = static_cast<int>(kind.upperRows), .headingY = kind.upperTop - 12});
  std::vector<uint16_t> separators;
  for (size_t k = 1; k < kind.columns.size(); ++k) separators.push_back(static_cast<uint16_t>(kind.columns[k].x));
  for (uint32_t k = 0; k < kind.lowerRows; ++k) layout.Row(left, kind.lowerTop + 14 * static_cast<int>(k), width, separators);
  // Rows, two buttons, then the title box: a different order here would break the control numbers
  // RosterKind computes.
  layout.Button(156, 451, 139).Button(349, 451, 139);
  layout.Box(250, 45, 325, 25).Bare();
  layout.Label(68, kind.upperTop + 6, "ACTIVE").Label(68, kind.lowerTop + 6, "RESERVE");
}

}  // namespace

void RegisterRosterScreens() {
  DefineScreen(
      kPlayerRosterScreen, [](ScreenLayout& layout) { LayOut(layout, kBatters); },
      [] {
        shown = &kBatters;
        RosterInit();
      },
      RosterCellText, RosterEvent);
  DefineScreen(
      kPitchingStaffScreen, [](ScreenLayout& layout) { LayOut(layout, kPitchers); },
      [] {
        shown = &kPitchers;
        RosterInit();
      },
      RosterCellText, RosterEvent);
}

}  // namespace vexo
