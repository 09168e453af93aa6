// Small player and team records for the statistics-consumer tests.
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>

#include "main/data/player.h"
#include "main/data/team.h"

namespace vexo::testing {

inline void SetPair(SplitPair& pair, uint16_t vsLeft, uint16_t vsRight) {
  pair.words[0].set(vsLeft);
  pair.words[1].set(vsRight);
}

template <std::size_t N>
void SetName(char (&field)[N], const char* text) {
  std::memset(field, 0, N);
  std::strncpy(field, text, N - 1);
}

inline PlayerRecord NamedPlayer(const char* lastName, uint8_t position1, const char* firstName = "") {
  PlayerRecord p{};
  SetName(p.lastName, lastName);
  SetName(p.firstName, firstName);
  p.position1 = position1;
  p.position2 = position1;
  return p;
}

// A team with no players and every roster list empty (255).
inline std::unique_ptr<TeamRecord> EmptyTeam() {
  auto team = std::make_unique<TeamRecord>();
  std::memset(team.get(), 0, sizeof(TeamRecord));
  TeamHeader& h = team->header;
  std::memset(h.battingOrders, 255, sizeof h.battingOrders);
  std::memset(h.fieldPositions, 255, sizeof h.fieldPositions);
  std::memset(h.benches, 255, sizeof h.benches);
  std::memset(h.reserves, 255, sizeof h.reserves);
  std::memset(h.managerSettings, 50, sizeof h.managerSettings);
  return team;
}

// Puts a player into a slot of the team's block 0 (the block the roster queries read).
inline PlayerRecord& PutPlayer(TeamRecord& team, int slot, const PlayerRecord& player) {
  return team.historicalBlock().players[slot] = player;
}

}  // namespace vexo::testing
