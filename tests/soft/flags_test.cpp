// Render flags: capping by the render mask and the routines the flags choose.
#include "soft_fixture.h"

namespace vexo::test {
namespace {

// Draws small polygons under different render masks and flags and reads back pixels to learn which
// filler ran. The texels start at 100, which keeps them apart from the small flat colours and from
// the cleared background of 0. DrawOne covers the single-pixel cases with a complete scene per
// call, while the later tests drive scenes and polygons by hand to check what state carries over
// between calls.
class FlagsTest : public SoftTest {
 protected:
  MemorySurface surface{16, 8};
  int32_t vp = -1;
  std::vector<uint8_t> texels = std::vector<uint8_t>(64);
  int32_t texture = -1;
  void SetUp() override {
    SoftTest::SetUp();
    vp = Bind(surface);
    for (size_t i = 0; i < texels.size(); ++i) texels[i] = uint8_t(100 + i);
    texture = CreateTexture(8, 8, texels.data());
  }
  uint8_t DrawOne(int32_t flags, int32_t textureOrColour, uintptr_t table = 0) {
    surface.fill(0);
    EXPECT_EQ(SRZ_BeginScene(vp, 1), 0);
    // All four corners share one texture position, so every pixel fetches the first texel, 100,
    // and the sampled pixel does not depend on interpolation.
    EXPECT_EQ(Polygon(flags, textureOrColour,
                      {{0, 0, 0.5f, 0.5f}, {0, 4, 0.5f, 0.5f}, {4, 4, 0.5f, 0.5f}, {4, 0, 0.5f, 0.5f}}, table),
              0);
    EXPECT_EQ(SRZ_EndScene(), 0);
    return surface.at(1, 1);
  }
};

TEST_F(FlagsTest, MaskCapsEachField) {
  std::vector<uint8_t> table = BlendTable();
  struct Case {
    uint16_t mask;
    int32_t flags;
    int32_t textureOrColour;
    uint8_t pixel;
  };
  // The mask caps fields by rank instead of only clearing bits, so a forbidden mode can fall back
  // to a lower one. The argument then changes meaning with it: in the second case 3 is given as a
  // texture but drawn as a colour.
  for (const Case& c : {
           Case{0xF1FF, SRZ_TEXTURED, texture, 100},
           Case{0x71FF, SRZ_TEXTURED, 3, 3},                   // textured lowered to flat, colour 3
           Case{0xF1FF, SRZ_TEXTURED | 0x0E00, texture, 100},  // bits the mask always clears
           Case{0xF1FF, 0xC000, texture, 0},                   // modes that draw nothing
           Case{0xF1FF, 0x0000, 9, 0},
           Case{0x31FF, SRZ_FLAT, 9, 0},                    // a mask without mode
           Case{0xE1FF, SRZ_FLAT, 9, 0},                    // a mask without the fill bit
           Case{0xF1DF, SRZ_FLAT | SRZ_TRANSLUCENT, 9, 9},  // translucent lowered to keyed: opaque flat
           Case{0xF1FF, SRZ_FLAT | SRZ_TRANSLUCENT, 9, Blend(9, 0)},
           Case{0xF1FF, SRZ_FLAT | SRZ_TRANSPARENCY_MASK, 9, 9},  // "no textured filler" draws flat opaque
           Case{0xF1FF, SRZ_TEXTURED | SRZ_TRANSPARENCY_MASK, texture, 0},
       }) {
    SRZ_SetRenderMask(c.mask);
    // Every case gets a blend table, so a translucent polygon is never rejected for lacking one.
    EXPECT_EQ(DrawOne(c.flags, c.textureOrColour, Word(table)), c.pixel) << std::hex << c.mask << " " << c.flags;
  }
}

TEST_F(FlagsTest, TranslucentTexturedLoweredToKeyedKeepsItsHoles) {
  SRZ_SetTransparentColor(100);  // the texel the polygon fetches
  SRZ_SetRenderMask(0xF1DF);
  // The 0 is the cleared background showing through the hole. A flat polygon lowered the same way
  // comes out opaque instead, since it has no texels to key.
  EXPECT_EQ(DrawOne(SRZ_TEXTURED | SRZ_TRANSLUCENT, texture), 0);
}

// The gradient filler under multiplied ends takes the gradients of its own polygon, whatever
// polygon came before it.
TEST_F(FlagsTest, GradientFillerNeverUsesAnEarlierPolygonsGradients) {
  MemorySurface other(16, 8);
  int32_t otherViewport = Bind(other);
  std::vector<uint8_t> grid(64);
  for (size_t i = 0; i < grid.size(); ++i) grid[i] = uint8_t(i);
  int32_t revealing = CreateTexture(8, 8, grid.data());
  auto draw = [&](int32_t viewport, bool earlier) {
    if (earlier) {
      ASSERT_EQ(SRZ_BeginScene(viewport, 0), 0);
      // Its depths run from 9 to 0.2, giving gradients far from those of the polygon under test.
      // The surface is wiped afterwards, so only leftover renderer state could make the two
      // pictures differ.
      Polygon(SRZ_TEXTURED | SRZ_PERSPECTIVE | SRZ_PERSPECTIVE_INTERPOLANTS, revealing,
              {{0, 0, 0, 0, 9}, {0, 8, 50, 3, 1}, {16, 8, 2, 90, 0.2f}});
      ASSERT_EQ(SRZ_EndScene(), 0);
      surface.fill(0);
    }
    ASSERT_EQ(SRZ_BeginScene(viewport, 0), 0);
    // Leaving out the interpolants flag is what selects the case under test; the earlier polygon
    // has it set.
    Polygon(SRZ_TEXTURED | SRZ_PERSPECTIVE, revealing,
            {{0, 0, 0, 0, 1}, {1, 7, 0, 7, 1.5f}, {14, 6, 7, 7, 3}, {12, 1, 7, 0, 2}});
    ASSERT_EQ(SRZ_EndScene(), 0);
  };
  draw(vp, true);
  draw(otherViewport, false);
  // The second surface never saw the earlier polygon and serves as the reference, row by row.
  for (int32_t y = 0; y < 8; ++y) EXPECT_EQ(Row(surface, y, 0, 16), Row(other, y, 0, 16)) << y;
}

TEST_F(FlagsTest, PolygonNeedsThreeVerticesAndStaysOpenUntilThen) {
  ASSERT_EQ(SRZ_BeginScene(vp, 0), 0);
  ASSERT_EQ(SRZ_StartDrawPoly(SRZ_FLAT, 4, 0, 0, 1, 0), 0);
  SRZ_AddVertex(0, 0, 1, 0, 0, 0, 0, 0);
  SRZ_AddVertex(0, 6, 1, 0, 0, 0, 0, 0);
  // The failed call keeps the two vertices, so adding one more completes the triangle without
  // starting again.
  EXPECT_EQ(SRZ_EndDrawPoly(), SRZ_TOO_FEW_VERTICES);
  SRZ_AddVertex(6, 6, 1, 0, 0, 0, 0, 0);
  EXPECT_EQ(SRZ_EndDrawPoly(), 0);
  ASSERT_EQ(SRZ_EndScene(), 0);
  EXPECT_EQ(surface.at(1, 4), 4);
}

TEST_F(FlagsTest, StartedPolygonKeepsTheTextureItCopied) {
  ASSERT_EQ(SRZ_BeginScene(vp, 1), 0);
  // Declared outside any inner block so that the texels outlive the end of the scene, when
  // deferred polygons are filled.
  std::vector<uint8_t> keyed(64, 0);
  ASSERT_EQ(SRZ_StartDrawPoly(SRZ_TEXTURED | SRZ_COLOUR_KEY, texture, 0, 0, 1, 0), 0);
  SRZ_ReleaseTexture(texture);
  ASSERT_EQ(CreateTexture(8, 8, keyed.data()), texture);  // the slot now holds all-keyed texels
  SRZ_AddVertex(0, 0, 1, 0.5f, 0.5f, 0, 0, 0);
  SRZ_AddVertex(0, 4, 1, 0.5f, 0.5f, 0, 0, 0);
  SRZ_AddVertex(4, 4, 1, 0.5f, 0.5f, 0, 0, 0);
  ASSERT_EQ(SRZ_EndDrawPoly(), 0);
  ASSERT_EQ(SRZ_EndScene(), 0);
  // Reading the slot again at fill time would find only keyed texels and draw nothing. The 100
  // shows that the texture taken at the start was used.
  EXPECT_EQ(surface.at(1, 2), 100);
}

}  // namespace
}  // namespace vexo::test
