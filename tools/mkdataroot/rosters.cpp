#include "tools/mkdataroot/rosters.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <initializer_list>
#include <numeric>
#include <utility>

#include "main/data/league_averages.h"
#include "main/data/player_generation.h"
#include "main/data/projection.h"
#include "main/data/random.h"
#include "main/data/season_generation.h"
#include "main/data/stats.h"
#include "tools/mkdataroot/portraits.h"

namespace vexo::mkdataroot {
namespace {

// Generator kinds of the batters: every field position, a designated hitter, and a
// bench of a second catcher, infielders and outfielders.
constexpr uint8_t kBatterKinds[kStockBatters] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 11, 5, 10, 12, 6, 4};

struct PitcherRole {
  uint8_t kind;
  uint8_t minEndurance, maxEndurance;  // a drawn pitcher outside these is drawn again
};
constexpr PitcherRole kStarter{16, 6, 10}, kReliever{17, 2, 5}, kCloser{18, 1, 3};
constexpr PitcherRole kPitcherRoles[kStockPitchers] = {kStarter,  kStarter,  kStarter,  kStarter,
                                                       kStarter,  kReliever, kReliever, kReliever,
                                                       kReliever, kReliever, kCloser};
constexpr int kRoleTries = 200;
constexpr int kFirstFieldPosition = 1, kFieldPositions = 8;  // generator kinds 1..8
constexpr int kRegulars = 9;  // the first batters: every field position and a designated hitter
static_assert(kRegulars == kFieldPositions + 1 && kStockBatters - kRegulars <= kFieldPositions,
              "the regulars' fielders and the bench each take the bats of distinct field positions");
// Players drawn for one slot, the best of them kept.
constexpr int kRegularCandidates = 10, kBenchCandidates = 8, kPitcherCandidates = 8;

// A new player's profile of that kind; a pitcher is drawn again until his endurance
// suits the role (the last draw stands after kRoleTries).
PlayerRecord DrawProfile(uint8_t kind, uint8_t minEndurance, uint8_t maxEndurance) {
  PlayerRecord profile{};
  for (int tries = 0; tries < kRoleTries; ++tries) {
    profile = PlayerRecord{};
    GeneratePlayer(profile, kind);
    if (profile.endurance >= minEndurance && profile.endurance <= maxEndurance) break;
  }
  return profile;
}

// The player's season (block 0) from a drawn profile; a face and the seasons played
// so far come with it.
PlayerRecord MakeSeason(PlayerRecord profile) {
  profile.portraitNumber.set(ChoosePortrait(profile.handedness & 1));
  profile.experience = static_cast<uint8_t>(std::max(0, profile.age - 21));
  PlayerRecord season = profile;
  GenerateSeasonStatistics(profile, season);
  return season;
}

// The generator gives each position its own bat: a shortstop's profile hits far fewer
// home runs than a left fielder's. A real league's fielders differ most in the glove,
// while a good bat turns up at any position. So a team's fielders take the bats of the
// field positions in a shuffled order (the league's hitting stays what the generator's
// profiles add up to), and a designated hitter, kept for his bat alone, his own.
using BatPositions = std::array<uint8_t, kFieldPositions>;

BatPositions ShuffledFieldPositions() {
  BatPositions bats;
  std::iota(bats.begin(), bats.end(), kFirstFieldPosition);
  for (int i = kFieldPositions - 1; i > 0; --i) std::swap(bats[i], bats[RandomBelow(i + 1)]);
  return bats;
}

// A fielder of the kind with the batting profile of a player drawn for the bat position.
PlayerRecord DrawBatterProfile(uint8_t kind, uint8_t batPosition) {
  PlayerRecord fielder = DrawProfile(kind, 1, 10);
  if (kind == kGenerateDesignatedHitter) return fielder;
  PlayerRecord hitter{};
  GeneratePlayer(hitter, batPosition);
  for (auto item : {&PlayerRecord::atBats, &PlayerRecord::hits, &PlayerRecord::doubles, &PlayerRecord::triples,
                    &PlayerRecord::homeRuns, &PlayerRecord::walks, &PlayerRecord::strikeouts})
    fielder.*item = hitter.*item;
  constexpr uint8_t kBatsBits = 3 << 1;  // a profile is made for its side of the plate
  fielder.handedness = static_cast<uint8_t>((fielder.handedness & ~kBatsBits) | (hitter.handedness & kBatsBits));
  return fielder;
}

// How a batter's season rates as a hitter: getting on base and hitting for extra bases.
uint32_t HittingValue(const PlayerRecord& p) {
  return ComputeOnBaseAverage(p, kBothSplits) + ComputeIsolatedPower(p, kBothSplits);
}

// A batter of an established league: the best hitter of `candidates` drawn for the slot.
// One draw is the level of a free agent or a call-up, the pool the generator serves; a
// league's players are picked from it, its regulars more strictly than its bench.
PlayerRecord PickBatter(uint8_t kind, uint8_t batPosition, int candidates) {
  PlayerRecord best = MakeSeason(DrawBatterProfile(kind, batPosition));
  for (int k = 1; k < candidates; ++k) {
    PlayerRecord candidate = MakeSeason(DrawBatterProfile(kind, batPosition));
    if (HittingValue(candidate) > HittingValue(best)) best = candidate;
  }
  return best;
}

// The on-base plus slugging of the team's regulars, their seasons together: the line
// its plate appearances mostly come from.
uint32_t RegularsHitting(const TeamRecord& team) {
  PlayerRecord sum{};
  for (int slot = 0; slot < kRegulars; ++slot) AddPlayerStats(team.historicalBlock().players[slot], sum);
  return ComputeOnBasePlusSlugging(sum, kBothSplits);
}

// A pitcher for the role whose opponents' line comes nearest the hitting of the team's
// regulars. The simulation measures pitchers against league averages that the hitters'
// lines are part of; pitchers who allowed less than the hitters make would hold a
// league of picked hitters well below its own lines. In a real league both sides
// count the same plate appearances.
PlayerRecord PickPitcher(const PitcherRole& role, uint32_t hitting) {
  auto distance = [hitting](const PlayerRecord& p) {
    return std::abs(static_cast<int32_t>(ComputeOpponentOnBasePlusSlugging(p, kBothSplits)) -
                    static_cast<int32_t>(hitting));
  };
  PlayerRecord best = MakeSeason(DrawProfile(role.kind, role.minEndurance, role.maxEndurance));
  for (int k = 1; k < kPitcherCandidates; ++k) {
    PlayerRecord candidate = MakeSeason(DrawProfile(role.kind, role.minEndurance, role.maxEndurance));
    if (distance(candidate) < distance(best)) best = candidate;
  }
  return best;
}

void PlacePlayer(TeamRecord& team, int slot, PlayerRecord season) {
  PlayerRecord& historical = team.historicalBlock().players[slot];
  historical = season;
  RecalculateRatingsFromStats(historical, team.baselineBlock().players[slot]);
  team.playingBlock().players[slot] = historical;
  team.careerBlock().players[slot] = historical;
  team.seasonBlock().players[slot] = PlayerRecord{};
  CopyPlayerRatings(historical, team.seasonBlock().players[slot]);
}

}  // namespace

void FillStockRoster(TeamRecord& team) {
  const BatPositions regularBats = ShuffledFieldPositions(), benchBats = ShuffledFieldPositions();
  for (int slot = 0; slot < kStockBatters; ++slot) {
    const bool regular = slot < kRegulars;
    const uint8_t bat = slot < kFieldPositions ? regularBats[slot]
                        : regular              ? kGenerateDesignatedHitter
                                               : benchBats[slot - kRegulars];
    PlacePlayer(team, slot, PickBatter(kBatterKinds[slot], bat, regular ? kRegularCandidates : kBenchCandidates));
  }
  int slot = kStockBatters;
  const uint32_t hitting = RegularsHitting(team);
  for (const PitcherRole& role : kPitcherRoles) PlacePlayer(team, slot++, PickPitcher(role, hitting));
}

}  // namespace vexo::mkdataroot
