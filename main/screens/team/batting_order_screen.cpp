/*
 * Edits the working team's batting order for the lineup form being shown, by clicks, drags and
 * buttons. RowPlayer is the centre: it turns a row into a roster slot, from the batting order for
 * the upper rows and from Bench for the rest, shifted by BenchScroll. An exchange changes
 * WorkingTeam first, and Bench, the drawn rows and the drag roles are then brought up to date from
 * it. Buttons and menu actions that change more rebuild the whole screen. RestoreCopy is taken at
 * init, so the restore button can bring that state back.
 */
#include "main/screens/team/batting_order_screen.h"

#include <iterator>
#include <span>
#include <vector>

#include "main/data/lineups.h"
#include "main/data/roster.h"
#include "main/data/screen_numbers.h"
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
#include "main/ui/screen_chrome.h"
#include "main/ui/screen_layout.h"
#include "main/ui/screen_runner.h"
#include "main/ui/scroll_bars.h"

namespace vexo {

namespace {

constexpr uint16_t kBattingOrderPicture = 53;  // "batorder.cmp"
constexpr uint32_t kStartingDefenseCode = 49;  // Manager > "Starting Defense"
constexpr uint8_t kRefusedColour = 27;
constexpr int kBarX = 549, kBarTop = 291, kBarBottom = 350;

// Declared ahead because the rules table below needs both functions, while their bodies need the
// rows and the bench defined after it.
bool MayExchange(uint32_t selected, uint32_t row);
void ExchangeRows(uint32_t a, uint32_t b);
constexpr LineupListRules kRowRules{kOrderStartingDefense, false, [] { PresentRequestFlag = true; }, MayExchange,
                                    ExchangeRows};
LineupList Rows(kRowRules);
BenchList Bench;
ListScrollState BenchScroll;
uint8_t NoHighlight = kNoHighlight;  // the selection, not the list, marks a chosen row
// One role for each control. Only the rows are ever updated, so the buttons and the title keep
// kDragNone.
std::vector<uint8_t> Roles(kBattingOrderControls, kDragNone);
TeamRestoreCopy RestoreCopy;

LineupKind Form() { return ShownLineupForm(); }
// Depends on the order of LineupKind: the forms with a designated hitter must start at kVsLeftDh
// and stand last.
bool ShowsDh() { return Form() >= kVsLeftDh; }

// The first bench player stands first in the list and is not scrolled.
uint32_t ScrolledCount() { return Bench.count > 0 ? Bench.count - 1u : 0u; }
// Made anew for each use, so its count follows the current Bench. It works on BenchScroll's own
// fields, which is how Scroll can see that the list has moved.
ScrollList BenchRows() {
  return ScrollList(VerticalBar(kBarTop, kBarBottom, kBarX), kOrderFirstScrolledRow, kOrderScrolledRows,
                    ScrolledCount(), BenchScroll.firstShown, BenchScroll.thumbPercent, NoHighlight);
}

bool IsSlotRow(uint32_t c) { return c < kOrderFirstBenchRow; }
bool IsScrolledRow(uint32_t c) { return c >= kOrderFirstScrolledRow && c < kOrderStartingDefense; }

uint8_t RowPlayer(uint32_t row) {
  if (IsSlotRow(row)) return WorkingTeam->header.battingOrders[Form()][row];
  if (row == kOrderFirstBenchRow) return Bench.At(0);
  // The offset counts from the first bench row, not the first scrolled one. With firstShown 3, the
  // row two below the first bench row shows Bench.At(5). Any control that is not a row gives
  // kNoRosterSlot.
  return IsScrolledRow(row) ? Bench.At(BenchScroll.firstShown + row - kOrderFirstBenchRow) : kNoRosterSlot;
}

void UpdateBattingOrderDragRoles() {
  for (uint32_t row = 0; row < kOrderFirstBenchRow; ++row)
    Roles[row] = RowPlayer(row) == kNoRosterSlot ? kDragTarget : kDragBoth;
  // Without a designated hitter the ninth slot is fixed, neither dragged nor dropped on. This has
  // to follow the loop, which would overwrite it.
  if (!ShowsDh()) Roles[8] = kDragNone;
  for (uint32_t row = kOrderFirstBenchRow; row < kOrderStartingDefense; ++row)
    Roles[row] = CanMoveRowPlayer(RowPlayer(row)) ? kDragBoth : kDragNone;
}

void RebuildBench() {
  Bench = BuildBenchList(*WorkingTeam, Form());
  // The list must be built before the first bench player is moved up, because RowPlayer reads
  // entry 0 for the row that does not scroll.
  MoveFirstBenchPlayerToFront(*WorkingTeam, Form(), Bench);
}

void DrawBar() { BenchRows().Draw(); }

void RebuildBattingOrderScreen(int mode) {
  SetTeamScreenMenuMasks();
  RestoreScreenPicture(kBattingOrderScreen, mode, kBattingOrderPicture);
  // A selection names a row, not a player, and after a rebuild the row may hold someone else, so
  // it is dropped.
  Rows.selection = kNoControl;
  CurrentControlIndex = kNoControl;
  RebuildBench();
  UpdateBattingOrderDragRoles();
  BenchScroll.Rewind();
  DrawScreenFrame(DrawBar);
  PresentScreenImage(0);
}

void RedrawOver() { RebuildBattingOrderScreen(kRedrawOver); }
void RedrawRestored() { RebuildBattingOrderScreen(kRedrawRestore); }
void RedrawReloaded() { RebuildBattingOrderScreen(kRedrawReload); }

void ExchangeBattingOrderPlayers(uint32_t a, uint32_t b) {
  if (IsSlotRow(a) && IsSlotRow(b)) {
    ExchangeBattingSlots(*WorkingTeam, Form(), static_cast<int>(a), static_cast<int>(b));
    return;
  }
  // One row is a batting slot and the other a bench row, in either order. The bench player takes
  // the slot, and an empty bench row changes nothing.
  if (IsSlotRow(a) || IsSlotRow(b)) {
    const uint32_t slot = IsSlotRow(a) ? a : b;
    const uint8_t newcomer = RowPlayer(IsSlotRow(a) ? b : a);
    if (newcomer != kNoRosterSlot) BringInAtSlot(*WorkingTeam, Form(), static_cast<int>(slot), newcomer);
    return;
  }
  // Both rows are on the bench here, and MayExchange refuses two scrolled rows, so one of them is
  // the first bench row. The player in the other one becomes first.
  const uint8_t newcomer = RowPlayer(a == kOrderFirstBenchRow ? b : a);
  if (newcomer != kNoRosterSlot) MakeFirstBenchPlayer(*WorkingTeam, Form(), newcomer);
}

// Batters exchange with anyone; bench rows only with the first bench player or a batter.
bool MayExchange(uint32_t selected, uint32_t row) { return !IsScrolledRow(row) || !IsScrolledRow(selected); }

void ExchangeRows(uint32_t a, uint32_t b) {
  ExchangeBattingOrderPlayers(a, b);
  // Bench has to be rebuilt before the rows are drawn, since their texts come from it through
  // RowPlayer.
  RebuildBench();
  for (uint32_t row = 0; row < kOrderStartingDefense; ++row) DrawControl(row);
  CurrentControlIndex = kNoControl;
  MarkTeamCacheChanged();
  // The roles depend on who stands in each row: an empty slot that was just filled would otherwise
  // remain a target that cannot be dragged.
  UpdateBattingOrderDragRoles();
}

uint32_t ClickRow(uint32_t c) { return Rows.ClickRow(c, Roles.data()); }

uint32_t PressButton(uint32_t c) {
  switch (c) {
    // Returns the menu entry's code and skips the redraw, so the button and the menu lead to the
    // same place.
    case kOrderStartingDefense: return kStartingDefenseCode;
    // The hand is 0 or 1, and the exclusive or turns one into the other. The lineup form follows
    // it at the redraw.
    case kOrderOtherHand: PitcherHandShown = ShownPitcherHand() ^ 1; break;
    case kOrderAdvise:
      ArrangeBattingOrder(*WorkingTeam, ShownPitcherHand());
      MarkTeamCacheChanged();
      break;
    case kOrderRestore: RestoreCopy.Restore(); break;
    default: return kKeepScreen;
  }
  RedrawOver();
  return kKeepScreen;
}

// A line step carries a selected scrolled row with its player, dropping it when it leaves
// the rows; a page or thumb move drops any selection.
uint32_t Scroll(uint32_t code) {
  const uint32_t before = BenchScroll.firstShown;
  BenchRows().Apply(code, true);
  // Signed, because the list can move either way. Going from firstShown 4 to 5 gives -1: the
  // player now stands one row higher, and the selection moves up with him.
  const int moved = static_cast<int>(before) - static_cast<int>(BenchScroll.firstShown);
  if (code == kScrollUp || code == kScrollDown) {
    if (IsScrolledRow(Rows.selection)) {
      const int row = Rows.selection + moved;
      Rows.selection = IsScrolledRow(static_cast<uint32_t>(row)) ? static_cast<uint8_t>(row) : kNoControl;
      if (Rows.selection != kNoControl) DrawControlHighlighted(Rows.selection);
    }
  } else {
    Rows.selection = kNoControl;
  }
  // The scrolled rows show other players now, so their roles are worked out again.
  UpdateBattingOrderDragRoles();
  PresentRequestFlag = true;
  return kKeepScreen;
}

uint32_t PlayerCard(uint32_t) { return ShowRowPlayerCard(RowPlayer(CurrentControlIndex), RedrawReloaded); }

uint32_t ChangeTeam() { return ChangeWorkingTeam(RestoreCopy, RedrawReloaded); }

constexpr ScreenChrome kChrome{kBattingOrderScreen, RedrawReloaded, RedrawRestored, RedrawOver, PlayerCard,
                               ChangeTeam};

uint32_t Press() {
  // A drag or click on the rows is tried first, and only when it gives no answer is the scroll bar
  // tested. HitTest must run before Scroll, which takes its code from CurrentControlIndex.
  if (const std::optional<uint32_t> click = Rows.Drag(Roles.data())) return *click;
  return BenchRows().HitTest() ? Scroll(CurrentControlIndex) : kKeepScreen;
}

uint32_t Click(uint32_t control) { return control < kOrderStartingDefense ? ClickRow(control) : PressButton(control); }
// An empty result means the code was no scroll key and leaves it to the dispatcher.
std::optional<uint32_t> ScrollKey(uint32_t code) {
  return IsVerticalScrollCode(code) ? std::optional<uint32_t>(Scroll(code)) : std::nullopt;
}
constexpr ScreenEvents kEvents{Press, Click, ScrollKey};

uint32_t HandleEvent(uint32_t code) { return DispatchScreenEvent(kChrome, kEvents, code); }

using enum CellAlignment;
constexpr ListColumn kColumns[] = {
    {"NAME", 129, 140, kLeft, PlayerNameText},  {"DU", 270, 42, kCentre, RestCodeText},
    {"POS", 313, 33, kCentre, PositionText},    {"B", 347, 23, kCentre, BattingHandText},
    {"AVG", 371, 42, kCentre, BattingAverageText}, {"HR", 414, 42, kRight, HomeRunsText},
    {"SB", 457, 42, kRight, StolenBasesText},   {"AB", 500, 41, kCentre, AtBatsText},
};

// The picture is shared with the pre-game batting order, whose panels and labels it
// carries: these rows lie on that art (a pixel apart), so they paint no panels of their
// own, and the labels are the same ones. The column headings over both screens' rows
// come from this screen's columns, which the pre-game screen's rows share.
void BareRows(ScreenLayout& layout, int top, int rows, const std::vector<uint16_t>& separators) {
  for (int row = 0; row < rows; ++row) layout.Row(129, top + 14 * row, 412, separators).Bare();
}

// The order of the calls gives the control numbers: nine batting rows, the first bench row, seven
// scrolled rows, four buttons and the title box.
void LayOutBattingOrder(ScreenLayout& layout) {
  layout.Background(kBattingOrderPicture);
  std::vector<uint16_t> separators;
  // The separators stand at the left edges of the columns from the second on, 270 to 500, so
  // moving a column moves its line too.
  for (size_t k = 1; k < std::size(kColumns); ++k) separators.push_back(static_cast<uint16_t>(kColumns[k].x));
  BareRows(layout, 94, 9, separators);
  BareRows(layout, 234, 1, separators);
  BareRows(layout, 277, 7, separators);
  layout.Button(40, 451, 160).Button(230, 451, 139).Button(400, 451, 80).Button(510, 451, 90);
  layout.Box(250, 45, 389, 27).Bare();
  LayOutColumnHeadings(layout, kColumns, 84);
  for (int row = 0; row < 9; ++row) layout.Label(112, 100 + 14 * row, std::to_string(row + 1));
  layout.Label(300, 268, "BENCH");
}

}  // namespace

void BattingOrderInit() {
  ShownPitcherHand();
  RestoreCopy.Take();
  SetTeamScreenMenuMasks();
  Rows.selection = kNoControl;
  CurrentControlIndex = kNoControl;
  RebuildBench();
  BenchScroll.Rewind();
  UpdateBattingOrderDragRoles();
  DrawScreenFrame(DrawBar);
}

void BattingOrderCellText(uint32_t control, uint32_t cell, CellAttributes& a, char* text) {
  a = CellAttributes{kScreenTextSlot, 0, 255, 0, 0};
  if (control < kOrderStartingDefense) {
    const uint8_t player = RowPlayer(control);
    // An empty row keeps the default attributes and gets no text.
    if (player == kNoRosterSlot) return;
    // The same test that sets the bench rows' drag roles sets the colour, so a bench player shown
    // in it cannot be dragged.
    if (!CanMoveRowPlayer(player)) a.colour = kRefusedColour;
    FillColumnCell(kColumns, cell, player, a, text);
  } else if (control < kOrderTitle) {
    LineupButtonText("STARTING DEFENSE", control - kOrderStartingDefense, a, text);
  } else if (control == kOrderTitle) {
    LineupTitleText(a, text);
  }
}

// Each code from the handler passes through LeaveTeamScreen, together with RestoreCopy, before the
// screen's caller gets it.
uint32_t BattingOrderEvent(uint32_t code) { return LeaveTeamScreen(HandleEvent(code), true, RestoreCopy); }

void RegisterBattingOrderScreen() {
  DefineScreen(kBattingOrderScreen, LayOutBattingOrder, BattingOrderInit, BattingOrderCellText, BattingOrderEvent);
}

}  // namespace vexo
