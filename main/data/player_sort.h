// Ordering of the fantasy draft board's pool list: players matching the board's
// group, team and hand filters first, then by the chosen sort column, falling back to
// name order. Nothing is removed; only the row order changes.
#pragma once

#include <cstdint>
#include <vector>

#include "main/data/player.h"

namespace vexo {

enum PoolListKind : uint8_t { kHitterList = 0, kPitcherList = 1 };
constexpr uint8_t kNoPoolFilter = 255;   // group and team filters, sort column
constexpr uint8_t kInfieldGroup = 20;    // hitters: positions 1..5, catcher included
constexpr uint8_t kOutfieldGroup = 21;   // hitters: positions 6..8
constexpr uint8_t kNameSortColumn = 1;

// The draft board's list of pool players (owned and filled by the draft board).
struct DraftPoolList {
  std::vector<int32_t> rows;               // the pool entry k shown in each row
  std::vector<const PlayerRecord*> pool;   // pool entry k is at [k + 1]; [0] is none
  uint8_t listKind = kHitterList;
  uint8_t groupFilter = kNoPoolFilter;     // hitters: position 1..9, 20 or 21; pitchers: role 16..18
  uint8_t teamFilter = kNoPoolFilter;      // compared with the low byte of draftSourceTeam
  uint8_t handFilter = 0;                  // 0 none; 1 left-handed last; 2 right-handed last
  uint8_t sortColumn = kNoPoolFilter;      // 0..9
};

// Outcome of comparing two rows, a listed before b.
enum PoolOrder : int { kKeepOrder = 0, kEqualOrder = 1, kSwapOrder = 2 };

PoolOrder ComparePoolHitters(const DraftPoolList& list, const PlayerRecord& a, const PlayerRecord& b);
PoolOrder ComparePoolPitchers(const DraftPoolList& list, const PlayerRecord& a, const PlayerRecord& b);

// Sorts the rows by the list's kind, filters and sort column.
void SortPlayerList(DraftPoolList& list);

// Redraws the list's scroll bar (which puts the list back at its first row), then sorts.
void RefreshAndSortPlayerList(DraftPoolList& list, void (*drawScrollBar)(DraftPoolList& list));

}  // namespace vexo
