// A whole computer-played exhibition game, set-up included, between two teams of
// generated players with automatic line-ups and staffs.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <memory>

#include "main/data/league.h"
#include "main/data/lineups.h"
#include "main/data/player_generation.h"
#include "main/data/random.h"
#include "main/data/season_generation.h"
#include "main/data/system.h"
#include "main/data/team_cache.h"
#include "main/data/universe_files.h"
#include "main/sim/game_driver.h"
#include "main/sim/game_record.h"
#include "main/sim/game_setup.h"

namespace vexo {
namespace {

// League rates per plate appearance x 10,000: singles .. strikeouts, home runs, base.
constexpr uint16_t kLeagueRates[8] = {1550, 450, 50, 250, 850, 1700, 250, 10000};

void SetLeague(LeagueRecord& league) {
  std::memset(league.postseasonSlots, 255, sizeof league.postseasonSlots);
  for (auto& hand : league.leagueAverages.rates) {
    for (auto& side : hand) {
      for (int i = 0; i < 8; ++i) side[i].set(kLeagueRates[i]);
    }
  }
}

void GenerateTeam(TeamRecord& team, uint8_t code, const char* stem) {
  std::memset(&team, 0, sizeof team);
  TeamHeader& h = team.header;
  std::snprintf(h.fileStem, sizeof h.fileStem, "%s", stem);
  std::snprintf(h.teamName, sizeof h.teamName, "%s", stem);
  h.teamCode = code;
  std::memset(h.managerSettings, 50, sizeof h.managerSettings);
  // Eight starters, six bench players, five starters, five relievers, a closer.
  static constexpr uint8_t kKinds[25] = {1, 2, 3, 4, 5, 6, 7, 8, 1, 11, 10, 2, 5, 9,
                                         16, 16, 16, 16, 16, 17, 17, 17, 17, 17, 18};
  for (int slot = 0; slot < 25; ++slot) {
    PlayerRecord profile{};
    GeneratePlayer(profile, kKinds[slot]);
    PlayerRecord& player = team.historicalBlock().players[slot];
    player = profile;
    GenerateSeasonStatistics(profile, player);
    std::snprintf(player.lastName, sizeof player.lastName, "%s%02d", stem, slot);
    std::snprintf(player.firstName, sizeof player.firstName, "P");
    player.playerIndex.set(0xFFFF);
    player.teamCode = code;
  }
  for (int block = 1; block < kBlocksPerTeam; ++block) team.blocks[block] = team.historicalBlock();
  RefreshTeamLineups(team);
}

struct BenchWorld {
  UniverseRecord universe{};
  SystemRecord system{};
  TeamRecord home{};
  TeamRecord visitors{};

  BenchWorld() {
    CurrentUniverse = &universe;
    FirstLeague = &universe.firstLeague;
    SecondLeague = &universe.secondLeague;
    CurrentSystemRecord = &system;
    SetLeague(universe.firstLeague);
    SetLeague(universe.secondLeague);
    universe.currentDay.set(60);
    SeedRandom(20240601);
    GenerateTeam(home, 1, "HOME");
    GenerateTeam(visitors, 2, "AWAY");
    GameHomeTeam = &home;
    GameVisitingTeam = &visitors;
  }
};

void BM_WholeGame(benchmark::State& state) {
  static auto world = std::make_unique<BenchWorld>();
  uint32_t seed = 1;
  int runs = 0;
  for (auto _ : state) {
    SeedRandom(seed++);
    AllocateGameRecord();
    GameState& game = CurrentGame->state;
    game.homeCode = 1;
    game.visitorCode = 2;
    game.gameKind = kExhibitionGame;
    SetGameLeaguePointers();
    uint8_t league = 0, choice = 0, view = 0;
    SimulateGame(&league, &choice, &view);
    runs += game.runs[0] + game.runs[1];
    benchmark::DoNotOptimize(runs);
  }
  state.counters["runs/game"] = benchmark::Counter(runs, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WholeGame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vexo
