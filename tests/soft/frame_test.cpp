// Viewports, textures, scenes, palettes and the exports without work.
#include "soft_fixture.h"

namespace vexo::test {
namespace {

// Wraps a 16 by 16 memory surface so that a test can make describe or lock fail on demand. With a
// flag cleared, the && stops before the inner surface is reached, so a failed lock leaves nothing
// locked and needs no matching unlock.
class FailingSurface final : public SoftSurface {
 public:
  bool describeWorks = true, lockWorks = true;
  MemorySurface inner{16, 16};
  bool describe(SurfaceDesc& desc) override { return describeWorks && inner.describe(desc); }
  bool lock(uint8_t*& pixels, int32_t& pitch) override { return lockWorks && inner.lock(pixels, pitch); }
  bool unlock(uint8_t* pixels) override { return inner.unlock(pixels); }
  SoftPalette* palette() override { return nullptr; }
};

class UnreadablePalette final : public SoftPalette {
 public:
  bool readEntries(PaletteEntry (&)[256]) override { return false; }
};

using FrameTest = SoftTest;

TEST_F(FrameTest, ViewportWithoutRectangleCoversTheSurface) {
  MemorySurface surface(640, 480);
  int32_t vp = Bind(surface);
  ASSERT_EQ(SRZ_BeginScene(vp, 0), 0);
  // A line may reach the last column and row; the viewport is the whole surface.
  SRZ_DrawLine(0, 0, 639, 479, 9);
  ASSERT_EQ(SRZ_EndScene(), 0);
  EXPECT_EQ(surface.at(0, 0), 9);
  EXPECT_EQ(surface.at(639, 479), 9);
}

// Line coordinates count from the rectangle's top left corner, and the clip limits come from its
// size, not from the surface's.
TEST_F(FrameTest, RectangleMovesTheViewportOriginAndIsInclusive) {
  MemorySurface surface(200, 300);
  // Both corners belong to the rectangle: columns 10 to 109 make 100 and rows 20 to 219 make 200.
  // Viewport row 199 is therefore surface row 219.
  SoftRect rect{10, 20, 109, 219};
  int32_t vp = Bind(surface, &rect);
  ASSERT_EQ(SRZ_BeginScene(vp, 0), 0);
  SRZ_DrawLine(0, 0, 0, 0, 7);
  SRZ_DrawLine(-50, 199, 500, 199, 8);  // clipped to the viewport's last row, 100 wide
  ASSERT_EQ(SRZ_EndScene(), 0);
  EXPECT_EQ(surface.at(10, 20), 7);
  EXPECT_EQ(surface.at(9, 219), 0);
  EXPECT_EQ(surface.at(10, 219), 8);
  EXPECT_EQ(surface.at(109, 219), 8);
  EXPECT_EQ(surface.at(110, 219), 0);
}

TEST_F(FrameTest, SetViewportChecksSurfaceBeforeIndex) {
  MemorySurface surface(8, 8);
  // Index 9 is invalid too, so getting the surface error shows that the null surface is tested
  // first.
  EXPECT_EQ(SRZ_SetViewport(9, nullptr, nullptr), SRZ_NO_SURFACE);
  EXPECT_EQ(SRZ_SetViewport(5, &surface, nullptr), SRZ_BAD_VIEWPORT);
  EXPECT_EQ(SRZ_SetViewport(-1, &surface, nullptr), SRZ_BAD_VIEWPORT);
}

TEST_F(FrameTest, FiveViewportsThenReleasedSlotIsReused) {
  int32_t index = -1;
  for (int32_t i = 0; i < 5; ++i) {
    ASSERT_EQ(SRZ_CreateViewport(&index), 0);
    EXPECT_EQ(index, i);
  }
  EXPECT_EQ(SRZ_CreateViewport(&index), SRZ_FAILED);
  // Freeing a slot in the middle shows that creation searches for a gap instead of counting
  // upwards.
  EXPECT_EQ(SRZ_ReleaseViewport(2), 0);
  ASSERT_EQ(SRZ_CreateViewport(&index), 0);
  EXPECT_EQ(index, 2);
  EXPECT_EQ(SRZ_ReleaseViewport(5), SRZ_BAD_VIEWPORT);
}

TEST_F(FrameTest, TwoHundredTexturesThenLowestReleasedSlotIsReused) {
  uint8_t texel = 0;
  // Nothing is released between the calls, so each new texture must take the next index, up to
  // 199.
  for (int32_t i = 0; i < 200; ++i) EXPECT_EQ(CreateTexture(1, 1, &texel), i);
  TextureDescriptor descriptor{1, 1, 0, &texel};
  int32_t index = -1;
  // Called directly because the fixture's CreateTexture expects success and would itself fail the
  // test here.
  EXPECT_EQ(SRZ_CreateTexture(&descriptor, &index), SRZ_NO_TEXTURE_SLOT);
  // Slot 150 is released before slot 40, yet 40 must come back first: reuse goes by lowest index,
  // not by order of release.
  SRZ_ReleaseTexture(150);
  SRZ_ReleaseTexture(40);
  // Releasing an index beyond the 200 slots counts as success, unlike releasing a viewport that
  // does not exist.
  EXPECT_EQ(SRZ_ReleaseTexture(900), 0);
  EXPECT_EQ(CreateTexture(1, 1, &texel), 40);
  EXPECT_EQ(CreateTexture(1, 1, &texel), 150);
}

TEST_F(FrameTest, TextureSizesRoundDownToPowersOfTwo) {
  // Texel value = column: a 48-wide texture addresses 32 columns, a 64 x 32 one 64 x 32.
  std::vector<uint8_t> texels(64 * 32);
  for (size_t i = 0; i < texels.size(); ++i) texels[i] = uint8_t(i % 64);
  int32_t wide = CreateTexture(64, 32, texels.data());
  int32_t odd = CreateTexture(48, 1, texels.data());
  MemorySurface surface(80, 4);
  int32_t vp = Bind(surface);
  ASSERT_EQ(SRZ_BeginScene(vp, 0), 0);
  // Each quad is one row high and runs u from 0 to 64 over 64 columns, so one column advances one
  // texel. The constant v of 0.5 keeps sampling in texel row 0.
  Polygon(SRZ_TEXTURED, wide, {{0, 0, 0, 0.5f}, {0, 1, 0, 0.5f}, {64, 1, 64, 0.5f}, {64, 0, 64, 0.5f}});
  Polygon(SRZ_TEXTURED, odd, {{0, 1, 0, 0.5f}, {0, 2, 0, 0.5f}, {64, 2, 64, 0.5f}, {64, 1, 64, 0.5f}});
  ASSERT_EQ(SRZ_EndScene(), 0);
  EXPECT_EQ(surface.at(63, 0), 63);
  EXPECT_EQ(surface.at(31, 1), 31);
  EXPECT_EQ(surface.at(32, 1), 0);  // wrapped after 32 columns
}

TEST_F(FrameTest, SceneModeTwoFailsButKeepsTheSurfaceLocked) {
  MemorySurface surface(8, 8);
  int32_t vp = Bind(surface);
  // The mode is rejected only after the surface has been locked. A caller that sees this error
  // must still call SRZ_EndScene, or the surface stays locked.
  EXPECT_EQ(SRZ_BeginScene(vp, 2), SRZ_BAD_SCENE_MODE);
  EXPECT_TRUE(surface.locked());
  // FlatRect expects a result of 0, so submitting a polygon without an open scene is silently
  // ignored rather than reported.
  FlatRect(0, 0, 6, 6, 5);  // no scene is open for drawing
  EXPECT_EQ(SRZ_EndScene(), 0);
  EXPECT_FALSE(surface.locked());
  EXPECT_EQ(surface.at(1, 1), 0);
}

TEST_F(FrameTest, SceneNeedsABoundViewport) {
  int32_t vp = -1;
  ASSERT_EQ(SRZ_CreateViewport(&vp), 0);
  // A viewport that was created but never given a surface yields the same error as an index that
  // does not exist.
  EXPECT_EQ(SRZ_BeginScene(vp, 0), SRZ_BAD_VIEWPORT);
  EXPECT_EQ(SRZ_BeginScene(7, 0), SRZ_BAD_VIEWPORT);
  EXPECT_EQ(SRZ_EndScene(), SRZ_FAILED);  // nothing is locked
}

TEST_F(FrameTest, SurfaceFailuresAreReported) {
  FailingSurface surface;
  int32_t vp = -1;
  ASSERT_EQ(SRZ_CreateViewport(&vp), 0);
  surface.describeWorks = false;
  EXPECT_EQ(SRZ_SetViewport(vp, &surface, nullptr), SRZ_FAILED);
  surface.describeWorks = true;
  // The binding has to succeed first, so that the next failure can only come from the lock in
  // SRZ_BeginScene.
  ASSERT_EQ(SRZ_SetViewport(vp, &surface, nullptr), 0);
  surface.lockWorks = false;
  EXPECT_EQ(SRZ_BeginScene(vp, 0), SRZ_FAILED);
  // The failed lock left no surface to unlock, so ending the scene fails here, whereas it succeeds
  // after a bad scene mode.
  EXPECT_EQ(SRZ_EndScene(), SRZ_FAILED);
  UnreadablePalette palette;
  EXPECT_EQ(SRZ_SetPalette(&palette), SRZ_FAILED);
}

TEST_F(FrameTest, RenderMaskAndTransparentColourDefaults) {
  uint16_t mask = 0;
  ASSERT_EQ(SRZ_GetRenderMask(&mask), 0);
  EXPECT_EQ(mask, 0xF1FF);
  // Only the low 16 bits are kept: 0x12345 becomes 0x2345.
  SRZ_SetRenderMask(0x12345);
  SRZ_GetRenderMask(&mask);
  EXPECT_EQ(mask, 0x2345);
  // The mask is zeroed first, so reading 0xF1FF afterwards proves that SRZ_Initialize restores the
  // default.
  SRZ_SetRenderMask(0);
  SRZ_Initialize(0, nullptr);
  SRZ_GetRenderMask(&mask);
  EXPECT_EQ(mask, 0xF1FF);
}

TEST_F(FrameTest, InitializeTakesThePrimarySurfacesPalette) {
  MemoryPalette palette;
  // Entry i is the grey (i, i, i). No two entries are equal, so an exact colour match has only one
  // possible index.
  for (int i = 0; i < 256; ++i) palette.entries[i] = {uint8_t(i), uint8_t(i), uint8_t(i), 0};
  MemorySurface primary(4, 4);
  primary.attachPalette(&palette);
  // SetUp already initialized the library without a surface, so this second call is what supplies
  // the palette, by way of the primary surface.
  ASSERT_EQ(SRZ_Initialize(0, &primary), 0);
  // With alpha 0 every entry is the source colour itself on a palette of distinct colours.
  std::vector<uint8_t> table(65536);
  ASSERT_EQ(SRZ_FillTranslucencyTable(table.data(), 0.0f), 0);
  // The table is indexed by source colour * 256 + the pixel underneath, so this is source 77 over
  // pixel 3.
  EXPECT_EQ(table[77 * 256 + 3], 77);
}

TEST_F(FrameTest, ExportsWithoutWorkReturnZero) {
  EXPECT_EQ(SRZ_UsingHardware(), 0);
  // The braced list deduces a single element type, so the exports named in it must share one
  // signature; adding one with different parameters would not compile.
  for (auto stub :
       {SRZ_GetCaps, SRZ_GetDisplayModeList, SRZ_SetDisplayMode, SRZ_RestoreDisplayMode, SRZ_CreatePalette,
        SRZ_GetPalette, SRZ_ReleasePalette, SRZ_GetTexture, SRZ_SetTexture, SRZ_CreateSurface, SRZ_GetSurface,
        SRZ_SetSurface, SRZ_ReleaseSurface, SRZ_GetViewport, SRZ_GetRenderState, SRZ_SetRenderState, SRZ_DrawMesh})
    EXPECT_EQ(stub(), 0);
}

}  // namespace
}  // namespace vexo::test
