// The starting defense screen on the stock universe's first team: drags between the bench
// and the positions, RESTORE, leaving (the team stored in the cache) and printing.
#include "main/screens/team/starting_defense_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

#include "main/data/lineups.h"
#include "main/data/screen_numbers.h"
#include "main/data/team_cache.h"
#include "main/frontend/services.h"
#include "main/platform/backend.h"
#include "main/platform/printer.h"
#include "main/screens/team/lineup_exchanges.h"
#include "main/screens/team/team_edit_session.h"
#include "main/ui/screen_runner.h"
#include "main/ui/text_format.h"
#include "screens/screen_fixture.h"

namespace vexo::testing {
namespace {

// Plays scripted drags, clicks and keys to the starting defense screen and compares the cached
// team with a copy taken before it opened. Input is queued at rising poll numbers first; RunScreen
// then uses it up and returns the code of the way out. Edits are made on WorkingTeam and reach the
// cache when the screen is left, so results are read through Cached() and expectations through
// original_.
constexpr uint32_t kBattingOrderCode = 50;
// Rows count from 0 and positions from 1: row 0 is position 1, row 5 is position 6.
constexpr uint32_t kThirdBaseRow = 3;  // position 4

ScreenControl Defense(uint32_t control) { return {kStartingDefenseScreen, control}; }
constexpr ScreenControl kPrintOptionsDone{kPrintOptionsScreen, 3};

class StartingDefenseTest : public ScreenAreaTest {
 protected:
  void SetUp() override {
    ScreenAreaTest::SetUp();
    ASSERT_EQ(CopyTeamFromCache(0, *WorkingTeam), 1);
    original_ = *WorkingTeam;
    PitcherHandShown = 0;
    // Asked for after the team and PitcherHandShown are set, so that it names the lineup the
    // screen opens with; it stays fixed even if a test switches hands.
    form_ = ShownLineupForm();
    printerSink_.emplace(&printer_);
  }
  void TearDown() override {
    printerSink_.reset();
    ScreenAreaTest::TearDown();
  }

  // Looks up in two steps: the batting entry that plays the position, then the roster slot in that
  // entry. If entry 6 plays position 4, the result is battingOrders[form_][6].
  uint8_t PlayerAt(const TeamRecord& team, uint8_t position) const {
    return team.header.battingOrders[form_][FindPositionSlot(team, form_, position)];
  }
  static const TeamRecord& Cached() { return *CachedTeam(0); }

