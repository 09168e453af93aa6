// The fifteen strategy tendencies of a team's manager (0..100 each, read by the computer
// manager of the game): their names and explanations, the one-point steps of the
// percentage cells, how a value is drawn as a slider of tiles, and the value a knob
// dragged to a column stands for.
#pragma once

#include <cstdint>

namespace vexo {

inline constexpr int kTendencyCount = 15;

struct TendencyText {
  const char* first;   // the extreme of value 100, beside the left percentage
  const char* second;  // the extreme of value 0
  const char* line1;
  const char* line2;
};
extern const TendencyText kTendencyTexts[kTendencyCount];

// One point up (at most 100) or down (at least 0).
uint8_t RaiseTendency(uint8_t value);
uint8_t LowerTendency(uint8_t value);

// The slider of a value: this many unit tiles after the left cap.
int TendencyBarUnits(uint8_t value);
// Every tenth unit from the fifth carries a long tick, every fifth between them a short
// one; the end cap matches the tile the next unit would be.
enum class TendencyTile { kPlain, kFiveTick, kTenTick };
TendencyTile TendencyUnitTile(int unit);

// The slider's track: x 180 to 492 less the caps, three columns a step.
inline constexpr int kTendencyTrackLeft = 180, kTendencyTrackRight = 492;
// The value of a knob dragged to column x, the left cap being `capWidth` wide. Steps of
// three columns cannot reach every value; the clicks can.
uint8_t TendencyAtColumn(int x, int capWidth);

}  // namespace vexo
