// The two objects the rasterizer borrows from its caller: an 8-bit palettized surface
// it draws into and the palette it reads colours from. The caller owns both.
#pragma once

#include <cstdint>

namespace vexo {

struct PaletteEntry {
  uint8_t red, green, blue, flags;
};

class SoftPalette {
 public:
  virtual ~SoftPalette() = default;
  // Copies entries 0 to 255; false when the palette cannot be read.
  virtual bool readEntries(PaletteEntry (&entries)[256]) = 0;
};

struct SurfaceDesc {
  uint8_t* memory = nullptr;
  int32_t width = 0;
  int32_t height = 0;
  int32_t pitch = 0;  // bytes from one row to the next
};

class SoftSurface {
 public:
  virtual ~SoftSurface() = default;
  virtual bool describe(SurfaceDesc& desc) = 0;
  // Locks the whole surface, waiting until it can be locked.
  virtual bool lock(uint8_t*& pixels, int32_t& pitch) = 0;
  virtual bool unlock(uint8_t* pixels) = 0;
  // The palette attached to the surface, or none.
  virtual SoftPalette* palette() = 0;
};

}  // namespace vexo
