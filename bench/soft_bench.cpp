// Throughput of the rasterizer's span fillers and of whole 640x480 frames.
#include "soft/memory_surface.h"
#include "soft/soft.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace vexo {
namespace {

constexpr int32_t kWidth = 640, kHeight = 480;

// Owns the surface, texels and table that the rasterizer is handed by pointer, so one must live
// through the whole measurement.
struct Frame {
  MemorySurface surface{kWidth, kHeight};
  std::vector<uint8_t> texels = std::vector<uint8_t>(256 * 256);
  std::vector<uint8_t> table = std::vector<uint8_t>(65536);
  int32_t viewport = -1, texture = -1;

  Frame() {
    SRZ_Initialize(0, nullptr);
    SRZ_CreateViewport(&viewport);
    SRZ_SetViewport(viewport, &surface, nullptr);
    // The value wraps at 256. Since 7 is odd, each row of 256 texels holds every byte value once,
    // so exactly one texel per row equals 1, the transparent colour set below. Texel 0 is 1, and
    // texel 256 is 1792 + 13 + 1 = 1806, stored as 14.
    for (size_t i = 0; i < texels.size(); ++i) texels[i] = uint8_t(i * 7 + i / 256 * 13 + 1);
    // Folds the two bytes of the index together: entry 0x1234 holds 0x34 ^ 0x12 = 0x26.
    for (size_t i = 0; i < table.size(); ++i) table[i] = uint8_t(i ^ (i >> 8));
    TextureDescriptor descriptor{256, 256, 0, texels.data()};
    SRZ_CreateTexture(&descriptor, &texture);
    SRZ_SetTransparentColor(1);
  }
  // A destructor's body runs before the members are destroyed, so the rasterizer is released while
  // its surface and texels still exist.
  ~Frame() { SRZ_Release(); }
  uintptr_t Table() const { return reinterpret_cast<uintptr_t>(table.data()); }
};

// One polygon over the whole viewport (639 x 479 pixels), u and v spanning 2.5 texture widths
// with depth growing to the right.
void Fill(benchmark::State& state, int32_t flags) {
  Frame frame;
  // Textured fills pass the texture's handle here; flat ones pass the plain value 77, the same
  // byte that MemsetFrame writes.
  int32_t what = (flags & SRZ_TEXTURED) ? frame.texture : 77;
  for (auto _ : state) {
    SRZ_BeginScene(frame.viewport, 0);
    SRZ_StartDrawPoly(flags, what, 0, 0, 1, frame.Table());
    // The corners run top left, bottom left, bottom right, top right. The third argument rises
    // from 1 on the left edge to 3 on the right.
    SRZ_AddVertex(0, 0, 1, 0, 0, 0, 0, 0);
    SRZ_AddVertex(0, kHeight - 1, 1, 0, 640, 0, 0, 0);
    SRZ_AddVertex(kWidth - 1, kHeight - 1, 3, 640, 640, 0, 0, 0);
    SRZ_AddVertex(kWidth - 1, 0, 3, 640, 0, 0, 0, 0);
    SRZ_EndDrawPoly();
    SRZ_EndScene();
    benchmark::DoNotOptimize(frame.surface.pixels());
  }
  // 639 x 479 = 306,081 pixels an iteration, which turns the time into pixels per second.
  state.SetItemsProcessed(state.iterations() * int64_t(kWidth - 1) * (kHeight - 1));
}

constexpr int32_t kAffine = SRZ_TEXTURED;
// Each set of flags builds on the one before, so the difference between two results shows the cost
// of what was added.
constexpr int32_t kGradient = SRZ_TEXTURED | SRZ_PERSPECTIVE | SRZ_PERSPECTIVE_INTERPOLANTS;
constexpr int32_t kEndpoint = kGradient | SRZ_ENDPOINT;

BENCHMARK_CAPTURE(Fill, FlatOpaque, SRZ_FLAT);
BENCHMARK_CAPTURE(Fill, FlatTranslucent, SRZ_FLAT | SRZ_TRANSLUCENT);
BENCHMARK_CAPTURE(Fill, AffineOpaque, kAffine);
BENCHMARK_CAPTURE(Fill, AffineKeyed, kAffine | SRZ_COLOUR_KEY);
BENCHMARK_CAPTURE(Fill, AffineTranslucent, kAffine | SRZ_TRANSLUCENT);
BENCHMARK_CAPTURE(Fill, GradientOpaque, kGradient);
BENCHMARK_CAPTURE(Fill, GradientKeyed, kGradient | SRZ_COLOUR_KEY);
BENCHMARK_CAPTURE(Fill, GradientTranslucent, kGradient | SRZ_TRANSLUCENT);
BENCHMARK_CAPTURE(Fill, EndpointOpaque, kEndpoint);
BENCHMARK_CAPTURE(Fill, EndpointKeyed, kEndpoint | SRZ_COLOUR_KEY);
BENCHMARK_CAPTURE(Fill, EndpointTranslucent, kEndpoint | SRZ_TRANSLUCENT);

// The memory speed that flat spans are measured against.
void MemsetFrame(benchmark::State& state) {
  std::vector<uint8_t> pixels(size_t(kWidth) * kHeight);
  for (auto _ : state) {
    // Writes 639 bytes in each of 479 rows and steps by the full 640, leaving out the last column
    // and row as Fill does; the two rates can then be compared directly.
    for (int32_t y = 0; y < kHeight - 1; ++y) std::memset(pixels.data() + size_t(y) * kWidth, 77, kWidth - 1);
    benchmark::DoNotOptimize(pixels.data());
  }
  state.SetItemsProcessed(state.iterations() * int64_t(kWidth - 1) * (kHeight - 1));
}
BENCHMARK(MemsetFrame);

// A full frame of textured quads: 20 x 15 tiles of 32 x 32 pixels, each two triangles, as a
// scene of ordinary game geometry. Arguments: flags, scene mode.
void Scene(benchmark::State& state) {
  Frame frame;
  int32_t flags = int32_t(state.range(0)), mode = int32_t(state.range(1));
  // Set once before the clock runs, and only for mode 1, the mode whose scenes are measured with a
  // background.
  if (mode == 1) SRZ_SetBackground(frame.viewport, 3);
  // Depth goes from 1 to 2 across the frame. The texture coordinates reach at most 640 x 0.37 =
  // 236.8 and 480 x 0.41 = 196.8, so they stay inside the 256-texel texture without wrapping.
  auto vertex = [](float x, float y) { SRZ_AddVertex(x, y, 1 + x / 640, x * 0.37f, y * 0.41f, 0, 0, 0); };
  for (auto _ : state) {
    SRZ_BeginScene(frame.viewport, mode);
    for (int32_t ty = 0; ty < 15; ++ty)
      for (int32_t tx = 0; tx < 20; ++tx) {
        float x0 = tx * 32.0f, y0 = ty * 32.0f, x1 = x0 + 32, y1 = y0 + 32;
        // The table argument is 0 because the flag sets registered for this benchmark are all
        // opaque.
        SRZ_StartDrawPoly(flags, frame.texture, 0, 0, 1, 0);
        vertex(x0, y0), vertex(x0, y1), vertex(x1, y1);
        SRZ_EndDrawPoly();
        SRZ_StartDrawPoly(flags, frame.texture, 0, 0, 1, 0);
        // Shares the diagonal with the first triangle and goes round in the same direction, so
        // both halves of a tile face the same way.
        vertex(x0, y0), vertex(x1, y1), vertex(x1, y0);
        SRZ_EndDrawPoly();
      }
    SRZ_EndScene();
    benchmark::DoNotOptimize(frame.surface.pixels());
  }
  state.SetItemsProcessed(state.iterations() * int64_t(kWidth) * kHeight);
}
BENCHMARK(Scene)
    ->ArgNames({"flags", "mode"})
    ->Args({kAffine, 0})
    ->Args({kAffine, 1})
    ->Args({kGradient, 0})
    ->Args({kGradient, 1})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vexo
