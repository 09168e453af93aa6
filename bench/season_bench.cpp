// Seasons and league games of the data root's first stock universe, in a fresh working
// folder holding a copy of it:
// - BM_WholeSeason: load, schedule and play a generated 162-game season to its champion;
// - BM_StockSeason: the same season played from memory (loaded and scheduled before the
//   clock runs), its save timed apart ("save_ms"); the goal is 100 ms a season;
// - BM_StockRegularSeasonGame: one regular-season game as the day loop plays it (set-up,
//   play, bookkeeping) with the head-to-head file open, in the season's first month
//   (/0) and its last (/1); the goal is 25 us a game, the same in both months.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "main/base/paths.h"
#include "main/base/save_transaction.h"
#include "main/data/data_root.h"
#include "main/data/random.h"
#include "main/data/stadium_files.h"
#include "main/data/system.h"
#include "main/data/team_cache.h"
#include "main/data/universe_files.h"
#include "main/season/day_loop.h"
#include "main/season/games_of_note.h"
#include "main/season/new_season.h"
#include "main/season/schedule.h"
#include "main/season/schedule_builders.h"
#include "main/sim/game_driver.h"
#include "main/sim/game_record.h"
#include "main/sim/game_setup.h"
#include "main/sim/head_to_head.h"
#include "main/sim/rest_upkeep.h"

namespace vexo {
namespace {

namespace fs = std::filesystem;

// The first stock universe of the data root, in name order; empty when there is none.
std::string FirstStockUniverse() {
  std::string first;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(HostPath(GetDataRootPath() + "v4\\teams40"), error)) {
    const std::string name = entry.path().filename().string();
    if (entry.is_directory() && IsValidFileName(name) && (first.empty() || name < first)) first = name;
  }
  return first;
}

// A working folder holding a fresh copy of the universe, named by "system.40".
void PrepareWorkingFolder(const std::string& universe) {
  fs::remove_all("teams40");
  ReadSystemRecord();
  std::snprintf(CurrentSystemRecord->currentUniverse, sizeof CurrentSystemRecord->currentUniverse, "%s",
                universe.c_str());
  WriteSystemRecord();
  CreateFolder("teams40");
  CreateFolder("teams40\\" + universe);
  CopyUniverseFromDisc(universe, universe);
}

// A fresh temporary folder made the working folder for the benchmark's lifetime.
class TemporaryWorkingFolder {
 public:
  TemporaryWorkingFolder() : previous_(fs::current_path()) {
    std::string folder = (fs::temp_directory_path() / "vexo-season-bench-XXXXXX").string();
    if (!::mkdtemp(folder.data())) return;
    folder_ = folder;
    fs::current_path(folder_);
  }
  ~TemporaryWorkingFolder() {
    fs::current_path(previous_);
    if (!folder_.empty()) fs::remove_all(folder_);
  }
  bool ok() const { return !folder_.empty(); }

 private:
  fs::path previous_;
  std::string folder_;
};

// A generated 162-game season with the usual series lengths and no all-star game.
void ScheduleStockSeason() {
  CurrentUniverse->allStarScheduled = 0;
  StartNewSeasonChoices = NewSeasonChoices{kSeasonGenerated, 162};
  StartNewSeasonChoices.divisionSeriesLength = 5;
  StartNewSeasonChoices.championshipSeriesLength = 7;
  StartNewSeasonChoices.finalSeriesLength = 7;
  CurrentUniverse->seasonType = kSeasonGenerated;
  BuildSeasonSchedule(kSeasonGenerated);
}

void LoadStockSeason() {
  ReadSystemRecord();
  LoadUniverse();
  LoadTeamCache();
  OpenHeadToHeadFile();
  ScheduleStockSeason();
}

// The save at the end of a session, as the programs make it.
void SaveStockSeason() {
  SaveTransaction save;
  SaveTeamCache();
  FreeTeamCache();
  SaveUniverse();
  WriteSystemRecord();
  save.Commit();
}

void BM_WholeSeason(benchmark::State& state) {
  const std::string universe = FirstStockUniverse();
  if (universe.empty()) {
    state.SkipWithError("no stock universe in the data root");
    return;
  }
  TemporaryWorkingFolder folder;
  if (!folder.ok()) {
    state.SkipWithError("no temporary folder");
    return;
  }
  uint32_t seed = 1;
  for (auto _ : state) {
    state.PauseTiming();
    PrepareWorkingFolder(universe);
    state.ResumeTiming();
    ReadSystemRecord();
    LoadUniverse();
    LoadTeamCache();
    OpenHeadToHeadFile();
    SeedRandom(seed++);
    ScheduleStockSeason();
    CurrentUniverse->targetDay.set(0xF000);
    PlaySeasonDays();
    if (FirstLeague->postseasonSlots[8] == 255) state.SkipWithError("the season found no champion");
    CloseHeadToHeadFile();
    FreeTeamCache();
    FreeUniverse();
    delete CurrentSystemRecord;
    CurrentSystemRecord = nullptr;
  }
}
BENCHMARK(BM_WholeSeason)->Unit(benchmark::kMillisecond);

void BM_StockSeason(benchmark::State& state) {
  const std::string universe = FirstStockUniverse();
  if (universe.empty()) {
    state.SkipWithError("no stock universe in the data root");
    return;
  }
  TemporaryWorkingFolder folder;
  if (!folder.ok()) {
    state.SkipWithError("no temporary folder");
    return;
  }
  uint32_t seed = 1;
  double saveSeconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    PrepareWorkingFolder(universe);
    LoadStockSeason();
    SeedRandom(seed++);
    CurrentUniverse->targetDay.set(0xF000);
    state.ResumeTiming();
    PlaySeasonDays();
    state.PauseTiming();
    if (FirstLeague->postseasonSlots[8] == 255) state.SkipWithError("the season found no champion");
    CloseHeadToHeadFile();
    const auto saveStart = std::chrono::steady_clock::now();
    SaveStockSeason();
    saveSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - saveStart).count();
    state.ResumeTiming();
  }
  state.counters["save_ms"] = benchmark::Counter(saveSeconds * 1000, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_StockSeason)->Unit(benchmark::kMillisecond);

