// Batted balls and outcome resolution: where the ball went and who fielded it,
// the fielder's chance to change the outcome, and the outcome carried out on
// runners, outs, runs, counters and the play log.
#pragma once

#include <cstdint>

namespace vexo {

// Fills depth, ground ball, direction, fielder and infield single of
// CurrentPlay and counts the batted ball.
void ChooseBattedBallDirection(int outcome);
// The fielder may turn hits into outs and outs into hits.
int ApplyFieldingToOutcome(int outcome);
// Hits handled by an infielder go to the outfielder of the ball's direction.
void AssignHitToOutfielder(int outcome);
// Carries the outcome out, counts the pitches and appends the play.
void ResolveOutcome(int outcome, bool walkOffHalf);

// Steps shared with the events before the pitch.
void ScoreRunnerFromThird();
void CountOutForPitcher();
void CreditPutoutAndAssist();
void CreditDoublePlay(int first, int second, int third);
int ForceRunnersOnWalk();
void SetRunnerAdvance(int field, int value);
bool IsWalkOffReached(int runs);

}  // namespace vexo
