// The pitchers' workload: stamina, pitch counts, rest after a game and the two
// bullpen warm-up places of each side.
#pragma once

#include <cstdint>

#include "main/data/player.h"

namespace vexo {

// Pitches a pitcher can throw: by endurance (at least 2 for a starter), less
// the rest days he still owes; at least 15.
int ComputeStamina(const PlayerRecord& player, bool starter);
// His banked warm-up pitches become the side's pitch count; his stamina is set.
void SetPitcherCountAndStamina(int player, int side, bool starter);
// The days-out code of the side's current pitcher from his pitch count.
uint8_t ComputePitcherRestCode(int side);

// Adds pitches to a pitch or warm-up counter. The byte stops at 255 rather than
// wrapping, so a pitcher past 255 pitches never counts as fresh again.
void AddPitches(uint8_t& counter, int pitches);

// Every occupied warm-up place of both sides counts one pitch.
void WarmUpPitch();
// The reliever in a warm-up place has thrown enough to come in.
bool IsRelieverReady(int side, int place);
// Banks the pitches of ready relievers and empties both places of the side.
void EndWarmUps(int side);

}  // namespace vexo
