// The chances vexosim reads off the outcome model's thresholds.
#include <gtest/gtest.h>

#include <cstdint>

#include "main/data/random.h"
#include "tools/vexosim/outcome_tally.h"

namespace vexo::testing {
namespace {

// The state that makes the generator's next raw value r: the step is
// s' = s x 214013 + 2531011 and the value bits 16..30 of s'.
uint32_t StateBeforeRawValue(uint32_t r) {
  uint32_t inverse = 214013;  // Newton's iteration for the inverse modulo 2^32
  for (int i = 0; i < 5; ++i) inverse *= 2 - 214013u * inverse;
  return ((r << 16) - 2531011u) * inverse;
}

struct ChanceCase {
  const char* name;
  uint32_t thresholds[8];
};

// The chance of each outcome is the share of the generator's 32,768 raw values
// whose draw of RandomBelow (1000) takes it: the first outcome whose threshold
// reaches the draw, or the ball-in-play out.
TEST(OutcomeTallyTest, ChancesAreTheSharesOfRawValuesThatDrawEachOutcome) {
  static constexpr ChanceCase kCases[] = {
      {"all at zero", {0, 0, 0, 0, 0, 0, 0, 10000}},
      {"batting pitcher without figures", {1, 2, 3, 4, 5, 15, 16, 10000}},
      {"typical batter", {161, 206, 212, 234, 317, 503, 525, 10000}},
      {"thresholds past the draws", {300, 600, 999, 1200, 1300, 1400, 1500, 10000}},
  };
  for (const ChanceCase& c : kCases) {
    SCOPED_TRACE(c.name);
    int counts[kModelOutcomes] = {};
    for (uint32_t r = 0; r < 32768; ++r) {
      SeedRandom(StateBeforeRawValue(r));
      const uint32_t draw = static_cast<uint32_t>(RandomBelow(1000));
      int outcome = 0;
      while (outcome < 7 && c.thresholds[outcome] < draw) ++outcome;
      ++counts[outcome];
    }
    double chances[kModelOutcomes];
    OutcomeChances(c.thresholds, chances);
    double total = 0;
    for (int i = 0; i < kModelOutcomes; ++i) {
      EXPECT_DOUBLE_EQ(chances[i], counts[i] / 32768.0) << "outcome " << i;
      total += chances[i];
    }
    EXPECT_DOUBLE_EQ(total, 1.0);
  }
}

TEST(OutcomeTallyTest, SumsChancesAndCountsWhatTheDrawsBecame) {
  OutcomeTally tally;
  const uint32_t sure[8] = {0, 0, 0, 0, 999, 999, 999, 10000};  // a walk unless the draw is 0
  tally.OutcomeDrawn(sure, kWalk);
  tally.OutcomeDrawn(sure, kWalk);
  tally.OutcomePlayed(kWalk, kWalk, false);
  tally.OutcomePlayed(kBallInPlayOut, kDouble, true);
  EXPECT_EQ(tally.Draws(), 2);
  EXPECT_DOUBLE_EQ(tally.expected[kSingle], 2 * 33 / 32768.0);
  EXPECT_DOUBLE_EQ(tally.expected[kWalk], 2 * 32735 / 32768.0);
  EXPECT_DOUBLE_EQ(tally.variance[kWalk], 2 * (32735 / 32768.0) * (33 / 32768.0));
  EXPECT_EQ(tally.fielded[kBallInPlayOut], 1);
  EXPECT_EQ(tally.carriedOut[kDouble], 1);
  EXPECT_EQ(tally.onError[kDouble], 1);
  EXPECT_EQ(tally.onError[kWalk], 0);
}

}  // namespace
}  // namespace vexo::testing
