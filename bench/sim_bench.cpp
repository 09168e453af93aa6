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
#include "tests/sim/generated_team.h"

namespace vexo {
namespace {

// League rates per plate appearance x 10,000: singles .. strikeouts, home runs, base.
constexpr uint16_t kLeagueRates[8] = {1550, 450, 50, 250, 850, 1700, 250, 10000};

// Gives both of a league's rate tables' dimensions the same eight values, so no pairing is
// favoured. The 255 fill leaves the postseason slots in the state that a season without a champion
// shows.
void SetLeague(LeagueRecord& league) {
  std::memset(league.postseasonSlots, 255, sizeof league.postseasonSlots);
  for (auto& hand : league.leagueAverages.rates) {
    for (auto& side : hand) {
      for (int i = 0; i < 8; ++i) side[i].set(kLeagueRates[i]);
    }
  }
}

// The global pointers are aimed at the members of this object, so it must stay at one address for
// as long as games are played.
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
    // Seeded before the teams are generated, so that the random draws made for them repeat from
    // run to run.
    SeedRandom(20240601);
    testing::GenerateSimTeam(home, 1, "HOME");
    testing::GenerateSimTeam(visitors, 2, "AWAY");
    GameHomeTeam = &home;
    GameVisitingTeam = &visitors;
  }
};

void BM_WholeGame(benchmark::State& state) {
  // The benchmark library may call this function several times while it settles the iteration
  // count; the static world is built once, outside the timed loop.
  static auto world = std::make_unique<BenchWorld>();
  uint32_t seed = 1;
  int runs = 0;
  for (auto _ : state) {
    SeedRandom(seed++);
    StartComputerGame({1, 2, kExhibitionGame});
    const GameState& game = CurrentGame->state;
    SimulateGame();
    // The total is divided by the iterations at the end: 900 runs in 100 games are reported as 9.
    runs += game.runs[0] + game.runs[1];
    benchmark::DoNotOptimize(runs);
  }
  state.counters["runs/game"] = benchmark::Counter(runs, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WholeGame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vexo
