// Binds arbitrary bytes as a font file, reads them as a kerning file, and draws and
// measures text in the result.
#include <algorithm>
#include <string>
#include <string_view>

#include "main/platform/images.h"
#include "main/platform/pixels.h"
#include "main/ui/fonts.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static std::vector<uint16_t> image = [] {
    vexo::SetPixelLayout(vexo::kMasks565);
    vexo::BuildAlphaTables();
    return std::vector<uint16_t>(vexo::kImagePixels);
  }();
  const int slot = 4;
  vexo::BindFontSlot(std::vector<uint8_t>(data, data + size), slot);
  vexo::ClearKerning(slot, 0);
  vexo::ApplyKerningText(std::string_view(reinterpret_cast<const char*>(data), size), slot);
  std::string text(reinterpret_cast<const char*>(data), std::min<size_t>(size, 24));
  text.erase(std::find(text.begin(), text.end(), '\0'), text.end());
  vexo::MeasureText(text.c_str(), slot);
  vexo::DrawText(text.c_str(), 8, 8, slot, image.data());
  vexo::FreeFontSlot(slot);
  return 0;
}
