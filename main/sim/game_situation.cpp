/*
 * Holds the two sides' league pointers, null until set; the profile test dereferences
 * CurrentUniverse and CurrentGame, so both must exist.
 */
#include "main/sim/game_situation.h"

#include "main/data/stats.h"
#include "main/data/universe_files.h"

namespace vexo {

LeagueRecord* GameHomeLeague = nullptr;
LeagueRecord* GameVisitingLeague = nullptr;

bool LacksProfile(const PlayerRecord& player) {
  return LacksBattedBallProfile(player, CurrentUniverse->situationalMode, CurrentGame->state.gameKind);
}

}  // namespace vexo
