// Reads arbitrary bytes as an earlier edition's team file (third edition or 1996): the
// conversion takes any bytes of the right size, and the team it builds has its names
// inside their fields and sound role lists.
#include "fuzz/fuzz_files.h"
#include "main/admin/import/older_edition.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vexo;
  const std::vector<uint8_t> file = fuzz::AsRecordFile(data, size, {kTeam30Size, kTeam35Size});
  const Edition edition = file.size() == kTeam30Size ? Edition::kThird : Edition::k1996;
  const std::unique_ptr<TeamRecord> team = ConvertOlderTeam(file, edition, size > 1 ? data[1] : kNoTeamCode);
  if (team == nullptr) {
    if (file.size() == kTeam35Size) __builtin_trap();
    return 0;
  }
  if (!RoleListsAreSound(team->header) || team->header.teamName[14] != 0 ||
      team->historicalBlock().players[39].lastName[12] != 0)
    __builtin_trap();
  return 0;
}
