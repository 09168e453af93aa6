/*
 * Builds short texts in buffers the caller owns and changes letter case in place. The span writers
 * all end in CopyText, which does the cutting and the termination, so the others assemble digits
 * in local arrays or append at the count it returned. Dates, positions and pitch types are picked
 * from one flat string table by fixed base indices, which makes its order part of the code.
 */
#include "main/data/text.h"

#include <algorithm>
#include <cstring>

namespace vexo {

// Lookups add to a base index: 3 for long months, 12 for positions, 30 for short months, 52 for
// pitch types. An inserted entry shifts all those behind it.
const char* const StaticTextTable[kStaticTextCount] = {
    "L", "R", "S",
    "APRIL", "MAY", "JUNE", "JULY", "AUGUST", "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER",
    "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH", "OF", "IF", "OF/IF", "C/OF", "C/IF",
    "C/FB",
    ",", "-",
    "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC",
    " ",
    "SLIDER", "SCREWBALL", "SINKER", "SPLIT FINGER", "FORK BALL", "KNUCKLER", "SPIT BALL",
    "PALM BALL",
    "ST", "ND", "RD", "TH",
    "FASTBALL", "CURVEBALL", "CHANGEUP", "", "SLIDER", "SCREWBALL", "SINKER", "SPLIT FINGER",
    "FORK BALL", "KNUCKLER",
};

const uint8_t SeasonMonthStarts[9] = {0, 29, 60, 90, 121, 152, 182, 213, 243};

std::size_t CopyText(const char* text, std::span<char> out) {
  // An empty span has no room even for the NUL, and size() - 1 below would wrap to a huge length.
  if (out.empty()) return 0;
  std::size_t n = std::min(std::strlen(text), out.size() - 1);
  std::memcpy(out.data(), text, n);
  out[n] = '\0';
  return n;
}

std::size_t FormatUnsigned(uint32_t n, std::span<char> out) {
  // Digits from the right into a scratch buffer, so any 32-bit value is whole.
  char digits[11];
  std::size_t count = 0;
  do {
    digits[count++] = static_cast<char>('0' + n % 10);
    n /= 10;
  } while (n != 0);
  char text[11];
  for (std::size_t i = 0; i < count; ++i) text[i] = digits[count - 1 - i];
  text[count] = '\0';
  return CopyText(text, out);
}

namespace {

bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
char ToLower(char c) { return IsUpper(c) ? static_cast<char>(c - 'A' + 'a') : c; }
char ToUpper(char c) { return IsLower(c) ? static_cast<char>(c - 'a' + 'A') : c; }

// The month is the number of month ends lying before the day. Day 29 passes none and is April 30;
// day 30 passes 29 and becomes May 1. April counts from day 0, hence its own formula with + 1.
void FormatDateWithNames(unsigned day, int firstName, std::span<char> out) {
  int month = 0;
  for (int i = 1; i <= 8; ++i)
    if (SeasonMonthStarts[i] < day) ++month;
  unsigned dayOfMonth = month == 0 ? day + 1 : day - SeasonMonthStarts[month];
  std::size_t n = CopyText(StaticTextTable[firstName + month], out);
  n += CopyText(" ", out.subspan(n));
  FormatUnsigned(dayOfMonth, out.subspan(n));
}

}  // namespace

void FormatSeasonDate(unsigned seasonDay, std::span<char> out) {
  FormatDateWithNames(seasonDay, 3, out);
}

void FormatShortSeasonDate(unsigned seasonDay, std::span<char> out) {
  FormatDateWithNames(seasonDay, 30, out);
}

std::size_t ToUpperCase(char* text) {
  std::size_t n = 0;
  for (; text[n] != '\0'; ++n)
    if (text[n] >= 'a' && text[n] <= 'z') text[n] = static_cast<char>(text[n] - 'a' + 'A');
  return n;
}

void FormatFixedPoint(uint32_t n, unsigned decimals, std::span<char> out) {
  char digits[16];
  std::size_t count = FormatUnsigned(n, digits);
  if (decimals == 0) {
    CopyText(digits, out);
    return;
  }
  // A 32-bit number has at most ten digits, so this cap bounds the padding and keeps the result
  // within the array.
  if (decimals > 10) decimals = 10;
  // Left-pad with zeros to the number of decimals, then put the point in front of them;
  // no zero stands before the point.
  char text[24];
  // 12 with 4 decimals has pad 2 and whole 0, giving ".0012"; 1345 with 3 has pad 0 and whole 1.
  std::size_t pad = decimals > count ? decimals - count : 0;
  std::size_t whole = count + pad - decimals;
  std::size_t k = 0;
  for (std::size_t i = 0; i < whole; ++i) text[k++] = digits[i];
  text[k++] = '.';
  for (std::size_t i = 0; i < pad; ++i) text[k++] = '0';
  for (std::size_t i = whole; i < count; ++i) text[k++] = digits[i];
  text[k] = '\0';
  CopyText(text, out);
}


void CopyPositionAbbreviation(unsigned positionCode, std::span<char> out) {
  CopyText(positionCode <= 15 ? StaticTextTable[12 + positionCode] : "?", out);
}


void CopyPitchTypeName(uint8_t pitchType, std::span<char> out) {
  CopyText(pitchType <= 9 ? StaticTextTable[52 + pitchType] : "", out);
}


void ToTitleCase(char* text) {
  for (std::size_t i = 0; text[i] != '\0'; ++i) {
    bool wordStart = i == 0 || text[i - 1] == ' ';
    text[i] = wordStart ? ToUpper(text[i]) : ToLower(text[i]);
  }
}


void CapitalizeAfterSpaceOrPeriod(char* text) {
  for (std::size_t i = 0; text[i] != '\0'; ++i) {
    bool wordStart = i == 0 || text[i - 1] == ' ' || text[i - 1] == '.';
    text[i] = wordStart ? ToUpper(text[i]) : ToLower(text[i]);
  }
}


// Each test looks back at letters this loop has already converted: in "MACABC" the first three
// read "Mac" by the time the fourth is reached, so it stays a capital. The index checks keep the
// look-back inside the text.
void ToNameCase(char* text) {
  for (std::size_t i = 0; text[i] != '\0'; ++i) {
    bool capital = i == 0 ||
                   (i > 1 && (std::strncmp(text + i - 2, "Mc", 2) == 0 ||
                              std::strncmp(text + i - 2, "O'", 2) == 0)) ||
                   (i > 2 && std::strncmp(text + i - 3, "Mac", 3) == 0) ||
                   text[i - 1] == ' ' || text[i - 1] == '.';
    text[i] = capital ? ToUpper(text[i]) : ToLower(text[i]);
  }
}


}  // namespace vexo
