/*
 * Runs the season's day loop on small leagues built by hand and checks what it plays, what it
 * refuses and where it stops. Tests work through shared globals: the two league records, the
 * universe record and the current game. Teams go into the cache first, then games into the
 * schedules, then the current, target and last regular day are set, and only then is the loop or
 * one of its steps called. Results are read back from return codes, played flags, standings and
 * the notices caught by a recording UI. Further tests cover rained-out games and a finished game
 * handed over as a file.
 */
#include "main/season/day_loop.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <memory>

#include "data/temp_folder.h"
#include "main/data/random.h"
#include "main/base/record_file.h"
#include "main/base/save_transaction.h"
#include "main/data/file_reports.h"
#include "main/data/team_cache.h"
#include "main/data/ui_services.h"
#include "main/season/new_season.h"
#include "main/season/schedule_builders.h"
#include "main/season/season_checks.h"
#include "main/season/season_hooks.h"
#include "main/season/season_queries.h"
#include "main/season/takeover.h"
#include "main/sim/game_driver.h"
#include "main/sim/game_record.h"
#include "main/sim/game_setup.h"
#include "season/season_fixture.h"
#include "sim/sim_fixture.h"

namespace vexo::testing {
namespace {

class DayLoopTest : public SeasonUniverseTest {
 protected:
  // First of the members declared here, so it is constructed before the rest and destroyed after
  // them; the relative paths used in the tests depend on it.
  TempWorkingFolder folder_;
  // The fixture owns the record; CurrentSystemRecord only points at it.
  std::unique_ptr<SystemRecord> system_ = std::make_unique<SystemRecord>();
  int polls_ = 0;
  // The fixture is built anew for each test, so a test that replaces a hook starts from the
  // default table.
  ScopedSeasonHooks hooks_{DefaultSeasonHooks()};

  DayLoopTest() {
    // Members are already constructed when this body runs, so folder_ exists by now.
    std::filesystem::create_directories("teams40/test");
    CurrentSystemRecord = system_.get();
  }
  ~DayLoopTest() override {
    // The destructor body runs before system_ is destroyed, so the global is cleared while its
    // target still exists and never dangles.
    CurrentSystemRecord = nullptr;
    FreeGameRecord();
    FreeTeamCache();
  }

  // Both leagues with two divisions of two teams, every team cached.
  void FourTeamLeagues() {
    for (LeagueRecord* league : {FirstLeague, SecondLeague}) {
      // Two divisions of two give the numbers 0 and 1, then 10 and 11: the second division counts
      // from 10.
      AlignLeague(*league, {2, 2});
      const int index = league == FirstLeague ? 0 : 1;
      for (int t : {0, 1, 10, 11}) {
        auto team = std::make_unique<TeamRecord>();
        // The league bit tells equal numbers apart: number 10 is code 10 in the first league and
        // 10 with the bit set in the second.
        const uint8_t code = static_cast<uint8_t>(index == 0 ? t : (t | kSecondLeagueBit));
        BuildTeam(*team, code, league->teamFileStems[t], t % 3);
        // A failed ASSERT returns from this helper only, so the calling test would run on with
        // fewer teams cached.
        ASSERT_TRUE(StoreTeamInCache(*team));
      }
    }
  }

