// What the draft participants (110) and team general managers (113) screens share: two
// lists of twelve rows, the first league's teams on the left and the second's on the
// right, each row with two tick columns, and the copy of the draft state RESTORE puts
// back.
#pragma once

#include <cstdint>

#include "main/ui/screen_layout.h"

namespace vexo {

inline constexpr uint32_t kTeamListRows = 12;
inline constexpr uint32_t kLeftFirstTick = 27;   // 27..38 and 39..50 on the left list
inline constexpr uint32_t kRightFirstTick = 51;  // 51..62 and 63..74 on the right list
inline constexpr uint32_t kTeamListsRestore = 26;

// A screen of the pair: which ticks it shows and what a click on a tick does to a row.
struct TeamListsKind {
  int screen;
  uint16_t picture;
  const char* firstColumn;
  const char* secondColumn;
  bool (*ticked)(int row, int column);
  void (*toggle)(int row, int column);
};

// Builds the lists, keeps the state copy and draws the screen.
void StartTeamLists(const TeamListsKind& kind);
void TeamListsCellText(uint32_t control, uint32_t cell, CellAttributes& attributes, char* text);
// Clicks, scrolling, RESTORE and the common codes; the screen's result.
uint32_t TeamListsEvent(uint32_t code);
// Whether the participation or pool bytes differ from the copy; putting the copy back.
bool TeamListsEdited();
void PutBackTeamListsCopy();
void ReleaseTeamListsCopy();
void LayOutTeamLists(ScreenLayout& layout, const TeamListsKind& kind);

// The row a list row shows (league x 30 + team number), -1 for none.
int TeamListRow(uint32_t list, uint32_t row);

}  // namespace vexo
