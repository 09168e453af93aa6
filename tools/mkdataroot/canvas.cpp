/*
 * Paints shapes and text into a 16-bit pixel buffer and a separate 8-bit mask of the same size,
 * then turns either into file bytes. Colours are packed to five bits a channel as they are stored,
 * and smoothed edges are blended with what is already there, so the order of painting matters.
 * Shapes change pixels or mask but not both; text changes both. Text and its measurements depend
 * on fonts bound beforehand, while shapes and file output do not.
 */
#include "tools/mkdataroot/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "main/platform/backend.h"
#include "main/platform/images.h"
#include "main/platform/pixels.h"
#include "main/ui/fonts.h"
#include "main/ui/implode.h"
#include "main/ui/tga.h"
#include "tools/mkdataroot/output.h"

namespace vexo::mkdataroot {

namespace {

// Clamps first, so a channel out of range cannot spill into its neighbour, then drops the low
// three bits: {255, 128, 0} becomes 31, 16, 0, or 0x7E00. The top bit stays 0.
uint16_t Pack(Colour c) {
  return static_cast<uint16_t>((std::clamp(c.r, 0, 255) >> 3) << 10 | (std::clamp(c.g, 0, 255) >> 3) << 5 |
                               (std::clamp(c.b, 0, 255) >> 3));
}

// Repeats the top bits in the low ones so that 31 becomes 255, not 248. Packing the result gives
// the same pixel back, so a copy through Colour loses nothing.
Colour Unpack(uint16_t p) {
  auto channel = [](int v) { return v << 3 | v >> 2; };
  return {channel(p >> 10 & 31), channel(p >> 5 & 31), channel(p & 31)};
}

// A pixel value no art uses, so that the pixels text touched can be told apart.
constexpr uint16_t kUntouched = 0x7C1F;

// The struct's bytes in memory go into the file as they are, so TgaHeader must be laid out exactly
// as the file header.
std::vector<uint8_t> HeaderBytes(int width, int height, int bits) {
  const TgaHeader header = MakeTgaHeader(width, height, bits);
  const auto* bytes = reinterpret_cast<const uint8_t*>(&header);
  return {bytes, bytes + sizeof header};
}

}  // namespace

Colour Mix(Colour from, Colour to, int share) {
  auto mix = [&](int a, int b) { return a + (b - a) * share / 255; };
  return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b)};
}

Canvas::Canvas(int width, int height, Colour fill)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, Pack(fill)),
      mask_(static_cast<size_t>(width) * height, 0) {}

void Canvas::Plot(int x, int y, Colour c) {
  if (Inside(x, y)) pixels_[Index(x, y)] = Pack(c);
}

// Blends with the stored colour, so covering a pixel twice at 127 makes it stronger than once.
// Coverage of 255 replaces it outright.
void Canvas::Cover(int x, int y, Colour c, int coverage) {
  if (!Inside(x, y) || coverage <= 0) return;
  uint16_t& p = pixels_[Index(x, y)];
  p = Pack(Mix(Unpack(p), c, std::min(coverage, 255)));
}

void Canvas::FillRect(int x, int y, int w, int h, Colour c) {
  const uint16_t p = Pack(c);
  for (int row = std::max(y, 0); row < std::min(y + h, height_); ++row)
    for (int col = std::max(x, 0); col < std::min(x + w, width_); ++col) pixels_[Index(col, row)] = p;
}

void Canvas::Gradient(int x, int y, int w, int h, Colour top, Colour bottom) {
  // Dividing by h - 1 lets the last row reach `bottom` exactly: five rows get shares 0, 63, 127,
  // 191 and 255. A single row takes `top`, which also avoids a division by zero.
  for (int row = 0; row < h; ++row) FillRect(x, y + row, w, 1, Mix(top, bottom, h > 1 ? row * 255 / (h - 1) : 0));
}

void Canvas::Bevel(int x, int y, int w, int h, Colour light, Colour dark, int thickness) {
  for (int t = 0; t < thickness; ++t) {
    FillRect(x + t, y + t, w - 2 * t, 1, light);
    FillRect(x + t, y + t, 1, h - 2 * t, light);
    // The dark sides are drawn after the light ones and so own the top-right and bottom-left
    // corners.
    FillRect(x + t, y + h - 1 - t, w - 2 * t, 1, dark);
    FillRect(x + w - 1 - t, y + t, 1, h - 2 * t, dark);
  }
}

