// The leader lists: the order with its bands (qualified players, the position group),
// equal keys, the position groups, and the statistical leaders screen on the stock
// universe listing its first rows, reached from the Season menu's entry.
#include "main/screens/league/leader_list.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "data/player_fixture.h"
#include "main/base/le.h"
#include "main/data/team_cache.h"
#include "main/data/universe_files.h"
#include "main/frontend/services.h"
#include "main/screens/league/leader_screen_kit.h"
#include "main/screens/league/situational_leaders_screen.h"
#include "main/screens/league/statistical_leaders_screen.h"
#include "main/ui/screen_runner.h"
#include "main/ui/text_format.h"
#include "screens/screen_fixture.h"
#include "ui/drawn_text.h"

namespace vexo::testing {
namespace {

constexpr uint32_t kStandings = 0x24;
// Index of home runs among the batting categories; it has to match the field Batter fills, or the
// order tests would compare zeros.
constexpr int kHomeRunsColumn = 10;

PlayerRecord Batter(const char* name, uint16_t homeRuns, uint8_t position = 6) {
  PlayerRecord p = NamedPlayer(name, position);
  // A split figure is a pair whose halves add up to the total. With 0 in the first half, the total
  // equals the given number.
  SetPair(p.homeRuns, 0, homeRuns);
  return p;
}
// The fixture's qualified players are those whose names start with Q.
bool NamedQualified(const PlayerRecord& p) { return p.lastName[0] == 'Q'; }

std::vector<std::string> Order() {
  std::vector<std::string> names;
  for (const PlayerRecord& p : LeaderList) names.push_back(FieldString(p.lastName));
  return names;
}

// Needs no universe: the sort works on two globals, the settings and the list. Both are put back
// so that no test sees another's.
class LeaderOrderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Leaders = LeaderSettings{};
    Leaders.sortColumn = kHomeRunsColumn;
  }
  void TearDown() override { LeaderList = {}; }
};

