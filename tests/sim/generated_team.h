// A team of 25 generated players with automatic line-ups and staff, the same for the
// whole-game benchmark and the game digest test, so both play the same teams.
#pragma once

#include <cstdio>
#include <cstring>

#include "main/data/league.h"
#include "main/data/lineups.h"
#include "main/data/player_generation.h"
#include "main/data/season_generation.h"
#include "main/data/team.h"

namespace vexo::testing {

// Eight starters, six bench players, five starters, five relievers, a closer.
inline void GenerateSimTeam(TeamRecord& team, uint8_t code, const char* stem) {
  std::memset(&team, 0, sizeof team);
  TeamHeader& h = team.header;
  std::snprintf(h.fileStem, sizeof h.fileStem, "%s", stem);
  std::snprintf(h.teamName, sizeof h.teamName, "%s", stem);
  h.teamCode = code;
  h.leagueIndex = (code & kSecondLeagueBit) ? 1 : 0;
  std::memset(h.managerSettings, 50, sizeof h.managerSettings);
  static constexpr uint8_t kKinds[25] = {1, 2, 3, 4, 5, 6, 7, 8, 1, 11, 10, 2, 5, 9,
                                         16, 16, 16, 16, 16, 17, 17, 17, 17, 17, 18};
  for (int slot = 0; slot < 25; ++slot) {
    PlayerRecord profile{};
    GeneratePlayer(profile, kKinds[slot]);
    PlayerRecord& player = team.historicalBlock().players[slot];
    player = profile;
    GenerateSeasonStatistics(profile, player);
    std::snprintf(player.lastName, sizeof player.lastName, "%s%02d", stem, slot);
    std::snprintf(player.firstName, sizeof player.firstName, "P");
    player.playerIndex.set(0xFFFF);
    player.teamCode = code;
  }
  for (int block = 1; block < kBlocksPerTeam; ++block) team.blocks[block] = team.historicalBlock();
  RefreshTeamLineups(team);
}

}  // namespace vexo::testing
