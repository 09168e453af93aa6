/*
 * Checks how a new season is chosen, refused, built and reset. A test aligns the leagues and fills
 * the team cache, sets the global choices and queues the answers to the yes/no questions, then
 * starts the season and looks at the schedules and at the notices shown. An old game on day 5
 * often stands for the current season: it must survive a refusal and be gone after a start. The
 * reset tests give one player different numbers in each block, so that a value shows which block
 * it came from.
 */
#include "main/season/new_season.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/temp_folder.h"
#include "main/base/record_file.h"
#include "main/data/team_cache.h"
#include "main/data/ui_services.h"
#include "main/season/season_hooks.h"
#include "main/season/season_queries.h"
#include "main/season/season_reset.h"
#include "season/season_fixture.h"

namespace vexo::testing {
namespace {

class NewSeasonTest : public SeasonUniverseTest {
 protected:
  TempWorkingFolder folder_;
  RecordingUiServices ui_;
  // Built from ui_ and so declared after it; it is destroyed first, while ui_ still exists.
  ScopedUiServices scoped_{ui_};
  ScopedSeasonHooks hooks_{DefaultSeasonHooks()};

  NewSeasonTest() {
    std::filesystem::create_directories("teams40/test");
    // The choices are global and would otherwise carry over from the test before.
    StartNewSeasonChoices = NewSeasonChoices{};
  }
  ~NewSeasonTest() override { FreeTeamCache(); }

  // The leagues with every team they name in the cache, as a loaded universe has them.
  void Align(std::initializer_list<int> first, std::initializer_list<int> second) {
    AlignLeague(*FirstLeague, first);
    AlignLeague(*SecondLeague, second);
    // The first kTeamsPerLeague slots belong to the first league and the rest to the second. Slot
    // kTeamsPerLeague + 1 is thus number 1 of the second league, with the league bit in its code.
    for (int slot = 0; slot < kTeamCacheSlots; ++slot) {
      const LeagueRecord& league = slot < kTeamsPerLeague ? *FirstLeague : *SecondLeague;
      // A reference to the array and not a pointer, so that sizeof stem below is 9 and the whole
      // stem is copied.
      const char(&stem)[9] = league.teamFileStems[slot % kTeamsPerLeague];
      // An empty stem means that the league names no team there, so the slot gets none.
      if (stem[0] == 0) continue;
      auto team = std::make_unique<TeamRecord>();
      team->header.teamCode =
          static_cast<uint8_t>(slot < kTeamsPerLeague ? slot : kSecondLeagueBit | (slot - kTeamsPerLeague));
      std::memcpy(team->header.fileStem, stem, sizeof stem);
      ASSERT_TRUE(StoreTeamInCache(*team));
    }
  }

