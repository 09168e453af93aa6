/*
 * Builds the table of players a selection list can offer. ListSelectablePlayers walks the roster
 * or the current game's lists and hands each slot to Add, which drops unusable or repeated slots
 * and stores name and slot at the same index. Entries are appended, so ClearPlayerSelection has to
 * run first for a fresh list.
 */
#include "main/screens/team/player_selection.h"

#include <algorithm>
#include <cstring>

#include "main/data/team_cache.h"
#include "main/sim/game_record.h"

namespace vexo {

PlayerSelectionTable PlayerSelection;
uint32_t SelectedPlayerSlot = kNoRosterSlot;

namespace {

constexpr int kGameBenchEntries = 7;

bool HasLastName(const PlayerRecord& player) { return player.lastName[0] != 0; }

// Looks only at the first `count` entries; those behind them are unused.
bool Listed(const PlayerSelectionTable& table, uint8_t slot) {
  return std::find(table.slots.begin(), table.slots.begin() + table.count, slot) != table.slots.begin() + table.count;
}

// "First Last", each name read within its field.
void Add(PlayerSelectionTable& table, const TeamRecord& team, uint8_t slot) {
  if (slot >= kPlayersPerBlock || table.count >= kSelectionEntries || Listed(table, slot)) return;
  const PlayerRecord& player = team.historicalBlock().players[slot];
  auto& name = table.names[table.count];
  // The zero fill supplies the terminator, so both names and the space between them must stay
  // below kSelectionNameSize characters.
  name.fill(0);
  const std::size_t first = strnlen(player.firstName, sizeof player.firstName);
  const std::size_t last = strnlen(player.lastName, sizeof player.lastName);
  std::memcpy(name.data(), player.firstName, first);
  name[first] = ' ';
  std::memcpy(name.data() + first + 1, player.lastName, last);
  table.slots[table.count++] = slot;
}

}  // namespace

void ClearPlayerSelection(PlayerSelectionTable& table) {
  for (auto& name : table.names) name.fill(0);
  table.slots.fill(kNoRosterSlot);
  table.count = 0;
  table.list.Rewind();
}

int ListSelectablePlayers(int kind, const TeamRecord& team, PlayerSelectionTable& table) {
  const auto& players = team.historicalBlock().players;
  if (kind == kPitcherSelection) {
    for (int slot = 0; slot < kPlayersPerBlock; ++slot) {
      if (HasLastName(players[slot]) && players[slot].position1 == kPitcher) Add(table, team, static_cast<uint8_t>(slot));
    }
    return table.count;
  }
  if (CurrentGame == nullptr) return table.count;
  // The side is found by address, not by content: a copy of the home team would count as side 0.
  const int side = &team == GameHomeTeam ? 1 : 0;
  for (uint8_t slot : CurrentGame->battingOrder[side]) Add(table, team, slot);
  for (int k = 0; k < kGameBenchEntries; ++k) Add(table, team, CurrentGame->state.benchList[side][k]);
  if (CurrentGame->state.designatedHitter != 0) return table.count;
  // Players from the order and the bench are met again here, but Add skips them, so they keep
  // their places at the top.
  for (int slot = 0; slot < kPlayersPerBlock; ++slot) {
    if (HasLastName(players[slot])) Add(table, team, static_cast<uint8_t>(slot));
  }
  return table.count;
}

}  // namespace vexo
