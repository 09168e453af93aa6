/*
 * Applies colour presets to a zeroed TeamHeader, then checks the bytes written or asks the find
 * functions which scheme the header holds.
 */
#include "main/data/colour_presets.h"

#include <gtest/gtest.h>

#include <vector>

namespace vexo {
namespace {

std::vector<int> Bytes(const uint8_t* data, int size) { return {data, data + size}; }

TEST(ColourPresets, SchemeZeroIsTheGreyRamp) {
  TeamHeader team{};
  ApplyColourPresetA(team, 0);
  ApplyColourPresetB(team, 0);
  EXPECT_EQ(Bytes(team.colourSet1, 18),
            (std::vector<int>{29, 29, 29, 18, 18, 18, 10, 10, 10, 5, 5, 5, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Bytes(team.colourSet2, 12), (std::vector<int>{12, 12, 12, 7, 7, 7, 5, 5, 5, 3, 3, 3}));
}

TEST(ColourPresets, EverySchemeIsFoundAgain) {
  for (int a = 0; a < kColourSchemeCount; ++a) {
    TeamHeader team{};
    ApplyColourPresetA(team, a);
    // The second set takes its schemes in reverse order, so a finder that looked at the wrong set
    // would return the wrong number.
    ApplyColourPresetB(team, kColourSchemeCount - 1 - a);
    EXPECT_EQ(FindColourSchemeA(team), a);
    EXPECT_EQ(FindColourSchemeB(team), kColourSchemeCount - 1 - a);
  }
}

TEST(ColourPresets, UnknownSetsShowAsTheLastScheme) {
  TeamHeader team{};
  // These first bytes match no scheme, so a result of 19 can mean either the last scheme or an
  // unknown set.
  team.colourSet1[0] = 1;
  team.colourSet2[0] = 99;
  EXPECT_EQ(FindColourSchemeA(team), 19);
  EXPECT_EQ(FindColourSchemeB(team), 19);
  ApplyColourPresetA(team, 20);  // outside the table: the set stays
  EXPECT_EQ(team.colourSet1[0], 1);
}

}  // namespace
}  // namespace vexo
