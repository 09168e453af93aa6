/*
 * Checks the texts of a box score by building small games in memory and formatting one cell at a
 * time, without opening a screen. A BoxGame holds a zeroed game record and two teams; the tests
 * enter players and innings into it, build the batter or pitcher lists, and call the cell
 * formatters, whose output Text turns into a string. The last tests load the stock universe
 * instead and depend on the order in which a roster change is stored, saved and loaded again.
 */
#include "main/screens/league/box_score_texts.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "data/player_fixture.h"
#include "main/base/le.h"
#include "frontend/frontend_fixture.h"
#include "main/data/team_files.h"
#include "main/data/universe_save.h"
#include "main/gm/free_agents.h"

namespace vexo {
namespace {

constexpr int kVisitors = 0, kHome = 1;

struct BoxGame {
  std::unique_ptr<GameRecord> game = std::make_unique<GameRecord>();
  std::unique_ptr<TeamRecord> home = std::make_unique<TeamRecord>();
  std::unique_ptr<TeamRecord> visitors = std::make_unique<TeamRecord>();

  BoxGame() {
    std::memset(game.get(), 0, sizeof(GameRecord));
    std::memset(home.get(), 0, sizeof(TeamRecord));
    std::memset(visitors.get(), 0, sizeof(TeamRecord));
    std::strcpy(home->header.teamName, "HOMETOWN");
    std::strcpy(home->header.abbreviation, "hom");
    std::strcpy(visitors->header.teamName, "VISITORS");
    std::strcpy(visitors->header.abbreviation, "VIS");
    // 255 means that there is no such pitcher. The zero left by memset would name the player in
    // slot 0.
    game->state.pitcherOfRecord[0] = game->state.pitcherOfRecord[1] = 255;
    game->state.savePitcher[0] = game->state.savePitcher[1] = 255;
  }
  TeamRecord& Team(int side) { return side == kHome ? *home : *visitors; }
  // A player who took part: batting spot, order of appearance in it, position played.
  void Enter(int side, int slot, const char* first, const char* last, int spot, int order, uint8_t position) {
    PlayerRecord& p = Team(side).blocks[kHistoricalBlock].players[slot];
    std::strcpy(p.firstName, first);
    std::strcpy(p.lastName, last);
    game->state.playedFlags[side][slot] = 1;
    // The high four bits hold the order of appearance, from 1, and the low four the batting spot,
    // from 0: the second man in spot 1 is stored as 0x21.
    game->state.boxOrder[side][slot] = static_cast<uint8_t>(order << 4 | spot);
    game->state.boxPosition[side][slot] = position;
  }
  // Runs per inning of one side; the line score keeps totals after each inning.
  void Innings(int side, std::initializer_list<int> runs) {
    int total = 0, k = 0;
    // Index 0 is kept for the final total, so the innings start at index 1. Runs of 1 and 1 are
    // stored as 1 and 2, with 2 again at index 0.
    for (int r : runs) game->lineScore.runs[side][++k] = static_cast<uint8_t>(total += r);
    game->lineScore.runs[side][0] = static_cast<uint8_t>(total);
    game->state.runs[side] = static_cast<uint8_t>(total);
  }
};

std::string Text(auto format) {
  char text[64];
  // Filled with x first, so a formatter that does not close its text with a zero leaves stray
  // letters behind and fails the comparison.
  std::memset(text, 'x', sizeof text);
  format(std::span<char>(text));
  return text;
}

std::string LineScore(BoxGame& b, int side) {
  std::string row;
  // Column 0 is the team's name, so the runs start at 1. A bar closes each cell, which keeps blank
  // cells visible in the expected strings.
  for (unsigned c = 1; c < kLineScoreColumns; ++c) {
    row += Text([&](auto out) { FormatLineScoreCell(*b.game, side, b.Team(side), c, out); });
    row += '|';
  }
  return row;
}

// The slot numbers do not rise with the batting order, so a list in slot order would fail. Slots
// 3, 9 and 7 share spot 1 and follow their appearances 1, 2 and 3. With a designated hitter the
// pitcher is left out, though his record gives him a spot.
TEST(BoxScoreListTest, BattersBySpotThenAppearanceWithStartersMarked) {
  BoxGame b;
  b.Enter(kHome, 5, "Al", "Lead", 0, 1, 8);
  b.Enter(kHome, 3, "Bo", "Second", 1, 1, 4);
  b.Enter(kHome, 9, "Cy", "Pinch", 1, 2, 10);
  b.Enter(kHome, 7, "Di", "Runner", 1, 3, 11);
  b.Enter(kHome, 1, "Ed", "Arm", 8, 1, 0);
  for (uint8_t dh : {0, 1}) {
    SCOPED_TRACE(dh);
    b.game->state.designatedHitter = dh;
    BoxList list;
    BuildBatterBoxList(*b.game, kHome, list);
    std::vector<uint8_t> want = {5 | kStarterBit, 3 | kStarterBit, 9, 7};
    if (dh == 0) want.push_back(1 | kStarterBit);
    ASSERT_EQ(list.count, static_cast<int>(want.size()));
    EXPECT_TRUE(std::equal(want.begin(), want.end(), list.entries.begin()));
    EXPECT_EQ(list.entries[list.count], kBoxListEnd);
    // The lookup goes by slot and passes over the starter bit: slot 1 is found although its entry
    // is 1 | kStarterBit.
    EXPECT_EQ(IsInBoxList(list, 1), dh == 0);
    EXPECT_TRUE(IsInBoxList(list, 9));
    EXPECT_FALSE(IsInBoxList(list, 0));
  }
  BoxList visitors;
  BuildBatterBoxList(*b.game, kVisitors, visitors);
  EXPECT_EQ(visitors.count, 0);
}

// Nobody is entered as third in the pitcher's spot, yet the man who came fourth still follows the
// second. The player in slot 4 is left out because he played position 6.
TEST(BoxScoreListTest, PitchersInOrderOfAppearancePassingOverGaps) {
  BoxGame b;
  b.Enter(kVisitors, 12, "Ed", "Third", 8, 4, 0);
  b.Enter(kVisitors, 2, "Fi", "Starter", 8, 1, 0);
  b.Enter(kVisitors, 20, "Gu", "Second", 8, 2, 0);
  b.Enter(kVisitors, 4, "Ha", "Fielder", 3, 2, 6);
  BoxList list;
  BuildPitcherBoxList(*b.game, kVisitors, list);
  ASSERT_EQ(list.count, 3);
  EXPECT_EQ(list.entries[0], 2);
  EXPECT_EQ(list.entries[1], 20);
  EXPECT_EQ(list.entries[2], 12);
}

// An entry without kStarterBit gets one leading space. Position code 0 is printed as P, 8 as RF,
// 10 as PH and 11 as PR.
TEST(BoxScoreRowsTest, BatterNamesIndentSubstitutesAndShowThePositionPlayed) {
  BoxGame b;
  b.Enter(kHome, 5, "Al", "Lead", 0, 1, 8);
  b.Enter(kHome, 9, "Cy", "Pinch", 0, 2, 10);
  b.Enter(kHome, 7, "Di", "Runner", 0, 3, 11);
  b.Enter(kHome, 1, "Ed", "Arm", 8, 1, 0);
  const struct {
    uint8_t entry;
    const char* want;
  } cases[] = {{5 | kStarterBit, "AL LEAD (RF)"}, {9, " CY PINCH (PH)"}, {7, " DI RUNNER (PR)"},
               {1 | kStarterBit, "ED ARM (P)"}};
  for (const auto& c : cases) {
    EXPECT_EQ(Text([&](auto out) { FormatBatterBoxCell(*b.game, kHome, *b.home, c.entry, kBatterName, out); }), c.want);
  }
}

TEST(BoxScoreRowsTest, BatterCountsAddBothHandsAndTotalsCountErrorsOfListedBattersOnly) {
  BoxGame b;
  b.Enter(kHome, 5, "Al", "Lead", 0, 1, 8);
  b.Enter(kHome, 1, "Ed", "Arm", 8, 1, 0);
  b.game->state.designatedHitter = 1;
  SideBlock& s = b.game->sides[kHome];
  // The second index splits a count by hand, and the cells add the two: 3 + 1 gives the batter 4
  // at-bats, and the pitcher's 2 bring the total to 6.
  s.atBats[5][0] = 3, s.atBats[5][1] = 1, s.atBats[1][0] = 2;
  s.runs[5] = 2, s.stolenBases[5] = 1;
  s.fieldingErrors[5][1] = 1, s.fieldingErrors[1][0] = 2;
  BoxList list;
  BuildBatterBoxList(*b.game, kHome, list);
  const auto cell = [&](uint8_t entry, unsigned column) {
    return Text([&](auto out) { FormatBatterBoxCell(*b.game, kHome, *b.home, entry, column, out); });
  };
  const auto total = [&](unsigned column) {
    return Text([&](auto out) { FormatBatterTotalsCell(*b.game, kHome, list, column, out); });
  };
  EXPECT_EQ(cell(5 | kStarterBit, kBatterAtBats), "4");
  EXPECT_EQ(cell(5 | kStarterBit, kBatterRuns), "2");
  EXPECT_EQ(cell(5 | kStarterBit, kBatterHomeRuns), "0");
  EXPECT_EQ(total(kBatterAtBats), "6");  // the pitcher's at-bats count, though he is not listed
  EXPECT_EQ(total(kBatterErrors), "1");  // his errors do not
  EXPECT_EQ(total(kBatterStolenBases), "1");
  EXPECT_EQ(total(kBatterName), "");
}

// An amount is stored as innings times ten plus thirds, so the last digit carries at 3. 52 + 21 is
// 5 2/3 and 2 1/3 innings, which makes 80; 2 + 2 is four thirds, which makes 11.
TEST(BoxScoreRowsTest, InningsPitchedAddUpInThirds) {
  const struct {
    uint32_t a, b, sum;
  } cases[] = {{52, 21, 80}, {80, 10, 90}, {2, 2, 11}, {1, 1, 2}, {0, 0, 0}, {12, 22, 41}};
  for (const auto& c : cases) EXPECT_EQ(AddInningsPitched(c.a, c.b), c.sum) << c.a << "+" << c.b;

  BoxGame b;
  b.Enter(kVisitors, 2, "Fi", "Starter", 8, 1, 0);
  SideBlock& s = b.game->sides[kVisitors];
  // Slot 2 alone is entered as having played, yet the totals take in slots 3 and 4 as well: 52 +
  // 21 + 10 gives 90, shown as 9.0.
  s.inningsPitched[2] = 52, s.inningsPitched[3] = 21, s.inningsPitched[4] = 10;
  s.walksAllowed[2][0] = 1, s.walksAllowed[3][1] = 2;
  const auto total = [&](unsigned column) {
    return Text([&](auto out) { FormatPitcherTotalsCell(*b.game, kVisitors, column, out); });
  };
  EXPECT_EQ(total(kPitcherInnings), "9.0");
  EXPECT_EQ(total(kPitcherWalks), "3");
  EXPECT_EQ(Text([&](auto out) { FormatPitcherBoxCell(*b.game, kVisitors, *b.visitors, 2, kPitcherInnings, out); }),
            "5.2");
  EXPECT_EQ(Text([&](auto out) { FormatPitcherBoxCell(*b.game, kVisitors, *b.visitors, 2, kPitcherName, out); }),
            "FI STARTER");
}

// A cell is the difference between two running totals: home totals of 1 after eight innings and 3
// after nine give the walk-off's 2. The tenth column adds up the runs after the ninth, 0 + 0 + 2 =
// 2 for the visitors in twelve innings, and stays blank without extra innings.
TEST(BoxScoreLineScoreTest, InningsExtraInningsAndTheUnneededHomeNinth) {
  const struct {
    const char* name;
    std::initializer_list<int> visitors, home;
    int last;
    const char* wantVisitors;
    const char* wantHome;
  } cases[] = {
      {"home leads after eight and a half", {0, 1, 0, 0, 0, 0, 0, 0, 0}, {2, 0, 0, 0, 0, 0, 0, 1}, 9,
       "0|1|0|0|0|0|0|0|0||", "2|0|0|0|0|0|0|1|-||"},
      {"walk-off in the ninth", {1, 0, 0, 0, 0, 0, 0, 0, 1}, {0, 0, 0, 0, 0, 0, 0, 1, 2}, 9,
       "1|0|0|0|0|0|0|0|1||", "0|0|0|0|0|0|0|1|2||"},
      {"twelve innings", {0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 2}, {0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0}, 12,
       "0|0|0|0|0|0|0|0|1|2|", "0|0|0|0|0|0|0|1|0|0|"},
      {"in the fourth", {3, 0, 0, 2}, {0, 1, 1}, 4, "3|0|0|2|||||||", "0|1|1|0|||||||"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    BoxGame b;
    b.Innings(kVisitors, c.visitors);
    b.Innings(kHome, c.home);
    // Where the home side was given no runs for this inning, its stored total is still 0. With the
    // home side ahead in the ninth that cell becomes a dash, and in the fourth it is a 0; innings
    // beyond this one are blank.
    b.game->state.inning = static_cast<uint8_t>(c.last);
    EXPECT_EQ(LineScore(b, kVisitors), c.wantVisitors);
    EXPECT_EQ(LineScore(b, kHome), c.wantHome);
  }
}

TEST(BoxScoreFactsTest, ScoreLineRecordAndGameFacts) {
  BoxGame b;
  b.Innings(kVisitors, {0, 3});
  b.Innings(kHome, {1, 1});
  b.game->lineScore.hits[kHome][0] = 7;
  b.Enter(kVisitors, 2, "Fi", "Winner", 8, 1, 0);
  b.Enter(kVisitors, 6, "Sa", "Closer", 8, 2, 0);
  b.Enter(kHome, 3, "Lo", "Loser", 8, 1, 0);
  b.game->state.pitcherOfRecord[kVisitors] = 2;
  b.game->state.pitcherOfRecord[kHome] = 3;
  b.game->state.savePitcher[kVisitors] = 6;
  b.game->state.gameTime.set(1005);
  b.game->state.attendance.set(31204);
  b.game->state.nightGame = 1;

  EXPECT_EQ(Text([&](auto out) { FormatBoxScoreLine(*b.game, *b.home, *b.visitors, out); }), "HOM 2, VIS 3");
  EXPECT_EQ(Text([&](auto out) { FormatRunsHitsErrorsCell(*b.game, kHome, 1, out); }), "7");
  EXPECT_EQ(Text([&](auto out) { FormatHomeTeamLine(*b.game, *b.home, out); }), "HOMETOWN (N)");
  EXPECT_EQ(Text([&](auto out) { FormatLineScoreCell(*b.game, kHome, *b.home, 0, out); }), "HOMETOWN");

  // Nothing of the result before the game is over.
  EXPECT_EQ(Text([&](auto out) { FormatGameTime(*b.game, out); }), "");
  EXPECT_EQ(Text([&](auto out) { FormatAttendance(*b.game, out); }), "");
  EXPECT_EQ(FindPitchersOfRecord(*b.game, *b.home, *b.visitors).winner[0], '\0');

  b.game->state.gameOver = 1;
  EXPECT_EQ(Text([&](auto out) { FormatGameTime(*b.game, out); }), "10:05");
  EXPECT_EQ(Text([&](auto out) { FormatAttendance(*b.game, out); }), "31,204");
  // The visitors lead 3 to 2, so their pitcher of record is the winner and the home side's the
  // loser. These names come out as stored, not in capitals as in the box cells.
  const PitchersOfRecord record = FindPitchersOfRecord(*b.game, *b.home, *b.visitors);
  EXPECT_STREQ(record.winner.data(), "Fi Winner");
  EXPECT_STREQ(record.loser.data(), "Lo Loser");
  EXPECT_STREQ(record.save.data(), "Sa Closer");

  b.game->state.savePitcher[kVisitors] = 255;
  EXPECT_STREQ(FindPitchersOfRecord(*b.game, *b.home, *b.visitors).save.data(), "");
}

// The last two digits are minutes and the rest are hours, so the value is not a plain count of
// minutes: 245 is 2:45, and 45 gets a zero for its hour.
TEST(BoxScoreFactsTest, TimeOfGameKeepsTwoDigitsOfMinutes) {
  const struct {
    uint16_t value;
    const char* want;
  } cases[] = {{245, "2:45"}, {1005, "10:05"}, {45, "0:45"}, {300, "3:00"}, {0, "0:00"}};
  for (const auto& c : cases) EXPECT_EQ(Text([&](auto out) { FormatTimeOfGame(c.value, out); }), c.want);
}

// The stock universe as main loads it, with a finished game at the first league's team 0.
class BoxScoreTeamTest : public testing::LoadedUniverseTest {
 protected:
  static constexpr int kHomeSlot = 0;

  // The home batter in the slot as the box score names him, the team taken as the page
  // takes it.
  std::string HomeBatterName(uint8_t slot) {
    BoxGame b;
    // Replaces the made-up home team of BoxGame with the real one. The three entries below then
    // make the slot a starter in right field, whoever holds it.
    CopyBoxScoreTeam(FieldString(FirstLeague->teamFileStems[kHomeSlot]), *b.home);
    b.game->state.playedFlags[kHome][slot] = 1;
    b.game->state.boxOrder[kHome][slot] = 0x10;
    b.game->state.boxPosition[kHome][slot] = 8;
    return Text([&](auto out) { FormatBatterBoxCell(*b.game, kHome, *b.home, slot | kStarterBit, kBatterName, out); });
  }

  static uint8_t SlotNamed(const TeamRecord& team, const char* lastName) {
    for (uint8_t slot = 0; slot < kPlayersPerBlock; ++slot)
      if (std::strcmp(team.historicalBlock().players[slot].lastName, lastName) == 0) return slot;
    // One past the last slot means that the name was not found, so a caller has to check the
    // result before using it as an index.
    return kPlayersPerBlock;
  }
};

// A general-manager day's signing lives in the TeamCache until the save: the box score of
// that day's game names him before the save as after it and a new start.
TEST_F(BoxScoreTeamTest, ARosterMoveIsNamedTheSameBeforeAndAfterTheSave) {
  auto team = std::make_unique<TeamRecord>();
  // This is a copy, so the signing below reaches the cache only through StoreTeamInCache.
  ASSERT_EQ(CopyTeamFromCache(kHomeSlot, *team), 1);
  team->header.userManaged = 1;
  auto franchise = std::make_unique<FranchiseBlock>();
  std::memset(franchise.get(), 0, sizeof(FranchiseBlock));
  // The newcomer is put at place 0 of each block of the pool, the place SignPoolPlayer is asked to
  // sign from.
  for (auto& block : franchise->freeAgentPool.blocks) block[0] = testing::NamedPlayer("NEWCOMER", 8, "NED");
  ASSERT_TRUE(SignPoolPlayer(*franchise, *team, 0));
  ASSERT_TRUE(StoreTeamInCache(*team));
  TeamCache.changed = true;
  const uint8_t slot = SlotNamed(*team, "NEWCOMER");
  ASSERT_LT(slot, kPlayersPerBlock);

  const std::string before = HomeBatterName(slot);
  FileFailure failure;
  ASSERT_TRUE(SaveLoadedUniverse({}, failure)) << DescribeFileFailure(failure);
  // Loading the cache again replaces what was in memory, so the second name has to come from what
  // the save wrote.
  LoadTeamCache();  // a new start
  EXPECT_EQ(before, "NED NEWCOMER (RF)");
  EXPECT_EQ(HomeBatterName(slot), before);
}

// A team the cache does not hold is read from its file with the writes held for the
// next save.
TEST_F(BoxScoreTeamTest, ATeamOutsideTheCacheIsReadWithTheWritesHeldForTheSave) {
  auto team = std::make_unique<TeamRecord>();
  ASSERT_EQ(CopyTeamFromCache(kHomeSlot, *team), 1);
  testing::SetName(team->historicalBlock().players[0].lastName, "HELD");
  testing::SetName(team->historicalBlock().players[0].firstName, "HAL");
  ASSERT_TRUE(WriteTeamFileAtNextSave(*team));
  // The new name was set on a copy that was not stored in the cache. With the cache gone, the name
  // can come only from the write held for the next save.
  FreeTeamCache();
  EXPECT_EQ(HomeBatterName(0), "HAL HELD (RF)");
}

}  // namespace
}  // namespace vexo
