// The program's one source of random numbers and the shaped draws built on it.
//
// The generator is a linear congruential one (state = state x 214013 + 2531011,
// value = bits 16..30 of the new state). The number and order of draws is part of
// every caller's behaviour, so nothing else may draw from another source.
#pragma once

#include <cstdint>

namespace vexo {

namespace random_detail {
// The state lives in the header so that the draws, taken thousands of times a
// game, compile inline; only the functions below touch it.
inline uint32_t generatorState = 1;
}  // namespace random_detail

// Sets the generator's state; tests and benchmarks seed explicitly.
inline void SeedRandom(uint32_t seed) { random_detail::generatorState = seed; }
// Seeds from the wall clock in milliseconds, as at start-up.
void SeedRandomFromTime();
// The generator's current state, for tests that count draws.
inline uint32_t RandomState() { return random_detail::generatorState; }

// The next raw value 0..32767.
inline int32_t NextRandomValue() {
  random_detail::generatorState = random_detail::generatorState * 214013u + 2531011u;
  return static_cast<int32_t>((random_detail::generatorState >> 16) & 0x7FFF);
}

// (n x r) >> 15 for the next raw value r: 0..n-1 for n >= 1, 0 for n = 0. Always
// consumes exactly one value.
inline int32_t RandomBelow(int32_t n) {
  // 64-bit product: the result stays in 0..n-1 for every n, not only n <= 65,536.
  return static_cast<int32_t>((int64_t{n} * NextRandomValue()) >> 15);
}

// An integer in minimum..maximum clustered around mode; mode itself, without drawing,
// unless minimum < mode < maximum.
int32_t RandomTriangular(int32_t minimum, int32_t mode, int32_t maximum);

// An integer in minimum..maximum from a 100-bucket histogram peaking at peak, falling
// off with the given steepness on each side (shapes above 100 count as 100). Returns
// peak itself, without drawing, unless minimum <= peak <= maximum and minimum < maximum.
int32_t RandomSkewed(int32_t minimum, int32_t peak, int32_t maximum, uint8_t leftShape,
                     uint8_t rightShape);

}  // namespace vexo
