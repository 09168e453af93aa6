// The championship screen (screen 25), shown by the season's day loop once the final
// series is decided: the champion and the number of games the series took, over the
// championship video. It has no button; the menu bar leaves it.
#pragma once

#include <cstdint>

#include "main/ui/screen_table.h"

namespace vexo {

inline constexpr uint32_t kChampionLine = 0;
inline constexpr uint32_t kSeriesLengthLine = 1;
inline constexpr uint32_t kChampionshipControlCount = 2;

void WorldChampionshipInit();
void WorldChampionshipCellText(uint32_t control, uint32_t cell, CellAttributes& attributes, char* text);
uint32_t WorldChampionshipEvent(uint32_t code);

void RegisterChampionshipScreen();

}  // namespace vexo
