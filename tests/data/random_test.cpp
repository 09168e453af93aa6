#include "main/data/random.h"

#include <gtest/gtest.h>

#include <vector>

using namespace vexo;

namespace {

// The generator's state after n more draws from the current one.
uint32_t StateAfterDraws(int n) {
  const uint32_t saved = RandomState();
  for (int i = 0; i < n; ++i) NextRandomValue();
  const uint32_t after = RandomState();
  SeedRandom(saved);
  return after;
}

template <typename Draw>
std::vector<int32_t> DrawFromSeed(uint32_t seed, int count, Draw draw) {
  SeedRandom(seed);
  std::vector<int32_t> values;
  for (int i = 0; i < count; ++i) values.push_back(draw());
  return values;
}

}  // namespace

TEST(RandomBelow, GeneratorSequenceFromSeedOne) {
  EXPECT_EQ(DrawFromSeed(1, 4, NextRandomValue), (std::vector<int32_t>{41, 18467, 6334, 26500}));
  // n = 32768 returns the raw value itself.
  EXPECT_EQ(DrawFromSeed(1, 4, [] { return RandomBelow(32768); }),
            (std::vector<int32_t>{41, 18467, 6334, 26500}));
  EXPECT_EQ(DrawFromSeed(1, 4, [] { return RandomBelow(6); }), (std::vector<int32_t>{0, 3, 1, 4}));
}

TEST(RandomBelow, ZeroAndOneStillConsumeADraw) {
  SeedRandom(1);
  EXPECT_EQ(RandomBelow(0), 0);
  EXPECT_EQ(NextRandomValue(), 18467);
  EXPECT_EQ(RandomBelow(1), 0);
  EXPECT_EQ(NextRandomValue(), 26500);
}

TEST(RandomBelow, StaysBelowTheBound) {
  SeedRandom(12345);
  for (int32_t n : {1, 2, 6, 1000, 65536, 100000, 2147483647}) {
    for (int i = 0; i < 2000; ++i) {
      const int32_t v = RandomBelow(n);
      ASSERT_GE(v, 0) << n;
      ASSERT_LT(v, n) << n;
    }
  }
}

TEST(RandomTriangular, OutOfOrderArgumentsReturnTheModeWithoutDrawing) {
  SeedRandom(99);
  struct { int32_t minimum, mode, maximum; } cases[] = {
      {5, 5, 9}, {1, 9, 9}, {9, 5, 1}, {10, 10, 120}, {10, 3, 120},
  };
  for (auto c : cases) EXPECT_EQ(RandomTriangular(c.minimum, c.mode, c.maximum), c.mode);
  EXPECT_EQ(RandomState(), 99u);
}

TEST(RandomTriangular, KnownSequencesAndDrawCounts) {
  EXPECT_EQ(DrawFromSeed(1, 3, [] { return RandomTriangular(0, 5, 10); }),
            (std::vector<int32_t>{5, 5, 4}));
  EXPECT_EQ(RandomState(), 1844513277u);
  EXPECT_EQ(DrawFromSeed(1, 5, [] { return RandomTriangular(0, 1, 100); }),
            (std::vector<int32_t>{5, 4, 5, 4, 5}));
  EXPECT_EQ(DrawFromSeed(1, 5, [] { return RandomTriangular(-20, -15, -2); }),
            (std::vector<int32_t>{-15, -15, -14, -16, -17}));
  EXPECT_EQ(DrawFromSeed(7, 8, [] { return RandomTriangular(1, 3, 6); }),
            (std::vector<int32_t>{3, 2, 2, 3, 2, 2, 3, 4}));
  // Ranges so wide that a raw value is below each divisor, and that the mode's place
  // needs more than 32 bits.
  EXPECT_EQ(DrawFromSeed(3, 4, [] { return RandomTriangular(0, 5000, 100000); }),
            (std::vector<int32_t>{344, 532, 653, 527}));
  EXPECT_EQ(DrawFromSeed(3, 4, [] { return RandomTriangular(10, 2000000000, 2100000000); }),
            (std::vector<int32_t>{1874514493, 2007641380, 1874514650, 1818143845}));

  // Mode at the middle: four raw values and no pulls.
  SeedRandom(5);
  uint32_t expected = StateAfterDraws(4);
  RandomTriangular(0, 5, 10);
  EXPECT_EQ(RandomState(), expected);
  // Mode near the low end: four raw values and the limit of 20 pulls.
  expected = StateAfterDraws(24);
  RandomTriangular(0, 1, 100);
  EXPECT_EQ(RandomState(), expected);
  // Mode near the high end: no limit, 36 pulls.
  expected = StateAfterDraws(40);
  RandomTriangular(0, 99, 100);
  EXPECT_EQ(RandomState(), expected);
}

