// Reads arbitrary bytes as a team file and a postseason copy of the small universe "fz",
// then as both teams of its team cache, and plays on with them.
#include <cstring>

#include "fuzz/fuzz_files.h"
#include "fuzz/play_on.h"
#include "fuzz/small_universe.h"
#include "main/data/team_cache.h"
#include "main/data/team_files.h"
#include "main/data/universe_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vexo;
  std::filesystem::remove_all("teams40");
  fuzz::SetUpSmallUniverse();
  const std::vector<uint8_t> bytes = fuzz::AsRecordFile(data, size, {sizeof(TeamRecord)});
  for (const char* file : {"teams40/fz/t0.t40", "teams40/fz/t1.t40", "teams40/fz/t0.3"}) fuzz::WriteFile(file, bytes);
  auto team = std::make_unique<TeamRecord>();
  ReadTeamFile("t0", *team);
  ReadTeamSnapshot("t0", *team, 3);
  LoadTeamCache();
  fuzz::PlayOn();
  FreeTeamCache();
  FreeUniverse();
  return 0;
}
