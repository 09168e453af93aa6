/*
 * Keeps the scoring books of the game in progress, all of them in CurrentGame: filled bases, the
 * end of a half-inning, the line score, pitchers of record and earned runs once an error has
 * happened. For those runs the first error copies the real runners into a second set of slots, and
 * later outcomes are replayed on that copy. AddLeftOnBase counts the bits that
 * RefreshBaseOccupancy sets, so the refresh has to come first.
 */
#include "main/sim/scorebook.h"

#include <bit>

#include "main/sim/game_record.h"
#include "main/sim/game_situation.h"
#include "main/sim/outcome_model.h"
#include "main/sim/play_state.h"

namespace vexo {

namespace {

constexpr int kThird = 3;
// Stands in earnedRunOuts until the first error; being 3 or more, it also makes
// ReplayWithoutErrors return at once.
constexpr uint8_t kNoErrorYet = 255;

bool IsOccupied(const RunnerSlot& slot) { return slot.player != kNoPlayer; }
void Clear(RunnerSlot& slot) { slot = RunnerSlot{kNoPlayer, 0, kNoPlayer}; }

// A reconstruction runner who scores is an earned run of his pitcher.
void ScoreReconstructed(RunnerSlot& slot) {
  // The range check guards the index into earnedRuns; a runner charged to no valid pitcher leaves
  // the base uncounted.
  if (IsOccupied(slot) && slot.chargedPitcher < kPlayersPerBlock) {
    ++CurrentGame->sides[FieldingSideNow()].earnedRuns[slot.chargedPitcher];
  }
  Clear(slot);
}

void MoveReconstructionUp(RunnerSlot (&slots)[4]) {
  if (IsOccupied(slots[kThird])) ScoreReconstructed(slots[kThird]);
  // Works from third down so that no runner is overwritten before he has moved; slot 0 is the
  // batter, cleared afterwards so a second pass cannot enter him again.
  for (int base = kThird; base >= 1; --base) slots[base] = slots[base - 1];
  Clear(slots[0]);
}

}  // namespace

void RefreshBaseOccupancy() {
  GameState& state = CurrentGame->state;
  uint8_t bases = 0;
  for (int base = 1; base <= 3; ++base) {
    // Runners on first and third set bits 0 and 2, so bases becomes 5.
    if (IsOccupied(state.runnerSlots[base])) bases |= static_cast<uint8_t>(1 << (base - 1));
  }
  state.bases = bases;
}

bool IsHalfInningOver(bool walkOffHalf) {
  const GameState& state = CurrentGame->state;
  return (walkOffHalf && state.runs[0] < state.runs[1]) || state.outs >= 3;
}

void RecordLineScore() {
  GameRecord& game = *CurrentGame;
  LineScore& line = game.lineScore;
  const GameState& state = game.state;
  for (int side = 0; side < 2; ++side) {
    // From inning 40 on no inning column is written, but column 0 still takes the game total.
    if (state.inning < 40) {
      line.runs[side][state.inning] = state.runs[side];
      line.hits[side][state.inning] = state.hits[side];
      line.errors[side][state.inning] = state.errors[side];
    }
    line.runs[side][0] = state.runs[side];
    line.hits[side][0] = state.hits[side];
    line.errors[side][0] = state.errors[side];
  }
}

void AddLeftOnBase() {
  GameState& state = CurrentGame->state;
  state.leftOnBase[state.battingSide] += static_cast<uint8_t>(std::popcount(static_cast<unsigned>(state.bases & 7)));
}

void AdvanceScoringHalfInning() {
  if (CurrentGame->scoringHalfCount < kLogHalfInnings) ++CurrentGame->scoringHalfCount;
}

void RecordNewLead() {
  GameState& state = CurrentGame->state;
  const int batting = state.battingSide;
  const int fielding = 1 - batting;
  // The runs of this play are not yet in state.runs: 3 plus 1 against 4 is a tie.
  const int scored = state.runs[batting] + RunsOnPlay;
  const int other = state.runs[fielding];
  if (scored == other) {
    state.pitcherOfRecord[0] = state.pitcherOfRecord[1] = kNoPlayer;
  } else if (scored > other && state.pitcherOfRecord[0] == kNoPlayer) {
    state.pitcherOfRecord[batting] = state.battingSidePitcher;
    state.pitcherOfRecord[fielding] = state.runnerSlots[kThird].chargedPitcher;
  }
}

void ConfirmFifthInningPitcher(int side) {
  GameState& state = CurrentGame->state;
  if (state.runs[side] > state.runs[1 - side]) state.pitcherOfRecord[side] = state.currentPitcher[side];
}

void NoteErrorForEarnedRuns(bool outPrevented) {
  GameState& state = CurrentGame->state;
  if (state.earnedRunOuts != kNoErrorYet) return;
  for (int base = 1; base <= 3; ++base) state.earnedRunSlots[base] = state.runnerSlots[base];
  // An error with one out that prevented another starts the reconstruction at two outs.
  state.earnedRunOuts = static_cast<uint8_t>(state.outs + (outPrevented ? 1 : 0));
}

void ReplayWithoutErrors(int outcome) {
  GameState& state = CurrentGame->state;
  if (state.earnedRunOuts >= 3) return;
  RunnerSlot(&slots)[4] = state.earnedRunSlots;
  slots[0] = RunnerSlot{CurrentPlay.batterSlot, 0, state.currentPitcher[1 - state.battingSide]};
  switch (outcome) {
    case kSingle:
    case kDouble:
    case kTriple:
    case kHomeRun:
      // Makes outcome + 1 moves, the first of which puts the batter on first; after a single, the
      // man who reached third from second scores too.
      for (int b = 0; b <= outcome; ++b) MoveReconstructionUp(slots);
      if (outcome == kSingle && IsOccupied(slots[kThird])) ScoreReconstructed(slots[kThird]);
      break;
    case kWalk:
      // A walk moves forced runners alone: with first empty, men on second and third stay.
      if (IsOccupied(slots[1])) {
        if (IsOccupied(slots[2])) {
          if (IsOccupied(slots[3])) ScoreReconstructed(slots[3]);
          slots[3] = slots[2];
        }
        slots[2] = slots[1];
      }
      slots[1] = slots[0];
      Clear(slots[0]);
      break;
    case kLongFlyOut:
      if (state.earnedRunOuts < 2 && IsOccupied(slots[kThird])) ScoreReconstructed(slots[kThird]);
      ++state.earnedRunOuts;
      break;
    default:
      ++state.earnedRunOuts;
      break;
  }
}

void SettlePitchersOfRecord() {
  GameState& state = CurrentGame->state;
  for (int side = 0; side < 2; ++side) {
    // Filled before the save test, so a pitcher named here as winner does not get the save too.
    if (state.pitcherOfRecord[side] == kNoPlayer) state.pitcherOfRecord[side] = state.currentPitcher[side];
  }
  const int winner = state.runs[0] > state.runs[1] ? 0 : 1;
  if (state.currentPitcher[winner] != state.pitcherOfRecord[winner] && state.saveSituation[winner] == 1) {
    state.savePitcher[winner] = state.currentPitcher[winner];
  }
}

}  // namespace vexo
