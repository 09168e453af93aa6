// The league news log's sentences: each entry of the franchise block's log as up to
// three upper-case lines of about 65 characters.
#pragma once

#include <cstdint>
#include <string>

#include "main/data/franchise.h"
#include "main/gm/sentence_lines.h"

namespace vexo {

constexpr std::size_t kNewsLineLimit = 65;
constexpr int32_t kCareerEndingDays = 255;

// Players of a side: the leading records with a last name, 0..5.
int CountNewsSidePlayers(const PlayerRecord (&side)[kPlayersPerNewsSide]);

// The entry's sentence. An entry that names a team which is not loaded (or a slot
// outside the cache) has no text: three empty lines.
SentenceText ComposeNewsText(const FranchiseBlock& franchise, int index);

// Month and day of a season day ("April 30"), in the date form of the whole program.
std::string FormatNewsDate(int32_t day);

// The pitch's name as the news writes it ("fastball" for 3, 5 and unknown codes).
const char* PitchNameOf(uint8_t pitchCode);

// A zeroed entry of a kind, team and day with side A's first record, as the roster
// moves write them.
void FillNewsEntry(NewsEntry& entry, NewsKind kind, int32_t teamSlot, int32_t day, const PlayerRecord& player);

}  // namespace vexo
