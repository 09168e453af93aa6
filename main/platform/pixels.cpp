/*
 * Turns rectangles and colours into pixels of a 16-bit display, with a few integer geometry
 * helpers at the end. A blit descriptor becomes a 64-bit Region, is clipped on each axis, and is
 * then walked row by row. Blending splits a pixel into channels, moves each by an AlphaTable entry
 * and packs them again. SetPixelLayout and BuildAlphaTables must therefore both run before any
 * blend: an empty layout reads every channel as 0, and an empty table leaves the destination's
 * channels unchanged. Plain and keyed copies need neither.
 */
#include "main/platform/pixels.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "main/platform/backend.h"

namespace vexo {

PixelLayout DisplayPixelLayout;
int16_t AlphaTable[63][256];

namespace {

// Also the table row of a zero difference: rows 0 to 62 stand for -31 to 31.
constexpr int kChannelMax = 31;

struct Channels {
  int red, green, blue;
};

// In 5-6-5, white 0xFFFF gives 31 in each channel: green is 0x07E0 >> 6 = 31, its lowest bit
// falling away.
Channels Split(uint16_t pixel) {
  const PixelLayout& l = DisplayPixelLayout;
  return {static_cast<int>((pixel & l.redMask) >> l.redShift),
          static_cast<int>((pixel & l.greenMask) >> l.greenShift),
          static_cast<int>(pixel & l.blueMask)};
}

// Nothing is masked here, so a channel outside 0..31 would spill into its neighbour. In 5-6-5,
// splitting and composing 0xFFFF gives 0xFFDF, so even a blend with alpha 0 can clear the lowest
// green bit.
uint16_t Compose(const Channels& c) {
  const PixelLayout& l = DisplayPixelLayout;
  return static_cast<uint16_t>(c.red << l.redShift | c.green << l.greenShift | c.blue);
}

// For destination 10, source 20 and alpha 128 the row is 31 + 10 = 41, the entry 10 x 128 / 255 =
// 5, and the result 15. Since the entry never exceeds the difference, the result stays between the
// two channels.
int BlendChannel(int destination, int source, int alpha) {
  return destination + AlphaTable[kChannelMax + source - destination][alpha];
}

Channels Blend(const Channels& d, const Channels& s, int alpha) {
  return {BlendChannel(d.red, s.red, alpha), BlendChannel(d.green, s.green, alpha),
          BlendChannel(d.blue, s.blue, alpha)};
}

// Alpha is a column of the table, so a value outside 0..255 would index out of its row.
int ClampAlpha(int64_t alpha) { return static_cast<int>(std::clamp<int64_t>(alpha, 0, 255)); }

// The part of a copy that lies inside both images: start in the source and in
// the destination, and size. The source moves with the destination.
struct Region {
  int64_t sourceX, sourceY, destinationX, destinationY, width, height;
};

bool ClipAxis(int64_t& source, int64_t& destination, int64_t& length, int64_t sourceLimit,
              int64_t destinationLimit) {
  // Each cut moves the other start by the same amount. Source -3, destination 5, length 10 become
  // 0, 8 and 7. The second cut can only raise the source, so afterwards neither start is negative.
  if (source < 0) {
    destination -= source;
    length += source;
    source = 0;
  }
  if (destination < 0) {
    source -= destination;
    length += destination;
    destination = 0;
  }
  length = std::min({length, sourceLimit - source, destinationLimit - destination});
  // An empty or reversed rectangle, or a start beyond its image, ends here with a length of 0 or
  // less.
  return length > 0;
}

// sourceWidth/sourceRows of 0 mean the source is not an image (solid colour).
bool ClipRegion(Region& r, int64_t sourceWidth, int64_t sourceRows, int64_t destinationWidth,
                int64_t destinationRows) {
  // A quarter of the range leaves room to subtract a start without overflow.
  constexpr int64_t kUnbounded = INT64_MAX / 4;
  if (sourceWidth == 0) sourceWidth = kUnbounded;
  if (sourceRows == 0) sourceRows = kUnbounded;
  return ClipAxis(r.sourceX, r.destinationX, r.width, sourceWidth, destinationWidth) &&
         ClipAxis(r.sourceY, r.destinationY, r.height, sourceRows, destinationRows);
}

Region RegionOf(const AlphaBlitDescriptor& b) {
  // Widened before the subtraction, so that extreme 32-bit corners cannot overflow.
  return {b.x0, b.y0, b.destinationX, b.destinationY, int64_t{b.x1} - b.x0,
          int64_t{b.y1} - b.y0};
}

bool ClipSourcedBlit(const AlphaBlitDescriptor& b, Region& r) {
  // ClipRegion takes a size of 0 as unbounded, so an image without rows or columns must be refused
  // before it.
  if (b.sourceRowLength <= 0 || b.sourceRows <= 0) return false;
  return ClipRegion(r, b.sourceRowLength, b.sourceRows, b.destinationRowLength,
                    b.destinationRows);
}

// Calls blend(destination pixel, source index) for every pixel of a clipped
// region; the source index also addresses the alpha map.
template <typename PixelBlend>
void ForEachPixel(const AlphaBlitDescriptor& b, const Region& r, PixelBlend blend) {
  // The region must already be clipped, as no bounds are tested here. Source and destination each
  // step by their own row length, so their widths may differ.
  for (int64_t row = 0; row < r.height; ++row) {
    uint16_t* d = b.destination + (r.destinationY + row) * b.destinationRowLength + r.destinationX;
    int64_t s = (r.sourceY + row) * b.sourceRowLength + r.sourceX;
    for (int64_t col = 0; col < r.width; ++col) blend(d[col], s + col);
  }
}

void BlendSolid(const AlphaBlitDescriptor& b) {
  Region r = RegionOf(b);
  r.sourceX = r.sourceY = 0;  // the source row length may be anything
  if (!ClipRegion(r, 0, 0, b.destinationRowLength, b.destinationRows)) return;
  // The colour is split once, ahead of the loops; the rectangle's corners serve only to give its
  // size.
  Channels colour = Split(b.colour);
  int alpha = ClampAlpha(b.alpha);
  for (int64_t row = 0; row < r.height; ++row) {
    uint16_t* d = b.destination + (r.destinationY + row) * b.destinationRowLength + r.destinationX;
    for (int64_t col = 0; col < r.width; ++col) d[col] = Compose(Blend(Split(d[col]), colour, alpha));
  }
}

void BlendMap8(const AlphaBlitDescriptor& b) {
  Region r = RegionOf(b);
  if (!ClipSourcedBlit(b, r)) return;
  const auto* map = static_cast<const uint8_t*>(b.alphaMap);
  ForEachPixel(b, r, [&](uint16_t& d, int64_t s) {
    // A map byte is already a valid table column, so unlike the solid alpha it needs no clamp.
    d = Compose(Blend(Split(d), Split(b.source[s]), map[s]));
  });
}

void BlendMap32(const AlphaBlitDescriptor& b) {
  Region r = RegionOf(b);
  if (!ClipSourcedBlit(b, r)) return;
  const auto* map = static_cast<const uint32_t*>(b.alphaMap);
  ForEachPixel(b, r, [&](uint16_t& d, int64_t s) {
    d = Compose(Blend(Split(d), Split(b.source[s]), map[s] >> 24));
  });
}

bool ClipBlit(const BlitDescriptor& b, Region& r) {
  r = {b.x0, b.y0, b.destinationX, b.destinationY, int64_t{b.x1} - b.x0, int64_t{b.y1} - b.y0};
  if (b.sourceRowLength <= 0 || b.sourceRows <= 0) return false;
  return ClipRegion(r, b.sourceRowLength, b.sourceRows, b.destinationRowLength, b.destinationRows);
}

void CopyOpaque(const BlitDescriptor& b) {
  Region r;
  int64_t bytesPerPixel = b.bitsPerPixel / 8;
  // Fewer than 8 bits per pixel comes to 0 bytes and draws nothing.
  if (bytesPerPixel <= 0 || !ClipBlit(b, r)) return;
  const auto* source = static_cast<const uint8_t*>(b.source);
  auto* destination = static_cast<uint8_t*>(b.destination);
  for (int64_t row = 0; row < r.height; ++row) {
    int64_t s = ((r.sourceY + row) * b.sourceRowLength + r.sourceX) * bytesPerPixel;
    int64_t d = ((r.destinationY + row) * b.destinationRowLength + r.destinationX) * bytesPerPixel;
    std::memmove(destination + d, source + s, r.width * bytesPerPixel);  // blits within one image
  }
}

// Pixels are taken as 16-bit whatever bitsPerPixel says. The key is compared at its full 32 bits,
// so one above 0xFFFF matches no pixel and everything is copied.
void CopyKeyed(const BlitDescriptor& b) {
  Region r;
  if (!ClipBlit(b, r)) return;
  const auto* source = static_cast<const uint16_t*>(b.source);
  auto* destination = static_cast<uint16_t*>(b.destination);
  for (int64_t row = 0; row < r.height; ++row) {
    const uint16_t* s = source + (r.sourceY + row) * b.sourceRowLength + r.sourceX;
    uint16_t* d = destination + (r.destinationY + row) * b.destinationRowLength + r.destinationX;
    for (int64_t col = 0; col < r.width; ++col) {
      if (s[col] != b.colourKey) d[col] = s[col];
    }
  }
}

}  // namespace

PixelLayout PixelLayoutFromMasks(const PixelMasks& masks) {
  PixelLayout layout{masks.red, masks.green, masks.blue, 0, 0};
  // An empty mask has 32 trailing zeros, and shifting a 32-bit value that far is undefined; the
  // shift stays 0 instead.
  layout.redShift = masks.red ? std::countr_zero(masks.red) : 0;
  layout.greenShift = masks.green ? std::countr_zero(masks.green) : 0;
  // A green mask of 0x07E0 has 5 trailing zeros and leaves 63, so the shift becomes 6; 0x03E0
  // leaves 31 and keeps 5.
  if ((masks.green >> layout.greenShift) == 63) layout.greenShift += 1;
  return layout;
}

void SetPixelLayout(const PixelMasks& masks) { DisplayPixelLayout = PixelLayoutFromMasks(masks); }

void DetectPixelFormat() { SetPixelLayout(Backend().DisplayPixelMasks()); }

void BuildAlphaTables() {
  for (int row = 0; row < 63; ++row) {
    for (int alpha = 0; alpha < 256; ++alpha) {
      // Integer division truncates both signs alike: a difference of -10 at alpha 128 gives -5. A
      // difference of 1 has an effect only at alpha 255.
      AlphaTable[row][alpha] = static_cast<int16_t>((row - kChannelMax) * alpha / 255);
    }
  }
}

uint16_t PackRgbColour(int red, int green, int blue) {
  // Values wrap to a byte and are not clamped, so 256 counts as 0.
  return Compose({(red & 0xFF) >> 3, (green & 0xFF) >> 3, (blue & 0xFF) >> 3});
}

uint16_t BlendPixel(uint16_t destination, uint16_t source, int alpha) {
  return Compose(Blend(Split(destination), Split(source), ClampAlpha(alpha)));
}

void BlitWithDescriptor(const BlitDescriptor& blit) {
  if (blit.kind == kBlitOpaque) CopyOpaque(blit);
  if (blit.kind == kBlitColourKeyed) CopyKeyed(blit);
}

void AlphaBlit(const AlphaBlitDescriptor& blit) {
  switch (blit.mode) {
    case kAlphaMap8:
      BlendMap8(blit);
      break;
    case kAlphaMap32:
      BlendMap32(blit);
      break;
    default:
      BlendSolid(blit);
      break;
  }
}

void TintedAlphaBlit(const TintedAlphaBlitDescriptor& blit) {
  Region r = RegionOf(blit);
  if (!ClipSourcedBlit(blit, r)) return;
  const auto* map = static_cast<const uint8_t*>(blit.alphaMap);
  Channels tint = Split(blit.tintColour);
  int amount = ClampAlpha(blit.tintAmount);
  ForEachPixel(blit, r, [&](uint16_t& d, int64_t s) {
    // The tint takes the destination's place in this first blend, which is why a larger amount
    // means less tint. The tinted colour is then laid over the real destination by the map.
    Channels tinted = Blend(tint, Split(blit.source[s]), amount);
    d = Compose(Blend(Split(d), tinted, map[s]));
  });
}

void CopyBlockKeyed(uint8_t* image, const uint8_t* block, uint16_t rowLength, uint16_t rows,
                    uint16_t bytesPerRow, uint16_t x, uint16_t y, uint8_t key,
                    uint16_t imageRows) {
  if (x >= rowLength || y >= imageRows) return;
  // Coordinates are unsigned, so only the right and bottom edges can cut. A 16-byte row at x = 630
  // in rows of 640 keeps 10 bytes, while the block still advances by its full 16.
  int width = std::min<int>(bytesPerRow, rowLength - x);
  int height = std::min<int>(rows, imageRows - y);
  for (int row = 0; row < height; ++row) {
    uint8_t* d = image + (y + row) * rowLength + x;
    const uint8_t* s = block + row * bytesPerRow;
    for (int col = 0; col < width; ++col) {
      if (s[col] != key) d[col] = s[col];
    }
  }
}

uint32_t RoundedSquareRoot(uint32_t n) {
  // none
  uint64_t floor = static_cast<uint64_t>(std::sqrt(static_cast<double>(n)));
  while (floor * floor > n) --floor;
  while ((floor + 1) * (floor + 1) <= n) ++floor;
  // The floor is exact by now, whatever way the floating-point root was rounded. For n = 7 the
  // squares 4 and 9 lie 3 and 2 away, giving 3; for n = 6 they lie 2 and 3 away, giving 2. A tie
  // cannot occur, as the two distances add up to an odd number.
  if (floor * floor == n) return static_cast<uint32_t>(floor);
  uint64_t ceiling = floor + 1;
  return static_cast<uint32_t>(ceiling * ceiling - n <= n - floor * floor ? ceiling : floor);
}

int32_t AbsoluteInt(int32_t n) {
  // Negating through unsigned keeps INT32_MIN defined (it stays INT32_MIN).
  return n < 0 ? static_cast<int32_t>(0u - static_cast<uint32_t>(n)) : n;
}

uint8_t IntegerDistance(int dx, int dy) {
  // Differences wrap to a signed byte: 200 becomes -56. The longest vector, (-128, -128), has
  // length 181, so the result fits its byte.
  int x = static_cast<int8_t>(dx), y = static_cast<int8_t>(dy);
  return static_cast<uint8_t>(RoundedSquareRoot(static_cast<uint32_t>(x * x + y * y)));
}

int DirectionCode(int dx, int dy) {
  int x = static_cast<int8_t>(dx), y = static_cast<int8_t>(dy);
  // An axis wins when it is more than three times the other: (2, 7) gives 0 because 6 < 7, while
  // (2, 6) falls through to the diagonal 1.
  if (y > 0 && std::abs(3 * x) < y) return 0;
  if (y < 0 && std::abs(3 * x) < std::abs(y)) return 4;
  if (x > 0 && std::abs(3 * y) < x) return 2;
  if (x < 0 && std::abs(3 * y) < std::abs(x)) return 6;
  if (x > 0) return y > 0 ? 1 : 3;
  if (x < 0) return y > 0 ? 7 : 5;
  // Only (0, 0) gets here, since a vector along one axis has met one of the first four tests.
  return 8;
}

}  // namespace vexo
