// The drawing steps that controls, scroll bars and menus share: widget pictures copied
// or blended into ScreenImage, rectangles restored from BackgroundImage, filled and
// blended. Everything clips to the image; a picture that was not loaded draws nothing.
#pragma once

#include <cstdint>

#include "main/ui/tga.h"

namespace vexo {

// Copies a 16-bit picture opaque with its top-left at (x, y); rows limits the rows
// copied (negative: all).
void CopyPicture(const TgaImage& picture, int x, int y, int rows = -1);
// Blends a picture through its 8-bit alpha picture; without a fitting mask it is copied.
void BlendPicture(const TgaImage& picture, const TgaImage& mask, int x, int y);
// Each row of a columns-wide strip gets the first pixel of the same row of the picture.
void FillFromFirstColumn(const TgaImage& picture, int x, int y, int columns, int rows);

// ScreenImage rectangle back from BackgroundImage.
void RestoreRect(int x, int y, int width, int height);
void FillRect(int x, int y, int width, int height, uint16_t pixel);
// The colour (8-bit channels) blended over the rectangle at alpha 0..255.
void BlendRect(int x, int y, int width, int height, int red, int green, int blue, int alpha);

}  // namespace vexo
