// The all-star matchup driven through the scripted backend on the stock universe: the
// refusal of a universe of one league, the choice of statistics and its mark, PLAY BALL
// through the pre-game screens into a written game file, and the menu bar and help.
#include "main/screens/league/all_star_matchup_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "main/base/save_transaction.h"
#include "main/data/system.h"
#include "main/data/team.h"
#include "main/frontend/application.h"
#include "main/frontend/handover.h"
#include "main/frontend/services.h"
#include "main/platform/images.h"
#include "main/platform/scripted_backend.h"
#include "main/screens/league/league_screens.h"
#include "main/season/all_star.h"
#include "main/season/season_hooks.h"
#include "main/sim/game_record.h"
#include "main/sim/game_setup.h"
#include "main/ui/controls.h"
#include "main/ui/fonts.h"
#include "main/ui/help.h"
#include "main/ui/menus.h"
#include "main/ui/screen_runner.h"
#include "main/ui/widget_art.h"
#include "screens/program_controls.h"
#include "screens/screen_fixture.h"
#include "support/files.h"

namespace vexo::testing {
namespace {

constexpr uint32_t kStandings = 0x24;  // Season > Standings, where the tests leave to

using Kind = RecordingUiServices::Kind;

using Point = ScreenPoint;
Point On(uint32_t control) { return ControlPoint({kAllStarMatchupScreen, control}); }

// The tests script mouse and keys by poll number first and then run the screen, which plays them.
// What was drawn is read afterwards from the captured frames and from ScreenImage, which holds the
// last picture.
class AllStarMatchupTest : public ScreenAreaTest {
 protected:
  void SetUp() override {
    ScreenAreaTest::SetUp();
    // A known starting value lets the tests tell whether a game was handed over: PLAY BALL changes
    // it, and leaving by the menu does not.
    CurrentSystemRecord->handOverCode = kHandOverMainLoop;
  }

  // Presses on the menu bar, drags down and releases four polls later at y = 27 + 100 + 12 = 139,
  // which is inside the row at index 4 when rows are 25 high.
  void LeaveThroughTheMenu(uint32_t poll) {
    Script().At(poll).MoveTo(200, 10).LeftDown().At(poll + 4).MoveTo(200, 27 + 25 * 4 + 12).LeftUp();
  }
  // Clicks 20 polls apart after the last poll so far, then Season > Standings.
  uint32_t Run(const std::vector<Point>& clicks) {
    // Counting from the polls already used lets one test call Run repeatedly. Two clicks after
    // poll 0 fall on polls 20 and 40, and the menu is pressed on 80 and released on 84.
    uint32_t poll = Script().Polls();
    for (Point p : clicks) Click(poll += 20, p);
    LeaveThroughTheMenu(poll + 40);
    openedAt_ = Script().Frames().size();
    return RunAllStarMatchup();
  }
  const CapturedFrame& OpeningFrame() const { return platform_.backend.Frames().at(openedAt_); }

  // The boxes whose area differs from the background picture: those with a mark.
  static std::vector<int> MarkedModes(const std::vector<uint16_t>& pixels) {
    std::vector<int> marked;
    for (int mode = 0; mode < 3; ++mode) {
      const ControlGeometry g = ReadControlGeometry(*FindScreen(kAllStarMatchupScreen), kFirstAllStarModeBox + mode);
      bool differs = false;
      // The search starts 3 rows above and 9 columns left of the box, so a mark that reaches past
      // its edge is found too. One differing pixel is enough.
      for (int y = g.top - 3; y < g.top + g.height; ++y)
        for (int x = g.left - 9; x < g.left + g.width; ++x)
          differs = differs || pixels[y * kImageWidth + x] != BackgroundImage[y * kImageWidth + x];
      if (differs) marked.push_back(mode);
    }
    return marked;
  }

