// Which pixels polygons cover: the fill rule, back faces, shared edges and clipping.
#include "soft_fixture.h"

#include <cmath>
#include <random>

namespace vexo::test {
namespace {

class RasterTest : public SoftTest {
 protected:
  MemorySurface surface{64, 48};
  int32_t vp = -1;
  void SetUp() override {
    SoftTest::SetUp();
    vp = Bind(surface);
    ASSERT_EQ(SRZ_BeginScene(vp, 0), 0);
  }
  void TearDown() override {
    SRZ_EndScene();
    SoftTest::TearDown();
  }
  int Covered() {
    int n = 0;
    for (int32_t y = 0; y < surface.height(); ++y)
      for (int32_t x = 0; x < surface.width(); ++x) n += surface.at(x, y) != 0;
    return n;
  }
  // Columns of row y holding a non-zero pixel, as [first, end).
  std::pair<int32_t, int32_t> Extent(int32_t y) {
    int32_t first = -1, end = -1;
    for (int32_t x = 0; x < surface.width(); ++x)
      if (surface.at(x, y)) {
        if (first < 0) first = x;
        end = x + 1;
      }
    return {first, end};
  }
};

TEST_F(RasterTest, CounterClockwiseSquareCoversTenRowsOfTen) {
  Polygon(SRZ_FLAT, 3, {{0, 0}, {0, 10}, {10, 10}, {10, 0}});
  for (int32_t y = 0; y < 10; ++y) EXPECT_EQ(Extent(y), std::make_pair(0, 10)) << y;
  EXPECT_EQ(Covered(), 100);
}

TEST_F(RasterTest, ClockwiseSquareIsCulled) {
  EXPECT_EQ(Polygon(SRZ_FLAT, 3, {{10, 0}, {10, 10}, {0, 10}, {0, 0}}), 0);
  EXPECT_EQ(Covered(), 0);
}

TEST_F(RasterTest, RowsStartAtTheCeilingOfTheTopAndExcludeTheBottom) {
  struct Case {
    float top, bottom;
    int32_t firstRow, lastRow;
  };
  for (Case c : {Case{2.0f, 7.0f, 2, 6}, Case{2.01f, 7.0f, 3, 6}, Case{2.0f, 7.01f, 2, 7}}) {
    surface.fill(0);
    Polygon(SRZ_FLAT, 1, {{2, c.top}, {2, c.bottom}, {9, c.bottom}, {9, c.top}});
    int32_t first = -1, last = -1;
    for (int32_t y = 0; y < surface.height(); ++y)
      if (Extent(y).first >= 0) {
        if (first < 0) first = y;
        last = y;
      }
    EXPECT_EQ(first, c.firstRow) << c.top;
    EXPECT_EQ(last, c.lastRow) << c.bottom;
  }
}

TEST_F(RasterTest, PixelOnLeftEdgeIsInsideAndOnRightEdgeOutside) {
  // Left edge x = 2 + y / 2 passes through column 4 at row 4; right edge x = 12 - y / 3.
  Polygon(SRZ_FLAT, 1, {{2, 0}, {8, 12}, {12, 0}});
  EXPECT_EQ(Extent(4).first, 4);
  EXPECT_EQ(Extent(4).second, 11);  // the right edge x = 12 - y/3 = 10.67 at row 4
  surface.fill(0);
  Polygon(SRZ_FLAT, 1, {{0, 0}, {0, 8}, {7, 8}, {11, 0}});
  EXPECT_EQ(Extent(4), std::make_pair(0, 9));  // right edge at x = 9 exactly: column 8 is last
}

TEST_F(RasterTest, PolygonWithoutAWholePixelDrawsNothing) {
  Polygon(SRZ_FLAT, 1, {{3.2f, 3.2f}, {3.2f, 3.9f}, {3.9f, 3.9f}, {3.9f, 3.2f}});
  Polygon(SRZ_FLAT, 1, {{5.5f, 1}, {5.5f, 9}, {5.9f, 9}, {5.9f, 1}});
  EXPECT_EQ(Covered(), 0);
}

TEST_F(RasterTest, PolygonsNeverReachTheLastColumnOrRow) {
  Polygon(SRZ_FLAT, 1, {{-10, -10}, {-10, 100}, {100, 100}, {100, -10}});
  EXPECT_EQ(Covered(), 63 * 47);
  EXPECT_EQ(Extent(46), std::make_pair(0, 63));
  EXPECT_EQ(Extent(47).first, -1);
}

// A mesh of triangles sharing jittered edges, drawn through a counting table: every pixel of
// the covered rectangle is drawn exactly once, none outside it.
TEST_F(RasterTest, SharedEdgesCoverEachPixelExactly) {
  std::vector<uint8_t> counting = CountingTable();
  std::mt19937 random(7);
  std::uniform_int_distribution<int> jitter(-4, 4);
  constexpr int kCols = 8, kRows = 6;
  constexpr float kLeft = 1, kTop = 2, kCell = 7;
  Vertex grid[kRows + 1][kCols + 1];
  for (int r = 0; r <= kRows; ++r)
    for (int c = 0; c <= kCols; ++c) {
      bool inner = r > 0 && r < kRows && c > 0 && c < kCols;
      // Quarter steps, so many edges pass exactly through pixel positions.
      float jx = inner ? jitter(random) * 0.5f : 0, jy = inner ? jitter(random) * 0.25f : 0;
      grid[r][c] = {kLeft + c * kCell + jx, kTop + r * kCell + jy};
    }
  auto triangle = [&](Vertex a, Vertex b, Vertex c) {
    if ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) > 0) std::swap(b, c);  // counter-clockwise
    Polygon(SRZ_FLAT | SRZ_TRANSLUCENT, 1, {a, b, c}, Word(counting));
  };
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kCols; ++c) {
      triangle(grid[r][c], grid[r + 1][c], grid[r + 1][c + 1]);
      triangle(grid[r][c], grid[r + 1][c + 1], grid[r][c + 1]);
    }
  for (int32_t y = 0; y < surface.height(); ++y)
    for (int32_t x = 0; x < surface.width(); ++x) {
      bool inside = x >= kLeft && x < kLeft + kCols * kCell && y >= kTop && y < kTop + kRows * kCell;
      ASSERT_EQ(surface.at(x, y), inside ? 1 : 0) << x << "," << y;
    }
}

