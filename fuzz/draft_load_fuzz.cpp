// Loads the universe "fz" with the fantasy draft's load step installed, its ".m40"
// (alignment and division sizes included) and four of its first league's team files
// made of the input repeated, so that short inputs already give divisions of any size
// and named players with arbitrary statistics for the pool analysis. Then starts and
// restarts the draft on it, which draws the order of every round.
#include <cstring>

#include "fuzz/fuzz_files.h"
#include "main/data/universe_files.h"
#include "main/gm/draft/draft_state.h"
#include "main/gm/draft/fantasy_draft.h"

namespace {

constexpr const char* kTeamStems[] = {"fa", "fb", "fc", "fd"};

std::vector<uint8_t> Repeated(const uint8_t* data, size_t size, size_t target) {
  std::vector<uint8_t> bytes(target, 0);
  for (size_t i = 0; size != 0 && i < target; ++i) bytes[i] = data[i % size];
  return bytes;
}

// The current form names its folder "fz" and teams 0, 1, 10 and 20 of the first league
// by the stems written; an odd first byte gives the older form, loaded as it comes.
std::vector<uint8_t> UniverseFile(const uint8_t* data, size_t size) {
  using namespace vexo;
  if (size != 0 && data[0] % 2 == 1) return Repeated(data + 1, size - 1, kOlderUniverseRecordSize);
  auto universe = std::make_unique<UniverseRecord>();
  const std::vector<uint8_t> bytes = Repeated(data, size, sizeof(UniverseRecord));
  std::memcpy(universe.get(), bytes.data(), bytes.size());
  std::memset(universe->universeFolder, 0, sizeof universe->universeFolder);
  std::memcpy(universe->universeFolder, "fz", 2);
  int k = 0;
  for (int team : {0, 1, 10, 20}) {
    std::memset(universe->firstLeague.teamFileStems[team], 0, 9);
    std::memcpy(universe->firstLeague.teamFileStems[team], kTeamStems[k++], 2);
  }
  const auto* record = reinterpret_cast<const uint8_t*>(universe.get());
  return std::vector<uint8_t>(record, record + sizeof(UniverseRecord));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vexo;
  static const bool installed = (InstallFantasyDraft(), true);
  (void)installed;
  fuzz::WriteFile("teams40/fz/fz.m40", UniverseFile(data, size));
  for (const char* stem : kTeamStems)
    fuzz::WriteFile(std::string("teams40/fz/") + stem + ".t40", Repeated(data, size, sizeof(TeamRecord)));

  CurrentSystemRecord = new SystemRecord{};
  std::memcpy(CurrentSystemRecord->currentUniverse, "fz", 2);
  CurrentSystemRecord->handOverCode = kHandOverMainLoop;
  LoadUniverse();
  AllocateDraftBuffers();
  ResetDraftState();
  RestartDraft();
  FreeDraftBuffers();
  FreeUniverse();
  delete CurrentSystemRecord;
  CurrentSystemRecord = nullptr;
  return 0;
}
