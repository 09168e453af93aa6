// Starting a new season: the tests and defaults behind the buttons of the
// start-new-season screen over its choices (season_choices.h), the START NEW SEASON action and RunNewSeasonSetup with the general-manager
// off-season. The screen's drawing belongs to the league screens; they call these.
#pragma once

#include <cstdint>
#include <span>

#include "main/data/league.h"
#include "main/season/season_choices.h"

namespace vexo {

// The caption of a season type ("SCHEDULE NOT SELECTED" for none or an unknown type).
const char* SeasonTypeCaption(int32_t type);
// "3 DIVISIONS, 1 DIVISION": the two leagues' counts of divisions with teams.
void FormatDivisionCounts(std::span<char> out);

// Whether the type suits the loaded universe's league set-up.
int SeasonTypeFits(int32_t type);
// Sets the choices' values and bounds for the type; 0x4000, or for type 4 the leaving
// code of the playoff-teams screen when it was not left with DONE.
int SetSeasonTypeDefaults(int32_t type);
// The test START NEW SEASON makes.
int CanStartSeason(int32_t type);
// Asks whether an all-star game is wanted and sets allStarScheduled; 0x4000 or a menu
// code.
int AskForAllStarGame(int32_t type);

// The choices a visit of the screen opens with (its Init, without drawing).
void PrepareStartNewSeasonChoices();
// The "-" and "+" buttons of the game count and the three series lengths.
enum class ChoiceStep { kGameCount, kDivisionSeries, kChampionshipSeries, kFinalSeries };
void StepChoiceDown(ChoiceStep which);
void StepChoiceUp(ChoiceStep which);

// START NEW SEASON without its drawing: checks, asks, and builds the season. 32 when a
// season was started; 0x4000 to stay on the screen; otherwise the code to leave with.
int StartNewSeason();

// Season > Start New Season: runs the screen and, in a general-manager universe with
// a season started, the off-season. 32 after a season was started.
int RunNewSeasonSetup();

}  // namespace vexo