  // A cached team whose player 0 has distinct records in blocks 0, 1 and 2.
  void CacheTeam(uint8_t experience) {
    auto team = std::make_unique<TeamRecord>();
    team->header.teamCode = 0;
    std::memcpy(team->header.fileStem, "L1T0", 4);
    team->header.homeWins = 9;
    for (int b = 0; b < kBlocksPerTeam; ++b) {
      PlayerRecord& p = team->blocks[b].players[0];
      // Copies the five letters without a terminator; the byte after them must already be zero.
      std::memcpy(p.lastName, "JONES", 5);
      // Blocks 0, 1 and 2 get 10, 20 and 30 games, which the reset tests use to trace each value.
      p.games.set(static_cast<uint16_t>(10 * (b + 1)));
      p.daysOut = 7;
      p.experience = experience;
    }
    ASSERT_TRUE(StoreTeamInCache(*team));
  }
  static const PlayerRecord& Block(int block) { return CachedTeam(0)->blocks[block].players[0]; }
};

TEST_F(NewSeasonTest, SeasonTypesThatFitTheLayout) {
  // fits[type] is the expected answer for season types 0 to 5.
  struct Case { std::initializer_list<int> first, second; int fits[6]; };
  const Case cases[] = {
      {{5, 4, 5}, {5, 4, 5}, {1, 1, 1, 1, 1, 1}},
      {{7, 7}, {6, 6}, {1, 1, 1, 1, 1, 0}},
      {{7, 6}, {7, 7}, {0, 0, 1, 0, 1, 0}},  // 13 teams: no generated season
      {{1, 1, 1}, {2}, {0, 0, 0, 0, 1, 0}},
      {{1}, {}, {0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    for (LeagueRecord* league : {FirstLeague, SecondLeague}) {
      // Wipes what the former layout left, so that {7, 7} is not judged with the third division of
      // {5, 4, 5}.
      std::fill(league->divisionTeamCounts, league->divisionTeamCounts + 3, 0);
      for (auto& stem : league->teamFileStems) stem[0] = 0;
    }
    std::ranges::fill(CurrentUniverse->divisionSizes1, 0);
    std::ranges::fill(CurrentUniverse->divisionSizes2, 0);
    Align(c.first, c.second);
    for (int type = 0; type < 6; ++type) EXPECT_EQ(SeasonTypeFits(type), c.fits[type]) << "type " << type;
  }
}

TEST_F(NewSeasonTest, ScreenOpensOnTheFirstFittingTypeWithItsDefaults) {
  Align({5, 4, 5}, {5, 4, 5});
  PrepareStartNewSeasonChoices();
  const NewSeasonChoices& c = StartNewSeasonChoices;
  EXPECT_EQ(c.seasonType, kSeason162Games);
  EXPECT_EQ(c.gameCount, 162u);
  EXPECT_EQ(c.divisionSeriesLength, 5);
  EXPECT_EQ(c.championshipSeriesLength, 7);
  EXPECT_EQ(c.finalSeriesLength, 7);
  EXPECT_EQ(PlayoffTeamsChoice[1][4], kEmptySlot);
}

// The larger league has 30 teams, so one round is 29 games and the maximum of 5 makes 145. A round
// in the league of 28 is only 27 games.
TEST_F(NewSeasonTest, RoundRobinMeetingsFromTheLargerLeague) {
  Align({10, 10, 8}, {10, 10, 10});
  SetSeasonTypeDefaults(kSeasonRoundRobin);
  EXPECT_EQ(StartNewSeasonChoices.gameCountMaximum, 5u);
  EXPECT_EQ(StartNewSeasonChoices.gameCount, 2u);
  EXPECT_EQ(StartNewSeasonChoices.gameCountMinimum, 1u);
}

TEST_F(NewSeasonTest, SeriesLengthSteps) {
  Align({5, 4, 5}, {5, 4, 5});
  SetSeasonTypeDefaults(kSeason162Games);
  NewSeasonChoices& c = StartNewSeasonChoices;
  // A length moves by two, 5 to 3 to 1, and stays at 1 when stepped down once more.
  for (int expected : {3, 1, 1}) {
    StepChoiceDown(ChoiceStep::kDivisionSeries);
    EXPECT_EQ(c.divisionSeriesLength, expected);
  }
  // Upwards it goes from 1 to 9 and stays there.
  for (int expected : {3, 5, 7, 9, 9}) {
    StepChoiceUp(ChoiceStep::kDivisionSeries);
    EXPECT_EQ(c.divisionSeriesLength, expected);
  }
  StepChoiceDown(ChoiceStep::kFinalSeries);
  EXPECT_EQ(c.finalSeriesLength, 5);
  StepChoiceUp(ChoiceStep::kGameCount);
  EXPECT_EQ(c.gameCount, 162u);  // bounds 162..162
  for (LeagueRecord* league : {FirstLeague, SecondLeague}) {
    // Changes the layout in place to two divisions of seven before new defaults are set.
    league->divisionTeamCounts[0] = league->divisionTeamCounts[1] = 7;
    league->divisionTeamCounts[2] = 0;
  }
  SetSeasonTypeDefaults(kSeason81Games);
  StepChoiceUp(ChoiceStep::kDivisionSeries);
  EXPECT_EQ(c.divisionSeriesLength, 0);  // bounds 0..0
}

TEST_F(NewSeasonTest, PlayoffTeamsMustFormSeries) {
  Align({2, 2, 2}, {2});
  ClearPlayoffTeamsChoice();
  EXPECT_EQ(CanStartSeason(kSeasonPlayoffsOnly), 0);  // nothing picked
  // The second league sends one team straight to slot 6, so it needs no series of its own and the
  // outcome hangs on the first league's picks.
  PlayoffTeamsChoice[1][6] = kSecondLeagueBit | 1;
  PlayoffTeamsChoice[0][0] = 0;
  PlayoffTeamsChoice[0][3] = 1;
  EXPECT_EQ(CanStartSeason(kSeasonPlayoffsOnly), 0);  // 1 v 4 leads nowhere
  // Slot 5 now gives the winner of slots 0 and 3 an opponent, which completes the bracket.
  PlayoffTeamsChoice[0][5] = 10;
  EXPECT_EQ(CanStartSeason(kSeasonPlayoffsOnly), 1);
  // The winner of slots 0 and 3 belongs in slot 4, so a team picked for it clashes with that
  // series.
  PlayoffTeamsChoice[0][4] = 11;
  EXPECT_EQ(CanStartSeason(kSeasonPlayoffsOnly), 0);  // place 4 beside its series
  PlayoffTeamsChoice[0][4] = kEmptySlot;
  // Team 1 already stands in slot 3.
  PlayoffTeamsChoice[0][5] = 1;
  EXPECT_EQ(CanStartSeason(kSeasonPlayoffsOnly), 0);  // a team twice
  CurrentUniverse->generalManagerMode = 1;
  // Back to the bracket accepted above, so only the general manager mode can be the reason for the
  // refusal.
  PlayoffTeamsChoice[0][5] = 10;
  EXPECT_EQ(CanStartSeason(kSeasonPlayoffsOnly), 0);
}

TEST_F(NewSeasonTest, StartAsksAndBuildsOrLeavesEverythingAlone) {
  Align({2}, {2});
  StartNewSeasonChoices = NewSeasonChoices{kSeasonRoundRobin, 1};
  // Day 5 marks the old season: a built schedule starts on another day.
  FirstLeague->schedule[0] = Game(5, 1, 0);
  ui_.yesNoAnswers = {kNoAnswer};
  EXPECT_EQ(StartNewSeason(), 0x4000);
  EXPECT_EQ(UsedEntries(*FirstLeague), 1);

  // Only the first answer is used. Two calls in total over both starts mean one question each.
  ui_.yesNoAnswers = {kYesAnswer, kYesAnswer};
  EXPECT_EQ(StartNewSeason(), 32);
  EXPECT_EQ(CurrentUniverse->seasonType, kSeasonRoundRobin);
  EXPECT_EQ(CurrentUniverse->allStarScheduled, 0);  // a round robin asks nothing
  // The count is the same as before, as two teams meeting once make one game; day 2 in place of 5
  // shows that it is a new one.
  EXPECT_EQ(UsedEntries(*FirstLeague), 1);
  EXPECT_EQ(FirstLeague->schedule[0].day.get(), 2);
  ASSERT_EQ(ui_.calls.size(), 2u);
  EXPECT_EQ(ui_.calls[1].lines[0], "THIS WILL ERASE THE");
}

// A stored schedule that the season could not be built from is refused before the
// current season is erased.
TEST_F(NewSeasonTest, DamagedStoredScheduleKeepsTheCurrentSeason) {
  Align({5, 4, 5}, {5, 4, 5});
  auto write = [](const char* name, const std::vector<ScheduleEntry>& entries) {
    std::filesystem::create_directories("extras40");
    ASSERT_TRUE(WriteRecordFile(std::string("extras40\\") + name, entries.data(), entries.size() * sizeof(ScheduleEntry)));
  };
  // The second league's file stays sound, so a refusal comes from the file written for the case.
  write("2N.SCH", {Game(1, 33, 34), Game(2, 34, 33)});
  struct Case {
    const char* name;
    std::vector<ScheduleEntry> first;
    const char* fault;
  };
  // In the last case teams 1 and 2 have two games each, but team 0 has none, and that is the count
  // in the notice.
  const Case cases[] = {
      {"no valid day", {Game(1, 1, 2), Game(0xFFFE, 2, 1)}, "A GAME HAS NO VALID DAY"},
      {"no games", {}, "IT HOLDS NO GAMES"},
      {"past the season", {Game(1, 1, 2), Game(300, 2, 1)}, "ITS GAMES RUN PAST THE SEASON"},
      {"team against itself", {Game(1, 1, 1)}, "A TEAM PLAYS ITSELF"},
      {"short of games", {Game(1, 1, 2), Game(2, 2, 1)}, "A TEAM HAS 0 GAMES, NOT 162"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    write("2A.SCH", c.first);
    ClearSchedule(*FirstLeague);
    FirstLeague->schedule[0] = Game(5, 1, 0);
    StartNewSeasonChoices = NewSeasonChoices{kSeason162Games, 162};
    ui_.calls.clear();
    ui_.yesNoAnswers = {kYesAnswer, kYesAnswer};
    EXPECT_EQ(StartNewSeason(), 0x4000);
    EXPECT_EQ(ScheduleDays(*FirstLeague), std::vector<int>{5});
    // The single call is the notice: the erase question was not asked, though a yes was waiting.
    ASSERT_EQ(ui_.calls.size(), 1u);
    EXPECT_EQ(ui_.calls[0].lines[0], "THE STORED SCHEDULE EXTRAS40\\2A.SCH");
    EXPECT_EQ(ui_.calls[0].lines[1], c.fault);
  }
  // Without the second file no team count is checked.
  ASSERT_TRUE(DeleteFile("extras40\\2N.SCH"));
  // The same games as in the case that was short of games, now accepted.
  write("2A.SCH", {Game(1, 1, 2), Game(2, 2, 1)});
  ui_.yesNoAnswers = {kYesAnswer, kYesAnswer};
  EXPECT_EQ(StartNewSeason(), 32);
  EXPECT_EQ(ScheduleDays(*FirstLeague).front(), 1);
}

// A team the leagues name that is not in the cache, refused at load or never loaded,
// keeps the current season; the notice names its file.
TEST_F(NewSeasonTest, ATeamMissingFromTheCacheKeepsTheCurrentSeason) {
  Align({2, 2, 2}, {2});
  FirstLeague->schedule[0] = Game(5, 1, 0);
  // The league still names its team 1, but the cache no longer counts that slot as filled.
  TeamCache.filled[kTeamsPerLeague + 1] = false;
  ClearPlayoffTeamsChoice();  // a bracket that forms series, the missing team in it
  PlayoffTeamsChoice[1][6] = kSecondLeagueBit | 1;
  PlayoffTeamsChoice[0][0] = 0;
  PlayoffTeamsChoice[0][3] = 1;
  PlayoffTeamsChoice[0][5] = 10;
  // The missing team stops both ways of building: from the whole league and from the chosen
  // bracket.
  for (int32_t type : {kSeasonRoundRobin, kSeasonPlayoffsOnly}) {
    SCOPED_TRACE(type);
    StartNewSeasonChoices = NewSeasonChoices{type, 1};
    ui_.calls.clear();
    ui_.yesNoAnswers = {kYesAnswer, kYesAnswer};
    EXPECT_EQ(StartNewSeason(), 0x4000);
    EXPECT_EQ(ScheduleDays(*SecondLeague), std::vector<int>{});
    EXPECT_EQ(ScheduleDays(*FirstLeague), std::vector<int>{5});
    ASSERT_EQ(ui_.calls.size(), 1u);
    EXPECT_EQ(ui_.calls[0].lines[0], "THE SEASON CANNOT GO ON WITHOUT TEAMS40\\TEST\\L2T1.T40");
    EXPECT_EQ(ui_.calls[0].lines[1], "IT IS NOT LOADED");
  }
}

TEST_F(NewSeasonTest, AllStarQuestionOnlyWithTwoLeagues) {
  CurrentUniverse->leagueCount = 1;
  // Here 0x4000 means to go on: it comes back when nothing is asked and also after a yes.
  EXPECT_EQ(AskForAllStarGame(kSeasonGenerated), 0x4000);
  EXPECT_TRUE(ui_.calls.empty());
  CurrentUniverse->leagueCount = 2;
  ui_.yesNoAnswers = {kYesAnswer};
  EXPECT_EQ(AskForAllStarGame(kSeasonGenerated), 0x4000);
  EXPECT_EQ(CurrentUniverse->allStarScheduled, 1);
  // An answer that is neither yes nor no is handed back to the caller as it is.
  ui_.yesNoAnswers = {0x12};
  EXPECT_EQ(AskForAllStarGame(kSeasonGenerated), 0x12);
}

TEST_F(NewSeasonTest, ResetRestoresPlayingCopyAndCareerFromHistory) {
  CacheTeam(3);
  FirstLeague->homeWins[0] = 4;
  FirstLeague->postseasonSlots[8] = 2;
  CurrentUniverse->currentDay.set(80);
  ResetSeason();
  // The 10 games come from the historical block, which is copied over both the playing and the
  // career block.
  EXPECT_EQ(Block(kPlayingBlock).games.get(), 10);
  EXPECT_EQ(Block(kCareerBlock).games.get(), 10);
  // The season's numbers are cleared but the player's name stays, so the block still says whose it
  // is.
  EXPECT_EQ(Block(kSeasonBlock).games.get(), 0);
  EXPECT_EQ(std::string(Block(kSeasonBlock).lastName), "JONES");
  EXPECT_EQ(Block(kBaselineBlock).daysOut, 0);
  EXPECT_EQ(CachedTeam(0)->header.homeWins, 0);
  EXPECT_EQ(FirstLeague->homeWins[0], 0);
  EXPECT_EQ(FirstLeague->teamRecentResults[0].get(), 0x4000);
  EXPECT_EQ(FirstLeague->postseasonSlots[8], kEmptySlot);
  EXPECT_EQ(CurrentUniverse->currentDay.get(), 0);
  EXPECT_TRUE(TeamCache.changed);
}

TEST_F(NewSeasonTest, GeneralManagerResetMovesTheSeasonIntoHistoryAndCareer) {
  CurrentUniverse->generalManagerMode = 1;
  CurrentUniverse->firstManagerYear.set(1996);
  CacheTeam(3);
  ResetSeason();
  // The season's 20 games replace the 10 in the historical block.
  EXPECT_EQ(Block(kHistoricalBlock).games.get(), 20);
  EXPECT_EQ(Block(kCareerBlock).games.get(), 50);  // 30 + the season's 20
  EXPECT_EQ(Block(kPlayingBlock).games.get(), 50);
  // The reset has changed the cached team, so it is dropped and built again with its first
  // numbers.
  FreeTeamCache();
  CacheTeam(0);  // a rookie keeps his history
  ResetSeason();
  EXPECT_EQ(Block(kHistoricalBlock).games.get(), 10);
  // The rookie's season is not added either, so the career stays at 30 and not 50.
  EXPECT_EQ(Block(kCareerBlock).games.get(), 30);
}

TEST_F(NewSeasonTest, SecondManagerSeasonRunsTheOffSeasonWithTheStoredSettings) {
  Align({2}, {2});
  UniverseRecord& u = *CurrentUniverse;
  u.generalManagerMode = 1;
  u.firstManagerYear.set(1996);
  // One year after the first manager year, which makes this the second season.
  u.year.set(1997);
  u.gamesPerTeam = 2;
  u.seasonType = kSeasonRoundRobin;
  u.championshipSeriesLength = 3;
  static int aged;
  aged = 0;
  // Counts the calls in place of ageing the players, so the test sees that the off-season ran
  // exactly once.
  SeasonHookTable().agePlayers = [] { ++aged; };
  EXPECT_EQ(RunNewSeasonSetup(), 32);
  EXPECT_EQ(aged, 1);
  EXPECT_EQ(u.year.get(), 1998);
  // The number of games comes from the universe's gamesPerTeam, not from a choice on the screen.
  EXPECT_EQ(StartNewSeasonChoices.gameCount, 2u);
  EXPECT_EQ(UsedEntries(*FirstLeague), 2);  // rebuilt: the pair meets twice
  EXPECT_EQ(u.championshipSeriesLength, 3);
}

}  // namespace
}  // namespace vexo::testing
