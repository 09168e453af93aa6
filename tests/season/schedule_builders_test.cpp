/*
 * Checks how a season's schedule is made, either generated from a table of games due or read from
 * stored files, and how the day marks follow from it. Generation fills GamesDueTable, then
 * PickSeries takes series from it while HomeBalanceTable steers who hosts; the games land in each
 * league's day-ordered schedule. BuildSeasonSchedule ties the steps together, adding the all-star
 * game and the playoff marks from StartNewSeasonChoices. These tables and choices are globals, so
 * each test sets what it needs first, and a fixed random seed makes the generated results
 * repeatable.
 */
#include "main/season/schedule_builders.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

#include "data/temp_folder.h"
#include "main/data/calendar.h"
#include "main/data/random.h"
#include "main/base/record_file.h"
#include "main/season/new_season.h"
#include "season/season_fixture.h"

namespace vexo::testing {
namespace {

class BuildersTest : public SeasonUniverseTest {
 protected:
  TempWorkingFolder folder_;

  // Games per team code over the used entries of both schedules (all-star excluded).
  static std::map<int, int> GamesPerTeam() {
    // Each game counts once for its host and once for its visitor, so a team's total covers home
    // and road games.
    std::map<int, int> games;
    for (const LeagueRecord* league : {FirstLeague, SecondLeague})
      for (const ScheduleEntry& e : league->schedule) {
        if (IsEmptyEntry(e)) break;
        // Testing the host is enough, because both sides of an all-star game have codes from
        // kAllStarTeamCode1 up.
        if (e.home >= kAllStarTeamCode1) continue;
        ++games[e.home];
        ++games[e.visitor];
      }
    return games;
  }

  static bool LeagueGameOn(int day) {
    for (const LeagueRecord* league : {FirstLeague, SecondLeague})
      for (const ScheduleEntry& e : league->schedule) {
        if (IsEmptyEntry(e)) break;
        if (e.day.get() == day && e.home < kAllStarTeamCode1) return true;
      }
    return false;
  }

