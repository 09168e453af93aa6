/*
 * Edits who plays each position against the shown pitcher hand, by exchanging rows of the position
 * list and the bench list. The lineup itself stays in WorkingTeam; Form() picks which of its
 * lineups is read and changed, and Bench, Roles and the selection are derived from that. After a
 * change the bench is rebuilt first, then the drag roles, then the rows are drawn, because each
 * step reads the one before. RestoreCopy is taken on entry and serves RESTORE, a change of team
 * and the leaving of the screen.
 */
#include "main/screens/team/starting_defense_screen.h"

#include <span>
#include <vector>

#include "main/data/lineups.h"
#include "main/data/roster.h"
#include "main/data/screen_numbers.h"
#include "main/data/stats.h"
#include "main/data/team_cache.h"
#include "main/data/text.h"
#include "main/data/universe_files.h"
#include "main/platform/images.h"
#include "main/screens/team/lineup_columns.h"
#include "main/screens/team/lineup_exchanges.h"
#include "main/screens/team/team_edit_session.h"
#include "main/ui/controls.h"
#include "main/ui/fonts.h"
#include "main/ui/lineup_list.h"
#include "main/ui/list_columns.h"
#include "main/ui/menu_bar.h"
#include "main/ui/menus.h"
#include "main/ui/pictures.h"
#include "main/ui/screen_chrome.h"
#include "main/ui/screen_layout.h"
#include "main/ui/screen_runner.h"
#include "main/ui/scroll_bars.h"
#include "main/ui/text_format.h"

