// The manager profile on a stock team: the percentage cells step a tendency, a dragged
// knob sets it, RESTORE undoes, scrolling shows the later tendencies, and leaving
// through the menu stores the team.
#include "main/screens/team/manager_profile_screen.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "main/data/screen_numbers.h"
#include "main/data/team_cache.h"
#include "main/screens/team/manager_tendencies.h"
#include "main/ui/screen_runner.h"
#include "main/ui/widget_art.h"
#include "screens/screen_fixture.h"

namespace vexo::testing {
namespace {

constexpr uint32_t kStandings = 0x24;  // Season > Standings, where the tests leave to

class ManagerProfileTest : public ScreenAreaTest {
 protected:
  void SetUp() override {
    ScreenAreaTest::SetUp();
    ASSERT_EQ(CopyTeamFromCache(0, *WorkingTeam), 1);
    for (int k = 0; k < kTendencyCount; ++k) WorkingTeam->header.managerSettings[k] = static_cast<uint8_t>(40 + k);
    before_.assign(WorkingTeam->header.managerSettings, WorkingTeam->header.managerSettings + kTendencyCount);
  }
  // Runs the screen with the script so far, leaving through the menu bar at `poll`.
  std::vector<uint8_t> RunAndLeaveAt(uint32_t poll) {
    Script().At(poll).MoveTo(200, 10).LeftDown().At(poll + 4).MoveTo(200, 27 + 25 * 4 + 12).LeftUp();
    EXPECT_EQ(RunScreen(kManagerProfileScreen), kStandings);
    auto stored = std::make_unique<TeamRecord>();
    CopyTeamFromCache(0, *stored);
    return {stored->header.managerSettings, stored->header.managerSettings + kTendencyCount};
  }
  void ClickCell(uint32_t poll, uint32_t control) { ClickControl(poll, {kManagerProfileScreen, control}); }

  std::vector<uint8_t> before_;
};

TEST_F(ManagerProfileTest, LeftPercentageRaisesAndRightLowers) {
  const uint32_t p = Script().Polls();
  ClickCell(p + 20, 0);
  ClickCell(p + 40, 0);
  ClickCell(p + 60, kProfileRowCells + 3);
  std::vector<uint8_t> expected = before_;
  expected[0] += 2;
  expected[1] -= 1;
  EXPECT_EQ(RunAndLeaveAt(p + 80), expected);
  EXPECT_TRUE(TeamCache.changed);
}

TEST_F(ManagerProfileTest, RestoreUndoesTheClicks) {
  const uint32_t p = Script().Polls();
  ClickCell(p + 20, 0);
  ClickCell(p + 40, 3 * kProfileRowCells + 3);
  ClickCell(p + 60, kProfileRestoreButton);
  EXPECT_EQ(RunAndLeaveAt(p + 80), before_);
}

// One step down the list: the first row shows the second tendency, the hidden first
// keeps its value.
TEST_F(ManagerProfileTest, ScrolledRowsStandForLaterTendencies) {
  const uint32_t p = Script().Polls();
  Click(p + 20, {546, 418});  // the scroll bar's down arrow
  ClickCell(p + 40, 0);
  std::vector<uint8_t> expected = before_;
  expected[1] += 1;
  EXPECT_EQ(RunAndLeaveAt(p + 60), expected);
}

TEST_F(ManagerProfileTest, DraggedKnobSetsTheValue) {
  const uint32_t p = Script().Polls() + 20;
  const int row = 2;
  const int y = TendencyRowTop(row) + 8;
  const int target = TendencyKnobX(0) + 3 * 46;
  Script().At(p).MoveTo(TendencyKnobX(before_[row]) + 4, y).LeftDown();
  Script().At(p + 3).MoveTo(target, y).At(p + 6).LeftUp();
  std::vector<uint8_t> expected = before_;
  expected[row] = TendencyAtColumn(target, WidgetArt[kSliderLeftEnd].Width());
  EXPECT_EQ(RunAndLeaveAt(p + 30), expected);
}

}  // namespace
}  // namespace vexo::testing
