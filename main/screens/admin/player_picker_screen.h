// The player picker (screen 64): the loaded teams beside the players of the team
// selected; a click on a player chooses him for the player editor.
#pragma once

#include <cstdint>

namespace vexo {

// Runs the picker with `team` selected (255: the first listed team). On a player's
// click stores the selected team and the chosen player slot and returns 0x4000;
// otherwise returns the menu code the user left with, and leaves both as they were.
uint32_t PickPlayer(uint8_t& team, uint8_t& player);

void RegisterPlayerPickerScreen();

}  // namespace vexo
