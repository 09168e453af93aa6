// Batted balls and outcome resolution: where the ball went and who fielded it,
// the fielder's chance to change the outcome, and the outcome carried out on
// runners, outs, runs, counters and the play log.
#pragma once

#include <cstdint>

namespace vexo {

// Forgets the batted-ball tendencies and the fielders' figures worked out for the
// players of the previous game; the set-up calls it before a game.
void ForgetBattedBallTendencies();
// Fills depth, ground ball, direction, fielder and infield single of
// CurrentPlay and counts the batted ball.
void ChooseBattedBallDirection(int outcome);
// The fielder may turn hits into outs and outs into hits.
int ApplyFieldingToOutcome(int outcome);
// Hits handled by an infielder go to the outfielder of the ball's direction.
void AssignHitToOutfielder(int outcome);
// Carries the outcome out, counts the pitches and appends the play.
void ResolveOutcome(int outcome, bool walkOffHalf);

// Steps shared with the events before the pitch. Bases are 1 first, 2 second,
// 3 third (0 the batter's place); a runner's speed is 7 on an empty base.
bool IsBaseOccupied(int base);
void ClearBase(int base);
void MoveRunner(int from, int to);
int RunnerSpeed(int base);
// An out on the bases: counted for the half-inning and the pitcher, credited to
// the fielder who handled the ball and the one who made the putout.
void OutOnBases(int putoutFielder);
void ScoreRunnerFromThird();
void CountOutForPitcher();
void CreditPutoutAndAssist();
void CreditDoublePlay(int first, int second, int third);
int ForceRunnersOnWalk();
void SetRunnerAdvance(int field, int value);
bool IsWalkOffReached(int runs);

}  // namespace vexo
