/*
 * Draws a player portrait by reading its fixed-size record from the portrait file, converting the
 * pixels to the display's layout and blitting them onto ScreenImage. The file is opened again for
 * each draw and no pixels are kept between calls.
 */
#include "main/ui/portraits.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "main/data/data_root.h"
#include "main/base/record_file.h"
#include "main/platform/images.h"
#include "main/platform/pixels.h"
#include "main/ui/tga.h"

namespace vexo {

namespace {

std::unique_ptr<OpenReadFile> OpenPortraitFile() {
  for (const std::string& path :
       {std::string("port40\\portrait.40"), GetDataRootPath() + "port40\\portrait.40"})
    if (auto file = std::make_unique<OpenReadFile>(path); file->ok()) return file;
  return nullptr;
}

// Reads record `number` converted to the display's layout; a record not wholly in the
// file gives a blank (black) portrait.
std::vector<uint16_t> ReadPortrait(const OpenReadFile& file, uint16_t number) {
  std::vector<uint16_t> pixels(kPortraitWidth * kPortraitHeight, 0);
  uint8_t record[kPortraitRecordSize];
  // Records have no index or header before them, so the number alone gives the offset: portrait 3
  // starts at 3 x 32,000 = 96,000.
  if (!file.ReadAt(uint64_t{number} * kPortraitRecordSize, record, sizeof record)) return pixels;
  // Pixels are stored low byte first: bytes 0x34, 0x12 make 0x1234 before conversion.
  for (std::size_t i = 0; i < pixels.size(); ++i)
    pixels[i] = Pixel1555ToDisplay(static_cast<uint16_t>(record[2 * i] | record[2 * i + 1] << 8));
  return pixels;
}

}  // namespace

void DrawPortrait(uint16_t number, int y, int x) {
  const std::unique_ptr<OpenReadFile> file = OpenPortraitFile();
  if (!file) return;
  const std::vector<uint16_t> pixels = ReadPortrait(*file, number);
  BlitDescriptor blit;
  blit.x1 = kPortraitWidth;
  blit.y1 = kPortraitHeight;
  blit.sourceRowLength = kPortraitWidth;
  blit.sourceRows = kPortraitHeight;
  blit.destinationX = x;
  blit.destinationY = y;
  // Points into the local vector, which must live until the blit below is done.
  blit.source = pixels.data();
  blit.destination = ScreenImage;
  BlitWithDescriptor(blit);
}

void DrawPortraitDuplicate(uint16_t number, int y, int x) { DrawPortrait(number, y, x); }

}  // namespace vexo
