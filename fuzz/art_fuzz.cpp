// Reads arbitrary bytes as a sprite set and as a packed 8-bit overlay.
#include "main/platform/images.h"
#include "main/platform/pixels.h"
#include "main/ui/pictures.h"
#include "main/ui/sprites.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static std::vector<uint16_t> image = [] {
    vexo::SetPixelLayout(vexo::kMasks565);
    return std::vector<uint16_t>(vexo::kImagePixels);
  }();
  std::span<const uint8_t> input(data, size);
  vexo::AddSpriteFrames(input, static_cast<int>(size % 2));
  vexo::FreeSprites();
  vexo::DrawOverlayBytes(input, static_cast<int>(size % 480), static_cast<int>(size % 640),
                         image.data());
  return 0;
}
