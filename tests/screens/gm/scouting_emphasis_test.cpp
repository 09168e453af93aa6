// The scouting-emphasis screen: the knob mapping, and a knob dragged on the user's team.
#include "main/screens/gm/scouting_emphasis_screen.h"

#include <gtest/gtest.h>

#include "gm_screen_fixture.h"
#include "main/data/screen_numbers.h"
#include "main/screens/gm/scouting_knobs.h"
#include "main/ui/screen_runner.h"

namespace vexo::testing {
namespace {

TEST(ScoutingKnobTest, TheTrackMapsToWeightsAndTheKnobStandsByItsWeight) {
  // The knob's left end. The results are relative to it, so the same mapping serves sliders at
  // other places.
  constexpr int kBase = 349;
  EXPECT_EQ(WeightAtKnobX(kBase, kBase), 0);
  EXPECT_EQ(WeightAtKnobX(kBase + kKnobTrack, kBase), 100);
  // Weights are whole numbers, so neighbouring pixels can share one: 100 and 101 pixels along the
  // track both give 46.
  EXPECT_EQ(WeightAtKnobX(kBase + 100, kBase), 46);
  EXPECT_EQ(WeightAtKnobX(kBase + 101, kBase), 46);
  EXPECT_EQ(WeightAtKnobX(kBase - 30, kBase), 0) << "held to the track";
  EXPECT_FALSE(OnKnobTrack(kBase + kKnobTrack + 1, kBase));
  // A full weight measures 106 bar units, yet the knob stands 200 pixels along and not 212. Weight
  // 46 stands at 49 units of two pixels, or 98.
  EXPECT_EQ(ScoutingBarUnits(100), 106);
  EXPECT_EQ(KnobX(kBase, 100), kBase + 200);
  EXPECT_EQ(KnobX(kBase, 46), kBase + 2 * 49);
  // The grip reaches one pixel left of the knob's place but not two, and ends before four to the
  // right. The row's top line, 112, is outside it.
  EXPECT_TRUE(PointerOnKnob(kBase + 98 - 1, 120, kBase, 112, 46));
  EXPECT_FALSE(PointerOnKnob(kBase + 98 - 2, 120, kBase, 112, 46));
  EXPECT_FALSE(PointerOnKnob(kBase + 98 + 4, 120, kBase, 112, 46));
  EXPECT_FALSE(PointerOnKnob(kBase + 98, 112, kBase, 112, 46));
  EXPECT_EQ(ScoutingSliderPlace(6).barX, 341);
  EXPECT_EQ(ScoutingSliderPlace(5).rowY, 360);
}

using ScoutingEmphasisTest = GmScreenTest;

TEST_F(ScoutingEmphasisTest, ADraggedKnobSetsTheWeightThatRestoreTakesBack) {
  constexpr int kCatcher = 6;
  const SliderPlace place = ScoutingSliderPlace(kCatcher);
  const uint8_t before = UserTeam().header.generalManager.scoutingWeights[kCatcher];
  const int knob = KnobX(place.knobBase, before);
  // The target lies far from the present weight, so the drag must change it: a weight above 50
  // goes to about 9, a lower one to about 69.
  const int target = place.knobBase + (before > 50 ? 20 : 150);
  const uint8_t expected = WeightAtKnobX(target, place.knobBase);
  ASSERT_NE(expected, before);
  const uint32_t poll = NextPoll();
  // The press lands one pixel right of the knob's place and eight below the row's top, inside the
  // grip. The move comes while the button is held.
  Script().At(poll).MoveTo(knob + 1, place.rowY + 8).LeftDown().At(poll + 4).MoveTo(target, place.rowY + 8);
  Script().At(poll + 8).LeftUp();
  LeaveByMenu();
  EXPECT_EQ(RunScreen(kScoutingEmphasisScreen), kLeaveCode);
  EXPECT_EQ(UserTeam().header.generalManager.scoutingWeights[kCatcher], expected);
  EXPECT_TRUE(TeamCache.changed);

  const uint32_t again = NextPoll();
  // The first run moved the knob, so the second must take hold of it at its new place. It is
  // dragged to the left end, weight 0, before RESTORE.
  const int moved = KnobX(place.knobBase, expected);
  Script().At(again).MoveTo(moved + 1, place.rowY + 8).LeftDown().At(again + 4).MoveTo(place.knobBase, place.rowY + 8);
  Script().At(again + 8).LeftUp();
  ClickOn(kScoutingEmphasisScreen, kEmphasisRestore);
  LeaveByMenu();
  EXPECT_EQ(RunScreen(kScoutingEmphasisScreen), kLeaveCode);
  // RESTORE returns to the weight this run began with, the one set by the first run, and not to
  // the weight before the test.
  EXPECT_EQ(UserTeam().header.generalManager.scoutingWeights[kCatcher], expected) << "RESTORE takes the drag back";
}

}  // namespace
}  // namespace vexo::testing
