// The columns in which the draft's screens show a pool player: the draft board's rows,
// the pick and bid pop-ups and the points lists, each a sequence of the same fields.
#pragma once

#include <cstdint>
#include <span>

#include "main/data/player.h"
#include "main/ui/screen_table.h"

namespace vexo {

enum class PoolField : uint8_t {
  kPoints, kName, kPosition, kBats, kAtBats, kAverage, kOnBase, kSlugging, kHomeRuns, kSteals,
  kThrows, kInnings, kEra, kWonLost, kSaves, kStrikeouts, kWalks, kEndurance,
};

// The rows of the board and of the points lists: "ROT", "NAME", ...
inline constexpr PoolField kBatterRowFields[] = {
    PoolField::kPoints,  PoolField::kName,    PoolField::kPosition, PoolField::kBats,     PoolField::kAtBats,
    PoolField::kAverage, PoolField::kOnBase,  PoolField::kSlugging, PoolField::kHomeRuns, PoolField::kSteals};
inline constexpr PoolField kPitcherRowFields[] = {
    PoolField::kPoints, PoolField::kName,  PoolField::kThrows,     PoolField::kInnings, PoolField::kEra,
    PoolField::kWonLost, PoolField::kSaves, PoolField::kStrikeouts, PoolField::kWalks,   PoolField::kEndurance};
inline constexpr const char* kBatterHeadings[] = {"ROT", "NAME", "POS", "B", "AB", "AVG", "OBA", "SA", "HR", "SB"};
inline constexpr const char* kPitcherHeadings[] = {"ROT", "NAME", "T", "IP", "ERA", "W-L", "SV", "K", "BB", "END"};
// Where the ten cells of such a row start; the row runs to kPoolRowRight.
inline constexpr uint16_t kPoolColumnX[] = {20, 66, 217, 258, 284, 330, 381, 432, 483, 524};
inline constexpr int kPoolRowRight = 570;

// The field's text; points as the draft shows them (in hundreds in hundreds mode).
void PoolFieldText(const PlayerRecord& player, PoolField field, char* text);
// Cell `cell` of a row of the given fields: the text, left-aligned names, the rest centred.
void PoolRowCell(const PlayerRecord& player, std::span<const PoolField> fields, uint32_t cell, CellAttributes& a,
                 char* text);

// Points as the draft shows them.
int32_t ShownPoints(int32_t points);

}  // namespace vexo
