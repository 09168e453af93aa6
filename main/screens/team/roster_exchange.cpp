#include "main/screens/team/roster_exchange.h"

#include <algorithm>
#include <span>

#include "main/data/roster.h"

namespace vexo {
namespace {

void Replace(std::span<uint8_t> list, uint8_t from, uint8_t to) { std::replace(list.begin(), list.end(), from, to); }

// The staff list a pitcher belongs to: rotation, long relief, setup relief or closer,
// checked in that order with the last match counting; empty for none.
std::span<uint8_t> RoleList(TeamHeader& h, uint8_t slot) {
  std::span<uint8_t> role;
  for (std::span<uint8_t> list : {std::span<uint8_t>(h.rotation), std::span<uint8_t>(h.longRelief),
                                  std::span<uint8_t>(h.setupRelief), std::span<uint8_t>(&h.closer, 1)}) {
    if (std::find(list.begin(), list.end(), slot) != list.end()) role = list;
  }
  return role;
}

const PlayerRecord& Player(const TeamRecord& team, uint8_t slot) { return team.historicalBlock().players[slot]; }

// A placeholder that a real player has replaced is no longer needed.
void DropReplacedPlaceholder(TeamRecord& team, uint8_t upper, uint8_t lower) {
  if (IsEmptyPlaceholder(Player(team, upper)) && !IsEmptyPlaceholder(Player(team, lower))) {
    RemovePlayerFromTeamLists(team, upper);
  }
}

}  // namespace

bool IsReserveExchange(const TeamRecord& team, uint8_t upper, uint8_t lower) {
  return upper < kPlayersPerBlock && lower < kPlayersPerBlock && !IsOnReserveList(team, upper) &&
         IsOnReserveList(team, lower);
}

void ExchangeRosterBatters(TeamRecord& team, uint8_t upper, uint8_t lower) {
  TeamHeader& h = team.header;
  for (int kind = 0; kind < kLineupKinds; ++kind) {
    Replace(h.battingOrders[kind], upper, lower);
    Replace(h.benches[kind], upper, lower);
  }
  Replace(h.reserves, lower, upper);
  DropReplacedPlaceholder(team, upper, lower);
}

void ExchangeStaffPitchers(TeamRecord& team, uint8_t upper, uint8_t lower) {
  TeamHeader& h = team.header;
  const std::span<uint8_t> upperRole = RoleList(h, upper);
  const std::span<uint8_t> lowerRole = RoleList(h, lower);
  Replace(upperRole, upper, lower);
  auto first = std::find(lowerRole.begin(), lowerRole.end(), lower);
  if (first != lowerRole.end()) *first = upper;
  Replace(h.reserves, lower, upper);
  DropReplacedPlaceholder(team, upper, lower);
}

}  // namespace vexo
