// Screen entry costs: unpacking and converting a packed background, packing one (the
// data root's generator), and drawing a line of text.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "main/platform/images.h"
#include "main/platform/pixels.h"
#include "main/ui/fonts.h"
#include "main/ui/implode.h"
#include "main/ui/tga.h"

namespace {

// A background-like picture: flat panels, a gradient and some noise, as a TGA file.
std::vector<uint8_t> BackgroundFile() {
  vexo::TgaHeader header = vexo::MakeTgaHeader(640, 480, 16);
  // The header's bytes are copied as they lie in memory, and the pixels are appended straight
  // behind them.
  std::vector<uint8_t> file(reinterpret_cast<const uint8_t*>(&header),
                            reinterpret_cast<const uint8_t*>(&header) + sizeof header);
  uint32_t noise = 1;
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) {
      // Unsigned arithmetic wraps, and the fixed start of 1 gives the same picture on every run.
      // The test below uses the high bits, as the low bits of such a generator repeat quickly.
      noise = noise * 1103515245 + 12345;
      // Outside the panel, y / 16 is at most 29 and x / 21 at most 30, so each fits its five bits:
      // the last pixel is 29 << 5 | 30 = 0x03BE.
      uint16_t p = (x > 100 && x < 540 && y > 80 && y < 400) ? 0x5294 : static_cast<uint16_t>(y / 16 << 5 | x / 21);
      // About one pixel in 64 has the lowest bit of each five-bit colour field flipped.
      if ((noise >> 16) % 64 == 0) p ^= 0x0421;
      // TGA stores 16-bit pixels low byte first.
      file.push_back(static_cast<uint8_t>(p));
      file.push_back(static_cast<uint8_t>(p >> 8));
    }
  return file;
}

void BM_UnpackBackground(benchmark::State& state) {
  vexo::SetPixelLayout(vexo::kMasks565);
  const std::vector<uint8_t> packed = vexo::Implode(BackgroundFile());
  for (auto _ : state) {
    // A new buffer each time, so its allocation is part of the measured cost, while packing the
    // input is not.
    std::vector<uint8_t> out;
    out.reserve(vexo::kPackedTgaLimit);
    vexo::Explode(packed, out, vexo::kPackedTgaLimit);
    vexo::TgaImage image;
    vexo::ParseTgaImage(out, image);
    benchmark::DoNotOptimize(image.pixels16.data());
  }
  state.counters["packed_bytes"] = static_cast<double>(packed.size());
}
BENCHMARK(BM_UnpackBackground)->Unit(benchmark::kMillisecond);

void BM_PackBackground(benchmark::State& state) {
  const std::vector<uint8_t> file = BackgroundFile();
  for (auto _ : state) benchmark::DoNotOptimize(vexo::Implode(file).size());
}
BENCHMARK(BM_PackBackground)->Unit(benchmark::kMillisecond);

void BM_DrawTextLine(benchmark::State& state) {
  vexo::SetPixelLayout(vexo::kMasks565);
  vexo::BuildAlphaTables();
  std::array<vexo::GlyphRect, vexo::kGlyphCount> glyphs{};
  for (int i = 0; i < vexo::kGlyphCount; ++i) {
    // Glyph cells lie side by side, 8 pixels apart; a sheet 768 wide has room for 96 of them.
    glyphs[i].x.set(static_cast<uint16_t>(i * 8));
    glyphs[i].width.set(8);
    glyphs[i].height.set(13);
  }
  std::vector<uint16_t> sheet(768 * 13, 0x7FFF);
  vexo::BindFontSlot(vexo::EncodeScreenFontFile(768, 13, glyphs, sheet), 4);
  vexo::FontSlots[4].alphaSheet.header = vexo::MakeTgaHeader(768, 13, 8);
  // One byte per pixel, 768 x 13 = 9,984, which must agree with the 8-bit header set above.
  vexo::FontSlots[4].alphaSheet.bytes.assign(768 * 13, 200);
  std::vector<uint16_t> image(vexo::kImagePixels);
  for (auto _ : state) vexo::DrawText("PLAY LEAGUE GAMES: 1,234 AB .312 AVG", 10, 10, 4, image.data());
}
BENCHMARK(BM_DrawTextLine)->Unit(benchmark::kMicrosecond);

}  // namespace
