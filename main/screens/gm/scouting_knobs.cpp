#include "main/screens/gm/scouting_knobs.h"

#include <algorithm>

namespace vexo {

namespace {

constexpr int kLeftBarX = 75, kRightBarX = 341;
constexpr int kLeftBase = 83, kRightBase = 349;
constexpr int kRows[6] = {112, 161, 211, 261, 310, 360};
constexpr int kMostUnits = 100;

}  // namespace

SliderPlace ScoutingSliderPlace(int kind) {
  if (kind < 6) return {kLeftBarX, kRows[kind], kLeftBase};
  return {kRightBarX, kRows[kind - 6], kRightBase};
}

int ScoutingBarUnits(uint8_t weight) { return weight * 1000 / 937; }

int KnobX(int base, uint8_t weight) { return base + std::min(ScoutingBarUnits(weight), kMostUnits) * 2; }

bool PointerOnKnob(int x, int y, int base, int rowY, uint8_t weight) {
  const int knob = KnobX(base, weight);
  return x > knob - 2 && x < knob + 4 && y > rowY && y < rowY + 16;
}

uint8_t WeightAtKnobX(int x, int base) {
  const int held = std::clamp(x, base, base + kKnobTrack);
  return static_cast<uint8_t>(std::min((held - base) / 2 * 937 / 1000, kMostUnits));
}

}  // namespace vexo
