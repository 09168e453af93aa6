// softdemo: draws a small outdoor scene with the rasterizer into a 640x480 8-bit surface and
// writes it as an indexed PNG through the palette. Usage: softdemo [output.png]
//
// The first scene is span-buffered and submitted front to back: translucent glass and a
// translucent sign, colour-keyed trees, an affine brick wall, perspective turf, flat mountains
// and a sun, over a sky background, leaving the static panel at the bottom alone. A second,
// immediate scene draws the panel and clipped lines over the result.
#include "soft/memory_surface.h"
#include "soft/soft.h"
#include "tools/softdemo/demo_palette.h"
#include "tools/softdemo/demo_textures.h"
#include "tools/softdemo/indexed_png.h"

#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

namespace vexo {
namespace {

constexpr int32_t kWidth = 640, kHeight = 480;
constexpr int32_t kPanelTop = 440;
constexpr float kHorizon = 200, kFocal = 400, kEyeHeight = 1.5f;

struct Point {
  float x, y, u = 0, v = 0, z = 1;
};

void Polygon(int32_t flags, int32_t textureOrColour, std::initializer_list<Point> points, uintptr_t table = 0) {
  SRZ_StartDrawPoly(flags, textureOrColour, 0, 0, 1, table);
  for (const Point& p : points) SRZ_AddVertex(p.x, p.y, p.z, p.u, p.v, 0, 0, 0);
  SRZ_EndDrawPoly();
}

int32_t Texture(const DemoTexture& texture, int32_t colourKey) {
  TextureDescriptor descriptor{texture.width, texture.height, colourKey, texture.texels.data()};
  int32_t index = -1;
  SRZ_CreateTexture(&descriptor, &index);
  return index;
}

// A point of the ground plane seen from the eye: x to the side, z ahead, in world units.
Point Ground(float x, float z) {
  return {kWidth / 2 + kFocal * x / z, kHorizon + kFocal * kEyeHeight / z, x * 8, z * 8, z};
}

void Disc(float cx, float cy, float radius, int32_t colour, int32_t flags = SRZ_FLAT, uintptr_t table = 0) {
  constexpr int kSides = 32;
  SRZ_StartDrawPoly(flags, colour, 0, 0, 1, table);
  for (int i = 0; i < kSides; ++i) {
    float angle = -6.2831853f * float(i) / kSides;  // counter-clockwise on screen
    SRZ_AddVertex(cx + radius * std::cos(angle), cy + radius * std::sin(angle), 1, 0, 0, 0, 0, 0);
  }
  SRZ_EndDrawPoly();
}

struct Assets {
  DemoTexture brick = MakeBrickTexture(), grass = MakeGrassTexture(), tree = MakeTreeTexture(),
              stripes = MakeStripesTexture();
  std::vector<uint8_t> halfTable = std::vector<uint8_t>(65536), lightTable = std::vector<uint8_t>(65536);
  int32_t brickTexture = -1, grassTexture = -1, treeTexture = -1, stripesTexture = -1;

