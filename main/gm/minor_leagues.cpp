/*
 * Renews the stored prospects and rebuilds the rosters of teams the user does not manage.
 * RunRosterTurnover copies a team out of the cache, joins it with the minors file and the lists of
 * leaving players in a TeamTurnover, sends that through TurnOverTeamRoster and stores the result.
 * The steps share prospect lists that hold only slot numbers, so each step tests the slot in the
 * file again before using it. A prospect marked as kept at the end of a turnover is recognised by
 * RefreshSlot at the next refresh.
 */
#include "main/gm/minor_leagues.h"

#include <memory>
#include <optional>
#include <utility>

#include "main/data/disk_services.h"
#include "main/data/lineups.h"
#include "main/data/player_generation.h"
#include "main/data/roster.h"
#include "main/data/season_generation.h"
#include "main/data/team_cache.h"
#include "main/data/universe_files.h"
#include "main/data/valuation.h"
#include "main/gm/general_managers.h"

namespace vexo {

namespace {

constexpr uint8_t kMostBatters = 24;
constexpr uint8_t kMostPitchers = 16;
constexpr int kBatterUpgradeMargin = 60;
constexpr int kPitcherUpgradeMargin = 50;
constexpr int kKeepProspectValue = 110;

struct Need {
  int group;
  // Five starters and six relievers are enough; a field position is a need only when nobody on the
  // roster plays it.
  bool exists(uint8_t count) const {
    if (group == kStarterRole) return count < 5;
    if (group == kRelieverRole) return count < 6;
    if (group == kCloserRole) return count == 1;
    return count == 0;
  }
};

// In the order the needs are met: the staff first, then the outfield, then the infield.
constexpr std::array<Need, 11> kNeeds{{{kStarterRole}, {kRelieverRole}, {kCloserRole}, {6}, {7}, {8}, {1}, {2},
                                       {3}, {4}, {5}}};

// Guards the 19-entry arrays of RosterGroups: entries 0 and 9 to 15 exist but stay unused, and a
// larger number would index past the end.
bool IsCountedGroup(int group) { return (group >= 1 && group <= 8) || (group >= kStarterRole && group <= kCloserRole); }

int PlayerValue(const TeamRecord& team, const PlayerRecord& player) {
  return ComputePlayerValueVersusAverages(*CurrentUniverse, team.header, player);
}

// The historical block decides whether the player is a pitcher, while his position or role comes
// from the playing block.
int RosterGroupOf(const TeamRecord& team, int k) {
  const PlayerRecord& playing = team.playingBlock().players[k];
  if (!IsPitcher(team.historicalBlock().players[k])) return playing.position1;
  return ClassifyPitcherRole(playing);
}

int ProspectGroup(const PlayerRecord& shown) {
  return IsPitcher(shown) ? static_cast<int>(ClassifyPitcherRole(shown)) : shown.position1;
}

// The sentinel must be tested first, because it is not a slot number the file can be asked for. A
// slot marked as kept fails the second test and is no longer a candidate.
bool IsFreshProspect(const TeamTurnover& t, uint16_t n) {
  return n != kNoMinorsSlot && t.file.slot(n).shown.teamCode == kMinorsAvailable;
}

void RefreshSlot(const TeamRecord& team, MinorLeagueSlot& slot) {
  // The kept mark lasts for one refresh: the player ages in both records, gets new statistics and
  // becomes available again, so he must earn the mark anew at the next turnover.
  if (slot.shown.teamCode == kMinorsKept) {
    ++slot.shown.age;
    ++slot.profile.age;
    GenerateSeasonStatistics(slot.profile, slot.shown);
    slot.shown.teamCode = slot.profile.teamCode = kMinorsAvailable;
    return;
  }
  const uint8_t kind = ChooseMinorLeaguerKind(team);
  slot.profile = PlayerRecord{};
  GeneratePlayer(slot.profile, kind);
  // The new profile is copied before the statistics are generated, so the shown record already
  // describes the same player when they are added.
  slot.shown = slot.profile;
  GenerateSeasonStatistics(slot.profile, slot.shown);
}

// The first roster slot of a player of the prospect's group (or on the reserve list)
// whose value is the group's lowest.
uint8_t FindWeakestOfGroup(const TeamTurnover& t, const MinorLeagueSlot& prospect, uint32_t lowest) {
  const TeamRecord& team = t.team;
  const bool pitcher = IsPitcher(prospect.shown);
  for (int j = 0; j < kPlayersPerBlock; ++j) {
    const PlayerRecord& baseline = team.baselineBlock().players[j];
    if (!IsSlotInUse(baseline) || IsPitcher(baseline) != pitcher) continue;
    const bool sameGroup = pitcher ? ClassifyPitcherRole(team.playingBlock().players[j]) ==
                                         ClassifyPitcherRole(prospect.shown)
                                   : baseline.position1 == prospect.profile.position1;
    if (!sameGroup && !IsOnReserveList(team, static_cast<uint8_t>(j))) continue;
    // The value must come from the same function and block as in CountRosterGroups, or the
    // comparison for equality would miss the man who set the lowest value.
    if (static_cast<uint32_t>(PlayerValue(team, team.historicalBlock().players[j])) == lowest)
      return static_cast<uint8_t>(j);
  }
  return kNoRosterSlot;
}

// Replaces the group's weakest player by the prospect when the prospect is worth more
// than the margin above him; true when he was called up.
bool UpgradeWith(TeamTurnover& t, const RosterGroups& groups, uint16_t n, int margin) {
  if (!IsFreshProspect(t, n)) return false;
  const MinorLeagueSlot& prospect = t.file.slot(n);
  const int group = ProspectGroup(prospect.shown);
  // A prospect of a combined position or designated hitter has no group to improve.
  if (!IsCountedGroup(group)) return false;
  const uint32_t lowest = groups.lowestValue[group];
  // The gain must exceed the margin: with a lowest value of 80 and a margin of 60, a prospect
  // worth 140 is refused and one worth 141 goes on. An empty group holds 65,535, which keeps
  // ordinary values from passing, so this step replaces players and leaves gaps alone.
  if (lowest + margin >= static_cast<uint32_t>(PlayerValue(t.team, prospect.shown))) return false;
  const uint8_t j = FindWeakestOfGroup(t, prospect, lowest);
  return j != kNoRosterSlot && CallUpMinorLeaguer(t.team, j, n, t.file, t.lists);
}

void KeepIfValuable(TeamTurnover& t, uint16_t n) {
  if (!IsFreshProspect(t, n)) return;
  MinorLeagueSlot& slot = t.file.slot(n);
  // A value of 110 is not enough, 111 is. The profile is valued here, not the shown record, and
  // both records take the mark because RefreshSlot tests one and resets both.
  if (ComputePlayerValueForTeam(t.team.header, slot.profile) > kKeepProspectValue)
    slot.shown.teamCode = slot.profile.teamCode = kMinorsKept;
}

// Takes prospects in list order until count reaches most. The index j carries over between
// prospects because the slots before it are known to be in use; after a call-up the inner loop
// tests slot j again and moves on once it is filled.
void FillFromList(TeamTurnover& t, const std::array<uint16_t, kMinorsPerTeam>& list, uint8_t count, uint8_t most) {
  int j = 0;
  for (uint16_t n : list) {
    if (count >= most) return;
    while (j < kPlayersPerBlock && IsSlotInUse(t.team.historicalBlock().players[j])) ++j;
    if (j >= kPlayersPerBlock || !IsFreshProspect(t, n)) continue;
    ++count;
    CallUpMinorLeaguer(t.team, static_cast<uint8_t>(j), n, t.file, t.lists);
  }
}

void ClearEmptyPlaceholders(TeamRecord& team) {
  for (int k = 0; k < kPlayersPerBlock; ++k)
    if (IsEmptyPlaceholder(team.historicalBlock().players[k]))
      for (PlayerBlock& block : team.blocks) block.players[k].lastName[0] = 0;
}

}  // namespace

void RefreshMinorsForNewSeason() {
  // The flag is set before the file is loaded, so it stands even when the refresh fails.
  CurrentUniverse->minorsRefreshed = 1;
  std::optional<MinorsFile> file = MinorsFile::Load();
  if (!file) {
    AppendDebugLog("cant update minors");
    return;
  }
  for (int slot = 0; slot < kTeamCacheSlots; ++slot) {
    const TeamRecord* team = CachedTeam(slot);
    if (!team) continue;
    // Each team owns a run of kMinorsPerTeam file slots found from its team code. Slots of teams
    // that are not cached keep their contents.
    for (int i = 0; i < kMinorsPerTeam; ++i) RefreshSlot(*team, file->slot(MinorsSlotNumber(TeamCodeOfSlot(slot), i)));
  }
  if (!file->Save()) AppendDebugLog("cant update minors");
}

RosterGroups CountRosterGroups(const TeamRecord& team) {
  RosterGroups groups;
  // Starting from the largest marker lets the first player of a group set its lowest value without
  // a special case.
  groups.lowestValue.fill(kNoGroupValue);
  for (int k = 0; k < kPlayersPerBlock; ++k) {
    if (!IsSlotInUse(team.historicalBlock().players[k])) continue;
    const int group = RosterGroupOf(team, k);
    if (!IsCountedGroup(group)) continue;
    ++groups.count[group];
    const uint32_t value = static_cast<uint32_t>(PlayerValue(team, team.historicalBlock().players[k]));
    if (value < groups.lowestValue[group]) groups.lowestValue[group] = value;
  }
  return groups;
}

uint16_t FindBestMinorLeaguer(const TeamTurnover& t, int group) {
  const bool pitchers = group >= kStarterRole;
  uint16_t best = kNoMinorsSlot;
  int bestValue = 0;
  for (uint16_t n : pitchers ? t.minors.minorsPitchers : t.minors.minorsBatters) {
    if (!IsFreshProspect(t, n) || ProspectGroup(t.file.slot(n).shown) != group) continue;
    const int value = PlayerValue(t.team, t.file.slot(n).shown);
    if (value > bestValue) {
      bestValue = value;
      best = n;
    }
  }
  return best;
}

void TurnOverTeamRoster(TeamTurnover& t) {
  // The counts are taken once and not renewed in the loop, so a need brings in one player at most:
  // a team with three starters gets a fourth here, and any further pitcher comes from the filling
  // step.
  const RosterGroups groups = CountRosterGroups(t.team);
  t.minors = BuildMinorsLists(t.team, t.file);
  for (const Need& need : kNeeds) {
    if (!need.exists(groups.count[need.group])) continue;
    const bool pitcher = need.group >= kStarterRole;
    const uint16_t candidate = FindBestMinorLeaguer(t, need.group);
    // Unlike the group counts, the roster totals are taken afresh each time, since earlier needs
    // may have used up the room.
    if (pitcher ? CountRosterPitchers(t.team) >= kMostPitchers : CountRosterBatters(t.team) >= kMostBatters) continue;
    if (candidate != kNoMinorsSlot && FirstEmptyRosterSlot(t.team) != kNoRosterSlot)
      CallUpMinorLeaguer(t.team, FirstEmptyRosterSlot(t.team), candidate, t.file, t.lists);
  }
  // The order matters. Free slots are filled before anybody is replaced, and prospects are marked
  // as kept last, because the mark would bar them from both earlier steps.
  FillRosterFromMinors(t);
  UpgradeRosterFromMinors(t);
  KeepValuableProspects(t);
}

void FillRosterFromMinors(TeamTurnover& t) {
  // Both lists draw on the same empty slots, so batters get the first claim when few are left.
  FillFromList(t, t.minors.minorsBatters, CountRosterBatters(t.team), kMostBatters);
  FillFromList(t, t.minors.minorsPitchers, CountRosterPitchers(t.team), kMostPitchers);
}

void UpgradeRosterFromMinors(TeamTurnover& t) {
  RosterGroups groups = CountRosterGroups(t.team);
  for (int i = 0; i < kMinorsPerTeam; ++i) {
    // A call-up removes the player who set the lowest value, so the groups are counted again
    // before the next comparison. With old figures the search would look for a value that may no
    // longer be on the roster.
    if (UpgradeWith(t, groups, t.minors.minorsBatters[i], kBatterUpgradeMargin)) groups = CountRosterGroups(t.team);
    if (UpgradeWith(t, groups, t.minors.minorsPitchers[i], kPitcherUpgradeMargin)) groups = CountRosterGroups(t.team);
  }
}

void KeepValuableProspects(TeamTurnover& t) {
  for (int i = 0; i < kMinorsPerTeam; ++i) {
    KeepIfValuable(t, t.minors.minorsBatters[i]);
    KeepIfValuable(t, t.minors.minorsPitchers[i]);
  }
}

void RunRosterTurnover() {
  // Without a readable minors file no prospect is a candidate and nothing is written.
  std::optional<MinorsFile> loaded = MinorsFile::Load();
  MinorsFile file = loaded ? std::move(*loaded) : MinorsFile();
  auto lists = std::make_unique<LeavingPlayerLists>();
  auto team = std::make_unique<TeamRecord>();
  for (int slot = 0; slot < kTeamCacheSlots; ++slot) {
    if (!CopyTeamFromCache(slot, *team) || team->header.userManaged == 1) continue;
    // The lists are appended to the files once per team, so names left from the previous team
    // would be written twice.
    lists->Clear();
    ClearEmptyPlaceholders(*team);
    TeamTurnover turnover{*team, file, *lists, {}};
    TurnOverTeamRoster(turnover);
    RefreshTeamLineups(*team);
    StoreTeamInCache(*team);
    AppendHallOfFameList(*lists);
    AppendRetiredList(*lists);
  }
  if (loaded) file.Save();
}

}  // namespace vexo