  // Writes the entries as raw records under extras40, with no end marker added. It returns void
  // because ASSERT_TRUE needs that; a failed write ends this helper, not the calling test.
  static void WriteStored(const std::string& name, const std::vector<ScheduleEntry>& entries) {
    std::filesystem::create_directories("extras40");
    ASSERT_TRUE(WriteRecordFile("extras40\\" + name, entries.data(), entries.size() * sizeof(ScheduleEntry)));
  }
};

TEST(SeriesLengthTest, ByWeekdayAndGamesDue) {
  // Weekday 0 is Sunday. The weekday matters when many games are due: seven give 3 on a Saturday
  // but 4 on a Sunday or Thursday. Small balances are split so that no single game is left over,
  // as with four due, which give 2.
  struct Case { int weekday, due, length; };
  for (Case c : {Case{2, 8, 4}, Case{6, 7, 3}, Case{0, 7, 4}, Case{4, 7, 4}, Case{1, 4, 2}, Case{6, 6, 3},
                 Case{0, 5, 3}, Case{5, 3, 3}, Case{1, 3, 3}, Case{3, 2, 2}, Case{0, 1, 1}, Case{5, 12, 3}})
    EXPECT_EQ(SeriesLength(c.weekday, c.due), c.length) << c.weekday << " " << c.due;
}

TEST_F(BuildersTest, AllStarGameHostedByYearParity) {
  AddAllStarGame(94);
  EXPECT_EQ(CurrentUniverse->allStarDay.get(), 94);
  for (const LeagueRecord* league : {FirstLeague, SecondLeague}) {
    EXPECT_EQ(league->schedule[0].home, kAllStarTeamCode1);  // 1997 is odd
    EXPECT_EQ(league->schedule[0].flags, kNightGame | kFeaturedGame);
  }
  // The 1997 game would otherwise remain in the schedule and could still be the one in slot 0.
  ClearSchedule(*FirstLeague);
  CurrentUniverse->year.set(1998);
  AddAllStarGame(94);
  EXPECT_EQ(FirstLeague->schedule[0].home, kAllStarTeamCode2);
}

TEST_F(BuildersTest, RoundRobinMeetsEveryPairNTimes) {
  AlignLeague(*FirstLeague, {4});
  SeedRandom(3);
  BuildRoundRobin(*FirstLeague, 2);
  // Four teams make six pairs, and two meetings each make 12 games.
  EXPECT_EQ(UsedEntries(*FirstLeague), 12);
  std::map<std::pair<int, int>, int> meetings;
  for (int i = 0; i < 12; ++i) {
    const ScheduleEntry& e = FirstLeague->schedule[i];
    // Ordering the two codes makes a game and its return game count for the same pair, whichever
    // team hosts.
    ++meetings[{std::min(e.home, e.visitor), std::max(e.home, e.visitor)}];
  }
  EXPECT_EQ(meetings.size(), 6u);
  for (const auto& [pair, count] : meetings) EXPECT_EQ(count, 2);
}

TEST_F(BuildersTest, GeneratedSeasonGivesEveryTeamItsGamesAndAnAllStarBreak) {
  AlignLeague(*FirstLeague, {5, 4, 5});
  AlignLeague(*SecondLeague, {5, 4, 5});
  CurrentUniverse->allStarScheduled = 1;
  StartNewSeasonChoices = NewSeasonChoices{kSeasonGenerated, 162};
  StartNewSeasonChoices.divisionSeriesLength = 5;
  StartNewSeasonChoices.championshipSeriesLength = 7;
  StartNewSeasonChoices.finalSeriesLength = 7;
  SeedRandom(11);
  BuildSeasonSchedule(kSeasonGenerated);

  const std::map<int, int> games = GamesPerTeam();
  EXPECT_EQ(games.size(), 28u);
  // Each league has 14 teams, an even number, so all of them can reach exactly 162 games.
  for (const auto& [code, count] : games) EXPECT_EQ(count, 162) << "team " << code;
  for (const auto& [code, count] : games)
    if (code >= 32) {
      EXPECT_NE(code & kSecondLeagueBit, 0);
    }
  // Three divisions of ten numbers give codes 0 to 29 in the first league and 32 to 61 in the
  // second; 30 and 31 belong to no team.
  for (const auto& [code, count] : games) EXPECT_TRUE(code < 30 || (code >= 32 && code < 62)) << code;

  EXPECT_EQ(CurrentUniverse->allStarDay.get(), 94);
  EXPECT_EQ(AllStarGameDay(), 94);
  // The break covers the all-star day and the days on either side of it, in both leagues.
  EXPECT_FALSE(LeagueGameOn(93));
  EXPECT_FALSE(LeagueGameOn(94));
  EXPECT_FALSE(LeagueGameOn(95));
  EXPECT_EQ(CurrentUniverse->currentDay.get(), 2);
  const uint16_t last = CurrentUniverse->lastRegularDay.get();
  EXPECT_EQ(last, LastScheduledDay());
  EXPECT_EQ(CurrentUniverse->divisionSeriesDay.get(), last + 2);
  // A best of five takes six calendar days with its day off, and two more days pass before the
  // next round. The final mark adds nine days for a best of seven and two more, which makes last +
  // 21.
  EXPECT_EQ(CurrentUniverse->championshipSeriesDay.get(), last + 2 + 6 + 2);
  EXPECT_EQ(CurrentUniverse->finalSeriesMark.get(), last + 10 + 9 + 2);
  EXPECT_EQ(CurrentUniverse->gamesPerTeam, 162);
  // Every day game comes before the night games of its day.
  for (const LeagueRecord* league : {FirstLeague, SecondLeague})
    for (int i = 1; i < kScheduleEntries && !IsEmptyEntry(league->schedule[i]); ++i) {
      const ScheduleEntry& a = league->schedule[i - 1];
      const ScheduleEntry& b = league->schedule[i];
      ASSERT_LE(a.day.get(), b.day.get());
      if (a.day.get() == b.day.get()) {
        EXPECT_FALSE((a.flags & kNightGame) && !(b.flags & kNightGame));
      }
    }
}

TEST_F(BuildersTest, OddLeagueIsRefusedInsteadOfLoopingForEver) {
  AlignLeague(*FirstLeague, {3});
  EXPECT_FALSE(BuildDueTable(*FirstLeague, 10));
  // Result 2 reports a league whose due table cannot be built, and the schedule is left empty.
  EXPECT_EQ(GenerateSchedule(*FirstLeague, 10), 2);
  EXPECT_EQ(UsedEntries(*FirstLeague), 0);
}

TEST_F(BuildersTest, DueTableGivesEveryTeamTheSameGames) {
  AlignLeague(*FirstLeague, {4, 2});
  ASSERT_TRUE(BuildDueTable(*FirstLeague, 9));
  // Each team has five opponents, so nine games cannot be spread evenly: some pairs must meet more
  // often than others, yet every team's sum still has to be 9.
  for (int t : {0, 1, 2, 3, 10, 11}) EXPECT_EQ(GamesDueForTeam(t), 9u) << t;
  EXPECT_EQ(MaxGamesDue(*FirstLeague), 9u);
}

TEST_F(BuildersTest, PickSeriesHonoursRestAndHomeBalance) {
  AlignLeague(*FirstLeague, {2});
  std::memset(GamesDueTable, 0, sizeof GamesDueTable);
  // 100 is the neutral balance. Setting it with memset works because each table element is one
  // byte.
  std::memset(HomeBalanceTable, 100, sizeof HomeBalanceTable);
  // The table is symmetric, so games due between two teams must be entered on both sides.
  GamesDueTable[0][1] = GamesDueTable[1][0] = 8;
  uint16_t pair = 0;
  SeedRandom(5);
  EXPECT_EQ(PickSeries(*FirstLeague, 10, pair, kNoAllStarBreak), 4);
  // Equal credits: the first team of the accepted candidate hosts; a pair visited from
  // either side is 0 v 1 or 1 v 0.
  const int home = pair & 0xFF, visitor = pair >> 8;
  EXPECT_EQ(home + visitor, 1);
  // The balance moves by the length of the series: the host goes from 100 to 96 and the visitor
  // from 100 to 104, which favours the visitor as host next time. The games due drop from 8 to 4.
  EXPECT_EQ(HomeBalanceTable[home][visitor], 96);
  EXPECT_EQ(HomeBalanceTable[visitor][home], 104);
  EXPECT_EQ(GamesDueTable[0][1], 4);

  // A team that played on each of the last 12 days cannot start a series.
  for (int d = 0; d < 12; ++d) InsertScheduleEntry(*FirstLeague, Game(static_cast<uint16_t>(20 + d), 0, 5));
  // Counts the unbroken run of game days that ends the day before the given day. Games on days 20
  // to 31 give 12 for day 32 and 11 for day 31, but 0 for day 33 because day 32 is free.
  EXPECT_EQ(ConsecutiveGameDays(*FirstLeague, 0, 32), 12);
  // Four games are still due for the pair, so the 0 comes from team 0's lack of rest and not from
  // an empty table.
  EXPECT_EQ(PickSeries(*FirstLeague, 32, pair, kNoAllStarBreak), 0);
  EXPECT_EQ(ConsecutiveGameDays(*FirstLeague, 0, 31), 11);
  EXPECT_EQ(ConsecutiveGameDays(*FirstLeague, 0, 33), 0);
}

TEST_F(BuildersTest, LastGameGroupByTheLastHostsNumber) {
  // 255 means that the team has no game before the given day.
  EXPECT_EQ(LastGameGroup(*FirstLeague, 3, 10), 255);
  InsertScheduleEntry(*FirstLeague, Game(4, 3, 12));
  InsertScheduleEntry(*FirstLeague, Game(6, 3, 25));  // 25 without bit 0x10 is 9
  InsertScheduleEntry(*FirstLeague, Game(8, 21, 3));
  struct Case { uint16_t day; uint8_t group; };
  // The host of the team's latest earlier game decides. Before day 5 that is 12, which gives group
  // 1; before day 7 it is 25, reduced to 9, which gives 0; before day 9 it is team 3 itself, also
  // 0.
  for (Case c : {Case{5, 1}, Case{7, 0}, Case{9, 0}}) EXPECT_EQ(LastGameGroup(*FirstLeague, 3, c.day), c.group) << c.day;
  EXPECT_EQ(LastGameGroup(*FirstLeague, 21, 9), 0);
  EXPECT_EQ(LastGameGroup(*FirstLeague, 7, 9), 255);
  EXPECT_EQ(LastGameGroup(*FirstLeague, 12, 9), 1);
}

TEST_F(BuildersTest, StoredScheduleFilesByLayout) {
  struct Case { std::vector<uint8_t> first, second; int32_t type; const char* a; };
  // The order of the leagues matters: sizes 7-7 and 6-6 have a stored schedule, while 6-6 and 7-7
  // have none. The season type can also select another file for the same sizes.
  for (const Case& c : {Case{{7, 7, 0}, {6, 6, 0}, 0, "extras40\\0A.SCH"}, Case{{7, 7, 0}, {7, 7, 0}, 0, "extras40\\1A.SCH"},
                        Case{{5, 4, 5}, {5, 4, 5}, 0, "extras40\\2A.SCH"},
                        Case{{5, 4, 5}, {5, 4, 5}, 5, "extras40\\3AIP.SCH"}, Case{{6, 6, 0}, {7, 7, 0}, 0, nullptr}}) {
    std::copy(c.first.begin(), c.first.end(), CurrentUniverse->divisionSizes1);
    std::copy(c.second.begin(), c.second.end(), CurrentUniverse->divisionSizes2);
    auto files = StoredScheduleFiles(*CurrentUniverse, c.type);
    if (!c.a) {
      EXPECT_FALSE(files);
    } else {
      ASSERT_TRUE(files);
      EXPECT_EQ(files->first, c.a);
    }
  }
}

TEST_F(BuildersTest, StoredScheduleReadStopsAtEmptyEntryAndRefusesBadFiles) {
  ScheduleEntry empty;
  ClearScheduleEntry(empty);
  WriteStored("GOOD.SCH", {Game(3, 1, 2), Game(3, 33, 34), Game(4, 2, 1), empty, empty});
  EXPECT_TRUE(ReadStoredSchedule("extras40\\GOOD.SCH", *FirstLeague));
  EXPECT_EQ(ScheduleDays(*FirstLeague), (std::vector<int>{3, 3, 4}));

  struct Case { const char* name; std::vector<ScheduleEntry> entries; };
  // The three files break one rule each: days that go backwards, code 30 just past the first
  // league's range, and code 62 just past the second's.
  for (const Case& c : {Case{"ORDER.SCH", {Game(5, 1, 2), Game(4, 2, 1)}}, Case{"CODE.SCH", {Game(5, 1, 30)}},
                        Case{"CODE2.SCH", {Game(5, 62, 1)}}}) {
    WriteStored(c.name, c.entries);
    // A leftover game is put in first, so the count of 0 below proves that a refused file also
    // empties the schedule.
    FirstLeague->schedule[0] = Game(1, 1, 2);
    EXPECT_FALSE(ReadStoredSchedule(std::string("extras40\\") + c.name, *FirstLeague)) << c.name;
    EXPECT_EQ(UsedEntries(*FirstLeague), 0) << c.name;
  }
  EXPECT_FALSE(ReadStoredSchedule("extras40\\NONE.SCH", *FirstLeague));
  // The first empty entry ends the read.
  WriteStored("GAP.SCH", {Game(5, 1, 2), empty, Game(6, 1, 2)});
  // An early end is not an error: the read succeeds, and the game on day 6 behind the gap is
  // dropped.
  EXPECT_TRUE(ReadStoredSchedule("extras40\\GAP.SCH", *FirstLeague));
  EXPECT_EQ(UsedEntries(*FirstLeague), 1);
}

TEST_F(BuildersTest, StoredScheduleReadsAtMost2499EntriesAndNoPartialOne) {
  std::vector<ScheduleEntry> many;
  // Twenty games a day keep the days in rising order, so the file's length is the only thing being
  // tested.
  for (int i = 0; i < 2600; ++i) many.push_back(Game(static_cast<uint16_t>(i / 20), 1, 2));
  WriteStored("LONG.SCH", many);
  EXPECT_TRUE(ReadStoredSchedule("extras40\\LONG.SCH", *FirstLeague));
  // The last slot stays empty, so a full schedule still ends with an empty entry.
  EXPECT_EQ(UsedEntries(*FirstLeague), kScheduleEntries - 1);
  // Two whole entries and five bytes of a third. The file is refused as a whole, and the games
  // left from the long file are cleared too.
  std::vector<uint8_t> partial(2 * sizeof(ScheduleEntry) + 5, 0);
  ScheduleEntry g = Game(1, 1, 2);
  std::memcpy(partial.data(), &g, sizeof g);
  std::memcpy(partial.data() + sizeof g, &g, sizeof g);
  ASSERT_TRUE(WriteRecordFile("extras40\\PART.SCH", partial.data(), partial.size()));
  EXPECT_FALSE(ReadStoredSchedule("extras40\\PART.SCH", *FirstLeague));
  EXPECT_EQ(UsedEntries(*FirstLeague), 0);
}

TEST_F(BuildersTest, StoredSeasonDayMarksAndAllStarDay) {
  struct Case { std::vector<uint8_t> sizes; int32_t type; int allStarDay; };
  for (const Case& c : {Case{{7, 7, 0}, 0, 107}, Case{{5, 4, 5}, 0, 103}, Case{{5, 4, 5}, 5, 99}}) {
    std::copy(c.sizes.begin(), c.sizes.end(), CurrentUniverse->divisionSizes1);
    std::copy(c.sizes.begin(), c.sizes.end(), CurrentUniverse->divisionSizes2);
    std::fill(FirstLeague->divisionTeamCounts, FirstLeague->divisionTeamCounts + 3, 0);
    std::copy(c.sizes.begin(), c.sizes.end(), FirstLeague->divisionTeamCounts);
    auto files = StoredScheduleFiles(*CurrentUniverse, c.type);
    ASSERT_TRUE(files);
    // Nine characters are cut off because WriteStored adds the folder name and its backslash
    // again.
    WriteStored(files->first.substr(9), {Game(0, 1, 2, kNightGame), Game(182, 2, 1)});
    WriteStored(files->second.substr(9), {Game(1, 33, 34)});
    CurrentUniverse->allStarScheduled = 1;
    StartNewSeasonChoices = NewSeasonChoices{c.type, 162};
    StartNewSeasonChoices.divisionSeriesLength = 5;
    StartNewSeasonChoices.championshipSeriesLength = 7;
    BuildSeasonSchedule(c.type);
    EXPECT_EQ(CurrentUniverse->lastRegularDay.get(), 182);
    EXPECT_EQ(CurrentUniverse->divisionSeriesDay.get(), 184);
    EXPECT_EQ(CurrentUniverse->championshipSeriesDay.get(), 192);
    EXPECT_EQ(CurrentUniverse->finalSeriesMark.get(), 203);
    EXPECT_EQ(AllStarGameDay(), c.allStarDay);
    // Two games come from the file and the third is the all-star game.
    EXPECT_EQ(UsedEntries(*FirstLeague), 3);
    if (c.type == 0) {
      EXPECT_EQ(FirstLeague->schedule[0].flags, kNightGame);  // the file's flags stay
    }
  }
}

TEST_F(BuildersTest, NightGamesKeepDoubleheadersAndAllStarGame) {
  // 1997-04-01 is a Tuesday; day 5 a Sunday, day 6 a Monday.
  ASSERT_EQ(DayOfWeek(5, 1997), 0);
  InsertScheduleEntry(*FirstLeague, Game(5, 1, 2, kNightGame));
  InsertScheduleEntry(*FirstLeague, Game(6, 1, 2, kNightGame));
  // Inserted last, but it goes before the night game of day 6, so it sits in slot 1 and the night
  // game in slot 2.
  InsertScheduleEntry(*FirstLeague, Game(6, 1, 2));
  InsertScheduleEntry(*FirstLeague, Game(7, kAllStarTeamCode2, kAllStarTeamCode1));
  AssignNightGames(*FirstLeague);
  EXPECT_EQ(FirstLeague->schedule[0].flags & kNightGame, 0);  // Sunday single game
  EXPECT_EQ(FirstLeague->schedule[1].flags & kNightGame, 0);  // doubleheader day game
  EXPECT_NE(FirstLeague->schedule[2].flags & kNightGame, 0);  // and its night game
  // The all-star game was inserted without the flag, so AssignNightGames has set it.
  EXPECT_NE(FirstLeague->schedule[3].flags & kNightGame, 0);
}

}  // namespace
}  // namespace vexo::testing
