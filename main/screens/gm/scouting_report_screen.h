// The scouting report pop-up (screen 73) over the call-up screens: three lines of the
// scout's opinion of a minor leaguer, and "CUT" or "KEEP".
#pragma once

#include <cstdint>

#include "main/data/player.h"
#include "main/data/team.h"
#include "main/ui/screen_table.h"

namespace vexo {

inline constexpr uint32_t kScoutingCut = 3, kScoutingKeep = 4;

// Runs the pop-up over the screen as it stands and puts the screen back: 256 "CUT", 257
// "KEEP", or the code of a menu choice made on it.
uint32_t RunScoutingReport(const TeamRecord& team, const PlayerRecord& player);

void ScoutingReportInit();
void ScoutingReportCellText(uint32_t control, uint32_t cell, CellAttributes& attributes, char* text);
uint32_t ScoutingReportEvent(uint32_t code);

void RegisterScoutingReportScreen();

}  // namespace vexo
