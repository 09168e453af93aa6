// After a loader target read its file: plays on as the programs would, so that what the
// loaders let through meets the code that uses it: one day of the season, one game
// between the first two teams the cache holds, and a save into the scratch folder.
// tools/test.sh runs the targets with a per-input time-out: a hang is a finding.
#pragma once

#include "main/base/save_transaction.h"
#include "main/data/team_cache.h"
#include "main/data/universe_files.h"
#include "main/season/day_loop.h"
#include "main/sim/game_driver.h"
#include "main/sim/game_record.h"
#include "main/sim/game_setup.h"

namespace vexo::fuzz {

inline void PlayOneGame() {
  int slots[2] = {-1, -1};
  for (int slot = 0, found = 0; slot < kTeamCacheSlots && found < 2; ++slot)
    if (CachedTeam(slot)) slots[found++] = slot;
  if (slots[1] < 0) return;
  // As the programs do: a game is built only between teams that can take the field.
  if (!CheckGameCanBeBuilt(*CachedTeam(slots[1]), *CachedTeam(slots[0]))) return;
  StartComputerGame({CachedTeam(slots[1])->header.teamCode, CachedTeam(slots[0])->header.teamCode, kExhibitionGame});
  SimulateGame();
  FreeGameRecord();
}

inline void PlayOn() {
  if (!CurrentUniverse) return;
  // The small universes of the targets come without a system record; the games read it.
  const bool ownSystemRecord = CurrentSystemRecord == nullptr;
  if (ownSystemRecord) CurrentSystemRecord = new SystemRecord{};
  CurrentUniverse->targetDay.set(static_cast<uint16_t>(CurrentUniverse->currentDay.get() + 1));
  TeamCache.changed = true;
  PlaySeasonDays();
  PlayOneGame();
  SaveTransaction save;
  SaveTeamCache();
  WriteUniverseFiles();
  WriteSystemRecordFile();
  save.Commit();
  if (!ownSystemRecord) return;
  delete CurrentSystemRecord;
  CurrentSystemRecord = nullptr;
}

}  // namespace vexo::fuzz
