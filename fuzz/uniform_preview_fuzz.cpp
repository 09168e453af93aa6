// Reads arbitrary bytes as the colour editor's uniform art and draws it as the editor
// does, in a team's colours, from a data root of the scratch folder.
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "fuzz/fuzz_files.h"
#include "main/data/colour_presets.h"
#include "main/platform/images.h"
#include "main/platform/pixels.h"
#include "main/screens/admin/uniform_preview.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vexo;
  static std::vector<uint16_t> image = [] {
    SetPixelLayout(kMasks565);
    fuzz::WriteFile("root/port40/portrait.40", std::vector<uint8_t>(1));
    setenv("VEXO4_DATA_ROOT", (std::filesystem::current_path() / "root").c_str(), 1);
    return std::vector<uint16_t>(kImagePixels);
  }();
  ScreenImage = image.data();
  fuzz::WriteFile("root/newart2/tmcol2.dat", data, size);
  PreviewPalette palette{};
  for (std::size_t i = 0; i < palette.size(); ++i) palette[i] = static_cast<uint8_t>(i % 64);
  TeamHeader team{};
  if (size > 0) {
    ApplyColourPresetA(team, data[0] % kColourSchemeCount);
    ApplyColourPresetB(team, data[size - 1] % kColourSchemeCount);
  }
  DrawUniformPreview(team, palette);
  return 0;
}
