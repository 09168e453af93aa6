// Helpers of the player and season generators.
//
// Storing counts that the generators compute in 32 bits into the record's 16-bit
// counters: a value below 0 is stored as 0 and one above 65,535 as 65,535, so a
// generated season never wraps into a huge or negative-looking count.
#pragma once

#include <algorithm>
#include <cstdint>

#include "main/base/le.h"
#include "main/data/player.h"
#include "main/data/universe_files.h"

namespace vexo {

inline void StoreCount(le16& field, int32_t value) {
  field.set(static_cast<uint16_t>(std::clamp<int32_t>(value, 0, 0xFFFF)));
}

inline void StoreCount(SplitPair& pair, int split, int32_t value) { StoreCount(pair.words[split], value); }

// The current season's year; 0 while no universe is loaded.
inline int32_t UniverseYear() { return CurrentUniverse ? CurrentUniverse->year.get() : 0; }

inline int32_t Word(const SplitPair& pair, int split) { return pair.words[split].get(); }

}  // namespace vexo
