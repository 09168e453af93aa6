// The 640 x 480 display with 16-bit pixels and its three work surfaces.
//
// Set up once before the main routine runs and released after it returned.
// The work surfaces are plain memory that the images of images.h point into;
// they must not be touched after ShutdownDisplayAndSound.
#pragma once

#include <cstdint>

namespace vexo {

inline constexpr int kWorkSurfaceCount = 3;

// Display state reset, display and sound device set up, random generator
// seeded; 1 when ready. Shutdown closes the sound device, then the display.
int InitDisplayAndSound(int width, int height, int bitsPerPixel);
int ResetDisplayState(int width, int height, int bitsPerPixel);
int InitDirectDraw();
int ShutdownDisplayAndSound();
int ReleaseDirectDraw(bool restoreMode);

// Set once the display set-up completed; cleared by ResetDisplayState.
bool IsDisplayReady();

// Memory of work surface 0..2 (width x height pixels, rows top to bottom),
// null while the display is not set up.
uint16_t* WorkSurfaceMemory(int index);

}  // namespace vexo
