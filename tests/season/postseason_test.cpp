/*
 * Checks the playoffs from seeding to the champion on a small universe in memory. Results travel
 * through postseasonSlots: 0 to 3 hold a league's seeds, 4 and 5 the division series winners, 6
 * the league champion, and in the first league 7 holds the other league's champion and 8 the
 * overall winner. The tests fill the slots, win counts and played flags of earlier rounds by hand,
 * then call one scheduling or settling step and read the next slots and the remaining games. All
 * steps share the globals CurrentUniverse, FirstLeague and SecondLeague, so the day marks and
 * series lengths must be set before a step runs.
 */
#include "main/season/postseason.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "data/temp_folder.h"
#include "main/data/random.h"
#include "main/data/team_cache.h"
#include "main/data/team_files.h"
#include "main/season/new_season.h"
#include "main/season/schedule_builders.h"
#include "main/season/season_queries.h"
#include "main/season/season_reset.h"
#include "main/season/standings.h"
#include "season/season_fixture.h"

namespace vexo::testing {
namespace {

class PostseasonTest : public SeasonUniverseTest {
 protected:
  TempWorkingFolder folder_;

  PostseasonTest() {
    UniverseRecord& u = *CurrentUniverse;
    // The base constructor has already made the universe and folder_ exists before this body runs,
    // so the relative path below is created after both. The marks leave room for the longest
    // calendars used: five games from day 102 end on day 107, and nine from day 110 end on day
    // 121.
    u.lastRegularDay.set(100);
    u.currentDay.set(101);
    u.divisionSeriesDay.set(102);
    u.championshipSeriesDay.set(110);
    u.finalSeriesMark.set(121);
    u.divisionSeriesLength = 5;
    u.championshipSeriesLength = 7;
    u.finalSeriesLength = 7;
    std::filesystem::create_directories("teams40/test");
  }
  // Runs before folder_ and the base class are destroyed, so the cache is released while the
  // folder and the universe still exist.
  ~PostseasonTest() override { FreeTeamCache(); }

  // Three divisions of two teams with the given wins for the leaders and the second
  // places, sorted.
  void ThreeDivisions(LeagueRecord& league, int l1, int l2, int l3, int s1, int s2, int s3) {
    AlignLeague(league, {2, 2, 2});
    // Leaders and second places alternate to match the team numbers below, where the tens digit is
    // the division. Losses fill each record up to 100 games, so the order by wins is also the
    // order by percentage.
    const int wins[6] = {l1, s1, l2, s2, l3, s3};
    const int teams[6] = {0, 1, 10, 11, 20, 21};
    for (int k = 0; k < 6; ++k) SetRecord(league, teams[k], wins[k], 100 - wins[k]);
    SortLeagueStandings(league);
  }

