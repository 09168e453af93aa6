#include "tools/softdemo/demo_palette.h"

namespace vexo {

void FillDemoPalette(MemoryPalette& palette) {
  for (int r = 0; r < 6; ++r)
    for (int g = 0; g < 6; ++g)
      for (int b = 0; b < 6; ++b)
        palette.entries[Cube(r, g, b)] = {uint8_t(r * 51), uint8_t(g * 51), uint8_t(b * 51), 0};
  for (int level = 0; level < 24; ++level) {
    uint8_t value = uint8_t(8 + level * 10);
    palette.entries[Grey(level)] = {value, value, value, 0};
  }
  for (int i = 240; i < 255; ++i)
    palette.entries[i] = {uint8_t(255 - (i - 240) * 4), uint8_t(200 + (i - 240) * 3), 90, 0};
  // A colour no blend comes near, so translucency never produces the key by accident.
  palette.entries[kKeyColour] = {3, 251, 249, 0};
}

}  // namespace vexo
