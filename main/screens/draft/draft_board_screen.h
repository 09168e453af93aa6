// The draft board (screen 115): the live pool listed by kind, hand, former team or
// position and sorted by a column, the team whose turn it is with its cap left and its
// picks by position, and the ways to pick: a click on a row, ADVICE, bids.
#pragma once

#include <cstdint>

namespace vexo {

// Controls of screen 115.
inline constexpr uint32_t kBoardRows = 11;        // 0..10
inline constexpr uint32_t kBoardTeamName = 11;
inline constexpr uint32_t kBoardCapLeft = 12;
inline constexpr uint32_t kBoardFirstHeading = 25;  // 25..34
inline constexpr uint32_t kBoardBatters = 35;
inline constexpr uint32_t kBoardPitchers = 36;
inline constexpr uint32_t kBoardEitherHand = 37;    // 37..39
inline constexpr uint32_t kBoardAllPlayers = 40;
inline constexpr uint32_t kBoardByTeam = 41;
inline constexpr uint32_t kBoardByPosition = 42;
inline constexpr uint32_t kBoardAdvice = 44;

// The board's grouping mode: 0 all players, 1 by former team, 2 by position.
extern uint8_t BoardGroupingMode;

// The live pool players of the kind the board shows.
int32_t CountBoardPlayers();
// The board's scroll bar over them; unless redrawing in place the list goes back to
// its top first.
void DrawDraftPoolScrollBar(bool inPlace);

// The board's team, cap, pick and counts and its rows again, over the board as it
// stands (under a computer pick's pop-up).
void RefreshDraftBoard();

void RegisterDraftBoardScreen();

// The board drawn without waiting, or run for the team whose turn it is (263 with
// CurrentDraftPick set, or the code that leaves draft day).
void DrawDraftBoard();
int RunDraftBoardTurn();

}  // namespace vexo
