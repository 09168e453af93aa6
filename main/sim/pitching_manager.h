// The computer manager's pitching changes: when his pitcher is tired, which
// relievers warm up in the two bullpen places, and when one comes in.
#pragma once

#include <cstdint>

namespace vexo {

// The side's lead is safe: at least 10 - inning runs (a tie from the tenth on).
bool IsLateInningLead(int side);
bool EitherSideHasLateLead();
bool IsTrailing(int side);
// Leads, or is the home side in a tie, by fewer than four runs.
bool HasCloseLead(int side);
// Owes rest days after pitching (historical days out 128 or more).
bool IsPitcherResting(int side, int player);
// Relievers and closer who have not played yet; resting is not tested.
int CountAvailableRelievers(int side);

// 1 when a warm-up place is taken or relievers could be chosen (and, with the
// warm-up flag, were sent to the bullpen); 255 when nobody is left.
int ChooseReliever(int side, bool warmUp);
// Brings in a ready reliever and sends the departing pitcher off to rest.
void BringInReliever(int side);

// The manager's view of his pitcher between half-innings: true when he is tired.
bool IsPitcherTiredAtBreak(int side);
// The view during a half-inning: tired at a break, or by the baserunners of this
// half-inning and the closing situation.
bool IsPitcherTired(int side);
bool ShouldReplaceStarterLate(int side);

// At the start of a half-inning, for the fielding side.
void ConsiderPitchingChange();
// Before every plate appearance, for the fielding side.
void CheckPitcherDuringInning();

}  // namespace vexo
