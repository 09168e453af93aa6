// Input that would otherwise write out of bounds or read through null pointers.
#include "guarded_surface.h"
#include "soft_fixture.h"

#include <cmath>
#include <limits>

namespace vexo::test {
namespace {

// Feeds the renderer bad textures, coordinates, vertex counts, viewports and pointers, and checks
// that it refuses or clips them without stray writes. Most tests draw into a small viewport on a
// guarded surface, inside a scene that SetUp opens, and look for pixels still at 0. TearDown
// closes the scene and then checks the guard area, so every test also covers writes outside the
// viewport. Tests that need another scene close this one first and reopen it at the end.
class FaultsTest : public SoftTest {
 protected:
  GuardedSurface guarded{32, 24};
  MemorySurface& surface = guarded.surface;
  int32_t vp = -1;
  std::vector<uint8_t> texels = std::vector<uint8_t>(64, 6);
  int32_t texture = -1;
  void SetUp() override {
    SoftTest::SetUp();
    guarded.FillViewport(0);
    vp = Bind(surface, &guarded.rect);
    texture = CreateTexture(8, 8, texels.data());
    ASSERT_EQ(SRZ_BeginScene(vp, 0), 0);
  }
  void TearDown() override {
    SRZ_EndScene();
    EXPECT_TRUE(guarded.Intact());
    SoftTest::TearDown();
  }
  // Coordinates count from the viewport's corner, not the surface's, to match those given to the
  // drawing calls.
  uint8_t& Pixel(int32_t x, int32_t y) { return surface.at(guarded.rect.left + x, guarded.rect.top + y); }
  // The expected result is 0 even for a polygon that gets rejected: rejection is silent, so
  // callers must look at the pixels to tell the cases apart.
  void Square(int32_t flags, int32_t textureOrColour, uintptr_t table = 0) {
    EXPECT_EQ(Polygon(flags, textureOrColour, {{0, 0, 0, 0}, {0, 8, 0, 8}, {8, 8, 8, 8}, {8, 0, 8, 0}}, table), 0);
  }
};

TEST_F(FaultsTest, MissingTexturesRejectThePolygon) {
  int32_t released = CreateTexture(8, 8, texels.data());
  SRZ_ReleaseTexture(released);
  int32_t empty = CreateTexture(8, 8, nullptr);
  for (int32_t index : {-1, released, empty, 200, 100000, -7}) {
    Square(SRZ_TEXTURED, index);
    Square(SRZ_TEXTURED | SRZ_PERSPECTIVE_INTERPOLANTS | SRZ_PERSPECTIVE, index);
    EXPECT_EQ(Pixel(2, 2), 0) << index;
  }
  // The same square with a good texture does draw, so the zeros above come from the index and not
  // from the shape.
  Square(SRZ_TEXTURED, texture);
  EXPECT_EQ(Pixel(2, 2), 6);
}

TEST_F(FaultsTest, MissingTranslucencyTableRejectsThePolygon) {
  Square(SRZ_FLAT | SRZ_TRANSLUCENT, 3, 0);
  Square(SRZ_TEXTURED | SRZ_TRANSLUCENT, texture, 0);
  EXPECT_EQ(Pixel(2, 2), 0);
  Square(SRZ_FLAT | SRZ_COLOUR_KEY, 3, 0);  // keyed fillers need no table
  EXPECT_EQ(Pixel(2, 2), 3);
}

TEST_F(FaultsTest, NonFiniteCoordinatesRejectThePolygon) {
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  for (float bad : {nan, inf, -inf}) {
    Polygon(SRZ_FLAT, 4, {{0, 0}, {bad, 8}, {8, 8}, {8, 0}});
    Polygon(SRZ_FLAT, 4, {{0, 0}, {0, 8}, {8, bad}, {8, 0}});
    Polygon(SRZ_TEXTURED, texture, {{0, 0, 0, 0}, {0, 8, bad, 8}, {8, 8, 8, 8}});
    // The first vertex has depth 0, which has no finite reciprocal, so this polygon is rejected
    // although its coordinates are finite.
    Polygon(SRZ_TEXTURED | SRZ_PERSPECTIVE_INTERPOLANTS, texture, {{0, 0, 0, 0, 0.0f}, {0, 8, 0, 8}, {8, 8, 8, 8}});
    SRZ_DrawLine(bad, 1, 5, 1, 4);
    SRZ_DrawLine(1, 1, 5, bad, 4);
  }
  for (int32_t y = 0; y < 24; ++y)
    for (int32_t x = 0; x < 32; ++x) ASSERT_EQ(Pixel(x, y), 0) << x << "," << y;
  // A flat polygon carries no depth: z = 0 does not matter to it.
  Polygon(SRZ_FLAT, 4, {{0, 0, 0, 0, 0.0f}, {0, 8, 0, 0, 0.0f}, {8, 8, 0, 0, 0.0f}});
  // The triangle covers the half below the diagonal from (0,0) to (8,8), and (1,6) lies well
  // inside it.
  EXPECT_EQ(Pixel(1, 6), 4);
}

TEST_F(FaultsTest, HugeCoordinatesNeitherCrashNorLeaveTheViewport) {
  // These values are finite, so they must be clipped rather than rejected. Their differences still
  // overflow: 3e38 minus -3e38 is beyond the largest float and becomes infinite.
  Polygon(SRZ_FLAT, 4, {{-3e38f, -3e38f}, {-3e38f, 3e38f}, {3e38f, 3e38f}, {3e38f, -3e38f}});
  Polygon(SRZ_TEXTURED, texture, {{-1e30f, 2, 1e30f, -1e30f}, {5, 1e30f, -1e30f, 3e38f}, {1e30f, 3, 3e38f, 1}});
  Polygon(SRZ_TEXTURED | SRZ_PERSPECTIVE | SRZ_PERSPECTIVE_INTERPOLANTS, texture,
          {{0, 0, 1e30f, 1e30f, 1e-30f}, {0, 20, 0, 0, 1e30f}, {30, 20, 3e38f, 0, 1}});
  SRZ_DrawLine(-3e38f, -3e38f, 3e38f, 3e38f, 4);
  SRZ_DrawLine(-1e30f, 5, 1e30f, 6, 4);
  EXPECT_EQ(Pixel(10, 5), 4);
}

TEST_F(FaultsTest, TooManyVerticesRejectThePolygon) {
  auto circle = [](int32_t vertices, float radius) {
    SRZ_StartDrawPoly(SRZ_FLAT, 5, 0, 0, 1, 0);
    for (int32_t i = 0; i < vertices; ++i) {
      float angle = -6.2831853f * float(i) / float(vertices);  // counter-clockwise on screen
      SRZ_AddVertex(16 + radius * std::cos(angle), 12 + radius * std::sin(angle), 1, 0, 0, 0, 0, 0);
    }
    return SRZ_EndDrawPoly();
  };
  // The refused rings come first because the accepted one colours the centre, after which a 0
  // there could no longer be checked.
  EXPECT_EQ(circle(101, 10), 0);
  EXPECT_EQ(Pixel(16, 12), 0);
  // Wholly inside, 100 vertices fit; past all four edges the clipped rings would not.
  EXPECT_EQ(circle(60, 30), 0);
  EXPECT_EQ(Pixel(16, 12), 0);
  EXPECT_EQ(circle(100, 10), 0);
  EXPECT_EQ(Pixel(16, 12), 5);
}

TEST_F(FaultsTest, SpanPoolFullDropsWholePolygons) {
  SRZ_EndScene();
  std::vector<uint8_t> counting = CountingTable();
  MemorySurface tall(8, 768);
  int32_t tallViewport = Bind(tall);
  ASSERT_EQ(SRZ_BeginScene(tallViewport, 1), 0);
  // Deferred polygons keep 700 spans each until the scene ends: 21 fit in 15,000.
  for (int32_t i = 0; i < 30; ++i)
    Polygon(SRZ_FLAT | SRZ_TRANSLUCENT, 1, {{0, 0}, {0, 700}, {4, 700}, {4, 0}}, Word(counting));
  // The 21 stored polygons use 14,700 spans and leave 300. This one needs 760 and is dropped
  // entirely, so even its top rows stay 0.
  Polygon(SRZ_FLAT, 1, {{4, 0}, {4, 760}, {6, 760}, {6, 0}});  // no room either
  ASSERT_EQ(SRZ_EndScene(), 0);
  // Each stored layer passes through the counting table once, so the pixel holds the number of
  // polygons that were kept.
  EXPECT_EQ(tall.at(1, 0), 21);
  EXPECT_EQ(tall.at(1, 699), 21);
  EXPECT_EQ(tall.at(4, 5), 0);
  ASSERT_EQ(SRZ_BeginScene(vp, 0), 0);
}

TEST_F(FaultsTest, ViewportMustLieOnItsSurfaceAndFitTheRowTables) {
  SRZ_EndScene();
  MemorySurface small(10, 10), tall(4, 769);
  int32_t index = -1;
  ASSERT_EQ(SRZ_CreateViewport(&index), 0);
  // Right and bottom edges are inclusive, so 10 is already one column too far on a surface 10
  // wide. The others start at -1, end above their top, or end left of their left side.
  for (SoftRect rect : {SoftRect{0, 0, 10, 9}, SoftRect{-1, 0, 5, 5}, SoftRect{0, 5, 9, 4}, SoftRect{3, 3, 2, 5}})
    EXPECT_EQ(SRZ_SetViewport(index, &small, &rect), SRZ_FAILED);
  // One row more than the 768-row surface that the span pool test binds successfully.
  EXPECT_EQ(SRZ_SetViewport(index, &tall, nullptr), SRZ_FAILED);
  // A refused viewport has no size: a scene on it draws nothing.
  ASSERT_EQ(SRZ_BeginScene(index, 1), 0);
  SRZ_DrawLine(0, 0, 3, 3, 1);
  Polygon(SRZ_FLAT, 1, {{0, 0}, {0, 3}, {3, 3}});
  ASSERT_EQ(SRZ_EndScene(), 0);
  EXPECT_EQ(tall.at(0, 0), 0);
  ASSERT_EQ(SRZ_BeginScene(vp, 0), 0);
}

TEST_F(FaultsTest, NothingIsDrawnOutsideAScene) {
  SRZ_EndScene();
  Square(SRZ_FLAT, 3);
  SRZ_DrawLine(0, 0, 5, 0, 3);
  EXPECT_EQ(Pixel(1, 1), 0);
  EXPECT_EQ(Pixel(1, 0), 0);
  // With no scene open there is nothing to end, and the call reports that, unlike the silent
  // drawing calls above.
  EXPECT_EQ(SRZ_EndScene(), SRZ_FAILED);
  ASSERT_EQ(SRZ_BeginScene(vp, 0), 0);
}

TEST_F(FaultsTest, NullOutArgumentsAreRefused) {
  // The descriptor is valid, so the first refusal below can only come from the null result
  // pointer.
  TextureDescriptor descriptor{1, 1, 0, texels.data()};
  EXPECT_EQ(SRZ_CreateTexture(&descriptor, nullptr), SRZ_FAILED);
  EXPECT_EQ(SRZ_CreateTexture(nullptr, nullptr), SRZ_FAILED);
  EXPECT_EQ(SRZ_CreateViewport(nullptr), SRZ_FAILED);
  EXPECT_EQ(SRZ_GetRenderMask(nullptr), SRZ_FAILED);
  EXPECT_EQ(SRZ_SetPalette(nullptr), SRZ_FAILED);
}

}  // namespace
}  // namespace vexo::test
