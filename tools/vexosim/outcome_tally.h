// What the plate-appearance outcome model expected and drew over the games
// played, and what the fielders and errors made of its draws. At every plate
// appearance it decides, the chance of each outcome is read off the thresholds
// the draw was tested against; summed, the chances give the exact expected count
// of each outcome, with its binomial variance.
#pragma once

#include <cstdint>

#include "main/sim/outcome_model.h"

namespace vexo {

inline constexpr int kModelOutcomes = 8;  // PlateAppearanceOutcome 0..7

// The chance of each outcome of one draw of RandomBelow (1000) against the
// thresholds: the draw takes the first outcome whose threshold reaches it, and
// RandomBelow gives each value to 32 or 33 of the generator's 32,768 raw values.
void OutcomeChances(const uint32_t thresholds[8], double chances[kModelOutcomes]);

class OutcomeTally final : public OutcomeObserver {
 public:
  void OutcomeDrawn(const uint32_t thresholds[8], PlateAppearanceOutcome outcome) override;
  void OutcomePlayed(int fielded, int resolved, bool reachedOnError) override;

  long Draws() const;
  // Standard deviation of the drawn count of an outcome around its expectation.
  double Deviation(int outcome) const;

  double expected[kModelOutcomes] = {};
  double variance[kModelOutcomes] = {};
  long drawn[kModelOutcomes] = {};
  long fielded[kModelOutcomes] = {};     // after the fielders' range
  long carriedOut[kModelOutcomes] = {};  // after an error's conversion
  long onError[kModelOutcomes] = {};     // of those, the batter reached on the error
};

}  // namespace vexo
