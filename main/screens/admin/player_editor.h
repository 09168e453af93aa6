// The player editor (Utilities > "Edit Player Stats"): the picker chooses a team and a
// player, the seven editor pages change a working copy of him, and DONE writes him into
// his team and opens the picker for the next; leaving through the menu bar ends the
// editor and saves the changed teams.
#pragma once

#include <cstdint>

#include "main/data/player.h"

namespace vexo {

// The TeamCache slot of the chosen team; 255 before the first choice. The team copy the
// pages work on is the card's PlayerPageTeam, the player its PlayerPageIndex.
extern uint8_t EditorTeamSlot;
// The working copy the pages show and change, and the player as chosen (RESTORE).
extern PlayerRecord* EditedPlayer;
extern PlayerRecord* SavedPlayer;
// 1 when the ratings follow the edited statistics at DONE.
extern uint8_t RecalculateRatings;

// Returns 0x4000 (the main menu again) or the menu code the user left with.
uint32_t RunPlayerEditor();
// The picker after a DONE: on a choice the team copy and both player copies are taken
// afresh and the recalculation asked again; returns the picker's result.
uint32_t PickNextPlayerToEdit(uint8_t& teamSlot);

// Puts the picker and the pages into the screen table.
void RegisterPlayerEditorScreens();

}  // namespace vexo
