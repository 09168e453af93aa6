// Surfaces and palettes held in ordinary memory, for callers without a display and for tests.
#pragma once

#include "soft/surface.h"

#include <cstring>
#include <memory>

namespace vexo {

class MemoryPalette final : public SoftPalette {
 public:
  PaletteEntry entries[256] = {};

  bool readEntries(PaletteEntry (&out)[256]) override {
    std::memcpy(out, entries, sizeof entries);
    return true;
  }
};

// Pixels are one allocation of exactly pitch x height bytes, so AddressSanitizer sees any
// write past either end.
class MemorySurface final : public SoftSurface {
 public:
  MemorySurface(int32_t width, int32_t height, int32_t pitch = 0)
      : width_(width),
        height_(height),
        pitch_(pitch > 0 ? pitch : width),
        pixels_(new uint8_t[size_t(pitch_) * size_t(height)]()) {}

  int32_t width() const { return width_; }
  int32_t height() const { return height_; }
  int32_t pitch() const { return pitch_; }
  uint8_t* pixels() { return pixels_.get(); }
  size_t size() const { return size_t(pitch_) * size_t(height_); }
  uint8_t& at(int32_t x, int32_t y) { return pixels_[size_t(y) * size_t(pitch_) + size_t(x)]; }
  void fill(uint8_t value) { std::memset(pixels_.get(), value, size()); }
  bool locked() const { return locked_; }
  void attachPalette(SoftPalette* palette) { palette_ = palette; }

  bool describe(SurfaceDesc& desc) override {
    desc = {pixels_.get(), width_, height_, pitch_};
    return true;
  }
  bool lock(uint8_t*& pixels, int32_t& pitch) override {
    locked_ = true;
    pixels = pixels_.get();
    pitch = pitch_;
    return true;
  }
  bool unlock(uint8_t*) override {
    bool wasLocked = locked_;
    locked_ = false;
    return wasLocked;
  }
  SoftPalette* palette() override { return palette_; }

 private:
  int32_t width_, height_, pitch_;
  std::unique_ptr<uint8_t[]> pixels_;
  bool locked_ = false;
  SoftPalette* palette_ = nullptr;
};

}  // namespace vexo
