/*
 * Turns widget pictures and plain rectangles into writes to ScreenImage. Picture functions first
 * check that there are 16-bit pixels, then most fill a descriptor and leave the copying or
 * blending to the platform's blitter. FillRect instead clips and writes the pixels itself, and
 * FillFromFirstColumn builds on it row by row.
 */
#include "main/ui/widget_drawing.h"

#include <algorithm>

#include "main/platform/images.h"
#include "main/platform/pixels.h"

namespace vexo {

namespace {

// An 8-bit picture keeps its data in bytes and so fails here, as does one that was never loaded.
bool Is16Bit(const TgaImage& picture) {
  return !picture.pixels16.empty() && picture.Width() > 0 && picture.Height() > 0;
}

// The widths must be equal because the blit gets no separate row length for the mask. Extra mask
// rows are harmless: a 20x10 picture accepts a 20x12 mask but not a 24x10 one.
bool MaskFits(const TgaImage& mask, const TgaImage& picture) {
  return mask.BitsPerPixel() == 8 && mask.Width() == picture.Width() &&
         mask.Height() >= picture.Height() &&
         mask.bytes.size() >= static_cast<size_t>(picture.Width()) * picture.Height();
}

}  // namespace

void CopyPicture(const TgaImage& picture, int x, int y, int rows) {
  if (!Is16Bit(picture)) return;
  BlitDescriptor blit;
  blit.x1 = picture.Width();
  // For a picture 12 rows high, rows of 5 copies 5, 40 copies 12 and -1 copies 12.
  blit.y1 = rows < 0 ? picture.Height() : std::min(rows, picture.Height());
  blit.sourceRowLength = picture.Width();
  blit.sourceRows = picture.Height();
  blit.destinationX = x;
  blit.destinationY = y;
  blit.source = picture.pixels16.data();
  blit.destination = ScreenImage;
  BlitWithDescriptor(blit);
}

void BlendPicture(const TgaImage& picture, const TgaImage& mask, int x, int y) {
  if (!Is16Bit(picture)) return;
  if (!MaskFits(mask, picture)) {
    CopyPicture(picture, x, y);
    return;
  }
  AlphaBlitDescriptor blit;
  blit.x1 = picture.Width();
  blit.y1 = picture.Height();
  blit.sourceRowLength = picture.Width();
  blit.sourceRows = picture.Height();
  blit.destinationX = x;
  blit.destinationY = y;
  blit.mode = kAlphaMap8;
  blit.source = picture.pixels16.data();
  blit.destination = ScreenImage;
  blit.alphaMap = mask.bytes.data();
  AlphaBlit(blit);
}

void FillFromFirstColumn(const TgaImage& picture, int x, int y, int columns, int rows) {
  if (!Is16Bit(picture)) return;
  rows = std::min(rows, picture.Height());
  for (int r = 0; r < rows; ++r) {
    // The index is the start of row r: in a picture 16 pixels wide, row 3 reads element 48.
    FillRect(x, y + r, columns, 1, picture.pixels16[static_cast<size_t>(r) * picture.Width()]);
  }
}

void RestoreRect(int x, int y, int width, int height) {
  if (width <= 0 || height <= 0) return;
  BlitDescriptor blit;
  // Source and destination use the same coordinates, so the background lands exactly where it came
  // from.
  blit.x0 = x;
  blit.y0 = y;
  blit.x1 = x + width;
  blit.y1 = y + height;
  blit.destinationX = x;
  blit.destinationY = y;
  blit.source = BackgroundImage;
  blit.destination = ScreenImage;
  BlitWithDescriptor(blit);
}

void FillRect(int x, int y, int width, int height, uint16_t pixel) {
  int x0 = std::max(x, 0), y0 = std::max(y, 0);
  int x1 = std::min(x + width, kImageWidth), y1 = std::min(y + height, kImageHeight);
  for (int row = y0; row < y1; ++row) {
    // A rectangle wholly to the left, such as x = -30 with width 20, gives x0 = 0 and x1 = -10.
    // Taking the larger as the end makes the range empty instead of reversed.
    std::fill(ScreenImage + row * kImageWidth + x0, ScreenImage + row * kImageWidth + std::max(x0, x1),
              pixel);
  }
}

void BlendRect(int x, int y, int width, int height, int red, int green, int blue, int alpha) {
  if (width <= 0 || height <= 0) return;
  AlphaBlitDescriptor blit;
  // In solid mode no source picture is set; the source rectangle only carries the size.
  blit.x1 = width;
  blit.y1 = height;
  blit.destinationX = x;
  blit.destinationY = y;
  blit.mode = kAlphaSolid;
  blit.colour = PackRgbColour(red, green, blue);
  blit.alpha = alpha;
  blit.destination = ScreenImage;
  AlphaBlit(blit);
}

}  // namespace vexo
