/*
 * Plays one game from its set-up to its final record. SimulateGame runs the half-innings, each
 * half-inning repeats plate appearances until it is over, and each plate appearance goes through
 * the runner events, the manager's choices and, if nothing has settled it, a drawn pitch. The
 * steps pass their results through CurrentGame, CurrentPlay and PinchHitState, so their order
 * matters. The poll's answer is handed from one half-inning to the next and never cuts the game
 * short.
 */
#include "main/sim/game_driver.h"

#include "main/base/le.h"
#include "main/data/random.h"
#include "main/data/stadium_files.h"
#include "main/data/team_cache.h"
#include "main/data/universe_files.h"
#include "main/sim/batted_ball.h"
#include "main/sim/batting.h"
#include "main/sim/fielding.h"
#include "main/sim/game_record.h"
#include "main/sim/game_setup.h"
#include "main/sim/game_situation.h"
#include "main/sim/injuries.h"
#include "main/sim/outcome_model.h"
#include "main/sim/pitching.h"
#include "main/sim/pitching_manager.h"
#include "main/sim/post_game.h"
#include "main/sim/pre_pitch.h"
#include "main/sim/play_state.h"
#include "main/sim/scorebook.h"

namespace vexo {

namespace {

GameState& State() { return CurrentGame->state; }

// A stem that names none of the known parks, or a park that was not loaded,
// plays on grass (surface 0) rather than reading past the table.
uint8_t ParkSurfaceOf(const char* stadiumName) {
  const uint8_t index = FindStadiumIndex(std::string_view(stadiumName, FieldLength(State().stadiumName)));
  if (index >= kStadiumCount || !LoadedStadiums[index]) return 0;
  return LoadedStadiums[index]->parkSurface;
}

void CountPinchHit(int outcome) {
  // A walk is no at-bat, so it leaves the pinch-hitting figures alone.
  if (!PinchHitState.active || outcome == kWalk) return;
  SideBlock& batting = CurrentGame->sides[State().battingSide];
  const int b = CurrentPlay.batterSlot;
  ++batting.pinchAtBats[b];
  if (outcome <= kHomeRun) ++batting.pinchHits[b];
  if (outcome == kHomeRun) {
    ++batting.pinchHomeRuns[b];
    // 7 means all three bases are occupied; this has to be read before ResolveOutcome moves the
    // runners.
    if (State().bases == 7) State().pinchGrandSlam = 1;
  }
}

// An error turns an out into a hit; hits keep their outcome.
int OutcomeAfterError(int outcome) {
  if (outcome == kBallInPlayOut) {
    // Four in ten become singles; the second draw splits the other six evenly, giving about 30%
    // doubles and 30% triples.
    if (RandomBelow(1000) < 400) return kSingle;
    return RandomBelow(1000) < 500 ? kDouble : kTriple;
  }
  if (outcome == kLongFlyOut) return kTriple;
  return outcome;
}

void PlayPitch(bool walkOffHalf) {
  int outcome = DrawPlateAppearanceOutcome(*CurrentBatter, *CurrentPitcher);
  ChooseBattedBallDirection(outcome);
  outcome = ApplyFieldingToOutcome(outcome);
  // Kept because the error check below may change the outcome, and the observer is told both.
  const int fielded = outcome;
  AssignHitToOutfielder(outcome);
  CountPinchHit(outcome);
  // Runs ahead of the error check, so the replay gets the outcome as it stood without this play's
  // error.
  if (State().earnedRunOuts != 255) ReplayWithoutErrors(outcome);
  if (outcome != kHomeRun) CheckInjuries();
  // The check comes last in the condition because it draws a random number and counts the error,
  // which must happen only for balls a fielder can misplay.
  if (outcome != kHomeRun && outcome != kWalk && outcome != kStrikeout && CheckFieldingError()) {
    // True when the error cost an out, false when it came on a hit.
    NoteErrorForEarnedRuns(outcome == kLongFlyOut || outcome == kBallInPlayOut);
    outcome = OutcomeAfterError(outcome);
  }
  // Both situations are judged before ResolveOutcome changes the bases and the score.
  if (IsLateAndClose()) CountSituationPlay(kSituationLateClose, outcome);
  if (HasRunnersInScoringPosition()) CountSituationPlay(kSituationScoringPosition, outcome);
  ResolveOutcome(outcome, walkOffHalf);
  if (ActiveOutcomeObserver) ActiveOutcomeObserver->OutcomePlayed(fielded, outcome, CurrentPlay.error != 0);
}

// Balk, pickoff and, while the inning lasts, a steal, each followed by a fresh
// look at the bases.
void PlayRunnerEvents() {
  CheckBalk();
  RefreshBaseOccupancy();
  CheckPickoff();
  RefreshBaseOccupancy();
  // A pickoff can make the third out, which leaves no runner to steal.
  if (CurrentGame->state.outs < 3) {
    CheckStolenBase();
    RefreshBaseOccupancy();
  }
}

// Passed ball and wild pitch, then an intentional walk, a hit batsman or a bunt
// may settle the plate appearance before the pitch is drawn.
void PlayManagersChoiceOrPitch(bool walkOffHalf) {
  CheckPassedBall();
  RefreshBaseOccupancy();
  CheckWildPitch();
  RefreshBaseOccupancy();
  CurrentPlay.intentional = DecideIntentionalWalk() ? 1 : 0;
  CurrentPlay.bunt = 0;
  if (CurrentPlay.intentional) {
    if (State().earnedRunOuts != 255) ReplayWithoutErrors(kWalk);
    ResolveOutcome(kWalk, walkOffHalf);
    return;
  }
  if (CheckHitByPitch()) return;
  CurrentPlay.bunt = static_cast<uint8_t>(DecideBunt());
  // PlayBunt runs only if a bunt was decided on; when it returns false the batter still gets a
  // pitch, unless the outs have reached three.
  const bool settled = CurrentPlay.bunt != 0 && PlayBunt();
  if (!settled && State().outs < 3) PlayPitch(walkOffHalf);
}

void PlayPlateAppearance(bool walkOffHalf) {
  GameRecord& game = *CurrentGame;
  GameState& state = game.state;
  RunsOnPlay = 0;
  RefreshBaseOccupancy();
  ChooseBatterOrPinchHitter();
  // Comes before pitcherSlot is filled, so that a new pitcher is the one charged with the play.
  CheckPitcherDuringInning();
  const int side = state.battingSide;
  CurrentPlay.error = 0;
  CurrentPlay.fielder = CurrentPlay.putoutFielder = kNoPlayer;
  // The batting order may already name the pinch hitter's successor in the field, so the pinch
  // hitter's own slot is taken from PinchHitState.
  CurrentPlay.batterSlot = PinchHitState.active ? PinchHitState.player : game.battingOrder[side][state.orderPlace[side]];
  CurrentPlay.pitcherSlot = state.currentPitcher[1 - side];
  PlayRunnerEvents();
  if (state.outs < 3) {
    PlayManagersChoiceOrPitch(walkOffHalf);
    WarmUpPitch();
  }
}

}  // namespace

void CountSituationPlay(int situation, int outcome) {
  GameRecord& game = *CurrentGame;
  SideBlock& batting = game.sides[State().battingSide];
  SideBlock& fielding = game.sides[1 - State().battingSide];
  const int b = CurrentPlay.batterSlot;
  const int p = CurrentPlay.pitcherSlot;
  const int k = situation;
  ++fielding.situationBattersFaced[p][k];
  if (outcome == kWalk) {
    // A walk counts as a batter faced but returns before the at-bat is counted.
    ++batting.situationWalks[b][k];
    ++fielding.situationWalksAllowed[p][k];
    return;
  }
  ++batting.situationAtBats[b][k];
  if (outcome == kStrikeout) {
    ++batting.situationStrikeouts[b][k];
    ++fielding.situationStrikeoutsPitched[p][k];
  }
  // Hits have the codes up to kHomeRun; other outcomes end here with the at-bat counted.
  if (outcome > kHomeRun) return;
  ++batting.situationHits[b][k];
  ++fielding.situationHitsAllowed[p][k];
  if (outcome == kDouble) ++batting.situationDoubles[b][k], ++fielding.situationDoublesAllowed[p][k];
  if (outcome == kTriple) ++batting.situationTriples[b][k], ++fielding.situationTriplesAllowed[p][k];
  if (outcome == kHomeRun) ++batting.situationHomeRuns[b][k], ++fielding.situationHomeRunsAllowed[p][k];
}

int PlayHalfInning(bool walkOffHalf, GamePoll poll, int answer) {
  StartHalfInning();
  ConsiderPitchingChange();
  GameState& state = State();
  HalfInningLogCount = 0;
  const int batting = state.battingSide;
  const int fielding = 1 - batting;
  // Read after StartHalfInning, which sets the batting side, and compared at the end to see
  // whether this half-inning scored.
  const int runsBefore = state.runs[batting];
  do {
    PlayPlateAppearance(walkOffHalf);
    // Once the poll answers anything but kGoOn it is not asked again, and that answer is carried
    // to the end of the game.
    if (answer == kGoOn) answer = poll();
  } while (!IsHalfInningOver(walkOffHalf));
  if (!IsPitcherTiredAtBreak(fielding)) EndWarmUps(fielding);
  WarmUpPitch();
  RecordLineScore();
  AddLeftOnBase();
  if (state.runs[batting] != runsBefore) AdvanceScoringHalfInning();
  // Reached after both halves of the fifth, so each side's pitcher is confirmed once, when his
  // side has just fielded.
  if (state.inning == 5) ConfirmFifthInningPitcher(fielding);
  return answer;
}

int SimulateGame(GamePoll poll) {
  int answer = kGoOn;
  GameState& state = State();
  state.gameDate = CurrentUniverse->currentDay;
  SetGameStadiumName();
  // Needs the stadium name set just above.
  state.parkSurface = ParkSurfaceOf(state.stadiumName);
  FillGameRecord();
  // Seventeen halves take the game through the visitors' ninth, so a home side already ahead does
  // not bat again.
  for (int half = 0; half < 17; ++half) answer = PlayHalfInning(false, poll, answer);
  while (!state.gameOver) {
    if (state.runs[0] < state.runs[1]) {
      state.gameOver = 1;
      continue;
    }
    // The home half may end on a walk-off. If it leaves a tie, the visitors' next half follows at
    // once and the loop returns for the home side's reply; otherwise the game is over.
    answer = PlayHalfInning(true, poll, answer);
    if (state.runs[0] == state.runs[1]) {
      answer = PlayHalfInning(false, poll, answer);
    } else {
      state.gameOver = 1;
    }
  }
  for (int side : {1, 0}) {
    const uint8_t pitcher = state.currentPitcher[side];
    if (pitcher < kPlayersPerBlock) PlayingCopyOf(side, pitcher).daysOut = ComputePitcherRestCode(side);
  }
  SettlePitchersOfRecord();
  RecordFinishedGame();
  return answer;
}

}  // namespace vexo
