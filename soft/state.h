// The library's frame state: viewport and texture slots, the palette copy, the transparent
// colour, the render mask and the open scene. All static, zero when the library loads.
#pragma once

#include "soft/surface.h"

#include <cstddef>
#include <cstdint>

namespace vexo {

constexpr int kViewportCount = 5;
constexpr int kTextureCount = 200;
constexpr int kMaxViewportRows = 768;  // the row tables of the walkers and the span buffer

struct ViewportSlot {
  SoftSurface* surface;
  uint8_t* surfaceMemory;
  int32_t left, top, right, bottom;  // right and bottom inclusive
  int32_t width, height;
  int32_t pitch;
  bool used;
  bool background;
  uint8_t backgroundColour;
};

struct TextureSlot {
  int32_t width, height, colourKey;
  const uint8_t* texels;
  int32_t log2Width, log2Height;
  float uScale, vScale;
  bool used;
};

struct ClipRect {
  float xmin, ymin, xmax, ymax;
};

enum SceneMode : int32_t { kSceneImmediate = 0, kSceneSpanBuffered = 1 };

struct SceneState {
  int32_t viewport;
  SoftSurface* lockedSurface;  // unlocked by SRZ_EndScene; none outside a scene
  uint8_t* unlockMemory;
  bool drawing;     // a scene is open for polygons and lines
  uint8_t* origin;  // pixel (0, 0) of the viewport
  int32_t pitch;
  int32_t width, height;
  int32_t mode;
  ClipRect clip;
};

extern ViewportSlot Viewports[kViewportCount];
extern TextureSlot Textures[kTextureCount];
extern PaletteEntry PaletteCopy[256];
extern uint8_t TransparentColour;
extern uint16_t RenderMask;
extern SceneState Scene;

inline bool IsViewportIndex(int32_t index) { return index >= 0 && index < kViewportCount; }

}  // namespace vexo
