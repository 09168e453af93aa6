/*
 * Puts the draft board's rows in order through a chain of rules, each consulted only when the one
 * before leaves a pair undecided: pitcher or not, group, team, hand, then a numeric key for the
 * sort column. The two comparators share the team, hand and key rules and differ in their keys and
 * in what the group filter is matched against. SortPlayerList picks one by list kind and swaps row
 * entries in place, leaving the pool itself untouched. Without a numeric column, a second pass
 * puts tied rows in name order.
 */
#include "main/data/player_sort.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "main/data/roster.h"
#include "main/data/stats.h"

namespace vexo {

namespace {

uint8_t TeamByte(const PlayerRecord& p) { return static_cast<uint8_t>(p.draftSourceTeam.get() & 0xFF); }

bool InPositions(const PlayerRecord& p, int first, int last) {
  return p.position1 >= first && p.position1 <= last;
}

// Larger keys sort first, so a column that should run upward is subtracted from a constant:
// position 2 gives 7 and position 8 gives 1, which lists position 2 first.
int64_t HitterKey(const DraftPoolList& list, const PlayerRecord& p) {
  switch (list.sortColumn) {
    case 0: return p.salary.get();
    case 2: return 9 - int64_t{p.position1};
    case 3: {
      static constexpr int64_t kSideKey[3][3] = {{0, 1, 2}, {0, 2, 1}, {2, 0, 1}};  // [filter][side]
      // A filter above 2 reads the unfiltered row rather than running past the table, in step with
      // HandRule, which ignores such a value.
      return kSideKey[list.handFilter <= 2 ? list.handFilter : 0][BatsSide(p)];
    }
    case 4: return CountAtBats(p, kBothSplits);
    case 5: return ComputeBattingAverage(p, kBothSplits);
    case 6: return ComputeOnBaseAverage(p, kBothSplits);
    case 7: return ComputeSluggingAverage(p, kBothSplits);
    case 8: return CountHomeRuns(p, kBothSplits);
    case 9: return p.stolenBases.get();
    default: return 0;  // name order
  }
}

int64_t PitcherKey(const DraftPoolList& list, const PlayerRecord& p) {
  const int64_t wins = p.wins.get(), losses = p.losses.get();
  switch (list.sortColumn) {
    case 0: return p.salary.get();
    case 2: {
      static constexpr int64_t kHandKey[3][2] = {{0, 1}, {0, 2}, {2, 0}};  // [filter][throws]
      return kHandKey[list.handFilter <= 2 ? list.handFilter : 0][ThrowsHand(p)];
    }
    case 3: return p.inningsPitched.get();
    // Low averages lead: a figure of 350 gives 65185 and 420 gives 65115.
    case 4: return 65535 - int64_t{ComputeEarnedRunAverage(p)};
    case 5: return RatioPerThousand(static_cast<uint32_t>(wins), static_cast<uint32_t>(wins + losses));
    case 6: return p.saves.get();
    case 7: return p.strikeoutsPitched.get(kBothSplits);
    case 8: return 65535 - int64_t{p.walksAllowed.get(kBothSplits)};
    case 9: return p.endurance;
    default: return 0;
  }
}

// Ties are reported apart from kKeepOrder because SortPlayerList needs them to find the runs it
// puts in name order.
PoolOrder CompareKeys(int64_t a, int64_t b) {
  if (a == b) return kEqualOrder;
  return b > a ? kSwapOrder : kKeepOrder;
}

// Players on the team filter's team first.
bool TeamRule(const DraftPoolList& list, const PlayerRecord& a, const PlayerRecord& b, PoolOrder& order) {
  // A false result leaves order unset, so callers may read it only after true.
  if (list.teamFilter == kNoPoolFilter || TeamByte(a) == TeamByte(b)) return false;
  if (TeamByte(a) == list.teamFilter) return order = kKeepOrder, true;
  if (TeamByte(b) == list.teamFilter) return order = kSwapOrder, true;
  return false;
}

// The hand filter moves players of the filtered hand (1 left, 2 right) behind the others.
bool HandRule(uint8_t filter, int handA, int handB, int left, int right, PoolOrder& order) {
  if (filter == 0 || handA == handB) return false;
  // Two different hands can both miss the filtered one; such a pair is left to the sort column.
  const int last = filter == 1 ? left : filter == 2 ? right : -1;
  if (last < 0) return false;
  if (handA == last) return order = kSwapOrder, true;
  if (handB == last) return order = kKeepOrder, true;
  return false;
}

const PlayerRecord& RecordOfRow(const DraftPoolList& list, int32_t entry) {
  // Stands in for null pointers and entries outside the pool, so comparators need no check of
  // their own. It is static because the returned reference outlives the call.
  static const PlayerRecord kNoPlayer{};
  // Adding in 64 bits keeps the largest int32_t entry from overflowing. Entry -1 gives index 0,
  // the slot for none, and is rejected below.
  const int64_t index = int64_t{entry} + 1;
  if (index < 1 || index >= static_cast<int64_t>(list.pool.size()) || list.pool[index] == nullptr)
    return kNoPlayer;
  return *list.pool[index];
}

// Surname, then given name, byte by byte as unsigned values.
int CompareNames(const PlayerRecord& a, const PlayerRecord& b) {
  const int last = std::memcmp(a.lastName, b.lastName, sizeof a.lastName);
  return last != 0 ? last : std::memcmp(a.firstName, b.firstName, sizeof a.firstName);
}

void SortRowsByName(DraftPoolList& list, size_t start, size_t end) {
  for (size_t i = start; i + 1 < end; ++i)
    for (size_t j = i + 1; j < end; ++j)
      if (CompareNames(RecordOfRow(list, list.rows[j]), RecordOfRow(list, list.rows[i])) < 0)
        std::swap(list.rows[i], list.rows[j]);
}

}  // namespace

PoolOrder ComparePoolHitters(const DraftPoolList& list, const PlayerRecord& a, const PlayerRecord& b) {
  // Two pitchers give kKeepOrder, not a tie, so behind the hitters each forms a run of its own and
  // is not sorted by name.
  if (IsPitcher(b)) return kKeepOrder;
  if (IsPitcher(a)) return kSwapOrder;
  const uint8_t g = list.groupFilter;
  if (g != kNoPoolFilter && a.position1 != b.position1) {
    if (g == kInfieldGroup || g == kOutfieldGroup) {
      // Only membership decides, so that the group's own members of different
      // positions are still ordered by the sort column among themselves.
      const int first = g == kInfieldGroup ? kCatcher : kLeftField;
      const int last = g == kInfieldGroup ? kShortstop : kRightField;
      // With the infield filter, a at position 7 and b at position 3 differ in membership, so b
      // moves ahead.
      const bool inA = InPositions(a, first, last), inB = InPositions(b, first, last);
      if (inA != inB) return inA ? kKeepOrder : kSwapOrder;
    } else {
      if (a.position1 == g) return kKeepOrder;
      if (b.position1 == g) return kSwapOrder;
    }
  }
  PoolOrder order;
  if (TeamRule(list, a, b, order)) return order;
  if (HandRule(list.handFilter, BatsSide(a), BatsSide(b), kBatsLeft, kBatsRight, order)) return order;
  if (list.sortColumn == kNoPoolFilter) return kEqualOrder;
  return CompareKeys(HitterKey(list, a), HitterKey(list, b));
}

PoolOrder ComparePoolPitchers(const DraftPoolList& list, const PlayerRecord& a, const PlayerRecord& b) {
  if (!IsPitcher(b)) return kKeepOrder;
  if (!IsPitcher(a)) return kSwapOrder;
  const uint8_t g = list.groupFilter;
  const PitcherRole roleA = ClassifyPitcherRole(a), roleB = ClassifyPitcherRole(b);
  if (g != kNoPoolFilter && roleA != roleB) {
    if (roleA == g) return kKeepOrder;
    if (roleB == g) return kSwapOrder;
  }
  PoolOrder order;
  if (TeamRule(list, a, b, order)) return order;
  if (HandRule(list.handFilter, ThrowsHand(a), ThrowsHand(b), kThrowsLeft, kThrowsRight, order)) return order;
  if (list.sortColumn == kNoPoolFilter) return kEqualOrder;
  return CompareKeys(PitcherKey(list, a), PitcherKey(list, b));
}

void SortPlayerList(DraftPoolList& list) {
  const auto compare = list.listKind == kPitcherList ? ComparePoolPitchers : ComparePoolHitters;
  auto compareRows = [&](size_t i, size_t j) {
    return compare(list, RecordOfRow(list, list.rows[i]), RecordOfRow(list, list.rows[j]));
  };
  const size_t n = list.rows.size();
  // Exchange sort: row i meets each later row and swaps at once, n(n-1)/2 comparisons in all, or
  // 4,950 for 100 rows. It is not stable, so rows tied on a numeric column may change their
  // relative order.
  for (size_t i = 0; i + 1 < n; ++i)
    for (size_t j = i + 1; j < n; ++j)
      if (compareRows(i, j) == kSwapOrder) std::swap(list.rows[i], list.rows[j]);
  if (list.sortColumn != kNoPoolFilter && list.sortColumn != kNameSortColumn) return;
  // Runs of rows that compare equal to their first row go into name order.
  for (size_t start = 0; start < n;) {
    // The sort above has made tied rows neighbours, so a run ends at the first row that does not
    // tie with start.
    size_t end = start + 1;
    while (end < n && compareRows(start, end) == kEqualOrder) ++end;
    if (end - start > 1) SortRowsByName(list, start, end);
    start = end;
  }
}

void RefreshAndSortPlayerList(DraftPoolList& list, void (*drawScrollBar)(DraftPoolList& list)) {
  if (drawScrollBar != nullptr) drawScrollBar(list);
  SortPlayerList(list);
}

}  // namespace vexo
