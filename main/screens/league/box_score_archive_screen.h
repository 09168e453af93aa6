// The kept box scores (screen 34, SEE BOX SCORES of the games of note): the games of
// note of the season ("special.b40") or the saved exhibition games ("alltime.box"), ten
// rows at a time with their date, teams, score and why each was kept. A row opens the
// game's box score; a game of another universe is offered for deletion.
#pragma once

#include <cstdint>

#include "main/data/screen_numbers.h"
#include "main/ui/screen_table.h"

namespace vexo {

inline constexpr uint32_t kArchiveListRows = 10;
inline constexpr uint32_t kArchiveTitleBox = 10;
inline constexpr uint32_t kArchiveSwitchButton = 11;

// The archive shown: kAllTimeArchive or the season's games of note (0).
extern uint8_t ShownArchive;

void BoxScoreArchiveInit();
void BoxScoreArchiveCellText(uint32_t control, uint32_t cell, CellAttributes& attributes, char* text);
uint32_t BoxScoreArchiveEvent(uint32_t code);
// Kind 1 restores the picture, 2 reloads it; reset puts the list on its first row.
void RedrawBoxScoreArchive(int kind, bool reset);

void RegisterBoxScoreArchiveScreen();

}  // namespace vexo
