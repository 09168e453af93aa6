/*
 * Loads sprite set files into one shared table, each frame in a vector of its own. AddSpriteFrames
 * appends at SpriteFrameCount, so loading a slot again adds frames behind the old ones until
 * FreeSprites resets the count.
 */
#include "main/ui/sprites.h"

#include "main/base/record_file.h"

namespace vexo {

std::array<std::vector<uint8_t>, kSpriteFrameLimit> SpriteFrameTable;
int SpriteFrameCount = 0;
int SpriteSetFirstFrame[kSpriteSetSlots] = {};

void LoadAnimationFrames(int nameNumber, int setSlot) {
  if (nameNumber < 0 || nameNumber > 1) return;
  std::optional<std::vector<uint8_t>> file =
      ReadWholeFile(nameNumber == 0 ? "anms40\\misc.ani" : "anms40\\misc2.ani");
  if (file) AddSpriteFrames(*file, setSlot);
}

void AddSpriteFrames(std::span<const uint8_t> file, int setSlot) {
  if (setSlot < 0 || setSlot >= kSpriteSetSlots) return;
  SpriteSetFirstFrame[setSlot] = SpriteFrameCount;
  if (file.size() < 2) return;
  const unsigned frames = file[0] | file[1] << 8;
  std::size_t at = 2;
  for (unsigned k = 0; k < frames && SpriteFrameCount < kSpriteFrameLimit; ++k) {
    // `at` never passes the file's end, so this subtraction cannot wrap.
    if (file.size() - at < kSpriteFrameHeaderSize) return;
    const uint8_t* header = file.data() + at;
    // The size_t cast keeps the product of two 16-bit values, up to 65535 * 65535, from
    // overflowing int.
    const std::size_t size =
        kSpriteFrameHeaderSize + std::size_t(header[2] | header[3] << 8) * (header[4] | header[5] << 8);
    if (file.size() - at < size) return;
    SpriteFrameTable[SpriteFrameCount++].assign(header, header + size);
    at += size;
  }
}

void LoadSpriteSets() {
  LoadAnimationFrames(0, 0);
  LoadAnimationFrames(1, 1);
}

void FreeSprites() {
  for (int k = 0; k < SpriteFrameCount; ++k) SpriteFrameTable[k] = {};
  SpriteFrameCount = 0;
}

}  // namespace vexo
