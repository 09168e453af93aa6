// The select-a-player list: which players it offers for each kind and game, and the
// pop-up through which the head-to-head screen's New Batter picks a batter.
#include "main/screens/team/player_selection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "main/data/screen_numbers.h"
#include "main/data/team_cache.h"
#include "main/frontend/head_to_head_screen.h"
#include "main/screens/team/player_selection_screen.h"
#include "main/sim/game_record.h"
#include "main/sim/game_setup.h"
#include "main/ui/screen_table.h"
#include "screens/screen_fixture.h"
#include "support/exhibition_game.h"
#include "ui/drawn_text.h"

namespace vexo::testing {
namespace {

// A team whose slot s holds "F<s> L<s>", a pitcher for the slots in `pitchers`; the slots
// in `nameless` have no last name.
std::unique_ptr<TeamRecord> Team(const std::vector<int>& pitchers, const std::vector<int>& nameless = {}) {
  auto team = std::make_unique<TeamRecord>();
  // The zeroed record also ends the names: three bytes hold "L7" with its terminator but only the
  // letters of "L12", whose end is the zero byte that follows.
  std::memset(team.get(), 0, sizeof(TeamRecord));
  for (int s = 0; s < kPlayersPerBlock; ++s) {
    PlayerRecord& p = team->historicalBlock().players[s];
    std::memcpy(p.lastName, ("L" + std::to_string(s)).c_str(), 3);
    std::memcpy(p.firstName, ("F" + std::to_string(s)).c_str(), 3);
    // Everyone starts as a non-pitcher, so only the slots in `pitchers` can appear in a pitcher
    // list.
    p.position1 = kCatcher;
  }
  for (int s : pitchers) team->historicalBlock().players[s].position1 = kPitcher;
  for (int s : nameless) team->historicalBlock().players[s].lastName[0] = 0;
  return team;
}

// Only the first `count` entries belong to the list, so the rest of the array is left out of
// comparisons.
std::vector<int> Slots(const PlayerSelectionTable& table) { return {table.slots.begin(), table.slots.begin() + table.count}; }

// The batter tests write their line-ups into CurrentGame, so the game record must exist before
// each test body. The teams are locals of the tests and are gone by TearDown, which therefore
// clears GameHomeTeam.
class ListSelectablePlayersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AllocateGameRecord();
    ClearPlayerSelection(table_);
  }
  void TearDown() override {
    FreeGameRecord();
    GameHomeTeam = nullptr;
  }
  PlayerSelectionTable table_;
};

TEST_F(ListSelectablePlayersTest, PitchersAreEveryNamedPitcherInSlotOrder) {
  // The pitchers are given out of order to show that the list follows slot numbers, and 12 is a
  // pitcher without a last name, which leaves 3, 7 and 30.
  auto team = Team({3, 30, 7, 12}, {12});
  EXPECT_EQ(ListSelectablePlayers(kPitcherSelection, *team, table_), 3);
  EXPECT_EQ(Slots(table_), (std::vector<int>{3, 7, 30}));
  EXPECT_STREQ(table_.names[0].data(), "F3 L3");
}

