// The strength screens lead to each other, leave the team as it is in the cache, and
// draw the bars of the WorkingTeam's ratings.
#include "main/screens/team/strength_screens.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "data/player_fixture.h"
#include "main/data/screen_numbers.h"
#include "main/data/team_cache.h"
#include "main/platform/images.h"
#include "main/ui/controls.h"
#include "main/ui/screen_runner.h"
#include "screens/screen_fixture.h"

namespace vexo::testing {
namespace {

constexpr uint32_t kStandings = 0x24;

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

PlayerRecord Batter(uint16_t atBats, uint16_t hits, uint16_t homeRuns, uint8_t speed, uint8_t contact) {
  PlayerRecord p = NamedPlayer("Bat", kCatcher);
  SetPair(p.atBats, atBats, 0);
  SetPair(p.hits, hits, 0);
  SetPair(p.homeRuns, homeRuns, 0);
  p.speedPower = speed;
  p.buntContact = contact;
  return p;
}

PlayerRecord Pitcher(uint16_t innings, uint16_t earnedRuns, uint8_t endurance, uint8_t controlVelocity) {
  PlayerRecord p = NamedPlayer("Arm", kPitcher);
  p.inningsPitched.set(innings);
  p.earnedRuns.set(earnedRuns);
  p.endurance = endurance;
  p.controlVelocity = controlVelocity;
  return p;
}

// A club whose attribute bars are known: power 56 (one home run in 40 at-bats, x 2,250),
// speed 75, batting average 84 (.300 x 280), endurance 70, earned run average 80 (6 in 15
// innings: (10 - 3.6) x 12.5), velocity 100, control 60, contact 70.
std::unique_ptr<TeamRecord> KnownClub() {
  auto team = EmptyTeam();
  PutPlayer(*team, 0, Batter(30, 9, 1, 0x09, 0x80));
  PutPlayer(*team, 1, Batter(10, 3, 0, 0x06, 0x60));
  PutPlayer(*team, 2, Pitcher(100, 3, 8, 0xB7));
  PutPlayer(*team, 3, Pitcher(50, 3, 6, 0x95));
  return team;
}

// Each bar is compared with the bar of its known rating drawn afresh on the screen's
// background, over the area a bar can take.
TEST_F(StrengthScreensTest, BarsShowTheWorkingTeamsRatingsInTheirPlaces) {
  struct Case {
    int screen;
    std::unique_ptr<TeamRecord> team;
    int x;
    std::vector<std::pair<int, int>> bars;  // y, rating
  };
  Case cases[] = {
      {kAttributeStrengthsScreen, KnownClub(), 162,
       {{115, 56}, {145, 75}, {174, 84}, {247, 70}, {277, 80}, {307, 100}, {337, 60}, {407, 70}}},
      // A club without players shows the lowest bars.
      {kPositionalStrengthsScreen, EmptyTeam(), 180,
       {{115, 20}, {145, 20}, {176, 20}, {207, 20}, {237, 20}, {268, 20}, {298, 20}, {328, 20}, {359, 20}}},
      {kPitcherStrengthsScreen, EmptyTeam(), 180, {{115, 20}, {145, 20}, {176, 20}}},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.screen);
    *WorkingTeam = *c.team;
    const std::size_t framesBefore = Script().Frames().size();
    const uint32_t poll = Script().Polls() + 20;
    Script().At(poll).MoveTo(200, 10).LeftDown().At(poll + 4).MoveTo(200, 27 + 25 * 4 + 12).LeftUp();
    EXPECT_EQ(RunScreen(c.screen), kStandings);
    // The last frame shown before the menu opened.
    const std::vector<CapturedFrame>& frames = Script().Frames();
    std::size_t last = framesBefore;
    while (last + 1 < frames.size() && frames[last + 1].poll < poll) ++last;
    ASSERT_LT(last, frames.size());
    const std::vector<uint16_t>& shown = frames[last].pixels;
    for (const auto& [y, rating] : c.bars) {
      RestoreRatingBarArea(c.x, y);
      DrawRatingBar(rating, c.x, y);
      int differing = 0;
      for (int row = y; row < y + 22; ++row)
        for (int column = c.x; column < c.x + 200; ++column)
          differing += ScreenImage[row * kImageWidth + column] != shown[row * kImageWidth + column] ? 1 : 0;
      EXPECT_EQ(differing, 0) << "the bar at y " << y << " is not " << rating;
    }
  }
}

}  // namespace
}  // namespace vexo::testing
