/*
 * Defines the shared choices; playoff places hold 0, not empty, until ClearPlayoffTeamsChoice
 * runs.
 */
#include "main/season/season_choices.h"

#include <cstring>

namespace vexo {

NewSeasonChoices StartNewSeasonChoices;
uint8_t PlayoffTeamsChoice[2][kPostseasonSlots];

void ClearPlayoffTeamsChoice() { std::memset(PlayoffTeamsChoice, 255, sizeof PlayoffTeamsChoice); }

}  // namespace vexo
