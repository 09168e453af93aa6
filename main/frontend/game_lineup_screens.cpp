// The pre-game defense (10) and batting-order (8) screens: one side's fielding
// positions, bench substitutions and batting order for the coming game, changed in the
// CurrentGame only, with RESTORE back to the moment SET BATTERS was pressed.
#include "main/frontend/game_lineup_screens.h"

#include <cstring>
#include <memory>

#include "main/data/screen_numbers.h"
#include "main/data/stats.h"
#include "main/data/text.h"
#include "main/data/team_cache.h"
#include "main/data/universe_files.h"
#include "main/frontend/pregame.h"
#include "main/frontend/services.h"
#include "main/platform/images.h"
#include "main/ui/controls.h"
#include "main/ui/lineup_list.h"
#include "main/ui/menu_bar.h"
#include "main/ui/menus.h"
#include "main/ui/pictures.h"
#include "main/ui/screen_input.h"
#include "main/ui/screen_chrome.h"
#include "main/ui/screen_layout.h"
#include "main/ui/screen_runner.h"
#include "main/ui/scroll_bars.h"
#include "main/ui/text_format.h"

namespace vexo {
namespace {

constexpr uint16_t kDefenseWithDhPicture = 55;
constexpr uint16_t kDefenseWithoutDhPicture = 54;
constexpr uint16_t kBattingOrderPicture = 53;
constexpr uint32_t kRows = 17;
constexpr uint32_t kControlCount = 22;
constexpr uint32_t kBenchSize = 22;

// Which screen runs and its list geometry.
struct LineupScreen {
  int number;
  uint32_t firstBenchRow;  // scrolled bench rows start here
  uint32_t shownBench;     // scrolled bench rows
  ScrollBarPlace bar;
  // These numbers follow the order of the Button calls in the two layout functions. DONE and
  // RESTORE trade places: 20 and 19 on the defense, 19 and 20 on the batting order.
  uint32_t otherTeam, done, restore, swapScreen;  // buttons
};
// On the defense all eight bench rows, 9 to 16, scroll. On the batting order row 9 always shows
// bench entry 0, so only the seven rows 10 to 16 scroll.
constexpr LineupScreen kDefense{kGameDefenseScreen, 9, 8, VerticalBar(256, 326, 598), 18, 20, 19, 17};
constexpr LineupScreen kBattingOrder{kGameBattingOrderScreen, 10, 7, VerticalBar(299, 355, 550), 18, 19, 20, 17};

// The snapshot that RESTORE copies back. It is borrowed, not owned: EditGameLineup holds the copy
// and sets this to null before the copy is freed.
GameRecord* lineupCopy = nullptr;
// Scroll position of the bench, shared by both screens; their Init functions set it back to 0.
uint32_t firstShown = 0;
uint32_t thumbPercent = 0;
bool ExchangeAllowed(uint32_t a, uint32_t b);
void ExchangeRows(uint32_t selected, uint32_t row);
// A drag dropped off the rows keeps its source selected, as the pre-game screens always did.
constexpr LineupListRules kRowRules{kRows, true, [] { PresentScreenImage(0); }, ExchangeAllowed, ExchangeRows};
LineupList Rows(kRowRules);
// What each control may do in a drag, one row per screen; SetRoles refills the running screen's
// row.
uint8_t roles[2][kControlCount] = {};
// Index 0 is the defense and 1 the batting order. OnDefense tells the screens apart by the first
// entry, so both must be registered before either one runs.
const ScreenDescriptor* descriptors[2] = {};

bool OnDefense() { return SameScreen(descriptors[0]); }
const LineupScreen& Shown() { return OnDefense() ? kDefense : kBattingOrder; }
uint8_t* Roles() { return roles[OnDefense() ? 0 : 1]; }

int Side() { return WorkingTeamSide(); }
// Entries are roster slots, and 255 marks an empty one.
uint8_t* Bench() { return CurrentGame->state.benchList[Side()]; }

uint32_t BenchCount() {
  uint32_t count = 0;
  for (uint32_t i = 0; i < kBenchSize; ++i) count += Bench()[i] != 255;
  return count;
}
// The batting order's fixed row 9 takes one player out of the scrolled part: nine on the bench
// leave eight to scroll. The test for an empty bench keeps the unsigned count from wrapping below
// zero.
uint32_t ScrollTotal() { return OnDefense() ? BenchCount() : (BenchCount() > 0 ? BenchCount() - 1 : 0); }
// The scrolled bench rows; the list's selection is their highlight.
ScrollList BenchList() {
  const LineupScreen& s = Shown();
  return {s.bar, s.firstBenchRow, s.shownBench, ScrollTotal(), firstShown, thumbPercent, Rows.selection};
}

// The batting slot (0..8) holding a position code, or -1.
int SlotOfPosition(uint8_t position) {
  for (int slot = 0; slot < 9; ++slot) {
    if (BattingPositions(Side())[slot] == position) return slot;
  }
  return -1;
}

// The batting slot a row stands for: on screen 10 the slot holding the row's position
// (catcher .. designated hitter), on screen 8 the row itself; -1 for a bench row.
int RowBattingSlot(uint32_t row) {
  if (row > 8) return -1;
  if (!OnDefense()) return static_cast<int>(row);
  // Row 8 stands for the designated hitter, so it has no slot when the rule is off. The other rows
  // look up position code row + 1: row 0 finds code 1, row 5 finds code 6.
  if (row == 8 && !DesignatedHitterUsed()) return -1;
  return SlotOfPosition(static_cast<uint8_t>(row + 1));
}

// The bench entry a bench row stands for.
uint32_t RowBenchEntry(uint32_t row) {
  if (OnDefense()) return firstShown + (row - 9);
  return row == 9 ? 0 : firstShown + (row - 9);
}

// Gives the roster slot shown in a row, or 255 when the row is empty or lies past the end of the
// bench list.
uint8_t RowPlayer(uint32_t row) {
  if (row <= 8) {
    int slot = RowBattingSlot(row);
    return slot < 0 ? 255 : BattingOrder(Side())[slot];
  }
  uint32_t entry = RowBenchEntry(row);
  return entry < kBenchSize ? Bench()[entry] : 255;
}

// Figures against the throwing hand of the opposing starting pitcher.
int SplitHand() {
  const int side = Side();
  const uint8_t starter = CurrentGame->state.startingPitcher[1 - side];
  const TeamRecord& opponent = SideTeam(1 - side);
  // Without a valid starter the split is 0, and the player array is not indexed.
  if (starter >= kPlayersPerBlock) return 0;
  return ThrowsHand(opponent.historicalBlock().players[starter]);
}

// Returns null for an empty row or a roster slot without a last name, and RowCellText then leaves
// the cell blank. Views above 2 fall back to view 0; the defense also does so for view 2 unless
// general manager mode is on.
const PlayerRecord* RowRecord(uint32_t row) {
  const uint8_t slot = RowPlayer(row);
  if (slot >= kPlayersPerBlock) return nullptr;
  uint8_t view = StatisticsView;
  if (OnDefense() && view == 2 && CurrentUniverse->generalManagerMode != 1) view = 0;
  const PlayerBlock* block = SelectStatsBlock(SideTeam(Side()), view <= 2 ? view : 0);
  const PlayerRecord& player = block->players[slot];
  return player.lastName[0] != 0 ? &player : nullptr;
}

void RowCellText(uint32_t row, uint32_t cell, CellAttributes& a, char* text) {
  a.fontSlot = 4;
  a.alignment = 1;
  const PlayerRecord* player = RowRecord(row);
  if (player == nullptr) return;
  // The rest code comes from the historical block whichever statistics view is chosen. RowPlayer
  // is a valid index here because RowRecord returned a player.
  const PlayerRecord& rest = SideTeam(Side()).historicalBlock().players[RowPlayer(row)];
  const int split = SplitHand();
  if (cell == 0) {
    a.alignment = 0;
    FormatPlayerShortName(*player, CellOut(text));
  } else if (cell == 1) {
    FormatPitcherRestCode(rest, CellOut(text));
  } else if (OnDefense()) {
    switch (cell) {
      case 2: CopyPositionAbbreviation(player->position1, CellOut(text)); break;
      case 3: CopyPositionAbbreviation(player->position2, CellOut(text)); break;
      case 4: CopyHandLetter(BatsSide(*player), CellOut(text)); break;
      case 5: FormatFixedPoint(ComputeBattingAverage(*player, split), 3, CellOut(text)); break;
      case 6:
      case 7: FormatFixedPoint(ComputeFieldingAverage(*player, static_cast<int>(cell - 6)), 3, CellOut(text)); break;
      case 8:
      case 9:
        a.alignment = 2;
        // Two figures share one byte: cell 8 shows the low four bits and cell 9 the high four, so
        // 0x75 gives 5 and 7.
        FormatNumber(cell == 8 ? player->armRange & 15 : player->armRange >> 4, text);
        break;
      default: break;
    }
  } else {
    switch (cell) {
      case 2: CopyPositionAbbreviation(player->position1, CellOut(text)); break;
      case 3: CopyHandLetter(BatsSide(*player), CellOut(text)); break;
      case 4: FormatFixedPoint(ComputeBattingAverage(*player, split), 3, CellOut(text)); break;
      case 5: a.alignment = 2; FormatNumber(player->homeRuns.get(split), text); break;
      case 6: a.alignment = 2; FormatNumber(player->stolenBases.get(), text); break;
      case 7: FormatNumber(CountAtBats(*player, 2), text); break;
      default: break;
    }
  }
}

void LineupCellText(uint32_t control, uint32_t cell, CellAttributes& a, char* text) {
  a = CellAttributes{0, 0, 255, 1, 0};
  // The same control number can be a different button on each screen, so captions are matched
  // through the LineupScreen fields.
  const LineupScreen& s = Shown();
  if (control < kRows) {
    RowCellText(control, cell, a, text);
  } else if (control == s.swapScreen) {
    std::strcpy(text, OnDefense() ? "BATTING ORDER" : "STARTING DEFENSE");
  } else if (control == s.otherTeam) {
    std::strcpy(text, "OTHER TEAM");
  } else if (control == s.done) {
    std::strcpy(text, "DONE");
  } else if (control == s.restore) {
    std::strcpy(text, "RESTORE");
  } else if (control == 21) {
    // Control 21 is the box that the layouts add after the buttons; it shows the team's name and
    // does nothing when clicked.
    a.fontSlot = 5;
    a.alignment = 0;
    CopyCellText(WorkingTeam->header.teamName, text);
    ToUpperCase(text);
  }
}

// The roles depend on firstShown and on which bench entries are filled, so this must run again
// after every scroll, exchange or change of side.
void SetRoles() {
  uint8_t* r = Roles();
  std::fill(r, r + kControlCount, kDragNone);
  // A row whose slot has no position can receive a player but cannot be dragged itself.
  for (uint32_t row = 0; row < 9; ++row) r[row] = BattingPositions(Side())[row] == 255 ? kDragTarget : kDragBoth;
  if (!DesignatedHitterUsed()) r[8] = kDragNone;
  for (uint32_t k = 0; k < 8; ++k) {
    uint32_t entry = firstShown + k;
    r[9 + k] = entry < kBenchSize && Bench()[entry] != 255 ? kDragBoth : kDragNone;
  }
}

void DrawRows() {
  for (uint32_t row = 0; row < kRows; ++row) {
    if (row == Rows.selection) DrawControlHighlighted(row);
    else DrawControl(row);
  }
}

void DrawLineup(bool resetScroll) {
  if (OnDefense()) SetOptMenuMask(kOptNoTeamChange);
  // A selection from before the redraw could point at another player after a change of side, so it
  // is dropped.
  Rows.selection = kNoHighlight;
  CurrentControlIndex = kNoControl;
  // Must come before SetRoles, which reads firstShown.
  if (resetScroll) {
    firstShown = 0;
    thumbPercent = 0;
  }
  SetRoles();
  DrawScreenFrame([] { BenchList().Draw(); });
}

uint16_t Picture() {
  if (!OnDefense()) return kBattingOrderPicture;
  return DesignatedHitterUsed() ? kDefenseWithDhPicture : kDefenseWithoutDhPicture;
}

// Restores the picture and draws the rows over it. Callers reset the scroll when the bench may be
// another one, as after a change of side, and keep it when the same list comes back, as after a
// player card.
void Redraw(int mode, bool resetScroll) {
  RestoreScreenPicture(Shown().number, mode, Picture());
  DrawLineup(resetScroll);
  PresentRequestFlag = true;
}

void DefenseInit() {
  // The picture depends on the designated-hitter rule, so Init loads it.
  LoadScreenImage(Picture());
  DrawLineup(true);
}

// Needs no picture of its own, because this screen's background is fixed in its layout.
void BattingOrderInit() { DrawLineup(true); }

void ExchangeOnDefense(uint32_t source, uint32_t target) {
  // Puts the fielding row first. ExchangeAllowed has already refused a pair of bench rows, so at
  // least one row is 8 or below.
  if (source > 8) std::swap(source, target);
  const int slotA = RowBattingSlot(source);
  if (slotA < 0) return;
  if (target <= 8) {
    const int slotB = RowBattingSlot(target);
    if (slotB < 0) return;
    // Two fielders trade positions but keep their places in the batting order. If the shortstop
    // (code 5) bats in slot 2 and the left fielder (code 6) in slot 6, slot 2 now holds 6 and slot
    // 6 holds 5.
    std::swap(BattingPositions(Side())[slotA], BattingPositions(Side())[slotB]);
    return;
  }
  const uint32_t entry = RowBenchEntry(target);
  if (entry >= kBenchSize || Bench()[entry] == 255) return;
  // The bench player takes over both the batting slot and its position, and the replaced player
  // goes to the bench entry just vacated.
  std::swap(BattingOrder(Side())[slotA], Bench()[entry]);
}

void ExchangeOnBattingOrder(uint32_t a, uint32_t b) {
  if (a > b) std::swap(a, b);  // a is the lower row
  uint8_t* order = BattingOrder(Side());
  uint8_t* positions = BattingPositions(Side());
  if (a <= 8 && b <= 8) {
    // Order and position move together, so each player keeps his fielding position and only his
    // turn at bat changes.
    std::swap(order[a], order[b]);
    std::swap(positions[a], positions[b]);
  } else if (a <= 8 && b == 9) {
    // Row 9 is bench entry 0. The position stays with the batting slot, so the newcomer inherits
    // it.
    std::swap(order[a], Bench()[0]);
  } else if (a == 9) {
    // Both rows are on the bench: this only changes who stands first there and leaves the batting
    // order alone.
    const uint32_t entry = RowBenchEntry(b);
    if (entry < kBenchSize) std::swap(Bench()[0], Bench()[entry]);
  } else if (a <= 8) {
    const uint32_t entry = RowBenchEntry(b);
    // The first twelve roster slots are never replaced from the bench here.
    if (entry < kBenchSize && order[a] != 255 && order[a] >= 12) std::swap(order[a], Bench()[entry]);
  }
}

// The defense refuses two bench rows. The batting order accepts the fixed row 9 as a partner, so
// rows 9 and 12 may trade but 11 and 12 may not.
bool ExchangeAllowed(uint32_t a, uint32_t b) {
  if (OnDefense()) return a <= 8 || b <= 8;
  return a <= 9 || b <= 9;
}

void ExchangeRows(uint32_t selected, uint32_t row) {
  if (OnDefense()) ExchangeOnDefense(selected, row);
  else ExchangeOnBattingOrder(selected, row);
  CurrentControlIndex = kNoControl;
  // Marks the team cache as changed, although the exchange itself was made in CurrentGame.
  TeamCache.changed = true;
  SetRoles();
  BenchList().Draw();
  DrawRows();
}

uint32_t Scroll(uint32_t code) {
  BenchList().Apply(code, true);
  // Other bench entries now stand in the rows, so their drag roles are worked out again.
  SetRoles();
  PresentRequestFlag = true;
  return kKeepScreen;
}

// Takes the row from the selection or from under the pointer. Buttons, empty rows and nameless
// players leave the screen as it is. When the card returns kKeepScreen the line-up is drawn again
// without losing its scroll position; another result is passed on to the caller.
uint32_t PlayerCard(bool selectedRow) {
  uint32_t row = kNoControl;
  if (selectedRow) {
    row = Rows.selection;
  } else if (HitTestScreenItems() != 0) {
    row = CurrentControlIndex;
  }
  if (row >= kRows) return kKeepScreen;
  const uint8_t slot = RowPlayer(row);
  if (slot >= kPlayersPerBlock || WorkingTeam->historicalBlock().players[slot].lastName[0] == 0) return kKeepScreen;
  uint32_t result = FrontendServiceTable().showPlayerCard(*WorkingTeam, slot);
  if (result != kKeepScreen) return result;
  Redraw(OnDefense() ? 2 : 1, false);
  return kKeepScreen;
}

uint32_t OtherTeam(int mode) {
  // Side() follows the working team, so this one call turns bench, order and positions over to the
  // other team.
  SwitchWorkingTeamSide();
  Redraw(mode, true);
  return kKeepScreen;
}

// On the batting order the menu's "Player Info" shows the selected row's player; a right
// click, and the menu on the defense, the player under the pointer.
uint32_t PlayerCardFor(uint32_t code) { return PlayerCard(code == kCommandPlayerInfo && !OnDefense()); }

uint32_t HeadToHead() {
  uint32_t result = ShowFirstBatterHeadToHead(Side());
  // kAccept means a return to this screen, which is drawn again; other results go up to the
  // caller.
  if (result != kAccept) return result;
  Redraw(2, true);
  return kKeepScreen;
}

// The two tables differ only in their screen number; the redraw functions they share ask OnDefense
// for themselves.
const ScreenChrome& Chrome() {
  static constexpr auto kRedrawAfterHelp = [] { Redraw(2, true); };
  static constexpr auto kRestore = [] { Redraw(1, false); };
  static constexpr auto kViewChanged = [] { Redraw(0, false); };
  static constexpr auto kChangeTeam = [] { return OtherTeam(1); };
  static constexpr ScreenChrome kDefenseChrome{kGameDefenseScreen, kRedrawAfterHelp, kRestore, kViewChanged,
                                               PlayerCardFor,      kChangeTeam,      HeadToHead};
  static constexpr ScreenChrome kBattingOrderChrome{kGameBattingOrderScreen, kRedrawAfterHelp, kRestore,  kViewChanged,
                                                    PlayerCardFor,           kChangeTeam,      HeadToHead};
  return OnDefense() ? kDefenseChrome : kBattingOrderChrome;
}

uint32_t PressButton(uint32_t control) {
  const LineupScreen& s = Shown();
  // Shows the pressed button before its action starts, since the action may open another screen.
  DrawControlHighlighted(control);
  PresentScreenImage(0);
  if (control == s.done) return kCancel;
  if (control == s.otherTeam) return OtherTeam(0);
  if (control == s.restore) {
    // Copies the whole game record, so the changes to both teams, on both screens, are undone and
    // not only those of the side shown.
    if (lineupCopy != nullptr) *CurrentGame = *lineupCopy;
    Redraw(0, true);
    return kKeepScreen;
  }
  // The swap button: screen 8 back to the defense, screen 10 on to the batting order.
  if (!OnDefense()) return kAccept;
  // Needs lineupCopy to be set, which holds while EditGameLineup is running the defense. Handing
  // on the same snapshot makes RESTORE mean the same moment on both screens.
  uint32_t result = EditGameBattingOrder(*CurrentGame, *lineupCopy);
  // The inner run made the batting order current; the defense must be current again before Redraw
  // picks its picture and rows.
  SetCurrentScreen(kGameDefenseScreen);
  if (result != kAccept) return result;
  Redraw(2, true);
  return kKeepScreen;
}

uint32_t Click(uint32_t control) {
  if (control < kRows) return Rows.ClickRow(control, Roles());
  if (control <= 20) return PressButton(control);
  return kKeepScreen;
}

uint32_t Press() {
  // A value from Drag settles the press as a click on a row; without one the press may still
  // belong to the scroll bar.
  if (const std::optional<uint32_t> click = Rows.Drag(Roles())) return *click;
  return BenchList().HitTest() ? Scroll(CurrentControlIndex) : kKeepScreen;
}

// An empty result tells the dispatcher that the code was not a scroll key.
std::optional<uint32_t> ScrollKey(uint32_t code) {
  return IsVerticalScrollCode(code) ? std::optional<uint32_t>(Scroll(code)) : std::nullopt;
}

uint32_t LineupEvent(uint32_t code) { return DispatchScreenEvent(Chrome(), {Press, Click, ScrollKey}, code); }

// The order of the calls numbers the controls: rows 0 to 16, buttons 17 to 20 and the team-name
// box 21, as kDefense and LineupCellText expect. The nine values in cells divide a row into the
// ten cells 0 to 9.
void LayOutDefense(ScreenLayout& l) {
  const std::initializer_list<uint16_t> cells = {263, 306, 349, 392, 416, 459, 502, 545, 569};
  for (int n = 0; n <= 8; ++n) l.Row(122, 94 + 14 * n, 470, cells);
  for (int n = 9; n <= 16; ++n) l.Row(122, 235 + 14 * (n - 9), 470, cells);
  l.Button(148, 451, 160).Button(342, 451, 139).Button(515, 451, 90).Button(34, 451, 80);
  l.Box(305, 41, 325, 25);
  static const char* const kPositions[9] = {"C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH"};
  for (int n = 0; n <= 8; ++n) l.Label(105, 100 + 14 * n, kPositions[n]);
  l.Label(300, 225, "BENCH");
}

void LayOutBattingOrder(ScreenLayout& l) {
  l.Background(kBattingOrderPicture);
  const std::initializer_list<uint16_t> cells = {270, 313, 347, 371, 414, 457, 500};
  for (int n = 0; n <= 8; ++n) l.Row(129, 94 + 14 * n, 413, cells);
  // Row 9 stands apart between the nine batters and the scrolled bench rows, matching its fixed
  // bench entry 0.
  l.Row(129, 235, 413, cells);
  for (int n = 10; n <= 16; ++n) l.Row(129, 278 + 14 * (n - 10), 413, cells);
  // DONE is added before RESTORE here, the reverse of the defense, though both stand at the same
  // places on the screen; kBattingOrder depends on this order.
  l.Button(148, 451, 160).Button(342, 451, 139).Button(34, 451, 80).Button(515, 451, 90);
  l.Box(235, 41, 325, 25);
  for (int n = 0; n <= 8; ++n) l.Label(112, 100 + 14 * n, std::to_string(n + 1));
  l.Label(300, 268, "BENCH");
}

}  // namespace

// Edits the given game in place; the snapshot is taken before the screen runs and lives only until
// it ends. CurrentGame still points at the game afterwards, so the game must outlive that use.
uint32_t EditGameLineup(GameRecord& game) {
  CurrentGame = &game;
  auto copy = std::make_unique<GameRecord>(game);
  lineupCopy = copy.get();
  uint32_t result = RunScreen(kGameDefenseScreen);
  lineupCopy = nullptr;
  return result;
}

uint32_t EditGameBattingOrder(GameRecord& game, const GameRecord& copy) {
  CurrentGame = &game;
  GameRecord* previous = lineupCopy;
  // The cast only fits the pointer's type; the code reads through lineupCopy and does not write
  // through it.
  lineupCopy = const_cast<GameRecord*>(&copy);
  uint32_t result = RunScreen(kGameBattingOrderScreen);
  // Gives the defense its snapshot back when this ran on top of it, or null when it ran alone.
  lineupCopy = previous;
  return result;
}

// Both screens share the text and event functions, which is why the descriptors are kept to tell
// which one is running.
void RegisterGameLineupScreens() {
  descriptors[0] = &DefineScreen(kGameDefenseScreen, LayOutDefense, DefenseInit, LineupCellText, LineupEvent);
  descriptors[1] =
      &DefineScreen(kGameBattingOrderScreen, LayOutBattingOrder, BattingOrderInit, LineupCellText, LineupEvent);
}

}  // namespace vexo
