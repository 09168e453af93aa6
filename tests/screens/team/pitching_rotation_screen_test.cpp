// The pitching rotation screen on the stock universe's first team (five starters, four
// long relievers, one of them a reserve): role changes by drags and clicks with their
// refusals, RESTORE, and what leaving through the menu bar stores.
#include "main/screens/team/pitching_rotation_screen.h"

#include <gtest/gtest.h>

#include <cstring>

#include "main/data/lineups.h"
#include "main/data/screen_numbers.h"
#include "main/data/team_cache.h"
#include "main/platform/backend.h"
#include "main/screens/team/lineup_exchanges.h"
#include "main/screens/team/team_edit_session.h"
#include "main/ui/screen_runner.h"
#include "screens/screen_fixture.h"

namespace vexo::testing {
namespace {

ScreenControl Rotation(uint32_t control) { return {kPitchingRotationScreen, control}; }

class PitchingRotationTest : public ScreenAreaTest {
 protected:
  void SetUp() override {
    ScreenAreaTest::SetUp();
    ASSERT_EQ(CopyTeamFromCache(0, *WorkingTeam), 1);
    PitcherHandShown = 0;
    expected_ = *WorkingTeam;
    counts_ = PrepareStaffLists(expected_);
    ASSERT_EQ(counts_.rotation, 5);
    ASSERT_LT(counts_.longTotal, 7);
  }

  // Leaves through the menu bar (the Manager menu's first entry) and compares the cached
  // team with the expected one, its line-ups rewritten as leaving does.
  void LeaveAndExpectStored(uint32_t poll) {
    Script().At(poll).MoveTo(600, 300).Key(VK_ESCAPE).At(poll + 6).LeftUp();
    Script().At(poll + 8).Key(VK_RIGHT).At(poll + 10).Key(VK_RIGHT).At(poll + 12).Key(VK_RIGHT);
    Script().At(poll + 14).Key(VK_DOWN).At(poll + 16).Key(VK_RETURN);
    EXPECT_EQ(RunScreen(kPitchingRotationScreen) & kKeepScreen, 0u);
    ConvertLineupsForDesignatedHitter(expected_);
    EXPECT_EQ(std::memcmp(&CachedTeam(0)->header, &expected_.header, sizeof(TeamHeader)), 0);
  }
  uint32_t FirstEmptyLongRow() const { return kLongReliefFirstRow + counts_.longTotal; }

  TeamRecord expected_{};
  StaffCounts counts_;
};

TEST_F(PitchingRotationTest, OneOfFiveStartersMayLeaveTheRotationButNotASecond) {
  const uint32_t emptyRow = FirstEmptyLongRow();
  DragControl(20, Rotation(kRotationFirstRow), Rotation(emptyRow));
  DragControl(40, Rotation(kRotationFirstRow), Rotation(emptyRow + 1));
  const StaffEntry first{StaffList::kRotation, 0};
  ASSERT_TRUE(ExchangeStaffEntries(expected_, counts_, first, {StaffList::kLongRelief, counts_.longTotal}));
  counts_ = PrepareStaffLists(expected_);
  EXPECT_EQ(counts_.rotation, 4);
  EXPECT_FALSE(ExchangeStaffEntries(expected_, counts_, first, {StaffList::kLongRelief, counts_.longTotal}));
  PrepareStaffLists(expected_);
  LeaveAndExpectStored(60);
  EXPECT_TRUE(TeamCache.changed);
  EXPECT_EQ(PitcherHandShown, 1u) << "the line-up screens show the line-up against right-handers next";
}

TEST_F(PitchingRotationTest, TheCloserCannotBeMovedToAnEmptyEntry) {
  DragControl(20, Rotation(kCloserRow), Rotation(FirstEmptyLongRow()));
  LeaveAndExpectStored(40);
}

TEST_F(PitchingRotationTest, AClickOnAnEmptyRowSelectsNothing) {
  ClickControl(20, Rotation(FirstEmptyLongRow()));
  ClickControl(30, Rotation(kRotationFirstRow));
  ClickControl(40, Rotation(kRotationFirstRow + 1));
  ASSERT_TRUE(ExchangeStaffEntries(expected_, counts_, {StaffList::kRotation, 0}, {StaffList::kRotation, 1}));
  PrepareStaffLists(expected_);
  LeaveAndExpectStored(60);
}

TEST_F(PitchingRotationTest, RestoreUndoesAdviceAndExchanges) {
  ClickControl(20, Rotation(kRotationAdvise));
  DragControl(30, Rotation(kRotationFirstRow), Rotation(kCloserRow));
  ClickControl(50, Rotation(kRotationRestore));
  LeaveAndExpectStored(60);
}

}  // namespace
}  // namespace vexo::testing
