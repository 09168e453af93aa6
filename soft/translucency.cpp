/*
 * Builds the blend table from PaletteCopy: each source and destination pair is mixed in floating
 * point, cut back to bytes and matched to the nearest palette entry. The palette copy must be
 * filled first, and a table keeps its old indexes when the copy changes later.
 */
#include "soft/translucency.h"

#include "soft/soft.h"
#include "soft/state.h"

#include <cmath>

namespace vexo {

namespace {

uint8_t ChannelByte(float value) {
  float scaled = value * 255.0f;
  // Beyond the 32-bit range (an alpha far outside 0 to 1) the low bits carry no meaning.
  if (!(std::fabs(scaled) < 2147483520.0f)) return 0;
  // Out-of-range channels wrap instead of clamping: 1.5 scales to 382 and gives 126.
  return uint8_t(uint32_t(int32_t(scaled)));
}

}  // namespace

Rgb PaletteEntryToRgb(const PaletteEntry& entry) {
  return {entry.red / 255.0f, entry.green / 255.0f, entry.blue / 255.0f};
}

PaletteEntry RgbToPaletteBytes(const Rgb& colour) {
  return {ChannelByte(colour.red), ChannelByte(colour.green), ChannelByte(colour.blue), 0};
}

uint8_t FindNearestPaletteIndex(const PaletteEntry (&palette)[256], uint8_t red, uint8_t green, uint8_t blue) {
  // Above the largest possible distance, 3 * 255 * 255 = 195075, so index 255 is accepted first.
  int32_t best = 16777216;
  uint8_t nearest = 0;
  for (int index = 255; index >= 0; --index) {
    int32_t dr = palette[index].red - red, dg = palette[index].green - green, db = palette[index].blue - blue;
    int32_t distance = dr * dr + dg * dg + db * db;
    // The strict comparison, with the index counting down, settles ties.
    if (distance < best) {
      best = distance;
      nearest = uint8_t(index);
    }
  }
  return nearest;
}

}  // namespace vexo

using namespace vexo;

extern "C" SRZ_API int32_t SRZ_FillTranslucencyTable(uint8_t* table, float alpha) {
  if (!table) return SRZ_FAILED;
  Rgb colours[256];
  for (int i = 0; i < 256; ++i) colours[i] = PaletteEntryToRgb(PaletteCopy[i]);
  for (int source = 0; source < 256; ++source) {
    const Rgb& o = colours[source];
    for (int destination = 0; destination < 256; ++destination) {
      const Rgb& d = colours[destination];
      // alpha is the destination's share: at 0.25, red 200 over red 100 gives about 175.
      Rgb blend{o.red + (d.red - o.red) * alpha, o.green + (d.green - o.green) * alpha,
                o.blue + (d.blue - o.blue) * alpha};
      PaletteEntry bytes = RgbToPaletteBytes(blend);
      table[source * 256 + destination] = FindNearestPaletteIndex(PaletteCopy, bytes.red, bytes.green, bytes.blue);
    }
  }
  return SRZ_OK;
}
