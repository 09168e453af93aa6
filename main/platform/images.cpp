/*
 * Points the three global images at the display's work surfaces and passes the selected surface to
 * the backend. The pointers are copies, so BindWorkImages must run after the surfaces are
 * allocated.
 */
#include "main/platform/images.h"

#include <cstring>

#include "main/platform/backend.h"
#include "main/platform/display.h"

namespace vexo {

uint16_t* FrontImage = nullptr;
uint16_t* ScreenImage = nullptr;
uint16_t* BackgroundImage = nullptr;

void BindWorkImages() {
  FrontImage = WorkSurfaceMemory(0);
  ScreenImage = WorkSurfaceMemory(1);
  BackgroundImage = WorkSurfaceMemory(2);
}

int ImageSurfaceIndex(const uint16_t* image) {
  if (image == FrontImage) return 0;
  if (image == ScreenImage) return 1;
  return 2;
}

void PresentImage(const uint16_t* image, uint32_t pixelCount) {
  if (pixelCount != kImagePixels || !IsDisplayReady()) return;
  int surface = ImageSurfaceIndex(image);
  // The image pointer only selects a surface and is never read through; a pointer into the middle
  // of ScreenImage would select surface 2.
  Backend().Present(WorkSurfaceMemory(surface), surface);
}

void PresentScreenImage(int /*flag*/) { PresentImage(ScreenImage, kImagePixels); }

bool RestoreLostSurfaces() {
  if (!IsDisplayReady()) return false;
  return Backend().RestoreLostSurfaces();
}

void* CopyBytes(void* destination, const void* source, size_t count) {
  // memmove: a caller that passes overlapping areas gets a copy, not a smear.
  if (count) std::memmove(destination, source, count);
  return destination;
}

}  // namespace vexo
