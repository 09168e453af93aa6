// Starting Defense (screen 52, Manager > "Starting Defense"): who plays each field position
// and the designated hitter in one of the WorkingTeam's line-ups, and its bench. Rows are
// exchanged by two clicks or a drag; ADVISE chooses the defense, RESTORE undoes every
// change since entry, and the line-up against the other pitcher hand is a click away.
#pragma once

#include <cstdint>

#include "main/ui/screen_table.h"

namespace vexo {

enum StartingDefenseControl : uint32_t {
  kDefenseFirstPositionRow = 0,  // 0..8: catcher .. right field, designated hitter
  kDefenseFirstBenchRow = 9,     // 9..16: the bench list, eight rows
  kDefenseBattingOrder = 17,
  kDefenseOtherHand = 18,
  kDefenseAdvise = 19,
  kDefenseRestore = 20,
  kDefenseTitle = 21,
  kStartingDefenseControls = 22,
};
inline constexpr uint32_t kDefenseBenchRows = 8;

void StartingDefenseInit();
void StartingDefenseCellText(uint32_t control, uint32_t cell, CellAttributes& attributes, char* text);
uint32_t StartingDefenseEvent(uint32_t code);

void RegisterStartingDefenseScreen();

}  // namespace vexo
