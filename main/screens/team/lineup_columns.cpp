/*
 * Fills the text cells of line-up rows: each function looks up the player in the WorkingTeam,
 * takes or computes one value and writes it to the caller's text buffer through CellOut. Most go
 * through Shown, so they follow the statistics view chosen in the edit session; attributes are
 * left untouched.
 */
#include "main/screens/team/lineup_columns.h"

#include <span>

#include "main/data/stats.h"
#include "main/data/team_cache.h"
#include "main/data/text.h"
#include "main/screens/team/team_edit_session.h"
#include "main/ui/text_format.h"

namespace vexo {

namespace {

// The slot is narrowed to a byte, so a row's player number must fit in one.
const PlayerRecord& Shown(uint32_t player) { return ShownStatistics(*WorkingTeam, static_cast<uint8_t>(player)); }

}  // namespace

void PlayerNameText(uint32_t p, CellAttributes&, char* text) { FormatPlayerShortName(Shown(p), CellOut(text)); }
// Bypasses Shown, so the rest code does not change with the statistics view; p indexes the block
// directly.
void RestCodeText(uint32_t p, CellAttributes&, char* text) {
  FormatPitcherRestCode(WorkingTeam->historicalBlock().players[p], CellOut(text));
}
void PositionText(uint32_t p, CellAttributes&, char* text) { CopyPositionAbbreviation(Shown(p).position1, CellOut(text)); }
void SecondPositionText(uint32_t p, CellAttributes&, char* text) {
  CopyPositionAbbreviation(Shown(p).position2, CellOut(text));
}
void BattingHandText(uint32_t p, CellAttributes&, char* text) { CopyHandLetter(BatsSide(Shown(p)), CellOut(text)); }
// The shown pitcher hand selects the split; the result is in thousandths, hence three decimals.
void BattingAverageText(uint32_t p, CellAttributes&, char* text) {
  FormatFixedPoint(ComputeBattingAverage(Shown(p), ShownPitcherHand()), 3, CellOut(text));
}
// Index 0 is the first position, 1 the second.
void FieldingAverageText(uint32_t p, CellAttributes&, char* text) {
  FormatFixedPoint(ComputeFieldingAverage(Shown(p), 0), 3, CellOut(text));
}
void SecondFieldingAverageText(uint32_t p, CellAttributes&, char* text) {
  FormatFixedPoint(ComputeFieldingAverage(Shown(p), 1), 3, CellOut(text));
}
// Arm is the low half of armRange, range the high half.
void ArmRatingText(uint32_t p, CellAttributes&, char* text) { FormatUnsigned(LowNibble(Shown(p).armRange), CellOut(text)); }
void RangeRatingText(uint32_t p, CellAttributes&, char* text) {
  FormatUnsigned(HighNibble(Shown(p).armRange), CellOut(text));
}
void HomeRunsText(uint32_t p, CellAttributes&, char* text) {
  FormatUnsigned(CountHomeRuns(Shown(p), kBothSplits), CellOut(text));
}
void StolenBasesText(uint32_t p, CellAttributes&, char* text) { FormatUnsigned(Shown(p).stolenBases.get(), CellOut(text)); }
void AtBatsText(uint32_t p, CellAttributes&, char* text) { FormatUnsigned(CountAtBats(Shown(p), kBothSplits), CellOut(text)); }

}  // namespace vexo
