// One team's games day by day: the day flags, the game a click takes and the featured
// toggles, and the team schedule calendar driven through the scripted backend: marks set
// in the universe and saved with it, the turns of a doubleheader, a kept box score, and
// the played game's click on the league schedule.
#include "main/screens/league/team_schedule_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "main/base/le.h"
#include "main/data/text.h"
#include "main/data/universe_save.h"
#include "main/screens/league/box_score_screens.h"
#include "main/screens/league/league_schedule_screen.h"
#include "main/screens/league/team_schedule.h"
#include "main/season/box_archive.h"
#include "main/season/schedule.h"
#include "main/platform/images.h"
#include "main/ui/fonts.h"
#include "main/ui/screen_runner.h"
#include "screens/league/kept_games.h"
#include "screens/screen_fixture.h"
#include "season/season_fixture.h"
#include "ui/drawn_text.h"

namespace vexo::testing {
namespace {

constexpr uint32_t kStandings = 0x24;
constexpr int kApril1Cell = 3;  // April 1, 2026 is a Wednesday
constexpr uint8_t kSecond = kSecondLeagueBit;
constexpr uint8_t kMine = 3;
constexpr ScreenControl kBattersDone{kBoxScoreBattersScreen, 19};

class TeamScheduleTest : public ScreenAreaTest {
 protected:
  void SetUp() override {
    ScreenAreaTest::SetUp();
    CurrentUniverse->year.set(2026);
    CurrentUniverse->currentDay.set(10);
    CurrentUniverse->finalSeriesMark.set(199);
    ClearSchedule(*FirstLeague);
    ClearSchedule(*SecondLeague);
    CurrentSystemRecord->userTeam = kMine;
  }

  static void AddGame(LeagueRecord& league, uint16_t day, uint8_t visitor, uint8_t home, uint8_t flags = 0) {
    ASSERT_TRUE(InsertScheduleEntry(league, Game(day, visitor, home, flags)));
  }
  static const ScheduleEntry& At(const LeagueRecord& league, int index) { return league.schedule[index]; }
  static bool Featured(const ScheduleEntry& e) { return (e.flags & kFeaturedGame) != 0; }

  // The fixture's season: a played night game at home, an away doubleheader whose
  // second game is a featured night game, the all-star game, and a second-league team's
  // games in its own schedule and, in the final series, in the first league's.
  void AddSeason() {
    AddGame(*FirstLeague, 2, 4, kMine, kPlayed | kNightGame);
    AddGame(*FirstLeague, 4, kMine, 6);
    AddGame(*FirstLeague, 4, kMine, 6, kNightGame | kFeaturedGame);
    AddGame(*FirstLeague, 5, kAllStarTeamCode2, kAllStarTeamCode1);
    AddGame(*SecondLeague, 5, kAllStarTeamCode2, kAllStarTeamCode1);
    AddGame(*SecondLeague, 7, kSecond | 2, kSecond | 5);
    AddGame(*FirstLeague, 200, 1, kSecond | 2);
  }

