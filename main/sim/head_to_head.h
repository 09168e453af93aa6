// Head-to-head statistics: the read-only batter-against-pitcher file
// "stats40\hhstats.40" and the game record's cache of it.
#pragma once

#include <cstdint>

#include "main/data/player.h"

namespace vexo {

// The counts of one batter against one pitcher.
struct HeadToHeadCell {
  uint16_t atBats;
  uint8_t hits;  // extra-base hits included
  uint8_t doubles;
  uint8_t triples;
  uint8_t homeRuns;
  uint8_t walks;
  uint8_t strikeouts;
};

inline constexpr uint32_t kNoHeadToHeadIndex = 0xFFFF;

// Opens the file in the working folder, else under the data root; it is mapped, so only
// the pages the games look cells up in are ever read. Without either the game goes on
// and every cell reads as zero. True when opened.
bool OpenHeadToHeadFile();
void CloseHeadToHeadFile();

// The cell of batter b against pitcher p (player indexes); zero when the file is
// closed (dropped), an index is 0xFFFF, the column lies past the row or the row past the file.
HeadToHeadCell ReadHeadToHeadCell(uint32_t batterIndex, uint32_t pitcherIndex);

// Reloads the cache row of a batting side against a new pitcher.
void LoadHeadToHeadForPitcher(int battingSide, const PlayerRecord& pitcher);
// Reloads the cache entry of the order place the player now holds.
void ReloadHeadToHeadForBatter(int side, int slot);
// Reads one cache entry: the batter at a place against a pitcher.
void LoadHeadToHeadEntry(int side, int place, const PlayerRecord& batter, const PlayerRecord& pitcher);

}  // namespace vexo
