// The year in review (screen 49, GM Options > "Year In Review"): the single-season
// records set this year or last, the career records set last year and the players who
// retired in the last off-season.
#pragma once

#include <cstdint>

#include "main/ui/screen_table.h"

namespace vexo {

inline constexpr uint32_t kFirstSeasonRecordRow = 0, kFirstCareerRecordRow = 5, kFirstRetiredRow = 10;
inline constexpr uint32_t kRecordRows = 5, kRetiredRows = 9;
inline constexpr uint32_t kReviewYearBox = 19, kYearInReviewControls = 20;

void YearInReviewInit();
void YearInReviewCellText(uint32_t control, uint32_t cell, CellAttributes& attributes, char* text);
uint32_t YearInReviewEvent(uint32_t code);

void RegisterYearInReviewScreen();

}  // namespace vexo
