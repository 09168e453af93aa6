/*
 * Tracks who manages each cached team, resets and scores the managers' records, and turns roster
 * strength into scouting weights. ListTeams scans the team cache and fills the two global lists
 * with cache slots; AssignUserGeneralManager and RemoveUserGeneralManager take indexes into those
 * lists, so the lists must be filled first. Those two edit a copy of the team and store it back,
 * while the resets and the default weights work on the cached teams in place. ResetGeneralManager,
 * NormalizeScoutingEmphasis and ComputeDefaultScoutingEmphasis do not set TeamCache.changed; that
 * is left to their callers.
 */
#include "main/gm/general_managers.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <numeric>

#include "main/data/random.h"
#include "main/data/roster.h"
#include "main/data/team_cache.h"
#include "main/data/ui_services.h"
#include "main/data/valuation.h"
#include "main/season/season_hooks.h"

namespace vexo {

// Both lists start out zeroed, so until they are first filled a place reads as cache slot 0, not
// as kNoListedTeam.
std::array<uint8_t, 64> UserManagedTeamList;
std::array<uint8_t, kTeamCacheSlots> ComputerManagedTeamList;

namespace {

using Weights = uint8_t[kScoutingKinds];

constexpr int kWeightTotal = 100;
// Indexed by scouting kind, in the order of scoutingWeights; ChooseMinorLeaguerKind returns the
// number found here, not the kind.
constexpr uint8_t kGeneratorKinds[kScoutingKinds] = {16, 17, 18, 6, 7, 8, 1, 2, 3, 4, 5};
// Kind of a field position code 1..8 (catcher .. right field).
constexpr int kKindOfPosition[9] = {-1, 6, 7, 8, 9, 10, 3, 4, 5};
constexpr uint32_t kStarterDivisor = 650, kRelieverDivisor = 1040, kFielderDivisor = 140;
constexpr uint32_t kHighestNeed = 99;

int ListTeams(uint8_t userManaged, uint8_t* list, std::size_t size) {
  // Clearing the whole list first leaves no slots of an earlier, longer listing behind the last
  // team.
  std::fill(list, list + size, kNoListedTeam);
  int count = 0;
  for (int slot = 0; slot < kTeamCacheSlots; ++slot) {
    const TeamRecord* team = CachedTeam(slot);
    if (team != nullptr && team->header.userManaged == userManaged) list[count++] = static_cast<uint8_t>(slot);
  }
  return count;
}

int WeightSum(const Weights& weights) { return std::accumulate(std::begin(weights), std::end(weights), 0); }

// Division rounds down, so the scaled weights can fall short of 100: eleven weights of 100 become
// 9 each, 99 in all, and one random step supplies the rest. All-zero weights are divided by 1,
// stay zero and then receive 100 random steps. The same input can therefore give different
// results.
void NormalizeWeights(Weights& weights) {
  const int sum = std::max(WeightSum(weights), 1);
  for (uint8_t& weight : weights) weight = static_cast<uint8_t>(weight * kWeightTotal / sum);
  while (WeightSum(weights) < kWeightTotal) {
    uint8_t& weight = weights[RandomBelow(kScoutingKinds)];
    if (weight < kWeightTotal) ++weight;
  }
  while (WeightSum(weights) > kWeightTotal) {
    uint8_t& weight = weights[RandomBelow(kScoutingKinds)];
    if (weight > 0) --weight;
  }
}

// The scouting kind of a roster player, -1 for none (designated hitters and combined
// positions count to no kind).
int ScoutingKindOf(const TeamRecord& team, int slot) {
  // The playing copy decides whether he is a pitcher, but a fielder's position comes from the
  // baseline copy.
  const PlayerRecord& playing = team.playingBlock().players[slot];
  if (playing.position1 == kPitcher) return ClassifyPitcherRole(playing) - kStarterRole;
  const uint8_t position = team.baselineBlock().players[slot].position1;
  return position >= 1 && position <= 8 ? kKindOfPosition[position] : -1;
}

bool ValidUserIndex(int index) { return index >= 0 && index < static_cast<int>(UserManagedTeamList.size()); }
bool ValidComputerIndex(int index) { return index >= 0 && index < static_cast<int>(ComputerManagedTeamList.size()); }

}  // namespace

int ListUserManagedTeams() {
  return ListTeams(1, UserManagedTeamList.data(), UserManagedTeamList.size());
}

int ListComputerManagedTeams() {
  return ListTeams(0, ComputerManagedTeamList.data(), ComputerManagedTeamList.size());
}

// The userManaged flag must already have its new value: a computer manager's name is replaced by
// the team's, while a name the user entered is kept.
void ResetGeneralManager(TeamRecord& team) {
  GeneralManagerRecord& record = team.header.generalManager;
  if (team.header.userManaged == 0) CopyTeamNameToManagerName(team);
  record.seasonsManaged.set(0);
  record.bestSeasonWins = record.bestSeasonLosses = record.worstSeasonWins = record.worstSeasonLosses = 255;
  // Everything from regularSeasonWins to the end of the record is zeroed, so a field that must
  // survive a reset has to be declared before it.
  const std::size_t counters = offsetof(GeneralManagerRecord, regularSeasonWins);
  std::memset(reinterpret_cast<uint8_t*>(&record) + counters, 0, sizeof record - counters);
}

void ResetAllGeneralManagers() {
  for (int slot = 0; slot < kTeamCacheSlots; ++slot)
    if (TeamRecord* team = CachedTeam(slot)) ResetGeneralManager(*team);
  TeamCache.changed = true;
}

// The name is asked for on a private copy of the team, so a result other than kNameStored leaves
// the cache and both lists as they were. A bad index, a free place or a failed copy gives 0.
int AssignUserGeneralManager(int computerIndex, int userIndex) {
  if (!ValidComputerIndex(computerIndex) || !ValidUserIndex(userIndex)) return 0;
  const uint8_t slot = ComputerManagedTeamList[computerIndex];
  auto team = std::make_unique<TeamRecord>();
  if (slot == kNoListedTeam || CopyTeamFromCache(slot, *team) != 1) return 0;
  const int result = Ui().AskGeneralManagerName(*team);
  if (result != kNameStored) return result;
  UserManagedTeamList[userIndex] = slot;
  // The place is emptied but not closed up, so the other teams keep their indexes until the list
  // is filled again.
  ComputerManagedTeamList[computerIndex] = kNoListedTeam;
  team->header.userManaged = 1;
  ResetGeneralManager(*team);
  SeasonHookTable().setMenuMasks(true);
  StoreTeamInCache(*team);
  TeamCache.changed = true;
  SeasonHookTable().reloadUserTeam();
  return result;
}

// The flag is cleared before the reset so that the team's name replaces the user's. The computer
// index should be a free place, because its entry is overwritten.
void RemoveUserGeneralManager(int userIndex, int computerIndex) {
  if (!ValidComputerIndex(computerIndex) || !ValidUserIndex(userIndex)) return;
  const uint8_t slot = UserManagedTeamList[userIndex];
  auto team = std::make_unique<TeamRecord>();
  if (slot == kNoListedTeam || CopyTeamFromCache(slot, *team) != 1) return;
  team->header.userManaged = 0;
  ResetGeneralManager(*team);
  StoreTeamInCache(*team);
  TeamCache.changed = true;
  SeasonHookTable().reloadUserTeam();
  SeasonHookTable().setMenuMasks(true);
  ComputerManagedTeamList[computerIndex] = slot;
  UserManagedTeamList[userIndex] = kNoListedTeam;
}

// Pennants and titles count alike and close part of the gap to 1000. With 90 wins and 72 losses
// the share is 555; one pennant and one title in 3 seasons add 2 * 445 / 3 / 3 = 98, giving 653.
// Without games the score is 0, and without seasons the plain share, which avoids both divisions
// by zero.
uint32_t ComputeGeneralManagerScore(const GeneralManagerRecord& record) {
  const uint32_t wins = static_cast<uint32_t>(record.regularSeasonWins.get());
  const uint32_t losses = static_cast<uint32_t>(record.regularSeasonLosses.get());
  if (wins + losses == 0) return 0;
  const uint32_t share = wins * 1000u / (wins + losses);
  const uint32_t seasons = record.seasonsManaged.get();
  if (seasons == 0) return share;
  const uint32_t titles = uint32_t{record.pennantsWon.get()} + record.titlesWon.get();
  return share + titles * (1000u - share) / 3u / seasons;
}

int FindUserManagedTeam(TeamRecord* out) {
  int count = 0;
  for (int slot = 0; slot < kTeamCacheSlots; ++slot) {
    const TeamRecord* team = CachedTeam(slot);
    if (team == nullptr || team->header.userManaged != 1) continue;
    // Later matches are only counted; a null out asks for the count alone.
    if (count++ == 0 && out != nullptr) *out = *team;
  }
  return count;
}

void NormalizeScoutingEmphasis(TeamRecord& team) { NormalizeWeights(team.header.generalManager.scoutingWeights); }

// Works on a normalized copy, so the team's stored weights stay as they are. The draw is compared
// with a running sum: with first weights 9 and 9, a draw of 15 passes over 9, stops at 18 and
// returns 17.
uint8_t ChooseMinorLeaguerKind(const TeamRecord& team) {
  Weights weights;
  std::memcpy(weights, team.header.generalManager.scoutingWeights, sizeof weights);
  NormalizeWeights(weights);
  const int r = RandomBelow(100);
  int running = 0;
  for (int kind = 0; kind < kScoutingKinds; ++kind) {
    running += weights[kind];
    if (running >= r) return kGeneratorKinds[kind];
  }
  return kGeneratorKinds[kScoutingKinds - 1];
}

void ComputeDefaultScoutingEmphasis(TeamRecord& team) {
  uint8_t count[kScoutingKinds] = {};
  uint32_t sum[kScoutingKinds] = {}, best[kScoutingKinds] = {};
  for (int slot = 0; slot < kPlayersPerBlock; ++slot) {
    const PlayerRecord& season = team.seasonBlock().players[slot];
    if (season.lastName[0] == 0 || IsEmptyPlaceholder(season)) continue;
    const int kind = ScoutingKindOf(team, slot);
    if (kind < 0) continue;
    const PlayerRecord& baseline = team.baselineBlock().players[slot];
    const uint32_t value = static_cast<uint32_t>(ComputePlayerValueForTeam(team.header, baseline));
    ++count[kind];
    sum[kind] += value;
    best[kind] = std::max(best[kind], value);
  }
  for (int kind = 0; kind < kScoutingKinds; ++kind) {
    uint8_t& weight = team.header.generalManager.scoutingWeights[kind];
    if (count[kind] == 0) {
      weight = kWeightTotal;
      continue;
    }
    const bool pitchers = kind <= 1;
    // Kinds 0 and 1 count their whole staff, other kinds mainly their best man. Fielders worth 80
    // and 40 score 80 + 40 / 7 = 85, then 85 * 100 / 140 = 60, which leaves a weight of 40.
    const uint32_t score = pitchers ? sum[kind] : best[kind] + (sum[kind] - best[kind]) / (3u * count[kind] + 1u);
    const uint32_t divisor = kind == 0 ? kStarterDivisor : kind == 1 ? kRelieverDivisor : kFielderDivisor;
    // The cap of 99 keeps the weight at 1 or more, so even a strong kind can still be drawn.
    weight = static_cast<uint8_t>(kWeightTotal - std::min(score * 100u / divisor, kHighestNeed));
  }
}

void SetDefaultScoutingEmphasisAll() {
  for (int slot = 0; slot < kTeamCacheSlots; ++slot) {
    TeamRecord* team = CachedTeam(slot);
    if (team != nullptr && team->header.userManaged == 0) ComputeDefaultScoutingEmphasis(*team);
  }
  TeamCache.changed = true;
}

}  // namespace vexo
