/*
 * Packs and unpacks byte streams made of literals and copies of earlier bytes. BuildCode turns the
 * run tables into three fixed codes, each kept in one form for decoding and one for sending, so
 * both directions share the same tables. Explode pulls bits through BitReader and copies from its
 * own output. Implode asks MatchFinder for a repeat at each position it reaches, writes a literal
 * or a copy through BitWriter, then enters the positions it passed.
 */
#include "main/ui/implode.h"

#include <algorithm>
#include <array>
#include <bit>

namespace vexo {

namespace {

// Code lengths of the three fixed Huffman codes, in runs: each byte is
// (repeat count - 1) << 4 | code length, for symbols in ascending order.
constexpr uint8_t kLiteralLengthRuns[] = {
    11, 124, 8, 7, 28, 7, 188, 13, 76, 4, 10, 8, 12, 10, 12, 10, 8, 23, 8, 9, 7, 6, 7, 8, 7, 6,
    55, 8, 23, 24, 12, 11, 7, 9, 11, 12, 6, 7, 22, 5, 7, 24, 6, 11, 9, 6, 7, 22, 7, 11, 38, 7,
    9, 8, 25, 11, 8, 11, 9, 12, 8, 12, 5, 38, 5, 38, 5, 11, 7, 5, 6, 21, 6, 10, 53, 8, 7, 24, 10,
    27, 44, 253, 253, 253, 252, 252, 252, 13, 12, 45, 12, 45, 12, 61, 12, 45, 44, 173};
constexpr uint8_t kLengthLengthRuns[] = {2, 35, 36, 53, 38, 23};
constexpr uint8_t kDistanceLengthRuns[] = {2, 20, 53, 230, 247, 151, 248};

// Copy length = base + that many extra bits, by length symbol.
constexpr uint16_t kLengthBase[16] = {3, 2, 4, 5, 6, 7, 8, 9, 10, 12, 16, 24, 40, 72, 136, 264};
constexpr uint8_t kLengthExtraBits[16] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8};
constexpr unsigned kEndLength = 519;
constexpr unsigned kMaxMatchLength = kEndLength - 1;
constexpr int kMaxCodeBits = 13;

// A canonical code whose bits are sent inverted, the first code bit first.
struct HuffmanCode {
  std::array<uint16_t, kMaxCodeBits + 1> countOfLength{};
  std::vector<uint16_t> symbolsInCodeOrder;
  std::vector<uint8_t> length;     // by symbol
  std::vector<uint16_t> sentBits;  // by symbol: the bits in the order they are sent
};

// Symbols of equal length get consecutive code values in ascending symbol order, and the next
// length starts at (first + count) * 2, so the lengths alone determine the whole code.
HuffmanCode BuildCode(std::span<const uint8_t> runs) {
  HuffmanCode code;
  for (uint8_t run : runs) code.length.insert(code.length.end(), (run >> 4) + 1, run & 15);
  const std::size_t symbols = code.length.size();
  for (uint8_t len : code.length) ++code.countOfLength[len];

  std::array<uint16_t, kMaxCodeBits + 2> offset{};
  for (int len = 1; len <= kMaxCodeBits; ++len)
    offset[len + 1] = offset[len] + code.countOfLength[len];
  code.symbolsInCodeOrder.resize(symbols);
  // The placing loop advances this copy, while offset itself is still needed below to find where
  // each length begins.
  std::array<uint16_t, kMaxCodeBits + 2> next = offset;
  for (std::size_t s = 0; s < symbols; ++s)
    code.symbolsInCodeOrder[next[code.length[s]]++] = static_cast<uint16_t>(s);

  // The canonical value of each symbol, then its bits inverted and reversed for sending.
  code.sentBits.resize(symbols);
  uint32_t first = 0;
  for (int len = 1; len <= kMaxCodeBits; ++len) {
    for (uint16_t k = 0; k < code.countOfLength[len]; ++k) {
      uint32_t value = first + k;
      uint16_t sent = 0;
      // Value 3 at length 3 is 011, inverted 100; with the first code bit placed in bit 0, sent
      // becomes 1.
      for (int bit = 0; bit < len; ++bit)
        sent |= static_cast<uint16_t>((((value >> (len - 1 - bit)) & 1) ^ 1) << bit);
      code.sentBits[code.symbolsInCodeOrder[offset[len] + k]] = sent;
    }
    first = (first + code.countOfLength[len]) << 1;
  }
  return code;
}

const HuffmanCode& LiteralCode() {
  static const HuffmanCode code = BuildCode(kLiteralLengthRuns);
  return code;
}
const HuffmanCode& LengthCode() {
  static const HuffmanCode code = BuildCode(kLengthLengthRuns);
  return code;
}
const HuffmanCode& DistanceCode() {
  static const HuffmanCode code = BuildCode(kDistanceLengthRuns);
  return code;
}

class BitReader {
 public:
  explicit BitReader(std::span<const uint8_t> data) : data_(data) {}

