/*
 * Folds keystrokes into a typed value and its scaled number, stopping at the field's limit, and
 * sets up the fields the draft's screens type into.
 */
#include "main/screens/draft/number_entry.h"

#include <algorithm>

namespace vexo {

namespace {

constexpr int32_t kHighestCap = 1000000;
constexpr int32_t kHighestPoints = 9999;

}  // namespace

bool NumberEntry::Apply(uint32_t key) {
  if (key >= '0' && key <= '9') {
    // Digits past the limit cannot grow the value beyond it, so it never overflows.
    value = value * 10 + static_cast<int32_t>(key - '0');
  } else if (key == kBackspaceKey) {
    value /= 10;
  } else {
    return false;
  }
  // Widened to 64 bits before the comparison. In hundreds, typing 100 under the 9,999 limit leaves
  // value 99 but number 9,999, not 9,900.
  if (static_cast<int64_t>(value) * scale > limit) {
    value = limit / scale;
    number = limit;
  } else {
    number = value * scale;
  }
  return true;
}

NumberEntry CapEntry(bool hundreds) { return {hundreds ? 100 : 1, kHighestCap}; }
NumberEntry PercentEntry() { return {1, 100}; }
NumberEntry PointsEntry(bool hundreds) { return {hundreds ? 100 : 1, kHighestPoints}; }

int32_t FinishedPlayerPoints(int32_t points) { return std::max(points, kLeastPlayerPoints); }

}  // namespace vexo
