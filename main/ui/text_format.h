// Conversions of numbers, codes and names into the short texts that screen cells show.
//
// Each writer takes its input and the caller's buffer; the buffer is overwritten, never
// written past (a result that does not fit is cut short), and always NUL-terminated.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "main/data/player.h"
#include "main/data/text.h"

namespace vexo {

// "-" for 0, else the number.
void FormatCountOrDash(uint32_t n, std::span<char> out);
// The number followed by "%".
void FormatPercent(uint32_t n, std::span<char> out);
// "3-5".
void FormatRange(uint32_t a, uint32_t b, std::span<char> out);
// "1ST", "12TH", "22ND", "111ST".
void FormatOrdinal(uint32_t n, std::span<char> out);
// The digits of n with a point before the last `decimals` digits: 1345 with 3 is "1.345",
// 7 with 3 is ".007". With 0 decimals the plain number.
void FormatFixedPoint(uint32_t n, unsigned decimals, std::span<char> out);
// "1,234,567", "-1,500"; 0 gives the empty text.
void FormatThousands(int32_t n, std::span<char> out);

// Position code 0..15 as "P", "C", "1B" ...; any other code as "?".
void CopyPositionAbbreviation(unsigned positionCode, std::span<char> out);
// "L" for 0, "R" for 1, "S" otherwise.
void CopyHandLetter(uint8_t hand, std::span<char> out);
// Pitch type 0..9 by name (type 3 has none); the empty text from 10 on.
void CopyPitchTypeName(uint8_t pitchType, std::span<char> out);
// A pitcher's rest code (daysOut, set by the computer managers): up to 128 as a count or
// "-", above 128 as (code - 128) followed by "R".
void FormatPitcherRestCode(const PlayerRecord& player, std::span<char> out);
// "First Last" when the two names together are shorter than 15 characters, else
// "F. Last", in name case. The name fields are read within their widths.
void FormatPlayerShortName(const PlayerRecord& player, std::span<char> out);

// In-place case changes of a NUL-terminated text.
void ToTitleCase(char* text);                   // "NEW YORK" -> "New York"
void CapitalizeAfterSpaceOrPeriod(char* text);  // "A.B. CDE" -> "A.B. Cde"
void ToNameCase(char* text);                    // "MCABC" -> "McAbc", "O'ABC" -> "O'Abc"

// Every digit in the text, in order, as one number, negated when the text holds a "-";
// a text without digits gives -1, or 1 when it holds a "-".
int32_t ParseSignedInteger(const char* text);

}  // namespace vexo
