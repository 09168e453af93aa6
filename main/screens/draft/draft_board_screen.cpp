/*
 * Turns clicks, letters and menu codes on draft day into list changes or a pick for the team whose
 * turn it is. The list settings live in DraftBoardList and BoardGroupingMode; changing one takes a
 * Resort, which refills the order that RowPlayer reads through DraftOrderTable, and then a redraw.
 * A pick goes into CurrentDraftPick before a pop-up or the bidding runs. Handlers answer
 * kKeepScreen to stay on the board, and another code ends the screen and becomes the result of
 * RunDraftBoardTurn. Pop-ups and other screens draw over the board, so their callers restore or
 * reload it afterwards.
 */
#include "main/screens/draft/draft_board_screen.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <optional>

#include "main/data/player_sort.h"
#include "main/data/roster.h"
#include "main/data/screen_numbers.h"
#include "main/data/text.h"
#include "main/gm/draft/computer_pick.h"
#include "main/gm/draft/draft_bidding.h"
#include "main/gm/draft/draft_day.h"
#include "main/gm/draft/draft_points.h"
#include "main/gm/draft/draft_save.h"
#include "main/gm/draft/draft_state.h"
#include "main/platform/images.h"
#include "main/platform/input.h"
#include "main/screens/draft/draft_bid_popups.h"
#include "main/screens/draft/draft_order_screen.h"
#include "main/screens/draft/draft_pick_popups.h"
#include "main/screens/draft/draft_screen_kit.h"
#include "main/screens/draft/pool_columns.h"
#include "main/screens/team/position_filter_screen.h"
#include "main/ui/controls.h"
#include "main/ui/menu_bar.h"
#include "main/ui/screen_chrome.h"
#include "main/ui/screen_layout.h"
#include "main/ui/screen_runner.h"
#include "main/ui/scroll_bars.h"

