// Reads arbitrary bytes as a park file, then plays on in it: the small universe's home
// team plays its games there.
#include <cstring>

#include "fuzz/fuzz_files.h"
#include "fuzz/play_on.h"
#include "fuzz/small_universe.h"
#include "main/data/stadium_files.h"
#include "main/data/system.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vexo;
  const std::vector<uint8_t> bytes = fuzz::AsRecordFile(data, size, {sizeof(StadiumRecord)});
  fuzz::WriteFile("sdms40/fz.cfg", bytes);
  StadiumRecord park{};
  ReadStadiumConfig("fz", park);
  const std::string stem(kStadiumStems[0]);
  fuzz::WriteFile("sdms40/" + stem + ".cfg", bytes);
  fuzz::SetUpSmallUniverse();
  TeamRecord* home = CachedTeam(1);
  std::memcpy(home->header.stadiumStem, stem.data(), stem.size());
  LoadStadiumConfigs();
  fuzz::PlayOn();
  FreeStadiumConfigs();
  FreeTeamCache();
  FreeUniverse();
  return 0;
}
