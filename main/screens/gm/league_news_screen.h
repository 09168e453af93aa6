// The league news screen (screen 125, Season > "League News"): the news log's entries as
// sentences of up to three lines, seven entries at a time, oldest first.
#pragma once

#include <cstdint>

#include "main/ui/screen_table.h"

namespace vexo {

void LeagueNewsInit();
void LeagueNewsCellText(uint32_t control, uint32_t cell, CellAttributes& attributes, char* text);
uint32_t LeagueNewsEvent(uint32_t code);

void RegisterLeagueNewsScreen();

}  // namespace vexo
