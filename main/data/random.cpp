#include "main/data/random.h"

#include <algorithm>
#include <array>
#include <chrono>

namespace vexo {

namespace {

// The values f takes from 1000 by f = 9f/10 until it reaches 0.
constexpr int kShrinkValueCount = [] {
  int n = 1;
  for (int64_t f = 1000; f > 0; f = 9 * f / 10) ++n;
  return n;
}();
constexpr std::array<int64_t, kShrinkValueCount> kShrinkValues = [] {
  std::array<int64_t, kShrinkValueCount> values{};
  int64_t f = 1000;
  for (int64_t& value : values) {
    value = f;
    f = 9 * f / 10;
  }
  return values;
}();

// How many times f = 1000 must become 9f/10 before it is at most q, for q = 0..1000
// (a mode's place is never further than that from the end it is measured from): the
// number of values above q, looked up rather than searched for.
constexpr std::array<uint8_t, 1001> kShrinkSteps = [] {
  std::array<uint8_t, 1001> steps{};
  for (int q = 0; q <= 1000; ++q) {
    for (int64_t f : kShrinkValues) steps[q] += f > q ? 1 : 0;
  }
  return steps;
}();

int CountShrinkSteps(int64_t q) { return kShrinkSteps[q]; }

// The generator taken k + 1 steps at once, for as many pulling draws as a triangular
// draw can take: the state after k + 1 draws is kJumpMultipliers[k] x state +
// kJumpIncrements[k].
constexpr std::array<uint32_t, kShrinkValueCount> kJumpMultipliers = [] {
  std::array<uint32_t, kShrinkValueCount> multipliers{};
  uint32_t multiplier = 1;
  for (uint32_t& m : multipliers) m = multiplier *= 214013u;
  return multipliers;
}();
constexpr std::array<uint32_t, kShrinkValueCount> kJumpIncrements = [] {
  std::array<uint32_t, kShrinkValueCount> increments{};
  uint32_t increment = 0;
  for (uint32_t& c : increments) c = increment = increment * 214013u + 2531011u;
  return increments;
}();

// 1 when RandomBelow(100) comes out odd on the draw that leaves the generator in
// state. That is bit 15 of 100 x raw, which is bit 13 of 25 x raw; the low 14 bits
// of raw alone decide it, so the raw value needs no masking.
uint32_t OddDrawAt(uint32_t state) { return ((25 * (state >> 16)) >> 13) & 1; }

// How many of n draws below 100 come out even. Every even draw pulls by the same
// rule, so their number is all that matters. Each draw's state is worked out from the
// first one by a jump, so the draws do not wait on each other and the compiler takes
// several at once.
int CountEvenDraws(int n) {
  if (n == 0) return 0;
  const uint32_t s = RandomState();
  uint32_t odd = 0;
  for (int k = 0; k < n; ++k) odd += OddDrawAt(kJumpMultipliers[k] * s + kJumpIncrements[k]);
  SeedRandom(kJumpMultipliers[n - 1] * s + kJumpIncrements[n - 1]);
  return n - static_cast<int>(odd);
}

// A distance y >= 0 from the end a draw is pulled toward, after the given pulls of
// y = (4y + 4) / 5. That is y - y / 5, which leaves 0..4 where they are, so the pulls
// stop there.
uint64_t PulledDistance(uint64_t y, int pulls) {
  for (; pulls > 0 && y > 4; --pulls) y -= y / 5;
  return y;
}

// The next raw value reduced by d >= 1. A raw value is below 32,768, so the
// remainder is worked out in 32 bits: a 64-bit division costs several times more.
int64_t NextRandomValueModulo(int64_t d) {
  const int32_t raw = NextRandomValue();
  return d > 32767 ? raw : static_cast<uint32_t>(raw) % static_cast<uint32_t>(d);
}

// n / d for n >= 0 and d >= 1, in 32 bits when both fit.
int64_t NonNegativeQuotient(int64_t n, int64_t d) {
  if (n <= UINT32_MAX && d <= UINT32_MAX) return static_cast<uint32_t>(n) / static_cast<uint32_t>(d);
  return n / d;
}

// The weights of the hundred buckets of a skewed draw with its peak in bucket p,
// falling off to each side by the flank's shape. They depend on nothing else, and the
// attendance draw asks for the same few every game, so the last table of each peak
// bucket is kept (weights start at 255 and only fall, so a byte holds each).
struct SkewedWeights {
  uint8_t left = 255;  // no shape is above 100: 255 marks a table not yet filled
  uint8_t right = 255;
  uint8_t w[100];
  uint32_t total;
};

void FillSkewedWeights(int64_t p, int64_t left, int64_t right, SkewedWeights& out) {
  // A flank factor below zero (shapes above 50) empties the bucket.
  auto falloff = [](int64_t weight, int64_t t) { return weight * std::max<int64_t>(100 - t, 0) / 100; };
  int64_t w[100];
  std::fill(std::begin(w), std::end(w), 255);
  // The flank terms are below 100 x 100 x 100 over a denominator of at most 2,500:
  // 32-bit quotients, the same as 64-bit ones at a fraction of the cost.
  const uint32_t leftDenominator = static_cast<uint32_t>((p / 2) * (p / 2));
  if (leftDenominator > 0) {
    for (int64_t k = p; k >= 1; --k) {
      w[k - 1] = falloff(w[k], static_cast<uint32_t>((p - k) * k * left) / leftDenominator);
    }
  }
  const uint32_t rightDenominator = static_cast<uint32_t>(((100 - p) / 2) * ((100 - p) / 2));
  if (rightDenominator > 0) {
    for (int64_t k = p; k <= 98; ++k) {
      w[k + 1] = falloff(w[k], static_cast<uint32_t>((k - p) * (100 - k) * right) / rightDenominator);
    }
  }
  out.total = 0;
  for (int k = 0; k < 100; ++k) {
    out.w[k] = static_cast<uint8_t>(w[k]);
    out.total += static_cast<uint32_t>(w[k]);
  }
  out.left = static_cast<uint8_t>(left);
  out.right = static_cast<uint8_t>(right);
}

// p is 0..99 (99 for a peak at the maximum), left and right 0..100.
const SkewedWeights& SkewedWeightsOf(int p, int left, int right) {
  static SkewedWeights tables[100];
  SkewedWeights& table = tables[p];
  if (table.left != left || table.right != right) FillSkewedWeights(p, left, right, table);
  return table;
}

}  // namespace

void SeedRandomFromTime() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  SeedRandom(static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count()));
}

