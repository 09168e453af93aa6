// The disc prompts of the stadium import on the screen framework: the music stops and
// the prompts wait for a key from the window.
#pragma once

namespace vexo {

// Puts the framework's music stop and key wait into the disc prompts' hooks.
void InstallDiscPromptKeys();

// Waits for a key pressed in the window: its virtual-key code, or kNoKeyComing when the
// window is closed first.
int WaitForDiscPromptKey();

}  // namespace vexo
