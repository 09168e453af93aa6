// The tendencies' value rules: one-point clicks stop at the ends, the slider's tiles and
// the values that dragging reaches.
#include "main/screens/team/manager_tendencies.h"

#include <gtest/gtest.h>

#include <vector>

namespace vexo {
namespace {

TEST(ManagerTendencies, ClicksStepOnePointAndStopAtTheEnds) {
  struct Case {
    uint8_t value, raised, lowered;
  };
  // The end cases give the value back unchanged: lowering 0 stays 0 instead of wrapping the
  // unsigned byte to 255, and raising 100 stays 100.
  for (Case c : std::vector<Case>{{0, 1, 0}, {50, 51, 49}, {99, 100, 98}, {100, 100, 99}}) {
    EXPECT_EQ(RaiseTendency(c.value), c.raised) << int(c.value);
    EXPECT_EQ(LowerTendency(c.value), c.lowered) << int(c.value);
  }
}

TEST(ManagerTendencies, BarUnitsAreTheWholePartOfNinetyTwoHundredths) {
  // Integer division drops the fraction, so 1 gives 0 units, 50 gives 46 and a full 100 gives 92.
  for (int v = 0; v <= 100; ++v) EXPECT_EQ(TendencyBarUnits(static_cast<uint8_t>(v)), 92 * v / 100) << v;
}

TEST(ManagerTendencies, FullBarTicks) {
  std::vector<int> ten, five;
  // A full bar has units 0 to 91, so the last tick is the five tick at 89.
  for (int unit = 0; unit < TendencyBarUnits(100); ++unit) {
    if (TendencyUnitTile(unit) == TendencyTile::kTenTick) ten.push_back(unit);
    if (TendencyUnitTile(unit) == TendencyTile::kFiveTick) five.push_back(unit);
  }
  EXPECT_EQ(ten, (std::vector<int>{4, 14, 24, 34, 44, 54, 64, 74, 84}));
  EXPECT_EQ(five, (std::vector<int>{9, 19, 29, 39, 49, 59, 69, 79, 89}));
}

TEST(ManagerTendencies, DraggedColumnGivesValue) {
  constexpr int kCap = 6;
  struct Case {
    int x;
    uint8_t value;
  };
  // 46 units of three pixels must give 49, although 46 * 100 / 92 is 50 in whole numbers, so a
  // rewrite with that formula fails here. The 2 spare pixels after 12 units add nothing.
  for (Case c : std::vector<Case>{{kTendencyTrackLeft + kCap + 3 * 46, 49},
                                  {kTendencyTrackLeft + kCap + 3 * 12 + 2, 13},
                                  {0, 0},  // left of the track: its start
                                  {kTendencyTrackRight, 100}}) {
    EXPECT_EQ(TendencyAtColumn(c.x, kCap), c.value) << c.x;
  }
}

}  // namespace
}  // namespace vexo
