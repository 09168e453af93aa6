// The folder's screens in the screen table: registered once or twice alike, with their
// pictures and the labels the data-root generator paints into them.
#include "main/screens/league/league_screens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "main/screens/league/play_league_games_screen.h"
#include "main/ui/screen_table.h"

namespace vexo::testing {
namespace {

// Registers the league screens and checks what the table then holds for the season calendar: a
// second registration must hand back the same descriptor, and the label art must fit the button
// positions.
TEST(LeagueScreensTest, RegisteringAgainKeepsTheSameCalendar) {
  RegisterLeagueScreens();
  const ScreenDescriptor* first = FindScreen(kPlayLeagueGamesScreen);
  RegisterLeagueScreens();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(FindScreen(kPlayLeagueGamesScreen), first);
  EXPECT_EQ(CountControls(first->controls), kCalendarControlCount);
  ASSERT_EQ(first->pictures[0].kind, kPictureBackground);
  EXPECT_EQ(first->pool[first->pictures[0].poolIndex], 10) << "getdate.cmp";
}

// Exactly one label may qualify for each button, so a missing label fails as surely as two on the
// same row.
TEST(LeagueScreensTest, EachSeasonPointButtonHasALabelOnItsRowToItsRight) {
  RegisterLeagueScreens();
  const ScreenDescriptor& calendar = *FindScreen(kPlayLeagueGamesScreen);
  ASSERT_NE(FindScreenArt(kPlayLeagueGamesScreen), nullptr);
  const std::vector<ScreenLabel>& labels = FindScreenArt(kPlayLeagueGamesScreen)->labels;
  // Relies on the button numbers running without a gap up to the featured game box.
  for (uint32_t button = kFirstTargetButton; button < kFeaturedGameBox; ++button) {
    SCOPED_TRACE(button);
    const ControlGeometry g = ReadControlGeometry(calendar, button);
    EXPECT_EQ(std::count_if(labels.begin(), labels.end(),
                            [&](const ScreenLabel& l) {
                              // A label fits if its y lies within the button's height, bottom edge
                              // excluded, and its x lies past the right edge.
                              return l.y >= g.top && l.y < g.top + g.height && l.x > g.left + g.width;
                            }),
              1);
  }
}

}  // namespace
}  // namespace vexo::testing
