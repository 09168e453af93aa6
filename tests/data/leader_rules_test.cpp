// Who qualifies for the leader boards, and the season lengths of history.
#include <gtest/gtest.h>

#include <memory>

#include "data/player_fixture.h"
#include "main/data/leader_rules.h"

namespace vexo::testing {
namespace {

// The pairs are a year and its games. 1871 has 50 between two years of 90, so it has to be matched
// as a single year, and 1960 and 1961 pin the step from 154 to 162.
TEST(HistoricalSeasonLength, FollowsTheYearsOfHistory) {
  const int cases[][2] = {{1870, 90}, {1871, 50}, {1872, 90}, {1876, 70}, {1883, 95}, {1893, 132},
                          {1900, 140}, {1960, 154}, {1961, 162}, {1981, 110}, {1994, 114}, {1995, 144},
                          {2010, 162}};
  for (const auto& c : cases) EXPECT_EQ(GetHistoricalSeasonLength(c[0]), c[1]) << c[0];
}

TEST(LeaderQualification, NeedsPlateAppearancesOrInningsPerTeamGame) {
  auto u = std::make_unique<UniverseRecord>();
  u->gamesPerTeam = 162;
  u->firstDay.set(0);
  u->lastRegularDay.set(180);
  // Day 200 lies past the last regular day, so the full 162 games count: 3.1 x 162 = 502.2, and
  // 502 is enough because the fraction is dropped.
  u->currentDay.set(200);
  u->statsYear.set(1994);
  PlayerRecord batter = NamedPlayer("A", 6);
  SetPair(batter.atBats, 200, 302);  // 502 plate appearances
  PlayerRecord pitcher = NamedPlayer("B", 0);
  pitcher.inningsPitched.set(1619);
  EXPECT_TRUE(QualifiesForLeaders(*u, batter, kSimulatedSeason));
  EXPECT_FALSE(QualifiesForLeaders(*u, pitcher, kSimulatedSeason));
  // The last digit of the innings is not a full inning, so 1620 means 162 innings, one for each
  // team game.
  pitcher.inningsPitched.set(1620);
  EXPECT_TRUE(QualifiesForLeaders(*u, pitcher, kSimulatedSeason));
  SetPair(batter.atBats, 200, 301);
  EXPECT_FALSE(QualifiesForLeaders(*u, batter, kSimulatedSeason));
  // Halfway through the season half the games count.
  u->currentDay.set(90);
  EXPECT_TRUE(QualifiesForLeaders(*u, pitcher, kSimulatedSeason));
  SetPair(batter.atBats, 100, 151);  // 251 = 3.1 x 81
  EXPECT_TRUE(QualifiesForLeaders(*u, batter, kSimulatedSeason));
  // The historical season of 1994 had 114 games: 353 plate appearances.
  EXPECT_FALSE(QualifiesForLeaders(*u, batter, kHistoricalSeason));
}

TEST(LeaderQualification, TeamGamesFollowTheSeasonKindAndTheStatisticsShown) {
  auto u = std::make_unique<UniverseRecord>();
  u->statsYear.set(1994);
  u->firstDay.set(0);
  u->lastRegularDay.set(160);
  // The round robin case takes its length from the number of teams, so the first league, to which
  // team code 3 belongs, is set to exactly 14.
  for (uint8_t& size : u->firstLeague.divisionTeamCounts) size = 0;
  u->firstLeague.divisionTeamCounts[0] = 14;
  struct Case {
    const char* what;
    uint8_t seasonType, gamesPerTeam;
    uint16_t today;
    int season;
    uint16_t plateAppearances;  // the fewest that qualify: 3.1 a team game
  };
  // A quarter of the season is 162 x 40 / 160 = 40.5 games, cut to 40, and 3.1 x 40 = 124. The
  // career row uses the same day 40 yet still asks for 502. For 1994 it is 3.1 x 114 = 353.4, cut
  // to 353.
  const Case cases[] = {
      {"a finished 162-game season", 0, 162, 170, kSimulatedSeason, 502},
      {"no length set: 162", 0, 0, 170, kSimulatedSeason, 502},
      {"a quarter of the season played", 0, 162, 40, kSimulatedSeason, 124},
      {"round robin: 14 teams meeting 12 times", kSeasonRoundRobin, 12, 170, kSimulatedSeason, 260},
      {"the career counts a whole season", 0, 162, 40, 2, 502},
      {"the historical year 1994", 0, 162, 40, kHistoricalSeason, 353},
  };
  // One universe serves all the rows, so each row sets every field that another row may have
  // changed.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    u->seasonType = c.seasonType;
    u->gamesPerTeam = c.gamesPerTeam;
    u->currentDay.set(c.today);
    PlayerRecord batter = NamedPlayer("A", 6);
    batter.teamCode = 3;
    SetPair(batter.atBats, 0, c.plateAppearances);
    EXPECT_TRUE(QualifiesForLeaders(*u, batter, c.season));
    // One plate appearance fewer must fail, which shows that the number in the row is the exact
    // limit.
    SetPair(batter.atBats, 0, static_cast<uint16_t>(c.plateAppearances - 1));
    EXPECT_FALSE(QualifiesForLeaders(*u, batter, c.season));
  }
}

}  // namespace
}  // namespace vexo::testing