TEST_F(LeaderOrderTest, QualifiedPlayersAndThePositionGroupComeFirstInEitherDirection) {
  struct Case {
    const char* what;
    uint8_t descending, qualify, filter;
    std::vector<std::string> order;
  };
  // Bands outrank the value. B has the most home runs, 9, yet comes last whenever qualify is on,
  // since its name does not start with Q. Filtering by position puts the catcher QD ahead of
  // everybody with a single home run. Direction only reverses the order inside a band: QC 7, QA 5
  // becomes QA 5, QC 7.
  const Case cases[] = {
      {"most, qualified first", 1, 1, kLeaderAllPlayers, {"QC", "QA", "QD", "B"}},
      {"least, qualified still first", 0, 1, kLeaderAllPlayers, {"QD", "QA", "QC", "B"}},
      {"most, by value alone", 1, 0, kLeaderAllPlayers, {"B", "QC", "QA", "QD"}},
      {"most, catchers ahead of all", 1, 1, kLeaderByPosition, {"QD", "QC", "QA", "B"}},
      {"least, catchers ahead of all", 0, 1, kLeaderByPosition, {"QD", "QA", "QC", "B"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Refilled for every case because the sort reorders the list in place, and the starting order
    // could otherwise decide the result.
    LeaderList = {Batter("QA", 5), Batter("B", 9), Batter("QC", 7), Batter("QD", 1, 1)};
    Leaders.descending = c.descending;
    Leaders.qualify = c.qualify;
    Leaders.filter = c.filter;
    // Set in every case but without effect until the filter is by position: in the first case QD
    // still stands behind QC and QA.
    Leaders.positionGroup = 1;  // catchers
    SortLeaderList(BattingLeaderValue, NamedQualified);
    EXPECT_EQ(Order(), c.order);
  }
}

TEST_F(LeaderOrderTest, AnEqualKeyGoesInFrontOfTheEntryItsSearchReached) {
  // SECOND ties with FIRST at 4 and goes in front of it; THIRD, with 6, then goes ahead of both.
  // None of the names starts with Q, so the qualified band plays no part.
  LeaderList = {Batter("FIRST", 4), Batter("SECOND", 4), Batter("THIRD", 6)};
  SortLeaderList(BattingLeaderValue, NamedQualified);
  EXPECT_EQ(Order(), (std::vector<std::string>{"THIRD", "SECOND", "FIRST"}));
}

TEST(LeaderPositionGroups, MatchTheirPositions) {
  struct Case {
    uint8_t position, group;
    int matches;
  };
  // Up to 15 a group can be a position itself, as 4 matches 4 but not 5. The codes 20, 21, 254 and
  // 255 stand for sets instead: 20 takes 13 and 15 but not 14, and 255 takes 6 but not 0.
  const Case cases[] = {{13, 20, 1}, {14, 20, 0}, {12, 21, 1}, {2, 21, 0}, {0, 255, 0}, {6, 255, 1},
                        {0, 254, 1}, {4, 4, 1},   {5, 4, 0},   {15, 20, 1}, {10, 21, 1}};
  for (const Case& c : cases)
    EXPECT_EQ(PlayerMatchesPosition(NamedPlayer("P", c.position), c.group), c.matches)
        << int(c.position) << " in " << int(c.group);
}

TEST(LeaderCategories, TitlesAndTextsFollowTheirKind) {
  PlayerRecord p = NamedPlayer("P", 0);
  // Innings are stored as one number whose last digit counts the extra outs, so 1502 is 150
  // innings and two outs. The sort key stays the raw number; only the text gets the point.
  p.inningsPitched.set(1502);
  char text[32] = {};
  EXPECT_EQ(PitchingLeaderValue(p, 0, 2, text), 1502u);
  EXPECT_STREQ(text, "150.2");
  EXPECT_STREQ(LeaderCategoryTitle(kLeaderBatting, 32), "PA");
  EXPECT_STREQ(LeaderCategoryTitle(kLeaderPitching, 34), "FA");
  // Column 6 is the last fielding category. Column 7 lies past the end and must give an empty
  // title.
  EXPECT_STREQ(LeaderCategoryTitle(kLeaderFielding, 6), "PB");
  EXPECT_STREQ(LeaderCategoryTitle(kLeaderFielding, 7), "");
}

TEST(SituationalLeaders, QualifyAboveTheSituationsThresholdAndCountComplementsFromTheSeason) {
  PlayerRecord batter = NamedPlayer("B", 6);
  // Season totals are 100 + 150 = 250 at-bats and 20 + 40 = 60 hits. The road figures are what
  // remains after home: 250 - 81 = 169 and 60 - 25 = 35.
  SetPair(batter.atBats, 100, 150);
  SetPair(batter.hits, 20, 40);
  batter.situationAtBats[1].set(41);
  batter.situationAtBats[8].set(81);
  batter.situationHits[8] = 25;
  struct Case {
    uint8_t situation;
    uint16_t mayAtBats;
    bool qualified;
    uint32_t atBats, hits;
  };
  // The threshold is exclusive: 41 qualifies in May and 40 does not. The home and road cases keep
  // May at 40, so their qualification cannot come from May.
  const Case cases[] = {
      {1, 41, true, 41, 0},     // May: above 40
      {1, 40, false, 40, 0},
      {8, 40, true, 81, 25},    // home
      {11, 40, true, 169, 35},  // road: the season less home, qualified by the home at-bats
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.situation));
    SituationIndex = c.situation;
    batter.situationAtBats[1].set(c.mayAtBats);
    char text[32] = {};
    EXPECT_EQ(QualifiesInSituation(batter), c.qualified);
    EXPECT_EQ(BattingSituationValue(batter, 0, 2, text), c.atBats);
    EXPECT_EQ(BattingSituationValue(batter, 1, 2, text), c.hits);
  }
  // There is no fixture here to reset the global.
  SituationIndex = 0;
}

class StatisticalLeadersTest : public ScreenAreaTest {
 protected:
  void LeaveThroughTheMenu(uint32_t poll) {
    Script().At(poll).MoveTo(200, 10).LeftDown().At(poll + 4).MoveTo(200, 27 + 25 * 4 + 12).LeftUp();
  }
};

