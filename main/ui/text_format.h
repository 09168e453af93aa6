// Conversions of numbers, codes and names into the short texts that screen cells show
// (fixed-point numbers, position and pitch names and the case changes are in text.h).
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
// "1,234,567", "-1,500"; 0 gives the empty text.
void FormatThousands(int32_t n, std::span<char> out);

// "L" for 0, "R" for 1, "S" otherwise.
void CopyHandLetter(uint8_t hand, std::span<char> out);
// A pitcher's rest code (daysOut, set by the computer managers): up to 128 as a count or
// "-", above 128 as (code - 128) followed by "R".
void FormatPitcherRestCode(const PlayerRecord& player, std::span<char> out);
// "First Last" when the two names together are shorter than 15 characters, else
// "F. Last", in name case. The name fields are read within their widths.
void FormatPlayerShortName(const PlayerRecord& player, std::span<char> out);

// A figure: a text that holds a digit and otherwise only the marks numbers are written
// with (sign, point, comma, dash, slash, colon, percent, the half-game mark "@" and
// spaces between), such as "162", ".305", "11-10", "3:05", "-1,500" or "2@". Names and
// words are not figures; a figure is drawn and printed whole, never cut to its box.
bool IsFigure(const char* text);

// Every digit in the text, in order, as one number, negated when the text holds a "-";
// a text without digits gives -1, or 1 when it holds a "-".
int32_t ParseSignedInteger(const char* text);

}  // namespace vexo