  size_t openedAt_ = 0;
};

TEST_F(AllStarMatchupTest, AUniverseOfOneLeagueIsRefusedWithANotice) {
  CurrentUniverse->leagueCount = 1;
  ASSERT_EQ(FrontendServiceTable().runAllStarMatchup, &RunAllStarMatchup) << "what Season > All-Star Matchup runs";
  EXPECT_EQ(FrontendServiceTable().runAllStarMatchup(), kKeepScreen);
  ASSERT_EQ(ui_.calls.size(), 1u);
  const RecordingUiServices::Call& notice = ui_.calls[0];
  EXPECT_EQ(notice.kind, Kind::kNotice);
  EXPECT_EQ(notice.lines[0], "YOU MUST HAVE TWO LEAGUES TO");
  EXPECT_EQ(notice.lines[1], "HAVE AN ALL-STAR MATCHUP.");
  EXPECT_EQ(notice.lines[2], "");
  EXPECT_TRUE(Script().Frames().empty()) << "the screen never opened";
}

TEST_F(AllStarMatchupTest, ChoicesAndBoxesSetTheModeAndMoveTheMark) {
  struct Case {
    const char* what;
    std::vector<uint32_t> clicks;
    uint8_t mode;
  };
  // The cases follow one another in the same program. The second leaves the mode at 2, so the
  // third, which clicks nothing, proves that opening the screen sets it back to 0. The last shows
  // that a click off the controls changes nothing.
  const Case cases[] = {
      {"the second choice's name", {kFirstAllStarChoice + 1}, 1},
      {"the third box", {kFirstAllStarModeBox + 2}, 2},
      {"opened again, nothing clicked: back to historical", {}, 0},
      {"third name, then first box", {kFirstAllStarChoice + 2, kFirstAllStarModeBox}, 0},
      {"the second box, then a click on no control", {kFirstAllStarModeBox + 1, 99}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<Point> clicks;
    // 99 stands for a point on no control.
    for (uint32_t control : c.clicks) clicks.push_back(control == 99 ? Point{600, 300} : On(control));
    EXPECT_EQ(Run(clicks), kStandings);
    EXPECT_EQ(AllStarSelectionMode, c.mode);
    // The first frame of a run is drawn before its first click, which comes 20 polls later, so it
    // shows the opening state whatever the case clicks.
    EXPECT_EQ(MarkedModes(OpeningFrame().pixels), std::vector<int>{0}) << "each opening marks the first choice";
    EXPECT_EQ(MarkedModes(std::vector<uint16_t>(ScreenImage, ScreenImage + kImagePixels)), std::vector<int>{c.mode});
  }
}

TEST_F(AllStarMatchupTest, PlayBallBuildsTheTeamsAndHandsTheGameOver) {
  // Removed first, so that a file found afterwards can come only from this run.
  std::filesystem::remove(kGameHandoverFile);
  // One script serves several screens in turn: the choice and PLAY BALL here, then the option
  // pages at poll 80 and the line-up at poll 120. The single call below runs through them.
  Click(20, On(kFirstAllStarChoice + 1));
  Click(40, On(kAllStarPlayBall));
  ClickControl(80, kOptionPagesDone);
  ClickControl(120, kLineupPlayBall);
  EXPECT_EQ(RunAllStarMatchup(), kCancel);
  EXPECT_EQ(CurrentSystemRecord->handOverCode, kHandOverPlayAction);
  // The all-star teams reach the disk with the save main makes before it leaves.
  EXPECT_FALSE(std::filesystem::exists("teams40/allstar1.t40"));
  ASSERT_TRUE(SaveTransaction().Commit());
  EXPECT_TRUE(std::filesystem::exists("teams40/allstar1.t40"));
  EXPECT_TRUE(std::filesystem::exists("teams40/allstar2.t40"));
  std::ifstream file(kGameHandoverFile, std::ios::binary);
  ASSERT_TRUE(file) << "game.40 written";
  GameRecord game;
  file.read(reinterpret_cast<char*>(&game), sizeof game);
  ASSERT_EQ(file.gcount(), static_cast<std::streamsize>(sizeof game));
  EXPECT_EQ(game.state.gameKind, kAllStarGame);
  // In an odd year such as 1995 the first all-star team is at home; in an even year such as 1996
  // the two change places.
  const bool oddYear = CurrentUniverse->year.get() % 2 == 1;
  EXPECT_EQ(game.state.homeCode, oddYear ? kAllStarTeamCode1 : kAllStarTeamCode2);
  EXPECT_EQ(game.state.visitorCode, oddYear ? kAllStarTeamCode2 : kAllStarTeamCode1);
  EXPECT_EQ(CurrentGame, nullptr);
  // The teams are those of the chosen statistics, the simulated season's.
  const auto written = ReadBytes("teams40/allstar1.t40");
  // Building again with mode 1 must give the same bytes as the game did, and mode 0 different
  // ones, which shows that the comparison can tell the modes apart. A commit follows each build
  // because the files change only then.
  BuildAllStarTeams(1);
  ASSERT_TRUE(SaveTransaction().Commit());
  EXPECT_EQ(ReadBytes("teams40/allstar1.t40"), written);
  BuildAllStarTeams(0);
  ASSERT_TRUE(SaveTransaction().Commit());
  EXPECT_NE(ReadBytes("teams40/allstar1.t40"), written);
  FreeAllStarTeams();
}

TEST_F(AllStarMatchupTest, LeavingTheOptionPagesHandsNothingOver) {
  std::filesystem::remove(kGameHandoverFile);
  Click(20, On(kAllStarPlayBall));
  // Poll 60 falls after PLAY BALL was clicked, so the menu is used from the option pages, and its
  // code still comes back through RunAllStarMatchup.
  LeaveThroughTheMenu(60);
  EXPECT_EQ(RunAllStarMatchup(), kStandings);
  EXPECT_EQ(CurrentSystemRecord->handOverCode, kHandOverMainLoop);
  EXPECT_FALSE(std::filesystem::exists(kGameHandoverFile));
}

TEST_F(AllStarMatchupTest, EscapeKeepsTheScreenAndHelpComesBackWithTheMark) {
  {
    // The inner block closes the stream, so the text is written out before F10 opens the help.
    std::ofstream help("extras40/help.txt");
    for (int line = 0; line < 2318; ++line) help << "LINE " << line << "\n";
  }
  Click(20, On(kFirstAllStarModeBox + 2));
  Script().At(40).Key(VK_ESCAPE);
  Script().At(50).Key(VK_F10);
  ClickControl(70, kHelpDone);
  LeaveThroughTheMenu(100);
  EXPECT_EQ(RunScreen(kAllStarMatchupScreen), kStandings);
  EXPECT_EQ(AllStarSelectionMode, 2);
  const std::vector<CapturedFrame>& frames = Script().Frames();
  const auto afterMark = std::find_if(frames.begin(), frames.end(), [](const CapturedFrame& f) { return f.poll >= 20; });
  ASSERT_NE(afterMark, frames.end());
  EXPECT_TRUE(std::any_of(afterMark, frames.end(), [&](const CapturedFrame& f) { return f.pixels != afterMark->pixels; }))
      << "the help was shown";
  EXPECT_EQ(MarkedModes(std::vector<uint16_t>(ScreenImage, ScreenImage + kImagePixels)), std::vector<int>{2})
      << "the screen came back from the help with its mark";
}

TEST_F(AllStarMatchupTest, OnlyPlayBallHasAText) {
  for (uint32_t control = 0; control < kAllStarMatchupControlCount; ++control) {
    SCOPED_TRACE(control);
    CellAttributes a;
    // Zeroed, so that a control that writes nothing reads as an empty string.
    char text[kCellTextSize] = {};
    AllStarMatchupCellText(control, 0, a, text);
    EXPECT_EQ(std::string(text), control == kAllStarPlayBall ? "PLAY BALL" : "");
    if (control == kAllStarPlayBall) {
      EXPECT_EQ(a.fontSlot, kMenuTitleSlot);
    }
  }
}

}  // namespace
}  // namespace vexo::testing
