// The choices of the start-new-season screen (season type, game count, the three
// postseason series lengths) and the playoff-teams choice of a postseason-only season:
// what the new season's set-up fills and the schedule builders, the season checks and
// the season reset read.
#pragma once

#include <cstdint>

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

}  // namespace vexo
