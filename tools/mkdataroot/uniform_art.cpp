#include "tools/mkdataroot/uniform_art.h"

#include <cstdint>
#include <vector>

#include "tools/mkdataroot/output.h"

namespace vexo::mkdataroot {
namespace {

constexpr int kWidth = 90, kHeight = 230;
// Palette entries: 0..63 a grey ramp (outline, skin, bat), 64..67 the second colour set,
// 74..79 the first, 255 the left-out pure red.
constexpr uint8_t kKey = 255, kOutline = 8, kSkin = 200, kLeather = 201;
constexpr uint8_t kTrim = 64, kTrimDark = 66, kJersey = 74, kJerseyShade = 77, kCap = 78;

std::vector<uint8_t> Palette() {
  std::vector<uint8_t> palette(768, 0);
  for (int i = 0; i < 64; ++i) palette[3 * i] = palette[3 * i + 1] = palette[3 * i + 2] = static_cast<uint8_t>(i);
  const uint8_t skin[3] = {55, 42, 33}, leather[3] = {40, 24, 10}, key[3] = {63, 0, 0};
  for (int c = 0; c < 3; ++c) {
    palette[3 * kSkin + c] = skin[c];
    palette[3 * kLeather + c] = leather[c];
    palette[3 * kKey + c] = key[c];
  }
  return palette;
}

// A figure in uniform on the key colour: cap, head, jersey with sleeves and a trim
// stripe, trousers with a side stripe, socks in the trim colour, shoes.
std::vector<uint8_t> Picture() {
  std::vector<uint8_t> pixels(kWidth * kHeight, kKey);
  auto fill = [&](int x0, int y0, int x1, int y1, uint8_t index) {
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) pixels[y * kWidth + x] = index;
  };
  fill(30, 24, 60, 34, kCap);         // crown
  fill(26, 34, 66, 38, kCap);         // bill
  fill(34, 38, 56, 58, kSkin);        // face
  fill(40, 58, 50, 64, kSkin);        // neck
  fill(22, 64, 68, 132, kJersey);     // body
  fill(22, 64, 26, 132, kJerseyShade);
  fill(64, 64, 68, 132, kJerseyShade);
  fill(8, 66, 22, 96, kJersey);       // sleeves
  fill(68, 66, 82, 96, kJersey);
  fill(8, 92, 22, 96, kTrim);
  fill(68, 92, 82, 96, kTrim);
  fill(10, 96, 20, 124, kSkin);       // arms
  fill(70, 96, 80, 124, kSkin);
  fill(70, 116, 82, 130, kLeather);   // glove
  fill(44, 64, 46, 132, kTrimDark);   // placket
  fill(22, 126, 68, 132, kTrimDark);  // belt
  fill(24, 132, 44, 190, kJersey);    // trousers
  fill(46, 132, 66, 190, kJersey);
  fill(24, 132, 26, 190, kTrim);
  fill(64, 132, 66, 190, kTrim);
  fill(26, 190, 42, 216, kTrim);      // socks
  fill(48, 190, 64, 216, kTrim);
  fill(22, 216, 44, 224, kOutline);   // shoes
  fill(46, 216, 68, 224, kOutline);
  return pixels;
}

}  // namespace

bool WriteUniformArt(const std::string& folder) {
  std::vector<uint8_t> file(18, 0);
  file[2] = kHeight & 0xFF;
  file[3] = kHeight >> 8;
  file[4] = kWidth & 0xFF;
  file[5] = kWidth >> 8;
  const std::vector<uint8_t> picture = Picture();
  file.insert(file.end(), picture.begin(), picture.end());
  const std::vector<uint8_t> palette = Palette();
  return MakeFolders(folder, "working-seed\\extras40") && MakeFolders(folder, "newart2") &&
         WriteOutputFile(folder + "\\working-seed\\extras40\\tmcol2.pal", palette.data(), palette.size()) &&
         WriteOutputFile(folder + "\\newart2\\tmcol2.dat", file.data(), file.size());
}

}  // namespace vexo::mkdataroot
