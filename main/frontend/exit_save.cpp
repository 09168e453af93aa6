#include "main/frontend/exit_save.h"

#include <cstring>

#include "main/base/save_transaction.h"
#include "main/data/system.h"
#include "main/data/team_cache.h"
#include "main/data/ui_services.h"
#include "main/data/universe_files.h"
#include "main/platform/window.h"

namespace vexo {
namespace {

bool SaveAll(uint8_t handOver) {
  // A universe that was refused at load leaves its folder and "system.40" as they are.
  if (!UniverseFileWasRead()) return true;
  SaveTransaction save;
  // The teams change only through the cache; they are saved when main hands a game over
  // or quits, as the menu loop always did.
  const bool teams = (handOver != kHandOverPlayAction && handOver != kHandOverQuit) ||
                     SaveTeamCache() != TeamCacheSave::kFailed;
  CurrentSystemRecord->shutDownCleanly = 1;
  const bool written = teams && WriteUniverseFiles() && WriteSystemRecordFile();
  if (written && save.Commit()) return true;
  CurrentSystemRecord->shutDownCleanly = 0;
  TellFailedSave(save.failure());
  return false;
}

}  // namespace

void TellFailedSave(const FileFailure& failure) {
  Ui().ShowNoticeBox("THE GAME COULD NOT BE SAVED:", failure.path, std::strerror(failure.error), 1);
}

bool SaveBeforeLeaving() {
  const uint8_t handOver = CurrentSystemRecord->handOverCode;
  if (SaveAll(handOver)) return true;
  // A close request is answered here like any other; the dialog must not see it again.
  ForgetQuitMessage();
  if (Ui().ShowYesNoBox("QUIT WITHOUT SAVING?", "", "", 0) == kYesAnswer) return true;
  CurrentSystemRecord->handOverCode = kHandOverMainLoop;
  return false;
}

void FreeSavedUniverse() {
  FreeUniverse();
  delete CurrentSystemRecord;
  CurrentSystemRecord = nullptr;
}

}  // namespace vexo
