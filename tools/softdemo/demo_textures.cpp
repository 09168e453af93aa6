/*
 * Computes four pictures texel by texel from their coordinates and returns them by value. Each
 * maker starts from a blank row-major buffer and stores palette indexes built with Cube, Grey or
 * kKeyColour, so they show properly only under the demo palette. Speckles come from Noise, which
 * keeps no state, so every run gives the same pictures.
 */
#include "tools/softdemo/demo_textures.h"

#include "tools/softdemo/demo_palette.h"

namespace vexo {

namespace {

// A small deterministic hash for texel noise.
uint32_t Noise(int32_t x, int32_t y) {
  uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return h ^ (h >> 16);
}

DemoTexture Blank(int32_t width, int32_t height) {
  return {width, height, std::vector<uint8_t>(size_t(width * height))};
}

}  // namespace

DemoTexture MakeBrickTexture() {
  DemoTexture texture = Blank(64, 32);
  for (int32_t y = 0; y < 32; ++y)
    for (int32_t x = 0; x < 64; ++x) {
      // Odd courses shift by half a 16-texel brick: at y = 9, x = 7 the sum is 15, a joint. A
      // course spans at most five brick numbers, so course * 5 keeps them distinct and each brick
      // keeps one colour.
      int32_t course = y / 8, offset = course % 2 ? 8 : 0;
      bool mortar = y % 8 == 7 || (x + offset) % 16 == 15;
      int32_t brick = (x + offset) / 16 + course * 5;
      uint8_t colour = Noise(brick, 3) % 3 == 0 ? Cube(4, 1, 0) : Noise(brick, 7) % 2 ? Cube(3, 1, 0) : Cube(4, 2, 1);
      texture.texels[size_t(y * 64 + x)] = mortar ? Grey(14 + int(Noise(x, y) % 3)) : colour;
    }
  return texture;
}

DemoTexture MakeGrassTexture() {
  DemoTexture texture = Blank(64, 64);
  for (int32_t y = 0; y < 64; ++y)
    for (int32_t x = 0; x < 64; ++x) {
      bool light = ((x / 32) + (y / 32)) % 2 == 0;
      int32_t speck = int32_t(Noise(x, y) % 8);
      uint8_t colour =
          light ? (speck == 0 ? Cube(1, 5, 1) : Cube(1, 4, 0)) : (speck == 0 ? Cube(0, 4, 0) : Cube(0, 3, 0));
      texture.texels[size_t(y * 64 + x)] = colour;
    }
  return texture;
}

DemoTexture MakeTreeTexture() {
  DemoTexture texture = Blank(64, 64);
  for (int32_t y = 0; y < 64; ++y)
    for (int32_t x = 0; x < 64; ++x) {
      int32_t dx = x - 32, dy = y - 24;
      bool crown = dx * dx + dy * dy < 22 * 22;
      bool trunk = y >= 36 && x >= 28 && x < 36;
      uint8_t colour = kKeyColour;
      if (trunk) colour = Cube(2, 1, 0);
      // The crown is tested after the trunk and covers its top; texels in neither stay
      // key-coloured. Dividing by 3 gives 3 x 3 leaf clumps.
      if (crown)
        colour = Noise(x, y) % 4 == 0 ? Cube(0, 2, 0) : Noise(x / 3, y / 3) % 3 ? Cube(0, 3, 1) : Cube(1, 4, 1);
      texture.texels[size_t(y * 64 + x)] = colour;
    }
  return texture;
}

DemoTexture MakeStripesTexture() {
  DemoTexture texture = Blank(32, 32);
  for (int32_t y = 0; y < 32; ++y)
    for (int32_t x = 0; x < 32; ++x)
      texture.texels[size_t(y * 32 + x)] = (x + y) % 16 < 8 ? Cube(5, 5, 0) : Cube(5, 0, 0);
  return texture;
}

}  // namespace vexo
