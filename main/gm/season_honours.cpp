/*
 * Scans the cached teams at season end to pick award winners and find broken records, brings each
 * manager's history up to date, and thins the hall of fame. Awards and records work alike: a
 * switch turns a category number and a player into one figure, and a running best is kept while
 * teams and players are visited in ascending slot order. Awards start from an empty holder,
 * records from the stored entry. Both read the season block, so they need it still filled with the
 * season just played. UpdateGeneralManagerHistory changes the cached teams themselves and counts
 * one more season on every call, so it belongs once in a season end.
 */
#include "main/gm/season_honours.h"

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "main/base/le.h"
#include "main/data/honours.h"
#include "main/data/leader_rules.h"
#include "main/data/league_averages.h"
#include "main/data/roster.h"
#include "main/data/stats.h"
#include "main/data/team_cache.h"
#include "main/data/universe_files.h"
#include "main/data/valuation.h"
#include "main/gm/general_managers.h"

namespace vexo {

namespace {

// Stands in a manager's best or worst wins until a first season has been entered there.
constexpr uint8_t kNoSeason = 255;
constexpr int kRookieAward = 2;
constexpr int kManagerAward = 3;
constexpr int kPruneHorizonYears = 200;

int SeasonWins(const TeamHeader& team) { return team.homeWins + team.roadWins; }
int SeasonLosses(const TeamHeader& team) { return team.homeLosses + team.roadLosses; }

// The player's figure for award k, or nothing when he is no candidate.
std::optional<int32_t> AwardFigure(int k, const TeamRecord& team, const PlayerRecord& p) {
  switch (k) {
    case 0:
      // Only players of teams that won at least as often as they lost compete: 81-81 passes, 80-82
      // does not.
      if (SeasonWins(team.header) < SeasonLosses(team.header)) return std::nullopt;
      return ComputePlayerStatValue(p);
    case 1:
      if (!IsPitcher(p)) return std::nullopt;
      return ComputePitcherStatValue(p);
    case kRookieAward:
      if (p.experience != 0) return std::nullopt;
      return ComputePlayerStatValue(p);
    case kManagerAward:
      // The figure belongs to the team, so it comes out the same for whichever player is passed
      // in.
      return static_cast<int32_t>(ComputeManagerAwardValue(team));
    case 4:
      // The simulated season's rule, whatever the leader screens last showed.
      if (IsPitcher(p) || !QualifiesForLeaders(*CurrentUniverse, p, kSimulatedSeason)) return std::nullopt;
      return static_cast<int32_t>(ComputeBattingAverage(p, kBothSplits));
    case 5:
      return static_cast<int32_t>(CountHomeRuns(p, kBothSplits));
    case 6:
      return p.stolenBases.get();
    default:
      return p.wins.get();
  }
}

// The best candidate so far for one award in one league. The value starts at 0, so outside the
// rookie award a figure must be above 0 to win, and an award nobody wins keeps its blank entry.
struct AwardHolder {
  int32_t value = 0;
  AwardEntry entry{};
};

// Runs one team's players against the holder, which is carried from team to team. For the manager
// award the first slot in use decides: the team's other players bring the same figure and fail the
// comparison below.
void ConsiderTeamForAward(int k, const TeamRecord& team, AwardHolder& holder) {
  for (const PlayerRecord& p : team.seasonBlock().players) {
    if (!IsSlotInUse(p)) continue;
    const std::optional<int32_t> figure = AwardFigure(k, team, p);
    if (!figure) continue;
    // Lets the first rookie in even when his figure is 0 or less, so the award gets a name
    // whenever a league has a rookie. Once a name is set, later rookies must have the higher
    // figure.
    const bool firstRookie = k == kRookieAward && holder.value == 0 && holder.entry.winnerName[0] == 0;
    // An equal figure does not replace the holder, which leaves a tie with the player met first.
    if (*figure <= holder.value && !firstRookie) continue;
    holder.value = *figure;
    holder.entry.figure.set(static_cast<uint16_t>(*figure));
    SetTextField(holder.entry.teamAbbreviation, FieldString(team.header.abbreviation));
    SetTextField(holder.entry.winnerName, k == kManagerAward ? FieldString(team.header.generalManager.name)
                                                              : PlayerFullName(p));
  }
}

// A season's figure of record category i, and whether it may set the record at all.
struct RecordFigure {
  int32_t value;
  bool eligible;
};

// The category number is also the index of the entry in the record file. Two categories are rates
// and ask for a minimum of playing time, so that a few lucky at-bats or innings set no record; the
// others are plain totals and are open to everyone.
RecordFigure SeasonRecordFigure(int category, const PlayerRecord& p) {
  switch (category) {
    case 0: return {static_cast<int32_t>(CountHomeRuns(p, kBothSplits)), true};
    case 1: return {p.stolenBases.get(), true};
    // The test is strict: 502 at-bats are too few, 503 are enough.
    case 2: return {static_cast<int32_t>(ComputeBattingAverage(p, kBothSplits)), CountAtBats(p, kBothSplits) > 502};
    case 3: return {p.runsBattedIn.get(), true};
    case 4: return {static_cast<int32_t>(CountHits(p, kBothSplits)), true};
    case 5: return {static_cast<int32_t>(CountWalks(p, kBothSplits)), true};
    case 6: return {static_cast<int32_t>(CountStrikeouts(p, kBothSplits)), true};
    case 7: return {p.wins.get(), true};
    case 8: return {static_cast<int32_t>(ComputeEarnedRunAverage(p)), p.inningsPitched.get() >= 1620};
    case 9: return {static_cast<int32_t>(CountPitcherStrikeouts(p, kBothSplits)), true};
    case 10: return {p.saves.get(), true};
    case 11: return {static_cast<int32_t>(CountWalksAllowed(p, kBothSplits)), true};
    default: return {p.losses.get(), true};
  }
}

constexpr int kEarnedRunAverageCategory = 8;

// Looks for the best figure that beats the stored one and rewrites the entry once at most. With a
// stored 61 and seasons of 63 and 66, 66 is written with 61 as the previous record, and 63 leaves
// no trace. An entry that can't be read is left alone.
void CheckSeasonRecord(int i) {
  LeagueRecordEntry entry;
  if (!ReadLeagueRecordEntry(entry, i)) return;
  int32_t best = entry.value.get();
  std::string holder, holderTeam;
  for (int slot = 0; slot < kTeamCacheSlots; ++slot) {
    const TeamRecord* team = CachedTeam(slot);
    if (!team) continue;
    for (int k = 0; k < kPlayersPerBlock; ++k) {
      // The name comes from the historical block and the figures from the season block, so both
      // blocks must hold the same player at the same index.
      const PlayerRecord& historical = team->historicalBlock().players[k];
      if (!HoldsRealPlayer(historical)) continue;
      const RecordFigure figure = SeasonRecordFigure(i, team->seasonBlock().players[k]);
      // For the earned run average the lower figure wins. Equalling a record never breaks it.
      const bool beats = i == kEarnedRunAverageCategory ? figure.value < best : figure.value > best;
      if (!figure.eligible || !beats) continue;
      best = figure.value;
      holder = PlayerFullName(historical);
      holderTeam = FieldString(team->header.teamName);
    }
  }
  // A figure has to beat the stored one strictly to be taken, so an unchanged value means that no
  // holder was found.
  if (best == entry.value.get()) return;
  LeagueRecordEntry updated{};
  SetTextField(updated.holderName, holder);
  SetTextField(updated.teamName, holderTeam);
  updated.year.set(CurrentUniverse->year.get());
  updated.value.set(best);
  // The old holder moves to the previous fields, and whoever stood there before drops out.
  std::memcpy(updated.previousHolderName, entry.holderName, sizeof entry.holderName);
  std::memcpy(updated.previousTeamName, entry.teamName, sizeof entry.teamName);
  updated.previousYear = entry.year;
  updated.previousValue = entry.value;
  WriteLeagueRecordEntry(updated, i);
}

void UpdateManagerRecord(TeamRecord& team) {
  GeneralManagerRecord& gm = team.header.generalManager;
  const int w = SeasonWins(team.header), l = SeasonLosses(team.header);
  gm.seasonsManaged.set(gm.seasonsManaged.get() + 1);
  // The marker needs its own test, since 255 wins would otherwise look like a best season no team
  // could pass. Best goes by most wins and worst by most losses; an equal season leaves the older
  // one in place.
  if (gm.bestSeasonWins < w || gm.bestSeasonWins == kNoSeason) {
    gm.bestSeasonWins = static_cast<uint8_t>(w);
    gm.bestSeasonLosses = static_cast<uint8_t>(l);
  }
  if (gm.worstSeasonLosses < l || gm.worstSeasonWins == kNoSeason) {
    gm.worstSeasonWins = static_cast<uint8_t>(w);
    gm.worstSeasonLosses = static_cast<uint8_t>(l);
  }
  // Comes last so that the score is worked out from the season count and the best and worst
  // seasons just stored.
  gm.score.set(static_cast<int32_t>(ComputeGeneralManagerScore(gm)));
}

}  // namespace

// Rewards winning with weak hitting: 90 wins on an average of 250 give 90000 / 250 = 360, while
// the same wins on 270 give 333.
uint32_t ComputeManagerAwardValue(const TeamRecord& team) {
  PlayerRecord totals{};
  SumTeamStats(team, kSeasonBlock, totals);
  const uint32_t average = ComputeBattingAverage(totals, kBothSplits);
  if (average == 0) return 0;
  return static_cast<uint32_t>(SeasonWins(team.header)) * 1000u / average;
}

void AssignSeasonAwards() {
  for (int k = 0; k < kAwardsPerLeague; ++k) {
    for (int league = 0; league < 2; ++league) {
      AwardHolder holder;
      // The cache holds one league's teams after the other's, so each league is a contiguous run
      // of slots. The award file follows the same pattern, with the second league's entries after
      // the first league's.
      for (int slot = league * kTeamsPerLeague; slot < (league + 1) * kTeamsPerLeague; ++slot)
        if (const TeamRecord* team = CachedTeam(slot)) ConsiderTeamForAward(k, *team, holder);
      WriteAwardEntry(holder.entry, k + league * kAwardsPerLeague);
    }
  }
}

void CheckSeasonRecords() {
  for (int i = 0; i < kRecordCategories; ++i) CheckSeasonRecord(i);
}

void UpdateGeneralManagerHistory() {
  for (int slot = 0; slot < kTeamCacheSlots; ++slot)
    if (TeamRecord* team = CachedTeam(slot)) UpdateManagerRecord(*team);
  TeamCache.changed = true;
}

void PruneHallOfFame() {
  std::optional<std::vector<HallOfFameEntry>> entries = ReadHallOfFameEntries();
  if (!entries) return;
  const int horizon = CurrentUniverse->year.get() + kPruneHorizonYears;
  // An entry exactly on the horizon stays: in the year 2000, 2200 is kept and 2201 goes.
  std::erase_if(*entries, [horizon](const HallOfFameEntry& entry) { return entry.inductionYear.get() > horizon; });
  ReplaceHallOfFameEntries(*entries);
}

}  // namespace vexo
