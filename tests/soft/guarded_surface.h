// A surface with a guard band of 16 bytes around a viewport. Under AddressSanitizer the band
// is poisoned, so any write outside the viewport stops the test at the faulty write; in any
// build Intact() tells whether the band still holds its fill value.
#pragma once

#include "soft/memory_surface.h"
#include "soft/soft.h"
#include "support/sanitizer.h"

#if defined(VEXO_ADDRESS_SANITIZER)
#include <sanitizer/asan_interface.h>
#define VEXO_POISON(address, size) __asan_poison_memory_region((address), (size))
#define VEXO_UNPOISON(address, size) __asan_unpoison_memory_region((address), (size))
#else
#define VEXO_POISON(address, size) ((void)(address), (void)(size))
#define VEXO_UNPOISON(address, size) ((void)(address), (void)(size))
#endif

namespace vexo::test {

class GuardedSurface {
 public:
  static constexpr int32_t kGuard = 16;
  static constexpr uint8_t kGuardValue = 0xEE;

  // width must be a multiple of 8 so that the band starts on AddressSanitizer's 8-byte granules.
  GuardedSurface(int32_t width, int32_t height)
      : surface(width + 2 * kGuard, height + 2 * kGuard),
        rect{kGuard, kGuard, kGuard + width - 1, kGuard + height - 1} {
    surface.fill(kGuardValue);
    Poison();
  }
  ~GuardedSurface() { Unpoison(); }

  void FillViewport(uint8_t value) {
    for (int32_t y = rect.top; y <= rect.bottom; ++y)
      for (int32_t x = rect.left; x <= rect.right; ++x) surface.at(x, y) = value;
  }

  bool Intact() {
    Unpoison();
    bool intact = true;
    for (int32_t y = 0; y < surface.height(); ++y)
      for (int32_t x = 0; x < surface.width(); ++x)
        if (!Inside(x, y) && surface.at(x, y) != kGuardValue) intact = false;
    Poison();
    return intact;
  }

  MemorySurface surface;
  SoftRect rect;

 private:
  bool Inside(int32_t x, int32_t y) const {
    return x >= rect.left && x <= rect.right && y >= rect.top && y <= rect.bottom;
  }
  template <class Band>
  void ForEachBand(Band band) {
    uint8_t* base = surface.pixels();
    size_t pitch = size_t(surface.pitch());
    band(base, pitch * kGuard);
    for (int32_t y = rect.top; y <= rect.bottom; ++y) {
      band(base + y * pitch, size_t(kGuard));
      band(base + y * pitch + size_t(rect.right) + 1, size_t(kGuard));
    }
    band(base + size_t(rect.bottom + 1) * pitch, pitch * kGuard);
  }
  void Poison() {
    ForEachBand([](uint8_t* address, size_t size) { VEXO_POISON(address, size); });
  }
  void Unpoison() {
    ForEachBand([](uint8_t* address, size_t size) { VEXO_UNPOISON(address, size); });
  }
};

}  // namespace vexo::test