  TeamRecord original_{};
  LineupKind form_ = kVsLeftNoDh;
  // Declared before the sink that points to it, so it is destroyed after the sink.
  RecordingPrinterSink printer_;
  std::optional<ScopedPrinterSink> printerSink_;
};

TEST_F(StartingDefenseTest, BenchPlayerDraggedOntoAPositionIsStoredWhenTheScreenIsLeft) {
  const uint8_t newcomer = BuildBenchList(original_, form_).At(0);
  const uint8_t starter = PlayerAt(original_, 4);
  ASSERT_NE(newcomer, kNoRosterSlot);
  DragControl(20, Defense(kDefenseFirstBenchRow), Defense(kThirdBaseRow));
  ClickControl(40, Defense(kDefenseBattingOrder));
  EXPECT_EQ(RunScreen(kStartingDefenseScreen), kBattingOrderCode);
  EXPECT_TRUE(TeamCache.changed);
  EXPECT_EQ(PlayerAt(Cached(), 4), newcomer);
  const uint8_t* bench = original_.header.benches[form_];
  const auto entry = std::find(bench, bench + 7, newcomer) - bench;
  // The bench list may show a player whom the seven stored entries do not name; find then ends at
  // 7 and there is no entry to check. Found at entry 2, he must have left the starter there.
  if (entry < 7) {
    EXPECT_EQ(Cached().header.benches[form_][entry], starter) << "the bench entry the newcomer held";
  }
  for (int other = 0; other < kLineupKinds; ++other) {
    if (other == form_) continue;
    EXPECT_EQ(std::memcmp(Cached().header.battingOrders[other], original_.header.battingOrders[other], 9), 0);
  }
}

TEST_F(StartingDefenseTest, RestoreBeforeLeavingPutsTheLineupBack) {
  DragControl(20, Defense(kDefenseFirstBenchRow), Defense(kThirdBaseRow));
  DragControl(40, Defense(0), Defense(5));  // catcher and shortstop change places
  ClickControl(60, Defense(kDefenseRestore));
  ClickControl(80, Defense(kDefenseBattingOrder));
  EXPECT_EQ(RunScreen(kStartingDefenseScreen), kBattingOrderCode);
  EXPECT_EQ(std::memcmp(&Cached().header, &original_.header, sizeof(TeamHeader)), 0);
  EXPECT_TRUE(TeamCache.changed) << "the exchanges marked the cache before RESTORE";
}

TEST_F(StartingDefenseTest, TwoClicksOnPositionsExchangeOnlyTheirPositions) {
  ClickControl(20, Defense(0));
  ClickControl(30, Defense(5));
  ClickControl(40, Defense(kDefenseBattingOrder));
  EXPECT_EQ(RunScreen(kStartingDefenseScreen), kBattingOrderCode);
  EXPECT_EQ(PlayerAt(Cached(), 1), PlayerAt(original_, 6));
  EXPECT_EQ(PlayerAt(Cached(), 6), PlayerAt(original_, 1));
  // The batters keep their turns: if the catcher bats second and the shortstop seventh, they still
  // do, and just their position codes have changed places.
  EXPECT_EQ(std::memcmp(Cached().header.battingOrders, original_.header.battingOrders, sizeof original_.header.battingOrders), 0);
}

TEST_F(StartingDefenseTest, LeavingWithoutAChangeMarksNothing) {
  ClickControl(20, Defense(kDefenseOtherHand));
  ClickControl(30, Defense(kDefenseBattingOrder));
  EXPECT_EQ(RunScreen(kStartingDefenseScreen), kBattingOrderCode);
  EXPECT_FALSE(TeamCache.changed);
  EXPECT_EQ(PitcherHandShown, 1u);
}

TEST_F(StartingDefenseTest, F5PrintsThePageToThePrinter) {
  // Function key codes are consecutive, so VK_F1 + 4 is F5. The options screen it opens must be
  // closed at poll 30 before the way out is clicked at 60.
  Script().At(20).Key(VK_F1 + 4);
  ClickControl(30, kPrintOptionsDone);  // the printer ticked
  ClickControl(60, Defense(kDefenseBattingOrder));
  EXPECT_EQ(RunScreen(kStartingDefenseScreen), kBattingOrderCode);
  ASSERT_EQ(printer_.jobs.size(), 1u);
  char name[32] = {};
  FormatPlayerShortName(original_.historicalBlock().players[PlayerAt(original_, 1)], name);
  EXPECT_NE(printer_.jobs[0].data.find(name), std::string::npos) << printer_.jobs[0].data;
  FormatPlayerShortName(original_.historicalBlock().players[BuildBenchList(original_, form_).At(0)], name);
  EXPECT_NE(printer_.jobs[0].data.find(name), std::string::npos) << "the first bench row";
}

// The card opens for the row's player; a menu choice made on the card leaves the screen
// with the team stored.
TEST_F(StartingDefenseTest, RightClickOpensTheCardOfThePositionsPlayer) {
  // Static because a lambda used as a plain function pointer cannot capture; the reset below
  // clears a value left by an earlier run of the test.
  static int shownSlot = -1;
  shownSlot = -1;
  FrontendServiceTable().showPlayerCard = [](TeamRecord&, int slot) -> uint32_t {
    shownSlot = slot;
    return 48;
  };
  // The exchange comes first so that row 0 no longer holds its original player; a card opened from
  // the old lineup would report the wrong slot.
  DragControl(20, Defense(0), Defense(5));
  const ScreenPoint row = ControlPoint(Defense(0));
  Script().At(40).MoveTo(row.x, row.y).RightDown().At(42).RightUp();
  EXPECT_EQ(RunScreen(kStartingDefenseScreen), 48u);
  EXPECT_EQ(shownSlot, PlayerAt(original_, 6)) << "the shortstop now catches";
  EXPECT_EQ(PlayerAt(Cached(), 1), PlayerAt(original_, 6));
}

}  // namespace
}  // namespace vexo::testing
