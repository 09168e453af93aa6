#include "main/sim/rest_upkeep.h"

#include "main/data/team_cache.h"

namespace vexo {

namespace {

constexpr uint8_t kLastRestDay = 129;

// Most players owe no days: their days byte is looked at before their name, which lies
// in another part of another block.
bool CountDownTeam(TeamRecord& team) {
  bool changed = false;
  for (int slot = 0; slot < kPlayersPerBlock; ++slot) {
    const uint8_t days = team.playingBlock().players[slot].daysOut;
    if (days == 0 || !IsSlotInUse(team.historicalBlock().players[slot])) continue;
    const uint8_t left = days == kLastRestDay ? 0 : static_cast<uint8_t>(days - 1);
    for (int block : {kHistoricalBlock, kSeasonBlock, kCareerBlock, kPlayingBlock}) {
      team.blocks[block].players[slot].daysOut = left;
    }
    changed = true;
  }
  return changed;
}

}  // namespace

void DailyRestUpkeep() {
  for (int slot = 0; slot < kTeamCacheSlots; ++slot) {
    TeamRecord* team = CachedTeam(slot);
    if (team && CountDownTeam(*team)) TeamCache.changed = true;
  }
}

}  // namespace vexo
