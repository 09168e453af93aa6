/*
 * Finds a generator state from which the next draws fall in the wanted ranges. ScriptDraws fixes
 * the first raw value, steps the generator backwards with the multiplier's inverse to get a seed,
 * and replays the whole list from it until one fits. The state after the replay is kept for
 * StateAfterScript, and the seed is then set again because the replay used up the draws.
 */
#include "sim/scripted_random.h"

#include <gtest/gtest.h>

#include <vector>

#include "main/data/random.h"

namespace vexo::testing {

namespace {

constexpr uint32_t kMultiplier = 214013u;
constexpr uint32_t kIncrement = 2531011u;

uint32_t after_script = 0;

uint32_t Inverse(uint32_t a) {
  // This needs an odd a: a x a is 1 modulo 8, so the start already has three correct bits.
  uint32_t inverse = a;  // Newton's iteration doubles the correct low bits each step
  for (int i = 0; i < 5; ++i) inverse *= 2 - a * inverse;
  return inverse;
}

bool Matches(const std::vector<Draw>& draws) {
  for (const Draw& d : draws) {
    const int value = RandomBelow(d.bound);
    if (value < d.low || value > d.high) return false;
  }
  return true;
}

}  // namespace

void ScriptDraws(std::initializer_list<Draw> list) {
  const std::vector<Draw> draws(list);
  ASSERT_FALSE(draws.empty());
  const uint32_t inverse = Inverse(kMultiplier);
  const Draw& first = draws.front();
  // Raw values whose first draw lands in range; then every free bit of the state.
  for (uint32_t raw = 0; raw < 32768; ++raw) {
    const int value = static_cast<int>((int64_t{first.bound} * raw) >> 15);
    if (value < first.low || value > first.high) continue;
    for (uint32_t free = 0; free < (1u << 17); ++free) {
      // The raw draw is bits 16 to 30; the other 17 bits do not affect it and are free to vary.
      const uint32_t next = (raw << 16) | (free & 0xFFFF) | ((free >> 16) << 31);
      const uint32_t seed = (next - kIncrement) * inverse;
      SeedRandom(seed);
      if (!Matches(draws)) continue;
      after_script = RandomState();
      SeedRandom(seed);
      return;
    }
  }
  FAIL() << "no seed gives the scripted draws";
}

uint32_t StateAfterScript() { return after_script; }

}  // namespace vexo::testing
