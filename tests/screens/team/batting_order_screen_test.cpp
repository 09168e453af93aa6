// The batting order screen on the stock universe's first team: batters exchanged, a bench
// player brought in or made the first bench player, and what leaving stores.
#include "main/screens/team/batting_order_screen.h"

#include <gtest/gtest.h>

#include <cstring>

#include "main/data/lineups.h"
#include "main/data/screen_numbers.h"
#include "main/data/team_cache.h"
#include "main/screens/team/lineup_exchanges.h"
#include "main/screens/team/team_edit_session.h"
#include "main/ui/screen_runner.h"
#include "screens/screen_fixture.h"

namespace vexo::testing {
namespace {

constexpr uint32_t kStartingDefenseCode = 49;

ScreenControl Order(uint32_t control) { return {kBattingOrderScreen, control}; }

class BattingOrderTest : public ScreenAreaTest {
 protected:
  void SetUp() override {
    ScreenAreaTest::SetUp();
    ASSERT_EQ(CopyTeamFromCache(0, *WorkingTeam), 1);
    PitcherHandShown = 1;
    form_ = ShownLineupForm();
    expected_ = *WorkingTeam;
    bench_ = BuildBenchList(expected_, form_);
    MoveFirstBenchPlayerToFront(expected_, form_, bench_);
    ASSERT_GE(bench_.count, 3);
  }

  // Leaves with STARTING DEFENSE at the poll and checks the cached team against what the
  // test expects, the other designated-hitter line-ups rewritten from the shown ones.
  void LeaveAndExpectStored(uint32_t poll) {
    ClickControl(poll, Order(kOrderStartingDefense));
    EXPECT_EQ(RunScreen(kBattingOrderScreen), kStartingDefenseCode);
    ConvertLineupsForDesignatedHitter(expected_);
    EXPECT_EQ(std::memcmp(&CachedTeam(0)->header, &expected_.header, sizeof(TeamHeader)), 0);
  }

  LineupKind form_ = kVsLeftNoDh;
  TeamRecord expected_{};
  BenchList bench_;
};

TEST_F(BattingOrderTest, TwoBattersChangePlacesAndKeepTheirPositions) {
  ClickControl(20, Order(0));
  ClickControl(30, Order(3));
  ExchangeBattingSlots(expected_, form_, 0, 3);
  LeaveAndExpectStored(40);
  EXPECT_TRUE(TeamCache.changed);
}

TEST_F(BattingOrderTest, ABenchPlayerDraggedOntoABatterTakesHisSlot) {
  DragControl(20, Order(kOrderFirstScrolledRow), Order(2));
  BringInAtSlot(expected_, form_, 2, bench_.At(1));
  LeaveAndExpectStored(40);
}

TEST_F(BattingOrderTest, AScrolledPlayerBecomesTheFirstBenchPlayer) {
  ClickControl(20, Order(kOrderFirstScrolledRow + 1));
  ClickControl(30, Order(kOrderFirstBenchRow));
  MakeFirstBenchPlayer(expected_, form_, bench_.At(2));
  LeaveAndExpectStored(40);
}

TEST_F(BattingOrderTest, RestoreUndoesAdvice) {
  ClickControl(20, Order(kOrderAdvise));
  ClickControl(30, Order(0));
  ClickControl(40, Order(1));
  ClickControl(50, Order(kOrderRestore));
  LeaveAndExpectStored(60);
}

}  // namespace
}  // namespace vexo::testing
