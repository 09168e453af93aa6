// Eight bytes as one word, for tests that look at many byte counters or codes at once.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

namespace vexo {

// 1 in every byte: times a byte value, that value in every byte.
inline constexpr uint64_t kEveryByte = 0x0101010101010101;

// The eight bytes from bytes on, the first as the word's lowest byte on any host.
inline uint64_t ByteWord(const uint8_t* bytes) {
  uint64_t word;
  std::memcpy(&word, bytes, sizeof word);
  if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
  return word;
}

// The word with the top bit of each nonzero byte set and every other bit clear: the
// low seven bits of a byte carry into its top bit only when any of them is set, and
// no carry crosses into the next byte.
inline uint64_t NonzeroByteMarks(uint64_t word) {
  constexpr uint64_t kLow7 = 0x7F7F7F7F7F7F7F7F;
  return (((word & kLow7) + kLow7) | word) & ~kLow7;
}

}  // namespace vexo
