// The three 640 x 480 work images into which everything is drawn, and their
// presentation on the display.
//
// An image is 640 x 480 16-bit pixels in the display's layout (pixels.h), rows
// top to bottom, pixel (x, y) at index y * 640 + x. ScreenImage is what the
// screens draw into and what PresentScreenImage shows; BackgroundImage holds
// the current screen's picture for redraws; FrontImage saves either of them
// around modal boxes and pop-ups.
#pragma once

#include <cstddef>
#include <cstdint>

namespace vexo {

inline constexpr int kImageWidth = 640;
inline constexpr int kImageHeight = 480;
inline constexpr uint32_t kImagePixels = 307200;
inline constexpr size_t kImageBytes = 614400;

extern uint16_t* FrontImage;
extern uint16_t* ScreenImage;
extern uint16_t* BackgroundImage;

// Points the three images at work surfaces 0, 1 and 2; once, after the display
// set-up and before anything is drawn.
void BindWorkImages();

// 0 for FrontImage, 1 for ScreenImage, 2 for any other pointer.
int ImageSurfaceIndex(const uint16_t* image);

// Shows the work surface that image selects; any pixel count other than a
// whole image (307,200) shows nothing.
void PresentImage(const uint16_t* image, uint32_t pixelCount);
// Shows ScreenImage; the flag is accepted and ignored.
void PresentScreenImage(int flag);

// Restores display resources lost while the program was inactive; true when
// anything was restored (the caller then presents again).
bool RestoreLostSurfaces();

// Forward copy of count bytes between areas that do not overlap; returns
// destination.
void* CopyBytes(void* destination, const void* source, size_t count);

}  // namespace vexo
