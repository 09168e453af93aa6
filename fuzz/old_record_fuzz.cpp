// Reads arbitrary bytes as an old team record or one of the two old universe forms and
// converts them as both variants of the import do.
#include "fuzz/fuzz_files.h"
#include "main/admin/import/old_records.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vexo;
  const std::vector<uint8_t> file = fuzz::AsRecordFile(data, size, {sizeof(OldTeam), sizeof(OldUniverse), sizeof(OldUniverseB)});
  if (const auto team = OldTeamFrom(file)) {
    for (const OldVariant variant : {OldVariant::kA, OldVariant::kB}) {
      const auto converted = ConvertOldTeam(*team, size > 2 ? data[2] : kNoTeamCode, variant);
      if (!RoleListsAreSound(converted->header)) __builtin_trap();
    }
  } else if (const auto universe = OldUniverseFrom(file)) {
    if (ConvertOldUniverseRecord(*universe)->firstLeague.leagueName[14] != 0) __builtin_trap();
  } else if (const auto universeB = OldUniverseBFrom(file)) {
    if (ConvertOldUniverseRecordB(*universeB)->secondLeague.teamFileStems[29][8] != 0) __builtin_trap();
  }
  return 0;
}
