// Reads arbitrary bytes as "draft.sav" over a draft just reset for a small universe.
// A refused file must leave the draft in memory exactly as it was; a loaded one is
// drafted on for a few picks. The first byte chooses how far the input is shaped:
// raw, with the universe's folder name, or also cut to the length its own counts give.
#include <cstdlib>
#include <cstring>
#include <vector>

#include "fuzz/fuzz_files.h"
#include "main/data/universe_files.h"
#include "main/gm/draft/draft_day.h"
#include "main/gm/draft/draft_save.h"
#include "main/gm/draft/draft_state.h"

namespace {

using namespace vexo;

// Two divisions of three teams in the first league and one of two in the second; the
// teams have no files, so the reset pool is empty.
void MakeUniverse() {
  static UniverseRecord universe{};
  std::memcpy(universe.universeFolder, "fz", 2);
  universe.firstLeague.divisionTeamCounts[0] = 3;
  universe.firstLeague.divisionTeamCounts[1] = 3;
  universe.secondLeague.divisionTeamCounts[2] = 2;
  CurrentUniverse = &universe;
  FirstLeague = &universe.firstLeague;
  SecondLeague = &universe.secondLeague;
}

std::vector<uint8_t> Shaped(const uint8_t* data, size_t size) {
  if (size == 0) return {};
  std::vector<uint8_t> bytes(data + 1, data + size);
  if (data[0] % 3 == 0) return bytes;
  // Short inputs fill the state's first fields; the rest stays zero.
  if (bytes.size() < sizeof(DraftState)) bytes.resize(sizeof(DraftState), 0);
  DraftState state;
  std::memcpy(&state, bytes.data(), sizeof state);
  std::memset(state.universeFolder, 0, sizeof state.universeFolder);
  std::memcpy(state.universeFolder, "FZ", 2);
  std::memcpy(bytes.data(), &state, sizeof state);
  if (data[0] % 3 == 1) return bytes;
  int rows = 0;
  for (uint8_t p : state.participation) rows += p != kNotDrafting;
  const int32_t pool = state.poolSizeAtStart.get();
  if (pool >= 0 && pool <= kDraftPoolCapacity) bytes.resize(DraftSaveFileSize(pool, rows));
  return bytes;
}

// The draft in memory before the read.
struct Snapshot {
  DraftState state;
  DraftBuffers buffers;
  void Take() {
    state = CurrentDraftState;
    std::memcpy(&buffers, DraftWorkspace, sizeof buffers);
  }
  bool Unchanged() const {
    return std::memcmp(&state, &CurrentDraftState, sizeof state) == 0 &&
           std::memcmp(&buffers, DraftWorkspace, sizeof buffers) == 0;
  }
};

int picksLeft = 0;
bool KeepDrafting() { return picksLeft-- > 0; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool made = (MakeUniverse(), true);
  (void)made;
  fuzz::WriteFile("draft.sav", Shaped(data, size));
  AllocateDraftBuffers();
  ResetDraftState();
  static Snapshot before;
  before.Take();
  if (ReadDraftSave() != DraftSaveRead::kLoaded) {
    if (!before.Unchanged()) std::abort();
  } else {
    picksLeft = 8;
    DraftDayHooks hooks;
    hooks.keepDrafting = KeepDrafting;
    RunDraftDay(hooks);
  }
  FreeDraftBuffers();
  return 0;
}
