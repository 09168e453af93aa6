// Reads arbitrary bytes as "system.40" and as a universe folder's ".m40" and ".c40",
// then plays on with them.
#include <cstring>

#include "fuzz/fuzz_files.h"
#include "fuzz/play_on.h"
#include "main/data/universe_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vexo;
  fuzz::WriteFile("system.40", fuzz::AsRecordFile(data, size, {sizeof(SystemRecord), kOlderSystemRecordSize}));
  ReadSystemRecord();

  std::memset(CurrentSystemRecord->currentUniverse, 0, sizeof CurrentSystemRecord->currentUniverse);
  std::memcpy(CurrentSystemRecord->currentUniverse, "fz", 2);
  fuzz::WriteFile("teams40/fz/fz.m40", fuzz::AsRecordFile(data, size, {sizeof(UniverseRecord), kOlderUniverseRecordSize}));
  fuzz::WriteFile("teams40/fz/fz.c40", fuzz::Fitted(data, size, sizeof(FranchiseBlock)));
  LoadUniverse();
  LoadTeamCache();
  fuzz::PlayOn();
  FreeTeamCache();
  FreeUniverse();
  delete CurrentSystemRecord;
  CurrentSystemRecord = nullptr;
  return 0;
}
