// The player rows of the general-manager screens: batters and pitchers in columns, each
// row asking the screen which record it shows. The free-agent screens and the call-up
// screens share the columns; the call-up pitchers add the earned runs.
#pragma once

#include <cstdint>

#include "main/data/player.h"
#include "main/ui/list_columns.h"

namespace vexo {

// The record a row shows; null for a row without a player (its cells stay empty).
using RowPlayerSource = const PlayerRecord* (*)(uint32_t row);

// The source the column texts read; each screen names its own before its rows are drawn.
void SetRowPlayerSource(RowPlayerSource source);

// Columns of a row that starts at `left`, `width` wide in all.
ColumnTable FreeAgentBatterColumns();   // x 127, 464 wide, 11 columns
ColumnTable FreeAgentPitcherColumns();  // x 127, 464 wide, 11 columns
ColumnTable MinorsBatterColumns();      // x 40, 525 wide, 11 columns
ColumnTable MinorsPitcherColumns();     // x 40, 525 wide, 12 columns

// An earned run average of a whole and thirds innings field: "%3.2f" of earned runs x 9
// over the innings (a third counting .33, two .67); "-" without innings.
void FormatFreeAgentEra(const PlayerRecord& player, char* text);

}  // namespace vexo
