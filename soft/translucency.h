// TranslucencyTable: 256 x 256 palette indexes; entry [source * 256 + destination] is the
// palette colour nearest to the blend of the two, built from the palette copy.
#pragma once

#include "soft/surface.h"

#include <cstdint>

namespace vexo {

struct Rgb {
  float red, green, blue;  // 0 to 1
};

Rgb PaletteEntryToRgb(const PaletteEntry& entry);

// Each channel times 255, truncated, keeping its low 8 bits.
PaletteEntry RgbToPaletteBytes(const Rgb& colour);

// The index of least squared distance; ties go to the higher index.
uint8_t FindNearestPaletteIndex(const PaletteEntry (&palette)[256], uint8_t red, uint8_t green, uint8_t blue);

}  // namespace vexo
