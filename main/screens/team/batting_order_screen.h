// Batting Order (screen 51, Manager > "Batting Order"): the nine batters of one of the
// WorkingTeam's line-ups in order, its first bench player and the rest of the bench list.
// Batters change places, come in from the bench or a bench player becomes the first one,
// by two clicks or a drag; ADVISE orders the batters, RESTORE undoes every change since
// entry. Leaving rewrites the other designated-hitter line-ups from the shown ones.
#pragma once

#include <cstdint>

#include "main/ui/screen_table.h"

namespace vexo {

enum BattingOrderControl : uint32_t {
  kOrderFirstSlotRow = 0,   // 0..8: batting slots 1st..9th
  kOrderFirstBenchRow = 9,  // the line-up's first bench player
  kOrderFirstScrolledRow = 10,  // 10..16: the rest of the bench list, seven rows
  kOrderStartingDefense = 17,
  kOrderOtherHand = 18,
  kOrderAdvise = 19,
  kOrderRestore = 20,
  kOrderTitle = 21,
  kBattingOrderControls = 22,
};
inline constexpr uint32_t kOrderScrolledRows = 7;

void BattingOrderInit();
void BattingOrderCellText(uint32_t control, uint32_t cell, CellAttributes& attributes, char* text);
uint32_t BattingOrderEvent(uint32_t code);

void RegisterBattingOrderScreen();

}  // namespace vexo