  // Takes n (0..16) bits, least significant first; false when the input runs out.
  bool Read(int n, uint32_t& value) {
    // Zero bits succeed with value 0 even at the end of the input, which length symbols without
    // extra bits rely on. At most 15 bits are held when a byte is added, so the 32-bit buffer has
    // room.
    while (count_ < n) {
      if (pos_ == data_.size()) return false;
      buffer_ |= uint32_t{data_[pos_++]} << count_;
      count_ += 8;
    }
    value = buffer_ & ((1u << n) - 1);
    buffer_ >>= n;
    count_ -= n;
    return true;
  }

  // Here first is the lowest code value of the current length and index the number of symbols with
  // shorter codes. In the length code, the sent bits 1, 1 become value 0 at length 2, where first
  // is 0 and count is 1, so symbol 0 is found.
  bool Decode(const HuffmanCode& code, uint32_t& symbol) {
    uint32_t value = 0, first = 0, index = 0;
    for (int len = 1; len <= kMaxCodeBits; ++len) {
      uint32_t bit;
      if (!Read(1, bit)) return false;
      value |= bit ^ 1;
      uint32_t count = code.countOfLength[len];
      if (value - first < count) {
        symbol = code.symbolsInCodeOrder[index + value - first];
        return true;
      }
      index += count;
      first = (first + count) << 1;
      value <<= 1;
    }
    return false;  // the fixed codes are complete, so this is never reached
  }

 private:
  std::span<const uint8_t> data_;
  std::size_t pos_ = 0;
  uint32_t buffer_ = 0;
  int count_ = 0;
};

class BitWriter {
 public:
  explicit BitWriter(std::vector<uint8_t>& out) : out_(out) {}

  // The value must have nothing set above its low n bits, because it is ORed in above the bits
  // still waiting. At most 7 bits wait between calls.
  void Put(uint32_t bits, int n) {
    buffer_ |= bits << count_;
    count_ += n;
    while (count_ >= 8) {
      out_.push_back(static_cast<uint8_t>(buffer_));
      buffer_ >>= 8;
      count_ -= 8;
    }
  }
  void Put(const HuffmanCode& code, unsigned symbol) {
    Put(code.sentBits[symbol], code.length[symbol]);
  }
  void Flush() {
    if (count_ > 0) out_.push_back(static_cast<uint8_t>(buffer_));
    buffer_ = 0;
    count_ = 0;
  }

 private:
  std::vector<uint8_t>& out_;
  uint32_t buffer_ = 0;
  int count_ = 0;
};

// For lengths 2 to 519 exactly one range fits. Length 20 gives symbol 10 with base 16, and
// PutLength then sends the remaining 4 in 3 extra bits.
unsigned LengthSymbol(unsigned length) {
  unsigned s = 0;
  for (unsigned k = 0; k < 16; ++k)
    if (kLengthBase[k] <= length && length < kLengthBase[k] + (1u << kLengthExtraBits[k])) s = k;
  return s;
}

void PutLength(BitWriter& out, unsigned length) {
  unsigned s = LengthSymbol(length);
  out.Put(LengthCode(), s);
  out.Put(length - kLengthBase[s], kLengthExtraBits[s]);
}

// Longest earlier repeat of the bytes at `pos`, through chains of positions that share
// their first three bytes.
class MatchFinder {
 public:
  MatchFinder(std::span<const uint8_t> data, std::size_t window)
      : data_(data),
        window_(window),
        hashBits_(std::clamp<int>(std::bit_width(data.size()), 8, 15)),
        head_(std::size_t{1} << hashBits_, -1),
        previous_(data.size(), -1) {}

  // The new position becomes the head and points to the one before it, so a chain runs from the
  // nearest position to the farthest.
  void Insert(std::size_t pos) {
    if (pos + 3 > data_.size()) return;
    uint32_t h = Hash(pos);
    previous_[pos] = head_[h];
    head_[h] = static_cast<int32_t>(pos);
  }

  // Returns the match length (0 when none of at least 3) and sets distance.
  unsigned Find(std::size_t pos, std::size_t& distance) const {
    if (pos + 3 > data_.size()) return 0;
    const std::size_t limit = std::min<std::size_t>(kMaxMatchLength, data_.size() - pos);
    unsigned best = 0;
    int depth = kMaxChain;
    for (int32_t cand = head_[Hash(pos)]; cand >= 0 && depth-- > 0; cand = previous_[cand]) {
      std::size_t d = pos - static_cast<std::size_t>(cand);
      // The rest of the chain is older still, so nothing further along can lie in the window.
      if (d > window_) break;
      unsigned len = 0;
      while (len < limit && data_[cand + len] == data_[pos + len]) ++len;
      // Different bytes can share a hash, which is why the comparison starts at the first byte.
      // Only a longer match replaces the best, so among equals the smallest distance is kept.
      if (len > best) {
        best = len;
        distance = d;
        if (len == limit) break;
      }
    }
    return best >= 3 ? best : 0;
  }

