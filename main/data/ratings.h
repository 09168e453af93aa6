// The nine ratings of a player derived from his statistics, their repair, and
// accessors for the nibbles they live in.
#pragma once

#include <cstdint>

#include "main/data/player.h"

namespace vexo {

inline uint8_t SpeedRating(const PlayerRecord& p) { return LowNibble(p.speedPower); }
inline uint8_t PowerRating(const PlayerRecord& p) { return HighNibble(p.speedPower); }
inline uint8_t BuntRating(const PlayerRecord& p) { return LowNibble(p.buntContact); }
inline uint8_t ContactRating(const PlayerRecord& p) { return HighNibble(p.buntContact); }
inline uint8_t ArmRating(const PlayerRecord& p) { return LowNibble(p.armRange); }
inline uint8_t RangeRating(const PlayerRecord& p) { return HighNibble(p.armRange); }
inline uint8_t ControlRating(const PlayerRecord& p) { return LowNibble(p.controlVelocity); }
inline uint8_t VelocityRating(const PlayerRecord& p) { return HighNibble(p.controlVelocity); }

// Stolen bases per 1000 times on first base of a speed rating 0..12.
int32_t StolenBaseFigure(int speed);

// Overwrites the nine ratings from the record's own statistics. A position player's
// control, velocity and endurance are drawn instead: RandomBelow(3), RandomBelow(3),
// RandomBelow(2), in that order; a pitcher draws nothing.
void RecomputePlayerRatings(PlayerRecord& player);

// Replaces every rating and situational value outside its valid range by its default;
// valid values stay.
void RepairPlayerRatings(PlayerRecord& player);

}  // namespace vexo
