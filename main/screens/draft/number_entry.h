// The numbers typed into the draft's screens, one key at a time: the points cap of the
// rules screen, a profile percentage, a player's points and a bid. Each entry keeps the
// typed value and gives the number it stands for, scaled (by 100 for points typed in
// hundreds) and held at the field's limit.
#pragma once

#include <cstdint>

namespace vexo {

inline constexpr uint32_t kBackspaceKey = 8;

struct NumberEntry {
  int32_t scale = 1;   // what one typed unit is worth
  int32_t limit = 0;   // the largest number the field takes
  int32_t value = 0;   // the digits typed so far
  int32_t number = 0;  // value x scale, at most limit

  // A digit is appended, backspace drops the last digit; a number past the limit
  // becomes the limit and the typed value what stands for it. False for any other key
  // (nothing changes).
  bool Apply(uint32_t key);
};

// The cap: up to 1,000,000 points, typed in hundreds in hundreds mode.
NumberEntry CapEntry(bool hundreds);
// A profile percentage: up to 100.
NumberEntry PercentEntry();
// A player's points or a bid: up to 9,999, typed in hundreds in hundreds mode.
NumberEntry PointsEntry(bool hundreds);

// Points typed for a player are at least this when the typing ends.
inline constexpr int32_t kLeastPlayerPoints = 109;
int32_t FinishedPlayerPoints(int32_t points);

}  // namespace vexo
