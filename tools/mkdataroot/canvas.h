// A picture being painted for the data root: 1-5-5-5 pixels and an 8-bit mask, both
// top-down, with the few shapes the generated art is made of, text in the game's own
// fonts, and the three file forms the game reads (TGA, mask TGA, packed ".cmp").
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vexo::mkdataroot {

struct Colour {
  int r = 0, g = 0, b = 0;  // 0..255
};

// `share` of 255 gives `to`, 0 keeps `from`.
Colour Mix(Colour from, Colour to, int share);

class Canvas {
 public:
  Canvas(int width, int height, Colour fill = {});

  int Width() const { return width_; }
  int Height() const { return height_; }
  uint16_t At(int x, int y) const { return pixels_[Index(x, y)]; }
  uint8_t MaskAt(int x, int y) const { return mask_[Index(x, y)]; }
  const std::vector<uint16_t>& Pixels() const { return pixels_; }

  // Every shape clips to the canvas.
  void Plot(int x, int y, Colour c);
  void FillRect(int x, int y, int w, int h, Colour c);
  // Rows from `top` colour at y to `bottom` colour at y + h - 1.
  void Gradient(int x, int y, int w, int h, Colour top, Colour bottom);
  // A frame `thickness` pixels wide: light on the top and left, dark on the bottom and right.
  void Bevel(int x, int y, int w, int h, Colour light, Colour dark, int thickness = 1);
  // A filled rectangle with corners cut round by `radius` pixels, edges smoothed.
  void RoundRect(int x, int y, int w, int h, int radius, Colour c);
  void Disc(double cx, double cy, double radius, Colour c);
  void Line(int x0, int y0, int x1, int y1, Colour c);

  void MaskRect(int x, int y, int w, int h, uint8_t alpha);
  void MaskRoundRect(int x, int y, int w, int h, int radius, uint8_t alpha);
  void MaskDisc(double cx, double cy, double radius, uint8_t alpha);

  // Text in font slot `slot` with its top-left at (x, y); needs the fonts loaded
  // (LoadArtFonts). Pixels that the text changed become opaque in the mask.
  void Text(const std::string& text, int x, int y, int slot);
  // Text centred on (cx, cy).
  void CentredText(const std::string& text, int cx, int cy, int slot);

 private:
  size_t Index(int x, int y) const { return static_cast<size_t>(y) * width_ + x; }
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  void Cover(int x, int y, Colour c, int coverage);  // coverage 0..255

  int width_, height_;
  std::vector<uint16_t> pixels_;
  std::vector<uint8_t> mask_;
};

// The rectangle (x, y, w, h) of a canvas, pixels and mask, as a canvas of its own.
Canvas Crop(const Canvas& canvas, int x, int y, int w, int h);

// Binds the game's fonts from the data root being written (its "newfonts\" must exist)
// in the file pixel layout, so that text drawn through them is in 1-5-5-5.
void LoadArtFonts(const std::string& folder);
// Width and height of a line of text in a font slot.
int TextWidth(const std::string& text, int slot);
int TextHeight(int slot);

std::vector<uint8_t> TgaFile(const Canvas& canvas);
std::vector<uint8_t> MaskFile(const Canvas& canvas);
// The TGA file packed in the implode format, as "newscrns\*.cmp" holds it.
std::vector<uint8_t> PackedFile(const Canvas& canvas);

// The files written whole to a (Windows-style) path; false with a message on failure.
bool WriteTga(const std::string& path, const Canvas& canvas);
bool WriteMask(const std::string& path, const Canvas& canvas);
bool WritePacked(const std::string& path, const Canvas& canvas);

}  // namespace vexo::mkdataroot