namespace vexo {

namespace {

constexpr uint16_t kNoDhPicture = 54;  // "defensno.cmp"
constexpr uint16_t kDhPicture = 55;    // "defensdh.cmp"
constexpr uint32_t kBattingOrderCode = 50;  // Manager > "Batting Order"
constexpr uint8_t kRefusedColour = 27;
constexpr int kBarX = 596, kBarTop = 251, kBarBottom = 326;

// Taken from the team on entry and on each full rebuild. It selects both the picture and, through
// Form(), the lineup, so it must be current before either is used.
bool ShowsDh = false;
// Declared early because the rules table below needs their addresses before they are defined.
bool MayExchange(uint32_t selected, uint32_t row);
void ExchangeRows(uint32_t a, uint32_t b);
constexpr LineupListRules kRowRules{kDefenseBattingOrder, false, [] { PresentRequestFlag = true; }, MayExchange,
                                    ExchangeRows};
LineupList Rows(kRowRules);
BenchList Bench;
ListScrollState BenchScroll;
uint8_t NoHighlight = kNoHighlight;  // the selection, not the list, marks a chosen row
// One role for each control, starting as kDragNone; only the rows are ever given another, so
// buttons and title take no part in drags.
std::vector<uint8_t> Roles(kStartingDefenseControls, kDragNone);
TeamRestoreCopy RestoreCopy;

// Worked out at each call, so switching the pitcher hand changes the lineup at once. Bench and
// Roles do not follow by themselves and have to be rebuilt.
LineupKind Form() { return LineupKindFor(ShowsDh, ShownPitcherHand()); }
uint16_t Picture() { return ShowsDh ? kDhPicture : kNoDhPicture; }

ScrollList BenchRows() {
  return ScrollList(VerticalBar(kBarTop, kBarBottom, kBarX), kDefenseFirstBenchRow, kDefenseBenchRows, Bench.count,
                    BenchScroll.firstShown, BenchScroll.thumbPercent, NoHighlight);
}

bool IsPositionRow(uint32_t c) { return c < kDefenseFirstBenchRow; }
bool IsBenchRow(uint32_t c) { return c >= kDefenseFirstBenchRow && c < kDefenseBattingOrder; }

// The player a row shows; 255 for a position no slot plays or a row past the list.
uint8_t RowPlayer(uint32_t row) {
  if (IsPositionRow(row)) {
    // Position numbers start at 1 and rows at 0: row 3, labelled 3B, looks for position 4. The
    // slot found is an index into the batting order, which holds the player.
    const int slot = FindPositionSlot(*WorkingTeam, Form(), static_cast<uint8_t>(row + 1));
    return slot < 0 ? kNoRosterSlot : WorkingTeam->header.battingOrders[Form()][slot];
  }
  // The bench row is offset by the scroll position: with firstShown 4, the third bench row shows
  // entry 6.
  return IsBenchRow(row) ? Bench.At(BenchScroll.firstShown + row - kDefenseFirstBenchRow) : kNoRosterSlot;
}

// An unfilled position can receive a player but has none to drag away. Bench roles depend on the
// players now visible, so this must run after a rebuild of the bench and after a scroll.
void UpdateDefenseDragRoles() {
  for (uint32_t row = 0; row < kDefenseFirstBenchRow; ++row)
    Roles[row] = FindPositionSlot(*WorkingTeam, Form(), static_cast<uint8_t>(row + 1)) < 0 ? kDragTarget : kDragBoth;
  // Must follow the loop, which would otherwise leave the DH row, the ninth, open as a target in a
  // lineup without a DH.
  if (!ShowsDh) Roles[8] = kDragNone;
  for (uint32_t row = kDefenseFirstBenchRow; row < kDefenseBattingOrder; ++row)
    Roles[row] = CanMoveRowPlayer(RowPlayer(row)) ? kDragBoth : kDragNone;
}

void RebuildBench() { Bench = BuildBenchList(*WorkingTeam, Form()); }

void DrawBar() { BenchRows().Draw(); }

void DrawControls(uint32_t last) {
  for (uint32_t c = 0; c <= last; ++c) DrawControl(c);
  PresentRequestFlag = true;
}

// The screen again: its picture restored (mode 1) or reloaded (2) or drawn over (0).
void RebuildStartingDefenseScreen(int mode, bool reset) {
  SetTeamScreenMenuMasks();
  // Read again before Picture() is called, since the working team may have changed and with it the
  // form.
  ShowsDh = TeamUsesDesignatedHitter(*WorkingTeam);
  RestoreScreenPicture(kStartingDefenseScreen, mode, Picture());
  Rows.selection = kNoControl;
  CurrentControlIndex = kNoControl;
  // Rewound only on a reset; the other redraws keep the user's place in the bench. It comes before
  // the roles, which read the scroll position.
  if (reset) BenchScroll.Rewind();
  RebuildBench();
  UpdateDefenseDragRoles();
  DrawScreenFrame(DrawBar);
  PresentScreenImage(0);
}

void RedrawRestored() { RebuildStartingDefenseScreen(kRedrawRestore, false); }
void RedrawReloaded() { RebuildStartingDefenseScreen(kRedrawReload, false); }
void RedrawReset() { RebuildStartingDefenseScreen(kRedrawReload, true); }

// After an exchange, ADVISE or RESTORE: the list again, the rows, no selection.
void ShowLineupChanged(uint32_t lastControl) {
  // The scroll position is kept, so the user stays at the same place in the bench after an
  // exchange.
  RebuildBench();
  Rows.selection = kNoControl;
  UpdateDefenseDragRoles();
  DrawControls(lastControl);
}

// An exchange or ADVISE may reorder the bench; its first player is put back first.
template <typename Change>
void KeepFirstBenchPlayer(Change change) {
  // Copied before the change runs, as the change may overwrite the entry. Only the shown form's
  // bench is compared, so the change must not alter ShowsDh or the pitcher hand.
  const uint8_t first = WorkingTeam->header.benches[Form()][0];
  change();
  if (WorkingTeam->header.benches[Form()][0] != first) RestoreFirstBenchPlayer(*WorkingTeam, Form(), first);
}

// Two position rows swap their positions. Otherwise one row is a position and the other a bench
// row, in either order: for rows 2 and 11, the player in row 11 comes in at position 3.
// MayExchange ensures that at least one is a position; an empty bench row changes nothing.
void ExchangeDefensePlayers(uint32_t a, uint32_t b) {
  if (IsPositionRow(a) && IsPositionRow(b)) {
    ExchangePositions(*WorkingTeam, Form(), static_cast<uint8_t>(a + 1), static_cast<uint8_t>(b + 1));
    return;
  }
  const uint32_t position = IsPositionRow(a) ? a : b;
  // Looked up before the lineup is changed, while the row still stands for the player the user
  // picked.
  const uint8_t newcomer = RowPlayer(IsPositionRow(a) ? b : a);
  if (newcomer != kNoRosterSlot) BringInAtPosition(*WorkingTeam, Form(), static_cast<uint8_t>(position + 1), newcomer);
}

// Fielders exchange with anyone; bench players only with a fielder.
bool MayExchange(uint32_t selected, uint32_t row) { return IsPositionRow(row) || IsPositionRow(selected); }

void ExchangeRows(uint32_t a, uint32_t b) {
  KeepFirstBenchPlayer([&] { ExchangeDefensePlayers(a, b); });
  // Only the rows are redrawn here; the buttons and the title stay as they are.
  ShowLineupChanged(kDefenseBattingOrder - 1);
  MarkTeamCacheChanged();
}

uint32_t ClickRow(uint32_t c) { return Rows.ClickRow(c, Roles.data()); }

uint32_t PressButton(uint32_t c) {
  switch (c) {
    case kDefenseBattingOrder: return kBattingOrderCode;
    case kDefenseOtherHand:
      // Flips the hand between 0 and 1. ShowLineupChanged then has to rebuild bench and roles, as
      // both still describe the other lineup, and it draws on through the title.
      PitcherHandShown = ShownPitcherHand() ^ 1;
      ShowLineupChanged(kDefenseTitle);
      return kKeepScreen;
    case kDefenseAdvise:
      // Builds the order for the shown hand only and keeps the first bench player in place, as an
      // exchange does.
      KeepFirstBenchPlayer([] { BuildBattingOrder(*WorkingTeam, ShownPitcherHand()); });
      ShowLineupChanged(kDefenseTitle);
      MarkTeamCacheChanged();
      return kKeepScreen;
    case kDefenseRestore:
      RestoreCopy.Restore();
      ShowLineupChanged(kDefenseTitle);
      return kKeepScreen;
    default: return kKeepScreen;
  }
}

uint32_t Scroll(uint32_t code) {
  BenchRows().Apply(code, true);
  // A selected fielder survives scrolling, so the user can pick a position first and then look
  // through the bench for a replacement.
  if (IsBenchRow(Rows.selection)) Rows.selection = kNoControl;  // its row now shows someone else
  UpdateDefenseDragRoles();
  return kKeepScreen;
}

uint32_t PlayerCard(uint32_t) { return ShowRowPlayerCard(RowPlayer(CurrentControlIndex), RedrawReloaded); }

// Redraws with a reset, so that the new team's form and picture are taken and its bench starts at
// the top.
uint32_t ChangeTeam() { return ChangeWorkingTeam(RestoreCopy, RedrawReset); }

constexpr ScreenChrome kChrome{kStartingDefenseScreen, RedrawReset, RedrawRestored, RedrawRestored,
                               PlayerCard, ChangeTeam};

// A press off the menu bar: the scroll bar, else a drag between rows, which ends as the
// second click of an exchange.
uint32_t Press() {
  if (BenchRows().HitTest()) return Scroll(CurrentControlIndex);
  return Rows.Drag(Roles.data()).value_or(kKeepScreen);
}

uint32_t Click(uint32_t control) { return control < kDefenseBattingOrder ? ClickRow(control) : PressButton(control); }
std::optional<uint32_t> ScrollKey(uint32_t code) {
  // An empty result marks a code that is no scroll code and was not handled here.
  return IsVerticalScrollCode(code) ? std::optional<uint32_t>(Scroll(code)) : std::nullopt;
}
constexpr ScreenEvents kEvents{Press, Click, ScrollKey};

uint32_t HandleEvent(uint32_t code) { return DispatchScreenEvent(kChrome, kEvents, code); }

// --- Cell texts ---

using enum CellAlignment;
// Both blocks of rows are laid out from this table and the cell texts are filled from it, so a
// cell number means the same column in each; a column added here appears in both.
constexpr ListColumn kColumns[] = {
    {"NAME", 121, 139, kLeft, PlayerNameText},     {"DU", 261, 44, kCentre, RestCodeText},
    {"POS1", 306, 42, kCentre, PositionText},      {"POS2", 349, 43, kCentre, SecondPositionText},
    {"B", 393, 22, kCentre, BattingHandText},      {"AVG", 416, 41, kCentre, BattingAverageText},
    {"FA1", 458, 43, kCentre, FieldingAverageText}, {"FA2", 502, 42, kCentre, SecondFieldingAverageText},
    {"A", 545, 22, kRight, ArmRatingText},         {"R", 568, 23, kRight, RangeRatingText},
};

// --- Layout ---

void LayOutStartingDefense(ScreenLayout& layout) {
  // Both forms' pictures carry the same art; Init keeps the one of the team's form.
  layout.Background(kDhPicture).Background(kNoDhPicture);
  // Control numbers follow the order of these calls: nine position rows, eight bench rows, the
  // four buttons, then the title box. The row helpers and the button codes depend on it.
  LayOutColumnRows(layout, kColumns, {.top = 94, .pitch = 14, .rows = 9, .height = 13, .headingY = 85});
  LayOutColumnRows(layout, kColumns, {.top = 235, .pitch = 14, .rows = 8, .height = 13, .headingY = 226});
  layout.Button(52, 451, 144).Button(226, 451, 132).Button(388, 451, 80).Button(498, 451, 90);
  layout.Box(270, 45, 369, 27);
  static const char* const kPositions[9] = {"C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH"};
  for (int row = 0; row < 9; ++row) layout.LabelUpTo(114, 100 + 14 * row, kPositions[row]);
  layout.LabelUpTo(114, 241, "BENCH");
}

}  // namespace

void StartingDefenseInit() {
  ShownPitcherHand();
  SetTeamScreenMenuMasks();
  ShowsDh = TeamUsesDesignatedHitter(*WorkingTeam);
  // Taken before the user can change anything, so RESTORE returns to the lineup as it was on
  // entry.
  RestoreCopy.Take();
  // The layout lists the picture without a DH last, so only a team with a DH needs another one
  // loaded.
  if (ShowsDh) LoadScreenImage(kDhPicture);  // the runner loaded the last picture listed
  Rows.selection = kNoControl;
  RebuildBench();
  // The scroll position outlives the screen and may come from an earlier visit. It must be back at
  // the top before the roles look up the visible bench players.
  BenchScroll.Rewind();
  UpdateDefenseDragRoles();
  DrawScreenFrame(DrawBar);
}

void StartingDefenseCellText(uint32_t control, uint32_t cell, CellAttributes& a, char* text) {
  a = CellAttributes{kScreenTextSlot, 0, 255, 0, 0};
  if (control < kDefenseBattingOrder) {
    const uint8_t player = RowPlayer(control);
    // An unfilled position or a bench row past the list leaves the cell without text.
    if (player == kNoRosterSlot) return;
    // Marks players who cannot be moved. For bench rows it is the same test that denies them a
    // drag role, so colour and behaviour agree.
    if (!CanMoveRowPlayer(player)) a.colour = kRefusedColour;
    FillColumnCell(kColumns, cell, player, a, text);
  } else if (control < kDefenseTitle) {
    LineupButtonText("BATTING ORDER", control - kDefenseBattingOrder, a, text);
  } else if (control == kDefenseTitle) {
    LineupTitleText(a, text);
  }
}

// The result passes through LeaveTeamScreen together with the restore copy, so an exit from this
// screen must not bypass this function.
uint32_t StartingDefenseEvent(uint32_t code) { return LeaveTeamScreen(HandleEvent(code), false, RestoreCopy); }

void RegisterStartingDefenseScreen() {
  DefineScreen(kStartingDefenseScreen, LayOutStartingDefense, StartingDefenseInit, StartingDefenseCellText,
               StartingDefenseEvent);
}

}  // namespace vexo
