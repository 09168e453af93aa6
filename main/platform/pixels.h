// Pixel layout of the display, colour packing, blits and alpha blending.
//
// The display's 16-bit layout (5-6-5 or 5-5-5) is learnt once at start-up.
// All colour arithmetic then works on 5-bit channels: in 5-6-5 the green
// shift is 6, so the lowest green bit is dropped on reading and written as 0.
// Blending goes through AlphaTable: new = d + (s - d) x a / 255, truncated
// toward zero, per channel, so alpha 0 keeps the destination and 255 gives
// the source exactly.
//
// Every blit clips to both images (row length x rows), moving the source with
// the destination: a rectangle that lies inside its images draws exactly what
// it would without the clip.
#pragma once

#include <cstdint>

#include "main/platform/backend.h"
#include "main/platform/images.h"

namespace vexo {

struct PixelLayout {
  uint32_t redMask = 0, greenMask = 0, blueMask = 0;
  int redShift = 0, greenShift = 0;  // blue is always the lowest bits
};
extern PixelLayout DisplayPixelLayout;

// The layout of channel masks: shifts from the masks' trailing zeros, and a
// green shift of 6 for a 6-bit green field.
PixelLayout PixelLayoutFromMasks(const PixelMasks& masks);
// Takes the layout from the display (after the display set-up).
void DetectPixelFormat();
void SetPixelLayout(const PixelMasks& masks);

// Row r stands for the channel difference r - 31, column j for alpha j:
// entry = (r - 31) x j / 255 truncated toward zero.
extern int16_t AlphaTable[63][256];
void BuildAlphaTables();

// Channel values 0..255 packed into a display pixel (top 5 bits of each).
uint16_t PackRgbColour(int red, int green, int blue);
// One pixel blended over another with alpha 0..255, channel by channel.
uint16_t BlendPixel(uint16_t destination, uint16_t source, int alpha);

inline constexpr int kBlitOpaque = 0;
inline constexpr int kBlitColourKeyed = 1;

struct BlitDescriptor {
  int32_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // source rectangle, x1 and y1 exclusive
  int32_t destinationRowLength = kImageWidth;  // in pixels
  int32_t sourceRowLength = kImageWidth;
  int32_t bitsPerPixel = 16;
  int32_t destinationX = 0, destinationY = 0;
  int32_t kind = kBlitOpaque;  // 0 opaque, 1 colour-keyed, anything else draws nothing
  uint32_t colourKey = 0;      // kind 1: pixels of this value are skipped
  const void* source = nullptr;
  void* destination = nullptr;
  // Heights of the two images, for clipping.
  int32_t destinationRows = kImageHeight;
  int32_t sourceRows = kImageHeight;
};

inline constexpr int kAlphaMap8 = 8;    // one alpha byte per source pixel
inline constexpr int kAlphaMap32 = 32;  // alpha in the top 8 bits of a 32-bit value
inline constexpr int kAlphaSolid = 0;   // any other mode: a solid colour, constant alpha

struct AlphaBlitDescriptor {
  int32_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // source rectangle, x1 and y1 exclusive
  int32_t destinationRowLength = kImageWidth;
  int32_t sourceRowLength = kImageWidth;  // also the row length of the alpha map
  int32_t destinationX = 0, destinationY = 0;
  int32_t mode = kAlphaSolid;
  const uint16_t* source = nullptr;  // modes 8 and 32
  uint16_t colour = 0;               // solid mode
  uint16_t* destination = nullptr;
  const void* alphaMap = nullptr;    // modes 8 (bytes) and 32 (32-bit values)
  int32_t alpha = 0;                 // solid mode: constant alpha 0..255
  int32_t destinationRows = kImageHeight;
  int32_t sourceRows = kImageHeight;
};

// Mode 8 only: the source is first tinted toward tintColour (tintAmount 255
// keeps the source, 0 gives the tint colour), then blended through the map.
struct TintedAlphaBlitDescriptor : AlphaBlitDescriptor {
  uint16_t tintColour = 0;
  uint16_t tintAmount = 0;
};

void BlitWithDescriptor(const BlitDescriptor& blit);
void AlphaBlit(const AlphaBlitDescriptor& blit);
void TintedAlphaBlit(const TintedAlphaBlitDescriptor& blit);

// 8-bit block copy that skips bytes equal to key; rowLength is the image's
// row length in bytes, imageRows its height.
void CopyBlockKeyed(uint8_t* image, const uint8_t* block, uint16_t rowLength, uint16_t rows,
                    uint16_t bytesPerRow, uint16_t x, uint16_t y, uint8_t key,
                    uint16_t imageRows = kImageHeight);

// The integer nearest to the square root of n.
uint32_t RoundedSquareRoot(uint32_t n);
int32_t AbsoluteInt(int32_t n);
// Length of (dx, dy), each taken as a signed byte, in the low 8 bits.
uint8_t IntegerDistance(int dx, int dy);
// 0..7 the eight directions of (dx, dy) (0 along +y, 2 along +x, 4 along -y,
// 6 along -x, odd codes between), 8 for no direction.
int DirectionCode(int dx, int dy);

}  // namespace vexo
