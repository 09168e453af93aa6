/*
 * Checks SortAllStandings and EndRegularSeason on leagues whose records are set by hand. A test
 * lays out the divisions with AlignLeague, gives teams their wins and losses with SetRecord, runs
 * the step, and reads the outcome from the two league records and CurrentUniverse.
 * EndRegularSeason takes one of two ways: a tie that has to be played off adds games and moves the
 * calendar, while settled standings go on to the postseason slots. Seeding the generator before
 * the call makes a drawn host or slot order repeatable.
 */
#include "main/season/standings.h"

#include <gtest/gtest.h>

#include "data/temp_folder.h"
#include "main/data/random.h"
#include "main/season/season_queries.h"
#include "season/season_fixture.h"

namespace vexo::testing {
namespace {

// Sets the calendar the tests count from. With the regular season ending on day 100, the first
// tie-break game falls on day 101, and a three-day tie moves divisionSeriesDay from 102 to 105.
class StandingsTest : public SeasonUniverseTest {
 protected:
  TempWorkingFolder folder_;

  StandingsTest() {
    CurrentUniverse->lastRegularDay.set(100);
    CurrentUniverse->divisionSeriesDay.set(102);
    CurrentUniverse->championshipSeriesDay.set(110);
    CurrentUniverse->finalSeriesMark.set(121);
    CurrentUniverse->targetDay.set(150);
    CurrentUniverse->seasonType = kSeasonGenerated;
  }

