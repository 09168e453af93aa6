// Which texel each pixel fetches, colour keys and translucency, through every filler family.
// Textures hold texel = row * width + column, so a pixel names the texel it fetched.
#include "soft_fixture.h"

#include <cmath>

namespace vexo::test {
namespace {

std::vector<uint8_t> RevealingTexels(int32_t width, int32_t height) {
  std::vector<uint8_t> texels(size_t(width * height));
  for (size_t i = 0; i < texels.size(); ++i) texels[i] = uint8_t(i);
  return texels;
}

class FillerTest : public SoftTest {
 protected:
  MemorySurface surface{32, 8};
  int32_t vp = -1;
  std::vector<uint8_t> texels = RevealingTexels(8, 8);
  int32_t texture = -1;

  void SetUp() override {
    SoftTest::SetUp();
    vp = Bind(surface);
    texture = CreateTexture(8, 8, texels.data());
  }

  // One row (row 0) from x = 0 to x = length, u from u0 to u1, at texture row v.
  void AffineRow(int32_t flags, float length, float u0, float u1, float v, uintptr_t table = 0) {
    ASSERT_EQ(SRZ_BeginScene(vp, 0), 0);
    Polygon(flags, texture, {{0, 0, u0, v}, {0, 1, u0, v}, {length, 1, u1, v}, {length, 0, u1, v}}, table);
    ASSERT_EQ(SRZ_EndScene(), 0);
  }
};

TEST_F(FillerTest, AffineSpanReadsEachColumnOnce) {
  AffineRow(SRZ_TEXTURED, 8, 0, 8, 2.5f);
  EXPECT_EQ(Row(surface, 0, 0, 9), (std::vector<uint8_t>{16, 17, 18, 19, 20, 21, 22, 23, 0}));
}

TEST_F(FillerTest, AffineCoordinatesWrapAround) {
  AffineRow(SRZ_TEXTURED, 8, 0, 16, 0.5f);
  EXPECT_EQ(Row(surface, 0, 0, 8), (std::vector<uint8_t>{0, 2, 4, 6, 0, 2, 4, 6}));
  AffineRow(SRZ_TEXTURED, 8, -0.5f, 7.5f, -0.5f);  // v of -0.5 is the last row too
  EXPECT_EQ(Row(surface, 0, 0, 8), (std::vector<uint8_t>{63, 56, 57, 58, 59, 60, 61, 62}));
}

TEST_F(FillerTest, ColourKeyLeavesHolesAndOpaqueOverwritesThem) {
  texels[1] = texels[3] = 5;  // row 0 reads 0, 5, 2, 5, 4, ...
  SRZ_SetTransparentColor(5);
  struct Case {
    int32_t flags;
    int32_t colourKey;
    uint16_t mask;
    std::vector<uint8_t> row;
  };
  for (const Case& c : {
           Case{SRZ_TEXTURED | SRZ_COLOUR_KEY, 0, 0xF1FF, {0, 200, 2, 200, 4}},
           Case{SRZ_TEXTURED, 1, 0xF1FF, {0, 200, 2, 200, 4}},                    // the texture's own key
           Case{SRZ_TEXTURED | SRZ_TRANSLUCENT, 1, 0xF1FF, {0, 200, 2, 200, 4}},  // keyed all the same
           Case{SRZ_TEXTURED, 1, 0xF1CF, {0, 5, 2, 5, 4}},                        // mask forbids keying
           Case{SRZ_TEXTURED, 0, 0xF1FF, {0, 5, 2, 5, 4}},
       }) {
    SRZ_ReleaseTexture(texture);
    texture = CreateTexture(8, 8, texels.data(), c.colourKey);
    SRZ_SetRenderMask(c.mask);
    surface.fill(200);
    AffineRow(c.flags, 5, 0, 5, 0.5f);
    EXPECT_EQ(Row(surface, 0, 0, 5), c.row) << c.flags << " key " << c.colourKey << " mask " << c.mask;
  }
}

TEST_F(FillerTest, KeyedFillersReadTheTransparentColourWhenTheyRun) {
  std::vector<uint8_t> table = BlendTable();
  SRZ_SetTransparentColor(2);
  surface.fill(9);
  ASSERT_EQ(SRZ_BeginScene(vp, 1), 0);
  Polygon(SRZ_TEXTURED | SRZ_COLOUR_KEY, texture, {{0, 0, 0, 0.5f}, {0, 1, 0, 0.5f}, {4, 1, 4, 0.5f}, {4, 0, 4, 0.5f}});
  SRZ_SetTransparentColor(3);  // deferred: the key at the end of the scene counts
  ASSERT_EQ(SRZ_EndScene(), 0);
  EXPECT_EQ(Row(surface, 0, 0, 4), (std::vector<uint8_t>{0, 1, 2, 9}));
}

TEST_F(FillerTest, TranslucentPixelsComeFromTheTableRowOfTheSource) {
  std::vector<uint8_t> table = BlendTable();
  surface.fill(40);
  AffineRow(SRZ_TEXTURED | SRZ_TRANSLUCENT, 3, 0, 3, 1.5f, Word(table));
  EXPECT_EQ(Row(surface, 0, 0, 4), (std::vector<uint8_t>{Blend(8, 40), Blend(9, 40), Blend(10, 40), 40}));
  ASSERT_EQ(SRZ_BeginScene(vp, 0), 0);
  FlatRect(0, 2, 3, 3, 77, SRZ_FLAT | SRZ_TRANSLUCENT, Word(table));
  ASSERT_EQ(SRZ_EndScene(), 0);
  EXPECT_EQ(surface.at(1, 2), Blend(77, 40));
}

// A one-row span of 20 pixels whose depth grows from 1 to 4: u = 0.8x / (1 - 0.0375x).
class PerspectiveTest : public FillerTest {
 protected:
  std::vector<uint8_t> strip = RevealingTexels(64, 1);
  int32_t wide = -1;

