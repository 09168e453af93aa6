// The strength screens lead to each other and leave the team as it is in the cache.
#include "main/screens/team/strength_screens.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "main/data/screen_numbers.h"
#include "main/data/team_cache.h"
#include "main/ui/screen_runner.h"
#include "screens/screen_fixture.h"

namespace vexo::testing {
namespace {

class StrengthScreensTest : public ScreenAreaTest {};

TEST_F(StrengthScreensTest, ButtonsLeadToTheSisterScreenWithoutStoringTheTeam) {
  struct Case {
    int screen;
    uint32_t leavesWith;
  };
  for (Case c : {Case{kPositionalStrengthsScreen, 58}, Case{kPitcherStrengthsScreen, 55}}) {
    ASSERT_EQ(CopyTeamFromCache(0, *WorkingTeam), 1);
    std::strcpy(WorkingTeam->header.teamName, "UNSTORED");
    ClickControl(Script().Polls() + 20, {c.screen, kStrengthSwitchButton});
    EXPECT_EQ(RunScreen(c.screen), c.leavesWith) << c.screen;
    auto cached = std::make_unique<TeamRecord>();
    ASSERT_EQ(CopyTeamFromCache(0, *cached), 1);
    EXPECT_STRNE(cached->header.teamName, "UNSTORED") << c.screen;
  }
}

}  // namespace
}  // namespace vexo::testing
