// The two box-score pages of an archived game: the batters of one side (screen 19) and
// its pitchers with the line score and the game's facts (screen 20). Opened from the
// schedules, the season views and the archive list; they read the game and its teams
// afresh each time a page opens and put back the game and teams of whoever called them,
// since a season game may be half played under the view that opened the box score.
#pragma once

#include <cstdint>

#include "main/screens/league/box_score_texts.h"
#include "main/ui/scroll_bars.h"
#include "main/ui/screen_table.h"

namespace vexo {

// Which side the pages show, 0 visitors or 1 home; kept from one box score to the next.
extern uint8_t BoxScoreSide;
extern BoxList BoxScoreList;
extern ListScrollState BoxScoreScroll;

inline constexpr uint32_t kShowBattersPage = 258;
inline constexpr uint32_t kShowPitchersPage = 259;

// Record `index` of archive `flag` (kAllTimeArchive or the season's games of note):
// 256 after DONE, 0x4000 when the game could not be shown (another universe's record, or
// no such record), or any other code a page was left with.
uint32_t ShowBoxScore(uint8_t flag, int index);
uint32_t ShowBoxScoreBatters(uint8_t flag, int index);
uint32_t ShowBoxScorePitchers(uint8_t flag, int index);

// The lists for BoxScoreSide of the CurrentGame.
void BuildBatterBoxList();
void BuildPitcherBoxList();

void RedrawBoxScoreBatters(bool reset);
void RedrawBoxScorePitchers(bool reset);

void BoxScoreBattersInit();
void BoxScoreBattersCellText(uint32_t control, uint32_t cell, CellAttributes& attributes, char* text);
uint32_t BoxScoreBattersEvent(uint32_t code);
void BoxScorePitchersInit();
void BoxScorePitchersCellText(uint32_t control, uint32_t cell, CellAttributes& attributes, char* text);
uint32_t BoxScorePitchersEvent(uint32_t code);

void RegisterBoxScoreScreens();

}  // namespace vexo
