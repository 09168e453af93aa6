/*
 * Decides whether a player has batted or pitched enough to be ranked. The team games come from the
 * universe's settings, are scaled down while the simulated season runs, or are replaced by the
 * length of a historical season; the plate appearances or innings are then measured against them.
 */
#include "main/data/leader_rules.h"

#include <array>

#include "main/data/roster.h"
#include "main/data/stats.h"
#include "main/data/team.h"

namespace vexo {

namespace {

constexpr int kFullSeason = 162;

struct SeasonLength {
  int lastYear;
  int games;
};

// Each row holds up to its last year.
constexpr std::array<SeasonLength, 23> kHistoricalLengths{{
    {1870, 90}, {1871, 50}, {1874, 90}, {1876, 70}, {1878, 60}, {1879, 80}, {1882, 85}, {1883, 95},
    {1885, 110}, {1886, 120}, {1887, 125}, {1890, 130}, {1891, 140}, {1892, 150}, {1897, 132},
    {1899, 154}, {1900, 140}, {1960, 154}, {1980, 162}, {1981, 110}, {1993, 162}, {1994, 114}, {1995, 144},
}};

// A round robin counts teams times gamesPerTeam, halved: 10 teams and 16 give 80.
int ScheduledTeamGames(const UniverseRecord& universe, const PlayerRecord& player) {
  if (universe.seasonType != kSeasonRoundRobin) return universe.gamesPerTeam != 0 ? universe.gamesPerTeam : kFullSeason;
  const LeagueRecord& league = (player.teamCode & kSecondLeagueBit) != 0 ? universe.secondLeague : universe.firstLeague;
  const int total = CountLeagueTeams(league) * universe.gamesPerTeam;
  return (total != 0 ? total : kFullSeason) / 2;
}

// The share of the regular season played so far, in per cent (100 once it is over).
int PercentOfSeasonPlayed(const UniverseRecord& universe) {
  const int today = universe.currentDay.get(), first = universe.firstDay.get(), last = universe.lastRegularDay.get();
  if (today >= last) return 100;
  if (first == last) return (today - first) * 100;
  return (today - first) * 100 / (last - first);
}

}  // namespace

int GetHistoricalSeasonLength(int year) {
  // The first row not before the year wins, so rows must stay in ascending order: 1872 finds 1874
  // and gives 90.
  for (const SeasonLength& row : kHistoricalLengths)
    if (year <= row.lastYear) return row.games;
  return kFullSeason;
}

bool QualifiesForLeaders(const UniverseRecord& universe, const PlayerRecord& player, int season) {
  int games = ScheduledTeamGames(universe, player);
  if (season == kSimulatedSeason) {
    const int percent = PercentOfSeasonPlayed(universe);
    if (percent < 100) games = games * percent / 100;
  } else if (season == kHistoricalSeason) {
    games = GetHistoricalSeasonLength(universe.statsYear.get());
  }
  // At 162 games a pitcher needs 1,620 in inningsPitched and a batter 31 x 162 / 10 = 502 plate
  // appearances, rounded down.
  if (IsPitcher(player)) return player.inningsPitched.get() >= 10 * games;
  return static_cast<int>(CountPlateAppearances(player, kBothSplits)) >= 31 * games / 10;
}

}  // namespace vexo
