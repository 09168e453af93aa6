// A whole generated 162-game season of the data root's first stock universe, postseason
// included, from a freshly loaded working folder: load, schedule, play to the champion.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "main/data/data_root.h"
#include "main/base/paths.h"
#include "main/data/random.h"
#include "main/data/system.h"
#include "main/data/team_cache.h"
#include "main/data/universe_files.h"
#include "main/season/day_loop.h"
#include "main/season/new_season.h"
#include "main/season/schedule_builders.h"
#include "main/sim/head_to_head.h"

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

void BM_WholeSeason(benchmark::State& state) {
  const std::string universe = FirstStockUniverse();
  if (universe.empty()) {
    state.SkipWithError("no stock universe in the data root");
    return;
  }
  const fs::path previous = fs::current_path();
  std::string folder = (fs::temp_directory_path() / "vexo-season-bench-XXXXXX").string();
  if (!::mkdtemp(folder.data())) {
    state.SkipWithError("no temporary folder");
    return;
  }
  fs::current_path(folder);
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
    CurrentUniverse->allStarScheduled = 0;
    StartNewSeasonChoices = NewSeasonChoices{kSeasonGenerated, 162};
    StartNewSeasonChoices.divisionSeriesLength = 5;
    StartNewSeasonChoices.championshipSeriesLength = 7;
    StartNewSeasonChoices.finalSeriesLength = 7;
    CurrentUniverse->seasonType = kSeasonGenerated;
    BuildSeasonSchedule(kSeasonGenerated);
    CurrentUniverse->targetDay.set(0xF000);
    PlaySeasonDays();
    if (FirstLeague->postseasonSlots[8] == 255) state.SkipWithError("the season found no champion");
    CloseHeadToHeadFile();
    FreeTeamCache();
    FreeUniverse();
    delete CurrentSystemRecord;
    CurrentSystemRecord = nullptr;
  }
  fs::current_path(previous);
  fs::remove_all(folder);
}
BENCHMARK(BM_WholeSeason)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vexo
