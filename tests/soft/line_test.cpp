// Lines: clipping end point by end point, stepping, and both end points drawn.
#include "soft_fixture.h"

namespace vexo::test {
namespace {

// SetUp leaves a mode 0 scene open on a 16 by 16 surface, so a test can draw at once. The scene
// has to be ended before pixels are compared, either by Drawn or by the test itself.
class LineTest : public SoftTest {
 protected:
  MemorySurface surface{16, 16};
  int32_t vp = -1;
  void SetUp() override {
    SoftTest::SetUp();
    vp = Bind(surface);
    ASSERT_EQ(SRZ_BeginScene(vp, 0), 0);
  }
  // Ends the scene, then lists the non-zero pixels row by row and from left to right. Expected
  // lists must use that order whatever the direction of the line, and lines must be drawn in a
  // colour other than 0.
  std::vector<std::pair<int32_t, int32_t>> Drawn() {
    SRZ_EndScene();
    std::vector<std::pair<int32_t, int32_t>> pixels;
    for (int32_t y = 0; y < 16; ++y)
      for (int32_t x = 0; x < 16; ++x)
        if (surface.at(x, y)) pixels.emplace_back(x, y);
    return pixels;
  }
  using Pixels = std::vector<std::pair<int32_t, int32_t>>;
};

TEST_F(LineTest, SinglePointLine) {
  EXPECT_EQ(SRZ_DrawLine(2, 3, 2, 3, 5), 0);
  EXPECT_EQ(Drawn(), (Pixels{{2, 3}}));
}

TEST_F(LineTest, HorizontalLineIncludesBothEnds) {
  SRZ_DrawLine(0, 0, 10, 0, 5);
  Pixels expected;
  for (int32_t x = 0; x <= 10; ++x) expected.emplace_back(x, 0);
  EXPECT_EQ(Drawn(), expected);
}

TEST_F(LineTest, CoordinatesAreTruncated) {
  // Both y values truncate to 5, which makes the line horizontal, and 10.9 becomes column 10.
  // Rounding would give column 11 and a slope down to row 6.
  SRZ_DrawLine(10.9f, 5.2f, 0.0f, 5.7f, 5);
  Pixels expected;
  for (int32_t x = 0; x <= 10; ++x) expected.emplace_back(x, 5);
  EXPECT_EQ(Drawn(), expected);
}

TEST_F(LineTest, LineOutsideACornerDrawsNothing) {
  // The line follows x + y = -2. It meets x = 0 at y = -2 and y = 0 at x = -2, so it passes the
  // corner without touching the surface.
  EXPECT_EQ(SRZ_DrawLine(-5, 3, 3, -5, 5), 0);
  EXPECT_EQ(SRZ_DrawLine(20, 3, 30, 9, 5), 0);
  EXPECT_TRUE(Drawn().empty());
}

TEST_F(LineTest, ClippedLineReachesTheLastColumn) {
  SRZ_DrawLine(-10, 10, 20, 10, 5);
  Pixels expected;
  for (int32_t x = 0; x <= 15; ++x) expected.emplace_back(x, 10);
  EXPECT_EQ(Drawn(), expected);
}

TEST_F(LineTest, SlopesStepOnTheirMajorAxis) {
  // Two rows down over six columns: the seven pixels split into runs of 2, 3 and 2.
  SRZ_DrawLine(0, 0, 6, 2, 5);     // x-major, down
  // Two columns over six rows, so halfway down, at row 7, the line is in column 14.
  SRZ_DrawLine(15, 4, 13, 10, 6);  // y-major, left
  SRZ_DrawLine(3, 15, 0, 12, 7);   // diagonal, drawn top to bottom
  SRZ_EndScene();
  EXPECT_EQ(Row(surface, 0, 0, 7), (std::vector<uint8_t>{5, 5, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Row(surface, 1, 0, 7), (std::vector<uint8_t>{0, 0, 5, 5, 5, 0, 0}));
  EXPECT_EQ(Row(surface, 2, 0, 7), (std::vector<uint8_t>{0, 0, 0, 0, 0, 5, 5}));
  EXPECT_EQ(surface.at(15, 4), 6);
  EXPECT_EQ(surface.at(14, 7), 6);
  EXPECT_EQ(surface.at(13, 10), 6);
  for (int32_t i = 0; i <= 3; ++i) EXPECT_EQ(surface.at(i, 12 + i), 7) << i;
}

TEST_F(LineTest, SteepLineClippedAtTopAndBottom) {
  // Stepping goes along y, with one pixel per row, so clipping to rows 0 to 15 must leave exactly
  // 16 pixels.
  SRZ_DrawLine(4, -20, 8, 40, 5);
  Pixels drawn = Drawn();
  ASSERT_EQ(drawn.size(), 16u);
  EXPECT_EQ(drawn.front().second, 0);
  EXPECT_EQ(drawn.back().second, 15);
}

TEST_F(LineTest, LinesIgnoreTheSpanBuffer) {
  // The scene opened by SetUp must be closed first, because static spans are refused inside a
  // scene.
  SRZ_EndScene();
  ASSERT_EQ(SRZ_AddStaticSpan(vp, 3, 0, 16), 0);
  ASSERT_EQ(SRZ_BeginScene(vp, 1), 0);
  SRZ_DrawLine(0, 3, 15, 3, 5);
  FlatRect(0, 3, 15, 4, 6);  // a polygon on the same row is hidden by the static span
  EXPECT_EQ(Drawn().size(), 16u);
}

}  // namespace
}  // namespace vexo::test