  // Builds a schedule without the start screen or its questions. The leagues must have been
  // aligned before, since the games are made from their teams.
  void PlanSeason(int32_t type, uint32_t games) {
    StartNewSeasonChoices = NewSeasonChoices{type, games};
    // Set after the assignment above, which replaces the whole struct and would wipe the two
    // lengths.
    StartNewSeasonChoices.championshipSeriesLength = 3;
    StartNewSeasonChoices.finalSeriesLength = 3;
    BuildSeasonSchedule(type);
  }
};

TEST_F(DayLoopTest, TimeOfGameByInningsAndRuns) {
  AllocateGameRecord();
  CurrentGame->state.inning = 12;
  CurrentGame->state.runs[0] = 2;
  CurrentGame->state.runs[1] = 3;
  // A fixed seed gives the same 50 draws on every run; the time has a random part, so a range is
  // checked and not one value.
  SeedRandom(4);
  for (int i = 0; i < 50; ++i) {
    const uint16_t t = ComputeTimeOfGame();
    EXPECT_GE(t, 305);
    EXPECT_LE(t, 335);
  }
  CurrentGame->state.inning = 9;
  // runs[0] is still 2, so this is a game of 9 innings and 8 runs against 12 innings and 5 runs
  // above.
  CurrentGame->state.runs[1] = 6;
  const uint16_t t = ComputeTimeOfGame();
  EXPECT_GE(t, 232);
  EXPECT_LE(t, 244);
}

// Slots 6 and 7 of the first league hold the two finalists, and wins are counted by slot, so a
// team of the second league gets its win in the first league's record.
TEST_F(DayLoopTest, FinalSeriesWinCountsInTheFirstLeaguesSlotSeven) {
  FirstLeague->postseasonSlots[6] = 3;
  FirstLeague->postseasonSlots[7] = kSecondLeagueBit | 4;
  AllocateGameRecord();
  CurrentGame->state.homeCode = 3;
  CurrentGame->state.visitorCode = kSecondLeagueBit | 4;
  // runs[0] is the visitor's score. The visitor sits in slot 7 and wins, so slot 7 gains a win and
  // slot 6, the home team, a loss.
  CurrentGame->state.runs[0] = 5;
  CountPostseasonGame(*FirstLeague);
  EXPECT_EQ(FirstLeague->seriesWins[7], 1);
  EXPECT_EQ(FirstLeague->seriesLosses[6], 1);
}

TEST_F(DayLoopTest, TargetDayReachedOnlyPollsTheView) {
  FourTeamLeagues();
  PlanSeason(kSeasonRoundRobin, 1);
  const uint16_t day = CurrentUniverse->currentDay.get();
  // With target and current day equal there is nothing to play, and the loop only has the view to
  // show.
  CurrentUniverse->targetDay.set(day);
  // A static can be used in the lambda without a capture. It outlives the test body, so it is set
  // to zero by hand before use.
  static int polls;
  polls = 0;
  SeasonHookTable().showSeasonView = [](uint8_t, uint8_t*, uint8_t*, uint8_t*, int) {
    ++polls;
    return 0x05;
  };
  // The hook's own return value comes back to the caller unchanged.
  EXPECT_EQ(PlaySeasonDays(), 0x05);
  EXPECT_EQ(polls, 1);
  EXPECT_EQ(CurrentUniverse->currentDay.get(), day);
  EXPECT_FALSE(IsPlayed(FirstLeague->schedule[0]));
}

TEST_F(DayLoopTest, AllStarGameDueStopsTheDay) {
  FourTeamLeagues();
  CurrentUniverse->currentDay.set(40);
  // The target lies 20 days past the all-star day, so reaching the target cannot be what stops the
  // loop.
  CurrentUniverse->targetDay.set(60);
  CurrentUniverse->lastRegularDay.set(100);
  InsertScheduleEntry(*FirstLeague, Game(40, 1, 0));
  InsertScheduleEntry(*FirstLeague, Game(40, kAllStarTeamCode2, kAllStarTeamCode1, kNightGame | kFeaturedGame));
  CurrentUniverse->allStarDay.set(40);
  // The all-star entry sorts behind the day game; make it the next game.
  FirstLeague->schedule[0].flags |= kPlayed;
  EXPECT_EQ(PlaySeasonDays(), 39);
  EXPECT_EQ(CurrentUniverse->currentDay.get(), 40);
}

// A team its league names whose file did not load stops the season before anything is
// played; a team that cannot take the field stops it at its game, which stays unplayed.
TEST_F(DayLoopTest, TeamThatCannotPlayStopsTheSeasonWithItsGameUnplayed) {
  FourTeamLeagues();
  // FourTeamLeagues cached only 0, 1, 10 and 11, so team 5 is named by the league but has no
  // record in the cache.
  AddTeam(*FirstLeague, 5, 0);
  CurrentUniverse->currentDay.set(10);
  CurrentUniverse->targetDay.set(11);
  CurrentUniverse->lastRegularDay.set(10);
  // This game could be played, as both its teams are cached. It must stay unplayed all the same,
  // because the missing team is found before the first game.
  InsertScheduleEntry(*FirstLeague, Game(10, 1, 0));
  InsertScheduleEntry(*FirstLeague, Game(10, 5, 11));
  RecordingUiServices ui;
  ScopedUiServices installed(ui);
  EXPECT_EQ(PlaySeasonDays(), 257);
  // An ASSERT, because the next line reads calls[0].
  ASSERT_EQ(ui.calls.size(), 1u);
  EXPECT_EQ(ui.calls[0].lines[0], "THE SEASON CANNOT GO ON WITHOUT TEAMS40\\TEST\\L1T5.T40");
  EXPECT_FALSE(IsPlayed(FirstLeague->schedule[0]));
  EXPECT_EQ(CurrentUniverse->currentDay.get(), 10);

  // The second half calls PlayLeagueDay directly. Team 5 is still named and missing, so
  // PlaySeasonDays would stop on that again and never get to this game.
  ClearSchedule(*FirstLeague);
  InsertScheduleEntry(*FirstLeague, Game(10, 1, 0));
  // Empties the slots from 9 up in every block of team 1, which leaves it nine players at most.
  for (int slot = 9; slot < kPlayersPerBlock; ++slot)
    for (PlayerBlock& block : CachedTeam(1)->blocks) block.players[slot] = PlayerRecord{};
  uint8_t league = 0, choice = 0, view = 30;
  EXPECT_EQ(PlayLeagueDay(*FirstLeague, &league, &choice, &view), 257);
  EXPECT_FALSE(IsPlayed(FirstLeague->schedule[0]));
  // The same recorder is still installed, so the notice from the first half counts too.
  ASSERT_EQ(ui.calls.size(), 2u);
  EXPECT_EQ(ui.calls[1].lines[0], "THE GAME CANNOT BE PLAYED:");
}

// Each damage of a playable schedule blocks the season before anything is played, with
// a notice naming the universe.
TEST_F(DayLoopTest, DamagedScheduleIsRefusedBeforeAnythingIsPlayed) {
  FourTeamLeagues();
  struct Case {
    const char* name;
    void (*damage)(LeagueRecord&);
  };
  // With n = UsedEntries, n - 1 is the last game and n the empty entry that ends the schedule.
  // Writing at n + 1 keeps that end and puts a game behind it. Setting entry 0 to one day after
  // entry 1 breaks the day order, and team 5 is in neither division of two.
  const Case cases[] = {
      {"out of day order", [](LeagueRecord& l) { l.schedule[0].day.set(l.schedule[1].day.get() + 1); }},
      {"day 0xFFFE", [](LeagueRecord& l) { l.schedule[UsedEntries(l) - 1].day.set(0xFFFE); }},
      {"game after the end", [](LeagueRecord& l) { l.schedule[UsedEntries(l) + 1] = l.schedule[0]; }},
      {"before the first day", [](LeagueRecord& l) { l.schedule[0].day.set(0); }},
      {"team that is not there", [](LeagueRecord& l) { l.schedule[0].home = 5; }},
      {"team against itself", [](LeagueRecord& l) { l.schedule[0].home = l.schedule[0].visitor; }},
      {"all-star code off its day", [](LeagueRecord& l) { l.schedule[0].home = kAllStarTeamCode1; }},
      {"no empty slot left",
       [](LeagueRecord& l) {
         // Each free entry copies the one before it, so the last game repeats to the end of the
         // array. The days stay in order, but no empty entry is left to mark the end.
         for (int i = UsedEntries(l); i < kScheduleEntries; ++i) l.schedule[i] = l.schedule[i - 1];
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Built again for every case, so that the damage of the case before does not carry over.
    PlanSeason(kSeasonRoundRobin, 1);
    CurrentUniverse->seasonType = kSeasonRoundRobin;
    // The schedule must pass before it is damaged; otherwise the fault found below could have been
    // there from the start.
    ASSERT_EQ(FindScheduleFault(*CurrentUniverse, 0), "");
    c.damage(*FirstLeague);
    EXPECT_NE(FindScheduleFault(*CurrentUniverse, 0), "");
    const uint16_t day = CurrentUniverse->currentDay.get();
    // A target far ahead gives the loop every reason to play, so only the refusal can hold it
    // back.
    CurrentUniverse->targetDay.set(0xF000);
    RecordingUiServices ui;
    ScopedUiServices installed(ui);
    EXPECT_EQ(PlaySeasonDays(), 257);
    ASSERT_EQ(ui.calls.size(), 1u);
    EXPECT_EQ(ui.calls[0].lines[0], "THE SCHEDULE OF THE UNIVERSE TEST IS DAMAGED:");
    EXPECT_EQ(CurrentUniverse->currentDay.get(), day);
    // Only the first league's schedule is damaged, yet the second league's games must stay
    // unplayed as well.
    for (const LeagueRecord* league : {FirstLeague, SecondLeague})
      for (const ScheduleEntry& e : league->schedule) ASSERT_FALSE(IsPlayed(e));
  }
}

// A pass below the target day that handles no game and does not advance the day stops
// the loop instead of repeating for ever.
TEST_F(DayLoopTest, PassWithoutProgressStopsTheLoop) {
  FourTeamLeagues();
  struct Case {
    const char* name;
    int slot;        // the first league's playoff slot set
    uint8_t code;
    const char* told;
  };
  // The first case puts a team in slot 7, the final series, while the second league still has a
  // regular game. The second puts team 0 in slot 8, the champion's. In both the target is ten days
  // off, and the pass neither plays that game nor moves the day.
  const Case cases[] = {
      {"final series held while the other league has games", 7, kSecondLeagueBit | 1, "THE SEASON OF TEST CANNOT GO ON:"},
      {"champion crowned", 8, 0, "THE SEASON IS OVER."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearSchedule(*FirstLeague);
    ClearSchedule(*SecondLeague);
    // Code 0 is a real team, so an empty slot needs its own mark and the array cannot simply be
    // zeroed.
    std::memset(FirstLeague->postseasonSlots, kEmptySlot, sizeof FirstLeague->postseasonSlots);
    FirstLeague->postseasonSlots[c.slot] = c.code;
    CurrentUniverse->currentDay.set(10);
    CurrentUniverse->targetDay.set(20);
    CurrentUniverse->lastRegularDay.set(50);
    // The only game in either schedule, due on the current day.
    InsertScheduleEntry(*SecondLeague, Game(10, kSecondLeagueBit | 1, kSecondLeagueBit | 0));
    RecordingUiServices ui;
    ScopedUiServices installed(ui);
    EXPECT_EQ(PlaySeasonDays(), 257);
    ASSERT_EQ(ui.calls.size(), 1u);
    EXPECT_EQ(ui.calls[0].lines[0], c.told);
    EXPECT_EQ(CurrentUniverse->currentDay.get(), 10);
  }
}

// Game takes the day, the visitor and the home team. Team 1 is rained out at team 2 on day 20, and
// the pair next meets at team 1 on day 25.
TEST_F(DayLoopTest, RainedOutGameJoinsTheNextMeetingAsADoubleheader) {
  CurrentUniverse->lastRegularDay.set(150);
  InsertScheduleEntry(*FirstLeague, Game(20, 1, 2));
  InsertScheduleEntry(*FirstLeague, Game(25, 2, 1, kNightGame));
  // The second argument is the index of the rained-out entry, and 1 reports that a new day was
  // found.
  EXPECT_EQ(RescheduleRainedOutGame(*FirstLeague, 0), 1);
  ASSERT_EQ(ScheduleDays(*FirstLeague), (std::vector<int>{25, 25}));
  // At the meeting's park, with the opposite night flag: the day game comes first.
  EXPECT_EQ(FirstLeague->schedule[0].home, 1);
  EXPECT_EQ(FirstLeague->schedule[0].flags & kNightGame, 0);
}

// A team cannot play at two parks on one day: a rained-out interleague game does not
// move onto a day, or into a doubleheader on a day, on which one of its teams plays in
// the other league's schedule. Codes count whole: the other league's team of the same
// number is another team.
TEST_F(DayLoopTest, RainedOutGameAvoidsDaysItsTeamsPlayInTheOtherSchedule) {
  // Teams 1 and 2 of the second league, which share their numbers with teams 1 and 2 of the first.
  constexpr uint8_t k1 = 1 | kSecondLeagueBit;
  constexpr uint8_t k2 = 2 | kSecondLeagueBit;
  struct Case {
    const char* name;
    bool heldBySecond;  // the rained-out game (day 20) lies in the second league's schedule
    std::vector<ScheduleEntry> held;   // the rest of the schedule that holds it
    std::vector<ScheduleEntry> other;  // the other league's schedule
    ScheduleEntry rainedOut;
    std::vector<int> days;  // the holding schedule's days afterwards
  };
  // In the first case k1 plays on day 21 in the other schedule, so the game goes to 22. In the
  // third, teams 1 and 2 of the first league are free on 21, since the codes there carry the
  // league bit. In the fourth, k1 is busy on day 25, so no doubleheader is made and the game takes
  // day 21.
  const Case cases[] = {
      {"its second-league team plays the next day", false, {}, {Game(21, k2, k1)}, Game(20, k1, 1), {22}},
      {"its first-league team plays the next day", true, {}, {Game(21, 2, 1)}, Game(20, 1, k1), {22}},
      {"the same numbers in the other league", false, {}, {Game(21, k2, k1)}, Game(20, 2, 1), {21}},
      {"the pair's next meeting on a day a team plays elsewhere", false, {Game(25, 1, k1)}, {Game(25, k2, k1)},
       Game(20, k1, 1), {21, 25}},
      {"the pair's next meeting on a free day", false, {Game(25, 1, k1)}, {Game(24, k2, k1)}, Game(20, k1, 1),
       {25, 25}},
  };
  CurrentUniverse->lastRegularDay.set(150);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LeagueRecord& holding = c.heldBySecond ? *SecondLeague : *FirstLeague;
    LeagueRecord& other = c.heldBySecond ? *FirstLeague : *SecondLeague;
    ClearSchedule(holding);
    ClearSchedule(other);
    // Its day, 20, is earlier than that of the games held beside it, so it stays entry 0, the
    // index passed below.
    InsertScheduleEntry(holding, c.rainedOut);
    for (const ScheduleEntry& e : c.held) InsertScheduleEntry(holding, e);
    for (const ScheduleEntry& e : c.other) InsertScheduleEntry(other, e);
    EXPECT_EQ(RescheduleRainedOutGame(holding, 0), 1);
    EXPECT_EQ(ScheduleDays(holding), c.days);
  }
}

// Neither team plays on 93 or 95, but those days lie next to the all-star game on 94, so the first
// day taken is 96.
TEST_F(DayLoopTest, RainedOutGameAvoidsTheAllStarBreak) {
  CurrentUniverse->lastRegularDay.set(150);
  InsertScheduleEntry(*FirstLeague, Game(92, 1, 2));
  InsertScheduleEntry(*FirstLeague, Game(94, kAllStarTeamCode2, kAllStarTeamCode1));
  EXPECT_EQ(RescheduleRainedOutGame(*FirstLeague, 0), 1);
  EXPECT_EQ(ScheduleDays(*FirstLeague), (std::vector<int>{94, 96}));
}

TEST_F(DayLoopTest, CoveredParksAndLateGamesAreNeverRainedOut) {
  CurrentUniverse->lastRegularDay.set(150);
  CurrentUniverse->currentDay.set(3);  // April: 80 per mille
  InsertScheduleEntry(*FirstLeague, Game(3, 1, 2));
  // The park is the home team's, here team 2.
  FirstLeague->coveredPark[2] = 1;
  SeedRandom(1);
  // At 80 per mille an open park would see about 16 rainouts in 200 tries, so 200 zeros show that
  // the cover counts.
  for (int i = 0; i < 200; ++i) ASSERT_EQ(TryRainOut(*FirstLeague, 0), 0);
  // The park is open again, so from here only the late date, five days before the last regular
  // day, can keep the rain away.
  FirstLeague->coveredPark[2] = 0;
  CurrentUniverse->currentDay.set(145);
  // The entry moves along with the current day, so it is still a game of today.
  FirstLeague->schedule[0].day.set(145);
  for (int i = 0; i < 200; ++i) ASSERT_EQ(TryRainOut(*FirstLeague, 0), 0);
}

TEST_F(DayLoopTest, SeasonPlaysToAChampionWithStandingsFromTheResults) {
  FourTeamLeagues();
  SeedRandom(21);
  PlanSeason(kSeasonRoundRobin, 2);
  // Far beyond the end of the season, so the loop runs on through the postseason until there is a
  // champion.
  CurrentUniverse->targetDay.set(0xF000);
  EXPECT_EQ(PlaySeasonDays(), 256);  // the championship screen's default
  const uint8_t champion = FirstLeague->postseasonSlots[8];
  ASSERT_NE(champion, kEmptySlot);
  EXPECT_TRUE(champion == FirstLeague->postseasonSlots[6] || champion == FirstLeague->postseasonSlots[7]);
  const uint16_t last = CurrentUniverse->lastRegularDay.get();
  for (LeagueRecord* league : {FirstLeague, SecondLeague}) {
    std::map<int, int> wins, losses;
    for (const ScheduleEntry& e : league->schedule) {
      // The first empty entry ends the schedule; nothing after it is a game.
      if (IsEmptyEntry(e)) break;
      EXPECT_TRUE(IsPlayed(e));
      // Postseason games share the schedule and must be played too, but the standings leave them
      // out.
      if (e.day.get() > last) continue;
      const bool homeWon = e.homeRuns > e.visitorRuns;
      // The mask drops the league bit, so that codes of the second league also come down to 0, 1,
      // 10 and 11.
      ++wins[(homeWon ? e.home : e.visitor) & kTeamNumberMask];
      ++losses[(homeWon ? e.visitor : e.home) & kTeamNumberMask];
    }
    for (int t : {0, 1, 10, 11}) {
      EXPECT_EQ(league->homeWins[t] + league->roadWins[t], wins[t]) << t;
      EXPECT_EQ(league->homeLosses[t] + league->roadLosses[t], losses[t]) << t;
      // Three opponents met twice make 6 games for each team.
      EXPECT_GE(wins[t] + losses[t], 6);
    }
  }
}

TEST_F(DayLoopTest, FinishedHandOverIsFoldedIntoItsEntryAndAMismatchIsRefused) {
  FourTeamLeagues();
  CurrentUniverse->currentDay.set(10);
  CurrentUniverse->lastRegularDay.set(50);
  InsertScheduleEntry(*FirstLeague, Game(10, 1, 0, kFeaturedGame));
  // The action program's game: built and played here, then marked finished.
  auto played = [&](uint8_t homeRuns) {
    StartComputerGame({0, 1, kRegularSeasonGame});
    SimulateGame();
    // The home score is overwritten so that the entry can be checked against a known number; the
    // visitor's stays as simulated.
    CurrentGame->state.runs[1] = homeRuns;
    CurrentGame->state.gameOver = 1;
    // Copied before FreeGameRecord, which gives up the global record.
    auto bytes = std::make_unique<GameRecord>(*CurrentGame);
    FreeGameRecord();
    return bytes;
  };
  auto good = played(9);
  std::unique_ptr<GameRecord> wrong = std::make_unique<GameRecord>(*good);
  // The schedule has team 0 at home that day, so a game with home team 11 matches no entry.
  wrong->state.homeCode = 11;
  // Wins and losses are added together because the simulated visitor may have outscored the 9 home
  // runs; one more decision is certain, a win is not.
  const int winsBefore = FirstLeague->homeWins[0] + FirstLeague->homeLosses[0];
  // The at-bats of team 0's season block show whether a game's statistics were folded in, apart
  // from its result.
  auto seasonAtBats = [] {
    uint32_t atBats = 0;
    for (const PlayerRecord& p : CachedTeam(0)->seasonBlock().players) atBats += p.atBats.get(kBothSplits);
    return atBats;
  };
  const uint32_t atBatsBefore = seasonAtBats();
  ASSERT_TRUE(WriteRecordFile("game.40", *wrong));
  ImportPlayedGameResult();
  EXPECT_FALSE(std::filesystem::exists("game.40"));
  EXPECT_TRUE(std::filesystem::exists("game.bad"));
  EXPECT_FALSE(IsPlayed(FirstLeague->schedule[0]));
  EXPECT_EQ(seasonAtBats(), atBatsBefore);

  // Refused files are kept aside under one name and told once; an unfinished or an
  // exhibition game goes without a word.
  struct Case {
    const char* name;
    void (*change)(GameRecord&);
    std::size_t size;
    bool refused;
    uint16_t lastRegularDay = 50;
  };
  // The cut file holds only the first 1000 bytes. The name is copied with 6 bytes to include its
  // terminator. A last regular day of 5 makes day 10 a postseason day, so the unchanged
  // regular-season game no longer fits.
  const Case cases[] = {
      {"cut", [](GameRecord&) {}, 1000, true},
      {"another universe", [](GameRecord& g) { std::memcpy(g.state.universeName, "OTHER", 6); }, sizeof(GameRecord), true},
      {"line-up names nobody", [](GameRecord& g) { g.battingOrder[1][4] = 255; }, sizeof(GameRecord), true},
      {"pitcher past the roster", [](GameRecord& g) { g.state.currentPitcher[0] = 40; }, sizeof(GameRecord), true},
      {"postseason kind on a regular-season day", [](GameRecord& g) { g.state.gameKind = kPostseasonGame; },
       sizeof(GameRecord), true},
      {"regular-season kind on a postseason day", [](GameRecord&) {}, sizeof(GameRecord), true, 5},
      {"unfinished", [](GameRecord& g) { g.state.gameOver = 0; }, sizeof(GameRecord), false},
      {"exhibition", [](GameRecord& g) { g.state.gameKind = kExhibitionGame; }, sizeof(GameRecord), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A refused file is told once, so without this the later cases would give no notice.
    ForgetReportedFiles();
    // Removed so that a game.bad found below comes from this case.
    std::filesystem::remove("game.bad");
    auto changed = std::make_unique<GameRecord>(*good);
    c.change(*changed);
    CurrentUniverse->lastRegularDay.set(c.lastRegularDay);
    ASSERT_TRUE(WriteRecordFile("game.40", changed.get(), c.size));
    RecordingUiServices ui;
    ScopedUiServices installed(ui);
    ImportPlayedGameResult();
    EXPECT_FALSE(std::filesystem::exists("game.40"));
    EXPECT_EQ(std::filesystem::exists("game.bad"), c.refused);
    EXPECT_EQ(ui.calls.size(), c.refused ? 1u : 0u);
    EXPECT_FALSE(IsPlayed(FirstLeague->schedule[0]));
    EXPECT_EQ(seasonAtBats(), atBatsBefore);
  }
  CurrentUniverse->lastRegularDay.set(50);

  ASSERT_TRUE(SaveTransaction().Commit());  // the dropped games are gone for good
  ASSERT_TRUE(WriteRecordFile("game.40", *good));
  ImportPlayedGameResult();
  EXPECT_FALSE(std::filesystem::exists("game.40"));
  const ScheduleEntry& entry = FirstLeague->schedule[0];
  EXPECT_TRUE(IsPlayed(entry));
  // Folding the game in also takes the featured mark off its entry.
  EXPECT_EQ(entry.flags & kFeaturedGame, 0);
  EXPECT_EQ(entry.homeRuns, 9);
  EXPECT_EQ(FirstLeague->homeWins[0] + FirstLeague->homeLosses[0], winsBefore + 1);
  EXPECT_GT(seasonAtBats(), atBatsBefore);
  // The file goes with the save that keeps the folded game: a start after a kill before
  // that save finds it again, to fold into the teams as they were saved.
  RecoverWorkingFolder();
  // The size shows that a whole record came back and not the 1000-byte one.
  EXPECT_EQ(std::filesystem::file_size("game.40"), sizeof(GameRecord));
}

}  // namespace
}  // namespace vexo::testing
