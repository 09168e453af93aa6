// The column texts of the line-up screens' player rows. Each takes the roster slot the
// row shows (of the WorkingTeam); statistics come from the block of the statistics view,
// the rest code from the historical block, averages against the pitcher hand shown.
#pragma once

#include <cstdint>

#include "main/ui/screen_table.h"

namespace vexo {

void PlayerNameText(uint32_t player, CellAttributes& attributes, char* text);
void RestCodeText(uint32_t player, CellAttributes& attributes, char* text);
void PositionText(uint32_t player, CellAttributes& attributes, char* text);
void SecondPositionText(uint32_t player, CellAttributes& attributes, char* text);
void BattingHandText(uint32_t player, CellAttributes& attributes, char* text);
void BattingAverageText(uint32_t player, CellAttributes& attributes, char* text);
void FieldingAverageText(uint32_t player, CellAttributes& attributes, char* text);
void SecondFieldingAverageText(uint32_t player, CellAttributes& attributes, char* text);
void ArmRatingText(uint32_t player, CellAttributes& attributes, char* text);
void RangeRatingText(uint32_t player, CellAttributes& attributes, char* text);
void HomeRunsText(uint32_t player, CellAttributes& attributes, char* text);
void StolenBasesText(uint32_t player, CellAttributes& attributes, char* text);
void AtBatsText(uint32_t player, CellAttributes& attributes, char* text);

}  // namespace vexo