  // Gives day and home team only, up to the first empty entry, so a wrong visitor would not show
  // in the comparisons.
  static std::vector<std::pair<int, int>> Games(const LeagueRecord& league) {
    std::vector<std::pair<int, int>> games;
    for (const ScheduleEntry& e : league.schedule) {
      if (IsEmptyEntry(e)) break;
      games.emplace_back(e.day.get(), e.home);
    }
    return games;
  }
};

TEST_F(PostseasonTest, SeedingWithAndWithoutAWildCardFromTheTopSeedsDivision) {
  struct Case { int l1, l2, l3, s1, s2, s3; uint8_t slots[4]; };
  for (const Case& c : {
           // Wild card (team 11) from the division of the best leader (team 10): seeds 1 and 2 swap.
           Case{90, 95, 80, 70, 88, 60, {0, 10, 20, 11}},
           // Wild card from another division: plain order by wins.
           Case{90, 95, 80, 70, 60, 75, {10, 0, 20, 21}},
           // Equal wins keep division order unless a better leader reorders them.
           Case{90, 90, 95, 50, 60, 40, {20, 10, 0, 11}},
       }) {
    // In the last case teams 0 and 10 tie at 90 behind team 20 with 95, and come out as 20, 10, 0:
    // the tied pair is reversed. Wild card 11 shares a division with the second seed, not the
    // first, so nothing is swapped for it.
    ThreeDivisions(*FirstLeague, c.l1, c.l2, c.l3, c.s1, c.s2, c.s3);
    SeedDivisionSeries(*FirstLeague);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(FirstLeague->postseasonSlots[k], c.slots[k]) << k;
    // AddTeam increments the division counts, so without this reset the next case would count four
    // teams in each division instead of two.
    std::fill(FirstLeague->divisionTeamCounts, FirstLeague->divisionTeamCounts + 3, 0);
    for (auto& stem : FirstLeague->teamFileStems) stem[0] = 0;
  }
  ThreeDivisions(*SecondLeague, 90, 95, 80, 70, 88, 60);
  SeedDivisionSeries(*SecondLeague);
  EXPECT_EQ(SecondLeague->postseasonSlots[0], kSecondLeagueBit | 0);
  EXPECT_EQ(SecondLeague->postseasonSlots[3], kSecondLeagueBit | 11);
}

TEST_F(PostseasonTest, DivisionSeriesCalendar) {
  const uint8_t slots[4] = {1, 2, 3, 4};
  std::copy(slots, slots + 4, FirstLeague->postseasonSlots);
  ScheduleDivisionSeries(*FirstLeague);
  // Days 102, 103 at the lower seeds, 104 off, 105..107 at the higher seeds.
  const std::vector<std::pair<int, int>> expected = {{102, 3}, {102, 4}, {103, 3}, {103, 4}, {105, 2},
                                                     {105, 1}, {106, 2}, {106, 1}, {107, 2}, {107, 1}};
  EXPECT_EQ(Games(*FirstLeague), expected);
  for (const ScheduleEntry& e : FirstLeague->schedule)
    if (!IsEmptyEntry(e)) {
      EXPECT_EQ(e.flags, kNightGame);
    }
  // Without clearing, the ten games of the best of five would still be in the list. A single game
  // is played one day after the series mark, on day 103, at the higher seed.
  ClearSchedule(*FirstLeague);
  CurrentUniverse->divisionSeriesLength = 1;
  ScheduleDivisionSeries(*FirstLeague);
  EXPECT_EQ(Games(*FirstLeague), (std::vector<std::pair<int, int>>{{103, 2}, {103, 1}}));
}

TEST_F(PostseasonTest, BlockSeriesCalendars) {
  struct Case { int length; std::vector<std::pair<int, int>> games; };
  for (const Case& c : {
           // Slot 4 hosts first, in blocks with a day off between them: 2-3-2 for seven games, 1-2
           // for three and 2-2-2-3 for nine.
           Case{7, {{110, 5}, {111, 5}, {113, 6}, {114, 6}, {115, 6}, {117, 5}, {118, 5}}},
           Case{1, {{110, 5}}},
           Case{3, {{110, 5}, {112, 6}, {113, 6}}},
           Case{9, {{110, 5}, {111, 5}, {113, 6}, {114, 6}, {116, 5}, {117, 5}, {119, 6}, {120, 6}, {121, 6}}},
       }) {
    ClearSchedule(*FirstLeague);
    FirstLeague->postseasonSlots[4] = 5;
    FirstLeague->postseasonSlots[5] = 6;
    CurrentUniverse->championshipSeriesLength = static_cast<uint8_t>(c.length);
    StartChampionshipSeriesWhenReady(*FirstLeague);
    EXPECT_EQ(Games(*FirstLeague), c.games) << c.length;
  }
  // A majority is half the length, rounded down, plus one: 7 gives 4, 0 gives 1 and 4 gives 3.
  // Length 12 gives 5 instead of 7, which is the majority of nine games.
  EXPECT_EQ(SeriesWinsNeeded(7, true), 4);
  EXPECT_EQ(SeriesWinsNeeded(0, true), 1);
  EXPECT_EQ(SeriesWinsNeeded(12, true), 5);
  EXPECT_EQ(SeriesWinsNeeded(4, false), 3);
}

TEST_F(PostseasonTest, SweepDecidesTheSeriesAndDropsTheWinnersLaterGames) {
  AlignLeague(*FirstLeague, {2, 2, 2});
  AlignLeague(*SecondLeague, {2, 2, 2});
  const uint8_t slots[4] = {0, 10, 20, 1};
  std::copy(slots, slots + 4, FirstLeague->postseasonSlots);
  ScheduleDivisionSeries(*FirstLeague);
  // Seed 1 wins the first three games; the day after day 105 the series is settled.
  for (ScheduleEntry& e : FirstLeague->schedule)
    if (!IsEmptyEntry(e) && e.day.get() <= 105) e.flags |= kPlayed;
  FirstLeague->seriesWins[0] = 3;
  CurrentUniverse->currentDay.set(106);
  // The result stays 0 because the other series has no winner yet, but slot 4 is filled at once.
  EXPECT_EQ(SettleLeagueDivisionSeries(*FirstLeague), 0);
  EXPECT_EQ(FirstLeague->postseasonSlots[4], 0);
  for (const ScheduleEntry& e : FirstLeague->schedule) {
    if (IsEmptyEntry(e)) break;
    if (e.day.get() > 105) {
      EXPECT_TRUE(e.home != 0 && e.visitor != 0);
    }
  }
  // Ten games were scheduled. Team 0 loses its games on days 106 and 107, while the undecided
  // series keeps both of its own.
  EXPECT_EQ(UsedEntries(*FirstLeague), 8);
}

TEST_F(PostseasonTest, OneLeagueOfOneDivisionNamesItsChampion) {
  AlignLeague(*FirstLeague, {3});
  CurrentUniverse->leagueCount = 1;
  SetRecord(*FirstLeague, 2, 60, 40);
  EndRegularSeason();
  EXPECT_EQ(FirstLeague->postseasonSlots[6], 2);
  // With one league there is no opponent, so the call goes straight to 1 and copies slot 6 to slot
  // 8.
  EXPECT_EQ(SettleFinalSeries(), 1);
  EXPECT_EQ(FirstLeague->postseasonSlots[8], 2);
}

TEST_F(PostseasonTest, FinalSeriesLiesInTheFirstLeaguesSchedule) {
  AlignLeague(*FirstLeague, {2});
  AlignLeague(*SecondLeague, {2});
  FirstLeague->postseasonSlots[6] = 1;
  SecondLeague->postseasonSlots[6] = kSecondLeagueBit | 0;
  // The first call only schedules: it returns 0, copies the other champion to slot 7 and puts
  // seven games from the day after the mark, 121 + 1.
  EXPECT_EQ(SettleFinalSeries(), 0);
  EXPECT_EQ(FirstLeague->postseasonSlots[7], kSecondLeagueBit | 0);
  EXPECT_EQ(UsedEntries(*FirstLeague), 7);
  EXPECT_EQ(UsedEntries(*SecondLeague), 0);
  EXPECT_EQ(FirstLeague->schedule[0].day.get(), 122);
  // Win counts use the same index as the slots, so these four wins belong to the second league's
  // champion in slot 7. They settle a best of seven, and the three unplayed games are removed.
  FirstLeague->seriesWins[7] = 4;
  for (int i = 0; i < 4; ++i) FirstLeague->schedule[i].flags |= kPlayed;
  CurrentUniverse->currentDay.set(127);
  EXPECT_EQ(SettleFinalSeries(), 1);
  EXPECT_EQ(FirstLeague->postseasonSlots[8], kSecondLeagueBit | 0);
  EXPECT_EQ(ScheduleDays(*FirstLeague), (std::vector<int>{122, 123, 125, 126}));
}

TEST_F(PostseasonTest, EmptySecondLeagueMakesThePennantWinnerChampion) {
  AlignLeague(*FirstLeague, {2});
  FirstLeague->postseasonSlots[6] = 1;
  // leagueCount is still 2 here; slot 6 of the second league keeps its empty value 255, and that
  // leaves no final to play.
  EXPECT_EQ(SettleFinalSeries(), 1);
  EXPECT_EQ(FirstLeague->postseasonSlots[8], 1);
}

TEST_F(PostseasonTest, PlayoffsOnlySeasonDayMarksAndSeries) {
  AlignLeague(*FirstLeague, {2, 2, 2});
  AlignLeague(*SecondLeague, {2});
  ClearPlayoffTeamsChoice();
  const uint8_t seeds[4] = {0, 10, 20, 1};
  std::copy(seeds, seeds + 4, PlayoffTeamsChoice[0]);
  PlayoffTeamsChoice[1][6] = kSecondLeagueBit | 1;
  StartNewSeasonChoices = NewSeasonChoices{kSeasonPlayoffsOnly};
  StartNewSeasonChoices.divisionSeriesLength = 5;
  StartNewSeasonChoices.championshipSeriesLength = 7;
  StartNewSeasonChoices.finalSeriesLength = 7;
  CurrentUniverse->seasonType = kSeasonPlayoffsOnly;
  ASSERT_EQ(CanStartSeason(kSeasonPlayoffsOnly), 1);
  BuildSeasonSchedule(kSeasonPlayoffsOnly);
  const UniverseRecord& u = *CurrentUniverse;
  EXPECT_EQ(u.currentDay.get(), 1);
  EXPECT_EQ(u.lastRegularDay.get(), 0);
  EXPECT_EQ(u.divisionSeriesDay.get(), 2);
  // The best of five covers six days and the best of seven nine, each followed by three more: 2 +
  // 6 + 3 = 11 and 11 + 9 + 3 = 23.
  EXPECT_EQ(u.championshipSeriesDay.get(), 11);
  EXPECT_EQ(u.finalSeriesMark.get(), 23);
  EXPECT_EQ(u.allStarScheduled, 0);
  EXPECT_EQ(UsedEntries(*FirstLeague), 10);  // both division series
  EXPECT_EQ(SecondLeague->postseasonSlots[6], kSecondLeagueBit | 1);

  // Length 0 leaves out the division series, so the championship series moves up to day 2.
  StartNewSeasonChoices.divisionSeriesLength = 0;
  SetUpPlayoffsOnlySeason();
  EXPECT_EQ(CurrentUniverse->championshipSeriesDay.get(), 2);
}

TEST_F(PostseasonTest, PlayoffsSnapshotHoldsAClearedSeasonBlock) {
  AlignLeague(*FirstLeague, {2});
  auto team = std::make_unique<TeamRecord>();
  std::memcpy(team->header.fileStem, "L1T1", 4);
  team->header.teamCode = 1;
  // The name is put only in the historical block, so finding it in the snapshot's season block
  // shows that the season block was rebuilt from there, with its games set to 0 instead of 50 or
  // 7.
  std::memcpy(team->historicalBlock().players[0].lastName, "SMITH", 5);
  team->historicalBlock().players[0].games.set(50);
  team->seasonBlock().players[0].games.set(7);
  ASSERT_TRUE(StoreTeamInCache(*team));
  EXPECT_EQ(FindCacheSlotByLeagueStem(1), 1);
  EXPECT_EQ(FindCacheSlotByLeagueStem(0), kNoTeamSlot);
  WritePlayoffsSnapshot(1);
  auto copy = std::make_unique<TeamRecord>();
  ASSERT_TRUE(ReadTeamSnapshot("playoffs", *copy, 1));
  EXPECT_EQ(std::string(copy->header.fileStem), "playoffs");
  EXPECT_EQ(std::string(copy->seasonBlock().players[0].lastName), "SMITH");
  EXPECT_EQ(copy->seasonBlock().players[0].games.get(), 0);
  DeletePostseasonTeamFiles();
  EXPECT_FALSE(ReadTeamSnapshot("playoffs", *copy, 1));
}

}  // namespace
}  // namespace vexo::testing
