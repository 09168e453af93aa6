/*
 * Every face is computed pixel by pixel from simple shapes, a skin tone and a cap colour, then
 * packed and appended to one buffer that is written in a single call. Drawing uses no random
 * numbers, so the picture file is the same for every seed; only the choice of a player's portrait
 * draws one. That choice and the file must agree on the order of the faces: the light set first,
 * then the dark.
 */
#include "tools/mkdataroot/portraits.h"

#include <vector>

#include "main/data/random.h"
#include "tools/mkdataroot/output.h"

namespace vexo::mkdataroot {
namespace {

struct Rgb {
  int r, g, b;  // 0..255
};

constexpr Rgb kLightSkins[kFacesPerSkin] = {{236, 196, 164}, {228, 184, 150}, {240, 204, 176}, {222, 178, 140},
                                            {232, 190, 158}, {226, 186, 146}, {238, 200, 170}, {218, 172, 136}};
constexpr Rgb kDarkSkins[kFacesPerSkin] = {{150, 104, 74}, {124, 84, 58}, {168, 118, 84}, {110, 72, 50},
                                           {142, 96, 66},  {132, 90, 62}, {158, 110, 78}, {102, 66, 46}};
constexpr Rgb kCaps[kFacesPerSkin] = {{30, 50, 120}, {150, 30, 40}, {20, 90, 50},  {40, 40, 40},
                                      {200, 110, 20}, {90, 40, 120}, {20, 110, 140}, {120, 20, 20}};

// Keeps the top five bits of each channel and leaves bit 15 clear: {236, 196, 164} becomes 29, 24,
// 20, packed as 0x7714.
uint16_t Pack1555(Rgb c) { return static_cast<uint16_t>((c.r >> 3) << 10 | (c.g >> 3) << 5 | (c.b >> 3)); }

Rgb Shade(Rgb c, int percent) { return {c.r * percent / 100, c.g * percent / 100, c.b * percent / 100}; }

// True inside the ellipse of that centre and those radii.
bool InEllipse(int x, int y, int cx, int cy, int rx, int ry) {
  // Comparing cross-multiplied squares avoids division; for the shapes drawn here the sums stay
  // below 12 million, within a 32-bit long.
  const long dx = x - cx, dy = y - cy;
  return dx * dx * ry * ry + dy * dy * rx * rx <= long(rx) * rx * ry * ry;
}

// A head and shoulders in a cap and jersey of the cap's colour, on a grey-blue
// background that darkens downwards.
Rgb FacePixel(int x, int y, Rgb skin, Rgb cap) {
  constexpr int cx = kPortraitWidth / 2;
  const bool eye = (InEllipse(x, y, cx - 12, 62, 4, 3) || InEllipse(x, y, cx + 12, 62, 4, 3));
  const bool mouth = y == 84 && x >= cx - 9 && x <= cx + 9;
  // The first shape that matches wins, so the order is the layering: the jersey covers the neck
  // from row 102, and cap, brim, eyes and mouth must come before the skin they lie on.
  if (y >= 102 && InEllipse(x, y, cx, 140, 60, 40)) return Shade(cap, 90);               // jersey
  if (InEllipse(x, y, cx, 60, 28, 13) && y <= 54) return cap;                            // crown of the cap
  if (y >= 52 && y <= 56 && x >= cx - 30 && x <= cx + 38) return Shade(cap, 70);          // brim
  if (eye) return {40, 30, 30};
  if (mouth) return Shade(skin, 65);
  if (InEllipse(x, y, cx, 68, 26, 32) || (y > 90 && y < 108 && x > cx - 11 && x < cx + 11)) return skin;
  // At the bottom row, 127, y / 4 is 31, which gives {89, 109, 139}, so no channel goes below
  // zero.
  return {120 - y / 4, 140 - y / 4, 170 - y / 4};
}

std::vector<unsigned char> Portrait(Rgb skin, Rgb cap) {
  std::vector<unsigned char> bytes;
  bytes.reserve(kPortraitRecordSize);
  for (int y = 0; y < kPortraitHeight; ++y)
    for (int x = 0; x < kPortraitWidth; ++x) {
      const uint16_t pixel = Pack1555(FacePixel(x, y, skin, cap));
      bytes.push_back(static_cast<unsigned char>(pixel & 0xFF));
      bytes.push_back(static_cast<unsigned char>(pixel >> 8));
    }
  return bytes;
}

}  // namespace

uint16_t ChoosePortrait(uint8_t skin) {
  // Skin bit 0 gives 0..7 and bit 1 gives 8..15, matching the order in which WritePortraits
  // appends the sets.
  return static_cast<uint16_t>((skin & 1) * kFacesPerSkin + RandomBelow(kFacesPerSkin));
}

bool WritePortraits(const std::string& folder) {
  if (!MakeFolders(folder, "port40")) return false;
  std::vector<unsigned char> file;
  for (const Rgb* skins : {kLightSkins, kDarkSkins})
    for (int face = 0; face < kFacesPerSkin; ++face) {
      // Face k wears the same cap in both sets, so records k and k + 8 differ only in skin.
      const std::vector<unsigned char> portrait = Portrait(skins[face], kCaps[face]);
      file.insert(file.end(), portrait.begin(), portrait.end());
    }
  return WriteOutputFile(folder + "\\port40\\portrait.40", file);
}

}  // namespace vexo::mkdataroot
