// The computer manager's line-up decisions: late defensive replacements by the
// fielding side and pinch hitters for the batting side.
#pragma once

#include <cstdint>

#include "main/data/player.h"
#include "main/data/team.h"

namespace vexo {

// Forgets the hitting figures and the fresh bench players worked out for the
// previous game; the set-up calls it before a game.
void ForgetHittingFigures();

// ComputeOnBaseAverage and ComputeSluggingAverage of a player, from the figures
// kept for the game when the record is the playing copy at the slot of the side.
uint32_t OnBaseAverageInGame(const PlayerRecord& player, int side, int slot, int split);
uint32_t SluggingAverageInGame(const PlayerRecord& player, int side, int slot, int split);

// On-base plus slugging against the hand, slugging counted twice with runners on.
int PinchHitScore(const PlayerRecord& player, int hand);
// Fielding average at the position: full when natural, half when able, else 0.
int DefensiveScore(const PlayerRecord& player, int position);

// Who could take over a position: for the pitcher's place 1 when a reliever is
// available; otherwise the best-hitting unused, rested bench player able to play
// it. 255 when nobody.
uint8_t FindPositionReplacement(const TeamRecord& team, int position, int side);

// From the eighth inning on, a fielding side whose lead is not yet safe brings
// in better fielders who are not much weaker at the plate.
void MakeDefensiveReplacements();

// After the due batter is called up: whether a bench player bats for him, who
// takes over his place afterwards, and PinchHitState.
void ConsiderPinchHitter();

}  // namespace vexo
