// Reading the raw bytes of the older families' files: little-endian values at offsets,
// text fields bounded by their width, and the byte view of a record being filled. A
// file is read whole and its size checked first, so every offset lies inside it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

namespace vexo {

class OldBytes {
 public:
  explicit OldBytes(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  std::size_t size() const { return bytes_.size(); }
  uint8_t U8(std::size_t at) const { return bytes_[at]; }
  uint16_t U16(std::size_t at) const { return static_cast<uint16_t>(bytes_[at] | bytes_[at + 1] << 8); }
  uint8_t Low(std::size_t at) const { return bytes_[at] & 15; }
  uint8_t High(std::size_t at) const { return bytes_[at] >> 4; }
  // The text of a field: up to its first NUL, never past its width.
  std::string Text(std::size_t at, std::size_t width) const {
    const auto* first = reinterpret_cast<const char*>(bytes_.data() + at);
    const void* nul = std::memchr(first, 0, width);
    return std::string(first, nul ? static_cast<const char*>(nul) - first : width);
  }
  std::span<const uint8_t> Sub(std::size_t at, std::size_t size) const { return bytes_.subspan(at, size); }
  const uint8_t* Data(std::size_t at) const { return bytes_.data() + at; }

 private:
  std::span<const uint8_t> bytes_;
};

// A record's bytes, for the offsets of a conversion table.
template <typename Record>
uint8_t* RecordBytes(Record& record) {
  return reinterpret_cast<uint8_t*>(&record);
}

inline void PutU16(uint8_t* at, uint16_t value) {
  at[0] = static_cast<uint8_t>(value);
  at[1] = static_cast<uint8_t>(value >> 8);
}
inline uint16_t GetU16(const uint8_t* at) { return static_cast<uint16_t>(at[0] | at[1] << 8); }

// Writes a text into a field of `width` bytes: cut to width - 1 characters, the rest
// of the field zero, so it always ends inside its field.
inline void PutOldText(char* field, std::size_t width, std::string_view text) {
  std::memset(field, 0, width);
  std::memcpy(field, text.data(), text.size() < width - 1 ? text.size() : width - 1);
}
template <std::size_t N>
void PutOldText(char (&field)[N], std::string_view text) {
  PutOldText(field, N, text);
}

}  // namespace vexo
