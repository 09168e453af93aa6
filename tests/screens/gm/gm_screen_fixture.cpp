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

void GmScreenTest::Drag(int screen, uint32_t from, uint32_t to) { Drag(screen, from, ControlPoint({screen, to})); }

void GmScreenTest::Drag(int screen, uint32_t from, ScreenPoint to) {
  const ScreenPoint p = ControlPoint({screen, from});
  const uint32_t poll = NextPoll();
  Script().At(poll).MoveTo(p.x, p.y).LeftDown().At(poll + 4).MoveTo(to.x, to.y).At(poll + 8).LeftUp();
}

void GmScreenTest::ClickOn(int screen, uint32_t control) { ClickControl(NextPoll(), {screen, control}); }

void GmScreenTest::LeaveByMenu() {
  const uint32_t poll = NextPoll();
  Script().At(poll).MoveTo(600, 300).Key(VK_ESCAPE).At(poll + 6).LeftUp();
  Script().At(poll + 8).Key(VK_DOWN).At(poll + 10).Key(VK_DOWN).At(poll + 12).Key(VK_RETURN);
}

std::string GmScreenTest::CellText(int screen, uint32_t control, uint32_t cell) {
  CellAttributes a;
  char text[kCellTextSize] = {};
  FindScreen(screen)->cellText(control, cell, a, text);
  return text;
}

}  // namespace vexo::testing
