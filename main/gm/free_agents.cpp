/*
 * Moves players between team rosters and the franchise's free-agent pool, and fills the pool with
 * generated players. A player is a set of parallel records, one per block at the same index, so a
 * move copies all blocks together. A one-way move has two halves: copy the player to the other
 * side, then close the gap he left by moving the last player into it, which keeps both lists free
 * of holes. User moves first refuse a computer-managed team, while ComputerFreeAgentMove picks its
 * own players by worth and works on a cached team.
 */
#include "main/gm/free_agents.h"

#include <cstring>
#include <memory>

#include "main/data/lineups.h"
#include "main/data/name_lists.h"
#include "main/data/player_generation.h"
#include "main/data/projection.h"
#include "main/data/random.h"
#include "main/data/roster.h"
#include "main/data/season_generation.h"
#include "main/data/team_cache.h"
#include "main/data/team_files.h"
#include "main/data/team_strength.h"
#include "main/data/ui_services.h"
#include "main/gm/computer_moves.h"
#include "main/gm/news.h"
#include "main/gm/team_moves.h"

namespace vexo {

namespace {

// The search compares with a strict "less than", so a player worth 100 or more is not released.
constexpr int kWorthCeiling = 100;

PlayerRecord& PoolRecord(FranchiseBlock& franchise, int block, int place) {
  return franchise.freeAgentPool.blocks[block][place];
}

// A last name in the playing copy marks a place as taken; -1 means the pool is full.
int FindFreePoolPlace(const FranchiseBlock& franchise) {
  for (int place = 0; place < kFreeAgentPoolSize; ++place)
    if (franchise.freeAgentPool.blocks[kPlayingBlock][place].lastName[0] == 0) return place;
  return -1;
}

uint8_t FindFreeSlotByPlayingCopy(const TeamRecord& team) {
  for (uint8_t slot = 0; slot < kPlayersPerBlock; ++slot)
    if (team.playingBlock().players[slot].lastName[0] == 0) return slot;
  return kNoRosterSlot;
}

// True means refused, with the notice already shown, so callers return without changing anything.
bool RefuseComputerManaged(const TeamRecord& team) {
  if (team.header.userManaged != 0) return false;
  Ui().ShowNoticeBox("", "THAT TEAM IS COMPUTER MANAGED.", "", 1);
  return true;
}

void AppendMoveNews(FranchiseBlock& franchise, NewsKind kind, const TeamRecord& team, const PlayerRecord& player) {
  auto entry = std::make_unique<NewsEntry>();
  FillNewsEntry(*entry, kind, TeamSlotFromCode(team), 0, player);
  AppendNewsEntry(franchise, *entry);
}

void MakeFreeAgent(FranchiseBlock& franchise, int place) {
  const int32_t r = RandomBelow(1000);
  // An even draw gives kinds 15 to 17, an odd one 1 to 14, so each group comes up half the time.
  // The calls use the shared random generator; changing their number or order changes all later
  // results of a seeded run.
  const uint8_t kind = static_cast<uint8_t>(r % 2 == 0 ? 15 + RandomBelow(3) : 1 + RandomBelow(14));
  auto generated = std::make_unique<PlayerRecord>();
  GeneratePlayer(*generated, kind);
  auto agent = std::make_unique<PlayerRecord>(*generated);
  GenerateSeasonStatistics(*generated, *agent);
  RecalculateRatingsFromStats(*agent, *generated);
  agent->teamCode = kNoTeamCode;
  agent->availability = 63;
  agent->battedBallData = 1;
  agent->playerIndex.set(0xFFFF);
  agent->generatedStats = 0;
  agent->generationFactor = 100;
  for (int block : {kHistoricalBlock, kCareerBlock, kBaselineBlock, kPlayingBlock})
    PoolRecord(franchise, block, place) = *agent;
  // Unlike the other blocks, the season copy does not get the generated statistics: it is zeroed
  // and then given the ratings.
  PlayerRecord& season = PoolRecord(franchise, kSeasonBlock, place);
  std::memset(&season, 0, sizeof season);
  CopyPlayerRatings(*agent, season);
}

// The weakest player of a kind below the worth ceiling, earliest slot on ties.
uint8_t FindWeakestToRelease(const TeamRecord& team, bool pitchers) {
  uint8_t weakest = kNoRosterSlot;
  // With worths 40, 25 and 25 the first 25 is chosen, since an equal value does not replace it. If
  // no one of the kind is below the ceiling, kNoRosterSlot is returned and nobody leaves.
  int lowest = kWorthCeiling;
  for (uint8_t slot = 0; slot < kPlayersPerBlock; ++slot) {
    const PlayerRecord& player = team.historicalBlock().players[slot];
    if (player.lastName[0] == 0 || (player.position1 == kPitcher) != pitchers) continue;
    const int worth = PlayerWorth(player);
    if (worth < lowest) {
      lowest = worth;
      weakest = slot;
    }
  }
  return weakest;
}

// The best free agent for the weakest position (0 a pitcher with both names), above 0,
// earliest place on ties; -1 when none.
int FindBestFreeAgent(const FranchiseBlock& franchise, uint8_t position) {
  // Starting from 0 with a strict comparison leaves out free agents worth 0 or less.
  int best = -1, highest = 0;
  for (int place = 0; place < kFreeAgentPoolSize; ++place) {
    const PlayerRecord& player = franchise.freeAgentPool.blocks[kHistoricalBlock][place];
    if (player.lastName[0] == 0 || player.position1 != position) continue;
    if (position == kPitcher && player.firstName[0] == 0) continue;
    const int worth = PlayerWorth(player);
    if (worth > highest) {
      highest = worth;
      best = place;
    }
  }
  return best;
}

// The roster gap is closed after the pool has accepted the player; with a full pool he stays on
// the team.
void ReleaseToPool(FranchiseBlock& franchise, TeamRecord& team, uint8_t slot) {
  if (slot != kNoRosterSlot && MovePlayerToPool(franchise, team, slot)) CloseRosterGap(team, slot);
}

}  // namespace

// Pitchers and batters are scored by separate formulas, each from a record that starts at zero.
int PlayerWorth(const PlayerRecord& player) {
  if (player.position1 == kPitcher) {
    PitcherWorthRecord record{};
    CollectPitcherWorthStats(player, record);
    return ScorePitcherWorth(record);
  }
  BatterWorthRecord record{};
  CollectBatterWorthStats(player, record);
  return ScoreBatterWorth(record);
}

// The range is tested before the array is read, so any place number may be passed.
bool IsPoolPlaceUsed(const FreeAgentPool& pool, int place) {
  return place >= 0 && place < kFreeAgentPoolSize && pool.blocks[kHistoricalBlock][place].lastName[0] != 0;
}

// Stops at the first unused place, so the count is right as long as the pool has no holes;
// ClosePoolGap keeps it that way.
int CountPoolPlayers(const FranchiseBlock& franchise) {
  int count = 0;
  while (count < kFreeAgentPoolSize && IsPoolPlaceUsed(franchise.freeAgentPool, count)) ++count;
  return count;
}

// Overwrites places 0 to kNewFreeAgents - 1 and leaves later ones as they are. The name lists are
// held open for the whole run.
void GenerateFreeAgentPool(FranchiseBlock& franchise) {
  OpenNameLists();
  for (int place = 0; place < kNewFreeAgents; ++place) MakeFreeAgent(franchise, place);
  CloseNameLists();
}

// Copies without removing: until CloseRosterGap is called, the player is in both the pool and the
// team.
bool MovePlayerToPool(FranchiseBlock& franchise, const TeamRecord& team, uint8_t slot) {
  const int place = FindFreePoolPlace(franchise);
  if (place < 0 || !HoldsPlayer(team, slot)) return false;
  for (int b = 0; b < kBlocksPerTeam; ++b) PoolRecord(franchise, b, place) = team.blocks[b].players[slot];
  AppendMoveNews(franchise, kNewsReleased, team, team.historicalBlock().players[slot]);
  return true;
}

void CloseRosterGap(TeamRecord& team, uint8_t slot) {
  if (slot >= kPlayersPerBlock) return;
  const uint8_t free = FindFreeRosterSlot(team);
  // With slots 0..24 filled, the free slot is 25 and the last player is in 24; releasing slot 10
  // moves him from 24 to 10. A full roster makes the last slot 39.
  uint8_t last = free == kNoRosterSlot ? kPlayersPerBlock - 1 : (free == 0 ? 0 : free - 1);
  if (slot > last) last = slot;  // a slot behind a gap is only emptied
  // The leaving player's entries must go before the last player is renumbered to this slot, or the
  // lists would name the slot twice.
  ForgetSlotInTeamLists(team, slot);
  PlayerRecords records;
  TakePlayerRecords(team, last, records);
  if (last != slot) {
    PutPlayerRecords(team, slot, records);
    RenumberSlotInTeamLists(team, last, slot);
  }
  PlaceUnassignedPlayers(team);
  WriteTeamFileAtNextSave(team);
}

// Both conditions are tested before anything is copied, so a refusal changes nothing. The pool
// still holds the player until ClosePoolGap.
uint8_t MovePoolPlayerToRoster(FranchiseBlock& franchise, TeamRecord& team, int place) {
  const uint8_t slot = FindFreeSlotByPlayingCopy(team);
  if (slot == kNoRosterSlot || !IsPoolPlaceUsed(franchise.freeAgentPool, place)) return kNoRosterSlot;
  for (int b = 0; b < kBlocksPerTeam; ++b) team.blocks[b].players[slot] = PoolRecord(franchise, b, place);
  // Has to follow the copy, which brings the pool record's own code with it.
  SetPlayerTeamCode(team, slot, team.header.teamCode);
  AppendMoveNews(franchise, kNewsSigned, team, team.historicalBlock().players[slot]);
  return slot;
}

// With 12 players, closing place 4 moves entry 11 there and clears 11. For the last place the
// record is copied onto itself and then cleared. A place number remembered for the last player is
// out of date afterwards.
void ClosePoolGap(FranchiseBlock& franchise, int place) {
  if (place < 0 || place >= kFreeAgentPoolSize) return;
  const int count = CountPoolPlayers(franchise);
  const int last = count == kFreeAgentPoolSize ? kFreeAgentPoolSize - 1 : (count == 0 ? 0 : count - 1);
  if (place > last) return;  // not a used place: nothing to close
  for (int b = 0; b < kBlocksPerTeam; ++b) {
    PoolRecord(franchise, b, place) = PoolRecord(franchise, b, last);
    std::memset(&PoolRecord(franchise, b, last), 0, sizeof(PlayerRecord));
  }
}

bool ReleasePlayerToPool(FranchiseBlock& franchise, TeamRecord& team, uint8_t slot) {
  if (RefuseComputerManaged(team) || !MovePlayerToPool(franchise, team, slot)) return false;
  CloseRosterGap(team, slot);
  return true;
}

bool SignPoolPlayer(FranchiseBlock& franchise, TeamRecord& team, int place) {
  if (RefuseComputerManaged(team) || MovePoolPlayerToRoster(franchise, team, place) == kNoRosterSlot) return false;
  ClosePoolGap(franchise, place);
  return true;
}

// Both players trade places directly, so no gap opens and neither closing function is needed. The
// team's lists keep naming the slot, which now holds the new player.
bool SwapPlayerWithPool(FranchiseBlock& franchise, TeamRecord& team, int place, uint8_t slot) {
  if (RefuseComputerManaged(team)) return false;
  if (!HoldsPlayer(team, slot) || !IsPoolPlaceUsed(franchise.freeAgentPool, place)) return false;
  PlayerRecords saved;
  // Saved before the slot is overwritten, as this is the one remaining copy of the leaving player.
  CopyPlayerRecords(team, slot, saved);
  for (int b = 0; b < kBlocksPerTeam; ++b) team.blocks[b].players[slot] = PoolRecord(franchise, b, place);
  AppendMoveNews(franchise, kNewsSigned, team, team.historicalBlock().players[slot]);
  for (int b = 0; b < kBlocksPerTeam; ++b) PoolRecord(franchise, b, place) = saved[b];
  AppendMoveNews(franchise, kNewsReleased, team, PoolRecord(franchise, kHistoricalBlock, place));
  SetPlayerTeamCode(team, slot, team.header.teamCode);
  return true;
}

void ComputerFreeAgentMove(FranchiseBlock& franchise, int teamSlot, bool maySign, bool forcePitcherRelease,
                           bool forceBatterRelease) {
  TeamRecord* team = CachedTeam(teamSlot);
  if (team == nullptr) return;
  const int pitchers = CountRosterPitchers(*team), batters = CountRosterBatters(*team);
  // Judged once, before any release, and used again below to choose whom to sign.
  const uint8_t weakest = FindWeakestPosition(*team);
  // One player at most is released: if both kinds are forced, the batter goes and the pitcher
  // branch is skipped.
  if ((batters == kMostBatters && weakest != kPitcher) || forceBatterRelease) {
    ReleaseToPool(franchise, *team, FindWeakestToRelease(*team, false));
  } else if ((pitchers == kMostPitchers && weakest == kPitcher) || forcePitcherRelease) {
    ReleaseToPool(franchise, *team, FindWeakestToRelease(*team, true));
  }
  // Counted again because the release above may have opened a place.
  const bool hasRoom = weakest == kPitcher ? CountRosterPitchers(*team) < kMostPitchers
                                           : CountRosterBatters(*team) < kMostBatters;
  if (maySign && hasRoom) {
    const int place = FindBestFreeAgent(franchise, weakest);
    // The pool gap is closed after a successful signing alone; otherwise the free agent would be
    // erased without having joined a team.
    if (place >= 0 && MovePoolPlayerToRoster(franchise, *team, place) != kNoRosterSlot) ClosePoolGap(franchise, place);
  }
  RefreshTeamLineups(*team);
  TeamCache.changed = true;
}

}  // namespace vexo
