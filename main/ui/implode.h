// The PKWARE "implode" compressed format: packed pictures and overlays are stored in it.
//
// A stream starts with two bytes: the literal mode (0 literals as plain bytes, 1 literals
// Huffman-coded for text) and the dictionary size in bits (4, 5 or 6: 1, 2 or 4 KB of
// history). Then, least significant bit first, each token is a 0 bit and a literal or a
// 1 bit, a coded length 2..518 and a coded distance; the length 519 ends the stream.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace vexo {

enum class ExplodeStatus {
  kDone,          // the end code was read
  kTruncated,     // the input ran out before the end code
  kBadHeader,     // unknown literal mode or dictionary size
  kBadDistance,   // a copy reaches before the start of the output
  kOutputFull,    // the output reached its limit; the rest of the stream was not decoded
};

// Unpacks `packed` and appends the bytes to `out`, keeping at most `maxOutput` bytes.
// Never reads outside `packed`; on any status, what was unpacked before stopping stays in
// `out`.
ExplodeStatus Explode(std::span<const uint8_t> packed, std::vector<uint8_t>& out,
                      std::size_t maxOutput);

enum class ImplodeLiterals : uint8_t { kBinary = 0, kAscii = 1 };

// Packs `data` into an implode stream that finds repeats within the dictionary.
// dictionaryBits is 4, 5 or 6 (clamped to that range).
std::vector<uint8_t> Implode(std::span<const uint8_t> data,
                             ImplodeLiterals literals = ImplodeLiterals::kBinary,
                             unsigned dictionaryBits = 6);

}  // namespace vexo
