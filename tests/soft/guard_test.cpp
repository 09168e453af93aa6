// Hostile geometry drawn into surfaces with guard bands: nothing may land outside the viewport.
#include "guarded_surface.h"
#include "soft_fixture.h"

#include <random>

namespace vexo::test {
namespace {

// Binds a viewport to the 64 by 40 rectangle inside a guard band and feeds it random shapes. Tests
// draw through the viewport, close the scene and then ask the guarded surface whether its band is
// intact.
class GuardTest : public SoftTest {
 protected:
  GuardedSurface guarded{64, 40};
  int32_t vp = -1;
  std::vector<uint8_t> texels = std::vector<uint8_t>(32 * 16, 3);
  // Held by the fixture because translucent polygons carry only the table's address, and in a mode
  // 1 scene they are not blended until SRZ_EndScene.
  std::vector<uint8_t> table = BlendTable();
  int32_t texture = -1;
  // The fixed seed makes a failure repeatable within one build. Another compiler may draw other
  // shapes, since the order in which the arguments of one call are evaluated is not specified.
  std::mt19937 random{20240601};

  void SetUp() override {
    SoftTest::SetUp();
    vp = Bind(guarded.surface, &guarded.rect);
    texture = CreateTexture(32, 16, texels.data());
  }

  // Half of the results are spread from -2 to 3 times the extent, so for 64 from -128 to 192. The
  // other half aim at places where clipping and rounding decide: 0, 63, just past either limit,
  // and half-pixel positions.
  float Coordinate(float extent) {
    std::uniform_real_distribution<float> wide(-2 * extent, 3 * extent);
    std::uniform_int_distribution<int> kind(0, 9);
    switch (kind(random)) {
      case 0:
        return 0.0f;
      case 1:
        return extent - 1;  // the clip rectangle's far edge
      case 2:
        return extent - 1 + 1e-4f;  // a hair outside
      case 3:
        return -1e-4f;
      case 4:
        return std::floor(wide(random)) + 0.5f;
      default:
        return wide(random);
    }
  }

  void RandomPolygon() {
    static constexpr int32_t kFlags[] = {
        SRZ_FLAT,
        SRZ_FLAT | SRZ_TRANSLUCENT,
        SRZ_FLAT | SRZ_COLOUR_KEY,
        SRZ_TEXTURED,
        SRZ_TEXTURED | SRZ_COLOUR_KEY,
        SRZ_TEXTURED | SRZ_TRANSLUCENT,
        SRZ_TEXTURED | SRZ_PERSPECTIVE | SRZ_PERSPECTIVE_INTERPOLANTS,
        SRZ_TEXTURED | SRZ_PERSPECTIVE | SRZ_PERSPECTIVE_INTERPOLANTS | SRZ_ENDPOINT | SRZ_TRANSLUCENT,
        SRZ_TEXTURED | SRZ_PERSPECTIVE,
        SRZ_TEXTURED | SRZ_PERSPECTIVE_INTERPOLANTS | SRZ_COLOUR_KEY};
    // pick serves both as an index into the ten flag sets and as a flat colour. Its upper bound
    // must follow the length of kFlags.
    std::uniform_int_distribution<int> pick(0, 9), count(3, 9);
    std::uniform_real_distribution<float> depth(0.05f, 50.0f), texel(-500.0f, 500.0f);
    int32_t flags = kFlags[pick(random)];
    SRZ_StartDrawPoly(flags, (flags & SRZ_TEXTURED) ? texture : pick(random), 0, 0, 1, Word(table));
    for (int n = count(random); n > 0; --n)
      SRZ_AddVertex(Coordinate(64), Coordinate(40), depth(random), texel(random), texel(random), 0, 0, 0);
    SRZ_EndDrawPoly();
  }

  void RandomLine() { SRZ_DrawLine(Coordinate(64), Coordinate(40), Coordinate(64), Coordinate(40), 7); }
};

TEST_F(GuardTest, RandomPolygonsAndLinesStayInsideTheViewport) {
  for (int32_t mode : {0, 1}) {
    if (mode == 1) {
      // Set up between scenes, because static spans are refused while one is open. The background
      // makes SRZ_EndScene write pixels as well, so that fill is also checked against the band.
      ASSERT_EQ(SRZ_AddStaticSpan(vp, 5, 10, 20), 0);
      ASSERT_EQ(SRZ_SetBackground(vp, 4), 0);
    }
    for (int scene = 0; scene < 40; ++scene) {
      ASSERT_EQ(SRZ_BeginScene(vp, mode), 0);
      // At most 150 polygons are deferred per scene, well under the limit of 500.
      for (int i = 0; i < 150; ++i) {
        RandomPolygon();
        RandomLine();
      }
      ASSERT_EQ(SRZ_EndScene(), 0);
    }
  }
  EXPECT_TRUE(guarded.Intact());
}

TEST_F(GuardTest, NearlyHorizontalEdgesAtTheViewportSide) {
  ASSERT_EQ(SRZ_BeginScene(vp, 0), 0);
  // Edges that cross one row over a tiny height: their start-column tolerance grows huge.
  for (float dy : {1e-3f, 1e-5f, 3e-7f}) {
    // The sloping edge crosses 63 columns within a height of 2 * dy. For dy = 1e-3 that is already
    // about 31500 columns per row.
    Polygon(SRZ_FLAT, 9, {{0, 3 - dy}, {0, 3 + dy}, {63, 3 + dy}});
    // With dy = 3e-7 both 10 - dy and 10 + dy round back to 10 as floats, so this triangle also
    // covers the case of zero height.
    Polygon(SRZ_FLAT, 9, {{63, 10 - dy}, {0, 10 + dy}, {63, 10 + dy}});
    Polygon(SRZ_FLAT, 9, {{0, 20}, {0, 39}, {63, 39}, {63, 39 - dy}});
  }
  // Both heights are below the smallest normal float, and 63 divided by either exceeds the largest
  // float, so a slope computed in single precision becomes infinite.
  Polygon(SRZ_FLAT, 9, {{0, 0}, {0, 1e-38f}, {63, 1e-38f}});
  Polygon(SRZ_FLAT, 9, {{0, 0}, {0, 1e-45f}, {63, 1e-45f}});
  ASSERT_EQ(SRZ_EndScene(), 0);
  EXPECT_TRUE(guarded.Intact());
}

TEST_F(GuardTest, ConcaveAndSelfCrossingRingsStayInside) {
  ASSERT_EQ(SRZ_BeginScene(vp, 1), 0);
  // The vertices already lie inside the viewport, so the edge walking is tested here, not the
  // clipping.
  Polygon(SRZ_FLAT, 2, {{30, 0}, {10, 20}, {30, 39}, {50, 20}, {30, 10}, {60, 0}});
  Polygon(SRZ_FLAT, 2, {{0, 0}, {60, 39}, {60, 0}, {0, 39}});  // bow tie
  ASSERT_EQ(SRZ_EndScene(), 0);
  EXPECT_TRUE(guarded.Intact());
}

}  // namespace
}  // namespace vexo::test
