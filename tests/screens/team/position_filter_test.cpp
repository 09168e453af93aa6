// The player group filter: each button returns its group's code, column by column, and
// carries its group's name.
#include "main/screens/team/position_filter_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "main/data/screen_numbers.h"
#include "main/ui/screen_runner.h"
#include "main/ui/screen_table.h"
#include "screens/screen_fixture.h"
#include "ui/drawn_text.h"

namespace vexo::testing {
namespace {

struct GroupCase {
  uint32_t button;
  const char* name;
};

class PositionFilterTest : public ScreenAreaTest, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(PositionFilterTest, AButtonReturnsItsGroup) {
  const GroupCase& c = GetParam();
  ClickControl(20, {kPositionFilterScreen, c.button});
  ScopedTextRecorder drawn;
  EXPECT_EQ(RunScreen(kPositionFilterScreen), kFirstPlayerGroupCode + c.button);
  const ScreenPoint p = ControlPoint({kPositionFilterScreen, c.button});
  bool onButton = false;
  for (const DrawnText& t : drawn.texts()) {
    onButton = onButton || (t.text == c.name && t.y >= p.y - 9 && t.y < p.y + 8 && t.x > p.x - 60 && t.x < p.x);
  }
  EXPECT_TRUE(onButton) << c.name;
}

// The table keeps the filter in a second slot too, the same screen with the same art.
TEST_F(ScreenAreaTest, PositionFilterHoldsItsTwinSlot) {
  ASSERT_NE(FindScreen(kPositionFilterScreen), nullptr);
  EXPECT_EQ(FindScreen(kPositionFilterTwinScreen), FindScreen(kPositionFilterScreen));
  EXPECT_EQ(FindScreenArt(kPositionFilterTwinScreen), FindScreenArt(kPositionFilterScreen));
}

INSTANTIATE_TEST_SUITE_P(Groups, PositionFilterTest,
                         ::testing::Values(GroupCase{0, "ALL BATTERS"}, GroupCase{3, "LF"}, GroupCase{4, "ALL PITCHERS"},
                                           GroupCase{9, "MIDDLE RELIEF"}, GroupCase{15, "DH"},
                                           GroupCase{kPlayerGroupCancel - kFirstPlayerGroupCode, "CANCEL"}));

}  // namespace
}  // namespace vexo::testing
