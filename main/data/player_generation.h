// The generator of new fictional players.
//
// GeneratePlayer fills a record with a random player of a requested kind: name, body,
// age, positions, handedness, rating nibbles and a profile of counting statistics per
// 100 at-bats (per 100 batters faced for a pitcher). GenerateSeasonStatistics
// (season_generation.h) turns that profile into a season. The name lists must be
// open (name_lists.h) around a batch of calls. Every draw comes from RandomBelow in a
// fixed order, so one seed always gives the same player.
#pragma once

#include <cstdint>

#include "main/data/player.h"

namespace vexo {

// Generator kinds: 0 pitcher; 1..8 that field position; 9 designated hitter (height
// and weight of a random field position); 10 and 12 centre field; 11 second base;
// 13..15 catcher; 16 and above pitcher (callers use 16, 17, 18 for the three roles).
constexpr uint8_t kGenerateDesignatedHitter = 9;


// A rating 1..12 near x / 10.
int RandomRatingAround(int x);

// Fills the generator's fields of player with a new random player of the given kind;
// every other field keeps what it held.
void GeneratePlayer(PlayerRecord& player, uint8_t kind);

// For every cached team, rebuilds each player's rating baseline (block 3) from his
// historical record (block 0).
void RederiveAllPlayers();

}  // namespace vexo
