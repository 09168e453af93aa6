/*
 * Holds the list of known park stems with its lookup, and fills a system record with its starting
 * values.
 */
#include "main/data/system.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace vexo {

// FindStadiumIndex returns positions in this list, so reordering it changes what an index means.
const std::array<std::string_view, kStadiumCount> kStadiumStems = {
    "anaheim", "arlingto", "astrodom", "atlanta",  "busch",    "camden",   "candle",
    "clevelnd", "coors",   "dodger",   "fenway",   "harbrpk",  "sunpkfl",  "kingdme",
    "metrodom", "milwauke", "newcomms", "oakland", "montreal", "3rivers",  "riverfnt",
    "royals",  "shea",     "skydome",  "tiger",    "veterans", "wrigley",  "yankee",
};

namespace {

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  // The four-iterator form also compares lengths, so a mere prefix does not match. The casts are
  // needed because std::tolower is undefined for negative char values.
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

void FillStartingSystemRecord(SystemRecord& record, const std::string& universe) {
  // Saved first because the memset clears the whole record, including this byte.
  uint8_t handOver = record.handOverCode;
  std::memset(&record, 0, sizeof record);
  record.handOverCode = handOver;
  SetNameField(record.currentUniverse, universe);
  // Here 255 stands for no team; the 0 left by the memset would be a team code.
  record.watchedTeam = 255;
  record.userTeam = 255;
  record.chosenTeamA = 255;
  record.chosenTeamB = 255;
  // Option defaults: designated hitter and injuries on, the sound levels of the pre-game
  // page at 80, the three animation levels in the middle, the first announcer voice.
  record.exhibitionDesignatedHitter = 1;
  record.injuriesOn = 1;
  record.gameOptions20[2] = 80;  // byte 22
  record.gameOptions20[3] = 80;  // byte 23
  record.gameOptions20[4] = 80;  // byte 24
  record.gameOptions138[0] = 80;
  record.gameOptions27[0] = 4;
  record.gameOptions27[1] = 4;
  record.gameOptions27[2] = 4;
  record.announcerVoice = 0;
}

}  // namespace vexo
