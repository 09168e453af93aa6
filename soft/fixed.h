// Float-to-integer conversions that stay defined for any input. The pipeline carries
// caller-supplied floats into integers; a plain cast of an out-of-range value is undefined.
#pragma once

#include <cmath>
#include <cstdint>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vexo {

// 16.16 fixed point rounded to nearest. Texture coordinates wrap, so only the low 32 bits
// matter; values beyond the 64-bit range (and NaN) give an unspecified but harmless result.
inline uint32_t ToFixed16(float value) {
  double scaled = double(value) * 65536.0;
#if defined(__SSE2__)
  return uint32_t(_mm_cvtsd_si64(_mm_set_sd(scaled)));
#else
  return std::fabs(scaled) < 9.0e18 ? uint32_t(std::llrint(scaled)) : 0u;
#endif
}

// floor(value) limited to [low, high]; NaN gives low.
inline int32_t FloorClamped(double value, int32_t low, int32_t high) {
  if (!(value >= low)) return low;
  if (value >= high) return high;
  return int32_t(std::floor(value));
}

}  // namespace vexo
