// The call-up screens on the general-manager universe after its off-season: a prospect
// called up joins the roster and his slot in "minors.pla" takes the team's code; RESTORE
// sends him back; KEEP in the scouting report marks him kept.
#include "main/screens/gm/minors_screens.h"

#include <gtest/gtest.h>

#include <optional>

#include "gm_screen_fixture.h"
#include "main/data/minors.h"
#include "main/data/screen_numbers.h"
#include "main/data/universe_files.h"
#include "main/frontend/services.h"
#include "main/screens/gm/scouting_report_screen.h"
#include "main/ui/screen_runner.h"

namespace vexo::testing {
namespace {

// Adds the two things a call-up needs: the slot of the first batter in the minors, whom the tests
// drag, and the number of batters on the roster, which tells where its empty rows begin.
class MinorsScreenTest : public GmScreenTest {
 protected:
  void SetUp() override {
    GmScreenTest::SetUp();
    ASSERT_EQ(CurrentUniverse->minorsRefreshed, 1) << "the off-season filled the minor leagues";
    std::optional<MinorsFile> file = MinorsFile::Load();
    ASSERT_TRUE(file.has_value());
    const MinorsLists lists = BuildMinorsLists(UserTeam(), *file);
    prospect_ = lists.minorsBatters[0];
    ASSERT_NE(prospect_, kNoMinorsSlot);
    // The roster list ends at its first kNoRosterSlot, or after 24 entries when it is full.
    batters_ = 0;
    while (batters_ < 24 && lists.rosterBatters[batters_] != kNoRosterSlot) ++batters_;
  }
  // Reads the slot anew on each call, so after a run it shows what the screen left there. The
  // profile is read along with it but not used.
  static PlayerRecord Shown(uint16_t slot) {
    PlayerRecord shown{}, profile{};
    ReadMinorsSlot(slot, shown, profile);
    return shown;
  }

  uint16_t prospect_ = kNoMinorsSlot;
  uint32_t batters_ = 0;
};

TEST_F(MinorsScreenTest, ACalledUpProspectJoinsTheRosterUnderTheTeamsCode) {
  // Aims at the first empty roster row, or at the last visible one if the batters fill the view.
  // With 15 rows shown, 13 batters give the empty row 13, while 16 give row 14, which is occupied.
  const uint32_t row = batters_ < kCallUpRosterRows ? batters_ : kCallUpRosterRows - 1;
  DragControl(NextPoll(), {kCallUpBattersScreen, kFirstMinorsRow}, {kCallUpBattersScreen, row});
  LeaveByMenu();
  EXPECT_EQ(RunMinorsScreen(), kLeaveCode);
  // Read after the run, so the record already carries the team's code when it is looked up on the
  // roster.
  const PlayerRecord prospect = Shown(prospect_);
  EXPECT_EQ(prospect.teamCode, UserTeam().header.teamCode);
  EXPECT_TRUE(IsPlayerOnRoster(UserTeam(), prospect));
  EXPECT_TRUE(TeamCache.changed);
}

TEST_F(MinorsScreenTest, RestoreSendsTheProspectBackAndTheReplacedPlayerReturns) {
  // A copy, not a reference, because the call-up may overwrite his slot. The list turns row 0 into
  // the slot of the batter about to be replaced.
  const PlayerRecord replaced = UserTeam().historicalBlock().players[BuildMinorsLists(UserTeam(), *MinorsFile::Load()).rosterBatters[0]];
  DragControl(NextPoll(), {kCallUpBattersScreen, kFirstMinorsRow}, {kCallUpBattersScreen, 0});
  ClickOn(kCallUpBattersScreen, kCallUpRestore);
  LeaveByMenu();
  EXPECT_EQ(RunMinorsScreen(), kLeaveCode);
  EXPECT_EQ(Shown(prospect_).teamCode, kMinorsAvailable);
  EXPECT_FALSE(IsPlayerOnRoster(UserTeam(), Shown(prospect_)));
  EXPECT_TRUE(IsPlayerOnRoster(UserTeam(), replaced));
}

TEST_F(MinorsScreenTest, KeepInTheScoutingReportMarksTheProspectKept) {
  // A right click on the prospect's row opens his scouting report, where the next click finds
  // KEEP. The button is released two polls after the press.
  const ScreenPoint row = ControlPoint({kCallUpBattersScreen, kFirstMinorsRow});
  const uint32_t poll = NextPoll();
  Script().At(poll).MoveTo(row.x, row.y).RightDown().At(poll + 2).RightUp();
  ClickOn(kScoutingReportScreen, kScoutingKeep);
  LeaveByMenu();
  EXPECT_EQ(RunMinorsScreen(), kLeaveCode);
  EXPECT_EQ(Shown(prospect_).teamCode, kMinorsKept);
}

TEST_F(MinorsScreenTest, WithoutAUserTeamNothingIsCalledUp) {
  // Cleared only now, since the set-up requires a user-managed team and builds the lists from it.
  UserTeam().header.userManaged = 0;
  DragControl(NextPoll(), {kCallUpBattersScreen, kFirstMinorsRow}, {kCallUpBattersScreen, 0});
  LeaveByMenu();
  EXPECT_EQ(RunMinorsScreen(), kLeaveCode);
  EXPECT_EQ(Shown(prospect_).teamCode, kMinorsAvailable);
}

// One call of RunMinorsScreen covers both kinds: the buttons switch between the twins inside it,
// and just the menu's code comes back.
TEST_F(MinorsScreenTest, SeePitchersOpensTheTwinAndSeeBattersComesBack) {
  ClickOn(kCallUpBattersScreen, kCallUpOtherKind);
  ClickOn(kCallUpPitchersScreen, kCallUpOtherKind);
  LeaveByMenu();
  EXPECT_EQ(RunMinorsScreen(), kLeaveCode);
}

TEST_F(MinorsScreenTest, TheGmScreensInstallTheMinorsScreen) {
  EXPECT_EQ(FrontendServiceTable().runMinorsScreen, &RunMinorsScreen);
}

}  // namespace
}  // namespace vexo::testing
