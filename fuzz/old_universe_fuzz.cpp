// Reads arbitrary bytes as an earlier edition's universe file with a team file beside
// it and imports them: whatever the bytes, the import writes a universe that reads back
// and whose leagues name only team files it wrote, or writes nothing.
#include <filesystem>

#include "fuzz/fuzz_files.h"
#include "main/admin/import/older_edition.h"
#include "main/base/record_file.h"
#include "main/data/universe_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vexo;
  std::filesystem::remove_all("teams40");
  std::filesystem::remove_all("src");
  const std::vector<uint8_t> universe = fuzz::AsRecordFile(data, size, {kUniverse30Size, kUniverse35Size});
  const bool third = universe.size() != kUniverse35Size;
  const std::size_t half = size / 2;
  fuzz::WriteFile(third ? "src/u.M30" : "src/u.M35", universe);
  fuzz::WriteFile(third ? "src/a.t30" : "src/a.t35", fuzz::Fitted(data + half, size - half, third ? kTeam30Size : kTeam35Size));
  fuzz::WriteFile(third ? "src/b.T30" : "src/b.T35", fuzz::Fitted(data, half, third ? kTeam30Size : kTeam35Size));
  const ImportOutcome outcome = third ? ImportUniverse30("src/u.M30") : ImportUniverse35("src/u.M35");
  if (outcome.imported) {
    UniverseRecord record;
    if (!ReadUniverseFileAt(outcome.written.back(), record)) __builtin_trap();
    const std::string& file = outcome.written.back();
    const std::string folder = file.substr(0, file.rfind('\\') + 1);
    for (const LeagueRecord* league : {&record.firstLeague, &record.secondLeague})
      for (const auto& stem : league->teamFileStems)
        if (stem[0] != 0 && !FileExists(folder + FieldString(stem) + ".t40")) __builtin_trap();
  } else if (std::filesystem::exists("teams40") && !std::filesystem::is_empty("teams40")) {
    __builtin_trap();
  }
  return 0;
}
