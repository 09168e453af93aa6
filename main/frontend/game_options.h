// The pre-game option pages (screens 130..136) and what they share: the option bytes of
// the game record, their store-back into the system record, and the announcer voices.
#pragma once

#include <cstdint>

namespace vexo {

// Copies the option bytes of CurrentGame into the system record, so that the next game
// starts from the last choices (the injuries byte is not copied).
void StoreGameOptionDefaults();

// Announcer voice files "snds40\kem\kem8.all", "snds40\hobb\hobb8.all",
// "snds40\lud\lud8.all" in the working folder.
int IsAnnouncerVoicePresent(int voice);
// System record byte 112 := the first present voice of 0, 1, 2 (kept when none is).
void ChooseFirstPresentVoice();

// Puts the option pages into the screen table.
void RegisterOptionPages();

}  // namespace vexo
