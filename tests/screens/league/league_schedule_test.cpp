// The league schedule: the games of a day, probable starters around the rotation, what
// a row shows, the featured mark, and the screen driven through the scripted backend on
// the stock universe: marking games, scrolling a long day, picking days and months, the
// other league.
#include "main/screens/league/league_schedule_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "main/base/le.h"
#include "main/data/team_files.h"
#include "main/frontend/application.h"
#include "main/frontend/menu_loop.h"
#include "main/platform/scripted_backend.h"
#include "main/screens/league/league_schedule.h"
#include "main/screens/league/league_screens.h"
#include "main/screens/league/season_calendar.h"
#include "main/season/schedule.h"
#include "main/ui/controls.h"
#include "main/ui/fonts.h"
#include "main/ui/help.h"
#include "main/ui/menus.h"
#include "main/ui/screen_runner.h"
#include "main/ui/text_format.h"
#include "main/ui/widget_art.h"
#include "season/season_fixture.h"
#include "ui/drawn_text.h"
#include "screens/program_controls.h"
#include "screens/screen_fixture.h"

namespace vexo::testing {
namespace {

// Checks the league schedule from its rules up to its clicks. The early tests call the schedule
// functions directly on records built in memory. The later ones add games to the global universe,
// place clicks on the scripted backend by poll number and run the screen until a menu pick leaves
// it. They then read the result from the screen's globals, the schedule entries, the drawn texts
// or the captured frames. Days and months count from zero: season day 10 is April 11 and month 3
// is April.
constexpr uint32_t kStandings = 0x24;  // Season > Standings, where the screen tests leave to
// Cells run from Sunday, so a day of April counted from zero sits in cell 3 plus that day: April
// 13 is day 12 in cell 15.
constexpr int kApril1Cell = 3;         // April 1, 2026 is a Wednesday
constexpr uint8_t kSecond = kSecondLeagueBit;

using Point = ScreenPoint;
Point Control(uint32_t control) { return ControlPoint({kLeagueScheduleScreen, control}); }
Point DayCell(int cell) { return Control(kScheduleFirstDayCell + cell); }
// Takes a month counted from zero. April has the first tab, so MonthTab(4) is the second one, MAY.
Point MonthTab(int month) { return Control(kScheduleFirstMonthTab + month - kFirstCalendarMonth); }
Point Row(int r) { return Control(kScheduleFirstRow + r); }
Point IconPlace(int r) { return Control(kScheduleFirstIconPlace + r); }
Point OtherLeague() { return Control(kScheduleOtherLeagueButton); }
// Parts of the list's scroll bar, which is no control of the screen's own.
constexpr Point kPageDown{605, 370};
// Both points are plain screen pixels, so they must be moved by hand if the list changes its place
// or size.
constexpr Point kArrowUp{605, 101};

// The stock universe with both schedules emptied; the screen tests' universe.
class LeagueScheduleTest : public ScreenAreaTest {
 protected:
  // Each test starts on April 11, 2026 without games, so the counts and indexes it expects come
  // from the games it adds itself. The year decides the weekday, and so the cell, on which a month
  // begins.
  void SetUp() override {
    ScreenAreaTest::SetUp();
    CurrentUniverse->year.set(2026);
    CurrentUniverse->currentDay.set(10);
    ClearSchedule(*FirstLeague);
    ClearSchedule(*SecondLeague);
  }

  // A refused insertion is a fatal failure, but ASSERT_TRUE returns only from this helper; the
  // calling test goes on.
  static void AddGame(LeagueRecord& league, uint16_t day, uint8_t visitor, uint8_t home, uint8_t flags = 0) {
    ASSERT_TRUE(InsertScheduleEntry(league, Game(day, visitor, home, flags)));
  }
  // The entry of the league at that day and teams.
  static ScheduleEntry& Entry(LeagueRecord& league, uint16_t day, uint8_t visitor, uint8_t home) {
    // Teams are compared by full code, league bit included, and the first match wins. Without a
    // match the test is marked failed, and the table's last entry is returned only because the
    // reference must bind to something.
    for (ScheduleEntry& e : league.schedule)
      if (e.day.get() == day && e.visitor == visitor && e.home == home) return e;
    ADD_FAILURE() << "no such game";
    return league.schedule[kScheduleEntries - 1];
  }
  static bool Featured(const ScheduleEntry& e) { return (e.flags & kFeaturedGame) != 0; }

