#include "tools/mkdataroot/rosters.h"

#include <algorithm>

#include "main/data/player_generation.h"
#include "main/data/projection.h"
#include "main/data/season_generation.h"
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
  int slot = 0;
  for (uint8_t kind : kBatterKinds) PlacePlayer(team, slot++, MakeSeason(DrawProfile(kind, 1, 10)));
  for (const PitcherRole& role : kPitcherRoles)
    PlacePlayer(team, slot++, MakeSeason(DrawProfile(role.kind, role.minEndurance, role.maxEndurance)));
}

}  // namespace vexo::mkdataroot