  Assets() {
    brickTexture = Texture(brick, 0);
    grassTexture = Texture(grass, 0);
    treeTexture = Texture(tree, 1);  // its key-coloured texels are holes
    stripesTexture = Texture(stripes, 0);
    SRZ_FillTranslucencyTable(halfTable.data(), 0.5f);
    SRZ_FillTranslucencyTable(lightTable.data(), 0.7f);
  }
  uintptr_t Half() const { return reinterpret_cast<uintptr_t>(halfTable.data()); }
  uintptr_t Light() const { return reinterpret_cast<uintptr_t>(lightTable.data()); }
};

void Tree(const Assets& assets, float x, float bottom, float size) {
  Polygon(SRZ_TEXTURED, assets.treeTexture,
          {{x, bottom - size, 0, 0}, {x, bottom, 0, 64}, {x + size, bottom, 64, 64}, {x + size, bottom - size, 64, 0}});
}

// Front to back: what is submitted first hides what comes later.
void DrawWorld(const Assets& assets) {
  Polygon(SRZ_FLAT | SRZ_TRANSLUCENT, Cube(3, 4, 5), {{400, 150}, {420, 390}, {610, 370}, {590, 170}}, assets.Half());
  Polygon(SRZ_TEXTURED | SRZ_TRANSLUCENT, assets.stripesTexture,
          {{40, 270, 0, 0}, {40, 330, 0, 32}, {230, 330, 96, 32}, {230, 270, 96, 0}}, assets.Light());
  Tree(assets, 60, 400, 190);
  Tree(assets, 520, 250, 90);
  Polygon(SRZ_TEXTURED, assets.brickTexture,
          {{190, 170, 0, 0}, {190, 330, 0, 96}, {500, 300, 256, 96}, {500, 190, 256, 0}});
  Tree(assets, 300, 205, 60);  // behind the wall, which hides its trunk
  Polygon(SRZ_TEXTURED | SRZ_PERSPECTIVE | SRZ_PERSPECTIVE_INTERPOLANTS, assets.grassTexture,
          {Ground(-60, 60), Ground(-60, 1.2f), Ground(60, 1.2f), Ground(60, 60)});
  Polygon(SRZ_FLAT, Grey(9), {{130, 90}, {-20, kHorizon + 12}, {300, kHorizon + 12}});
  Polygon(SRZ_FLAT, Grey(12), {{330, 120}, {200, kHorizon + 12}, {470, kHorizon + 12}});
  Polygon(SRZ_FLAT, Cube(1, 2, 1), {{520, 70}, {380, kHorizon + 12}, {680, kHorizon + 12}});
  Disc(560, 60, 34, Cube(5, 5, 1));
}

void DrawPanel() {
  Polygon(SRZ_FLAT, Grey(3), {{0, kPanelTop}, {0, kHeight}, {kWidth, kHeight}, {kWidth, kPanelTop}});
  for (int i = 0; i < 8; ++i) {
    float x = 20 + i * 28, top = kHeight - 8 - float(4 + (i * 7) % 24);
    Polygon(SRZ_FLAT, Cube(i % 2 ? 5 : 1, 4, 1), {{x, top}, {x, kHeight - 8}, {x + 20, kHeight - 8}, {x + 20, top}});
  }
  SRZ_DrawLine(0, kPanelTop, kWidth - 1, kPanelTop, Grey(22));
  SRZ_DrawLine(0, kHeight - 1, kWidth - 1, kHeight - 1, Grey(22));
  SRZ_DrawLine(0, kPanelTop, 0, kHeight - 1, Grey(22));
  SRZ_DrawLine(kWidth - 1, kPanelTop, kWidth - 1, kHeight - 1, Grey(22));
  // A radar sweep in the panel's right half, and a sight line across the whole frame, clipped.
  for (int i = 0; i < 12; ++i) {
    float angle = -3.1415927f * float(i) / 11;
    SRZ_DrawLine(520, kHeight - 4, 520 + 90 * std::cos(angle), kHeight - 4 + 34 * std::sin(angle), Cube(0, 5, 2));
  }
  SRZ_DrawLine(-100, 500, 700, -60, Cube(5, 0, 0));
}

}  // namespace
}  // namespace vexo

int main(int argc, char** argv) {
  using namespace vexo;
  std::string output = argc > 1 ? argv[1] : "softdemo.png";

  MemoryPalette palette;
  FillDemoPalette(palette);
  MemorySurface surface(kWidth, kHeight);
  surface.attachPalette(&palette);
  SRZ_Initialize(0, &surface);
  SRZ_SetTransparentColor(kKeyColour);
  Assets assets;

  int32_t viewport = -1;
  if (SRZ_CreateViewport(&viewport) || SRZ_SetViewport(viewport, &surface, nullptr)) return 1;
  for (int32_t row = kPanelTop; row < kHeight; ++row) SRZ_AddStaticSpan(viewport, row, 0, kWidth);
  SRZ_SetBackground(viewport, Cube(2, 3, 5));

  if (SRZ_BeginScene(viewport, 1)) return 1;
  DrawWorld(assets);
  if (SRZ_EndScene()) return 1;
  if (SRZ_BeginScene(viewport, 0)) return 1;
  DrawPanel();
  if (SRZ_EndScene()) return 1;
  SRZ_Release();

  if (!WriteIndexedPng(output, surface.pixels(), kWidth, kHeight, surface.pitch(), palette.entries)) {
    std::fprintf(stderr, "softdemo: cannot write %s\n", output.c_str());
    return 1;
  }
  std::printf("softdemo: wrote %s\n", output.c_str());
  return 0;
}
