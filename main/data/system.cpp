#include "main/data/system.h"

#include <algorithm>
#include <cctype>

namespace vexo {

const std::array<std::string_view, kStadiumCount> kStadiumStems = {
    "anaheim", "arlingto", "astrodom", "atlanta",  "busch",    "camden",   "candle",
    "clevelnd", "coors",   "dodger",   "fenway",   "harbrpk",  "sunpkfl",  "kingdme",
    "metrodom", "milwauke", "newcomms", "oakland", "montreal", "3rivers",  "riverfnt",
    "royals",  "shea",     "skydome",  "tiger",    "veterans", "wrigley",  "yankee",
};

namespace {

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

}  // namespace

uint8_t FindStadiumIndex(std::string_view stem) {
  for (int i = 0; i < kStadiumCount; ++i) {
    if (EqualIgnoringCase(stem, kStadiumStems[i])) return static_cast<uint8_t>(i);
  }
  return 255;
}

}  // namespace vexo
