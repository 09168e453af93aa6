// The exchange rules of the line-up and staff screens, on a TeamRecord and apart from any
// screen: the bench list the line-up screens show, the starting defense and batting
// order exchanges, and the rotation and bullpen lists with their refusals.
//
// Players are roster slots 0..39 of the historical block; 255 is an empty entry.
#pragma once

#include <array>
#include <cstdint>

#include "main/data/team.h"

namespace vexo {

// Every named fielder who is not among the nine of one line-up, in slot order, reserves
// last.
struct BenchList {
  std::array<uint8_t, kPlayersPerBlock> players{};
  uint8_t count = 0;
  uint8_t At(uint32_t index) const { return index < count ? players[index] : kNoRosterSlot; }
};
BenchList BuildBenchList(const TeamRecord& team, LineupKind form);
// The line-up's first bench player to the front of the list; the rest keep their order
// around him as the exchange order leaves them.
void MoveFirstBenchPlayerToFront(const TeamRecord& team, LineupKind form, BenchList& list);

// The batting slot 0..8 of the line-up that plays field position 1..9; -1 for none.
int FindPositionSlot(const TeamRecord& team, LineupKind form, uint8_t position);

// Two positions change players; the batting order stays. False, and nothing changed, when
// the line-up holds either position in none of its nine slots.
bool ExchangePositions(TeamRecord& team, LineupKind form, uint8_t positionA, uint8_t positionB);
// `newcomer` takes over batting slot `slot`. A reserve replaces the outgoing player in all
// four line-ups and benches and sends him to the reserve list; anyone else takes the slot
// and the outgoing player takes his entry in this line-up's bench.
void BringInAtSlot(TeamRecord& team, LineupKind form, int slot, uint8_t newcomer);
// As BringInAtSlot for the slot that plays `position`; false and nothing changed when no
// slot of the line-up plays it.
bool BringInAtPosition(TeamRecord& team, LineupKind form, uint8_t position, uint8_t newcomer);
// The line-up's first bench player exchanges places with `player` when he is one of the
// other bench entries (undoes the bench reordering an exchange or ADVISE causes).
void RestoreFirstBenchPlayer(TeamRecord& team, LineupKind form, uint8_t player);

// Two batting slots exchange their players with their positions.
void ExchangeBattingSlots(TeamRecord& team, LineupKind form, int slotA, int slotB);
// `newcomer` becomes the first bench player; the old one takes his reserve entry (a
// reserve newcomer) or his entries in this line-up's bench.
void MakeFirstBenchPlayer(TeamRecord& team, LineupKind form, uint8_t newcomer);

// The rotation and relief lists after PrepareStaffLists: valid entries are named pitchers
// off the reserve list; a relief list's total counts its reserves too.
struct StaffCounts {
  uint8_t rotation = 0;
  uint8_t longRelief = 0;
  uint8_t setupRelief = 0;
  uint8_t longTotal = 0;
  uint8_t setupTotal = 0;
};
enum class StaffList : uint8_t { kRotation, kLongRelief, kSetupRelief, kCloser };
struct StaffEntry {
  StaffList list;
  int index;  // into the list (0 for the closer)
};

// Counts the valid entries, moves empty rotation and relief entries to the end and the
// reserves behind the others in each relief list.
StaffCounts PrepareStaffLists(TeamRecord& team);
// The pitcher of one entry; 255 for an empty one or an index past the list.
uint8_t StaffPitcher(const TeamRecord& team, StaffEntry entry);
// The two entries exchange pitchers, and two pitchers their reserve status. Refused (false,
// nothing changed) when it would leave the rotation with three valid starters, put a
// reserve into an empty rotation entry or empty the closer.
bool ExchangeStaffEntries(TeamRecord& team, const StaffCounts& counts, StaffEntry a, StaffEntry b);

}  // namespace vexo
