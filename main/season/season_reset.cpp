/*
 * Returns the loaded universe to the state before its first game and sets the day marks of a
 * playoffs-only season. Each team is copied out of the cache, reset and stored back, and on the
 * way its numbers go into league totals that both leagues share. The totals must therefore be
 * cleared, filled and turned into averages for one league before the next begins.
 */
#include "main/season/season_reset.h"

#include <cstring>
#include <memory>
#include <string>

#include "main/data/franchise.h"
#include "main/data/league_averages.h"
#include "main/data/lineups.h"
#include "main/data/team_cache.h"
#include "main/data/universe_files.h"
#include "main/season/schedule.h"
#include "main/season/season_choices.h"
#include "main/season/season_files.h"

namespace vexo {

namespace {

constexpr uint16_t kNoGamesYet = 0x4000;

// Compares addresses, so pass the loaded record itself: a copy of the second league would be given
// the first league's cache slots.
int CacheBase(const LeagueRecord& league) { return &league == SecondLeague ? kTeamsPerLeague : 0; }

void ResetPlayerBlocks(TeamRecord& team) {
  const UniverseRecord& u = *CurrentUniverse;
  for (int j = 0; j < kPlayersPerBlock; ++j) {
    PlayerRecord& history = team.historicalBlock().players[j];
    if (u.generalManagerMode == 1) {
      // Only a player with experience, outside the first manager year, has his season saved to
      // history here, which must happen before the season record is blanked below.
      if (team.playingBlock().players[j].experience > 0 && u.year.get() != u.firstManagerYear.get()) {
        history = team.seasonBlock().players[j];
        AddPlayerStats(history, team.careerBlock().players[j]);
        CopyPlayerRatings(history, team.careerBlock().players[j]);
      }
    } else if (u.generalManagerMode == 0) {
      // In a normal universe history is the master copy: playing and career records go back to it,
      // dropping what they held.
      team.playingBlock().players[j] = history;
      team.careerBlock().players[j] = history;
    }
    team.seasonBlock().players[j] = PlayerRecord{};
    CopyPlayerRatings(history, team.seasonBlock().players[j]);
    // Last, because the whole-record copies above carry daysOut along with the rest.
    for (PlayerBlock& block : team.blocks) block.players[j].daysOut = 0;
  }
}

}  // namespace

void ResetSeason() {
  TeamCache.changed = true;
  CurrentUniverse->targetDay.set(0);
  CurrentUniverse->currentDay.set(0);
  DeletePostseasonTeamFiles();
  ClearLeagueSchedule(*FirstLeague);
  ClearLeagueSchedule(*SecondLeague);
  ResetLeagueForNewSeason(*FirstLeague);
  ResetLeagueForNewSeason(*SecondLeague);
  DeleteSavedGames();
  DeleteGamesOfNoteArchive();
  if (CurrentFranchise) {
    ClearTradeOffers(*CurrentFranchise);
    ClearNewsLog(*CurrentFranchise);
  }
}

void ClearLeagueSchedule(LeagueRecord& league) {
  // Both leagues' slots go whichever league is passed, so SetUpPlayoffsOnlySeason has to fill them
  // after the last call.
  for (LeagueRecord* loaded : {FirstLeague, SecondLeague}) {
    if (!loaded) continue;
    std::memset(loaded->postseasonSlots, 255, sizeof loaded->postseasonSlots);
    std::memset(loaded->seriesWins, 0, sizeof loaded->seriesWins);
    std::memset(loaded->seriesLosses, 0, sizeof loaded->seriesLosses);
  }
  ClearSchedule(league);
}

void ClearTeamSeasonCounters(TeamHeader& team) {
  team.streak.set(0);
  team.recentResults.set(0);
  team.gamesBehind.set(0);
  team.homeWins = 0;
  team.roadWins = 0;
  team.homeLosses = 0;
  team.roadLosses = 0;
  team.nextStarter = 0;
}

void ResetLeagueForNewSeason(LeagueRecord& league) {
  const int base = CacheBase(league);
  ClearLeagueTotals();
  auto team = std::make_unique<TeamRecord>();
  for (int t = 0; t < kTeamsPerLeague; ++t) {
    league.teamStreaks[t].set(0);
    league.homeWins[t] = 0;
    league.roadWins[t] = 0;
    league.teamGamesBehind[t].set(0);
    league.homeLosses[t] = 0;
    league.roadLosses[t] = 0;
    (&league.divisionOrders[0][0])[t] = 255;
    league.teamRecentResults[t].set(kNoGamesYet);
    // The league's own columns above are cleared even for a slot without a team; only the team
    // work is skipped.
    if (!CopyTeamFromCache(base + t, *team)) continue;
    ClearTeamSeasonCounters(team->header);
    ConvertLineupsForDesignatedHitter(*team);
    ResetPlayerBlocks(*team);
    AddTeamToLeagueTotals(*team);
    StoreTeamInCache(*team);
  }
  StoreLeagueAverages(league, *CurrentUniverse);
}

void DeletePostseasonTeamFiles() {
  for (int n = 0; n < 30; ++n)
    for (int code : {n, n + 32}) {
      DeleteSeasonFile("playoffs." + std::to_string(code));
      DeleteSeasonFile("series." + std::to_string(code));
    }
}

void SetUpPlayoffsOnlySeason() {
  std::memcpy(FirstLeague->postseasonSlots, PlayoffTeamsChoice[0], kPostseasonSlots);
  std::memcpy(SecondLeague->postseasonSlots, PlayoffTeamsChoice[1], kPostseasonSlots);
  UniverseRecord& u = *CurrentUniverse;
  u.currentDay.set(1);
  u.lastRegularDay.set(0);
  u.divisionSeriesDay.set(2);
  const int l1 = StartNewSeasonChoices.divisionSeriesLength;
  const int l2 = StartNewSeasonChoices.championshipSeriesLength;
  // Integer arithmetic: a length of 5 gives 5 * 4 / 3 = 6, so championship day 11, and a
  // championship length of 7 then gives 9 + 11 + 3 = 23. A length of 0 puts the next mark on day
  // 2.
  const int championshipDay = l1 > 0 ? l1 * 4 / 3 + 2 + 3 : 2;
  const int finalMark = l2 > 0 ? l2 * 4 / 3 + championshipDay + 3 : 2;
  u.championshipSeriesDay.set(static_cast<uint16_t>(championshipDay));
  u.finalSeriesMark.set(static_cast<uint16_t>(finalMark));
  u.divisionSeriesLength = static_cast<uint8_t>(l1);
  u.championshipSeriesLength = static_cast<uint8_t>(l2);
  u.finalSeriesLength = StartNewSeasonChoices.finalSeriesLength;
  u.allStarScheduled = 0;
}

void RecomputeLeagueAverages(LeagueRecord& league) {
  const int base = CacheBase(league);
  ClearLeagueTotals();
  auto team = std::make_unique<TeamRecord>();
  for (int t = 0; t < kTeamsPerLeague; ++t)
    if (CopyTeamFromCache(base + t, *team)) AddTeamToLeagueTotals(*team);
  StoreLeagueAverages(league, *CurrentUniverse);
}

}  // namespace vexo
