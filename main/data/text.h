// Fixed texts and the text helpers that lower layers share (dates, upper case).
//
// Every writer takes the caller's buffer as a span and never writes past it: a result
// that does not fit is cut short and still NUL-terminated.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace vexo {

// The 62 fixed texts by index: hands, month names, position abbreviations, pitch names.
inline constexpr int kStaticTextCount = 62;
extern const char* const StaticTextTable[kStaticTextCount];

// Season day of the last day of April .. November (day 0 = April 1).
extern const uint8_t SeasonMonthStarts[9];

// Copies text into out (cut to fit, NUL-terminated); returns the characters written.
std::size_t CopyText(const char* text, std::span<char> out);

// Decimal digits without leading zeros ("0" for 0); returns the characters written.
std::size_t FormatUnsigned(uint32_t n, std::span<char> out);

// "APRIL 1" for day 0, "MAY 1" for day 30, "DECEMBER 1" for day 244.
void FormatSeasonDate(unsigned seasonDay, std::span<char> out);
// The same with the short month names ("APR 1").
void FormatShortSeasonDate(unsigned seasonDay, std::span<char> out);

// Turns "a".."z" into capitals in place; returns the length of the text.
std::size_t ToUpperCase(char* text);

// The digits of n with a point before the last `decimals` digits: 1345 with 3 is "1.345",
// 7 with 3 is ".007". With 0 decimals the plain number.
void FormatFixedPoint(uint32_t n, unsigned decimals, std::span<char> out);
// Position code 0..15 as "P", "C", "1B" ...; any other code as "?".
void CopyPositionAbbreviation(unsigned positionCode, std::span<char> out);
// Pitch type 0..9 by name (type 3 has none); the empty text from 10 on.
void CopyPitchTypeName(uint8_t pitchType, std::span<char> out);
// In-place case changes of a NUL-terminated text.
void ToTitleCase(char* text);                   // "NEW YORK" -> "New York"
void CapitalizeAfterSpaceOrPeriod(char* text);  // "A.B. CDE" -> "A.B. Cde"
void ToNameCase(char* text);                    // "MCABC" -> "McAbc", "O'ABC" -> "O'Abc"

}  // namespace vexo