  // The draw RandomBelow(1000) gives next after SeedRandom(seed).
  static int DrawAfterSeed(uint32_t seed) {
    SeedRandom(seed);
    const int draw = RandomBelow(1000);
    // Seeding again puts the generator back before the draw just taken, so the code under test
    // gets the same number first.
    SeedRandom(seed);
    return draw;
  }
  // A seed whose first draw is above (or not above) the threshold.
  static uint32_t SeedWithFirstDraw(bool above, int threshold) {
    // The search ends only on a match, so the threshold must leave possible draws on the wanted
    // side.
    for (uint32_t seed = 1;; ++seed)
      if ((DrawAfterSeed(seed) > threshold) == above) return seed;
  }
};

TEST_F(StandingsTest, OrderByPercentageThenMarginThenNumber) {
  AlignLeague(*FirstLeague, {5});
  SetRecord(*FirstLeague, 0, 10, 10);  // .500, margin 0
  SetRecord(*FirstLeague, 1, 12, 8);   // .600
  SetRecord(*FirstLeague, 2, 6, 4);    // .600, margin 2 (behind team 1's 4)
  SetRecord(*FirstLeague, 3, 10, 10);  // .500, same margin as team 0
  SetRecord(*FirstLeague, 4, 0, 0);    // no decision: 0
  SortAllStandings();
  // Five teams fill the first half of the ten places; 255 marks a place without a team.
  const uint8_t expected[] = {1, 2, 0, 3, 4, 255, 255, 255, 255, 255};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(FirstLeague->divisionOrders[0][i], expected[i]) << i;
  // Games behind are kept in tenths, as 5 x (wins short of the leader + losses beyond the
  // leader's). Team 0 gives 5 x ((12 - 10) + (10 - 8)) = 20, two games. Team 4, without a
  // decision, also gets 5 x ((12 - 0) + (0 - 8)) = 20.
  struct Case { int team, behind; };
  // Team 2 has fewer wins and fewer losses than the leader: 5 x (6 - 4) = 10 -> 0 is not
  // reached, but 5 x ((12 - 6) + (4 - 8)) = 10.
  for (Case c : {Case{1, 0}, Case{2, 10}, Case{0, 20}, Case{3, 20}, Case{4, 20}})
    EXPECT_EQ(FirstLeague->teamGamesBehind[c.team].get(), c.behind) << c.team;
}

// Two teams of one division: whichever number the better one has, it leads.
TEST_F(StandingsTest, PercentageThenMarginDecideWhicheverTeamHasIt) {
  struct Case {
    const char* what;
    int wins0, losses0, wins1, losses1;
    uint8_t leader;
  };
  const Case cases[] = {
      {"better percentage, higher number", 5, 5, 6, 4, 1},
      {"larger margin, lower number", 12, 8, 6, 4, 0},
      {"larger margin, higher number", 6, 4, 12, 8, 1},
      {"full tie: lower number", 7, 3, 7, 3, 0},
  };
  AlignLeague(*FirstLeague, {2});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetRecord(*FirstLeague, 0, c.wins0, c.losses0);
    SetRecord(*FirstLeague, 1, c.wins1, c.losses1);
    SortAllStandings();
    EXPECT_EQ(FirstLeague->divisionOrders[0][0], c.leader);
    EXPECT_EQ(FirstLeague->divisionOrders[0][1], 1 - c.leader);
  }
}

// The leader by percentage can trail in games: 5 x ((6 - 10) + (5 - 2)) = -5. The stored value
// stops at 0 instead of going negative.
TEST_F(StandingsTest, BetterRecordThanPercentageSuggestsHasZeroGamesBehind) {
  AlignLeague(*FirstLeague, {2});
  SetRecord(*FirstLeague, 0, 6, 2);    // .750
  SetRecord(*FirstLeague, 1, 10, 5);   // .666: 4 more wins, 3 more losses
  SortAllStandings();
  EXPECT_EQ(FirstLeague->divisionOrders[0][0], 0);
  EXPECT_EQ(FirstLeague->teamGamesBehind[1].get(), 0);
}

TEST_F(StandingsTest, TwoTeamTieGetsOneNightGameAndWaits) {
  AlignLeague(*FirstLeague, {3});
  SetRecord(*FirstLeague, 0, 50, 40);
  SetRecord(*FirstLeague, 1, 50, 40);
  SetRecord(*FirstLeague, 2, 40, 50);
  for (bool swapped : {false, true}) {
    // Each pass must start with an empty schedule and day 100, since the pass before left its game
    // in the first entry and moved the last regular day to 101.
    ClearSchedule(*FirstLeague);
    CurrentUniverse->lastRegularDay.set(100);
    // The seed steers the choice of host, which holds only while that choice is the first draw
    // EndRegularSeason makes.
    SeedRandom(SeedWithFirstDraw(swapped, 500));
    EndRegularSeason();
    ASSERT_EQ(UsedEntries(*FirstLeague), 1);
    const ScheduleEntry& game = FirstLeague->schedule[0];
    EXPECT_EQ(game.day.get(), 101);
    EXPECT_EQ(game.flags, kNightGame);
    // Draw 500 or less: the second listed team hosts.
    EXPECT_EQ(game.home, swapped ? 0 : 1);
    EXPECT_EQ(game.visitor, swapped ? 1 : 0);
    EXPECT_EQ(CurrentUniverse->lastRegularDay.get(), 101);
    EXPECT_EQ(FirstLeague->postseasonSlots[6], kEmptySlot);
  }
  // These two dates are not reset between the passes, so they carry one extra day from each: 150 +
  // 2 and 121 + 2.
  EXPECT_EQ(CurrentUniverse->targetDay.get(), 152);
  EXPECT_EQ(CurrentUniverse->finalSeriesMark.get(), 123);
}

TEST_F(StandingsTest, ThreeTeamTieCyclesOverThreeDays) {
  AlignLeague(*SecondLeague, {3});
  for (int t = 0; t < 3; ++t) SetRecord(*SecondLeague, t, 81, 81);
  SeedRandom(9);
  EndRegularSeason();
  ASSERT_EQ(UsedEntries(*SecondLeague), 3);
  int home[3] = {}, away[3] = {};
  for (int i = 0; i < 3; ++i) {
    const ScheduleEntry& g = SecondLeague->schedule[i];
    EXPECT_EQ(g.day.get(), 101 + i);
    // Team codes of the second league carry a league bit, so they are masked before they index the
    // counters.
    ASSERT_NE(g.home & kSecondLeagueBit, 0);
    ++home[g.home & kTeamNumberMask];
    ++away[g.visitor & kTeamNumberMask];
  }
  // Packs two checks into one number: one home game and one away game give 1 + 10 = 11, while two
  // home games would give 2.
  for (int t = 0; t < 3; ++t) EXPECT_EQ(home[t] + away[t] * 10, 11) << t;
  EXPECT_EQ(TieBreakExtraDays, 3);
  EXPECT_EQ(CurrentUniverse->lastRegularDay.get(), 103);
  EXPECT_EQ(CurrentUniverse->divisionSeriesDay.get(), 105);
}

// The second division's teams are numbered from 10. Both ties are played side by side, so the
// season grows by the longer one's three days, not by 1 + 3.
TEST_F(StandingsTest, TiesInTwoDivisionsAreBothPlayedOff) {
  AlignLeague(*FirstLeague, {2, 3});
  for (int t : {0, 1, 10, 11, 12}) SetRecord(*FirstLeague, t, 30, 30);
  SeedRandom(6);
  EndRegularSeason();
  EXPECT_EQ(UsedEntries(*FirstLeague), 4);  // one game and a three-game cycle
  EXPECT_EQ(TieBreakExtraDays, 3);
  EXPECT_EQ(CurrentUniverse->lastRegularDay.get(), 103);
}

TEST_F(StandingsTest, FiveTeamTiePlaysOneTeamTwiceOnTheFirstDay) {
  AlignLeague(*FirstLeague, {5});
  for (int t = 0; t < 5; ++t) SetRecord(*FirstLeague, t, 20, 20);
  SeedRandom(4);
  EndRegularSeason();
  // Three games on day 101 need six places for five teams, hence the one team that plays twice.
  EXPECT_EQ(ScheduleDays(*FirstLeague), (std::vector<int>{101, 101, 101, 102, 103}));
}

// A tie this large adds no games. With equal records the lower number goes first, so team 0 takes
// the slot.
TEST_F(StandingsTest, NineTeamTieIsSettledByTheStandingsOrder) {
  AlignLeague(*FirstLeague, {9});
  for (int t = 0; t < 9; ++t) SetRecord(*FirstLeague, t, 40, 40);
  CurrentUniverse->leagueCount = 1;
  EndRegularSeason();
  EXPECT_EQ(UsedEntries(*FirstLeague), 0);
  EXPECT_EQ(FirstLeague->postseasonSlots[6], 0);  // the single division's leader
}

// EndRegularSeason works in steps: while a division tie is open in one league, the other league's
// wild-card tie waits for a later call.
TEST_F(StandingsTest, DivisionTieComesBeforeAWildCardTie) {
  AlignLeague(*FirstLeague, {2});
  SetRecord(*FirstLeague, 0, 30, 30);
  SetRecord(*FirstLeague, 1, 30, 30);
  AlignLeague(*SecondLeague, {2, 2, 2});
  SetRecord(*SecondLeague, 0, 50, 10);
  SetRecord(*SecondLeague, 1, 40, 20);
  SetRecord(*SecondLeague, 10, 50, 10);
  SetRecord(*SecondLeague, 11, 40, 20);
  SetRecord(*SecondLeague, 20, 50, 10);
  SetRecord(*SecondLeague, 21, 30, 30);
  SeedRandom(1);
  EndRegularSeason();
  EXPECT_EQ(UsedEntries(*FirstLeague), 1);
  EXPECT_EQ(UsedEntries(*SecondLeague), 0);
  // Next step: the division tie is decided, the wild-card tie of teams 1 and 11 is played.
  SetRecord(*FirstLeague, 0, 31, 30);
  // Stands in for playing the tie game: team 0 now leads at 31-30, and the next tie-break day
  // counts from 101.
  CurrentUniverse->lastRegularDay.set(101);
  EndRegularSeason();
  ASSERT_EQ(UsedEntries(*SecondLeague), 1);
  const ScheduleEntry& g = SecondLeague->schedule[0];
  // The host is drawn, so only the sum 1 + 11 is checked, which holds either way round.
  EXPECT_EQ((g.home & kTeamNumberMask) + (g.visitor & kTeamNumberMask), 12);
  EXPECT_EQ(g.day.get(), 102);
}

TEST_F(StandingsTest, NoTieStartsThePostseason) {
  AlignLeague(*FirstLeague, {2, 2});
  AlignLeague(*SecondLeague, {1});
  SetRecord(*FirstLeague, 0, 30, 20);
  SetRecord(*FirstLeague, 1, 20, 30);
  SetRecord(*FirstLeague, 10, 28, 22);
  SetRecord(*FirstLeague, 11, 22, 28);
  SetRecord(*SecondLeague, 0, 25, 25);
  CurrentUniverse->championshipSeriesLength = 7;
  SeedRandom(2);
  EndRegularSeason();
  const uint8_t* slots = FirstLeague->postseasonSlots;
  // The two division leaders are teams 0 and 10, so the sum is 10 in either order. The other
  // league has a single division, whose leader goes straight to slot 6.
  EXPECT_EQ(slots[4] + slots[5], 10);  // the two division leaders, in drawn order
  EXPECT_EQ(SecondLeague->postseasonSlots[6], kSecondLeagueBit | 0);
  EXPECT_EQ(UsedEntries(*FirstLeague), 7);  // the championship series
  EXPECT_EQ(FirstLeague->schedule[0].day.get(), CurrentUniverse->championshipSeriesDay.get());
}

// The equal records would call for a tie game if the standings were read. Instead the slots filled
// by hand are used as they are, and the team in slot 4 hosts the first game.
TEST_F(StandingsTest, PostseasonOnlySeasonSkipsTheStandings) {
  AlignLeague(*FirstLeague, {2});
  SetRecord(*FirstLeague, 0, 3, 3);
  SetRecord(*FirstLeague, 1, 3, 3);
  CurrentUniverse->seasonType = kSeasonPlayoffsOnly;
  FirstLeague->postseasonSlots[4] = 1;
  FirstLeague->postseasonSlots[5] = 0;
  CurrentUniverse->championshipSeriesLength = 3;
  EndRegularSeason();
  EXPECT_EQ(FirstLeague->divisionOrders[0][0], kEmptySlot);  // not sorted
  EXPECT_EQ(UsedEntries(*FirstLeague), 3);
  EXPECT_EQ(FirstLeague->schedule[0].home, 1);
}

}  // namespace
}  // namespace vexo::testing