  // Clicks on day cells 20 polls apart, then Season > Standings through the mouse.
  uint32_t Run(const std::vector<uint32_t>& controls, const std::vector<ScreenControl>& nested = {}) {
    uint32_t poll = Script().Polls();
    for (uint32_t c : controls) ClickControl(poll += 20, {kTeamScheduleScreen, c});
    for (ScreenControl c : nested) ClickControl(poll += 20, c);
    poll += 40;
    Script().At(poll).MoveTo(200, 10).LeftDown().At(poll + 4).MoveTo(200, 27 + 25 * 4 + 12).LeftUp();
    return RunScreen(kTeamScheduleScreen);
  }
  static uint32_t Cell(int day) { return static_cast<uint32_t>(kApril1Cell + day); }
};

// A batter's line of the box score's batters page.
bool ShowsABatter(const DrawnText& t) { return t.text.ends_with(" (RF)"); }

TEST_F(TeamScheduleTest, DayFlagsTellHomeAwayNightDoubleheadersAndTheAllStarGame) {
  AddSeason();
  struct Case {
    uint16_t day;
    uint8_t team;
    uint8_t flags;
  };
  const Case cases[] = {
      {2, kMine, kTeamDayPlayed | kTeamDayNight | kTeamDayHome},
      {2, 4, kTeamDayPlayed | kTeamDayNight | kTeamDayAway},
      {4, kMine, kTeamDayDoubleheader | kTeamDayNight | kTeamDayFeatured | kTeamDayAway},
      {4, 6, kTeamDayDoubleheader | kTeamDayNight | kTeamDayFeatured | kTeamDayHome},
      {5, kMine, kTeamDayAllStar | kTeamDayHome},           // the first league's all-stars host
      {5, kSecond | 2, kTeamDayAllStar | kTeamDayAway},
      {7, kSecond | 2, kTeamDayAway},
      {7, 2, 0},                                           // the first league's team 2 is another team
      {200, kSecond | 2, kTeamDayHome},                    // the final series stands in the first league's schedule
      {8, kMine, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "day " << c.day << " team " << int(c.team));
    EXPECT_EQ(TeamDayFlags(c.day, c.team), c.flags);
  }
}

TEST_F(TeamScheduleTest, GameIndexCountsOnlyTheTeamsGamesOfTheDay) {
  AddGame(*FirstLeague, 4, 0, 1);
  AddSeason();
  struct Case {
    uint16_t day;
    uint8_t team;
    int second;
    int index;
  };
  const Case cases[] = {{4, kMine, 0, 2}, {4, kMine, 1, 3}, {4, 0, 0, 1}, {4, 0, 1, -1}, {2, kMine, 1, -1},
                        {8, kMine, 0, -1}, {7, kSecond | 2, 0, 1}, {200, kSecond | 2, 0, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "day " << c.day << " second " << c.second);
    EXPECT_EQ(FindTeamGameIndex(c.day, c.team, c.second), c.index);
  }
}

TEST_F(TeamScheduleTest, FeaturedTogglesTakeTheFirstGameOrTheLaterOnesAndNeverAPlayedOne) {
  AddSeason();
  ToggleFeaturedGame(4, kMine, 0);
  EXPECT_TRUE(Featured(At(*FirstLeague, 1)));
  EXPECT_TRUE(Featured(At(*FirstLeague, 2)));
  ToggleFeaturedGame(4, kMine, 1);
  EXPECT_TRUE(Featured(At(*FirstLeague, 1)));
  EXPECT_FALSE(Featured(At(*FirstLeague, 2)));
  ToggleFeaturedGame(2, kMine, 0);
  EXPECT_FALSE(Featured(At(*FirstLeague, 0)));
  ToggleFeaturedGame(200, kSecond | 2, 0);
  EXPECT_TRUE(Featured(At(*FirstLeague, 4)));
}

TEST_F(TeamScheduleTest, AClickMarksAComingGameInTheUniverseAndTheSaveKeepsIt) {
  AddGame(*FirstLeague, 12, kMine, 6);
  EXPECT_EQ(Run({Cell(12)}), kStandings);
  ASSERT_TRUE(Featured(At(*FirstLeague, 0)));
  FileFailure failure;
  ASSERT_TRUE(SaveLoadedUniverse({.teams = false, .systemRecord = true}, failure));
  ClearSchedule(*FirstLeague);
  ASSERT_TRUE(LoadUniverse());
  EXPECT_TRUE(Featured(At(*FirstLeague, 0)));
  EXPECT_EQ(FirstLeague->schedule[0].day.get(), 12);
}

TEST_F(TeamScheduleTest, ClicksOnADoubleheaderTakeItsGamesInTurn) {
  AddSeason();
  AddGame(*FirstLeague, 12, kMine, 6);
  AddGame(*FirstLeague, 12, kMine, 6, kNightGame);
  // First game, second game, then a single-game day resets the turn.
  EXPECT_EQ(Run({Cell(12), Cell(12), Cell(2), Cell(12)}), kStandings);
  EXPECT_FALSE(Featured(At(*FirstLeague, 4))) << "marked by the first click, unmarked by the last";
  EXPECT_TRUE(Featured(At(*FirstLeague, 5)));
  EXPECT_FALSE(Featured(At(*FirstLeague, 0))) << "a played game is never marked";
  EXPECT_EQ(DoubleheaderToggle, 1);
}

TEST_F(TeamScheduleTest, APlayedGameOpensItsKeptBoxScore) {
  AddGame(*FirstLeague, 3, kMine, 6, kPlayed | kNoteArchived);
  ScheduleEntry& played = FirstLeague->schedule[0];
  played.visitorRuns = 4, played.homeRuns = 2, played.visitorHits = 9;
  ASSERT_TRUE(AppendGameToArchive(*KeptGameOf(played), 0));
  ScopedTextRecorder drawn;
  EXPECT_EQ(Run({Cell(3)}, {kBattersDone}), kStandings);
  EXPECT_TRUE(std::ranges::any_of(drawn.texts(), ShowsABatter));
  EXPECT_FALSE(Featured(played));
}

TEST_F(TeamScheduleTest, APlayedGameOnTheLeagueScheduleOpensItsKeptBoxScore) {
  CurrentUniverse->currentDay.set(12);
  AddGame(*FirstLeague, 12, kMine, 6, kPlayed | kNoteArchived);
  ScheduleEntry& played = FirstLeague->schedule[0];
  played.homeRuns = 5;
  ASSERT_TRUE(AppendGameToArchive(*KeptGameOf(played), 0));
  ScopedTextRecorder drawn;
  uint32_t poll = Script().Polls();
  ClickControl(poll += 20, {kLeagueScheduleScreen, kScheduleFirstRow});
  ClickControl(poll += 20, kBattersDone);
  poll += 40;
  Script().At(poll).MoveTo(200, 10).LeftDown().At(poll + 4).MoveTo(200, 27 + 25 * 4 + 12).LeftUp();
  EXPECT_EQ(RunScreen(kLeagueScheduleScreen), kStandings);
  EXPECT_TRUE(std::ranges::any_of(drawn.texts(), ShowsABatter));
}

TEST_F(TeamScheduleTest, OtherTeamReopensTheScheduleForTheChosenTeam) {
  const uint32_t poll = Script().Polls();
  ClickControl(poll + 20, {kTeamScheduleScreen, kTeamScheduleOtherTeamButton});
  ClickControl(poll + 40, {kTeamSelectionScreen, 0});  // the chooser's first team: first league, team 10
  EXPECT_EQ(RunScreen(kTeamScheduleScreen), 0x22u);
  EXPECT_EQ(CurrentSystemRecord->userTeam, 10);
}

// Free Agents makes its first user-managed team the working one, which need not be the
// chosen team: the title names the team whose games are shown.
TEST_F(TeamScheduleTest, TheTitleNamesTheChosenTeamWhicheverTeamIsWorking) {
  constexpr int kOther = 10;
  ASSERT_EQ(CopyTeamFromCache(kOther, *WorkingTeam), 1);
  ScopedTextRecorder drawn;
  EXPECT_EQ(Run({}), kStandings);
  const auto shown = [&](const TeamRecord& team) {
    std::string name = FieldString(team.header.teamName);
    ToUpperCase(name.data());
    return std::ranges::any_of(drawn.texts(), [&](const DrawnText& t) { return t.text == name; });
  };
  EXPECT_TRUE(shown(*CachedTeam(kMine)));
  EXPECT_FALSE(shown(*WorkingTeam));
}

// The team's name lies whole on the picture: the spare box under it is never drawn, so
// nothing puts the picture back over the name's lower half.
TEST_F(TeamScheduleTest, TheTeamsNameIsShownWhole) {
  std::memcpy(CachedTeam(kMine)->header.teamName, "MINERS", 7);
  Script().SetIdlePollLimit(8);
  EXPECT_THROW(RunScreen(kTeamScheduleScreen), ScriptExhausted);
  std::vector<uint16_t> expected(BackgroundImage, BackgroundImage + kImagePixels);
  DrawText("MINERS", 253, 45, kTeamSlot, expected.data());
  for (int y = 45; y < 45 + 26; ++y)
    for (int x = 250; x < 600; ++x)
      ASSERT_EQ(ScreenImage[y * kImageWidth + x], expected[y * kImageWidth + x]) << "at (" << x << ", " << y << ")";
}

}  // namespace
}  // namespace vexo::testing
