// Fielders of the fielding side: who stands where, the out-of-position penalty
// and the error check.
#pragma once

#include <cstdint>

#include "main/data/player.h"

namespace vexo {

// Roster slot of the fielding side's player at a PositionCode 0..8 (0 the
// current pitcher), 255 when the line-up has nobody there.
uint8_t FielderSlot(int position);

// Rating steps 0..8 a player loses at a position he cannot play (fit 2); 0
// otherwise.
int OutOfPositionPenalty(const PlayerRecord& player, int position);
// The better of his two positions' fielding averages less 50 per penalty step.
int OutOfPositionFieldingAverage(const PlayerRecord& player, int position);

// Forgets the fielders' figures worked out for the previous game.
void ForgetFielderFigures();

// Arm and range of the fielder at a position, less his penalty (signed); a
// position nobody holds counts as neutral (7).
int FielderArm(int position);
int FielderRange(int position);

// RatePositionFit, extended to the pitcher's position (0 for pitchers, 2 else).
int FieldingFit(const PlayerRecord& player, int position);

// Column of a fielding pair: 0 at his primary position, 1 elsewhere.
int FieldingColumn(const PlayerRecord& player, int position);

// Decides whether the fielder of CurrentPlay errs; on an error sets its flag and
// counts it for him, his side and the half-inning. 1 on an error.
int CheckFieldingError();

}  // namespace vexo
