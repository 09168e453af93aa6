/*
 * Runs the two disc swaps as loops of notice, wait for a key, and a fresh look at the data root.
 * Whether the other disc's folder is there decides both: one loop ends when it appears, the other
 * when it is gone.
 */
#include "main/admin/import/disc_prompts.h"

#include "main/base/paths.h"
#include "main/data/data_root.h"
#include "main/data/ui_services.h"

namespace vexo {

DiscPromptHooks& InstalledDiscPromptHooks() {
  static DiscPromptHooks hooks;
  return hooks;
}

bool IsEldrakeDiscPresent() { return FolderExists(GetDataRootPath() + "eldrake"); }

bool AskForEldrakeDisc() {
  const DiscPromptHooks& hooks = InstalledDiscPromptHooks();
  hooks.stopMusic();
  for (int attempt = 0; attempt < 3; ++attempt) {
    Ui().ShowNoticeBox("INSERT THE ELDRAKE BASEBALL CD", "INTO THE CD DRIVE AND PRESS ENTER", "PRESS ESC TO CANCEL", 0);
    const int key = hooks.waitForKey();
    // A closing program counts as a cancel; otherwise the remaining attempts would still run.
    if (key == kEscapeKey || key == kNoKeyComing) return false;
    Ui().ShowNoticeBox("INSERT THE ELDRAKE BASEBALL CD", "PLEASE WAIT -- LOADING CD", "PRESS ESC TO CANCEL", 0);
    if (IsEldrakeDiscPresent()) return true;
  }
  return false;
}

void AskForOwnDisc() {
  const DiscPromptHooks& hooks = InstalledDiscPromptHooks();
  hooks.stopMusic();
  while (IsEldrakeDiscPresent()) {
    Ui().ShowNoticeBox("INSERT THE VXQB96 CD", "INTO THE CD DRIVE AND PRESS ENTER", "", 0);
    // Escape does not end this wait: any key leads to another look.
    if (hooks.waitForKey() == kNoKeyComing) return;
    Ui().ShowNoticeBox("INSERT THE VXQB96 CD", "PLEASE WAIT -- LOADING CD", "", 0);
  }
}

}  // namespace vexo
