/*
 * Reads and writes single values in a record's raw bytes, guided by a field table entry that gives
 * offset, width, count and kind. A caller looks the entry up by name, then uses the number or the
 * text pair of functions. Kind, index and range are checked before a byte is touched, so a refused
 * write leaves the record unchanged.
 */
#include "main/data/record_fields.h"

#include <algorithm>
#include <cstring>

namespace vexo {

namespace {

bool IsNumber(FieldKind kind) { return kind != FieldKind::kText && kind != FieldKind::kBlock; }

bool IsNibble(FieldKind kind) { return kind == FieldKind::kLowNibble || kind == FieldKind::kHighNibble; }

// Callers check index against the field's count first; nothing here stops it running past the
// field.
const uint8_t* ValueBytes(const void* record, const RecordField& field, uint32_t index) {
  return static_cast<const uint8_t*>(record) + field.offset + std::size_t{index} * field.width;
}

uint8_t* ValueBytes(void* record, const RecordField& field, uint32_t index) {
  return static_cast<uint8_t*>(record) + field.offset + std::size_t{index} * field.width;
}

// The range a number field holds.
std::pair<int64_t, int64_t> ValueRange(const RecordField& field) {
  if (IsNibble(field.kind)) return {0, 15};
  const int bits = 8 * static_cast<int>(field.width);
  // The 64-bit arithmetic leaves room for four-byte fields. Two signed bytes give -32768..32767.
  if (field.kind == FieldKind::kSigned) return {-(int64_t{1} << (bits - 1)), (int64_t{1} << (bits - 1)) - 1};
  return {0, (int64_t{1} << bits) - 1};
}

}  // namespace

// The result points into the caller's table and is valid only as long as that table.
const RecordField* FindRecordField(std::span<const RecordField> fields, std::string_view name) {
  const auto found = std::find_if(fields.begin(), fields.end(), [name](const RecordField& f) { return f.name == name; });
  return found == fields.end() ? nullptr : &*found;
}

std::optional<int64_t> ReadFieldValue(const void* record, const RecordField& field, uint32_t index) {
  if (!IsNumber(field.kind) || index >= field.count) return std::nullopt;
  const uint8_t* bytes = ValueBytes(record, field, index);
  if (field.kind == FieldKind::kLowNibble) return bytes[0] & 0x0F;
  if (field.kind == FieldKind::kHighNibble) return bytes[0] >> 4;
  uint64_t value = 0;
  // Assembling byte by byte makes the result independent of the host's byte order and of
  // alignment.
  for (uint32_t i = 0; i < field.width; ++i) value |= uint64_t{bytes[i]} << (8 * i);
  const int bits = 8 * static_cast<int>(field.width);
  // A set top bit means negative: bytes FE FF read as 65534, less 65536 is -2.
  if (field.kind == FieldKind::kSigned && (value >> (bits - 1)) != 0) return static_cast<int64_t>(value) - (int64_t{1} << bits);
  return static_cast<int64_t>(value);
}

bool WriteFieldValue(void* record, const RecordField& field, int64_t value, uint32_t index) {
  if (!IsNumber(field.kind) || index >= field.count) return false;
  const auto [least, most] = ValueRange(field);
  if (value < least || value > most) return false;
  uint8_t* bytes = ValueBytes(record, field, index);
  // Conversion to unsigned keeps the two's complement bits, so -2 is stored in two bytes as FE FF.
  const auto v = static_cast<uint64_t>(value);
  if (field.kind == FieldKind::kLowNibble) {
    // The mask preserves the neighbouring nibble, which belongs to another field.
    bytes[0] = static_cast<uint8_t>((bytes[0] & 0xF0) | v);
  } else if (field.kind == FieldKind::kHighNibble) {
    bytes[0] = static_cast<uint8_t>((bytes[0] & 0x0F) | (v << 4));
  } else {
    for (uint32_t i = 0; i < field.width; ++i) bytes[i] = static_cast<uint8_t>(v >> (8 * i));
  }
  return true;
}

std::optional<std::string> ReadFieldText(const void* record, const RecordField& field, uint32_t index) {
  if (field.kind != FieldKind::kText || index >= field.count) return std::nullopt;
  const auto* text = reinterpret_cast<const char*>(ValueBytes(record, field, index));
  // A text that fills its field has no NUL, so the width then sets the length.
  const void* nul = std::memchr(text, 0, field.width);
  return std::string(text, nul ? static_cast<const char*>(nul) - text : field.width);
}

bool WriteFieldText(void* record, const RecordField& field, std::string_view text, uint32_t index) {
  if (field.kind != FieldKind::kText || index >= field.count || text.size() > field.width) return false;
  uint8_t* bytes = ValueBytes(record, field, index);
  // Clearing first removes the tail of a longer old text. The new text must not point into this
  // same field, or it would be wiped before the copy.
  std::memset(bytes, 0, field.width);
  std::memcpy(bytes, text.data(), text.size());
  return true;
}

}  // namespace vexo
