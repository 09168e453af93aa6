#include "tools/vexosim/games_command.h"

#include <cstdio>
#include <vector>

#include "main/data/random.h"
#include "main/data/stadium_files.h"
#include "main/data/stats.h"
#include "main/data/team_cache.h"
#include "main/data/universe_files.h"
#include "main/sim/game_driver.h"
#include "main/sim/game_record.h"
#include "main/sim/game_setup.h"
#include "main/sim/head_to_head.h"
#include "main/sim/rest_upkeep.h"

namespace vexo {

namespace {

struct Pairing {
  int home;
  int visitors;
};

// League totals of the batting sides of the games played.
struct Totals {
  long games = 0;
  long atBats = 0, runs = 0, hits = 0, doubles = 0, triples = 0, homeRuns = 0, walks = 0, strikeouts = 0;
  long hitByPitch = 0, sacrificeFlies = 0, sacrificeHits = 0, stolenBases = 0, errors = 0, earnedRuns = 0;

  long PlateAppearances() const { return atBats + walks + hitByPitch + sacrificeFlies + sacrificeHits; }
};

template <std::size_t N>
long Sum(const uint8_t (&counts)[N]) {
  long total = 0;
  for (uint8_t c : counts) total += c;
  return total;
}
template <std::size_t N>
long Sum(const uint8_t (&counts)[N][2]) {
  long total = 0;
  for (const auto& pair : counts) total += pair[0] + pair[1];
  return total;
}

void AddGameToTotals(const GameRecord& game, Totals& totals) {
  ++totals.games;
  for (const SideBlock& side : game.sides) {
    totals.atBats += Sum(side.atBats);
    totals.runs += Sum(side.runs);
    totals.hits += Sum(side.hits);
    totals.doubles += Sum(side.doubles);
    totals.triples += Sum(side.triples);
    totals.homeRuns += Sum(side.homeRuns);
    totals.walks += Sum(side.walks);
    totals.strikeouts += Sum(side.strikeouts);
    totals.hitByPitch += Sum(side.hitByPitch);
    totals.sacrificeFlies += Sum(side.sacrificeFlies);
    totals.sacrificeHits += Sum(side.sacrificeHits);
    totals.stolenBases += Sum(side.stolenBases);
    totals.errors += Sum(side.fieldingErrors);
    totals.earnedRuns += Sum(side.earnedRuns);
  }
}

uint8_t CodeOfSlot(int slot) {
  return static_cast<uint8_t>(slot < kTeamsPerLeague ? slot : kSecondLeagueBit | (slot - kTeamsPerLeague));
}

// The rounds of a double round robin by the circle method: in each round every
// team plays once (one sits out when their number is odd), and each pair meets
// at both parks in turn.
std::vector<std::vector<Pairing>> BuildRounds(const std::vector<int>& slots) {
  std::vector<int> ring = slots;
  if (ring.size() % 2) ring.push_back(-1);
  const std::size_t n = ring.size();
  std::vector<std::vector<Pairing>> rounds;
  for (int cycle = 0; cycle < 2; ++cycle) {
    std::vector<int> order = ring;
    for (std::size_t r = 0; r + 1 < n; ++r) {
      std::vector<Pairing> round;
      for (std::size_t i = 0; i < n / 2; ++i) {
        int a = order[i];
        int b = order[n - 1 - i];
        if (a < 0 || b < 0) continue;
        if ((cycle + r + i) % 2) std::swap(a, b);
        round.push_back(Pairing{a, b});
      }
      rounds.push_back(round);
      // Keep the first team in place and turn the others one step.
      const int last = order.back();
      for (std::size_t i = n - 1; i > 1; --i) order[i] = order[i - 1];
      order[1] = last;
    }
  }
  return rounds;
}

void PlayRegularSeasonGame(const Pairing& pairing, Totals& totals) {
  AllocateGameRecord();
  GameState& state = CurrentGame->state;
  state.homeCode = CodeOfSlot(pairing.home);
  state.visitorCode = CodeOfSlot(pairing.visitors);
  state.gameKind = kRegularSeasonGame;
  state.nightGame = static_cast<uint8_t>(totals.games % 2);
  SetGameLeaguePointers();
  SelectGameTeams(pairing.home, pairing.visitors);
  uint8_t league = 0, choice = 0, view = 0;
  SimulateGame(&league, &choice, &view);
  const uint16_t today = CurrentUniverse->currentDay.get();
  GameHomeTeam->header.lastGameDay.set(today);
  GameVisitingTeam->header.lastGameDay.set(today);
  AddGameToTotals(*CurrentGame, totals);
  FreeGameRecord();
}

// Per plate appearance: what the simulation gave, and what the outcome model
// expects from the players' own rates: each batter's input rate weighted by his
// simulated plate appearances, times each pitcher's input rate against the
// league average, weighted by the batters he faced.
struct Rates {
  double hits, doubles, triples, homeRuns, walks, strikeouts;
};

Rates ExpectedRates() {
  double batterWeight = 0, pitcherWeight = 0;
  Rates batters{}, pitchers{};
  for (int slot = 0; slot < kTeamCacheSlots; ++slot) {
    const TeamRecord* team = CachedTeam(slot);
    if (!team) continue;
    for (int k = 0; k < kPlayersPerBlock; ++k) {
      const PlayerRecord& input = team->historicalBlock().players[k];
      const PlayerRecord& season = team->seasonBlock().players[k];
      const double pa = CountAtBats(season, kBothSplits) + CountWalks(season, kBothSplits);
      // The model's denominator per hand counts the sacrifices and hit batsmen,
      // which are not kept by hand, in full against both hands.
      const double inputPa = CountAtBats(input, kBothSplits) + CountWalks(input, kBothSplits) +
                             2.0 * (input.sacrificeFlies.get() + input.sacrificeHits.get() + input.hitByPitch.get());
      // A batter without statistics (a pitcher, mostly) bats at the model's
      // minimum rates, about nothing.
      if (pa > 0) batterWeight += pa;
      if (pa > 0 && inputPa > 0) {
        batters.hits += pa * CountHits(input, kBothSplits) / inputPa;
        batters.doubles += pa * CountDoubles(input, kBothSplits) / inputPa;
        batters.triples += pa * CountTriples(input, kBothSplits) / inputPa;
        batters.homeRuns += pa * CountHomeRuns(input, kBothSplits) / inputPa;
        batters.walks += pa * CountWalks(input, kBothSplits) / inputPa;
        batters.strikeouts += pa * CountStrikeouts(input, kBothSplits) / inputPa;
      }
      const double bf = CountPitcherBattersFaced(season, kBothSplits);
      const double inputBf = CountPitcherBattersFaced(input, kBothSplits);
      if (bf > 0 && inputBf > 0) {
        pitcherWeight += bf;
        pitchers.hits += bf * CountHitsAllowed(input, kBothSplits) / inputBf;
        pitchers.doubles += bf * CountDoublesAllowed(input, kBothSplits) / inputBf;
        pitchers.triples += bf * CountTriplesAllowed(input, kBothSplits) / inputBf;
        pitchers.homeRuns += bf * CountHomeRunsAllowed(input, kBothSplits) / inputBf;
        pitchers.walks += bf * CountWalksAllowed(input, kBothSplits) / inputBf;
        pitchers.strikeouts += bf * CountPitcherStrikeouts(input, kBothSplits) / inputBf;
      }
    }
  }
  if (batterWeight == 0 || pitcherWeight == 0) return Rates{};
  // The league average the pitchers' factors are taken against.
  const LeagueAverages& averages = FirstLeague->leagueAverages;
  auto average = [&](int item) {
    double sum = 0;
    for (const auto& hand : averages.rates) {
      for (const auto& side : hand) sum += side[item].get();
    }
    return sum / 4 / 10000;
  };
  auto combine = [&](double batter, double pitcher, double league) {
    return league > 0 ? batter / batterWeight * (pitcher / pitcherWeight) / league : batter / batterWeight;
  };
  const double singles = average(kAverageSingles);
  const double doubles = average(kAverageDoubles);
  const double triples = average(kAverageTriples);
  const double homeRuns = average(kAverageHomeRuns);
  const double batterSingles = batters.hits - batters.doubles - batters.triples - batters.homeRuns;
  const double pitcherSingles = pitchers.hits - pitchers.doubles - pitchers.triples - pitchers.homeRuns;
  Rates expected{};
  expected.doubles = combine(batters.doubles, pitchers.doubles, doubles);
  expected.triples = combine(batters.triples, pitchers.triples, triples);
  expected.homeRuns = combine(batters.homeRuns, pitchers.homeRuns, homeRuns);
  expected.hits = combine(batterSingles, pitcherSingles, singles) + expected.doubles + expected.triples + expected.homeRuns;
  expected.walks = combine(batters.walks, pitchers.walks, average(kAverageWalks));
  expected.strikeouts = combine(batters.strikeouts, pitchers.strikeouts, average(kAverageStrikeouts));
  return expected;
}

void PrintTotals(const Totals& t) {
  const double teamGames = 2.0 * t.games;
  const long pa = t.PlateAppearances();
  auto per = [&](long count) { return teamGames > 0 ? count / teamGames : 0.0; };
  auto rate = [&](long count, long of) { return of > 0 ? static_cast<double>(count) / of : 0.0; };
  std::printf("games %ld, team-games %.0f\n", t.games, teamGames);
  std::printf("per team-game: PA %.2f  R %.2f  H %.2f  2B %.2f  3B %.2f  HR %.2f  BB %.2f  SO %.2f  SB %.2f  E %.2f  ER %.2f\n",
              per(pa), per(t.runs), per(t.hits), per(t.doubles), per(t.triples), per(t.homeRuns), per(t.walks),
              per(t.strikeouts), per(t.stolenBases), per(t.errors), per(t.earnedRuns));
  const long totalBases = t.hits + t.doubles + 2 * t.triples + 3 * t.homeRuns;
  std::printf("AVG %.3f  OBP %.3f  SLG %.3f\n", rate(t.hits, t.atBats),
              rate(t.hits + t.walks + t.hitByPitch, t.atBats + t.walks + t.hitByPitch + t.sacrificeFlies),
              rate(totalBases, t.atBats));
  const long abBb = t.atBats + t.walks;
  const Rates e = ExpectedRates();
  std::printf("per AB+BB simulated: H %.4f  2B %.4f  3B %.4f  HR %.4f  BB %.4f  SO %.4f\n", rate(t.hits, abBb),
              rate(t.doubles, abBb), rate(t.triples, abBb), rate(t.homeRuns, abBb), rate(t.walks, abBb),
              rate(t.strikeouts, abBb));
  std::printf("per AB+BB expected:  H %.4f  2B %.4f  3B %.4f  HR %.4f  BB %.4f  SO %.4f\n", e.hits, e.doubles,
              e.triples, e.homeRuns, e.walks, e.strikeouts);
}

}  // namespace

int PlayLeagueGames(long games, const uint32_t* seed) {
  if (!ReadSystemRecord() || !LoadUniverse()) {
    std::fputs("vexosim: no universe to play in (run vexosim setup first)\n", stderr);
    return 1;
  }
  LoadTeamCache();
  std::vector<int> slots;
  for (int slot = 0; slot < kTeamCacheSlots; ++slot) {
    if (CachedTeam(slot)) slots.push_back(slot);
  }
  if (slots.size() < 2) {
    std::fputs("vexosim: the universe has fewer than two teams\n", stderr);
    FreeTeamCache();
    FreeUniverse();
    return 1;
  }
  LoadStadiumConfigs();
  OpenHeadToHeadFile();
  if (seed) SeedRandom(*seed);
  else SeedRandomFromTime();

  const std::vector<std::vector<Pairing>> rounds = BuildRounds(slots);
  Totals totals;
  for (std::size_t r = 0; totals.games < games; r = (r + 1) % rounds.size()) {
    std::size_t played = 0;
    for (const Pairing& pairing : rounds[r]) {
      if (totals.games == games) break;
      PlayRegularSeasonGame(pairing, totals);
      ++played;
    }
    if (played < rounds[r].size()) break;  // a day cut short by the count is not over
    CurrentUniverse->currentDay.set(static_cast<uint16_t>(CurrentUniverse->currentDay.get() + 1));
    DailyRestUpkeep();
  }
  PrintTotals(totals);

  TeamCache.changed = true;
  const bool teamsSaved = SaveTeamCache() != TeamCacheSave::kFailed;
  CloseHeadToHeadFile();
  FreeStadiumConfigs();
  const bool universeSaved = SaveUniverse();
  FreeTeamCache();
  if (!teamsSaved || !universeSaved) {
    std::fputs("vexosim: cannot save the teams and the universe\n", stderr);
    return 1;
  }
  return 0;
}

}  // namespace vexo
