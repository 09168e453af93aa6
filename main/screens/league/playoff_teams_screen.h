// The playoff teams screen (screen 41), run by the season set-up when a postseason-only
// season is chosen: the user drags the universe's teams from a list into both leagues'
// brackets and leaves with DONE (256). The bracket logic is in playoff_bracket.h.
#pragma once

#include <cstdint>

#include "main/ui/screen_layout.h"
#include "main/ui/screen_table.h"

namespace vexo {

void PlayoffTeamsInit();
void PlayoffTeamsCellText(uint32_t control, uint32_t cell, CellAttributes& attributes, char* text);
uint32_t PlayoffTeamsEvent(uint32_t code);

// Draws the screen again without presenting: mode 1 from the BackgroundImage, mode 2
// from its picture; reset puts the list back at its top.
void RedrawPlayoffTeams(int mode, bool reset);

void RegisterPlayoffTeamsScreen();

}  // namespace vexo
