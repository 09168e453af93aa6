/*
 * Runs the writes in order inside one transaction, each only when those before it succeeded;
 * without the commit none of them lasts.
 */
#include "main/data/universe_save.h"

#include "main/data/system.h"
#include "main/data/team_cache.h"
#include "main/data/universe_files.h"

namespace vexo {

bool SaveLoadedUniverse(UniverseSaveParts parts, FileFailure& failure) {
  if (!UniverseFileWasRead()) return true;
  SaveTransaction save;
  // Kept for a failed save: the mark goes to 1 in memory before the record is written, since the
  // file must carry it.
  const uint8_t cleanMark = CurrentSystemRecord ? CurrentSystemRecord->shutDownCleanly : 0;
  const bool teams = !parts.teams || SaveTeamCache() != TeamCacheSave::kFailed;
  const bool universe = teams && WriteUniverseFiles();
  if (parts.systemRecord) CurrentSystemRecord->shutDownCleanly = 1;
  const bool written = universe && (!parts.systemRecord || WriteSystemRecordFile());
  if (written && save.Commit()) return true;
  if (CurrentSystemRecord) CurrentSystemRecord->shutDownCleanly = cleanMark;
  failure = save.failure();
  return false;
}

}  // namespace vexo
