#include "main/data/random.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// The triangular draw as defined, step by step: f shrinks by 9f/10 once per pulling
// draw, and each even draw pulls x by (4d + 4) / 5 of its distance d from the end.
int32_t StepByStepTriangular(int32_t minimum, int32_t mode, int32_t maximum) {
  if (!(minimum < mode && mode < maximum)) return mode;
  const int64_t a = 10 * int64_t{minimum};
  const int64_t m = 10 * int64_t{mode};
  const int64_t b = 10 * int64_t{maximum};
  const int64_t span = b - a;
  int64_t x = a;
  for (int64_t k : {2, 3, 1, 4}) x += NextRandomValue() % ((span + k) / 4);
  const int64_t q = (m - a) * 1000 / (span / 2);
  const bool towardMinimum = m <= a + span / 2;
  const int64_t target = towardMinimum ? q : 2000 - q;
  int pulls = 0;
  for (int64_t f = 1000; f > target && (!towardMinimum || pulls < 20); f = 9 * f / 10) ++pulls;
  for (; pulls > 0; --pulls) {
    if (RandomBelow(100) % 2 != 0) continue;
    x = towardMinimum ? a + (4 * (x - a) + 4) / 5 : b - (4 * (b - x) + 4) / 5;
  }
  return static_cast<int32_t>(x > 0 ? (x + 4) / 10 : (x - 4) / 10);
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

// Every mode of the ranges the game draws from, and a few wide ones, against the
// definition: the same value and the same number of draws from each of several seeds.
TEST(RandomTriangular, MatchesTheStepByStepDefinition) {
  struct Range {
    int32_t minimum, maximum;
  };
  const Range ranges[] = {{0, 1000}, {0, 800}, {0, 700}, {0, 51},   {0, 86},      {25, 1000},
                          {10, 120}, {1, 12},  {4, 12},  {60, 200}, {-50, 300},   {0, 2},
                          {0, 100000}, {10, 2100000000}};
  for (const Range& range : ranges) {
    // Every mode of the narrower ranges; about a thousand of the wide ones.
    const int64_t width = int64_t{range.maximum} - range.minimum;
    const int64_t stride = std::max<int64_t>(1, width / 1000);
    for (int64_t mode = range.minimum; mode <= range.maximum; mode += stride) {
      for (uint32_t seed : {1u, 77u, 40000u, 123456789u, 4000000000u}) {
        SeedRandom(seed);
        const int32_t expected = StepByStepTriangular(range.minimum, static_cast<int32_t>(mode), range.maximum);
        const uint32_t expectedState = RandomState();
        SeedRandom(seed);
        ASSERT_EQ(RandomTriangular(range.minimum, static_cast<int32_t>(mode), range.maximum), expected)
            << range.minimum << " " << mode << " " << range.maximum << " seed " << seed;
        ASSERT_EQ(RandomState(), expectedState) << range.minimum << " " << mode << " " << range.maximum;
      }
    }
  }
  // The wild-pitch range (e / 2 + 10, 2e, 2e + 10) for every rate e per thousand.
  for (int32_t e = 0; e <= 1000; ++e) {
    for (uint32_t seed : {3u, 99u, 2024u}) {
      SeedRandom(seed);
      const int32_t expected = StepByStepTriangular(e / 2 + 10, 2 * e, 2 * e + 10);
      const uint32_t expectedState = RandomState();
      SeedRandom(seed);
      ASSERT_EQ(RandomTriangular(e / 2 + 10, 2 * e, 2 * e + 10), expected) << e;
      ASSERT_EQ(RandomState(), expectedState) << e;
    }
  }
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

// The bucket weights of a peak bucket are kept between draws: other shapes with the
// same peak must not draw from them.
TEST(RandomSkewed, ShapesSharingAPeakBucketDrawFromTheirOwnWeights) {
  const auto draw = [](uint8_t left, uint8_t right) {
    return DrawFromSeed(7, 20, [=] { return RandomSkewed(0, 400, 1000, left, right); });
  };
  const std::vector<int32_t> gentle = draw(8, 8);
  const std::vector<int32_t> steep = draw(50, 0);
  EXPECT_NE(gentle, steep);
  EXPECT_EQ(draw(8, 8), gentle);
  EXPECT_EQ(draw(50, 0), steep);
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
