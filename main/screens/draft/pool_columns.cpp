/*
 * Turns a pool player's record into the text of one table cell. PoolRowCell takes the column
 * number, looks up the field in the list its caller passes and sets the alignment; PoolFieldText
 * then formats that field into the caller's buffer. Batting figures kept by split are read for
 * both splits together, and points pass through ShownPoints so that they follow hundreds mode.
 */
#include "main/screens/draft/pool_columns.h"

#include <cstdio>

#include "main/data/stats.h"
#include "main/data/text.h"
#include "main/gm/draft/draft_points.h"
#include "main/gm/draft/draft_state.h"
#include "main/ui/text_format.h"

namespace vexo {

namespace {

// The buffer behind text must hold kCellTextSize characters, which the pointer itself can't show.
void Number(int32_t n, char* text) { std::snprintf(text, kCellTextSize, "%d", n); }

}  // namespace

int32_t ShownPoints(int32_t points) { return CurrentDraftState.hundredsMode == 1 ? ToHundreds(points) : points; }

// The switch has no default: a value outside the enumeration leaves text as it was.
void PoolFieldText(const PlayerRecord& p, PoolField field, char* text) {
  switch (field) {
    case PoolField::kPoints: Number(ShownPoints(p.salary.get()), text); break;
    case PoolField::kName: FormatPlayerShortName(p, CellOut(text)); break;
    case PoolField::kPosition: CopyPositionAbbreviation(p.position1, CellOut(text)); break;
    case PoolField::kBats: CopyHandLetter(BatsSide(p), CellOut(text)); break;
    case PoolField::kAtBats: Number(static_cast<int32_t>(p.atBats.get(kBothSplits)), text); break;
    case PoolField::kAverage: FormatFixedPoint(ComputeBattingAverage(p, kBothSplits), 3, CellOut(text)); break;
    case PoolField::kOnBase: FormatFixedPoint(ComputeOnBaseAverage(p, kBothSplits), 3, CellOut(text)); break;
    case PoolField::kSlugging: FormatFixedPoint(ComputeSluggingAverage(p, kBothSplits), 3, CellOut(text)); break;
    case PoolField::kHomeRuns: Number(static_cast<int32_t>(p.homeRuns.get(kBothSplits)), text); break;
    case PoolField::kSteals: Number(p.stolenBases.get(), text); break;
    case PoolField::kThrows: CopyHandLetter(ThrowsHand(p), CellOut(text)); break;
    case PoolField::kInnings: FormatFixedPoint(p.inningsPitched.get(), 1, CellOut(text)); break;
    case PoolField::kEra: FormatFixedPoint(ComputeEarnedRunAverage(p), 2, CellOut(text)); break;
    case PoolField::kWonLost: FormatRange(p.wins.get(), p.losses.get(), CellOut(text)); break;
    case PoolField::kSaves: Number(p.saves.get(), text); break;
    case PoolField::kStrikeouts: Number(static_cast<int32_t>(p.strikeoutsPitched.get(kBothSplits)), text); break;
    case PoolField::kWalks: Number(static_cast<int32_t>(p.walksAllowed.get(kBothSplits)), text); break;
    case PoolField::kEndurance: Number(p.endurance, text); break;
  }
}

void PoolRowCell(const PlayerRecord& player, std::span<const PoolField> fields, uint32_t cell, CellAttributes& a,
                 char* text) {
  // A column past the end of the field list leaves attributes and text as the caller set them, so
  // a caller wanting a blank cell must clear them first.
  if (cell >= fields.size()) return;
  a.alignment = fields[cell] == PoolField::kName ? 0 : 1;
  a.printAlignment = a.alignment;
  PoolFieldText(player, fields[cell], text);
}

}  // namespace vexo