TEST_F(StatisticalLeadersTest, TheScreenListsTheMostAtBatsOfTheSimulatedSeasonFirst) {
  CurrentUniverse->currentDay.set(20);
  // Nobody has batted this season but three batters, one of the second league.
  std::vector<std::pair<PlayerRecord*, uint16_t>> chosen;
  // Block 1 holds the figures of the season being tested, while block 0 tells whether the slot is
  // used and whether the player pitches. Every cached team has its at-bats cleared before the slot
  // check, so only the chosen three can lead. One batter each comes from slots 0, 2 and 30, with
  // 100, 150 and 200 at-bats.
  for (int slot = 0; slot < 60; ++slot) {
    TeamRecord* team = CachedTeam(slot);
    if (team == nullptr) continue;
    for (int k = 0; k < kPlayersPerBlock; ++k) team->blocks[1].players[k].atBats = SplitPair{};
    for (int k = 0; k < kPlayersPerBlock && chosen.size() < 3; ++k) {
      if (!IsSlotInUse(team->blocks[0].players[k]) || IsPitcher(team->blocks[0].players[k])) continue;
      if (slot != 0 && slot != 2 && slot != 30) break;
      chosen.push_back({&team->blocks[1].players[k], static_cast<uint16_t>(100 + 50 * chosen.size())});
      break;
    }
  }
  ASSERT_EQ(chosen.size(), 3u);
  for (auto& [player, atBats] : chosen) SetPair(player->atBats, 0, atBats);
  // Has to exist before the screen runs, as it is the only record of what was drawn; the list
  // itself is already gone afterwards.
  ScopedTextRecorder drawn;
  LeaveThroughTheMenu(Script().Polls() + 40);
  EXPECT_EQ(FrontendServiceTable().runLeadersScreens(), kStandings);
  const auto first = [&](int row) {
    // The row's line, not a pull-down's entry drawn over it on the way out.
    for (const std::string& line : drawn.LinesIn(23, 94 + 14 * row, 577, 13))
      if (std::isdigit(static_cast<unsigned char>(line[0]))) return line;
    return std::string();
  };
  // The batters were chosen in rising order, so row 0 expects chosen[2] with 200 and row 2 expects
  // chosen[0] with 100.
  for (int row = 0; row < 3; ++row) {
    char name[32] = {};
    FormatPlayerShortName(*chosen[2 - row].first, name);
    std::string upper = name;
    for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    EXPECT_TRUE(first(row).starts_with(std::to_string(row + 1) + " " + upper)) << first(row);
    // The spaces on both sides keep the number from matching inside a longer one.
    EXPECT_NE(first(row).find(" " + std::to_string(chosen[2 - row].second) + " "), std::string::npos) << first(row);
  }
  EXPECT_TRUE(LeaderList.empty()) << "the list is freed when the screen is left";
}

TEST_F(StatisticalLeadersTest, APlayerOfNoLeagueTeamHasEmptyTeamCells) {
  Leaders = LeaderSettings{};
  const auto abbreviation = [](uint8_t code) {
    LeaderList = {NamedPlayer("P", 6)};
    LeaderList[0].teamCode = code;
    CellAttributes a;
    char text[kCellTextSize] = {};
    LeaderEntryCell(0, 2, a, text);
    return std::string(text);
  };
  // A valid code first, to prove that the cell does show an abbreviation and the empty results
  // below mean something.
  EXPECT_EQ(abbreviation(kSecondLeagueBit | 3), FieldString(SecondLeague->teamAbbreviations[3]));
  for (uint8_t stray : {30, 64, 95, 253, 255}) EXPECT_EQ(abbreviation(stray), "") << int(stray);
  LeaderList = {};
}

