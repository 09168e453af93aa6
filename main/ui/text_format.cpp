/*
 * Builds short display texts and reads some back. Most writers chain pieces: each call returns the
 * length so far, and Append puts the next piece there within the caller's buffer. FormatThousands
 * and FormatPlayerShortName assemble the text in a local array first and copy it out at the end.
 */
#include "main/ui/text_format.h"

#include <cstring>

namespace vexo {

namespace {

// Appends text at out[n..], cut to fit; returns the new length.
std::size_t Append(std::size_t n, const char* text, std::span<char> out) {
  // An offset beyond the span would be undefined behaviour; held to the size, it gives an empty
  // rest instead.
  return n + CopyText(text, out.subspan(std::min(n, out.size())));
}

std::size_t AppendUnsigned(std::size_t n, uint32_t value, std::span<char> out) {
  return n + FormatUnsigned(value, out.subspan(std::min(n, out.size())));
}


}  // namespace

void FormatCountOrDash(uint32_t n, std::span<char> out) {
  if (n == 0)
    CopyText("-", out);
  else
    FormatUnsigned(n, out);
}

void FormatPercent(uint32_t n, std::span<char> out) {
  Append(FormatUnsigned(n, out), "%", out);
}

void FormatRange(uint32_t a, uint32_t b, std::span<char> out) {
  AppendUnsigned(Append(FormatUnsigned(a, out), "-", out), b, out);
}

void FormatOrdinal(uint32_t n, std::span<char> out) {
  static constexpr int kSuffixByLastDigit[10] = {51, 48, 49, 50, 51, 51, 51, 51, 51, 51};
  // The teens are tested on n itself: 12 takes entry 51, while 22 goes by its last digit to entry
  // 49. 111 is outside the range and ends as a first.
  int suffix = (n >= 10 && n <= 19) ? 51 : kSuffixByLastDigit[n % 10];
  Append(FormatUnsigned(n, out), StaticTextTable[suffix], out);
}

void FormatThousands(int32_t n, std::span<char> out) {
  // Built from the right; a 32-bit value has at most 10 digits and 3 commas.
  char text[16];
  std::size_t pos = sizeof text - 1;
  text[pos] = '\0';
  // Widened before negating, because the lowest int32_t has no positive counterpart in 32 bits.
  int64_t magnitude = n < 0 ? -int64_t{n} : int64_t{n};
  int digits = 0;
  while (magnitude > 0) {
    // A comma goes in only when another digit follows on its left: 1500 is written as 0, 0, 5,
    // comma, 1.
    if (digits > 0 && digits % 3 == 0) text[--pos] = ',';
    text[--pos] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
    ++digits;
  }
  if (n < 0) text[--pos] = '-';
  CopyText(text + pos, out);
}

void CopyHandLetter(uint8_t hand, std::span<char> out) {
  CopyText(StaticTextTable[hand <= 1 ? hand : 2], out);
}

void FormatPitcherRestCode(const PlayerRecord& player, std::span<char> out) {
  const uint8_t restCode = player.daysOut;
  if (restCode <= 128) {
    FormatCountOrDash(restCode, out);
    return;
  }
  // The code is 129 to 255 here, so the count is 1 to 127 and never the dash: 131 gives "3R".
  char count[8];
  FormatCountOrDash(restCode - 128u, count);
  Append(CopyText(count, out), "R", out);
}

void FormatPlayerShortName(const PlayerRecord& player, std::span<char> out) {
  const std::size_t lastLength = FieldLength(player.lastName);
  const std::size_t firstLength = FieldLength(player.firstName);
  char text[13 + 9 + 2];
  std::size_t k = 0;
  if (firstLength + lastLength < 15) {
    std::memcpy(text, player.firstName, firstLength);
    k = firstLength;
  } else if (firstLength > 0) {
    text[k++] = player.firstName[0];
    text[k++] = '.';
  }
  text[k++] = ' ';
  std::memcpy(text + k, player.lastName, lastLength);
  text[k + lastLength] = '\0';
  ToNameCase(text);
  CopyText(text, out);
}

bool IsFigure(const char* text) {
  bool digit = false;
  for (const char* p = text; *p != '\0'; ++p) {
    if (*p >= '0' && *p <= '9')
      digit = true;
    else if (std::strchr("+-.,/:%@ ", *p) == nullptr)
      return false;
  }
  return digit;
}

int32_t ParseSignedInteger(const char* text) {
  bool negative = false;
  bool anyDigit = false;
  uint32_t number = 0;  // unsigned, so an over-long text wraps instead of overflowing
  for (const char* p = text; *p != '\0'; ++p) {
    // A minus anywhere negates the whole number: "11-10" gives -1110.
    if (*p == '-') negative = true;
    if (*p >= '0' && *p <= '9') {
      number = number * 10 + static_cast<uint32_t>(*p - '0');
      anyDigit = true;
    }
  }
  if (!anyDigit) return negative ? 1 : -1;
  return static_cast<int32_t>(negative ? 0u - number : number);
}

}  // namespace vexo
