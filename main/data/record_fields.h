// Field tables of the records: each record's fields by name, with their place in the
// record and how their bytes read. Editors, text import and export, the older-edition
// converters and the draft go through a table instead of naming every field by hand.
//
// A table is built beside its record with VEXO_RECORD_FIELD, which takes offset and
// width from the struct itself and refuses at compile time a kind that does not fit the
// member's type; RecordFieldsCover then checks that the table names every byte of the
// record once, in order, so a field added to the struct cannot be left out.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "main/base/le.h"

namespace vexo {

enum class FieldKind : uint8_t {
  kText,        // fixed-width text, NUL-padded
  kUnsigned,    // little-endian unsigned integers of the width
  kSigned,      // little-endian signed integers of the width
  kLowNibble,   // bits 0-3 of each byte
  kHighNibble,  // bits 4-7 of each byte, named after the low nibble of the same bytes
  kBlock,       // a nested record or raw bytes, read through its own table
};

struct RecordField {
  std::string_view name;
  uint32_t offset;  // of the first value
  uint32_t width;   // bytes of one value
  uint32_t count;   // values, one after another (1 for a single value)
  FieldKind kind;
};

namespace record_fields_detail {

template <typename T>
using Element = std::remove_all_extents_t<T>;

// The innermost text row of a char array: char[30][15] holds 30 texts of 15.
template <typename T>
struct TextRow {
  static constexpr uint32_t width = 0;
};
template <std::size_t N>
struct TextRow<char[N]> {
  static constexpr uint32_t width = N;
};
template <typename T, std::size_t N>
struct TextRow<T[N]> : TextRow<T> {};

template <typename T>
consteval bool IsUnsignedWord() {
  return std::is_same_v<T, uint8_t> || std::is_same_v<T, le16> || std::is_same_v<T, le32>;
}
template <typename T>
consteval bool IsSignedWord() {
  return std::is_same_v<T, les16> || std::is_same_v<T, les32>;
}

// Not a constant expression: a kind that does not fit its member stops the build here.
inline void KindDoesNotFitTheMember() {}

template <typename Member>
consteval RecordField MakeField(std::string_view name, std::size_t offset, FieldKind kind) {
  using E = Element<Member>;
  uint32_t width = sizeof(E);
  bool fits = false;
  switch (kind) {
    case FieldKind::kText:
      width = TextRow<Member>::width;
      fits = width > 0;
      break;
    case FieldKind::kUnsigned:
      // A statistic split by the opponent's hand is two unsigned words.
      if constexpr (requires { E::words; }) width = sizeof(E::words[0]);
      fits = IsUnsignedWord<E>() || requires { E::words; };
      break;
    case FieldKind::kSigned: fits = IsSignedWord<E>(); break;
    case FieldKind::kLowNibble:
    case FieldKind::kHighNibble: fits = std::is_same_v<E, uint8_t>; break;
    case FieldKind::kBlock: fits = std::is_class_v<E>; break;
  }
  if (!fits) KindDoesNotFitTheMember();
  return RecordField{name, static_cast<uint32_t>(offset), width, static_cast<uint32_t>(sizeof(Member) / width), kind};
}

}  // namespace record_fields_detail

// One entry for `member` of `Record` (a nested member may be named with a dot).
#define VEXO_RECORD_FIELD(Record, member, kind)                                                       \
  ::vexo::record_fields_detail::MakeField<std::remove_reference_t<decltype(std::declval<Record&>().member)>>( \
      #member, offsetof(Record, member), ::vexo::FieldKind::kind)
// Two entries for a byte (or bytes) holding two 4-bit values.
#define VEXO_RECORD_NIBBLES(Record, member, lowName, highName)                                        \
  ::vexo::record_fields_detail::MakeField<std::remove_reference_t<decltype(std::declval<Record&>().member)>>( \
      lowName, offsetof(Record, member), ::vexo::FieldKind::kLowNibble),                              \
      ::vexo::record_fields_detail::MakeField<                                                        \
          std::remove_reference_t<decltype(std::declval<Record&>().member)>>(                         \
          highName, offsetof(Record, member), ::vexo::FieldKind::kHighNibble)

// True when the fields name every byte of a record of `size` bytes once, in order (a high
// nibble shares the bytes of the low nibble before it), and no two share a name.
consteval bool RecordFieldsCover(std::span<const RecordField> fields, std::size_t size) {
  std::size_t next = 0;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const RecordField& f = fields[i];
    const std::size_t bytes = std::size_t{f.width} * f.count;
    if (f.kind == FieldKind::kHighNibble) {
      if (i == 0) return false;
      const RecordField& low = fields[i - 1];
      if (low.kind != FieldKind::kLowNibble || low.offset != f.offset || low.count != f.count) return false;
      continue;
    }
    if (f.offset != next || bytes == 0) return false;
    next += bytes;
    for (std::size_t j = 0; j < i; ++j)
      if (fields[j].name == f.name) return false;
  }
  return next == size;
}

// The field of that name, or null.
const RecordField* FindRecordField(std::span<const RecordField> fields, std::string_view name);

// Value `index` of a number field (unsigned, signed or nibble) of the record's bytes;
// nothing for another kind or an index past the field.
std::optional<int64_t> ReadFieldValue(const void* record, const RecordField& field, uint32_t index = 0);
// Stores a number; false (and nothing written) when the kind is not a number, the index
// is past the field or the value does not fit.
bool WriteFieldValue(void* record, const RecordField& field, int64_t value, uint32_t index = 0);

// Text `index` of a text field, up to its first NUL, never past its width.
std::optional<std::string> ReadFieldText(const void* record, const RecordField& field, uint32_t index = 0);
// Stores a text NUL-padded to the width; false (and nothing written) when it is not a
// text field, the index is past it or the text is wider than the field.
bool WriteFieldText(void* record, const RecordField& field, std::string_view text, uint32_t index = 0);

}  // namespace vexo
