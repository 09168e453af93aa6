/*
 * Opens each half-inning and calls up its batters, leaving the teams, the pitcher and the batter
 * in shared globals for the rest of the play. StartHalfInning has to run before the first batter
 * is called, because the side at bat follows from its half-inning count.
 */
#include "main/sim/batting.h"

#include "main/sim/batting_manager.h"
#include "main/sim/game_record.h"
#include "main/sim/game_situation.h"
#include "main/sim/play_log.h"
#include "main/sim/play_state.h"

namespace vexo {

void SetBattingSide() {
  GameState& state = CurrentGame->state;
  state.battingSide = (state.halfInningCount & 1) ? 0 : 1;
  BattingTeam = &SideTeam(state.battingSide);
  FieldingTeam = &SideTeam(1 - state.battingSide);
}

void ResetHalfInningState() {
  GameState& state = CurrentGame->state;
  state.outs = 0;
  // 255 keeps the error-free replay off; the game driver calls ReplayWithoutErrors only while
  // another value stands here.
  state.earnedRunOuts = 255;
  state.halfRuns = state.halfHits = state.halfErrors = state.halfWalks = 0;
  state.bases = 0;
}

void StartHalfInning() {
  GameState& state = CurrentGame->state;
  for (RunnerSlot& slot : state.runnerSlots) {
    slot.player = kNoPlayer;
    slot.chargedPitcher = kNoPlayer;
  }
  ClearPlayLogRunners();
  state.bases = 0;
  // Counted before the side is set, since parity chooses it: 1 gives side 0 and a new inning, 2
  // gives side 1 in the same inning.
  ++state.halfInningCount;
  SetBattingSide();
  if (state.battingSide == 0) ++state.inning;
  ResetHalfInningState();
  CurrentPitcher = &PlayingCopyOf(1 - state.battingSide, state.currentPitcher[1 - state.battingSide]);
  MakeDefensiveReplacements();
  state.battingSidePitcher = state.currentPitcher[state.battingSide];
}

void ChooseBatterOrPinchHitter() {
  GameState& state = CurrentGame->state;
  const int side = state.battingSide;
  uint8_t& place = state.orderPlace[side];
  place = (place == 255 || place >= 8) ? 0 : place + 1;
  CurrentBatter = &PlayingCopyOf(side, CurrentGame->battingOrder[side][place]);
  PinchHitState = PinchHitting{0, kNoPlayer};
  ConsiderPinchHitter();
}

}  // namespace vexo
