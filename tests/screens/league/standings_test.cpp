// The standings: the texts of a row (ties, games behind with half games, magic numbers,
// last ten, streaks, empty places) and the screens driven through the scripted backend
// on the stock universe: switching leagues, the screen of a universe without
// divisions, help and print, and the Season menu's entry.
#include "main/screens/league/standings_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <fstream>
#include <string>
#include <vector>

#include "main/base/le.h"
#include "main/frontend/application.h"
#include "main/frontend/menu_loop.h"
#include "main/frontend/services.h"
#include "main/platform/images.h"
#include "main/platform/scripted_backend.h"
#include "main/screens/league/league_screens.h"
#include "main/screens/league/standings_cells.h"
#include "main/season/standings.h"
#include "main/ui/controls.h"
#include "main/ui/fonts.h"
#include "main/ui/help.h"
#include "main/ui/menus.h"
#include "main/ui/screen_runner.h"
#include "main/ui/text_format.h"
#include "main/ui/widget_art.h"
#include "season/season_fixture.h"
#include "screens/program_controls.h"
#include "screens/screen_fixture.h"

namespace vexo::testing {
namespace {

constexpr uint32_t kStandingsCode = 0x24;  // Season > Standings

// Wraps FormatGamesBehind so that a case can compare a string and a colour flag. The first
// argument is games behind multiplied by ten, so half a game is 5 and twelve and a half games are
// 125.
std::string GamesBehind(uint16_t timesTen, uint8_t magic, bool* red) {
  char text[kCellTextSize];
  *red = FormatGamesBehind(timesTen, magic, text);
  return text;
}

TEST(StandingsCellsTest, GamesBehindShowHalfGamesAndALeadersMagicNumber) {
  struct Case {
    const char* what;
    uint16_t timesTen;
    uint8_t magic;
    const char* text;
    bool red;
  };
  // The magic number counts only when the team is zero games behind: half a game behind with magic
  // 4 still gives "@", the sign for a half. For a leader, 1 to 10 give "MN n" in red, while 0 and
  // 11 both fall back to a plain dash. Whole games come from dividing by ten and the half from the
  // remainder: 15 gives 1 and 5, so "1@", and 5 gives "@" with no leading zero.
  const Case cases[] = {
      {"a leader far from clinching", 0, 11, "-", false},
      {"a leader that has clinched", 0, 0, "-", false},
      {"magic number 1", 0, 1, "MN 1", true},
      {"magic number 4", 0, 4, "MN 4", true},
      {"magic number 10", 0, 10, "MN 10", true},
      {"half a game", 5, 4, "@", false},
      {"one and a half games", 15, 4, "1@", false},
      {"two games", 20, 0, "2", false},
      {"twelve and a half games", 125, 0, "12@", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    bool red = false;
    EXPECT_EQ(GamesBehind(c.timesTen, c.magic, &red), c.text);
    EXPECT_EQ(red, c.red);
  }
}

TEST(StandingsCellsTest, LastTenStreakAndPercentage) {
  auto lastTen = [](uint16_t word) {
    char text[kCellTextSize];
    FormatLastTen(word, text);
    return std::string(text);
  };
  auto streak = [](int16_t n) {
    char text[kCellTextSize];
    FormatStreak(n, text);
    return std::string(text);
  };
  auto percentage = [](uint32_t won, uint32_t lost) {
    char text[kCellTextSize];
    FormatWinningPercentage(won, lost, text);
    return std::string(text);
  };
  struct Case {
    const char* what;
    std::string text, expected;
  };
  // The low ten bits of a last-ten word are games, a set bit being a win: 0x02D7 is 10 1101 0111,
  // seven wins, so 7-3. Bit 0x4000 overrides them and gives a dash even with ten wins set, while
  // 0x8C00 lies outside both and changes nothing. Percentages are cut, not rounded: 2 of 3 is
  // .6667 and prints .666. The streak -32768 has no positive counterpart in 16 bits, so the
  // formatter must negate it in a wider type.
  const Case cases[] = {
      {"fewer than ten games", lastTen(0x4000 | 0x3FF), "-"},
      {"seven of the last ten", lastTen(0x02D7), "7-3"},
      {"bits past the tenth game do not count", lastTen(0x8C00 | 0x0001), "1-9"},
      {"ten losses", lastTen(0), "0-10"},
      {"losing streak", streak(-3), "L3"},
      {"winning streak", streak(12), "W12"},
      {"no streak", streak(0), "-"},
      {"the longest losing streak the field holds", streak(-32768), "L32768"},
      {"truncated", percentage(2, 1), ".666"},
      {"without a loss", percentage(5, 0), "1.000"},
      {"without a win", percentage(0, 5), ".000"},
      {"without a game", percentage(0, 0), ""},
  };
  for (const Case& c : cases) EXPECT_EQ(c.text, c.expected) << c.what;
  EXPECT_EQ(CountLastTenWins(0x02D7), 7u);
}

// Rows of screen 0 on a universe built in the test: division 0 of the first league.
class StandingsRowsTest : public SeasonUniverseTest {
 protected:
  // Sets up a 162-game season with six teams in the first division. The too-short mark on the
  // first league's teams makes their last-ten cells a dash until a test stores real results.
  // ShownLeague is global and chooses the league the cell handler reads, so it is reset here in
  // case an earlier test left it at 1.
  StandingsRowsTest() {
    CurrentUniverse->gamesPerTeam = 162;
    AlignLeague(*FirstLeague, {6, 5, 5});
    AlignLeague(*SecondLeague, {5, 5, 5});
    for (int t = 0; t < kTeamsPerLeague; ++t) FirstLeague->teamRecentResults[t].set(kLastTenTooShort);
    ShownLeague = 0;
  }

  // Cell `cell` of the row at division 0's `position` after sorting, and its colour.
  static std::string Cell(uint32_t position, uint32_t cell, uint8_t* colour = nullptr) {
    CellAttributes a;
    // Zeroed first, so a handler that writes nothing for an empty place still yields an empty
    // string.
    char text[kCellTextSize] = {};
    StandingsCellText(position, cell, a, text);
    if (colour != nullptr) *colour = a.colour;
    return text;
  }
  static std::string Name(int team) {
    // The stored name is a fixed-size field, so its length is taken from FieldLength instead of
    // relying on a terminator.
    return std::string(FirstLeague->teamNames[team], FieldLength(FirstLeague->teamNames[team]));
  }
};

TEST_F(StandingsRowsTest, TiesAndGamesBehind) {
  const char* names[6] = {"GULLS", "MASONS", "PILOTS", "HAWKS", "OTTERS", "SWALLOW TAILS"};
  // The terminator is left out of the copy, so nothing is written beyond the letters themselves,
  // thirteen for the longest name. The names are stored in capitals, and the rows below expect
  // them in mixed case.
  for (int t = 0; t < 6; ++t) std::memcpy(FirstLeague->teamNames[t], names[t], std::strlen(names[t]));
  SetRecord(*FirstLeague, 0, 48, 41);
  SetRecord(*FirstLeague, 1, 50, 40);  // the leader
  SetRecord(*FirstLeague, 2, 49, 40);  // half a game behind
  SetRecord(*FirstLeague, 3, 48, 40);  // one game behind, same record as team 5
  SetRecord(*FirstLeague, 4, 0, 0);    // no game yet
  SetRecord(*FirstLeague, 5, 48, 40);
  // The cells read the stored division order, so the standings must be sorted again after records
  // change and before a row is read.
  SortAllStandings();
  struct Row {
    const char* team;
    const char* won;
    const char* percentage;
    const char* behind;
  };
  // Games behind is half the sum of the differences in wins and losses from the leader's 50-40.
  // Gulls at 48-41 are (2 + 1) / 2 = 1.5 behind, shown as "1@"; Otters at 0-0 are (50 - 40) / 2 =
  // 5 behind although they have no percentage. The leader's magic number is 163 - 50 - 40 = 73,
  // too high to show, hence the dash.
  const Row rows[] = {
      {"Masons", "50", ".555", "-"},         {"Pilots", "49", ".550", "@"},  {"Hawks", "48", ".545", "1"},
      {"Swallow Tails", "48", ".545", "1"},  {"Gulls", "48", ".539", "1@"}, {"Otters", "0", "", "5"},
  };
  for (uint32_t position = 0; position < 6; ++position) {
    SCOPED_TRACE(position);
    EXPECT_EQ(Cell(position, kTeamColumn), rows[position].team);
    EXPECT_EQ(Cell(position, kWinsColumn), rows[position].won);
    EXPECT_EQ(Cell(position, kPercentageColumn), rows[position].percentage);
    EXPECT_EQ(Cell(position, kGamesBehindColumn), rows[position].behind);
  }
  EXPECT_EQ(Cell(5, kLossesColumn), "0");
  for (uint32_t cell = 0; cell < kStandingsColumnCount; ++cell) EXPECT_EQ(Cell(6, cell), "") << "an empty place";

  // Equal percentages: the better margin first (4-2 before 2-1), equal records by number.
  SetRecord(*FirstLeague, 0, 2, 1);
  SetRecord(*FirstLeague, 1, 4, 2);
  SetRecord(*FirstLeague, 2, 0, 0);
  SetRecord(*FirstLeague, 3, 0, 0);
  SetRecord(*FirstLeague, 5, 0, 0);
  SortAllStandings();
  // 4-2 and 2-1 both come to .666, so the margin of two wins puts Masons ahead of Gulls in spite
  // of the higher team number. Teams without a game follow, in order of team number.
  EXPECT_EQ(Cell(0, kTeamColumn), "Masons");
  EXPECT_EQ(Cell(1, kTeamColumn), "Gulls");
  EXPECT_EQ(Cell(2, kTeamColumn), "Pilots");
  EXPECT_EQ(Cell(3, kTeamColumn), "Hawks");
}

TEST_F(StandingsRowsTest, RecordsStreakAndLastTenOfARow) {
  // Home and road are stored apart and the totals are their sums: 41 + 35 = 76 wins and 30 + 36 =
  // 66 losses, and 76 / 142 = .535.
  FirstLeague->homeWins[0] = 41;
  FirstLeague->homeLosses[0] = 30;
  FirstLeague->roadWins[0] = 35;
  FirstLeague->roadLosses[0] = 36;
  FirstLeague->teamStreaks[0].set(-3);
  FirstLeague->teamRecentResults[0].set(0x02D7);
  SortAllStandings();
  const char* expected[kStandingsColumnCount] = {"", "76", "66", ".535", "-", "7-3", "L3", "41-30", "35-36"};
  // Starts at the wins column, so the empty first entry of the expected texts is never compared;
  // this test gives the team no name.
  for (uint32_t cell = kWinsColumn; cell < kStandingsColumnCount; ++cell)
    EXPECT_EQ(Cell(0, cell), expected[cell]) << cell;
}

TEST_F(StandingsRowsTest, LeadersMagicNumberColoursItsCellOrItsRow) {
  struct Case {
    const char* what;
    int leaderWins, leaderLosses, othersWins, closestLosses;  // magic number = G + 1 - wins - losses
    const char* behind;
    bool behindRed, rowRed;
    uint8_t gamesPerTeam = 162;
  };
  // With 162 games, 163 - 100 - 59 = 4 is shown and 163 - 100 - 52 = 11 is not. For the clinched
  // leader 163 - 110 - 60 is -7, which must count as zero and not wrap around in an unsigned type.
  // With no games per team the same sum would be 1, so that case needs its own rule to avoid "MN
  // 1".
  const Case cases[] = {
      {"magic number 4", 100, 20, 60, 59, "MN 4", true, false},
      {"clinched", 110, 20, 60, 60, "-", false, true},
      {"magic number 11", 100, 20, 60, 52, "-", false, false},
      {"playoffs only: no games per team, no magic number", 0, 0, 0, 0, "-", false, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CurrentUniverse->gamesPerTeam = c.gamesPerTeam;
    SetRecord(*FirstLeague, 0, c.leaderWins, c.leaderLosses);
    // Losses rise by one from team to team, which makes team 1 the closest rival and the one whose
    // losses set the magic number.
    for (int t = 1; t < 6; ++t) SetRecord(*FirstLeague, t, c.othersWins, c.closestLosses + t - 1);
    SortAllStandings();
    uint8_t colour = 0;
    EXPECT_EQ(Cell(0, kGamesBehindColumn, &colour), c.behind);
    // A clinched leader's whole row is red, including this cell, even though FormatGamesBehind
    // itself reports no red for a magic number of 0.
    EXPECT_EQ(colour == kTextRed, c.behindRed || c.rowRed);
    Cell(0, kTeamColumn, &colour);
    EXPECT_EQ(colour == kTextRed, c.rowRed);
    Cell(1, kTeamColumn, &colour);
    EXPECT_NE(colour, kTextRed) << "only the leader's row";
  }
}

// The screens on the stock universe (three divisions a league), driven by a script.
class StandingsScreenTest : public ScreenAreaTest {
 protected:
  void SetUp() override {
    ScreenAreaTest::SetUp();
  }

  // OTHER LEAGUE of the screen with divisions; on the other screen, the same place.
  void ClickOtherLeague(uint32_t poll) { Click(poll, ControlPoint({kStandingsScreen, kOtherLeagueButton})); }
  // Season > Standings through the mouse, which ends the screen with that code.
  void LeaveThroughTheMenu(uint32_t poll) {
    // Presses on the menu title, holds for four polls, then releases at y = 27 + 100 + 12 = 139.
    // With entries 25 pixels high starting at 27, that is near the middle of the fifth one.
    Script().At(poll).MoveTo(200, 10).LeftDown().At(poll + 4).MoveTo(200, 27 + 25 * 4 + 12).LeftUp();
  }
  // Both standings screens' handlers share this signature, so one helper serves them. They read
  // global state, so they can still be called after the screen has ended.
  static std::string Text(CellTextHandler handler, uint32_t control, uint32_t cell = 0) {
    CellAttributes a;
    char text[kCellTextSize] = {};
    handler(control, cell, a, text);
    return text;
  }
  static std::string LeagueName(const LeagueRecord& league) {
    return std::string(league.leagueName, FieldLength(league.leagueName));
  }
  static std::string TeamName(const LeagueRecord& league, int team) {
    std::string name(league.teamNames[team], FieldLength(league.teamNames[team]));
    // Works in place on the string's own buffer, changing letters but not the length, to match the
    // mixed case the cells show.
    CapitalizeAfterSpaceOrPeriod(name.data());
    return name;
  }

};

TEST_F(StandingsScreenTest, OtherLeagueSwitchesAndTheCallerKeepsTheLastShown) {
  struct Case {
    uint8_t start;
    int clicks;
    uint8_t shown;
  };
  for (const Case c : {Case{0, 0, 0}, Case{0, 1, 1}, Case{0, 2, 0}, Case{1, 1, 0}}) {
    SCOPED_TRACE(std::to_string(c.start) + " clicked " + std::to_string(c.clicks) + " times");
    // The poll count runs on from one case to the next, so events are scheduled relative to it;
    // fixed numbers would already lie in the past for the second case.
    uint32_t poll = Script().Polls();
    for (int k = 0; k < c.clicks; ++k) ClickOtherLeague(poll += 20);
    // The whole script must be in place before the screen runs, because the call below returns
    // only when the screen ends. With two clicks from poll p they fall at p + 20 and p + 40, and
    // the exit at p + 80.
    LeaveThroughTheMenu(poll + 40);
    uint8_t league = c.start;
    EXPECT_EQ(RunStandingsScreen(&league), kStandingsCode);
    EXPECT_EQ(league, c.shown);
    EXPECT_EQ(CurrentScreenDescriptor, FindScreen(kStandingsScreen));
    const LeagueRecord& shown = c.shown == 0 ? *FirstLeague : *SecondLeague;
    EXPECT_EQ(Text(StandingsCellText, kStandingsLeagueNameBox), LeagueName(shown));
    EXPECT_EQ(Text(StandingsCellText, 0), TeamName(shown, shown.divisionOrders[0][0]));
    EXPECT_EQ(Text(StandingsCellText, kStandingsRowsPerBlock), TeamName(shown, shown.divisionOrders[2][0]))
        << "the second block shows division 2";
    // The blocks run division 0, 2, 1, so control numbers must not be turned into division numbers
    // by division alone.
    EXPECT_EQ(Text(StandingsCellText, 2 * kStandingsRowsPerBlock), TeamName(shown, shown.divisionOrders[1][0]));
  }
}

TEST_F(StandingsScreenTest, AUniverseWithoutDivisionsShowsBothLeaguesAtOnce) {
  // Emptying divisions 1 and 2 in both leagues leaves one division each, which is what makes
  // RunStandingsScreen pick the other screen.
  for (uint8_t* sizes : {CurrentUniverse->divisionSizes1, CurrentUniverse->divisionSizes2}) sizes[1] = sizes[2] = 0;
  ClickOtherLeague(20);  // no button here
  LeaveThroughTheMenu(60);
  // Starts at 1 so that both a switch and a reset to the first league would show up in the check
  // after the run.
  uint8_t league = 1;
  EXPECT_EQ(RunStandingsScreen(&league), kStandingsCode);
  EXPECT_EQ(CurrentScreenDescriptor, FindScreen(kSingleDivisionStandingsScreen));
  EXPECT_EQ(league, 1) << "the league is not switched";
  const CellTextHandler text = SingleDivisionStandingsCellText;
  EXPECT_EQ(Text(text, 0), TeamName(*FirstLeague, FirstLeague->divisionOrders[0][0]));
  EXPECT_EQ(Text(text, kSingleDivisionRowsPerLeague), TeamName(*SecondLeague, SecondLeague->divisionOrders[0][0]));
  EXPECT_EQ(Text(text, kSingleDivisionUniverseNameBox), "CLASSIC");
  std::string shortName(FirstLeague->leagueShortName, FieldLength(FirstLeague->leagueShortName));
  CapitalizeAfterSpaceOrPeriod(shortName.data());
  EXPECT_EQ(Text(text, kFirstLeagueStandingsNameBox), shortName);
  // The date is read from the universe when the cell is asked for, so it can be changed after the
  // screen has ended. Day 60 as May 31 fits a count with April 1 as day 0: 30 days of April, then
  // 30 more.
  CurrentUniverse->currentDay.set(60);
  EXPECT_EQ(Text(text, kSingleDivisionDateBox), "May 31");
}

TEST_F(StandingsScreenTest, HelpAndPrintComeBackToTheSameStandings) {
  {
    // The inner braces close the stream, so the lines are flushed to disk before the help screen
    // reads the file.
    std::ofstream help("extras40/help.txt");
    for (int line = 0; line < 2318; ++line) help << "LINE " << line << "\n";
  }
  constexpr uint8_t kF5 = VK_F1 + 4;
  struct Case {
    const char* what;
    uint8_t key;
    bool help;
  };
  for (const Case& c : {Case{"help, then its DONE", VK_F10, true}, Case{"print while printing is off", kF5, false}}) {
    SCOPED_TRACE(c.what);
    // From poll p the league is switched at p + 20, the key comes at p + 40, the help's DONE at p
    // + 60 and the menu exit at p + 100. The gaps leave time for the picture to be redrawn and
    // captured between events.
    const uint32_t clickAt = Script().Polls() + 20, keyAt = clickAt + 20;
    ClickOtherLeague(clickAt);
    Script().At(keyAt).Key(c.key);
    if (c.help) ClickControl(keyAt + 20, kHelpDone);
    const uint32_t leaveAt = keyAt + 60;
    LeaveThroughTheMenu(leaveAt);
    // The previous case ends on league 1, and the single click would then switch back to 0 and
    // fail the check below.
    ShownLeague = 0;
    EXPECT_EQ(RunScreen(kStandingsScreen), kStandingsCode);
    EXPECT_EQ(ShownLeague, 1);
    const std::vector<CapturedFrame>& frames = Script().Frames();
    const auto after =
        std::find_if(frames.begin(), frames.end(), [&](const CapturedFrame& f) { return f.poll >= keyAt; });
    // Guards the std::prev below, which needs a frame captured before the key. It also catches an
    // empty list, where begin and end are the same.
    ASSERT_NE(after, frames.begin());
    const CapturedFrame& before = *std::prev(after);
    // Frames from leaveAt on are left out because the opened menu changes the picture too. For
    // help some frame must differ from the one before the key; for print none may.
    EXPECT_EQ(std::any_of(after, frames.end(),
                          [&](const CapturedFrame& f) { return f.poll < leaveAt && f.pixels != before.pixels; }),
              c.help)
        << "only the help changes the picture";
    // ScreenImage is the picture after the run, so this also requires the menu to have restored
    // what it covered.
    EXPECT_TRUE(std::equal(before.pixels.begin(), before.pixels.end(), ScreenImage))
        << "the second league's standings as they were";
  }
}

TEST_F(StandingsScreenTest, TheSeasonMenuEntryOpensTheSortedStandings) {
  // 255 is no team number, so the sort has to overwrite it; without this, an order left by the
  // universe's setup could pass for a fresh one.
  std::fill(&FirstLeague->divisionOrders[0][0], &FirstLeague->divisionOrders[0][0] + 30, 255);
  // The exit is scripted first because carrying out the code runs the screen until it ends. The
  // screen is left through its own menu entry, so the returned code equals the one that opened it.
  LeaveThroughTheMenu(20);
  EXPECT_EQ(CarryOutMenuCode(kStandingsCode), kStandingsCode);
  EXPECT_EQ(CurrentScreenDescriptor, FindScreen(kStandingsScreen));
  EXPECT_NE(FirstLeague->divisionOrders[0][0], 255) << "opening sorts the standings";
  EXPECT_EQ(ShownLeague, 0);
}

TEST_F(StandingsScreenTest, BothScreensAreRegisteredWithTheirPicturesAndColumnTitles) {
  struct Case {
    int screen;
    uint32_t controls;
    uint16_t picture;
  };
  const Case cases[] = {{kStandingsScreen, kStandingsControlCount, 1},
                        {kSingleDivisionStandingsScreen, kSingleDivisionControlCount, 106}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    const ScreenDescriptor* d = FindScreen(c.screen);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(CountControls(d->controls), c.controls);
    // The descriptor holds an index into its pool, not the picture number itself, so the number is
    // looked up through the pool.
    EXPECT_EQ(d->pool[d->pictures[0].poolIndex], c.picture);
    ASSERT_NE(FindScreenArt(c.screen), nullptr);
    const std::vector<ScreenLabel>& labels = FindScreenArt(c.screen)->labels;
    // Each block of rows has its column titles just above its first row.
    const ControlGeometry first = ReadControlGeometry(*d, 0);
    // Separators 3 and 4 enclose the fifth column, games behind, after team, wins, losses and
    // percentage. The title must start between them and less than 13 pixels above the top of the
    // first row.
    EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [&](const ScreenLabel& l) {
      return l.text == "GB" && l.y < first.top && l.y > first.top - 13 && l.x > first.separators[3] &&
             l.x < first.separators[4];
    }));
  }
}

}  // namespace
}  // namespace vexo::testing
