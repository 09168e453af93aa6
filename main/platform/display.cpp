/*
 * Keeps the display's size, its readiness and the work surfaces in one shared state. Set-up
 * records the size first, because InitDirectDraw takes it from there, then creates the backend's
 * display, the surfaces and lastly the sound device.
 */
#include "main/platform/display.h"

#include <memory>

#include "main/platform/backend.h"
#include "main/platform/input.h"

namespace vexo {

namespace {

struct DisplayState {
  int width = 0, height = 0, bitsPerPixel = 0;
  bool created = false;  // the backend's display exists
  bool ready = false;
  std::unique_ptr<uint16_t[]> workSurfaces[kWorkSurfaceCount];
};
DisplayState display;

}  // namespace

int InitDisplayAndSound(int width, int height, int bitsPerPixel) {
  ResetDisplayState(width, height, bitsPerPixel);
  if (!InitDirectDraw()) return 0;
  Backend().OpenSound();
  return 1;
}

int ResetDisplayState(int width, int height, int bitsPerPixel) {
  display.ready = false;
  display.width = width;
  display.height = height;
  display.bitsPerPixel = bitsPerPixel;
  ClearKeyStates();
  return 1;
}

int InitDirectDraw() {
  if (display.bitsPerPixel != 16 || display.width <= 0 || display.height <= 0) return 0;
  display.created = Backend().InitDisplay(display.width, display.height);
  if (!display.created) return 0;
  size_t pixels = static_cast<size_t>(display.width) * display.height;
  // Each surface starts zeroed; at 640 x 480 it holds 307,200 pixels, or 614,400 bytes.
  for (auto& surface : display.workSurfaces) surface = std::make_unique<uint16_t[]>(pixels);
  display.ready = true;
  return 1;
}

int ShutdownDisplayAndSound() {
  // Once released, the display is no longer ready, so a repeated shutdown does nothing.
  if (display.ready) {
    Backend().CloseSound();
    ReleaseDirectDraw(true);
  }
  return 1;
}

int ReleaseDirectDraw(bool /*restoreMode: the backend gives the desktop back itself*/) {
  // This tests created rather than ready, since ResetDisplayState clears ready while the backend's
  // display may still exist.
  if (display.created) Backend().ReleaseDisplay();
  display.created = false;
  display.ready = false;
  for (auto& surface : display.workSurfaces) surface.reset();
  return 1;
}

bool IsDisplayReady() { return display.ready; }

uint16_t* WorkSurfaceMemory(int index) {
  if (index < 0 || index >= kWorkSurfaceCount) return nullptr;
  return display.workSurfaces[index].get();
}

}  // namespace vexo
