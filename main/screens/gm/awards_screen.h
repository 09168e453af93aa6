// The awards screen (screen 67, GM Options > "Awards"): the season's eight awards of
// each league and the hall of fame's members, latest induction first.
#pragma once

#include <cstdint>

#include "main/ui/screen_table.h"

namespace vexo {

inline constexpr uint32_t kAwardCells = 16;
inline constexpr uint32_t kFirstLeagueNameBox = 16, kSecondLeagueNameBox = 17;
inline constexpr uint32_t kFirstHallRow = 18, kHallRows = 5;
inline constexpr uint32_t kAwardsYearBox = 23, kAwardsControls = 24;

void AwardsInit();
void AwardsCellText(uint32_t control, uint32_t cell, CellAttributes& attributes, char* text);
uint32_t AwardsEvent(uint32_t code);

void RegisterAwardsScreen();

}  // namespace vexo
