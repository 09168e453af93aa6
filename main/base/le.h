// Little-endian integers of alignment 1 for record layouts.
//
// Records are read and written as raw bytes, so every member must have
// alignment 1: no padding, no unaligned access, same layout on every host.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

namespace vexo {

template <typename T>
struct LittleEndian {
  static_assert(std::is_integral_v<T>);
  using value_type = T;
  uint8_t bytes[sizeof(T)];

  // On a little-endian host the bytes are the value: one plain load or store, which the
  // compiler does not always make of the byte loop (it shuffles bytes into merged stores).
  constexpr T get() const {
    if (!std::is_constant_evaluated() && std::endian::native == std::endian::little) {
      T value;
      std::memcpy(&value, bytes, sizeof value);
      return value;
    }
    std::make_unsigned_t<T> v = 0;
    for (size_t i = 0; i < sizeof(T); ++i) v |= std::make_unsigned_t<T>(bytes[i]) << (8 * i);
    return static_cast<T>(v);
  }
  constexpr void set(T value) {
    if (!std::is_constant_evaluated() && std::endian::native == std::endian::little) {
      std::memcpy(bytes, &value, sizeof value);
      return;
    }
    auto v = static_cast<std::make_unsigned_t<T>>(value);
    for (size_t i = 0; i < sizeof(T); ++i) bytes[i] = static_cast<uint8_t>(v >> (8 * i));
  }
};

using le16 = LittleEndian<uint16_t>;
using le32 = LittleEndian<uint32_t>;
using les16 = LittleEndian<int16_t>;
using les32 = LittleEndian<int32_t>;

static_assert(sizeof(le16) == 2 && alignof(le16) == 1);
static_assert(sizeof(le32) == 4 && alignof(le32) == 1);

// Reads a fixed-width text field: stops at the first NUL or at the field's width,
// never running into the next field.
template <size_t N>
inline std::size_t FieldLength(const char (&field)[N]) {
  const void* nul = std::memchr(field, 0, N);
  return nul ? static_cast<const char*>(nul) - field : N;
}

// The same field as a string.
template <size_t N>
inline std::string FieldString(const char (&field)[N]) {
  return std::string(field, FieldLength(field));
}

// The 15-byte name fields of the system and universe records (universe folder, display
// name): written zero-padded with at most 14 characters (FieldString reads them).
inline void SetNameField(char (&field)[15], std::string_view text) {
  std::memset(field, 0, sizeof field);
  std::memcpy(field, text.data(), text.size() < sizeof field - 1 ? text.size() : sizeof field - 1);
}

}  // namespace vexo