struct BatterCase {
  const char* name;
  std::vector<uint8_t> order;  // nine slots
  std::vector<uint8_t> bench;  // seven slots
  uint8_t limited;             // the game keeps substitutes to the order and the bench
  std::vector<int> expected;   // the first entries
  int count;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in
// failures instead of its raw bytes.
void PrintTo(const BatterCase& c, std::ostream* os) { *os << c.name; }

class BatterListTest : public ListSelectablePlayersTest, public ::testing::WithParamInterface<BatterCase> {};

TEST_P(BatterListTest, OrderThenBenchThenTheRest) {
  const BatterCase& c = GetParam();
  auto home = Team({}, {39});
  GameHomeTeam = home.get();
  // Side 1 is the home team's, and the list reads it because the team passed in is the one
  // GameHomeTeam points to.
  for (int k = 0; k < 9; ++k) CurrentGame->battingOrder[1][k] = c.order[k];
  // 255 marks an empty bench entry. All 22 are filled first, since a case sets only the first
  // seven.
  std::memset(CurrentGame->state.benchList[1], 255, 22);
  for (int k = 0; k < 7; ++k) CurrentGame->state.benchList[1][k] = c.bench[k];
  // For this list the field acts as the limit: nonzero stops after the order and the bench, zero
  // lets the remaining named players follow.
  CurrentGame->state.designatedHitter = c.limited;
  EXPECT_EQ(ListSelectablePlayers(1, *home, table_), c.count);
  const std::vector<int> slots = Slots(table_);
  // A shorter list must end the test here, or the range built next would run past the end of
  // `slots`.
  ASSERT_GE(slots.size(), c.expected.size());
  EXPECT_EQ(std::vector<int>(slots.begin(), slots.begin() + c.expected.size()), c.expected);
  // std::unique only finds equal neighbours, so a sorted copy is checked and `slots` keeps its
  // order.
  std::vector<int> sorted = slots;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(std::unique(sorted.begin(), sorted.end()), sorted.end()) << "a player listed twice";
}

// In the second case 10 players come from the order and bench, and 29 others follow in slot order,
// without the nameless 39: 39 in all. In the third, 255, 200, 40 and 41 name no slot and repeats
// count once, so the order gives 5, 6, 7 and the bench adds 8 and 9.
INSTANTIATE_TEST_SUITE_P(
    Cases, BatterListTest,
    ::testing::Values(
        BatterCase{"Limited", {9, 8, 7, 6, 5, 4, 3, 2, 1}, {20, 21, 255, 255, 255, 255, 255}, 1,
                   {9, 8, 7, 6, 5, 4, 3, 2, 1, 20, 21}, 11},
        BatterCase{"OthersFollowWithoutTheNameless", {9, 8, 7, 6, 5, 4, 3, 2, 1}, {20, 255, 255, 255, 255, 255, 255}, 0,
                   {9, 8, 7, 6, 5, 4, 3, 2, 1, 20, 0, 10, 11}, 39},
        BatterCase{"EmptyDuplicateAndForeignSlotsPassedOver", {5, 255, 5, 200, 6, 6, 255, 7, 40}, {7, 8, 8, 255, 41, 5, 9},
                   1, {5, 6, 7, 8, 9}, 5}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ListSelectablePlayersTest, TheVisitorsListTheirOwnSide) {
  auto home = Team({});
  auto visitors = Team({});
  // The team listed is not GameHomeTeam, so side 0 is read. With the bench empty and the limit
  // set, only the nine in the order remain.
  GameHomeTeam = home.get();
  for (int k = 0; k < 9; ++k) CurrentGame->battingOrder[0][k] = static_cast<uint8_t>(30 + k);
  std::memset(CurrentGame->state.benchList[0], 255, 22);
  CurrentGame->state.designatedHitter = 1;
  EXPECT_EQ(ListSelectablePlayers(1, *visitors, table_), 9);
  EXPECT_EQ(table_.slots[0], 30);
}

// A full roster fills the table to its 40 entries and no further.
TEST_F(ListSelectablePlayersTest, StopsAtFortyEntries) {
  auto home = Team({});
  GameHomeTeam = home.get();
  // Slot 0 stands nine times in the order but is listed once, and slots 1 to 39 follow to make 40.
  // This needs the limit to be off, as the new game record leaves it.
  std::memset(CurrentGame->battingOrder[1], 0, 9);
  std::memset(CurrentGame->state.benchList[1], 255, 22);
  EXPECT_EQ(ListSelectablePlayers(1, *home, table_), 40);
}

class PlayerSelectionScreenTest : public ScreenAreaTest {
 protected:
  void SetUp() override {
    ScreenAreaTest::SetUp();
    StartExhibitionGame();
  }
  void TearDown() override {
    // The game record is released before the base fixture takes down the screen area, the reverse
    // of SetUp.
    FreeGameRecord();
    ScreenAreaTest::TearDown();
  }
};

std::string UpperName(const PlayerRecord& p) {
  // strnlen stops at the field's size, so a name that fills its field without a terminator is
  // still read correctly.
  std::string name = std::string(p.firstName, strnlen(p.firstName, sizeof p.firstName)) + " " +
                     std::string(p.lastName, strnlen(p.lastName, sizeof p.lastName));
  // The cast to unsigned char matters because toupper is undefined for negative values, which
  // accented letters can give where char is signed.
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return name;
}

TEST_F(PlayerSelectionScreenTest, NewBatterPicksTheClickedRowsPlayer) {
  TeamRecord& home = *GameHomeTeam;
  // Row 3 of the pop-up is the fourth in the batting order, as the list starts with the order. The
  // slot is read before the screens run.
  const uint8_t chosen = CurrentGame->battingOrder[1][3];
  // The clicks are queued at rising poll numbers before the screen starts, leaving the pop-up time
  // to open and close between them.
  ClickControl(20, {kHeadToHeadScreen, 16});       // New Batter
  ClickControl(80, {kPlayerSelectionScreen, 3});   // the fourth batter
  ClickControl(120, {kHeadToHeadScreen, 18});      // DONE
  ScopedTextRecorder drawn;
  EXPECT_EQ(ShowHeadToHead(home, *GameVisitingTeam, CurrentGame->battingOrder[1][0], CurrentGame->state.currentPitcher[0]),
            kAccept);
  EXPECT_EQ(SelectedPlayerSlot, chosen);
  const std::string name = UpperName(home.historicalBlock().players[chosen]);
  bool shown = false;
  // The name may also be drawn in the pop-up's list, so only text in the band from 240 to 267
  // counts as the batter's.
  for (const DrawnText& t : drawn.texts()) shown = shown || (t.text == name && t.y >= 240 && t.y < 268);
  EXPECT_TRUE(shown) << name << " not drawn as the batter";
}

TEST_F(PlayerSelectionScreenTest, AnEmptyRowKeepsThePopUp) {
  auto team = Team({2});
  // Had this click closed the pop-up, the later click on row 0 could not have chosen slot 2.
  ClickControl(20, {kPlayerSelectionScreen, 5});  // past the one pitcher: stays
  ClickControl(60, {kPlayerSelectionScreen, 0});
  EXPECT_EQ(SelectPlayerFromTeam(kPitcherSelection, *team), kAccept);
  EXPECT_EQ(SelectedPlayerSlot, 2u);
}

}  // namespace
}  // namespace vexo::testing
