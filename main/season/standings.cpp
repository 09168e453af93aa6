/*
 * Ranks each division from the league's win and loss columns and, at the end of the regular
 * season, chooses between tie-break games, a pennant winner and the postseason series. Sorting
 * writes divisionOrders and teamGamesBehind, which the tie-break functions read, so it has to run
 * first. The wild card is looked at only when neither league has division tie-breaks to play.
 * Rounds that are scheduled raise TieBreakExtraDays, from which EndRegularSeason then moves the
 * season's day marks.
 */
#include "main/season/standings.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "main/data/random.h"
#include "main/data/stats.h"
#include "main/data/universe_files.h"
#include "main/data/universe_queries.h"
#include "main/season/postseason.h"
#include "main/season/schedule.h"
#include "main/season/season_queries.h"

namespace vexo {

// Holds the longest round, not a sum, as rounds in both leagues start on the same day.
uint8_t TieBreakExtraDays = 0;

namespace {

constexpr int kListPlaces = 10;

int Wins(const LeagueRecord& league, int t) { return league.homeWins[t] + league.roadWins[t]; }
int Losses(const LeagueRecord& league, int t) { return league.homeLosses[t] + league.roadLosses[t]; }

// Place t before u in the standings.
bool RanksAhead(const LeagueRecord& league, int t, int u) {
  // Percentages are cut to thousandths, so 2-1 and 4-2 both give 666; the margin of wins over
  // losses, 1 against 2, then puts the 4-2 team ahead. Of teams equal in both, neither ranks
  // ahead.
  const uint32_t pt = WinningPercentage(league, t);
  const uint32_t pu = WinningPercentage(league, u);
  if (pt != pu) return pt > pu;
  return Wins(league, t) - Losses(league, t) > Wins(league, u) - Losses(league, u);
}

// A division's list: the places of its team numbers that have a stem, in order.
std::vector<int> DivisionPlaces(const LeagueRecord& league, int division) {
  std::vector<int> places;
  for (int j = division * kListPlaces; j < (division + 1) * kListPlaces; ++j)
    if (TeamExists(league, j)) places.push_back(j);
  return places;
}

void InsertIntoDivision(LeagueRecord& league, int team) {
  uint8_t* list = &league.divisionOrders[0][0];
  const std::vector<int> places = DivisionPlaces(league, team / kListPlaces);
  for (std::size_t k = 0; k < places.size(); ++k) {
    const uint8_t held = list[places[k]];
    if (held != kEmptySlot && !RanksAhead(league, team, held)) continue;
    // Shifts from the back so that no entry is overwritten before it has moved; each team is
    // inserted once, so the last place is still free.
    for (std::size_t m = places.size() - 1; m > k; --m) list[places[m]] = list[places[m - 1]];
    list[places[k]] = static_cast<uint8_t>(team);
    return;
  }
}

void SetGamesBehind(LeagueRecord& league) {
  for (int d = 0; d < kDivisions; ++d) {
    const uint8_t* list = league.divisionOrders[d];
    const int size = std::min<int>(league.divisionTeamCounts[d], kListPlaces);
    if (size == 0 || list[0] == kEmptySlot) continue;
    const int leader = list[0];
    league.teamGamesBehind[leader].set(0);
    for (int i = 1; i < size; ++i) {
      const int t = list[i];
      if (t == kEmptySlot) continue;
      // In tenths of a game: a 10-5 leader and an 8-6 team give 5 * (2 + 1) = 15, one and a half
      // games.
      const int behind = 5 * ((Wins(league, leader) - Wins(league, t)) + (Losses(league, t) - Losses(league, leader)));
      // A leader by percentage can trail on margin, as 3-0 does against 10-2 (-25), so negatives
      // become 0.
      league.teamGamesBehind[t].set(static_cast<int16_t>(std::max(behind, 0)));
    }
  }
}

uint8_t LeagueCode(const LeagueRecord& league, uint8_t team) {
  return &league == SecondLeague ? static_cast<uint8_t>(team | kSecondLeagueBit) : team;
}

int CountListed(const uint8_t (&list)[10]) {
  int n = 0;
  for (uint8_t t : list) n += t != kEmptySlot ? 1 : 0;
  return n;
}

// The tie-break rounds by the number of tied teams: the swaps to draw, in order, and
// the games as (home, visitor, day after the last regular-season day), teams a = 0...
struct TieBreakRound {
  std::vector<std::pair<int, int>> swaps;
  std::vector<std::array<int, 3>> games;
  uint8_t extraDays;
};

const TieBreakRound& RoundFor(int teams) {
  static const TieBreakRound rounds[] = {
      {{{0, 1}}, {{1, 0, 1}}, 1},
      {{{0, 1}, {0, 2}}, {{1, 0, 1}, {2, 1, 2}, {0, 2, 3}}, 3},
      {{{0, 3}, {1, 2}}, {{1, 0, 1}, {3, 2, 1}}, 1},
      {{{0, 3}, {1, 4}, {2, 3}}, {{0, 1, 1}, {2, 3, 1}, {4, 0, 1}, {1, 2, 2}, {3, 4, 3}}, 3},
      {{{0, 3}, {1, 4}, {2, 5}}, {{0, 1, 1}, {2, 3, 1}, {4, 5, 1}}, 1},
      {{{0, 3}, {1, 4}, {2, 5}, {1, 6}}, {{0, 1, 1}, {2, 3, 1}, {4, 5, 1}, {6, 0, 2}, {1, 2, 2}, {3, 4, 2}, {5, 6, 3}}, 3},
      {{{0, 5}, {1, 6}, {2, 7}, {3, 4}}, {{0, 1, 1}, {2, 3, 1}, {4, 5, 1}, {6, 7, 1}}, 1},
  };
  // Valid for 2 to 8 teams only, which ScheduleTieBreakGames checks first. In every round
  // extraDays equals the day of its last game.
  return rounds[teams - 2];
}

// The leader of a one-division league: of the first list whose leader place is set.
uint8_t OnlyDivisionLeader(const LeagueRecord& league) {
  for (int d = 0; d < kDivisions; ++d)
    if (league.divisionOrders[d][0] != kEmptySlot) return league.divisionOrders[d][0];
  return kEmptySlot;
}

}  // namespace

uint32_t WinningPercentage(const LeagueRecord& league, int team) {
  const uint32_t decisions = static_cast<uint32_t>(Wins(league, team) + Losses(league, team));
  return decisions == 0 ? 0 : static_cast<uint32_t>(Wins(league, team)) * 1000 / decisions;
}

void SortLeagueStandings(LeagueRecord& league) {
  // The lists are emptied first, as insertion takes any place holding 255; teams enter by number,
  // so a full tie keeps the lower number ahead.
  std::fill(&league.divisionOrders[0][0], &league.divisionOrders[0][0] + kDivisions * kListPlaces, kEmptySlot);
  for (int t = 0; t < kTeamsPerLeague; ++t)
    if (TeamExists(league, t)) InsertIntoDivision(league, t);
  SetGamesBehind(league);
}

void SortAllStandings() {
  SortLeagueStandings(*FirstLeague);
  SortLeagueStandings(*SecondLeague);
}

void EndRegularSeason() {
  TieBreakExtraDays = 0;
  if (CurrentUniverse->seasonType == kSeasonPlayoffsOnly) {
    StartLeaguePostseason(*FirstLeague);
    StartLeaguePostseason(*SecondLeague);
    return;
  }
  SortAllStandings();
  // Both leagues are asked before either answer is tested, so their ties are played over the same
  // days and the marks move once.
  int a = ScheduleDivisionTieBreaks(*FirstLeague);
  int b = ScheduleDivisionTieBreaks(*SecondLeague);
  if (a == 0 && b == 0) {
    a = ScheduleWildCardTieBreak(*FirstLeague);
    b = ScheduleWildCardTieBreak(*SecondLeague);
  }
  if (a == 1 || b == 1) {
    if (AnyUnplayedGame()) ExtendSeasonDayMarks(TieBreakExtraDays);
    return;
  }
  if (CountPopulatedLeagues(*CurrentUniverse) == 1) {
    // With one league of one division there is nobody to meet, so the leader takes the pennant
    // place directly.
    if (CountLeagueDivisions(*FirstLeague) == 1) {
      FirstLeague->postseasonSlots[6] = OnlyDivisionLeader(*FirstLeague);
      return;
    }
    if (CountLeagueDivisions(*SecondLeague) == 1) {
      const uint8_t leader = OnlyDivisionLeader(*SecondLeague);
      SecondLeague->postseasonSlots[6] = leader == kEmptySlot ? leader : LeagueCode(*SecondLeague, leader);
      return;
    }
  }
  StartLeaguePostseason(*FirstLeague);
  StartLeaguePostseason(*SecondLeague);
}

int ScheduleDivisionTieBreaks(LeagueRecord& league) {
  uint8_t lists[kDivisions][10];
  std::fill(&lists[0][0], &lists[0][0] + sizeof lists, kEmptySlot);
  int counts[kDivisions] = {};
  for (int t = 0; t < kTeamsPerLeague; ++t) {
    const int d = t / kListPlaces;
    // The leader is itself 0 games behind, so two such teams make a tie.
    if (TeamExists(league, t) && league.teamGamesBehind[t].get() == 0) lists[d][counts[d]++] = static_cast<uint8_t>(t);
  }
  int found = 0;
  for (int d : {1, 2, 0})
    if (counts[d] >= 2 && ScheduleTieBreakGames(league, lists[d])) found = 1;
  return found;
}

int ScheduleWildCardTieBreak(LeagueRecord& league) {
  if (CountLeagueDivisions(league) < 3) return 0;
  int best = -1;
  for (int d = 0; d < kDivisions; ++d) {
    const uint8_t second = league.divisionOrders[d][1];
    if (league.divisionTeamCounts[d] >= 2 && second != kEmptySlot)
      best = std::max(best, static_cast<int>(CountTeamWins(league, second)));
  }
  uint8_t list[10];
  std::fill(list, list + 10, kEmptySlot);
  int n = 0;
  // Every non-leader with the best second-place win total joins, third places too: seconds on 90,
  // 88 and 90 wins, with no third on 90, give a two-team round.
  for (int d = 0; d < kDivisions; ++d) {
    const int size = std::min<int>(league.divisionTeamCounts[d], kListPlaces);
    for (int i = 1; i < size && n < 10; ++i) {
      const uint8_t t = league.divisionOrders[d][i];
      if (t != kEmptySlot && static_cast<int>(CountTeamWins(league, t)) == best) list[n++] = t;
    }
  }
  return n >= 2 && ScheduleTieBreakGames(league, list) ? 1 : 0;
}

bool ScheduleTieBreakGames(LeagueRecord& league, const uint8_t (&list)[10]) {
  const int n = CountListed(list);
  // Nine or ten tied teams get no games, and the caller goes on as if there were no tie.
  if (n < 2 || n > 8) return false;
  uint8_t teams[8];
  for (int k = 0; k < n; ++k) teams[k] = LeagueCode(league, list[k]);
  const TieBreakRound& round = RoundFor(n);
  const int threshold = n == 3 ? 400 : 500;
  // Each swap works on the result of the one before: if both of a three-team draw happen, a b c
  // becomes b a c and then c a b.
  for (const auto& [x, y] : round.swaps)
    if (RandomBelow(1000) > threshold) std::swap(teams[x], teams[y]);
  const uint16_t last = CurrentUniverse->lastRegularDay.get();
  bool inserted = false;
  for (const auto& [home, visitor, offset] : round.games) {
    ScheduleEntry entry;
    ClearScheduleEntry(entry);
    entry.day.set(static_cast<uint16_t>(last + offset));
    entry.flags = kNightGame;
    entry.home = teams[home];
    entry.visitor = teams[visitor];
    // The insert stands left of || so that it runs for every game, even after one has succeeded.
    inserted = InsertScheduleEntry(league, entry) || inserted;
  }
  if (inserted) TieBreakExtraDays = std::max(TieBreakExtraDays, round.extraDays);
  return inserted;
}

void ExtendSeasonDayMarks(uint8_t days) {
  UniverseRecord& u = *CurrentUniverse;
  // Tested before lastRegularDay moves: with last day 180 and 3 extra days, target 190 becomes 193
  // while 180 stays.
  if (u.lastRegularDay.get() < u.targetDay.get()) u.targetDay.set(static_cast<uint16_t>(u.targetDay.get() + days));
  for (le16* mark : {&u.lastRegularDay, &u.divisionSeriesDay, &u.championshipSeriesDay, &u.finalSeriesMark})
    mark->set(static_cast<uint16_t>(mark->get() + days));
}

}  // namespace vexo
