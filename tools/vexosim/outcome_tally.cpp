/*
 * Turns the thresholds of each draw into exact chances by counting raw generator values, and sums
 * them as expected counts and variances beside the outcomes drawn.
 */
#include "tools/vexosim/outcome_tally.h"

#include <algorithm>
#include <cmath>

namespace vexo {

namespace {

constexpr int64_t kRawValues = 32768;

// Raw values r whose draw (1000 r) >> 15 is at most t: those with 1000 r < 32768 (t + 1).
int64_t RawValuesDrawingAtMost(uint32_t t) {
  if (t >= 999) return kRawValues;
  // The division rounds up: for t = 0 it gives 33767 / 1000 = 33, the raw values 0 to 32, as 1000
  // x 33 exceeds 32768.
  return (kRawValues * (t + 1) + 999) / 1000;
}

}  // namespace

void OutcomeChances(const uint32_t thresholds[8], double chances[kModelOutcomes]) {
  int64_t taken = 0;  // raw values whose draw an earlier outcome took
  for (int i = 0; i < kModelOutcomes; ++i) {
    // A threshold below an earlier one leaves its outcome a chance of 0, not a negative one; the
    // last outcome takes the rest.
    const int64_t upTo = i < kModelOutcomes - 1 ? std::max(taken, RawValuesDrawingAtMost(thresholds[i])) : kRawValues;
    chances[i] = static_cast<double>(upTo - taken) / kRawValues;
    taken = upTo;
  }
}

void OutcomeTally::OutcomeDrawn(const uint32_t thresholds[8], PlateAppearanceOutcome outcome) {
  double chances[kModelOutcomes];
  OutcomeChances(thresholds, chances);
  for (int i = 0; i < kModelOutcomes; ++i) {
    expected[i] += chances[i];
    variance[i] += chances[i] * (1 - chances[i]);
  }
  ++drawn[outcome];
}

void OutcomeTally::OutcomePlayed(int fieldedOutcome, int resolved, bool reachedOnError) {
  ++fielded[fieldedOutcome];
  ++carriedOut[resolved];
  if (reachedOnError) ++onError[resolved];
}

long OutcomeTally::Draws() const {
  long draws = 0;
  for (long d : drawn) draws += d;
  return draws;
}

double OutcomeTally::Deviation(int outcome) const { return std::sqrt(variance[outcome]); }

}  // namespace vexo