TEST_F(RasterTest, FanAroundACentreCoversEachPixelOnce) {
  std::vector<uint8_t> counting = CountingTable();
  const float cx = 30.5f, cy = 22.25f, radius = 18;
  constexpr int kSides = 13;
  for (int i = 0; i < kSides; ++i) {
    float a0 = 6.2831853f * i / kSides, a1 = 6.2831853f * (i + 1) / kSides;
    // Angles grow clockwise on screen (y down), so centre, next, this one is counter-clockwise.
    Polygon(SRZ_FLAT | SRZ_TRANSLUCENT, 1,
            {{cx, cy},
             {cx + radius * std::cos(a1), cy + radius * std::sin(a1)},
             {cx + radius * std::cos(a0), cy + radius * std::sin(a0)}},
            Word(counting));
  }
  int covered = 0;
  for (int32_t y = 0; y < surface.height(); ++y)
    for (int32_t x = 0; x < surface.width(); ++x) {
      ASSERT_LE(surface.at(x, y), 1) << x << "," << y;
      covered += surface.at(x, y);
    }
  EXPECT_NEAR(covered, 0.5 * kSides * radius * radius * std::sin(6.2831853 / kSides), 60);
}

TEST_F(RasterTest, TriangleStraddlingLeftAndBottomEdgesIsClipped) {
  Polygon(SRZ_FLAT, 2, {{-20, 30}, {10, 80}, {30, 30}});
  // Left part clipped at x = 0 and bottom part at y = 47: no row beyond 46 and no wrap-around.
  EXPECT_EQ(Extent(47).first, -1);
  EXPECT_EQ(Extent(46).first, 0);
  EXPECT_EQ(Extent(30).first, 0);
  EXPECT_EQ(Extent(30).second, 30);
  EXPECT_EQ(Extent(29).first, -1);
}

TEST_F(RasterTest, VertexExactlyOnTheLastColumnIsInside) {
  Polygon(SRZ_FLAT, 2, {{60, 0}, {60, 4}, {63, 4}, {63, 0}});
  EXPECT_EQ(Extent(0), std::make_pair(60, 63));
}

TEST_F(RasterTest, TriangleAroundACornerIsDropped) {
  // Outside the left and the top edge at once, without touching the rectangle.
  EXPECT_EQ(Polygon(SRZ_FLAT, 2, {{-3, 1}, {1, -3}, {-5, -5}}), 0);
  EXPECT_EQ(Polygon(SRZ_FLAT, 2, {{-10, 1}, {0.5f, -0.5f}, {-0.5f, -10}}), 0);
  EXPECT_EQ(Covered(), 0);
}

}  // namespace
}  // namespace vexo::test
