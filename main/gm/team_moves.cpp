/*
 * Moves a player's records between roster slots and edits the slot numbers in a team's lists, as
 * two separate jobs. Taking or putting records leaves the lists alone, and changing the lists
 * moves no records, so a caller that needs both must do both. Whether a slot is occupied is
 * decided by the last name in the historical block alone.
 */
#include "main/gm/team_moves.h"

#include <algorithm>
#include <cstring>


namespace vexo {

namespace {

template <std::size_t N>
void ReplaceIn(uint8_t (&list)[N], uint8_t from, uint8_t to) {
  std::replace(std::begin(list), std::end(list), from, to);
}

// Applies the replacement to every roster-slot list of the header.
void ReplaceInTeamLists(TeamHeader& h, uint8_t from, uint8_t to) {
  for (auto& order : h.battingOrders) ReplaceIn(order, from, to);
  for (auto& bench : h.benches) ReplaceIn(bench, from, to);
  ReplaceIn(h.rotation, from, to);
  ReplaceIn(h.longRelief, from, to);
  ReplaceIn(h.setupRelief, from, to);
  ReplaceIn(h.reserves, from, to);
  if (h.closer == from) h.closer = to;
}

}  // namespace

bool HoldsPlayer(const TeamRecord& team, uint8_t slot) {
  return slot < kPlayersPerBlock && team.historicalBlock().players[slot].lastName[0] != 0;
}

uint8_t FindFreeRosterSlot(const TeamRecord& team) {
  for (uint8_t slot = 0; slot < kPlayersPerBlock; ++slot)
    if (team.historicalBlock().players[slot].lastName[0] == 0) return slot;
  return kNoRosterSlot;
}

void CopyPlayerRecords(const TeamRecord& team, uint8_t slot, PlayerRecords& out) {
  for (int b = 0; b < kBlocksPerTeam; ++b) out[b] = team.blocks[b].players[slot];
}

void TakePlayerRecords(TeamRecord& team, uint8_t slot, PlayerRecords& out) {
  CopyPlayerRecords(team, slot, out);
  // Zeroing empties the last name too, so the slot counts as free from here on. The copy must come
  // first, or the player would be lost.
  for (PlayerBlock& block : team.blocks) std::memset(&block.players[slot], 0, sizeof(PlayerRecord));
}

// Overwrites whatever the slot held, so an occupant worth keeping must be taken out beforehand.
void PutPlayerRecords(TeamRecord& team, uint8_t slot, const PlayerRecords& records) {
  for (int b = 0; b < kBlocksPerTeam; ++b) team.blocks[b].players[slot] = records[b];
}

void SetPlayerTeamCode(TeamRecord& team, uint8_t slot, uint8_t code) {
  for (PlayerBlock& block : team.blocks) block.players[slot].teamCode = code;
}

void AddToReserveList(TeamRecord& team, uint8_t slot) {
  uint8_t* place = std::find(std::begin(team.header.reserves), std::end(team.header.reserves), kNoRosterSlot);
  if (place != std::end(team.header.reserves)) *place = slot;
}

void ForgetSlotInTeamLists(TeamRecord& team, uint8_t slot) {
  for (int kind = 0; kind < kLineupKinds; ++kind)
    for (int i = 0; i < 9; ++i)
      if (team.header.battingOrders[kind][i] == slot) team.header.fieldPositions[kind][i] = kNoRosterSlot;
  ReplaceInTeamLists(team.header, slot, kNoRosterSlot);
}

void RenumberSlotInTeamLists(TeamRecord& team, uint8_t from, uint8_t to) { ReplaceInTeamLists(team.header, from, to); }

}  // namespace vexo
