// The championship screen on the stock universe: the champion of either league and the
// length of the final series in its two lines, the championship video, and leaving
// through the menu bar only.
#include "main/screens/league/championship_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "main/base/le.h"
#include "main/data/team.h"
#include "main/frontend/application.h"
#include "main/platform/scripted_backend.h"
#include "main/screens/league/league_screens.h"
#include "main/season/season_hooks.h"
#include "main/ui/controls.h"
#include "main/ui/fonts.h"
#include "main/ui/help.h"
#include "main/ui/menus.h"
#include "main/ui/screen_runner.h"
#include "main/ui/videos.h"
#include "main/ui/widget_art.h"
#include "screens/screen_fixture.h"

namespace vexo::testing {
namespace {

constexpr uint32_t kCreateUniverse = 0x11;  // League > Create Baseball Universe
constexpr uint32_t kStandings = 0x24;       // Season > Standings

// Each test starts with a recording video player in place and team 3 of the first league as
// champion, 4 games to 2.
class ChampionshipTest : public ScreenAreaTest {
 protected:
  // The base SetUp comes first because Crown writes through FirstLeague, which has to point at the
  // loaded universe by then.
  void SetUp() override {
    ScreenAreaTest::SetUp();
    player_.emplace(&videos_);
    Crown(3, 4, 2);
  }
  void TearDown() override {
    // The scoped player is dropped before the base teardown and while videos_, which it points to,
    // still exists.
    player_.reset();
    ScreenAreaTest::TearDown();
  }

  // The champion's team code sits in slot 8 of the first league's record even when it names a
  // second league team. The two win counts of the final are added for the series length: 4 and 2
  // give 6 games.
  static void Crown(uint8_t code, uint8_t wins, uint8_t otherWins) {
    FirstLeague->postseasonSlots[8] = code;
    FirstLeague->seriesWins[6] = wins;
    FirstLeague->seriesWins[7] = otherWins;
  }
  static std::string Name(const LeagueRecord& league, int team) {
    std::string name(league.teamNames[team], FieldLength(league.teamNames[team]));
    std::transform(name.begin(), name.end(), name.begin(), [](char c) { return c >= 'a' && c <= 'z' ? c - 32 : c; });
    return name;
  }
  // Escape, then the title `title` places right of Main, and its entry `entry`.
  void PickFromTheKeyboard(uint32_t poll, int title, int entry) {
    // Each Right comes 6 polls after the previous key and each Down 2 polls after, with Return 4
    // polls behind the last. From poll 80 with title 1 and entry 1: Right at 86, Down at 88,
    // Return at 92. The run from poll 40 ends at 74, before the next one starts.
    Script().At(poll).MoveTo(600, 300).Key(VK_ESCAPE).At(poll + 4).LeftUp();
    for (int k = 0; k < title; ++k) Script().At(poll += 2 + 4).Key(VK_RIGHT);
    for (int k = 0; k < entry; ++k) Script().At(poll += 2).Key(VK_DOWN);
    Script().At(poll + 4).Key(VK_RETURN);
  }

  // Declared ahead of player_ so that it is destroyed after it.
  RecordingVideoPlayer videos_;
  std::optional<ScopedVideoPlayer> player_;
};

TEST_F(ChampionshipTest, LinesNameTheChampionOfEitherLeagueAndTheSeriesLength) {
  struct Case {
    const char* what;
    uint8_t code, wins, otherWins;
    std::string champion;
    const char* games;
  };
  // Code 255 has every bit set, kSecondLeagueBit included, so it must be recognised as no champion
  // before it is split into league and team number.
  const Case cases[] = {
      {"first league, 4 games to 2", 3, 4, 2, Name(*FirstLeague, 3), "CHAMPIONSHIP IN 6 GAMES"},
      {"second league, a sweep", kSecondLeagueBit | 1, 0, 4, Name(*SecondLeague, 1), "CHAMPIONSHIP IN 4 GAMES"},
      {"seven games", 0, 4, 3, Name(*FirstLeague, 0), "CHAMPIONSHIP IN 7 GAMES"},
      {"no champion: no name, nothing read past the names", 255, 0, 0, "", "CHAMPIONSHIP IN 0 GAMES"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Crown(c.code, c.wins, c.otherWins);
    // An empty stock name would let the line match without naming anybody.
    ASSERT_TRUE(c.code == 255 || !c.champion.empty());
    EXPECT_EQ(CellText({kWorldChampionshipScreen, kChampionLine}), c.champion + " WINS THE WORLD");
    EXPECT_EQ(CellText({kWorldChampionshipScreen, kSeriesLengthLine}), c.games);
  }
}

TEST_F(ChampionshipTest, PlaysTheVideoAndLeavesOnlyThroughTheMenuBar) {
  ClickControl(20, {kWorldChampionshipScreen, kChampionLine});
  Script().At(30).Key(VK_F10);
  PickFromTheKeyboard(40, 5, 0);  // Help > Help On: stays
  PickFromTheKeyboard(80, 1, 1);  // League > its second entry
  EXPECT_EQ(RunScreen(kWorldChampionshipScreen), kCreateUniverse);
  ASSERT_EQ(videos_.requests.size(), 1u);
  EXPECT_NE(videos_.requests[0].path.find(VideoFileName(18)), std::string::npos);
  EXPECT_EQ(videos_.requests[0].window, kVideoWindows[0]);
  const std::vector<CapturedFrame>& frames = Script().Frames();
  // all_of holds for an empty range and front() needs an element, so at least one frame must
  // exist. Frames from poll 40 on are exempt because the menu is open by then.
  ASSERT_FALSE(frames.empty());
  EXPECT_TRUE(std::all_of(frames.begin(), frames.end(),
                          [&](const CapturedFrame& f) { return f.poll >= 40 || f.pixels == frames.front().pixels; }))
      << "a click and F10 draw nothing";
}

TEST_F(ChampionshipTest, TheMouseOnTheMenuBarLeavesWithTheChosenEntry) {
  // A press on the bar at x 200, dragged to y 27 + 100 + 12 = 139: the middle of the fifth
  // 25-pixel row below the bar.
  Script().At(20).MoveTo(200, 10).LeftDown().At(24).MoveTo(200, 27 + 25 * 4 + 12).LeftUp();
  EXPECT_EQ(RunScreen(kWorldChampionshipScreen), kStandings);
}

}  // namespace
}  // namespace vexo::testing