 private:
  static constexpr int kMaxChain = 48;

  uint32_t Hash(std::size_t pos) const {
    uint32_t v = uint32_t{data_[pos]} << 16 | uint32_t{data_[pos + 1]} << 8 | data_[pos + 2];
    return (v * 2654435761u) >> (32 - hashBits_);
  }

  std::span<const uint8_t> data_;
  std::size_t window_;
  int hashBits_;  // the table grows with the input, up to 32,768 chains
  std::vector<int32_t> head_;
  std::vector<int32_t> previous_;
};

}  // namespace

ExplodeStatus Explode(std::span<const uint8_t> packed, std::vector<uint8_t>& out,
                      std::size_t maxOutput) {
  if (packed.size() < 2) return ExplodeStatus::kTruncated;
  const unsigned literalMode = packed[0];
  const unsigned dictionaryBits = packed[1];
  if (literalMode > 1 || dictionaryBits < 4 || dictionaryBits > 6) return ExplodeStatus::kBadHeader;

  BitReader in(packed.subspan(2));
  const std::size_t start = out.size();
  auto produced = [&] { return out.size() - start; };
  for (;;) {
    uint32_t isCopy;
    if (!in.Read(1, isCopy)) return ExplodeStatus::kTruncated;
    if (!isCopy) {
      uint32_t literal;
      bool ok = literalMode ? in.Decode(LiteralCode(), literal) : in.Read(8, literal);
      if (!ok) return ExplodeStatus::kTruncated;
      // The limit counts only bytes added by this call and is tested when one more is due, so an
      // output of exactly maxOutput bytes can still end with kDone.
      if (produced() >= maxOutput) return ExplodeStatus::kOutputFull;
      out.push_back(static_cast<uint8_t>(literal));
      continue;
    }
    uint32_t symbol, extra, high, low;
    if (!in.Decode(LengthCode(), symbol) || !in.Read(kLengthExtraBits[symbol], extra))
      return ExplodeStatus::kTruncated;
    const unsigned length = kLengthBase[symbol] + extra;
    // No distance follows the end mark, so this test has to come before one is read.
    if (length == kEndLength) return ExplodeStatus::kDone;
    // Copies of two bytes carry only 2 low bits, which limits their distance to 63 * 4 + 3 + 1 =
    // 256.
    const int lowBits = length == 2 ? 2 : static_cast<int>(dictionaryBits);
    if (!in.Decode(DistanceCode(), high) || !in.Read(lowBits, low))
      return ExplodeStatus::kTruncated;
    const std::size_t distance = ((std::size_t{high} << lowBits) | low) + 1;
    // Measured against what this call produced, so a copy cannot reach into bytes that were in the
    // vector before.
    if (distance > produced()) return ExplodeStatus::kBadDistance;
    // The source may overlap the bytes being written, so they are copied one by one: distance 1
    // and length 5 repeat the last byte five times.
    for (unsigned k = 0; k < length; ++k) {
      if (produced() >= maxOutput) return ExplodeStatus::kOutputFull;
      out.push_back(out[out.size() - distance]);
    }
  }
}

std::vector<uint8_t> Implode(std::span<const uint8_t> data, ImplodeLiterals literals,
                             unsigned dictionaryBits) {
  dictionaryBits = std::clamp(dictionaryBits, 4u, 6u);
  const bool ascii = literals == ImplodeLiterals::kAscii;
  std::vector<uint8_t> out = {static_cast<uint8_t>(literals), static_cast<uint8_t>(dictionaryBits)};
  out.reserve(data.size() / 4 + 16);
  BitWriter bits(out);
  MatchFinder finder(data, std::size_t{64} << dictionaryBits);
  std::size_t pos = 0;
  while (pos < data.size()) {
    std::size_t distance = 0;
    // The search comes before pos is inserted; otherwise pos would find itself at distance 0.
    unsigned length = finder.Find(pos, distance);
    if (length == 0) {
      bits.Put(0, 1);
      if (ascii)
        bits.Put(LiteralCode(), data[pos]);
      else
        bits.Put(data[pos], 8);
      finder.Insert(pos++);
      continue;
    }
    bits.Put(1, 1);
    PutLength(bits, length);
    // Distances are sent less one: 70 with 6 dictionary bits is 69, high part 1 and low part 5.
    // Find gives no match of length 2, so the low part has the full dictionary width here.
    const std::size_t d = distance - 1;
    bits.Put(DistanceCode(), static_cast<unsigned>(d >> dictionaryBits));
    bits.Put(static_cast<uint32_t>(d & ((1u << dictionaryBits) - 1)), static_cast<int>(dictionaryBits));
    for (unsigned k = 0; k < length; ++k) finder.Insert(pos++);
  }
  // Empty data gives just the header and this end mark of 1 + 7 + 8 bits, four bytes in all.
  bits.Put(1, 1);
  PutLength(bits, kEndLength);
  bits.Flush();
  return out;
}

}  // namespace vexo