  // Clicks 20 polls apart after the given polls, then Season > Standings through the mouse.
  uint32_t Run(const std::vector<Point>& clicks, uint32_t after = 0) {
    uint32_t poll = Script().Polls() + after;
    for (Point p : clicks) Click(poll += 20, p);
    poll += 40;
    // The button goes down on the menu title and comes up four polls later at y 139, over the
    // entry, so the pick is one press, drag and release.
    Script().At(poll).MoveTo(200, 10).LeftDown().At(poll + 4).MoveTo(200, 27 + 25 * 4 + 12).LeftUp();
    return RunScreen(kLeagueScheduleScreen);
  }
};

// A day without games gets the index at which the next later day begins, or the one past the last
// used entry. Here day 0 holds entry 0, day 2 entries 1 to 3 and day 5 entries 4 to 13, so day 4
// gives index 4 with no games and day 9 gives 14.
TEST_F(LeagueScheduleTest, GamesOfADayStartAtItsFirstEntry) {
  AddGame(*FirstLeague, 0, 0, 1);
  for (uint8_t t = 0; t < 3; ++t) AddGame(*FirstLeague, 2, t, static_cast<uint8_t>(t + 4));
  for (uint8_t t = 0; t < 10; ++t) AddGame(*FirstLeague, 5, t, static_cast<uint8_t>(t + 10));
  struct Case {
    uint16_t day;
    int first;
    uint32_t count;
  };
  // Day 2 begins right after a single earlier entry.
  const Case cases[] = {{0, 0, 1}, {1, 1, 0}, {2, 1, 3}, {4, 4, 0}, {5, 4, 10}, {9, 14, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.day);
    EXPECT_EQ(FirstScheduleIndexOfDay(*FirstLeague, c.day), c.first);
    EXPECT_EQ(CountGamesOnDay(*FirstLeague, c.day), c.count);
  }
}

// The return value says whether the mark was changed, so two calls on an open game both return
// true and leave it unmarked. A played game and the all-star game, whichever side is the visitor,
// return false and keep their flags.
TEST_F(LeagueScheduleTest, FeaturedMarkTogglesOnlyOnUnplayedLeagueGames) {
  ScheduleEntry open = Game(3, 0, 1);
  EXPECT_TRUE(FlipFeaturedMark(open));
  EXPECT_TRUE(Featured(open));
  EXPECT_TRUE(FlipFeaturedMark(open));
  EXPECT_FALSE(Featured(open));
  // Each case is a copy, which lets the call take it by reference. The played game that is already
  // featured shows that a refusal keeps an existing mark as well.
  for (ScheduleEntry fixed : {Game(3, 0, 1, kPlayed), Game(3, 0, 1, kPlayed | kFeaturedGame),
                              Game(3, kAllStarTeamCode2, kAllStarTeamCode1), Game(3, kAllStarTeamCode1, kAllStarTeamCode2)}) {
    const uint8_t flags = fixed.flags;
    EXPECT_FALSE(FlipFeaturedMark(fixed));
    EXPECT_EQ(fixed.flags, flags);
  }
}

TEST_F(LeagueScheduleTest, TeamGamesBeforeCountBothSchedulesByFullCode) {
  // The league bit is part of the code: this is team 2 of the second league, while a plain 2 is
  // team 2 of the first.
  const uint8_t mine = kSecond | 2;
  AddGame(*SecondLeague, 1, mine, kSecond | 3, kPlayed);
  AddGame(*SecondLeague, 2, kSecond | 4, mine);
  AddGame(*FirstLeague, 3, 2, mine);              // interleague, in the first league's schedule
  AddGame(*FirstLeague, 3, 2, 5);                 // the first league's team 2 is another team
  AddGame(*SecondLeague, 6, mine, kSecond | 5);   // the day itself does not count
  AddGame(*SecondLeague, 7, mine, kSecond | 5);
  struct Case {
    uint16_t day;
    uint8_t code;
    uint8_t games;
  };
  // Home and visiting games count alike, played or not, if they fall before the day asked for. By
  // day 4 the team has its games of days 1, 2 and 3, so 3; the game on day 6 counts only from day
  // 7. Plain code 2 has just its two games of day 3.
  const Case cases[] = {{1, mine, 0}, {2, mine, 1}, {4, mine, 3}, {6, mine, 3}, {7, mine, 4}, {9, 2, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.day);
    // Only the day of the entry passed in matters here; its teams 0 and 1 are not the team being
    // counted.
    EXPECT_EQ(CountTeamGamesBefore(Game(c.day, 0, 1), c.code), c.games);
  }
}

// A team read from the stock universe with five numbered starters.
std::unique_ptr<TeamRecord> StockTeam(uint8_t code) {
  const LeagueRecord& league = (code & kSecondLeagueBit) ? *SecondLeague : *FirstLeague;
  const auto& stem = league.teamFileStems[code & kTeamNumberMask];
  auto team = std::make_unique<TeamRecord>();
  EXPECT_TRUE(ReadTeamFile(std::string(stem, FieldLength(stem)), *team));
  // The rotation holds player slots, so the first starter is slot 10 and the fifth slot 14. With a
  // next starter of 0, an expected slot is simply 10 plus the turns taken.
  for (int s = 0; s < 5; ++s) team->header.rotation[s] = static_cast<uint8_t>(10 + s);
  team->header.nextStarter = 0;
  return team;
}

// Expected names go through the program's own formatter, so the tests check which player was
// chosen and not how a name is shortened.
std::string ShortName(const TeamRecord& team, int slot) {
  char text[64] = {};
  FormatPlayerShortName(team.blocks[0].players[slot], text);
  return text;
}

// The starter's place is the number of the team's earlier games plus the rotation offset, taken
// around the used rotation entries only; 255 marks an unused one. Two games come before day 3, so
// offset 3 in a four-man rotation gives 5, which wraps to 1 and slot 11. The night game of a
// doubleheader moves one pitcher further than the day game.
TEST_F(LeagueScheduleTest, ProbableStarterFollowsTheRotation) {
  const uint8_t code = 3;
  AddGame(*FirstLeague, 1, code, 4, kPlayed);
  AddGame(*FirstLeague, 2, 5, code);
  AddGame(*FirstLeague, 4, code, 6);             // a doubleheader at team 6
  AddGame(*FirstLeague, 4, code, 6, kNightGame);
  // Entries 0 to 3 of the schedule; -1 an entry of day 3 outside it.
  struct Case {
    const char* what;
    std::vector<uint8_t> rotation;
    uint8_t offset;
    int entry;
    int slot;  // -1: no starter
  };
  // The gaps show that unused entries are skipped before counting: {10, 255, 12, 13, 14} leaves
  // four pitchers, and two games plus offset 1 pick the last of them, slot 14. Indexing the raw
  // array with 3 would give 13.
  const Case cases[] = {
      {"first game", {10, 11, 12, 13, 14}, 0, 0, 10},
      {"after two games", {10, 11, 12, 13, 14}, 0, -1, 12},
      {"the rotation offset is added", {10, 11, 12, 13, 14}, 2, -1, 14},
      {"around a four-man rotation", {10, 11, 12, 13, 255}, 3, -1, 11},
      {"day game of a doubleheader", {10, 11, 12, 13, 14}, 0, 2, 12},
      {"night game: the next pitcher", {10, 11, 12, 13, 14}, 0, 3, 13},
      {"around the used entries past a gap", {10, 255, 12, 13, 14}, 1, -1, 14},
      {"a gap hides nobody after it", {255, 11, 255, 13, 14}, 0, -1, 14},
      {"empty rotation", {255, 255, 255, 255, 255}, 0, -1, -1},
  };
  // The cases name games by index, so this makes sure that the night game really is entry 3 and
  // the day game comes before it.
  ASSERT_TRUE(FirstLeague->schedule[3].flags & kNightGame);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto team = StockTeam(code);
    std::memcpy(team->header.rotation, c.rotation.data(), 5);
    team->header.nextStarter = c.offset;
    // Bit 0x08 set means a right-hander, hence the expected "R". A case without a starter writes
    // to player 0 instead, which keeps the index from being -1.
    team->blocks[0].players[c.slot < 0 ? 0 : c.slot].handedness = 0x08;
    const ScheduleEntry game = c.entry < 0 ? Game(3, code, 9) : FirstLeague->schedule[c.entry];
    const auto starter = FindProbableStarter(*FirstLeague, game, *team, code);
    // This has to be an assertion, since the lines below read the starter and must not do so when
    // it is absent.
    ASSERT_EQ(starter.has_value(), c.slot >= 0);
    if (!starter) continue;
    EXPECT_EQ(starter->name, ShortName(*team, c.slot));
    EXPECT_EQ(starter->hand, "R");
  }
}

// The team file reader of the row tests: the prepared team, or nothing.
TeamRecord* PreparedTeam = nullptr;
// Ignores the name it is asked for, so visitor and home both get a copy of the same team. The team
// comes through a global because the function's parameters have no place for it.
bool ReadPreparedTeam(std::string_view, TeamRecord& destination) {
  if (PreparedTeam == nullptr) return false;
  destination = *PreparedTeam;
  return true;
}

// Gives the league's name in capitals, as the screen shows it. The cast to unsigned char is needed
// because toupper is undefined for negative values other than EOF.
std::string LeagueName(const LeagueRecord& league) {
  std::string name(league.leagueName, FieldLength(league.leagueName));
  for (char& ch : name) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return name;
}

// Describes single games without running the screen. A played game fills runs, hits and errors and
// leaves the starters blank; an open game does the reverse.
TEST_F(LeagueScheduleTest, RowsShowResultsOrStartersAndLeaguesForTheAllStarGame) {
  auto team = StockTeam(0);
  team->blocks[0].players[10].handedness = 0;  // throws left
  // The global only borrows the team owned by this test, which is why it is cleared again at the
  // end.
  PreparedTeam = team.get();
  ScheduleEntry played = Game(5, 0, 1, kPlayed | kNightGame);
  played.visitorRuns = 7, played.visitorHits = 12, played.visitorErrors = 1;
  played.homeRuns = 3, played.homeHits = 8, played.homeErrors = 0;
  const ScheduleRow result = DescribeScheduleGame(*FirstLeague, played, ReadPreparedTeam);
  EXPECT_TRUE(result.played && result.night && !result.featured);
  EXPECT_EQ(result.visitor.runs + "/" + result.visitor.hits + "/" + result.visitor.errors, "7/12/1");
  EXPECT_EQ(result.home.runs + "/" + result.home.hits + "/" + result.home.errors, "3/8/0");
  EXPECT_EQ(result.visitor.starter, "");

  const ScheduleRow open = DescribeScheduleGame(*FirstLeague, Game(5, 0, 1, kFeaturedGame), ReadPreparedTeam);
  EXPECT_TRUE(open.featured && !open.night && !open.played);
  EXPECT_FALSE(open.visitor.team.empty());
  EXPECT_EQ(open.visitor.starter, ShortName(*team, 10));
  EXPECT_EQ(open.visitor.hand, "L");
  EXPECT_EQ(open.visitor.runs, "");

  PreparedTeam = nullptr;  // team files that cannot be read leave the lines empty
  const ScheduleRow unread = DescribeScheduleGame(*FirstLeague, Game(5, 0, 1), ReadPreparedTeam);
  // Joining the fields checks them together: the sum is empty only if each one is.
  EXPECT_EQ(unread.visitor.starter + unread.home.starter + unread.home.hand, "");

  // The reader works again from here on, so blank starters in the all-star rows come from the kind
  // of game and not from a failed read.
  PreparedTeam = team.get();
  struct Case {
    uint8_t visitor, home;
    const LeagueRecord* visitorLine;
    const LeagueRecord* homeLine;
  };
  // Each all-star code stands for a whole league, so swapping visitor and home must swap the two
  // league names.
  for (const Case& c : {Case{kAllStarTeamCode2, kAllStarTeamCode1, SecondLeague, FirstLeague},
                        Case{kAllStarTeamCode1, kAllStarTeamCode2, FirstLeague, SecondLeague}}) {
    const ScheduleRow allStar = DescribeScheduleGame(*FirstLeague, Game(100, c.visitor, c.home), ReadPreparedTeam);
    EXPECT_EQ(allStar.visitor.team, LeagueName(*c.visitorLine));
    EXPECT_EQ(allStar.home.team, LeagueName(*c.homeLine));
    EXPECT_EQ(allStar.visitor.starter + allStar.home.starter, "");
  }
  PreparedTeam = nullptr;
}

// The lines a visible row of the list shows, read from the drawn texts inside its box.
std::vector<std::string> RowLines(const ScopedTextRecorder& recorder, uint32_t row) {
  // The box is read from the screen's own control, so the screen must already be registered, and a
  // moved row needs no change here.
  const ControlGeometry g = ReadControlGeometry(*FindScreen(kLeagueScheduleScreen), kScheduleFirstRow + row);
  return recorder.LinesIn(g.left, g.top, g.width, g.height);
}

// The whole field is cleared first, so a name shorter than the old one leaves none of its letters
// behind. The length is not checked: the name must fit the field.
void SetTeamName(LeagueRecord& league, int team, const char* name) {
  std::memset(league.teamNames[team], 0, sizeof league.teamNames[team]);
  std::memcpy(league.teamNames[team], name, std::strlen(name));
}

// The stock team of that number with its rotation starting on slot 10, who throws with
// the given hand (1 right), written back to its file; his short name.
std::string WriteStarter(uint8_t code, uint8_t hand) {
  auto team = StockTeam(code);
  PlayerRecord& starter = team->blocks[0].players[10];
  // Only bit 3 is replaced and the rest of the byte is kept. The shift binds tighter than the or,
  // so hand 1 sets 0x08 and hand 0 leaves the bit clear.
  starter.handedness = static_cast<uint8_t>((starter.handedness & ~0x08) | hand << 3);
  // The screen takes its starters from the team files, so changing the record in memory alone
  // would not reach the rows.
  EXPECT_TRUE(WriteTeamFile(*team));
  return ShortName(*team, 10);
}

TEST_F(LeagueScheduleTest, EachRowShowsTheVisitorsLineAboveTheHomeTeams) {
  const char* names[] = {"OSPREYS", "HERONS", "KESTRELS", "PLOVERS"};
  for (int t = 0; t < 4; ++t) SetTeamName(*FirstLeague, t, names[t]);
  AddGame(*FirstLeague, 10, 0, 1, kPlayed);
  // The reference points into the schedule itself, so the scores land in the stored game. They are
  // filled in before the next insertion.
  ScheduleEntry& played = Entry(*FirstLeague, 10, 0, 1);
  played.visitorRuns = 7, played.visitorHits = 12, played.visitorErrors = 1;
  played.homeRuns = 3, played.homeHits = 8, played.homeErrors = 0;
  AddGame(*FirstLeague, 10, 2, 3);
  const std::string visitingStarter = WriteStarter(2, 0), homeStarter = WriteStarter(3, 1);

  // The recorder has to exist before the run, because it collects texts while they are drawn.
  ScopedTextRecorder recorder;
  EXPECT_EQ(Run({}), kStandings);
  EXPECT_EQ(RowLines(recorder, 0), (std::vector<std::string>{"OSPREYS 7 12 1", "HERONS 3 8 0"}));
  EXPECT_EQ(RowLines(recorder, 1),
            (std::vector<std::string>{"KESTRELS " + visitingStarter + " L", "PLOVERS " + homeStarter + " R"}));
  // The day has two games, so the third row must stay blank.
  EXPECT_EQ(RowLines(recorder, 2), std::vector<std::string>{});
}

TEST_F(LeagueScheduleTest, OpensOnTheCurrentDayOfTheFirstLeague) {
  // Day 40 is 30 days of April plus 10, which gives month 4 and day 10, both counted from zero.
  CurrentUniverse->currentDay.set(40);  // May 11
  AddGame(*FirstLeague, 40, 0, 1);
  AddGame(*FirstLeague, 40, 2, 3);
  // Set to the other league on purpose, to show that opening the screen goes back to the first
  // one.
  LeagueScheduleSecondLeague = 1;
  EXPECT_EQ(Run({}), kStandings);
  EXPECT_EQ(LeagueScheduleShownMonth, 4);
  EXPECT_EQ(LeagueScheduleSelectedMonth, 4);
  EXPECT_EQ(LeagueScheduleSelectedDay, 10);
  EXPECT_EQ(LeagueScheduleSecondLeague, 0);
  EXPECT_EQ(LeagueScheduleGameCount, 2u);
  EXPECT_EQ(CellText({kLeagueScheduleScreen, kScheduleFirstMonthTab + 1}), "MAY");
  EXPECT_EQ(CellText({kLeagueScheduleScreen, kScheduleFirstDayCell + 5}), "1");  // May 1, 2026 is a Friday
  EXPECT_EQ(CellText({kLeagueScheduleScreen, kScheduleFirstDayCell + 4}), "");
  EXPECT_EQ(CellText({kLeagueScheduleScreen, kScheduleLeagueNameBox}), LeagueName(*FirstLeague));
  EXPECT_EQ(CellText({kLeagueScheduleScreen, kScheduleOtherLeagueButton}), "OTHER LEAGUE");
  // The row control has no text of its own even with a game in it; what a row shows is drawn
  // separately and is read through RowLines.
  EXPECT_EQ(CellText({kLeagueScheduleScreen, kScheduleFirstRow}), "");
}

TEST_F(LeagueScheduleTest, ClicksMarkAndUnmarkUnplayedGamesOnly) {
  AddGame(*FirstLeague, 10, 0, 1);
  AddGame(*FirstLeague, 10, 2, 3, kPlayed);
  AddGame(*FirstLeague, 10, 4, 5);
  struct Case {
    const char* what;
    std::vector<Point> clicks;
    bool first, played, third;
  };
  const Case cases[] = {
      {"once", {Row(0)}, true, false, false},
      {"twice", {Row(0), Row(0)}, false, false, false},
      {"the icon place", {IconPlace(2)}, false, false, true},
      {"a played game", {Row(1)}, false, false, false},
      {"below the last game", {Row(3), IconPlace(5)}, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Marks outlast a run, so they are cleared for each case. Only the featured bit goes, because
    // the second game must stay played.
    for (ScheduleEntry& e : FirstLeague->schedule) e.flags &= static_cast<uint8_t>(~kFeaturedGame);
    EXPECT_EQ(Run(c.clicks), kStandings);
    EXPECT_EQ(Featured(Entry(*FirstLeague, 10, 0, 1)), c.first);
    EXPECT_EQ(Featured(Entry(*FirstLeague, 10, 2, 3)), c.played);
    EXPECT_EQ(Featured(Entry(*FirstLeague, 10, 4, 5)), c.third);
  }
}

TEST_F(LeagueScheduleTest, AllStarGameCannotBeMarked) {
  AddGame(*FirstLeague, 10, kAllStarTeamCode2, kAllStarTeamCode1);
  EXPECT_EQ(Run({Row(0)}), kStandings);
  EXPECT_FALSE(Featured(Entry(*FirstLeague, 10, kAllStarTeamCode2, kAllStarTeamCode1)));
}

// Eleven games share eight rows, so the furthest scroll position is 11 - 8 = 3. There the top row
// is game 3 and the bottom row game 3 + 7 = 10; one step up makes the top row game 2. The games on
// days 9 and 11 would reveal a click that reached outside the day.
TEST_F(LeagueScheduleTest, ALongDayScrollsAndRowsFollowTheList) {
  AddGame(*FirstLeague, 9, 12, 13);
  for (uint8_t t = 0; t < 11; ++t) AddGame(*FirstLeague, 10, t, static_cast<uint8_t>(t + 11));
  AddGame(*FirstLeague, 11, 12, 13);
  struct Case {
    const char* what;
    std::vector<Point> clicks;
    uint32_t firstShown;
    uint8_t marked;  // visitor of the marked game of the day
  };
  const Case cases[] = {
      {"unscrolled", {Row(7)}, 0, 7},
      {"a page down stops at the last full page", {kPageDown, Row(0)}, 3, 3},
      {"the last game after a page down", {kPageDown, Row(7)}, 3, 10},
      {"back up one row", {kPageDown, kArrowUp, Row(0)}, 2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (ScheduleEntry& e : FirstLeague->schedule) e.flags = 0;
    EXPECT_EQ(Run(c.clicks), kStandings);
    EXPECT_EQ(LeagueScheduleFirstShown, c.firstShown);
    EXPECT_EQ(LeagueScheduleGameCount, 11u);
    for (const ScheduleEntry& e : FirstLeague->schedule) {
      // Used entries come first, so the first empty one ends the schedule.
      if (IsEmptyEntry(e)) break;
      EXPECT_EQ(Featured(e), e.day.get() == 10 && e.visitor == c.marked) << e.day.get() << " " << int(e.visitor);
    }
  }
}

// The month shown and the day listed are separate: a month tab changes only the first, and the
// rows still belong to the old day until a day cell is clicked. Each game has its own visitor, so
// that number alone tells which game the last click marked.
TEST_F(LeagueScheduleTest, DaysAndMonthsPickTheListedDay) {
  AddGame(*FirstLeague, 10, 0, 1);
  AddGame(*FirstLeague, 12, 2, 3);
  AddGame(*FirstLeague, 12, 4, 5);
  AddGame(*FirstLeague, 31, 6, 7);  // May 2
  struct Case {
    const char* what;
    std::vector<Point> clicks;
    uint8_t shownMonth, selectedMonth, selectedDay;
    uint32_t count;
    uint8_t marked;  // visitor of the marked game; 255 none
  };
  // May 1 is in cell 5, so cell 6 is May 2, season day 31. Cell 0 lies before April 1, so clicking
  // it keeps day 10 listed, and the row click still marks that day's game.
  const Case cases[] = {
      {"another day", {DayCell(kApril1Cell + 12), Row(1)}, 3, 3, 12, 2, 4},
      {"an empty cell", {DayCell(0), Row(0)}, 3, 3, 10, 1, 0},
      {"a month tab keeps the listed day", {MonthTab(4), Row(0)}, 4, 3, 10, 1, 0},
      {"a day of another month", {MonthTab(4), DayCell(5 + 1), Row(0)}, 4, 4, 1, 1, 6},
      {"a day without games", {DayCell(kApril1Cell + 11), Row(0)}, 3, 3, 11, 0, 255},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (ScheduleEntry& e : FirstLeague->schedule) e.flags = 0;
    EXPECT_EQ(Run(c.clicks), kStandings);
    EXPECT_EQ(LeagueScheduleShownMonth, c.shownMonth);
    EXPECT_EQ(LeagueScheduleSelectedMonth, c.selectedMonth);
    EXPECT_EQ(LeagueScheduleSelectedDay, c.selectedDay);
    EXPECT_EQ(LeagueScheduleGameCount, c.count);
    for (const ScheduleEntry& e : FirstLeague->schedule) {
      if (IsEmptyEntry(e)) break;
      EXPECT_EQ(Featured(e), e.visitor == c.marked) << int(e.visitor);
    }
  }
}

TEST_F(LeagueScheduleTest, OtherLeagueListsAndMarksTheSecondLeaguesGames) {
  AddGame(*FirstLeague, 10, 0, 1);
  AddGame(*SecondLeague, 10, kSecond | 0, kSecond | 1);
  AddGame(*SecondLeague, 10, kSecond | 2, kSecond | 3);
  EXPECT_EQ(Run({OtherLeague(), Row(1)}), kStandings);
  EXPECT_EQ(LeagueScheduleSecondLeague, 1);
  EXPECT_EQ(LeagueScheduleGameCount, 2u);
  EXPECT_EQ(CellText({kLeagueScheduleScreen, kScheduleLeagueNameBox}), LeagueName(*SecondLeague));
  EXPECT_FALSE(Featured(Entry(*FirstLeague, 10, 0, 1)));
  EXPECT_FALSE(Featured(Entry(*SecondLeague, 10, kSecond | 0, kSecond | 1)));
  EXPECT_TRUE(Featured(Entry(*SecondLeague, 10, kSecond | 2, kSecond | 3)));
  // Opening resets the league, so this run starts on the first league again and two clicks lead
  // there and back.
  EXPECT_EQ(Run({OtherLeague(), OtherLeague()}), kStandings);
  EXPECT_EQ(LeagueScheduleSecondLeague, 0);
}

TEST_F(LeagueScheduleTest, EscapeOpensTheMenuBarAndHelpComesBack) {
  // The first run uses fixed polls: Escape opens the bar, then Right, Down and Return pick the
  // entry by keyboard.
  Script().At(20).MoveTo(600, 300).Key(VK_ESCAPE).At(26).LeftUp();
  Script().At(28).Key(VK_RIGHT).At(30).Key(VK_DOWN).At(32).Key(VK_RETURN);
  EXPECT_EQ(RunScreen(kLeagueScheduleScreen), 0x11u) << "League > Create Baseball Universe";
  AddGame(*FirstLeague, 10, 0, 1);
  const uint32_t poll = Script().Polls();
  Script().At(poll + 20).Key(VK_F10);
  ClickControl(poll + 40, kHelpDone);
  // The extra 40 polls put the row click at poll + 60, after the help is closed at poll + 40. The
  // mark checked at the end shows that the screen takes clicks again.
  EXPECT_EQ(Run({Row(0)}, 40), kStandings);
  const auto& frames = Script().Frames();
  EXPECT_TRUE(std::any_of(frames.begin(), frames.end(), [&](const CapturedFrame& f) {
    return f.poll > poll + 20 && f.poll < poll + 40;
  })) << "the help shows";
  EXPECT_TRUE(Featured(Entry(*FirstLeague, 10, 0, 1)));
}

// The column headings as the screen first shows them.
std::vector<uint16_t> HeadingPixels(const ScriptedBackend& script, uint32_t fromPoll) {
  const auto& frames = script.Frames();
  const auto first = std::find_if(frames.begin(), frames.end(), [&](const CapturedFrame& f) { return f.poll >= fromPoll; });
  std::vector<uint16_t> pixels;
  if (first == frames.end()) return pixels;
  for (int y = 80; y < 96; ++y)
    for (int x = 330; x < 590; ++x) pixels.push_back(first->pixels[static_cast<size_t>(y) * 640 + x]);
  return pixels;
}

// The headings are compared as pixels between runs. Only the flags of the day's two games differ,
// and the partly played day has its played game first.
TEST_F(LeagueScheduleTest, HeadingsFollowTheDaysFirstGame) {
  struct Case {
    const char* what;
    uint8_t first, second;
  };
  const Case cases[] = {{"played", kPlayed, kPlayed}, {"partly played", kPlayed, 0}, {"unplayed", 0, 0}};
  std::vector<std::vector<uint16_t>> headings;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearSchedule(*FirstLeague);
    AddGame(*FirstLeague, 10, 0, 1, c.first);
    AddGame(*FirstLeague, 10, 2, 3, c.second);
    // Frames of earlier runs are kept, so the search must start at the poll where this run begins.
    const uint32_t from = Script().Polls();
    EXPECT_EQ(Run({}), kStandings);
    headings.push_back(HeadingPixels(Script(), from));
    // Two empty strips would compare equal and hide a missing frame.
    ASSERT_FALSE(headings.back().empty());
  }
  EXPECT_EQ(headings[0], headings[1]) << "a partly played day keeps the result columns";
  EXPECT_NE(headings[0], headings[2]) << "an unplayed day names the starters";
}

TEST_F(LeagueScheduleTest, TheSeasonMenuEntryOpensTheRegisteredSchedule) {
  const ScreenDescriptor* d = FindScreen(kLeagueScheduleScreen);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(CountControls(d->controls), kScheduleControlCount);
  EXPECT_EQ(d->pool[d->pictures[0].poolIndex], 2);
  ASSERT_NE(FindScreenArt(kLeagueScheduleScreen), nullptr);
  EXPECT_FALSE(FindScreenArt(kLeagueScheduleScreen)->labels.empty());
  // The way out is scripted before the menu code is carried out, because that call runs the
  // schedule screen and returns only once it is left.
  const uint32_t poll = Script().Polls() + 20;
  Script().At(poll).MoveTo(200, 10).LeftDown().At(poll + 4).MoveTo(200, 27 + 25 * 4 + 12).LeftUp();
  EXPECT_EQ(CarryOutMenuCode(0x23), kStandings);
  EXPECT_EQ(CurrentScreenDescriptor, d);
}

}  // namespace
}  // namespace vexo::testing
