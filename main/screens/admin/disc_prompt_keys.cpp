/*
 * Handles the window's messages while a disc prompt waits, so the window still responds until a
 * key, its destruction or a posted quit ends the wait.
 */
#include "main/screens/admin/disc_prompt_keys.h"

#include "main/admin/import/disc_prompts.h"
#include "main/platform/backend.h"
#include "main/platform/window.h"
#include "main/ui/music_tracks.h"

namespace vexo {

int WaitForDiscPromptKey() {
  while (!QuitMessagePosted()) {
    WindowMessage message;
    if (TakeWindowMessage(message)) {
      DispatchWindowMessage(message);
      if (message.message == WM_KEYDOWN) return static_cast<int>(message.wParam);
      if (message.message == WM_DESTROY) return kNoKeyComing;
      continue;
    }
    // Sleeps only when the queue is empty, to avoid a busy loop.
    SleepMilliseconds(1);
  }
  return kNoKeyComing;
}

void InstallDiscPromptKeys() { InstalledDiscPromptHooks() = {StopMusic, WaitForDiscPromptKey}; }

}  // namespace vexo
