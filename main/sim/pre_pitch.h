// What happens before the pitch: balks, pickoffs, steals, passed balls and wild
// pitches, and the managers' intentional walks and bunts; hit batsmen.
#pragma once

namespace vexo {

// Each may move the runners and append a play; none draws with the bases empty.
void CheckBalk();
void CheckPickoff();
void CheckStolenBase();
void CheckPassedBall();
void CheckWildPitch();

// Every runner moves up one base; a runner on third scores.
void AdvanceAllRunners();

// True when the fielding side walks the batter on purpose (counted here; the
// walk itself is resolved by the caller).
bool DecideIntentionalWalk();
// True when the batter was hit by the pitch; the plate appearance is over.
bool CheckHitByPitch();
// 0 no bunt, else the number of bunt plays chosen (sacrifice, squeeze).
int DecideBunt();
// Plays the bunt; it always settles the plate appearance.
bool PlayBunt();

}  // namespace vexo
