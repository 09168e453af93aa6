// Procedural textures of the demo scene, as palette indexes.
#pragma once

#include <cstdint>
#include <vector>

namespace vexo {

struct DemoTexture {
  int32_t width, height;
  std::vector<uint8_t> texels;
};

DemoTexture MakeBrickTexture();    // 64 x 32 bricks with mortar
DemoTexture MakeGrassTexture();    // 64 x 64 checkered turf
DemoTexture MakeTreeTexture();     // 64 x 64 tree with key-coloured surroundings
DemoTexture MakeStripesTexture();  // 32 x 32 diagonal stripes

}  // namespace vexo
