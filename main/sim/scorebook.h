// The game's running books: bases, end of half-inning, line score, men left on
// base, the candidates for winning and losing pitcher, and earned runs (the
// inning replayed as if its errors had been outs).
#pragma once

namespace vexo {

// The bases-occupied bits from the runner slots.
void RefreshBaseOccupancy();
// Three outs, or, in a half-inning that can end the game, the home side ahead.
bool IsHalfInningOver(bool walkOffHalf);

// End-of-half-inning steps, in this order.
void RecordLineScore();
void AddLeftOnBase();
void AdvanceScoringHalfInning();

// After a run counted in the runs of the play, while the scorer still stands
// on third: ties clear both candidates, a new lead names them.
void RecordNewLead();
// At the end of each half of the fifth inning: a leading side's current
// pitcher becomes its candidate.
void ConfirmFifthInningPitcher(int side);

// The first error of a half-inning starts the reconstruction without errors.
void NoteErrorForEarnedRuns(bool outPrevented);
// Plays an outcome in the reconstruction; its runners who score are earned runs.
void ReplayWithoutErrors(int outcome);

// After the game: a side without a candidate takes its current pitcher; the
// winner's finishing reliever who entered in a save situation gets the save.
void SettlePitchersOfRecord();

}  // namespace vexo
