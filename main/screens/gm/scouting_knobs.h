// The sliders of the scouting-emphasis screen: where each kind's bar and knob stand, how
// long a weight's bar is, and which weight a knob dragged to a pointer position gives.
#pragma once

#include <cstdint>

namespace vexo {

inline constexpr int kScoutingSliders = 11;
inline constexpr int kKnobTrack = 214;  // the knob runs from the column's base to base + 214

struct SliderPlace {
  int barX, rowY;
  int knobBase;  // where a press finds the knob; it is drawn one column right of it
};
// Kinds 0..5 (starters, relievers, closers, the three outfielders) in the left column,
// 6..10 (catcher, the four infielders) in the right.
SliderPlace ScoutingSliderPlace(int kind);

// The bar's units for a weight: weight x 1000 / 937, at most 100.
int ScoutingBarUnits(uint8_t weight);
// The knob's x for a weight, measured from the column's base.
int KnobX(int base, uint8_t weight);
// The pointer is on the knob: strictly between knob x - 2 and + 4, and strictly inside
// the row's 16 pixels.
bool PointerOnKnob(int x, int y, int base, int rowY, uint8_t weight);
// The weight of a knob dragged to x (held to the track): ((x - base) / 2) x 937 / 1000,
// at most 100.
uint8_t WeightAtKnobX(int x, int base);
// Whether x still lies on the track; a drag past either end stops.
inline bool OnKnobTrack(int x, int base) { return x >= base && x <= base + kKnobTrack; }

}  // namespace vexo
