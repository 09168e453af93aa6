// What the two leader screens share: twelve rows of the leader list and its scroll bar,
// seven category headers and theirs, the row cells naming the entry, MOST and LEAST, the
// redraw with the chosen buttons, the player card of a row, the position filter and the
// team chooser. A screen names what sets it apart in a LeaderScreen (its picture, its
// list's bar, its order, categories and buttons) and hands its handlers to the kit.
#pragma once

#include <cstdint>
#include <string>

#include "main/screens/league/leader_list.h"
#include "main/ui/screen_table.h"
#include "main/ui/scroll_bars.h"

namespace vexo {

inline constexpr uint32_t kLeaderRows = 12;
inline constexpr uint32_t kLeaderFirstHeader = 12;
inline constexpr uint32_t kLeaderHeaders = 7;
// Both screens' first buttons; theirs run on from these.
inline constexpr uint32_t kLeaderMost = 19, kLeaderLeast = 20;
// The redraw mode after a click that redrew the screen itself: no second redraw.
inline constexpr int kLeaderRedrawnAlready = -1;

struct LeaderScreen {
  int number;
  uint16_t picture;
  ScrollBarPlace rowBar;  // the list's scroll bar
  uint32_t buttonsEnd;  // the buttons run from MOST to below this control
  void (*sort)();       // the list in the screen's order
  LeaderValue (*value)();                      // the category values of the kind shown
  const char* (*title)(int kind, int column);  // a category's header
  std::string (*buttonText)(uint32_t control);
  void (*drawChoices)();                 // the buttons of the settings drawn chosen
  uint32_t (*act)(uint32_t control);     // a click on any other control; the screen's result
  int (*redrawAfter)(uint32_t control);  // the redraw mode after a click that keeps the screen
};

// A leader screen's Init: the Opt menu limited, the settings afresh, then `settings` for
// the screen's own, the list built and ordered from its top, the screen drawn as `mode`
// says.
void StartLeaderScreen(const LeaderScreen& screen, void (*settings)(), int mode);
// The screen started last, as `mode` says; reset rows puts the list at its top; presents.
void RedrawLeaderScreen(int mode, bool resetRows);
// The cell-text and event handlers of both screens, for the screen started last; a
// result that leaves frees the list.
void LeaderScreenCellText(uint32_t control, uint32_t cell, CellAttributes& a, char* text);
uint32_t LeaderScreenEvent(uint32_t code);
// The list built with the settings and put in the screen's order.
void BuildLeaderScreenList();
// BOTH LG or one league: the list of the league from its top.
void ChooseLeaderLeague(uint8_t league);
// ALL PLAYERS: the filter off, the one it replaces kept.
void ShowAllLeaderPlayers();

// The row cells naming the entry (place, name or team, team, position or hand).
void LeaderEntryCell(uint32_t row, uint32_t cell, CellAttributes& a, char* text);
uint32_t ShowLeaderPlayerCard(uint32_t row, void (*redraw)());
// Screen 38's choice applied: the class switched to the group's, sorted by column 1;
// `columns` the column count of the screen (0: by kind). 0x4000, or screen 38's result.
uint32_t ChooseLeaderPosition(uint32_t (*columns)(uint8_t kind), void (*sort)());
// The team chooser for ONE TEAM: 256 when a team was chosen.
uint32_t ChooseLeaderTeam();

}  // namespace vexo
