// Reads arbitrary bytes as a team file and a postseason copy of the universe "fz",
// and through the team cache of a universe that names the team.
#include <cstring>

#include "fuzz/fuzz_files.h"
#include "main/data/team_cache.h"
#include "main/data/team_files.h"
#include "main/data/universe_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vexo;
  CurrentUniverse = new UniverseRecord{};
  FirstLeague = &CurrentUniverse->firstLeague;
  SecondLeague = &CurrentUniverse->secondLeague;
  std::memcpy(CurrentUniverse->universeFolder, "fz", 2);
  std::memcpy(FirstLeague->teamFileStems[0], "t0", 2);

  const std::vector<uint8_t> bytes = fuzz::AsRecordFile(data, size, {sizeof(TeamRecord)});
  fuzz::WriteFile("teams40/fz/t0.t40", bytes);
  fuzz::WriteFile("teams40/fz/t0.3", bytes);
  auto team = std::make_unique<TeamRecord>();
  ReadTeamFile("t0", *team);
  ReadTeamSnapshot("t0", *team, 3);
  LoadTeamCache();
  FreeTeamCache();
  FreeUniverse();
  return 0;
}
