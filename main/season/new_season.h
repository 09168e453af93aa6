// Starting a new season: the choices of the start-new-season screen (season type,
// game count, the three postseason series lengths), the tests and defaults behind its
// buttons, the START NEW SEASON action and RunNewSeasonSetup with the general-manager
// off-season. The screen's drawing belongs to the league screens; they call these.
#pragma once

#include <cstdint>
#include <span>

#include "main/data/league.h"

namespace vexo {

constexpr int32_t kNoSeasonType = 255;

struct NewSeasonChoices {
  int32_t seasonType = 0;  // SeasonType; kNoSeasonType none selected
  uint32_t gameCount = 0;  // games per team (1, 3), meetings per pair (2), 162 (0, 5)
  uint32_t gameCountMinimum = 0;
  uint32_t gameCountMaximum = 0;
  uint8_t divisionSeriesLength = 0;  // 0 (none) or 1, 3, 5, 7, 9
  uint8_t divisionSeriesMinimum = 0;
  uint8_t divisionSeriesMaximum = 0;
  uint8_t championshipSeriesLength = 0;
  uint8_t championshipSeriesMinimum = 0;
  uint8_t championshipSeriesMaximum = 0;
  uint8_t finalSeriesLength = 0;
  uint8_t finalSeriesMinimum = 0;
  uint8_t finalSeriesMaximum = 0;
};

// Lives as long as the program; read by the schedule builders and the playoffs-only
// set-up.
extern NewSeasonChoices StartNewSeasonChoices;

// The playoff-teams choice of a postseason-only season, one array per league: places
// 0..3 the division-series seeds, 4 and 5 the championship pair, 6 a pennant winner;
// 255 empty (places 7 and 8 stay empty).
extern uint8_t PlayoffTeamsChoice[2][kPostseasonSlots];
void ClearPlayoffTeamsChoice();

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
