// The general-manager set-up screen on the general-manager universe: a computer team
// dragged onto the user's list gets a user general manager under the typed name; a
// user's team dragged off goes back to a computer manager.
#include "main/screens/gm/gm_set_up_screen.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "gm_screen_fixture.h"
#include "main/base/le.h"
#include "main/data/screen_numbers.h"
#include "main/gm/general_managers.h"
#include "main/ui/menus.h"
#include "main/ui/screen_runner.h"

namespace vexo::testing {
namespace {

using GmSetUpTest = GmScreenTest;

TEST_F(GmSetUpTest, AComputerTeamDraggedToTheLeftGetsTheTypedManager) {
  ListComputerManagedTeams();
  const int slot = ComputerManagedTeamList[0];
  ui_.managerNames.push_back("JOE SMITH");
  // Onto an empty row: he joins the end of the list.
  DragControl(NextPoll(), {kGmSetUpScreen, kFirstComputerRow}, {kGmSetUpScreen, 5});
  LeaveByMenu();
  EXPECT_EQ(RunScreen(kGmSetUpScreen), kLeaveCode);
  const TeamRecord& team = *CachedTeam(slot);
  EXPECT_EQ(team.header.userManaged, 1);
  EXPECT_EQ(FieldString(team.header.generalManager.name), "JOE SMITH");
  EXPECT_TRUE(TeamCache.changed);
  EXPECT_EQ(UserManagedTeamCount, 2);
  EXPECT_EQ(UserManagedTeamList[1], slot);
  EXPECT_EQ(CellText({kGmSetUpScreen, 1}, 1), "JOE SMITH");
  EXPECT_EQ(CellText({kGmSetUpScreen, 1}, 0), ToUpper(FieldString(team.header.teamName)));
  EXPECT_NE(CellText({kGmSetUpScreen, kFirstComputerRow}), ToUpper(FieldString(team.header.teamName)));
}

TEST_F(GmSetUpTest, TheNameEntryLeftWithoutDoneAssignsNothing) {
  ListComputerManagedTeams();
  const int slot = ComputerManagedTeamList[0];
  ui_.nameAnswer = 257;
  DragControl(NextPoll(), {kGmSetUpScreen, kFirstComputerRow}, {kGmSetUpScreen, 0});
  EXPECT_EQ(RunScreen(kGmSetUpScreen), 257u);
  EXPECT_EQ(CachedTeam(slot)->header.userManaged, 0);
}

TEST_F(GmSetUpTest, AUserTeamDraggedOffGoesBackToAComputerManager) {
  const int slot = UserSlot();
  DragControl(NextPoll(), {kGmSetUpScreen, 0}, {kGmSetUpScreen, 3});  // onto another row of the left list
  LeaveByMenu();
  EXPECT_EQ(RunScreen(kGmSetUpScreen), kLeaveCode);
  const TeamRecord& team = *CachedTeam(slot);
  EXPECT_EQ(team.header.userManaged, 0);
  EXPECT_EQ(FieldString(team.header.generalManager.name), FieldString(team.header.teamName));
  EXPECT_EQ(team.header.generalManager.bestSeasonWins, 255);
  EXPECT_EQ(UserManagedTeamCount, 0);
  EXPECT_EQ(CellText({kGmSetUpScreen, 0}), "");
  // He stands last in the screen's computer list.
  const auto end = std::find(ComputerManagedTeamList.begin(), ComputerManagedTeamList.end(), kNoListedTeam);
  ASSERT_NE(end, ComputerManagedTeamList.begin());
  EXPECT_EQ(end[-1], slot);
}

TEST_F(GmSetUpTest, APressAndReleaseOnTheSameRowRemovesNothing) {
  ClickOn(kGmSetUpScreen, 0);
  LeaveByMenu();
  EXPECT_EQ(RunScreen(kGmSetUpScreen), kLeaveCode);
  EXPECT_EQ(UserTeam().header.userManaged, 1);
}

}  // namespace
}  // namespace vexo::testing