namespace {

// How much of pixel (px, py) a rounded rectangle covers, 0..255, by 4 x 4 samples.
int RoundRectCoverage(int px, int py, int x, int y, int w, int h, int radius) {
  // Pixels wholly inside the central cross need no sampling; just those near a corner or outside
  // go through the 16 samples.
  const bool clearOfCorners = (px >= x + radius && px + 1 <= x + w - radius) || (py >= y + radius && py + 1 <= y + h - radius);
  if (clearOfCorners && px >= x && px + 1 <= x + w && py >= y && py + 1 <= y + h) return 255;
  int inside = 0;
  for (int sy = 0; sy < 4; ++sy)
    for (int sx = 0; sx < 4; ++sx) {
      const double fx = px + (sx + 0.5) / 4, fy = py + (sy + 0.5) / 4;
      // The nearest point of the inner rectangle whose corners are the arc centres; a sample is
      // inside when it lies within `radius` of it. Twice the radius must not exceed w or h,
      // because std::clamp needs its low bound no higher than its high one.
      const double cx = std::clamp(fx, double(x + radius), double(x + w - radius));
      const double cy = std::clamp(fy, double(y + radius), double(y + h - radius));
      if (fx >= x && fx <= x + w && fy >= y && fy <= y + h &&
          (fx - cx) * (fx - cx) + (fy - cy) * (fy - cy) <= double(radius) * radius)
        ++inside;
    }
  // Eight of the 16 samples inside give 127, all of them 255.
  return inside * 255 / 16;
}

int DiscCoverage(int px, int py, double cx, double cy, double radius) {
  int inside = 0;
  for (int sy = 0; sy < 4; ++sy)
    for (int sx = 0; sx < 4; ++sx) {
      const double dx = px + (sx + 0.5) / 4 - cx, dy = py + (sy + 0.5) / 4 - cy;
      if (dx * dx + dy * dy <= radius * radius) ++inside;
    }
  return inside * 255 / 16;
}

}  // namespace

void Canvas::RoundRect(int x, int y, int w, int h, int radius, Colour c) {
  for (int row = y; row < y + h; ++row)
    for (int col = x; col < x + w; ++col) Cover(col, row, c, RoundRectCoverage(col, row, x, y, w, h, radius));
}

void Canvas::Disc(double cx, double cy, double radius, Colour c) {
  // int() cuts towards zero, so the extra pixel on each side keeps partly covered edge pixels in
  // the loop.
  for (int row = int(cy - radius) - 1; row <= int(cy + radius) + 1; ++row)
    for (int col = int(cx - radius) - 1; col <= int(cx + radius) + 1; ++col)
      Cover(col, row, c, DiscCoverage(col, row, cx, cy, radius));
}

void Canvas::Line(int x0, int y0, int x1, int y1, Colour c) {
  // One point per step along the longer axis leaves no gaps. From (0, 0) to (4, 2) there are four
  // steps with y 0, 1, 1, 2, 2; a line of no length plots its one point.
  const int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
  for (int i = 0; i <= steps; ++i) {
    const double t = steps == 0 ? 0 : double(i) / steps;
    Plot(int(std::lround(x0 + (x1 - x0) * t)), int(std::lround(y0 + (y1 - y0) * t)), c);
  }
}

void Canvas::MaskRect(int x, int y, int w, int h, uint8_t alpha) {
  // Overwrites the mask, so it can also lower it, unlike the two rounded forms below.
  for (int row = std::max(y, 0); row < std::min(y + h, height_); ++row)
    for (int col = std::max(x, 0); col < std::min(x + w, width_); ++col) mask_[Index(col, row)] = alpha;
}

void Canvas::MaskRoundRect(int x, int y, int w, int h, int radius, uint8_t alpha) {
  for (int row = std::max(y, 0); row < std::min(y + h, height_); ++row)
    for (int col = std::max(x, 0); col < std::min(x + w, width_); ++col) {
      const int a = RoundRectCoverage(col, row, x, y, w, h, radius) * alpha / 255;
      // Keeping the larger value lets overlapping shapes join without a smoothed edge cutting into
      // an area that is already opaque.
      mask_[Index(col, row)] = static_cast<uint8_t>(std::max<int>(mask_[Index(col, row)], a));
    }
}

void Canvas::MaskDisc(double cx, double cy, double radius, uint8_t alpha) {
  for (int row = int(cy - radius) - 1; row <= int(cy + radius) + 1; ++row)
    for (int col = int(cx - radius) - 1; col <= int(cx + radius) + 1; ++col) {
      if (!Inside(col, row)) continue;
      const int a = DiscCoverage(col, row, cx, cy, radius) * alpha / 255;
      mask_[Index(col, row)] = static_cast<uint8_t>(std::max<int>(mask_[Index(col, row)], a));
    }
}

