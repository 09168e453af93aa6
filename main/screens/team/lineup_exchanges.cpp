/*
 * Edits the line-ups, benches, reserve list and pitching staff of a TeamRecord in place, mostly by
 * swapping roster slot numbers so that a player who leaves one list takes the place of the one who
 * comes in. Batting orders and field positions are parallel arrays per line-up, so an index found
 * in one serves the other. For the staff, PrepareStaffLists comes first: it sorts the lists and
 * yields the counts by which ExchangeStaffEntries refuses some moves.
 */
#include "main/screens/team/lineup_exchanges.h"

#include <algorithm>
#include <span>
#include <utility>

#include "main/data/roster.h"

namespace vexo {

namespace {

std::span<uint8_t> Entries(uint8_t* first, size_t n) { return {first, n}; }

void ReplaceAll(std::span<uint8_t> entries, uint8_t from, uint8_t to) {
  std::replace(entries.begin(), entries.end(), from, to);
}

bool InBattingOrder(const TeamRecord& team, LineupKind form, uint8_t slot) {
  const uint8_t* order = team.header.battingOrders[form];
  return std::find(order, order + 9, slot) != order + 9;
}

const PlayerRecord& Player(const TeamRecord& team, uint8_t slot) {
  return team.historicalBlock().players[slot];
}

// The range test must stay first, since the later tests use slot as an index.
bool IsValidStaffPitcher(const TeamRecord& team, uint8_t slot) {
  return slot < kPlayersPerBlock && IsSlotInUse(Player(team, slot)) && IsPitcher(Player(team, slot)) &&
         !IsOnReserveList(team, slot);
}

// The closer is treated as a list of one, so the exchange code needs no special case. An unknown
// list gives null and size 0, which StaffSlot turns into null for any index.
uint8_t* StaffEntries(TeamRecord& team, StaffList list, int& size) {
  TeamHeader& h = team.header;
  switch (list) {
    case StaffList::kRotation: size = 5; return h.rotation;
    case StaffList::kLongRelief: size = 8; return h.longRelief;
    case StaffList::kSetupRelief: size = 8; return h.setupRelief;
    case StaffList::kCloser: size = 1; return &h.closer;
  }
  size = 0;
  return nullptr;
}

uint8_t* StaffSlot(TeamRecord& team, StaffEntry entry) {
  int size = 0;
  uint8_t* entries = StaffEntries(team, entry.list, size);
  return entry.index >= 0 && entry.index < size ? entries + entry.index : nullptr;
}

uint8_t CountValid(const TeamRecord& team, std::span<const uint8_t> entries) {
  return static_cast<uint8_t>(
      std::count_if(entries.begin(), entries.end(), [&](uint8_t p) { return IsValidStaffPitcher(team, p); }));
}

uint8_t CountReserves(const TeamRecord& team, std::span<const uint8_t> entries) {
  return static_cast<uint8_t>(
      std::count_if(entries.begin(), entries.end(), [&](uint8_t p) { return IsOnReserveList(team, p); }));
}

// The fixed exchange order the lists have always been sorted in.
void MoveEmptyLast(std::span<uint8_t> entries) {
  // Writing i + 1 < size() keeps an empty span from wrapping the unsigned bound. With E for empty,
  // E 5 E 7 becomes 5 7 E E.
  for (size_t i = 0; i + 1 < entries.size(); ++i)
    for (size_t j = i + 1; j < entries.size(); ++j)
      if (entries[i] == kNoRosterSlot) std::swap(entries[i], entries[j]);
}

// Expects empty entries to be last already and leaves them there. Swapping can reorder the
// reserves: with 1 and 2 on reserve, 1 5 2 6 becomes 5 6 2 1.
void MoveReliefReservesLast(const TeamRecord& team, std::span<uint8_t> entries) {
  for (size_t i = 0; i + 1 < entries.size(); ++i)
    for (size_t j = i + 1; j < entries.size(); ++j)
      if (IsOnReserveList(team, entries[i]) && entries[j] != kNoRosterSlot && !IsOnReserveList(team, entries[j]))
        std::swap(entries[i], entries[j]);
}

// Judges one side of an exchange: pa leaves entry a and pb arrives. The caller asks again with the
// sides reversed.
bool IsRefused(const TeamRecord& team, const StaffCounts& counts, StaffEntry a, uint8_t pa, uint8_t pb) {
  if (a.list == StaffList::kRotation) {
    // A rotation of four valid pitchers may not lose one to an empty entry, while five may drop to
    // four. Nor may a reserve pitcher fill an empty rotation entry.
    if (pb == kNoRosterSlot && counts.rotation == 4) return true;
    if (pa == kNoRosterSlot && IsOnReserveList(team, pb)) return true;
  }
  return a.list == StaffList::kCloser && pb == kNoRosterSlot;
}

}  // namespace

BenchList BuildBenchList(const TeamRecord& team, LineupKind form) {
  BenchList list;
  list.players.fill(kNoRosterSlot);
  for (int slot = 0; slot < kPlayersPerBlock; ++slot) {
    const PlayerRecord& p = team.historicalBlock().players[slot];
    // Pitchers are left out even when they are not batting, so the list holds only position
    // players outside this order.
    if (!IsSlotInUse(p) || IsPitcher(p) || InBattingOrder(team, form, static_cast<uint8_t>(slot))) continue;
    list.players[list.count++] = static_cast<uint8_t>(slot);
  }
  MoveReservePlayersLast(team, list.count, list.players);
  return list;
}

// One swap, not a shift: with 8 as first bench player, 3 6 8 becomes 8 6 3. If he is not in the
// list, nothing changes.
void MoveFirstBenchPlayerToFront(const TeamRecord& team, LineupKind form, BenchList& list) {
  const uint8_t first = team.header.benches[form][0];
  for (int i = 0; i < list.count; ++i)
    for (int j = i; j < list.count; ++j)
      if (list.players[j] == first) std::swap(list.players[i], list.players[j]);
}

int FindPositionSlot(const TeamRecord& team, LineupKind form, uint8_t position) {
  const uint8_t* positions = team.header.fieldPositions[form];
  const uint8_t* found = std::find(positions, positions + 9, position);
  return found == positions + 9 ? -1 : static_cast<int>(found - positions);
}

// Only the positions move; the batters keep their places in the order. Both are looked up before
// the swap, so a failure changes nothing.
bool ExchangePositions(TeamRecord& team, LineupKind form, uint8_t positionA, uint8_t positionB) {
  const int a = FindPositionSlot(team, form, positionA);
  const int b = FindPositionSlot(team, form, positionB);
  if (a < 0 || b < 0) return false;
  std::swap(team.header.fieldPositions[form][a], team.header.fieldPositions[form][b]);
  return true;
}

// slot must be 0..8. The batter who comes in inherits the field position of that slot, as
// fieldPositions is not touched.
void BringInAtSlot(TeamRecord& team, LineupKind form, int slot, uint8_t newcomer) {
  TeamHeader& h = team.header;
  const uint8_t outgoing = h.battingOrders[form][slot];
  if (IsOnReserveList(team, newcomer)) {
    ReplaceAll(Entries(h.reserves, kReserveEntries), newcomer, outgoing);
    // An empty slot has no one to replace elsewhere: every empty entry would take him.
    if (outgoing == kNoRosterSlot) {
      h.battingOrders[form][slot] = newcomer;
      return;
    }
    // The reserve list belongs to the whole team, so the outgoing player, now on it, must give way
    // in every line-up's order and bench. The entries are bytes, so sizeof is also their number.
    ReplaceAll(Entries(&h.battingOrders[0][0], sizeof h.battingOrders), outgoing, newcomer);
    ReplaceAll(Entries(&h.benches[0][0], sizeof h.benches), outgoing, newcomer);
    return;
  }
  // Both stay active, so only this line-up changes: with bench 3 6 8, bringing in 6 for batter 2
  // leaves 3 2 8.
  ReplaceAll(Entries(h.benches[form], 7), newcomer, outgoing);
  h.battingOrders[form][slot] = newcomer;
}

bool BringInAtPosition(TeamRecord& team, LineupKind form, uint8_t position, uint8_t newcomer) {
  const int slot = FindPositionSlot(team, form, position);
  if (slot < 0) return false;
  BringInAtSlot(team, form, slot, newcomer);
  return true;
}

// Searches entries 1..6 only, so a player who is already first, absent or empty leaves the bench
// as it is.
void RestoreFirstBenchPlayer(TeamRecord& team, LineupKind form, uint8_t player) {
  uint8_t* bench = team.header.benches[form];
  uint8_t* found = std::find(bench + 1, bench + 7, player);
  if (player != kNoRosterSlot && found != bench + 7) std::swap(*found, bench[0]);
}

// Order and position move together, so each batter keeps his field position, unlike in
// ExchangePositions.
void ExchangeBattingSlots(TeamRecord& team, LineupKind form, int slotA, int slotB) {
  std::swap(team.header.battingOrders[form][slotA], team.header.battingOrders[form][slotB]);
  std::swap(team.header.fieldPositions[form][slotA], team.header.fieldPositions[form][slotB]);
}

void MakeFirstBenchPlayer(TeamRecord& team, LineupKind form, uint8_t newcomer) {
  TeamHeader& h = team.header;
  const uint8_t old = h.benches[form][0];
  if (IsOnReserveList(team, newcomer))
    ReplaceAll(Entries(h.reserves, kReserveEntries), newcomer, old);
  else
    ReplaceAll(Entries(h.benches[form], 7), newcomer, old);
  // Needed after the replacement, which only puts the old player in the newcomer's place: bench 4
  // 9 7 with newcomer 7 becomes 4 9 4, then 7 9 4.
  h.benches[form][0] = newcomer;
}

StaffCounts PrepareStaffLists(TeamRecord& team) {
  TeamHeader& h = team.header;
  StaffCounts counts;
  counts.rotation = CountValid(team, h.rotation);
  counts.longRelief = CountValid(team, h.longRelief);
  counts.setupRelief = CountValid(team, h.setupRelief);
  MoveEmptyLast(h.rotation);
  for (std::span<uint8_t> relief : {std::span<uint8_t>(h.longRelief), std::span<uint8_t>(h.setupRelief)}) {
    // Empty entries go last first, because the reserve sort skips them and relies on that.
    MoveEmptyLast(relief);
    MoveReliefReservesLast(team, relief);
  }
  // Valid pitchers exclude reserves, so no one is counted twice: 5 valid and 2 on reserve total 7.
  counts.longTotal = static_cast<uint8_t>(counts.longRelief + CountReserves(team, h.longRelief));
  counts.setupTotal = static_cast<uint8_t>(counts.setupRelief + CountReserves(team, h.setupRelief));
  return counts;
}

uint8_t StaffPitcher(const TeamRecord& team, StaffEntry entry) {
  // The cast only lets the lookup be shared; nothing is written through the pointer.
  const uint8_t* slot = StaffSlot(const_cast<TeamRecord&>(team), entry);
  return slot != nullptr ? *slot : kNoRosterSlot;
}

// counts must describe the lists as they stand; they are not updated here.
bool ExchangeStaffEntries(TeamRecord& team, const StaffCounts& counts, StaffEntry a, StaffEntry b) {
  uint8_t* slotA = StaffSlot(team, a);
  uint8_t* slotB = StaffSlot(team, b);
  if (slotA == nullptr || slotB == nullptr) return false;
  const uint8_t pa = *slotA, pb = *slotB;
  if (IsRefused(team, counts, a, pa, pb) || IsRefused(team, counts, b, pb, pa)) return false;
  *slotA = pb;
  *slotB = pa;
  // Reserve status stays with the place, not the pitcher: exchanging reserve 12 with active 20
  // puts 20 on the reserve list. With an empty side this is skipped, so no empty number enters the
  // list or is replaced in it.
  if (pa != kNoRosterSlot && pb != kNoRosterSlot) {
    for (uint8_t& r : team.header.reserves) {
      if (r == pa)
        r = pb;
      else if (r == pb)
        r = pa;
    }
  }
  return true;
}

}  // namespace vexo
