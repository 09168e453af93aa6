// The exhibition game between the loaded universe's teams 10 (visitors) and 11 (home),
// built as the hand-over builds one before the pre-game screens: the record started, the
// working team a copy of the home team, stadium and options set (music off) and the
// line-ups filled.
#pragma once

#include "main/data/team_cache.h"
#include "main/sim/game_setup.h"

namespace vexo::testing {

inline void StartExhibitionGame() {
  StartComputerGame({11, 10, kExhibitionGame});
  if (WorkingTeam != nullptr && GameHomeTeam != nullptr) *WorkingTeam = *GameHomeTeam;
  SetGameStadiumAndOptions(false);
  FillGameRecord();
}

}  // namespace vexo::testing
