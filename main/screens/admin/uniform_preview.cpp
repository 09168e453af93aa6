/*
 * Draws a picture of palette indexes into a 16-bit image after putting a team's colours into the
 * palette. DrawUniformPreview replaces only the team's entries, so the caller must have filled the
 * rest beforehand, as LoadPreviewPalette does. The art is read from disk at each preview, while
 * the palette stays with the caller.
 */
#include "main/screens/admin/uniform_preview.h"

#include <cstring>

#include "main/base/le.h"
#include "main/base/record_file.h"
#include "main/data/colour_presets.h"
#include "main/data/data_root.h"
#include "main/platform/images.h"
#include "main/platform/pixels.h"

namespace vexo {
namespace {

constexpr int kSetBEntry = 64, kSetAEntry = 74;

uint16_t PaletteColour(const PreviewPalette& palette, uint8_t index) {
  const uint8_t* rgb = &palette[3 * index];
  // Palette parts run from 0 to 63, and the shift brings them to the 8-bit scale: 63 becomes 252.
  // This is why the key colour below is packed from 252 and not 255.
  return PackRgbColour((rgb[0] & 63) << 2, (rgb[1] & 63) << 2, (rgb[2] & 63) << 2);
}

}  // namespace

bool LoadPreviewPalette(PreviewPalette& palette) {
  const std::optional<std::vector<uint8_t>> bytes = ReadFileOfSize("extras40\\tmcol2.pal", {palette.size()});
  if (!bytes) return false;
  std::memcpy(palette.data(), bytes->data(), palette.size());
  return true;
}

void SetPreviewColours(PreviewPalette& palette, const TeamHeader& team) {
  // An entry takes three bytes, so entry 64 starts at byte 192 and entry 74 at byte 222.
  std::memcpy(&palette[3 * kSetBEntry], team.colourSet2, kColourSetBSize);
  std::memcpy(&palette[3 * kSetAEntry], team.colourSet1, kColourSetASize);
}

bool DrawUniformArt(std::span<const uint8_t> file, const PreviewPalette& palette, uint16_t* image, int x, int y) {
  if (file.size() < kPreviewHeaderSize) return false;
  // Both sizes are stored low byte first: bytes 44 and 1 give 44 + 256 = 300.
  const std::size_t rows = file[2] | file[3] << 8, length = file[4] | file[5] << 8;
  // The header size is subtracted only after the check above, so the unsigned difference cannot
  // wrap.
  if (rows * length > file.size() - kPreviewHeaderSize) return false;
  const uint16_t key = PackRgbColour(252, 0, 0);
  const uint8_t* pixels = file.data() + kPreviewHeaderSize;
  for (std::size_t r = 0; r < rows; ++r) {
    const long row = y + static_cast<long>(r);
    // Clipping is done per row and per pixel, so a picture partly outside the image still shows
    // the part inside.
    if (row < 0 || row >= kImageHeight) continue;
    for (std::size_t c = 0; c < length; ++c) {
      const long column = x + static_cast<long>(c);
      if (column < 0 || column >= kImageWidth) continue;
      const uint16_t colour = PaletteColour(palette, pixels[r * length + c]);
      if (colour != key) image[row * kImageWidth + column] = colour;
    }
  }
  return true;
}

void DrawUniformPreview(const TeamHeader& team, PreviewPalette& palette) {
  SetPreviewColours(palette, team);
  const std::optional<std::vector<uint8_t>> art = ReadWholeFile(GetDataRootPath() + "newart2\\tmcol2.dat");
  if (art) DrawUniformArt(*art, palette, ScreenImage, kPreviewLeft, kPreviewTop);
}

}  // namespace vexo
