// 64-bit FNV-1a folded over byte ranges: the guard tests pin whole runs by the bytes they
// leave behind, so any change in the number or order of random draws or in a recorded
// byte shows.
#pragma once

#include <cstddef>
#include <cstdint>

namespace vexo::testing {

class Digest {
 public:
  void Add(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const uint8_t*>(data);
    for (std::size_t i = 0; i < size; ++i) value_ = (value_ ^ bytes[i]) * 0x100000001B3ull;
  }
  void Add(uint32_t word) { Add(&word, sizeof word); }
  uint64_t value() const { return value_; }

 private:
  uint64_t value_ = 0xCBF29CE484222325ull;
};

}  // namespace vexo::testing