// The fonts draw into whole 640 x 480 images: the part of the canvas the text covers is
// copied into one, the text drawn, and what changed copied back. A second image that
// starts blank finds every pixel a glyph touched, also where its colour equals the
// canvas's.
void Canvas::Text(const std::string& text, int x, int y, int slot) {
  // Reused from call to call. Old contents do no harm, since just the rectangle filled below is
  // copied back.
  static std::vector<uint16_t> page(kImagePixels), blank(kImagePixels);
  // Room for glyph pixels that fall outside the measured box; anything drawn beyond this margin is
  // lost.
  constexpr int kSlack = 4;
  const int x0 = std::max(x - kSlack, 0), y0 = std::max(y - kSlack, 0);
  const int x1 = std::min({x + TextWidth(text, slot) + kSlack, width_, kImageWidth});
  const int y1 = std::min({y + TextHeight(slot) + kSlack, height_, kImageHeight});
  for (int row = y0; row < y1; ++row)
    for (int col = x0; col < x1; ++col) {
      page[row * kImageWidth + col] = pixels_[Index(col, row)];
      blank[row * kImageWidth + col] = kUntouched;
    }
  DrawText(text.c_str(), x, y, slot, page.data());
  // Must repeat the first drawing with the same text, place and slot, or the mask would not match
  // the pixels.
  DrawText(text.c_str(), x, y, slot, blank.data());
  for (int row = y0; row < y1; ++row)
    for (int col = x0; col < x1; ++col) {
      pixels_[Index(col, row)] = page[row * kImageWidth + col];
      if (blank[row * kImageWidth + col] != kUntouched) mask_[Index(col, row)] = 255;
    }
}

void Canvas::CentredText(const std::string& text, int cx, int cy, int slot) {
  Text(text, cx - TextWidth(text, slot) / 2, cy - TextHeight(slot) / 2, slot);
}

Canvas Crop(const Canvas& canvas, int x, int y, int w, int h) {
  Canvas part(w, h);
  for (int row = 0; row < h; ++row)
    for (int col = 0; col < w; ++col) {
      // At and MaskAt do not check their arguments, so the rectangle must lie wholly within the
      // source canvas.
      part.Plot(col, row, Unpack(canvas.At(x + col, y + row)));
      part.MaskRect(col, row, 1, 1, canvas.MaskAt(x + col, y + row));
    }
  return part;
}

void LoadArtFonts(const std::string& folder) {
  // The layout is set ahead of the tables and fonts so that text comes out in the same 1-5-5-5
  // form as the canvas's pixels.
  SetPixelLayout(kMasks555);
  BuildAlphaTables();
  ::setenv("VEXO4_DATA_ROOT", folder.c_str(), 1);
  LoadFonts();
}

int TextWidth(const std::string& text, int slot) { return MeasureText(text.c_str(), slot); }

int TextHeight(int slot) {
  // The first glyph's height stands for the whole slot; a slot out of range gives 0.
  return slot >= 0 && slot < kFontSlotCount ? FontSlots[slot].glyphs[0].height.get() : 0;
}

std::vector<uint8_t> TgaFile(const Canvas& canvas) {
  std::vector<uint8_t> file = HeaderBytes(canvas.Width(), canvas.Height(), 16);
  file.reserve(file.size() + canvas.Pixels().size() * 2);
  for (int row = canvas.Height() - 1; row >= 0; --row)  // stored bottom row first
    for (int col = 0; col < canvas.Width(); ++col) {
      const uint16_t p = canvas.At(col, row);
      // Low byte first, as TGA stores 16-bit pixels: 0x7C1F is written as 1F 7C.
      file.push_back(static_cast<uint8_t>(p));
      file.push_back(static_cast<uint8_t>(p >> 8));
    }
  return file;
}

std::vector<uint8_t> MaskFile(const Canvas& canvas) {
  std::vector<uint8_t> file = HeaderBytes(canvas.Width(), canvas.Height(), 8);
  file.reserve(file.size() + canvas.Pixels().size());
  // Bottom row first, like the picture, so that mask and pixels line up when both are read.
  for (int row = canvas.Height() - 1; row >= 0; --row)
    for (int col = 0; col < canvas.Width(); ++col) file.push_back(canvas.MaskAt(col, row));
  return file;
}

// The header is packed along with the pixels, so unpacking gives back a complete TGA file.
std::vector<uint8_t> PackedFile(const Canvas& canvas) { return Implode(TgaFile(canvas)); }

bool WriteTga(const std::string& path, const Canvas& canvas) { return WriteOutputFile(path, TgaFile(canvas)); }
bool WriteMask(const std::string& path, const Canvas& canvas) { return WriteOutputFile(path, MaskFile(canvas)); }
bool WritePacked(const std::string& path, const Canvas& canvas) { return WriteOutputFile(path, PackedFile(canvas)); }

}  // namespace vexo::mkdataroot