int32_t RandomTriangular(int32_t minimum, int32_t mode, int32_t maximum) {
  if (!(minimum < mode && mode < maximum)) return mode;

  // Tenths, in 64 bits so that wide ranges cannot overflow.
  const int64_t a = 10 * int64_t{minimum};
  const int64_t m = 10 * int64_t{mode};
  const int64_t b = 10 * int64_t{maximum};
  const int64_t span = b - a;
  const int64_t middle = a + span / 2;

  // Four raw values, reduced by divisors that add up to span + 1: a bell around middle.
  int64_t x = a;
  x += NextRandomValueModulo((span + 2) / 4);
  x += NextRandomValueModulo((span + 3) / 4);
  x += NextRandomValueModulo((span + 1) / 4);
  x += NextRandomValueModulo((span + 4) / 4);

  // Pull x toward the end nearer the mode, to four fifths of its distance from it,
  // at each of n draws that comes out even. x stays within a..b, so the distance is
  // never below 0.
  const int64_t q = NonNegativeQuotient((m - a) * 1000, span / 2);
  if (m <= middle) {
    x = a + static_cast<int64_t>(PulledDistance(x - a, CountEvenDraws(std::min(CountShrinkSteps(q), 20))));
  } else {
    x = b - static_cast<int64_t>(PulledDistance(b - x, CountEvenDraws(CountShrinkSteps(2000 - q))));
  }
  return static_cast<int32_t>(x > 0 ? (x + 4) / 10 : (x - 4) / 10);
}

int32_t RandomSkewed(int32_t minimum, int32_t peak, int32_t maximum, uint8_t leftShape,
                     uint8_t rightShape) {
  if (!(minimum <= peak && peak <= maximum && minimum < maximum)) return peak;
  const int64_t left = std::min<int64_t>(leftShape, 100);
  const int64_t right = std::min<int64_t>(rightShape, 100);

  // 64 bits: a span of a ballpark's capacity times 100,000 does not fit in 32.
  const int64_t span = int64_t{maximum} - minimum;
  const int64_t p = ((int64_t{peak} - minimum) * 100000 / span) * 99 / 100000;

  const SkewedWeights& weights = SkewedWeightsOf(static_cast<int>(p), static_cast<int>(left), static_cast<int>(right));
  const uint8_t* w = weights.w;
  const int64_t total = weights.total;
  const int64_t r = RandomBelow(static_cast<int32_t>(total));
  int c = 0;
  for (int64_t running = w[0]; running < r && c < 99;) running += w[++c];

  // Jitter within the bucket.
  const int32_t unit = static_cast<int32_t>(span / 100);
  int64_t v = c * span / 100;
  if (c == 0) {
    v += RandomBelow(unit);
  } else if (c == 99) {
    v -= RandomBelow(unit);
  } else {
    v += RandomBelow(unit);
    v -= RandomBelow(unit);
  }
  return static_cast<int32_t>(minimum + v);
}

}  // namespace vexo