  void SetUp() override {
    FillerTest::SetUp();
    wide = CreateTexture(64, 1, strip.data());
  }

  void DrawStrip(int32_t flags, int32_t viewport, int32_t mode, int32_t staticFrom = 0, int32_t staticTo = 0) {
    if (staticTo > staticFrom) {
      ASSERT_EQ(SRZ_AddStaticSpan(viewport, 0, staticFrom, staticTo - staticFrom), 0);
    }
    ASSERT_EQ(SRZ_BeginScene(viewport, mode), 0);
    Polygon(flags, wide, {{0, 0, 0, 0, 1}, {0, 1, 0, 0, 1}, {20, 1, 64, 0, 4}, {20, 0, 64, 0, 4}});
    ASSERT_EQ(SRZ_EndScene(), 0);
  }
  static double ExactU(double x) { return 0.8 * x / (1 - 0.0375 * x); }
};

TEST_F(PerspectiveTest, GroupsOfEightAreExactAtTheirStartAndKeepTheirStep) {
  for (int32_t flags : {SRZ_TEXTURED | SRZ_PERSPECTIVE_INTERPOLANTS | SRZ_PERSPECTIVE,
                        SRZ_TEXTURED | SRZ_PERSPECTIVE_INTERPOLANTS | SRZ_PERSPECTIVE | SRZ_ENDPOINT,
                        SRZ_TEXTURED | SRZ_PERSPECTIVE, SRZ_TEXTURED | SRZ_PERSPECTIVE | SRZ_ENDPOINT}) {
    surface.fill(0);
    DrawStrip(flags, vp, 0);
    for (int32_t k = 0; k < 20; ++k) {
      int32_t group = k / 8 * 8;
      double u = ExactU(group) + (k - group) * (ExactU(group + 8) - ExactU(group)) / 8;
      if (std::fabs(u - std::round(u)) < 0.02) continue;  // too close to a texel border to judge
      EXPECT_EQ(surface.at(k, 0), int(std::floor(u)) % 64) << "flags " << flags << " pixel " << k;
    }
    // The last group of 4 steps by a twentieth of the eight-pixel difference: 32, 52, 72, 92.
    EXPECT_EQ(Row(surface, 0, 16, 21), (std::vector<uint8_t>{32, 52, 8, 28, 0}));
  }
}

TEST_F(PerspectiveTest, DividedEndsGiveExactAffineEnds) {
  DrawStrip(SRZ_TEXTURED | SRZ_PERSPECTIVE_INTERPOLANTS, vp, 0);
  // Affine from the exact u at both ends: 0 to 64 over 20 pixels.
  for (int32_t k : {0, 1, 9, 19}) EXPECT_EQ(surface.at(k, 0), int(k * 3.2)) << k;
}

TEST_F(PerspectiveTest, PiecesFetchTheTexelsOfTheUncutSpan) {
  MemorySurface cut(32, 8);
  int32_t cutViewport = Bind(cut);
  for (int32_t flags : {int32_t(SRZ_TEXTURED), SRZ_TEXTURED | SRZ_PERSPECTIVE_INTERPOLANTS | SRZ_PERSPECTIVE,
                        SRZ_TEXTURED | SRZ_PERSPECTIVE_INTERPOLANTS | SRZ_PERSPECTIVE | SRZ_ENDPOINT}) {
    surface.fill(0);
    cut.fill(0);
    SRZ_ClearStaticSpans(cutViewport);
    DrawStrip(flags, vp, 0);
    DrawStrip(flags, cutViewport, 1, 3, 10);
    for (int32_t k = 0; k < 20; ++k)
      EXPECT_EQ(cut.at(k, 0), k >= 3 && k < 10 ? 0 : surface.at(k, 0)) << "flags " << flags << " pixel " << k;
  }
}

}  // namespace
}  // namespace vexo::test