// The universe and its teams as they stand, to go back to.
class SeasonSnapshot {
 public:
  void Take() {
    universe_ = std::make_unique<UniverseRecord>(*CurrentUniverse);
    teams_.clear();
    for (int slot = 0; slot < kTeamCacheSlots; ++slot)
      if (const TeamRecord* team = CachedTeam(slot)) teams_.push_back({slot, std::make_unique<TeamRecord>(*team)});
    random_ = RandomState();
  }
  void Restore() const {
    *CurrentUniverse = *universe_;
    for (const auto& [slot, team] : teams_) *CachedTeam(slot) = *team;
    SeedRandom(random_);
  }

 private:
  struct SavedTeam {
    int slot;
    std::unique_ptr<TeamRecord> team;
  };
  std::unique_ptr<UniverseRecord> universe_;
  std::vector<SavedTeam> teams_;
  uint32_t random_ = 0;
};

struct ScheduledGame {
  LeagueRecord* league;
  int index;
  uint16_t day;
};

// The regular-season games of both leagues, day by day.
std::vector<ScheduledGame> RegularSeasonGames() {
  std::vector<ScheduledGame> games;
  const uint16_t last = CurrentUniverse->lastRegularDay.get();
  for (LeagueRecord* league : {FirstLeague, SecondLeague})
    for (int i = 0; i < kScheduleEntries && !IsEmptyEntry(league->schedule[i]); ++i)
      if (league->schedule[i].day.get() <= last && league->schedule[i].home < kAllStarTeamCode1)
        games.push_back({league, i, league->schedule[i].day.get()});
  std::stable_sort(games.begin(), games.end(),
                   [](const ScheduledGame& a, const ScheduledGame& b) { return a.day < b.day; });
  return games;
}

// One game as the day loop plays it, on its day: the days between rested first.
void PlayRegularSeasonGame(const ScheduledGame& game) {
  while (CurrentUniverse->currentDay.get() < game.day) {
    CurrentUniverse->currentDay.set(static_cast<uint16_t>(CurrentUniverse->currentDay.get() + 1));
    DailyRestUpkeep();
  }
  ScheduleEntry& entry = game.league->schedule[game.index];
  StartComputerGame({entry.home, entry.visitor, kRegularSeasonGame, static_cast<uint8_t>(entry.flags & kNightGame)});
  SimulateGame();
  GameState& played = CurrentGame->state;
  played.gameTime.set(ComputeTimeOfGame());
  played.attendance.set(ComputeAttendance(*CurrentGame));
  StoreGameResult(*game.league, game.index);
  entry.flags |= kPlayed;
  GameHomeTeam->header.lastGameDay.set(game.day);
  GameVisitingTeam->header.lastGameDay.set(game.day);
  FreeCurrentGame();
}

void BM_StockRegularSeasonGame(benchmark::State& state) {
  const std::string universe = FirstStockUniverse();
  if (universe.empty()) {
    state.SkipWithError("no stock universe in the data root");
    return;
  }
  TemporaryWorkingFolder folder;
  if (!folder.ok()) {
    state.SkipWithError("no temporary folder");
    return;
  }
  PrepareWorkingFolder(universe);
  LoadStockSeason();
  LoadStadiumConfigs();
  SeedRandom(1);
  const std::vector<ScheduledGame> games = RegularSeasonGames();
  // The month measured: the season's first thirty days, or its last.
  const uint16_t firstDay = CurrentUniverse->currentDay.get();
  const uint16_t lastDay = CurrentUniverse->lastRegularDay.get();
  const uint16_t from = state.range(0) == 0 ? firstDay : static_cast<uint16_t>(lastDay - 29);
  const uint16_t to = state.range(0) == 0 ? static_cast<uint16_t>(firstDay + 29) : lastDay;
  std::size_t start = 0;
  while (start < games.size() && games[start].day < from) PlayRegularSeasonGame(games[start++]);
  std::size_t end = start;
  while (end < games.size() && games[end].day <= to) ++end;
  if (start == end) {
    state.SkipWithError("the schedule has no games in that month");
    return;
  }
  SeasonSnapshot snapshot;
  snapshot.Take();
  std::size_t next = start;
  for (auto _ : state) {
    if (next == end) {
      state.PauseTiming();
      snapshot.Restore();
      next = start;
      state.ResumeTiming();
    }
    PlayRegularSeasonGame(games[next++]);
  }
  CloseHeadToHeadFile();
  FreeStadiumConfigs();
  FreeTeamCache();
  FreeUniverse();
  delete CurrentSystemRecord;
  CurrentSystemRecord = nullptr;
}
BENCHMARK(BM_StockRegularSeasonGame)->ArgName("last_month")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vexo