TEST(RandomTriangular, StaysInRange) {
  SeedRandom(2024);
  for (int i = 0; i < 3000; ++i) {
    const int32_t v = RandomTriangular(0, 1, 2);
    ASSERT_GE(v, 0);
    ASSERT_LE(v, 2);
    const int32_t w = RandomTriangular(-50, 80, 300);
    ASSERT_GE(w, -50);
    ASSERT_LE(w, 300);
  }
}

TEST(RandomSkewed, OutOfOrderArgumentsReturnThePeakWithoutDrawing) {
  SeedRandom(99);
  EXPECT_EQ(RandomSkewed(10, 5, 20, 5, 5), 5);
  EXPECT_EQ(RandomSkewed(10, 25, 20, 5, 5), 25);
  EXPECT_EQ(RandomSkewed(10, 10, 10, 5, 5), 10);
  EXPECT_EQ(RandomState(), 99u);
}

TEST(RandomSkewed, KnownSequences) {
  EXPECT_EQ(DrawFromSeed(1, 5, [] { return RandomSkewed(45, 162, 162, 20, 0); }),
            (std::vector<int32_t>{121, 157, 147, 157, 156}));
  EXPECT_EQ(DrawFromSeed(1, 5, [] { return RandomSkewed(10, 30, 55, 5, 7); }),
            (std::vector<int32_t>{10, 21, 28, 36, 37}));
  // An attendance-sized span: the peak's bucket needs more than 32 bits.
  EXPECT_EQ(DrawFromSeed(1, 5, [] { return RandomSkewed(20000, 40000, 50000, 8, 8); }),
            (std::vector<int32_t>{24012, 42832, 37122, 41395, 41363}));
}

TEST(RandomSkewed, SmallSpanHasNoJitterAndNeverReachesTheMaximum) {
  EXPECT_EQ(DrawFromSeed(1, 5, [] { return RandomSkewed(0, 25, 50, 5, 5); }),
            (std::vector<int32_t>{0, 15, 24, 34, 36}));
  EXPECT_EQ(RandomState(), 3250303071u);
  SeedRandom(3);
  for (int i = 0; i < 3000; ++i) {
    const int32_t v = RandomSkewed(0, 50, 50, 0, 0);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 50);
  }
}

TEST(RandomSkewed, FlatShapesDrawEveryBucketAlike) {
  SeedRandom(11);
  int low = 0;
  const int draws = 4000;
  for (int i = 0; i < draws; ++i) {
    const int32_t v = RandomSkewed(0, 90, 1000, 0, 0);
    ASSERT_GE(v, 0);
    ASSERT_LE(v, 1000);
    if (v < 500) ++low;
  }
  // A uniform histogram puts about half below the middle despite the high peak.
  EXPECT_NEAR(low, draws / 2, draws / 10);
}

TEST(RandomSkewed, SteepShapesStayInRange) {
  SeedRandom(17);
  for (int i = 0; i < 2000; ++i) {
    const int32_t v = RandomSkewed(100, 133, 400, 255, 90);
    ASSERT_GE(v, 100);
    ASSERT_LE(v, 400);
  }
}
