// Test pictures and a scratch data root: files written the way the game reads them.
#pragma once

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "data/temp_folder.h"
#include "main/ui/implode.h"
#include "main/ui/tga.h"
#include "support/files.h"
#include "support/scoped_environment.h"
#include "ui/display_fixture.h"

namespace vexo::testing {

using Bytes = std::vector<uint8_t>;

// A TGA file of top-down values (1-5-5-5 words for 16 bits, bytes for 8), stored bottom-up.
inline Bytes TgaFile(int width, int height, int bits, const std::vector<uint16_t>& topDown) {
  TgaHeader header = MakeTgaHeader(width, height, bits);
  Bytes file(reinterpret_cast<const uint8_t*>(&header),
             reinterpret_cast<const uint8_t*>(&header) + sizeof header);
  for (int r = height - 1; r >= 0; --r)
    for (int x = 0; x < width; ++x) {
      uint16_t v = topDown[std::size_t(r) * width + x];
      file.push_back(static_cast<uint8_t>(v));
      if (bits == 16) file.push_back(static_cast<uint8_t>(v >> 8));
    }
  return file;
}

// A whole-screen picture of one 1-5-5-5 colour, packed.
inline Bytes PackedScreen(uint16_t colour) {
  return Implode(TgaFile(640, 480, 16, std::vector<uint16_t>(640 * 480, colour)));
}

// The working folder is a fresh temporary folder; the data root is its "root" folder.
class DataRootTest : public DisplayTest {
 protected:
  void SetUp() override {
    DisplayTest::SetUp();
    root_ = folder_.path() / "root";
    WriteFile(root_ / "port40" / "portrait.40", Bytes(1, 0));
    dataRoot_.emplace(root_);
  }

  TempWorkingFolder folder_;
  std::filesystem::path root_;
  std::optional<ScopedDataRoot> dataRoot_;
};

}  // namespace vexo::testing
