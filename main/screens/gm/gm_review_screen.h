// The general-manager review (screen 50, GM Options > "GM Review"): every team's
// general manager ranked by score, and the career of the one selected.
#pragma once

#include <cstdint>
#include <vector>

#include "main/data/team.h"
#include "main/ui/screen_table.h"

namespace vexo {

inline constexpr uint32_t kReviewDetailBoxes = 9;
inline constexpr uint32_t kFirstReviewRow = 9;
inline constexpr uint32_t kReviewRows = 6;
inline constexpr uint32_t kReviewControls = kFirstReviewRow + kReviewRows;

// The records of every loaded team in cache-slot order, each with its score computed
// afresh.
std::vector<GeneralManagerRecord> CollectGeneralManagers();
// Highest score first, by the exchange order the review has always used (entries of
// equal score end where it leaves them).
void SortGeneralManagersByScore(std::vector<GeneralManagerRecord>& table);

// The table the screen shows while it runs.
const std::vector<GeneralManagerRecord>& GmReviewTable();

void GmReviewInit();
void GmReviewCellText(uint32_t control, uint32_t cell, CellAttributes& attributes, char* text);
uint32_t GmReviewEvent(uint32_t code);

void RegisterGmReviewScreen();

}  // namespace vexo
