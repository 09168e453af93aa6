// The free-agent screens (screen 127, Season > "Free Agents", for position players, and
// its twin 129 for pitchers): a user-managed team's players above, the free agents of the
// same kind below; a drag from one list onto the other releases, signs or swaps.
#pragma once

#include <cstdint>

#include "main/ui/screen_table.h"

namespace vexo {

inline constexpr uint32_t kFreeAgentOtherKind = 24;  // "SEE PITCHERS" / "SEE BATTERS"
inline constexpr uint32_t kFreeAgentRestore = 25;
inline constexpr uint32_t kFreeAgentTeamName = 26;
inline constexpr uint32_t kFreeAgentOtherTeam = 27;
inline constexpr uint32_t kFreeAgentControls = 28;

inline constexpr uint32_t kFreeAgentBattersCode = 0x2A, kFreeAgentPitchersCode = 0x2B;

void FreeAgentBattersInit();
void FreeAgentPitchersInit();
void FreeAgentCellText(uint32_t control, uint32_t cell, CellAttributes& attributes, char* text);
uint32_t FreeAgentEvent(uint32_t code);

void RegisterFreeAgentScreens();

}  // namespace vexo
