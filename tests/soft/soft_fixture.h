// Shared set-up of the rasterizer tests: a started library, memory surfaces bound to
// viewports, and short ways to submit polygons.
#pragma once

#include "soft/memory_surface.h"
#include "soft/soft.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace vexo::test {

struct Vertex {
  float x, y;
  float u = 0, v = 0, z = 1;
};

class SoftTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(SRZ_Initialize(0, nullptr), 0);
    for (int32_t i = 0; i < 5; ++i) SRZ_DisableBackground(i);
  }
  void TearDown() override { SRZ_Release(); }

  // A viewport over `surface` (whole, or the rectangle), with no static spans.
  int32_t Bind(MemorySurface& surface, const SoftRect* rect = nullptr) {
    int32_t index = -1;
    EXPECT_EQ(SRZ_CreateViewport(&index), 0);
    EXPECT_EQ(SRZ_SetViewport(index, &surface, rect), 0);
    return index;
  }

  static int32_t Polygon(int32_t flags, int32_t textureOrColour, std::initializer_list<Vertex> vertices,
                         uintptr_t userWord = 0) {
    int32_t result = SRZ_StartDrawPoly(flags, textureOrColour, 0, 0, 1, userWord);
    for (const Vertex& v : vertices) SRZ_AddVertex(v.x, v.y, v.z, v.u, v.v, 0, 0, 0);
    int32_t end = SRZ_EndDrawPoly();
    return result ? result : end;
  }

  // Counter-clockwise on screen: down the left side, along the bottom, up the right side.
  static void FlatRect(float x0, float y0, float x1, float y1, int32_t colour, int32_t flags = SRZ_FLAT,
                       uintptr_t table = 0) {
    EXPECT_EQ(Polygon(flags, colour, {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}}, table), 0);
  }

  static int32_t CreateTexture(int32_t width, int32_t height, const uint8_t* texels, int32_t colourKey = 0) {
    TextureDescriptor descriptor{width, height, colourKey, texels};
    int32_t index = -1;
    EXPECT_EQ(SRZ_CreateTexture(&descriptor, &index), 0);
    return index;
  }

  static std::vector<uint8_t> Row(MemorySurface& surface, int32_t y, int32_t x0, int32_t x1) {
    std::vector<uint8_t> row;
    for (int32_t x = x0; x < x1; ++x) row.push_back(surface.at(x, y));
    return row;
  }
};

// table[c * 256 + p] = p + 1: flat translucent polygons then count how often they drew a pixel.
inline std::vector<uint8_t> CountingTable() {
  std::vector<uint8_t> table(65536);
  for (int c = 0; c < 256; ++c)
    for (int p = 0; p < 256; ++p) table[c * 256 + p] = uint8_t(p + 1);
  return table;
}

// An order-revealing blend: different for (c, p) and (p, c) and for every order of blending.
inline uint8_t Blend(int c, int p) { return uint8_t(p * 3 + c * 7 + 1); }
inline std::vector<uint8_t> BlendTable() {
  std::vector<uint8_t> table(65536);
  for (int c = 0; c < 256; ++c)
    for (int p = 0; p < 256; ++p) table[c * 256 + p] = Blend(c, p);
  return table;
}

inline uintptr_t Word(const std::vector<uint8_t>& table) { return reinterpret_cast<uintptr_t>(table.data()); }

}  // namespace vexo::test
