// Span-buffered scenes: covered rows, static spans, the background and deferred polygons.
#include "soft_fixture.h"

namespace vexo::test {
namespace {

// Tests open their own mode 1 scenes, where the order of submission stands for depth: an opaque
// polygon covers its columns, and later ones show only in what is left. Most checks need just row
// 2, which RowSpan draws, Row2 reads back and Runs describes.
class SpanBufferTest : public SoftTest {
 protected:
  MemorySurface surface{64, 16};
  int32_t vp = -1;
  void SetUp() override {
    SoftTest::SetUp();
    vp = Bind(surface);
  }
  // A rectangle one row high on row 2, drawn opaque.
  static void RowSpan(float x0, float x1, int32_t colour, int32_t flags = SRZ_FLAT, uintptr_t table = 0) {
    // The bottom and right edges are exclusive, so this covers row 2 only, in columns [x0, x1).
    FlatRect(x0, 2, x1, 3, colour, flags, table);
  }
  // Colours of row 2 as runs: the colour of each column from 0 to 50.
  std::vector<uint8_t> Row2() { return Row(surface, 2, 0, 50); }
  // Each pair is an exclusive end column and a colour, and starts where the previous pair ended.
  // {{20, 0}, {25, 1}} gives 0 in columns 0 to 19, 1 in 20 to 24 and 0 after that. Ends must
  // ascend and stay within 50, the size of the row.
  static std::vector<uint8_t> Runs(std::initializer_list<std::pair<int32_t, uint8_t>> runs) {
    std::vector<uint8_t> row(50, 0);
    int32_t x = 0;
    for (auto [end, colour] : runs)
      for (; x < end; ++x) row[size_t(x)] = colour;
    return row;
  }
};

TEST_F(SpanBufferTest, NearerPolygonsHideLaterOnes) {
  ASSERT_EQ(SRZ_BeginScene(vp, 1), 0);
  RowSpan(10, 20, 1);
  RowSpan(12, 18, 2);  // wholly hidden
  RowSpan(20, 30, 3);  // touching: visible, merges
  RowSpan(15, 25, 4);  // hidden by the merged [10, 30)
  RowSpan(5, 45, 5);   // only [5, 10) and [30, 45) visible
  // Columns 5 to 44 are covered by now, so only [0, 5) and [45, 50) take this colour.
  RowSpan(0, 50, 6);
  ASSERT_EQ(SRZ_EndScene(), 0);
  EXPECT_EQ(Row2(), Runs({{5, 6}, {10, 5}, {20, 1}, {30, 3}, {45, 5}, {50, 6}}));
}

TEST_F(SpanBufferTest, StaticSpansAreNeverDrawnAndCutSpansIntoPieces) {
  ASSERT_EQ(SRZ_AddStaticSpan(vp, 2, 10, 10), 0);
  ASSERT_EQ(SRZ_AddStaticSpan(vp, 2, 30, 10), 0);
  ASSERT_EQ(SRZ_AddStaticSpan(vp, 2, 20, 10), 0);  // joins both into [10, 40)
  // A non-zero fill makes the static columns recognisable: 10 to 39 must still hold 9 after both
  // polygons.
  surface.fill(9);
  ASSERT_EQ(SRZ_BeginScene(vp, 1), 0);
  RowSpan(5, 45, 1);
  RowSpan(0, 50, 2);
  ASSERT_EQ(SRZ_EndScene(), 0);
  EXPECT_EQ(Row2(), Runs({{5, 2}, {10, 1}, {40, 9}, {45, 1}, {50, 2}}));
}

TEST_F(SpanBufferTest, PartlyCoveredSpanKeepsItsVisibleTail) {
  ASSERT_EQ(SRZ_AddStaticSpan(vp, 2, 10, 10), 0);
  ASSERT_EQ(SRZ_BeginScene(vp, 1), 0);
  RowSpan(15, 25, 1);
  ASSERT_EQ(SRZ_EndScene(), 0);
  EXPECT_EQ(Row2(), Runs({{20, 0}, {25, 1}}));
}

TEST_F(SpanBufferTest, StaticSpanMustLieInTheViewport) {
  MemorySurface wide(640, 16);
  int32_t w = Bind(wide);
  // The arguments are row, first column and width. 630 + 20 passes the width of 640, while 620 +
  // 20 ends exactly on it and is accepted.
  EXPECT_EQ(SRZ_AddStaticSpan(w, 5, 630, 20), SRZ_SPAN_OUTSIDE);
  EXPECT_EQ(SRZ_AddStaticSpan(w, 5, 620, 20), 0);
  EXPECT_EQ(SRZ_AddStaticSpan(w, 16, 0, 1), SRZ_SPAN_OUTSIDE);
  EXPECT_EQ(SRZ_AddStaticSpan(w, -1, 0, 1), SRZ_SPAN_OUTSIDE);
  EXPECT_EQ(SRZ_AddStaticSpan(w, 0, -1, 2), SRZ_SPAN_OUTSIDE);
  // An empty span is refused as well, even though its column lies inside.
  EXPECT_EQ(SRZ_AddStaticSpan(w, 0, 3, 0), SRZ_SPAN_OUTSIDE);
  EXPECT_EQ(SRZ_AddStaticSpan(5, 0, 0, 1), SRZ_BAD_VIEWPORT);
  EXPECT_EQ(SRZ_ClearStaticSpans(-1), SRZ_BAD_VIEWPORT);
}

TEST_F(SpanBufferTest, BackgroundFillsWhatStaysUncovered) {
  ASSERT_EQ(SRZ_AddStaticSpan(vp, 4, 0, 8), 0);
  // Only the low byte of the colour is used, so 0x177 fills with 0x77.
  ASSERT_EQ(SRZ_SetBackground(vp, 0x177), 0);
  surface.fill(9);
  ASSERT_EQ(SRZ_BeginScene(vp, 1), 0);
  RowSpan(10, 20, 1);
  ASSERT_EQ(SRZ_EndScene(), 0);
  for (int32_t y = 0; y < 16; ++y)
    for (int32_t x = 0; x < 64; ++x) {
      uint8_t expected = 0x77;
      // The background leaves out the last column and row, just as polygons do, and does not paint
      // static spans either.
      if (x == 63 || y == 15 || (y == 4 && x < 8)) expected = 9;
      if (y == 2 && x >= 10 && x < 20) expected = 1;
      ASSERT_EQ(surface.at(x, y), expected) << x << "," << y;
    }
  // With the background off, an empty scene must leave the surface as it was.
  ASSERT_EQ(SRZ_DisableBackground(vp), 0);
  surface.fill(9);
  ASSERT_EQ(SRZ_BeginScene(vp, 1), 0);
  ASSERT_EQ(SRZ_EndScene(), 0);
  EXPECT_EQ(surface.at(30, 8), 9);
  EXPECT_EQ(SRZ_SetBackground(5, 1), SRZ_BAD_VIEWPORT);
  EXPECT_EQ(SRZ_DisableBackground(-3), SRZ_BAD_VIEWPORT);
}

TEST_F(SpanBufferTest, ClearingOrRebindingForgetsStaticSpans) {
  ASSERT_EQ(SRZ_AddStaticSpan(vp, 2, 0, 30), 0);
  ASSERT_EQ(SRZ_ClearStaticSpans(vp), 0);
  ASSERT_EQ(SRZ_BeginScene(vp, 1), 0);
  RowSpan(0, 10, 1);
  ASSERT_EQ(SRZ_EndScene(), 0);
  ASSERT_EQ(SRZ_AddStaticSpan(vp, 2, 10, 30), 0);
  // Binding the viewport again, even to the same surface, drops its static spans. Otherwise the
  // span at [10, 40) would hide the next polygon.
  ASSERT_EQ(SRZ_SetViewport(vp, &surface, nullptr), 0);
  ASSERT_EQ(SRZ_BeginScene(vp, 1), 0);
  RowSpan(10, 20, 2);
  ASSERT_EQ(SRZ_EndScene(), 0);
  // Nothing clears the surface between the two scenes, so the first scene's pixels are still there
  // beside the second's.
  EXPECT_EQ(Row2(), Runs({{10, 1}, {20, 2}}));
}

TEST_F(SpanBufferTest, StaticNodePoolEndsAtItsThousandthNode) {
  MemorySurface tall(64, 768);
  int32_t t = Bind(tall);
  int32_t added = 0;
  // Spans 5 wide at every tenth column do not touch, so each needs its own node. 999 of them fill
  // rows 0 to 248 with four each and row 249 with three, which leaves one node free.
  for (int32_t row = 0; row < 768 && added < 999; ++row)
    for (int32_t x = 0; x < 4 && added < 999; ++x, ++added) ASSERT_EQ(SRZ_AddStaticSpan(t, row, x * 10, 5), 0);
  // Taking the pool's last node reports a full pool, even when nothing was lost yet.
  EXPECT_EQ(SRZ_AddStaticSpan(t, 700, 0, 5), SRZ_STATIC_POOL_FULL);
  // One more: the last node now ends row 249 and row 700 loses its span.
  EXPECT_EQ(SRZ_AddStaticSpan(t, 0, 50, 5), SRZ_STATIC_POOL_FULL);
  ASSERT_EQ(SRZ_BeginScene(t, 1), 0);
  FlatRect(0, 0, 63, 767, 1);
  ASSERT_EQ(SRZ_EndScene(), 0);
  EXPECT_EQ(tall.at(0, 0), 0);  // still static
  EXPECT_EQ(tall.at(50, 0), 0);
  // Column 5 lies in the gap between the first two static spans of row 0, so the polygon shows
  // there.
  EXPECT_EQ(tall.at(5, 0), 1);
  // Column 20 starts the third span of row 249, the last one added by the loop; it must survive
  // the overflow.
  EXPECT_EQ(tall.at(20, 249), 0);
  EXPECT_EQ(tall.at(0, 700), 1);
}

TEST_F(SpanBufferTest, StaticSpansCannotChangeInsideAScene) {
  ASSERT_EQ(SRZ_BeginScene(vp, 1), 0);
  EXPECT_EQ(SRZ_AddStaticSpan(vp, 2, 0, 10), SRZ_FAILED);
  RowSpan(0, 10, 1);
  ASSERT_EQ(SRZ_EndScene(), 0);
  // Had the refused span been stored after all, it would hide this pixel.
  EXPECT_EQ(surface.at(3, 2), 1);
}

TEST_F(SpanBufferTest, DeferredPolygonsBlendBackToFrontOverOpaqueOnes) {
  // The table must stay alive until SRZ_EndScene, because the deferred polygons read it only then.
  std::vector<uint8_t> table = BlendTable();
  surface.fill(50);
  ASSERT_EQ(SRZ_BeginScene(vp, 1), 0);
  for (int32_t colour = 10; colour < 20; ++colour)  // front to back
    RowSpan(0, 30, colour, SRZ_FLAT | SRZ_TRANSLUCENT, Word(table));
  RowSpan(0, 20, 7);   // opaque, behind the translucent ones, drawn at once
  RowSpan(20, 40, 8);  // opaque in front of nothing
  ASSERT_EQ(SRZ_EndScene(), 0);
  // Repeats the expected order: the farthest colour, 19, is blended first and the nearest, 10,
  // last. Blend depends on the order, so any other sequence should give a different value.
  auto blended = [](uint8_t under) {
    for (int colour = 19; colour >= 10; --colour) under = Blend(colour, under);
    return under;
  };
  EXPECT_EQ(surface.at(5, 2), blended(7));
  EXPECT_EQ(surface.at(25, 2), blended(8));
  // The translucent spans end at column 30, so here the opaque colour stays unblended.
  EXPECT_EQ(surface.at(35, 2), 8);
}

TEST_F(SpanBufferTest, DeferredPolygonIsClippedOnlyByOpaqueOnesBeforeIt) {
  std::vector<uint8_t> table = BlendTable();
  ASSERT_EQ(SRZ_BeginScene(vp, 1), 0);
  RowSpan(0, 10, 1);
  RowSpan(0, 30, 20, SRZ_FLAT | SRZ_TRANSLUCENT, Word(table));  // behind [0, 10)
  RowSpan(5, 40, 2);  // behind [0, 10) only: the translucent span covered nothing
  ASSERT_EQ(SRZ_EndScene(), 0);
  // Columns 10 to 29 first receive 2, then 20 is blended over it at the end of the scene: 2 * 3 +
  // 20 * 7 + 1 = 147. Columns 0 to 9 keep 1, because the polygon drawn there first clips the
  // translucent one.
  EXPECT_EQ(Row2(), Runs({{10, 1}, {30, Blend(20, 2)}, {40, 2}, {50, 0}}));
}

TEST_F(SpanBufferTest, FlatColourKeyedPolygonDrawsOpaqueButLast) {
  ASSERT_EQ(SRZ_BeginScene(vp, 1), 0);
  RowSpan(0, 10, 3, SRZ_FLAT | SRZ_COLOUR_KEY);
  // The colour-keyed polygon covers nothing while it waits, so this one is drawn over the whole of
  // [5, 20). Colour 3 then overwrites columns 5 to 9 when the scene ends.
  RowSpan(5, 20, 4);
  ASSERT_EQ(SRZ_EndScene(), 0);
  EXPECT_EQ(Row2(), Runs({{10, 3}, {20, 4}}));
}

TEST_F(SpanBufferTest, TexturedPolygonWithoutFillerStillHides) {
  uint8_t texel = 6;
  int32_t texture = CreateTexture(1, 1, &texel);
  ASSERT_EQ(SRZ_BeginScene(vp, 1), 0);
  // With these flags the polygon is accepted and paints nothing, yet it still covers columns 0 to
  // 9, so the next one appears only from column 10.
  EXPECT_EQ(Polygon(SRZ_TEXTURED | 0x30, texture, {{0, 2}, {0, 3}, {10, 3}, {10, 2}}), 0);
  RowSpan(0, 20, 4);
  ASSERT_EQ(SRZ_EndScene(), 0);
  EXPECT_EQ(Row2(), Runs({{10, 0}, {20, 4}}));
}

TEST_F(SpanBufferTest, FiveHundredDeferredPolygonsPerScene) {
  std::vector<uint8_t> counting = CountingTable();
  ASSERT_EQ(SRZ_BeginScene(vp, 1), 0);
  // Each polygon covers the single pixel (0, 2), where the counting table adds one per blend.
  for (int32_t i = 0; i < 500; ++i)
    ASSERT_EQ(Polygon(SRZ_FLAT | SRZ_TRANSLUCENT, 1, {{0, 2}, {0, 3}, {1, 3}, {1, 2}}, Word(counting)), 0);
  EXPECT_EQ(SRZ_StartDrawPoly(SRZ_FLAT | SRZ_TRANSLUCENT, 1, 0, 0, 1, Word(counting)), SRZ_TOO_MANY_DEFERRED);
  // After a refused start the vertices and the end call are still accepted, but the polygon must
  // leave no trace.
  SRZ_AddVertex(0, 2, 1, 0, 0, 0, 0, 0);
  SRZ_AddVertex(0, 3, 1, 0, 0, 0, 0, 0);
  SRZ_AddVertex(1, 3, 1, 0, 0, 0, 0, 0);
  EXPECT_EQ(SRZ_EndDrawPoly(), 0);
  // Colour-keyed polygons are deferred too, so they draw on the same 500 entries as translucent
  // ones.
  EXPECT_EQ(SRZ_StartDrawPoly(SRZ_FLAT | SRZ_COLOUR_KEY, 1, 0, 0, 1, 0), SRZ_TOO_MANY_DEFERRED);
  EXPECT_EQ(SRZ_StartDrawPoly(SRZ_FLAT, 1, 0, 0, 1, 0), 0);  // opaque ones need no pooled context
  ASSERT_EQ(SRZ_EndScene(), 0);
  // The count wraps in a byte: 500 blends leave 244. A refused polygon drawn by mistake would make
  // it 245.
  EXPECT_EQ(surface.at(0, 2), 500 % 256);
  ASSERT_EQ(SRZ_BeginScene(vp, 1), 0);  // a new scene empties the list
  EXPECT_EQ(SRZ_StartDrawPoly(SRZ_FLAT | SRZ_TRANSLUCENT, 1, 0, 0, 1, Word(counting)), 0);
  SRZ_EndScene();
}

}  // namespace
}  // namespace vexo::test
