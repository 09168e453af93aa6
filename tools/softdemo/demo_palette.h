// The demo's palette: a 6 x 6 x 6 colour cube, a grey ramp, and a key colour of its own.
#pragma once

#include "soft/memory_surface.h"

#include <cstdint>

namespace vexo {

constexpr uint8_t kKeyColour = 255;

// Cube colour with red, green and blue levels 0 to 5.
constexpr uint8_t Cube(int red, int green, int blue) { return uint8_t(red * 36 + green * 6 + blue); }

// Grey level 0 to 23.
constexpr uint8_t Grey(int level) { return uint8_t(216 + level); }

void FillDemoPalette(MemoryPalette& palette);

}  // namespace vexo
