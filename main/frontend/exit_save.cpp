#include "main/frontend/exit_save.h"

#include <cstring>

#include "main/data/system.h"
#include "main/data/ui_services.h"
#include "main/data/universe_files.h"
#include "main/data/universe_save.h"
#include "main/platform/window.h"

namespace vexo {
namespace {

bool SaveAll(uint8_t handOver) {
  // The teams change only through the cache; they are saved when main hands a game over
  // or quits, as the menu loop always did.
  const bool teams = handOver == kHandOverPlayAction || handOver == kHandOverQuit;
  FileFailure failure;
  if (SaveLoadedUniverse({.teams = teams, .systemRecord = true}, failure)) return true;
  TellFailedSave(failure);
  return false;
}

}  // namespace

void TellFailedSave(const FileFailure& failure) {
  Ui().ShowNoticeBox(failure.lastSaveUnfinished ? "THE LAST SAVE IS NOT FINISHED:" : "THE GAME COULD NOT BE SAVED:",
                     failure.path, std::strerror(failure.error), 1);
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
