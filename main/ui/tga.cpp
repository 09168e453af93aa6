/*
 * Converts between TGA file bytes and images in memory, turning the bottom-first rows of the file
 * into top-first ones and 16-bit pixels into the display's layout. LoadTgaImage unpacks the file
 * if its name asks for it, and ParseTgaImage checks the size before ConvertTgaPixels reads any
 * pixel. EncodeTgaFile goes the opposite way. DisplayPixelLayout has to be set before either
 * direction, since converted pixels are not adjusted later.
 */
#include "main/ui/tga.h"

#include <cstring>

#include "main/base/record_file.h"
#include "main/platform/pixels.h"
#include "main/ui/hooks.h"
#include "main/ui/implode.h"

namespace vexo {

uint16_t Pixel1555ToDisplay(uint16_t p) {
  const PixelLayout& layout = DisplayPixelLayout;
  // Blue is not shifted, so the layout must have it in the lowest bits. With redShift 10 and
  // greenShift 5, 0xFFFF becomes 0x7FFF: only the top bit is lost.
  return static_cast<uint16_t>(((p >> 10) & 31) << layout.redShift |
                               ((p >> 5) & 31) << layout.greenShift | (p & 31));
}

uint16_t DisplayToPixel1555(uint16_t p) {
  const PixelLayout& layout = DisplayPixelLayout;
  uint32_t red = (p & layout.redMask) >> layout.redShift;
  uint32_t green = (p & layout.greenMask) >> layout.greenShift;
  uint32_t blue = p & layout.blueMask;
  // Each channel is cut to 5 bits, so a wider display channel cannot spill into its neighbour.
  return static_cast<uint16_t>((red & 31) << 10 | (green & 31) << 5 | (blue & 31));
}

// Needs the header already in the image and rowBytes * height bytes in `raw`; neither is checked
// here.
void ConvertTgaPixels(TgaImage& image, std::span<const uint8_t> raw) {
  const std::size_t width = image.header.width.get();
  const std::size_t height = image.header.height.get();
  const std::size_t rowBytes = width * (image.header.bitsPerPixel / 8);
  if (image.header.bitsPerPixel == 16) {
    image.pixels16.resize(width * height);
    for (std::size_t r = 0; r < height; ++r) {
      const uint8_t* row = raw.data() + (height - 1 - r) * rowBytes;
      for (std::size_t x = 0; x < width; ++x)
        image.pixels16[r * width + x] =
            Pixel1555ToDisplay(static_cast<uint16_t>(row[2 * x] | row[2 * x + 1] << 8));
    }
    return;
  }
  image.bytes.resize(rowBytes * height);
  for (std::size_t r = 0; r < height; ++r)
    std::memcpy(image.bytes.data() + r * rowBytes, raw.data() + (height - 1 - r) * rowBytes,
                rowBytes);
}

bool ParseTgaImage(std::span<const uint8_t> file, TgaImage& image) {
  image.Free();
  if (file.size() < kTgaHeaderSize) return false;
  TgaHeader header;
  std::memcpy(&header, file.data(), kTgaHeaderSize);
  // A depth below 8 bits divides to 0 and is refused below, like a zero width or height.
  const std::size_t size =
      std::size_t{header.bitsPerPixel / 8u} * header.width.get() * header.height.get();
  // The header check above keeps this subtraction from wrapping. Bytes after the pixels are
  // ignored.
  if (size == 0 || size > file.size() - kTgaHeaderSize) return false;
  image.header = header;
  ConvertTgaPixels(image, file.subspan(kTgaHeaderSize, size));
  return true;
}

std::optional<std::vector<uint8_t>> ReadPackedTgaFile(std::string_view path) {
  std::optional<std::vector<uint8_t>> packed = ReadWholeFile(path);
  if (!packed) return std::nullopt;
  std::vector<uint8_t> out;
  out.reserve(kPackedTgaLimit);
  ExplodeStatus status = Explode(*packed, out, kPackedTgaLimit);
  // A stream that runs on past the limit keeps its first part; a broken one is refused.
  if (status != ExplodeStatus::kDone && status != ExplodeStatus::kOutputFull) return std::nullopt;
  return out;
}

namespace {

bool IsPackedName(std::string_view path) {
  // Looks at the third character from the end, the first letter of a three-letter extension; only
  // a lower-case c counts.
  return path.size() >= 3 && path[path.size() - 3] == 'c';
}

}  // namespace

int LoadTgaImage(std::string_view path, TgaImage& image) {
  image.Free();
  std::optional<std::vector<uint8_t>> file =
      IsPackedName(path) ? ReadPackedTgaFile(path) : ReadWholeFile(path);
  // A missing file, a broken packed stream and a bad header all end in the same report, with the
  // image left empty.
  if (file && ParseTgaImage(*file, image)) return 1;
  ReportUnreadableDataFile(path);
  return 0;
}

TgaHeader MakeTgaHeader(int width, int height, int bitsPerPixel) {
  TgaHeader header{};
  // Type 2 is uncompressed true colour in the TGA format.
  header.imageType = 2;
  header.width.set(static_cast<uint16_t>(width));
  header.height.set(static_cast<uint16_t>(height));
  header.bitsPerPixel = static_cast<uint8_t>(bitsPerPixel);
  // One attribute bit per pixel; the clear origin bit means bottom row first, the order
  // EncodeTgaFile writes.
  header.descriptor = 1;
  return header;
}

std::vector<uint8_t> EncodeTgaFile(std::span<const uint16_t> displayPixels, int width, int height) {
  const TgaHeader header = MakeTgaHeader(width, height, 16);
  std::vector<uint8_t> file(kTgaHeaderSize + std::size_t(width) * height * 2);
  std::memcpy(file.data(), &header, kTgaHeaderSize);
  uint8_t* out = file.data() + kTgaHeaderSize;
  for (int r = height - 1; r >= 0; --r)
    for (int x = 0; x < width; ++x) {
      uint16_t p = DisplayToPixel1555(displayPixels[std::size_t(r) * width + x]);
      *out++ = static_cast<uint8_t>(p);
      *out++ = static_cast<uint8_t>(p >> 8);
    }
  return file;
}

}  // namespace vexo
