/*
 * Checks the operations on a league's schedule, a fixed array kept in day order with the day games
 * of a date before its night games. The used entries come first and the first empty entry ends
 * them, so inserting and deleting shift the later entries to leave no gap. Most tests insert
 * through InsertScheduleEntry, while those that need a disordered or completely full array write
 * to the slots directly.
 */
#include "main/season/schedule.h"

#include <gtest/gtest.h>

#include "season/season_fixture.h"

namespace vexo::testing {
namespace {

class ScheduleTest : public SeasonUniverseTest {
 protected:
  LeagueRecord& league() { return *FirstLeague; }
  void Insert(std::initializer_list<ScheduleEntry> entries) {
    // Each entry is placed by day and time of day, so slot numbers in the tests follow the sorted
    // order and not the order of the list.
    for (const ScheduleEntry& e : entries) ASSERT_TRUE(InsertScheduleEntry(league(), e));
  }
};

TEST_F(ScheduleTest, FindIndexForDayReturnsLastEarlierEntry) {
  EXPECT_EQ(FindScheduleIndexForDay(league(), 5), 0);  // empty schedule
  Insert({Game(5, 1, 2), Game(5, 3, 4), Game(7, 1, 2)});
  struct Case { uint16_t day; int index; };
  // The result is the last entry with a smaller day: day 6 gives slot 1, the second game of day 5.
  // A 0 can also mean that nothing is earlier, as for days 0 and 5.
  for (Case c : {Case{0, 0}, Case{5, 0}, Case{6, 1}, Case{7, 1}, Case{8, 2}, Case{kEmptyScheduleDay, 2}})
    EXPECT_EQ(FindScheduleIndexForDay(league(), c.day), c.index) << "day " << c.day;
  EXPECT_EQ(FirstScheduleIndexOfDay(league(), 7), 2);
  // A day without games that lies after the last entry gives the first free slot.
  EXPECT_EQ(FirstScheduleIndexOfDay(league(), 9), 3);
  EXPECT_EQ(FirstFreeScheduleIndex(league()), 3);
}

TEST_F(ScheduleTest, InsertKeepsDayOrderAndDayGamesFirst) {
  Insert({Game(9, 1, 2), Game(3, 3, 4), Game(6, 5, 6, kNightGame), Game(6, 7, 8), Game(6, 9, 10, kNightGame)});
  EXPECT_EQ(ScheduleDays(league()), (std::vector<int>{3, 6, 6, 6, 9}));
  // The day game moved before the night game inserted earlier; night games stay in order.
  EXPECT_EQ(league().schedule[1].home, 8);
  EXPECT_EQ(league().schedule[2].home, 6);
  EXPECT_EQ(league().schedule[3].home, 10);
}

TEST_F(ScheduleTest, DaySortStartsAtFirstUnplayedEntry) {
  Insert({Game(4, 1, 2, kPlayed | kNightGame), Game(4, 3, 4, kPlayed), Game(4, 5, 6, kNightGame)});
  league().schedule[3] = Game(4, 7, 8);  // an unplayed day game behind the night game
  SortScheduleDay(league(), 4);
  // The two played games keep their places although a night game comes first; only the unplayed
  // games behind them are sorted, which puts host 8 before host 6.
  const uint8_t homes[] = {2, 4, 8, 6};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(league().schedule[i].home, homes[i]) << i;
}

TEST_F(ScheduleTest, DeleteMovesLaterEntriesDown) {
  Insert({Game(1, 1, 2), Game(2, 3, 4), Game(3, 5, 6)});
  DeleteScheduleEntry(league(), 0);
  EXPECT_EQ(ScheduleDays(league()), (std::vector<int>{2, 3}));
  EXPECT_TRUE(IsEmptyEntry(league().schedule[2]));
  EXPECT_EQ(league().schedule[2].home, kNoTeamCode);
}

TEST_F(ScheduleTest, InsertNeverFillsTheLastSlot) {
  for (int i = 0; i < kScheduleEntries - 1; ++i) ASSERT_TRUE(InsertScheduleEntry(league(), Game(i / 16, 1, 2)));
  EXPECT_EQ(FirstFreeScheduleIndex(league()), kScheduleEntries - 1);
  // The refused game has day 0 and would belong near the front, so slot 0 is checked below to show
  // that nothing was shifted.
  EXPECT_FALSE(InsertScheduleEntry(league(), Game(0, 3, 4)));
  EXPECT_TRUE(IsEmptyEntry(league().schedule[kScheduleEntries - 1]));
  EXPECT_EQ(league().schedule[0].home, 2);
  DeleteScheduleEntry(league(), kScheduleEntries - 2);
  EXPECT_TRUE(IsEmptyEntry(league().schedule[kScheduleEntries - 2]));
}

TEST_F(ScheduleTest, DeleteOnAFullArrayClearsTheLastSlot) {
  for (int i = 0; i < kScheduleEntries; ++i) league().schedule[i] = Game(static_cast<uint16_t>(i), 1, 2);
  // With no empty entry left, the result is one past the last slot and must not be used as an
  // index.
  EXPECT_EQ(FirstFreeScheduleIndex(league()), kScheduleEntries);
  EXPECT_FALSE(InsertScheduleEntry(league(), Game(3, 3, 4)));
  DeleteScheduleEntry(league(), 10);
  EXPECT_EQ(league().schedule[10].day.get(), 11);
  // The slot has no successor to copy from, so it has to be emptied or the last game would appear
  // twice.
  EXPECT_TRUE(IsEmptyEntry(league().schedule[kScheduleEntries - 1]));
}

TEST_F(ScheduleTest, ClearEmptiesEveryField) {
  ScheduleEntry entry = Game(4, 1, 2, kPlayed);
  entry.homeRuns = 7;
  ClearScheduleEntry(entry);
  EXPECT_TRUE(IsEmptyEntry(entry));
  EXPECT_EQ(entry.flags, 0);
  EXPECT_EQ(entry.visitor, kNoTeamCode);
  EXPECT_EQ(entry.homeRuns, 0);
}

TEST_F(ScheduleTest, PairAndTeamQueriesLookAtOneDay) {
  Insert({Game(0, 1, 2), Game(1, 3, 4), Game(1, 2, 5)});
  // Day -1 is accepted and finds nothing, so a caller can ask about the day before day 0. The
  // order of the two teams does not matter.
  EXPECT_EQ(PairMeetsOnDay(league(), -1, 1, 2), 0);
  EXPECT_EQ(PairMeetsOnDay(league(), 0, 2, 1), 1);
  EXPECT_EQ(PairMeetsOnDay(league(), 1, 1, 2), 0);
  // Here the team comes before the day, unlike in PairMeetsOnDay.
  EXPECT_TRUE(TeamPlaysOnDay(league(), 2, 1));
  EXPECT_FALSE(TeamPlaysOnDay(league(), 1, 1));
  EXPECT_FALSE(TeamPlaysOnDay(league(), 2, 2));
}

TEST_F(ScheduleTest, DoubleheaderClassCountsHomeGamesOfTheDay) {
  Insert({Game(2, 1, 3), Game(2, 1, 3, kNightGame), Game(2, 4, 5), Game(2, 5, 6)});
  EXPECT_EQ(ClassifyDoubleheaderGame(league(), league().schedule[0]), 1);
  // The night game of host 3 was inserted second but sorts behind the day games of 5 and 6, into
  // slot 3. Class 1 is the first game of a doubleheader and 2 the second.
  EXPECT_EQ(ClassifyDoubleheaderGame(league(), league().schedule[3]), 2);
  // Team 5 hosts one game and visits another: a single game.
  const ScheduleEntry hosted = Game(2, 4, 5);
  EXPECT_EQ(ClassifyDoubleheaderGame(league(), hosted), 0);
  // An entry without a home team cannot be classified and gives 255.
  EXPECT_EQ(ClassifyDoubleheaderGame(league(), Game(2, 1, kNoTeamCode)), 255);
}

TEST_F(ScheduleTest, LastScheduledDayAndAllStarDay) {
  EXPECT_EQ(LastScheduledDay(), 0);
  ASSERT_TRUE(InsertScheduleEntry(*SecondLeague, Game(40, 33, 34)));
  // Both leagues are searched, and an all-star game counts as well, which is why the day below
  // becomes 50.
  EXPECT_EQ(LastScheduledDay(), 40);
  Insert({Game(30, 1, 2), Game(50, kAllStarTeamCode2, kAllStarTeamCode1)});
  EXPECT_EQ(LastScheduledDay(), 50);
  EXPECT_EQ(AllStarGameDay(), 50);
  // Slot 1 is the all-star game of day 50, behind the game of day 30.
  DeleteScheduleEntry(league(), 1);
  EXPECT_EQ(AllStarGameDay(), kEmptyScheduleDay);
}

TEST_F(ScheduleTest, SortScheduleSortsEveryDay) {
  // Written directly, because inserting would already put the day games first.
  league().schedule[0] = Game(1, 1, 2, kNightGame);
  league().schedule[1] = Game(1, 3, 4);
  league().schedule[2] = Game(2, 5, 6, kNightGame);
  league().schedule[3] = Game(2, 7, 8);
  SortSchedule(league());
  EXPECT_EQ(league().schedule[0].home, 4);
  EXPECT_EQ(league().schedule[2].home, 8);
}

}  // namespace
}  // namespace vexo::testing
