#include "main/sim/game_situation.h"

#include "main/data/stats.h"
#include "main/data/team_cache.h"
#include "main/data/universe_files.h"
#include "main/sim/game_record.h"

namespace vexo {

LeagueRecord* GameHomeLeague = nullptr;
LeagueRecord* GameVisitingLeague = nullptr;

TeamRecord& SideTeam(int side) { return side == 1 ? *GameHomeTeam : *GameVisitingTeam; }

PlayerRecord& PlayingCopyOf(int side, int slot) { return SideTeam(side).playingBlock().players[slot]; }

PlayerRecord& HistoricalOf(int side, int slot) { return SideTeam(side).historicalBlock().players[slot]; }

bool LacksProfile(const PlayerRecord& player) {
  return LacksBattedBallProfile(player, CurrentUniverse->situationalMode, CurrentGame->state.gameKind);
}

int BattingSideNow() { return CurrentGame->state.battingSide; }
int FieldingSideNow() { return 1 - CurrentGame->state.battingSide; }

bool HasTwoRunnersOn() {
  const int bases = CurrentGame->state.bases;
  return bases == 3 || bases == 5 || bases == 6 || bases == 7;
}

bool IsLateAndClose() {
  const GameState& state = CurrentGame->state;
  if (state.inning < 7) return false;
  const int margin = state.runs[BattingSideNow()] - state.runs[FieldingSideNow()];
  return (margin >= -3 && margin <= 0) || (margin == -4 && HasTwoRunnersOn());
}

bool HasRunnersInScoringPosition() { return (CurrentGame->state.bases & 6) != 0; }

}  // namespace vexo
