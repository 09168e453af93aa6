/*
 * Gives each test a fresh general-manager universe and the scripted input to drive its screens.
 * The built universe is copied over the working folder before the base set-up, so that a test
 * starts from the stock files and not from an earlier test's changes. The user's team is then
 * listed and its slot kept. ClickOn and LeaveByMenu only queue input, each on its own stretch of
 * polls, so they must be called in playing order before the screen runs.
 */
#include "gm_screen_fixture.h"

#include "main/gm/general_managers.h"
#include "main/ui/menus.h"
#include "main/ui/screen_runner.h"

namespace vexo::testing {

namespace fs = std::filesystem;

void GmScreenTest::SetUp() {
  const fs::path universe = fs::path(VEXO_BUILD_DIR) / "gm-universe";
  ASSERT_TRUE(fs::exists(universe / "system.40")) << "the build makes " << universe;
  fs::copy(universe, fs::current_path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  ScreenAreaTest::SetUp();
  ASSERT_NE(CurrentUniverse, nullptr);
  ASSERT_EQ(CurrentUniverse->generalManagerMode, 1);
  UserManagedTeamCount = static_cast<uint8_t>(ListUserManagedTeams());
  ASSERT_EQ(UserManagedTeamCount, 1);
  userSlot_ = UserManagedTeamList[0];
  SelectMenuBar(kGmChallengeBar);
}

void GmScreenTest::ClickOn(int screen, uint32_t control) { ClickControl(NextPoll(), {screen, control}); }

void GmScreenTest::LeaveByMenu() {
  const uint32_t poll = NextPoll();
  Script().At(poll).MoveTo(600, 300).Key(VK_ESCAPE).At(poll + 6).LeftUp();
  Script().At(poll + 8).Key(VK_DOWN).At(poll + 10).Key(VK_DOWN).At(poll + 12).Key(VK_RETURN);
}

}  // namespace vexo::testing
