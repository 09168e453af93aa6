// Reads arbitrary bytes as a TGA picture, plain and as the unpacked stream of a packed one.
#include "main/platform/pixels.h"
#include "main/ui/implode.h"
#include "main/ui/tga.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vexo::SetPixelLayout(size % 2 ? vexo::kMasks555 : vexo::kMasks565);
  std::span<const uint8_t> input(data, size);
  vexo::TgaImage image;
  vexo::ParseTgaImage(input, image);

  std::vector<uint8_t> unpacked;
  vexo::Explode(input, unpacked, vexo::kPackedTgaLimit);
  vexo::ParseTgaImage(unpacked, image);
  return 0;
}