namespace vexo {

uint8_t BoardGroupingMode = 0;

namespace {

constexpr uint16_t kPicture = 224;  // "draftday"
constexpr int kRowsTop = 206, kRowStep = 14;
constexpr uint32_t kFirstCount = 14, kCounts = 11;  // 14, 15 pitchers; 16..24 positions 1..9
constexpr const char* kCountNames[kCounts] = {"SP", "RP", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH"};
constexpr const char* kButtonNames[] = {"BATTERS",     "PITCHERS",    "EITHER HAND",   "RIGHT HAND", "LEFT HAND",
                                        "ALL PLAYERS", "BY ORIG. TEAM", "BY POSITION", "",           "ADVICE"};
constexpr uint32_t kSaveDraftCode = 0x01;  // Main > "Save Draft in Progress"
constexpr uint32_t kPositionItems = 16;

// The list position outlives a single run of the screen, so the next turn opens where the last one
// left off unless something rewinds it.
ListScrollState scroll;
uint8_t noHighlight = kNoHighlight;

DraftPoolList& Board() { return DraftBoardList; }
bool PitchersShown() { return Board().listKind == kPitcherList; }

// Built anew for each use, so its length follows the kind now listed, while the position itself
// stays in the shared scroll state.
ScrollList Scroll() {
  return ScrollList(VerticalBar(220, 333, 584), 0, kBoardRows, static_cast<uint32_t>(CountBoardPlayers()),
                    scroll.firstShown, scroll.thumbPercent, noHighlight);
}

// The pool index a row shows, -1 for none.
int32_t RowPlayer(uint32_t row) {
  // With firstShown 20, row 3 is entry 23; if just 23 players are listed, the entries end at 22
  // and the row is empty.
  const uint32_t entry = scroll.firstShown + row;
  return row < kBoardRows && entry < static_cast<uint32_t>(CountBoardPlayers()) ? DraftOrderTable[entry] : -1;
}

// The workspace must exist before this is called; BoardEvent and BoardCellText test for it first.
// The remainder keeps the index below kDraftRows.
const DraftTeamBlock& TurnBlock() { return DraftWorkspace->blocks[CurrentDraftTeam % kDraftRows]; }

// Needed after a change of kind, filter or sort column, because the rows show whatever order
// DraftOrderTable holds.
void Resort() {
  SetCursorShape(kCursorBusy);
  SortDraftOrderTable();
  SetCursorShape(kCursorArrow);
}

// Marks one button in each of the three groups: kind, hand and grouping. The cap at 2 keeps a
// larger stored value from lighting a button of the next group; hand filter 1 lights control 38,
// RIGHT HAND.
void DrawOwn() {
  DrawControlHighlighted(PitchersShown() ? kBoardPitchers : kBoardBatters);
  DrawControlHighlighted(kBoardEitherHand + std::min<uint32_t>(Board().handFilter, 2));
  DrawControlHighlighted(kBoardAllPlayers + std::min<uint32_t>(BoardGroupingMode, 2));
  Scroll().Draw();
}

void Redraw(int mode) {
  RedrawScreen(kDraftDayScreen, mode, kPicture, DrawOwn);
  PresentRequestFlag = true;
}

void RedrawRestored() { Redraw(kRedrawRestore); }
void RedrawReloaded() {
  Redraw(kRedrawReload);
  PresentScreenImage(0);
}

// Enough when just the order or position changed; the headings, counts and buttons stay as drawn.
void RedrawRows() {
  for (uint32_t c = 0; c < kBoardRows; ++c) DrawControl(c);
  Scroll().Draw();
  PresentRequestFlag = true;
}

void BoardInit() {
  CurrentControlIndex = kBoardAdvice;
  Redraw(kRedrawOver);
}

// Controls 14 and 15 give pitcher roles 0 and 1, and 16 to 24 give positions 1 to 9, so 16 - 14 -
// 1 is position 1. Four pitchers in a role turn the number blue and five or more green; positions
// take their colour from the coverage level instead.
void CountText(uint32_t control, CellAttributes& a, char* text) {
  int count = 0;
  if (control < kFirstCount + 2) {
    count = CountPitchersOfRole(static_cast<int>(control - kFirstCount));
    if (count == 4) a.colour = kTextBlue;
    if (count > 4) a.colour = kTextGreen;
  } else {
    const uint8_t position = static_cast<uint8_t>(control - kFirstCount - 1);
    count = CountPicksAtPosition(position);
    const int level = PositionCoverageLevel(position);
    if (level == 1) a.colour = kTextBlue;
    if (level == 2) a.colour = kTextGreen;
  }
  std::snprintf(text, kCellTextSize, "%d", count);
}

void BoardCellText(uint32_t control, uint32_t cell, CellAttributes& a, char* text) {
  a = CellAttributes{7, 0, 255, 1, 1};
  if (control < kBoardRows) {
    if (!DraftWorkspace) return;
    const int32_t player = RowPlayer(control);
    // A row past the end of the list leaves the text as it came in.
    if (player >= 0)
      PoolRowCell(DraftWorkspace->pool[player], PitchersShown() ? std::span<const PoolField>(kPitcherRowFields)
                                                                 : std::span<const PoolField>(kBatterRowFields),
                  cell, a, text);
    return;
  }
  a = CellAttributes{4, 6, 255, 1, 1};
  if (control == kBoardTeamName) {
    std::snprintf(text, kCellTextSize, "%s", DraftRowName(CurrentDraftTeam).c_str());
    ToUpperCase(text);
  } else if (control == kBoardCapLeft) {
    if (!DraftWorkspace) return;
    // A draft without a cap shows a dash. Otherwise a team that has overspent shows 0 rather than
    // a negative amount, since the floor is applied before the conversion to shown points.
    if (CurrentDraftState.noCap != 0) std::snprintf(text, kCellTextSize, "-");
    else std::snprintf(text, kCellTextSize, "%d", ShownPoints(std::max(CapLeft(TurnBlock()), 0)));
  } else if (control == kBoardCapLeft + 1) {
    std::snprintf(text, kCellTextSize, "%d", CurrentDraftState.currentPick);
  } else if (control >= kFirstCount && control < kFirstCount + kCounts) {
    if (DraftWorkspace) CountText(control, a, text);
  } else if (control >= kBoardFirstHeading && control < kBoardFirstHeading + 10) {
    std::snprintf(text, kCellTextSize, "%s",
                  (PitchersShown() ? kPitcherHeadings : kBatterHeadings)[control - kBoardFirstHeading]);
  } else if (control >= kBoardBatters && control <= kBoardAdvice) {
    std::snprintf(text, kCellTextSize, "%s", kButtonNames[control - kBoardBatters]);
  }
}

// Batters and pitchers have separate limits, so a team full of one kind can still pick the other.
bool HasRoomFor(bool pitcher) {
  return pitcher ? CountPitcherPicks(TurnBlock()) < kDraftPitcherRoom
                 : CountBatterPicks(TurnBlock()) < kDraftBatterRoom;
}

// The bid pop-up in entry mode for the team whose turn it is; ACCEPT starts the
// contest. kDraftPickMade when the player was bought, a menu code to leave with, else
// the board again.
uint32_t BidFromBoard() {
  StartBoardBidding();
  const uint32_t entered = ShowBidPopup(false);
  // Codes below 256 come from the menu and must leave the board at once; 257 is ACCEPT, and CANCEL
  // drops through to the redraw below.
  if (entered < 256) return entered;
  if (entered == kAccept + 1) {
    const int contest = RunBidding();
    if (contest == kDraftAccepted) return kDraftPickMade;
    if (contest < 256) return static_cast<uint32_t>(contest);
  }
  CurrentControlIndex = kBoardAdvice;
  Redraw(kRedrawRestore);
  return kKeepScreen;
}

// Room on the team is tested before anything is shown, and a refused click changes nothing. When
// bidding is possible the bid pop-up takes over; the check of what the team can afford here
// belongs to the direct pick alone.
uint32_t ClickRow(uint32_t row) {
  const int32_t player = RowPlayer(row);
  if (player < 0 || !HasRoomFor(PitchersShown())) return kKeepScreen;
  // Set before either path, since both pop-ups deal with the current pick.
  CurrentDraftPick = {player, PitchersShown()};
  if (BiddingPossible()) return BidFromBoard();
  if (!CanAffordBoardPick(player)) return kKeepScreen;
  const uint32_t answer = ShowDraftPickPopup(kUsersChoice);
  if (answer == kAccept + 1) return kDraftPickMade;
  if (answer < 256) return answer;
  CurrentControlIndex = kBoardAdvice;
  Redraw(kRedrawRestore);
  return kKeepScreen;
}

// Unlike a row click, this may propose a player of the kind not listed, because the pick brings
// its own kind with it.
uint32_t Advice() {
  const std::optional<DraftPick> pick = ComputerDraftPick();
  if (!pick) return kKeepScreen;
  CurrentDraftPick = *pick;
  uint32_t answer = ShowDraftPickPopup(kSuggestedPick);
  if (answer == kAccept + 1) answer = kDraftPickMade;
  // Declining has to be caught before the bidding test, or a refused suggestion would open the bid
  // pop-up.
  if ((answer & kKeepScreen) != 0 || answer == kAccept + 2) {
    CurrentControlIndex = kBoardAdvice;
    Redraw(kRedrawRestore);
    return kKeepScreen;
  }
  if (BiddingPossible()) return BidFromBoard();
  return answer;
}

// The position groups and the sort columns belong to one kind, so both are dropped with it, while
// the hand and former team filters carry over. The kind must change before the scroll bar is
// drawn, because the bar's length is counted from it.
void ChangeKind(uint8_t kind) {
  DraftPoolList& board = Board();
  if (board.listKind == kind) return;
  board.listKind = kind;
  if (BoardGroupingMode == 2) BoardGroupingMode = 0;
  board.sortColumn = kNoPoolFilter;
  board.groupFilter = kNoPoolFilter;
  DrawDraftPoolScrollBar(false);
  Resort();
}

// Leaves the hand filter and the sort column alone, and does not sort: callers follow it with
// Resort.
void AllPlayers() {
  BoardGroupingMode = 0;
  Board().teamFilter = kNoPoolFilter;
  Board().groupFilter = kNoPoolFilter;
}

void ByFormerTeam() {
  BoardGroupingMode = 1;
  uint32_t code = 0;
  const std::optional<int> row = ChooseDraftRow("Please Select a Team:", &code);
  // Leaving the question without a team falls back to the full list, so the grouping button never
  // claims a team that was not chosen.
  if (row) Board().teamFilter = static_cast<uint8_t>(*row);
  else AllPlayers();
  Resort();
}

// The two values are set together, since a group may belong to the other kind than the one listed.
struct PositionGroup {
  uint8_t kind;
  uint8_t group;
};
// Items of the position filter (screen 38) as the board groups them.
constexpr PositionGroup kPositionGroups[kPositionItems] = {
    {kHitterList, 22}, {kPitcherList, 16}, {kHitterList, 2}, {kHitterList, 6},  {kPitcherList, 4},  {kPitcherList, 18},
    {kHitterList, 3},  {kHitterList, 7},   {kHitterList, 20}, {kPitcherList, 17}, {kHitterList, 4}, {kHitterList, 8},
    {kHitterList, 21}, {kHitterList, 1},   {kHitterList, 5},  {kHitterList, 9}};

void ByPosition() {
  BoardGroupingMode = 2;
  const uint32_t result = RunScreen(kPositionFilterScreen);
  // The code's distance from the first group code is the table index: 4 past it gives the pitcher
  // list with group 4. A lower code would wrap round in unsigned arithmetic, hence the separate
  // test.
  const uint32_t item = result - kFirstPlayerGroupCode;
  if (result < kFirstPlayerGroupCode || item >= kPositionItems) {
    AllPlayers();
  } else {
    Board().listKind = kPositionGroups[item].kind;
    Board().groupFilter = kPositionGroups[item].group;
    Board().sortColumn = kNoPoolFilter;
    // The choice may have switched the kind, so the old position could lie beyond the new list.
    scroll.Rewind();
  }
  Resort();
}

// The next listed player whose last name begins with the letter becomes the first row.
void JumpToLetter(uint32_t key) {
  const int32_t count = CountBoardPlayers();
  for (int32_t step = 1; step <= count; ++step) {
    // Starts one past the top row and wraps, so repeating a letter walks through its players. With
    // 8 players and entry 5 on top, the search goes 6, 7, 0 and on to 5 itself. An empty list
    // skips the loop and its division.
    const int32_t entry = (static_cast<int32_t>(scroll.firstShown) + step) % count;
    const char first = DraftWorkspace->pool[DraftOrderTable[entry]].lastName[0];
    if (std::toupper(static_cast<unsigned char>(first)) == static_cast<int>(key)) {
      scroll.firstShown = static_cast<uint32_t>(entry);
      RedrawRows();
      return;
    }
  }
}

uint32_t CardOfRow(uint32_t) {
  const int32_t player = RowPlayer(CurrentControlIndex);
  if (player < 0) return kKeepScreen;
  const uint32_t result = ShowPoolPlayerCard(DraftWorkspace->pool[player]);
  if (result != kKeepScreen) return result;
  // The card ran as a screen of its own, so the board must be current again before its controls
  // are drawn.
  SetCurrentScreen(kDraftDayScreen);
  Redraw(kRedrawReload);
  return kKeepScreen;
}

uint32_t DraftOrder() {
  const uint32_t result = ShowDraftOrder();
  SetCurrentScreen(kDraftDayScreen);
  Redraw(kRedrawRestore);
  // DONE comes back as kAccept, which here means staying on the board; menu codes go on to the
  // caller.
  return result == kAccept ? kKeepScreen : result;
}

constexpr ScreenChrome kChrome{kDraftDayScreen, RedrawReloaded, RedrawRestored, nullptr, CardOfRow, nullptr,
                               DraftOrder};

// Rows, ADVICE and headings return early because they do their own drawing; the filter buttons
// share the full redraw at the end.
uint32_t Click(uint32_t control) {
  if (control < kBoardRows) return ClickRow(control);
  if (control == kBoardAdvice) return Advice();
  if (control >= kBoardFirstHeading && control < kBoardFirstHeading + 10) {
    Board().sortColumn = static_cast<uint8_t>(control - kBoardFirstHeading);
    Resort();
    RedrawRows();
    return kKeepScreen;
  }
  if (control == kBoardBatters || control == kBoardPitchers) ChangeKind(control == kBoardPitchers ? kPitcherList : kHitterList);
  else if (control >= kBoardEitherHand && control < kBoardEitherHand + 3) {
    Board().handFilter = static_cast<uint8_t>(control - kBoardEitherHand);
    Resort();
  } else if (control == kBoardAllPlayers) {
    if (BoardGroupingMode != 0) {
      AllPlayers();
      Resort();
    }
  } else if (control == kBoardByTeam) {
    ByFormerTeam();
  } else if (control == kBoardByPosition) {
    ByPosition();
  } else {
    return kKeepScreen;
  }
  SetCurrentScreen(kDraftDayScreen);
  // The team and position choices put another screen in between, so the board is reloaded for them
  // instead of restored.
  Redraw(control == kBoardByTeam || control == kBoardByPosition ? kRedrawReload : kRedrawRestore);
  return kKeepScreen;
}

uint32_t Press() {
  if (Scroll().HitTest()) {
    Scroll().Apply(CurrentControlIndex, false);
    RedrawRows();
  }
  return kKeepScreen;
}

// A letter jumps to the first player of that name; a right click off the rows shows no card.
std::optional<uint32_t> Key(uint32_t code) {
  if (code >= 'A' && code <= 'Z') {
    JumpToLetter(code);
    return kKeepScreen;
  }
  // The card is looked up from CurrentControlIndex, so a right click elsewhere is swallowed here;
  // other codes are left to the shared handling.
  if (code == kEventRightClick && CurrentControlIndex >= kBoardRows) return kKeepScreen;
  return std::nullopt;
}

uint32_t BoardEvent(uint32_t code) {
  if (!DraftWorkspace) return kKeepScreen;
  const uint32_t result = DispatchScreenEvent(kChrome, {Press, Click, Key}, code);
  // Handled here so that saving does not end the turn.
  if (result == kSaveDraftCode) {
    SaveDraftInProgress();
    Redraw(kRedrawRestore);
    return kKeepScreen;
  }
  return result;
}

// The order of these calls must match the control numbers in the header: rows 0 to 10, the three
// boxes 11 to 13, counts 14 to 24, headings 25 to 34, then the buttons from 35.
void LayOutBoard(ScreenLayout& layout) {
  layout.Background(kPicture);
  std::vector<uint16_t> separators(std::begin(kPoolColumnX) + 1, std::end(kPoolColumnX));
  for (int k = 0; k < static_cast<int>(kBoardRows); ++k)
    layout.Row(kPoolColumnX[0], kRowsTop + kRowStep * k, kPoolRowRight - kPoolColumnX[0], separators);
  layout.LabelUpTo(108, 59, "TEAM").Box(115, 50, 150, 18);
  layout.LabelUpTo(108, 83, "CAP LEFT").Box(115, 74, 90, 18);
  layout.LabelUpTo(108, 107, "PICK").Box(115, 98, 50, 18);
  for (int i = 0; i < static_cast<int>(kCounts); ++i)
    layout.Label(40 + 46 * i, 142, kCountNames[i]).Box(20 + 46 * i, 152, 40, 18);
  for (int i = 0; i < 10; ++i) {
    // A heading ends one pixel before the next column starts, and the last one at the row's right
    // edge.
    const int right = i + 1 < 10 ? kPoolColumnX[i + 1] - 1 : kPoolRowRight;
    layout.Box(kPoolColumnX[i], 188, right - kPoolColumnX[i], 14);
  }
  constexpr int kButtonX[3] = {272, 394, 516}, kButtonWidth = 120;
  layout.Button(kButtonX[0], 50, kButtonWidth).Button(kButtonX[1], 50, kButtonWidth);
  for (int y : {74, 98})
    for (int x : kButtonX) layout.Button(x, y, kButtonWidth);
  // This tiny blank box takes number 43, which keeps ADVICE at 44.
  layout.Box(634, 470, 4, 4).Bare();
  layout.Button(kButtonX[2], 50, kButtonWidth);
}

}  // namespace

// Counts by kind alone: the hand, team and group filters do not shorten the list or its scroll
// range.
int32_t CountBoardPlayers() {
  if (!DraftWorkspace) return 0;
  const int32_t players = LivePoolSize();
  int32_t count = 0;
  for (int32_t i = 0; i < players; ++i) count += IsPitcher(DraftWorkspace->pool[i]) == PitchersShown() ? 1 : 0;
  return count;
}

void DrawDraftPoolScrollBar(bool inPlace) {
  if (!inPlace) scroll.Rewind();
  Scroll().Draw();
}

void DrawDraftBoard() {
  SwitchScreen(kDraftDayScreen, 2);
}

// Stops after control 24, so the headings and buttons are not drawn again. The board is made
// current first because the pop-up's screen may be.
void RefreshDraftBoard() {
  SetCurrentScreen(kDraftDayScreen);
  for (uint32_t c = 0; c < kFirstCount + kCounts; ++c) DrawControl(c);
}

int RunDraftBoardTurn() { return static_cast<int>(RunScreen(kDraftDayScreen)); }

void RegisterDraftBoardScreen() {
  DefineScreen(kDraftDayScreen, LayOutBoard, BoardInit, BoardCellText, BoardEvent);
}

}  // namespace vexo
