// Uncompressed TGA pictures and the packed (".cmp") form of them.
//
// Files hold 16-bit 1-5-5-5 pixels (or 8-bit alpha masks) in bottom-up rows; a loaded
// TgaImage holds top-down rows, 16-bit pixels in the display's layout (pixels.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "main/base/le.h"

namespace vexo {

// The 18-byte header of a TGA file, exactly as stored.
struct TgaHeader {
  uint8_t idLength;
  uint8_t colourMapType;
  uint8_t imageType;
  le16 colourMapFirst;
  le16 colourMapLength;
  uint8_t colourMapEntrySize;
  le16 xOrigin;
  le16 yOrigin;
  le16 width;
  le16 height;
  uint8_t bitsPerPixel;
  uint8_t descriptor;
};
static_assert(sizeof(TgaHeader) == 18);
static_assert(offsetof(TgaHeader, width) == 12 && offsetof(TgaHeader, height) == 14);
static_assert(offsetof(TgaHeader, bitsPerPixel) == 16 && offsetof(TgaHeader, descriptor) == 17);

inline constexpr std::size_t kTgaHeaderSize = 18;
// The largest unpacked stream a packed picture may hold.
inline constexpr std::size_t kPackedTgaLimit = 614736;

// A loaded picture. 16-bit pictures keep their pixels in pixels16, every other depth
// keeps the file's bytes (rows reversed) in bytes.
struct TgaImage {
  TgaHeader header{};
  std::vector<uint16_t> pixels16;
  std::vector<uint8_t> bytes;

  int Width() const { return header.width.get(); }
  int Height() const { return header.height.get(); }
  int BitsPerPixel() const { return header.bitsPerPixel; }
  bool Loaded() const { return !pixels16.empty() || !bytes.empty(); }
  void Free() { *this = TgaImage{}; }
};

// A file pixel (1-5-5-5, bit 15 ignored) in the display's layout, and back.
uint16_t Pixel1555ToDisplay(uint16_t pixel);
uint16_t DisplayToPixel1555(uint16_t pixel);

// Fills the image's pixels from the file's bottom-up rows (`raw` holds exactly
// width x height x bytes-per-pixel bytes).
void ConvertTgaPixels(TgaImage& image, std::span<const uint8_t> raw);

// Reads a picture from the bytes of a TGA file. False (image left empty) when the header
// or the pixels it announces do not fit in the bytes, or a dimension is 0.
bool ParseTgaImage(std::span<const uint8_t> file, TgaImage& image);

// Reads a whole packed file and unpacks it: at most kPackedTgaLimit bytes, nothing when the
// file cannot be read or its stream is not a valid one.
std::optional<std::vector<uint8_t>> ReadPackedTgaFile(std::string_view path);

// Loads a picture by its (Windows-style) path: a name whose extension starts with a
// lower-case "c" is a packed file. 1 when read, 0 otherwise (image left empty).
int LoadTgaImage(std::string_view path, TgaImage& image);

// The header of an uncompressed picture as the program writes it (type 2, descriptor 1).
TgaHeader MakeTgaHeader(int width, int height, int bitsPerPixel);

// The bytes of a TGA file of a top-down display image (a screenshot).
std::vector<uint8_t> EncodeTgaFile(std::span<const uint16_t> displayPixels, int width, int height);

}  // namespace vexo