TEST_F(StatisticalLeadersTest, SitStatsAndAMenuChoiceLeadOnOrOut) {
  const uint32_t poll = Script().Polls();
  // SIT STATS ends the first screen and the menu choice, 60 polls later, ends the second. Both
  // happen within one RunLeadersScreens call, which goes on between the two screens and hands back
  // only the menu's result.
  ClickControl(poll + 40, {kStatisticalLeadersScreen, 40});
  LeaveThroughTheMenu(poll + 100);
  EXPECT_EQ(RunLeadersScreens(), kStandings);
}

// The last text drawn inside the rectangle: what it shows once the screen is left.
std::string LastTextIn(const ScopedTextRecorder& drawn, int left, int top, int width, int height) {
  std::string last;
  // Texts are kept in drawing order, so the last match is the one left visible. Only a text's
  // starting point is tested, with the right and bottom edges excluded.
  for (const DrawnText& t : drawn.texts())
    if (!t.text.empty() && t.x >= left && t.x < left + width && t.y >= top && t.y < top + height) last = t.text;
  return last;
}

// Three batters with home at-bats of the simulated season, all above the threshold of
// 80: HOME and LEAST list them fewest first, ahead of everybody who does not qualify.
TEST_F(StatisticalLeadersTest, SituationalLeadersListTheChosenSituationWithQualifiedPlayersFirst) {
  constexpr uint32_t kLeast = 20, kHome = 41, kRegStats = 22;
  // Deliberately out of order, so that the expected rows differ from the order in which the
  // batters are picked.
  constexpr uint16_t kHomeAtBats[] = {150, 90, 120};
  std::vector<PlayerRecord*> chosen;
  for (int slot = 0; slot < 60; ++slot) {
    TeamRecord* team = CachedTeam(slot);
    if (team == nullptr) continue;
    for (int k = 0; k < kPlayersPerBlock; ++k) {
      PlayerRecord& season = team->blocks[1].players[k];
      // Cleared for every player, so that nobody but the chosen three can pass the threshold.
      for (auto& atBats : season.situationAtBats) atBats.set(0);
      if (chosen.size() < 3 && IsSlotInUse(team->blocks[0].players[k]) && !IsPitcher(team->blocks[0].players[k]) &&
          (slot == 0 || slot == 30) && IsSlotInUse(season)) {
        season.situationAtBats[8].set(kHomeAtBats[chosen.size()]);
        chosen.push_back(&season);
      }
    }
  }
  ASSERT_EQ(chosen.size(), 3u);
  SituationIndex = 0;
  ScopedTextRecorder drawn;
  const uint32_t poll = Script().Polls();
  ClickControl(poll + 40, {kSituationalLeadersScreen, kHome});
  ClickControl(poll + 80, {kSituationalLeadersScreen, kLeast});
  ClickControl(poll + 120, {kSituationalLeadersScreen, kRegStats});
  EXPECT_EQ(RunScreen(kSituationalLeadersScreen), kShowStatisticalLeaders);
  // The situation buttons start at control 33, so HOME, control 41, selects 41 - 33 = 8. The
  // choice outlasts the screen, hence the reset at the end.
  EXPECT_EQ(SituationIndex, 8);
  // Fewest first among the qualified: 90, 120, 150.
  for (int row = 0; row < 3; ++row) {
    // Maps rows to picks: row 0 is chosen[1] with 90, row 1 is chosen[2] with 120, row 2 is
    // chosen[0] with 150.
    const PlayerRecord& batter = *chosen[row == 0 ? 1 : row == 1 ? 2 : 0];
    char name[32] = {};
    FormatPlayerShortName(batter, name);
    std::string upper = name;
    for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    const int top = 92 + 14 * row;
    // The rows are drawn again after each click, so earlier names remain in the record and only
    // the last text in the cell counts.
    EXPECT_EQ(LastTextIn(drawn, 210, top, 123, 13), upper) << row;
    EXPECT_EQ(LastTextIn(drawn, 395, top, 29, 13), std::to_string(batter.situationAtBats[8].get())) << row;
  }
  EXPECT_TRUE(LeaderList.empty()) << "the list is freed when the screen is left";
  SituationIndex = 0;
}

}  // namespace
}  // namespace vexo::testing
