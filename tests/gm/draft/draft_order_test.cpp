/*
 * Checks BuildDraftOrder, which turns the participation bytes, the players left and the order mode
 * of CurrentDraftState into a table of rounds. Draft sets those inputs and the random seed, builds
 * the order and returns the rows it let draft; Round then reads the table back for comparison. The
 * state is global, so the fixture clears it on both sides of a test. The last test covers
 * SetDefaultDraftSlots, which needs no draft state.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <set>
#include <string>
#include <vector>

#include "gm/draft/draft_fixture.h"
#include "main/data/random.h"
#include "main/gm/draft/draft_state.h"

namespace vexo::testing {
namespace {

class DraftOrderTest : public ::testing::Test {
 protected:
  void SetUp() override { CurrentDraftState = {}; }
  void TearDown() override { CurrentDraftState = {}; }

  // Rows 1, 3, 5, ... draft (every row when more than 30 do).
  std::set<int> Draft(int teams, int32_t players, uint8_t mode) {
    // One test calls Draft several times, so rows left drafting by the previous call have to be
    // cleared first.
    std::fill(std::begin(CurrentDraftState.participation), std::end(CurrentDraftState.participation), kNotDrafting);
    std::set<int> rows;
    for (int t = 0; t < teams; ++t) {
      // The odd rows end at 2 x 29 + 1 = 59, the last row, so a 31st team would fall outside the
      // table.
      const int row = teams > 30 ? t : 2 * t + 1;
      CurrentDraftState.participation[row] = t % 2 ? kUserDrafts : kComputerDrafts;
      rows.insert(row);
    }
    CurrentDraftState.playersLeft.set(players);
    CurrentDraftState.orderMode = mode;
    SeedRandom(11);
    BuildDraftOrder();
    return rows;
  }

  std::vector<int> Round(int r, int places) const {
    const uint8_t* round = CurrentDraftState.order[r];
    return std::vector<int>(round, round + places);
  }
};

TEST_F(DraftOrderTest, RoundsHoldThePoolAndEveryRoundPlacesEachDraftingRowOnce) {
  struct Case {
    std::string what;
    int teams;
    int32_t players;
    uint8_t mode;
    int rounds, lastRoundPicks;
  };
  // Rounds are the pool divided by the teams, rounded up: 50 = 8 x 6 + 2 gives 9 rounds with 2
  // picks in the last. The remainder is kept under the cap of 40 too, as 2,005 players for 10
  // teams show.
  const std::vector<Case> cases = {
      {"28 teams of 40", 28, 1120, kSameOrder, 40, 0},
      {"50 players, 6 teams", 6, 50, kRandomOrder, 9, 2},
      {"capped at 40 rounds", 10, 2000, kReversedOrder, 40, 0},
      {"capped, last round short", 10, 2005, kSameOrder, 40, 5},
      {"every row drafts", 60, 130, kRandomOrder, 3, 10},
      {"no players", 5, 0, kSameOrder, 0, 0},
      {"no drafting rows", 0, 40, kSameOrder, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::set<int> rows = Draft(c.teams, c.players, c.mode);
    const DraftState& s = CurrentDraftState;
    EXPECT_EQ(s.draftingTeams, c.teams);
    EXPECT_EQ(s.rounds, c.rounds);
    EXPECT_EQ(s.lastRoundPicks, c.lastRoundPicks);
    for (int r = 0; r < kMaxDraftRounds; ++r) {
      const bool last = r == c.rounds - 1;
      // Rounds past the last expect no picks, so the loop also proves that the unused part of the
      // table is empty.
      const int picks = r >= c.rounds ? 0 : last && c.lastRoundPicks ? c.lastRoundPicks : c.teams;
      const std::vector<int> placed = Round(r, picks);
      const std::set<int> distinct(placed.begin(), placed.end());
      EXPECT_EQ(distinct.size(), placed.size()) << "round " << r + 1;
      EXPECT_TRUE(std::includes(rows.begin(), rows.end(), distinct.begin(), distinct.end())) << "round " << r + 1;
      // A short last round can hold just a part of the rows, so equality is asked of full rounds
      // alone.
      if (picks == c.teams) {
        EXPECT_EQ(distinct, rows) << "round " << r + 1;
      }
      for (int place = picks; place < kDraftRows; ++place)
        ASSERT_EQ(s.order[r][place], kEmptyOrderPlace) << "round " << r + 1 << " place " << place;
    }
  }
}

TEST_F(DraftOrderTest, LaterRoundsRepeatReverseOrRedrawTheFirst) {
  // 60 players for 12 teams make 5 full rounds, so rounds 0 to 4 can be compared over 12 places.
  Draft(12, 60, kSameOrder);
  for (int r = 1; r < 5; ++r) EXPECT_EQ(Round(r, 12), Round(0, 12));

  Draft(12, 60, kReversedOrder);
  std::vector<int> reversed = Round(0, 12);
  std::reverse(reversed.begin(), reversed.end());
  EXPECT_EQ(Round(1, 12), reversed);
  EXPECT_EQ(Round(2, 12), Round(0, 12));

  Draft(12, 60, kRandomOrder);
  // A redraw may repeat the first order by chance, so one differing round is enough.
  int redrawn = 0;
  for (int r = 1; r < 5; ++r) redrawn += Round(r, 12) != Round(0, 12);
  EXPECT_GT(redrawn, 0);
}

TEST(DraftSlotsTest, DefaultSlotsSeatPitchersFirstAndBattersFromSlot16) {
  TeamHeader header{};
  SetDefaultDraftSlots(header);
  // Comparing raw bytes at fixed offsets ties the test to the header's layout as well as to the
  // values.
  const auto* bytes = reinterpret_cast<const uint8_t*>(&header);
  struct Byte {
    std::size_t offset;
    uint8_t value;
  };
  const Byte expected[] = {
      {113, 0},  {117, 4},  {235, 10}, {240, 15}, {241, 31},  {249, 39},  {135, 16}, {142, 23},
      {143, 0},  {152, 0},  {161, 24}, {170, 24}, {171, 1},   {178, 8},   {179, 0},  {188, 0},
      {197, 9},  {206, 9},  {207, 25}, {212, 30}, {213, 24},  {220, 24},  {227, 255}, {234, 255},
  };
  for (const Byte& b : expected) EXPECT_EQ(bytes[b.offset], b.value) << "header +" << b.offset;
}

}  // namespace
}  // namespace vexo::testing
