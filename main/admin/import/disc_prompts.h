// The prompts that ask the user to swap the data disc for the other product's disc and
// back. The logic shows its notices through the user-interface services; stopping the
// music and waiting for a key come through these hooks, which the front end fills and
// tests replace. Until then no key ever comes and every wait answers Escape.
#pragma once

#include "main/base/scoped_seam.h"

namespace vexo {

inline constexpr int kEscapeKey = 27;
// The answer of a wait that ended because the program is closing.
inline constexpr int kNoKeyComing = -1;

struct DiscPromptHooks {
  void (*stopMusic)() = [] {};
  int (*waitForKey)() = [] { return kEscapeKey; };  // the key pressed, or kNoKeyComing
};

DiscPromptHooks& InstalledDiscPromptHooks();

// Puts hooks in for the life of the object and the previous ones back afterwards.
using ScopedDiscPromptHooks = ScopedTable<InstalledDiscPromptHooks>;

// True when the data root holds a folder "eldrake" (in any letter case).
bool IsEldrakeDiscPresent();

// Asks up to three times for the other product's disc; false when the user pressed
// Escape or the third look found no such disc.
bool AskForEldrakeDisc();

// Asks for the game's own disc until the other one is gone; only a closing program
// ends it early.
void AskForOwnDisc();

}  // namespace vexo
