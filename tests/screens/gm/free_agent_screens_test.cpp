// The free-agent screens on the general-manager universe: the drag rule, and releasing,
// signing and swapping between the user's team and the pool, with their news entries,
// and RESTORE putting the team and the pool back.
#include "main/screens/gm/free_agent_screens.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "gm_screen_fixture.h"
#include "main/base/le.h"
#include "main/data/franchise.h"
#include "main/data/screen_numbers.h"
#include "main/data/universe_files.h"
#include "main/screens/gm/free_agent_moves.h"
#include "main/screens/gm/player_columns.h"
#include "main/ui/screen_runner.h"

namespace vexo::testing {
namespace {

// In these cases rows 0 to 14 are the team's and 15 to 23 the pool's. Two filled rows in different
// lists swap, while a filled row dropped on an empty one of the other list signs or releases. A
// drag within one list, from an empty row or to a number outside both lists does nothing.
TEST(FreeAgentMoveTest, TheDragPairDecidesTheMove) {
  using enum FreeAgentMove;
  struct Case {
    uint32_t source, release;
    bool sourceHolds, releaseHolds;
    FreeAgentMove move;
  };
  const Case cases[] = {
      {15, 0, true, true, kSwap},      {23, 14, true, false, kSign},  {0, 15, true, true, kSwap},
      {14, 23, true, false, kRelease}, {0, 1, true, true, kNone},     {15, 16, true, true, kNone},
      {15, 0, false, true, kNone},     {0, 255, true, false, kNone},  {0, 24, true, false, kNone},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ChooseFreeAgentMove({c.source, c.release, c.sourceHolds, c.releaseHolds}), c.move)
        << c.source << " -> " << c.release;
}

TEST(FreeAgentEraTest, ThirdsCountAsHundredthsAndNoInningsShowADash) {
  PlayerRecord p{};
  // The last digit counts thirds of an inning: 121 is 12 and one third, taken as 12.33. Four
  // earned runs over nine innings give 36 / 12.33 = 2.92, where reading it as 12.1 would give
  // 2.98.
  p.inningsPitched.set(121);
  p.earnedRuns.set(4);
  char text[kCellTextSize] = {};
  FormatFreeAgentEra(p, text);
  EXPECT_STREQ(text, "2.92");
  p.inningsPitched.set(0);
  FormatFreeAgentEra(p, text);
  EXPECT_STREQ(text, "-");
}

class FreeAgentScreenTest : public GmScreenTest {
 protected:
  // The base set-up must run first, since it loads the franchise and finds the user's team. The
  // copies taken after it let a test compare team and pool byte for byte once the screen has run.
  void SetUp() override {
    GmScreenTest::SetUp();
    teamBefore_ = std::make_unique<TeamRecord>(UserTeam());
    poolBefore_ = std::make_unique<FreeAgentPool>(CurrentFranchise->freeAgentPool);
    newsBefore_ = CountNews();
  }

  // Counts up to the first empty entry, so the newest one is at CountNews() - 1. A full log stops
  // the count at kNewsEntries, which is why the tests cap their expected counts with std::min.
  static int CountNews() {
    int n = 0;
    while (n < kNewsEntries && CurrentFranchise->newsLog[n].kind != kNewsEmpty) ++n;
    return n;
  }
  // The batters of the team and the pool in list order.
  static std::vector<uint8_t> TeamBatters(const TeamRecord& team) {
    // These are block slots, not screen rows: pitchers and unused slots are skipped, so the batter
    // in row 0 may sit in a later slot. Tests look a player up through this list.
    std::vector<uint8_t> slots;
    for (uint8_t k = 0; k < kPlayersPerBlock; ++k) {
      const PlayerRecord& p = team.historicalBlock().players[k];
      if (IsSlotInUse(p) && !IsPitcher(p)) slots.push_back(k);
    }
    return slots;
  }
  // As for the team, each value is a place in the pool's first block and its index is the row in
  // the unscrolled batters' list.
  static std::vector<uint8_t> PoolBatters() {
    std::vector<uint8_t> places;
    for (int k = 0; k < kFreeAgentPoolSize; ++k) {
      const PlayerRecord& p = CurrentFranchise->freeAgentPool.blocks[0][k];
      if (IsSlotInUse(p) && !IsPitcher(p)) places.push_back(static_cast<uint8_t>(k));
    }
    return places;
  }
  static std::string Name(const PlayerRecord& p) { return FieldString(p.firstName) + " " + FieldString(p.lastName); }
  static const NewsEntry& News(int i) { return CurrentFranchise->newsLog[i]; }
  // Looks the player up by name because a move gives him another place. Just the batters are
  // searched, so a pitcher is never found here.
  bool InPool(const std::string& name) const {
    for (uint8_t k : PoolBatters())
      if (Name(CurrentFranchise->freeAgentPool.blocks[0][k]) == name) return true;
    return false;
  }
  bool OnTeam(const std::string& name) {
    for (uint8_t k : TeamBatters(UserTeam()))
      if (Name(UserTeam().historicalBlock().players[k]) == name) return true;
    return false;
  }
  // The bars: page down the team's list (it then shows its entries 9..23) or the pool's
  // to its end.
  void PageDownTeam() { Click(NextPoll(), {603, 272}); }
  void PageDownPoolToItsEnd() {
    // Each click takes its own NextPoll, so the pages turn one after another.
    for (int i = 0; i < 4; ++i) Click(NextPoll(), {603, 418});
  }

  std::unique_ptr<TeamRecord> teamBefore_;
  std::unique_ptr<FreeAgentPool> poolBefore_;
  int newsBefore_ = 0;
};

TEST_F(FreeAgentScreenTest, ABatterDraggedOntoAnEmptyPoolRowIsReleased) {
  const std::vector<uint8_t> pool = PoolBatters();
  ASSERT_GE(pool.size(), 6u);
  // The pool's list ends with three empty rows, so at its end it starts at size + 3 -
  // kFreeAgentPoolRows. With 40 batters and nine rows shown that is entry 34, and the first empty
  // row is the pool's row 40 - 34 = 6. The size check above keeps the unsigned subtraction from
  // wrapping in a short pool.
  const uint32_t total = static_cast<uint32_t>(pool.size()) + 3, firstShown = total - kFreeAgentPoolRows;
  // The name is read before the screen runs, because afterwards the slot no longer holds him.
  const std::string released = Name(UserTeam().historicalBlock().players[TeamBatters(UserTeam())[0]]);
  PageDownPoolToItsEnd();
  // The drag and the leaving are queued first, then RunScreen plays them. Input queued after that
  // call would come too late for this run.
  DragControl(NextPoll(), {kFreeAgentBattersScreen, 0},
              {kFreeAgentBattersScreen, kFirstPoolRow + static_cast<uint32_t>(pool.size()) - firstShown});
  LeaveByMenu();
  EXPECT_EQ(RunScreen(kFreeAgentBattersScreen), kLeaveCode);
  EXPECT_FALSE(OnTeam(released));
  EXPECT_TRUE(InPool(released));
  EXPECT_EQ(PoolBatters().size(), pool.size() + 1);
  ASSERT_EQ(CountNews(), std::min(newsBefore_ + 1, kNewsEntries));
  const NewsEntry& news = News(CountNews() - 1);
  EXPECT_EQ(news.kind, kNewsReleased);
  EXPECT_EQ(news.teamA.get(), UserSlot());
  EXPECT_EQ(Name(news.sideA[0]), released);
  EXPECT_TRUE(TeamCache.changed);
  EXPECT_EQ(TeamBatters(*WorkingTeam), TeamBatters(UserTeam())) << "the WorkingTeam is the team as left";
}

TEST_F(FreeAgentScreenTest, AFreeAgentDraggedOntoAnEmptyTeamRowIsSigned) {
  const std::vector<uint8_t> batters = TeamBatters(UserTeam());
  // The list pages to entries 9 to 23, so the first empty entry must lie in that range. With 13
  // batters it is entry 13, shown in row 13 - 9 = 4. Fewer than nine would wrap the subtraction,
  // and 24 would leave no empty row.
  ASSERT_GE(batters.size(), 9u);
  ASSERT_LT(batters.size(), 24u);
  const std::string signedName = Name(CurrentFranchise->freeAgentPool.blocks[0][PoolBatters()[0]]);
  const std::size_t poolSize = PoolBatters().size();
  PageDownTeam();
  // The pool has not been scrolled, so its first row is PoolBatters()[0], the player whose name
  // was taken above.
  DragControl(NextPoll(), {kFreeAgentBattersScreen, kFirstPoolRow},
              {kFreeAgentBattersScreen, static_cast<uint32_t>(batters.size()) - 9});
  LeaveByMenu();
  EXPECT_EQ(RunScreen(kFreeAgentBattersScreen), kLeaveCode);
  EXPECT_TRUE(OnTeam(signedName));
  EXPECT_FALSE(InPool(signedName));
  EXPECT_EQ(PoolBatters().size(), poolSize - 1);
  EXPECT_EQ(TeamBatters(UserTeam()).size(), batters.size() + 1);
  const NewsEntry& news = News(CountNews() - 1);
  EXPECT_EQ(news.kind, kNewsSigned);
  EXPECT_EQ(Name(news.sideA[0]), signedName);
  EXPECT_TRUE(TeamCache.changed);
}

TEST_F(FreeAgentScreenTest, ASwapWritesTwoNewsEntriesAndRestorePutsTeamAndPoolBack) {
  const std::string teamPlayer = Name(UserTeam().historicalBlock().players[TeamBatters(UserTeam())[0]]);
  const std::string freeAgent = Name(CurrentFranchise->freeAgentPool.blocks[0][PoolBatters()[0]]);
  DragControl(NextPoll(), {kFreeAgentBattersScreen, kFirstPoolRow}, {kFreeAgentBattersScreen, 0});
  LeaveByMenu();
  EXPECT_EQ(RunScreen(kFreeAgentBattersScreen), kLeaveCode);
  EXPECT_TRUE(OnTeam(freeAgent));
  EXPECT_TRUE(InPool(teamPlayer));
  EXPECT_FALSE(OnTeam(teamPlayer));
  // A swap logs the signing first and the release second, so they are the last two entries in that
  // order. The check for at least two keeps the index news - 2 from going negative.
  const int news = CountNews();
  ASSERT_GE(news, 2);
  EXPECT_EQ(News(news - 2).kind, kNewsSigned);
  EXPECT_EQ(Name(News(news - 2).sideA[0]), freeAgent);
  EXPECT_EQ(News(news - 1).kind, kNewsReleased);
  EXPECT_EQ(Name(News(news - 1).sideA[0]), teamPlayer);

  // Swapped back by RESTORE: the team and the pool as they were; the news stays.
  DragControl(NextPoll(), {kFreeAgentBattersScreen, kFirstPoolRow}, {kFreeAgentBattersScreen, 0});
  // RESTORE goes back to where this second run began, which already includes the first swap. That
  // is why the free agent is still on the team below, rather than the player the test started
  // with.
  ClickOn(kFreeAgentBattersScreen, kFreeAgentRestore);
  LeaveByMenu();
  EXPECT_EQ(RunScreen(kFreeAgentBattersScreen), kLeaveCode);
  EXPECT_TRUE(OnTeam(freeAgent));
  EXPECT_TRUE(InPool(teamPlayer));
  // The undone swap had already logged its signing and its release, and both stay: two more
  // entries unless the log is full.
  EXPECT_EQ(CountNews(), std::min(news + 2, kNewsEntries));
}

TEST_F(FreeAgentScreenTest, RestoreAfterAReleaseLosesNobody) {
  PageDownPoolToItsEnd();
  const std::size_t pool = PoolBatters().size();
  // The same sum as in the release test: the list ends three rows past the last batter, and the
  // drop goes on the first of those.
  const uint32_t firstShown = static_cast<uint32_t>(pool) + 3 - kFreeAgentPoolRows;
  DragControl(NextPoll(), {kFreeAgentBattersScreen, 0},
              {kFreeAgentBattersScreen, kFirstPoolRow + static_cast<uint32_t>(pool) - firstShown});
  ClickOn(kFreeAgentBattersScreen, kFreeAgentRestore);
  LeaveByMenu();
  EXPECT_EQ(RunScreen(kFreeAgentBattersScreen), kLeaveCode);
  // Comparing whole records also catches a player put back in another slot or a changed header,
  // which a search by name would miss.
  EXPECT_EQ(std::memcmp(&UserTeam(), teamBefore_.get(), sizeof(TeamRecord)), 0);
  EXPECT_EQ(std::memcmp(&CurrentFranchise->freeAgentPool, poolBefore_.get(), sizeof(FreeAgentPool)), 0);
  EXPECT_EQ(CountNews(), std::min(newsBefore_ + 1, kNewsEntries)) << "the release's news stays";
}

TEST_F(FreeAgentScreenTest, ThePitchersScreenSwapsPitchersAndLeavesForItsTwin) {
  const std::size_t poolBatters = PoolBatters().size();
  const std::vector<uint8_t> teamBatters = TeamBatters(UserTeam());
  DragControl(NextPoll(), {kFreeAgentPitchersScreen, kFirstPoolRow}, {kFreeAgentPitchersScreen, 0});
  ClickOn(kFreeAgentPitchersScreen, kFreeAgentOtherKind);
  // The button for the other kind ends this screen with the batters' code. The twin is not run
  // inside this call, so no leaving by menu is queued.
  EXPECT_EQ(RunScreen(kFreeAgentPitchersScreen), kFreeAgentBattersCode);
  const int news = CountNews();
  EXPECT_TRUE(IsPitcher(News(news - 2).sideA[0]));
  EXPECT_TRUE(IsPitcher(News(news - 1).sideA[0]));
  // Batters and pitchers share the same blocks, so a swap of pitchers must leave the batters'
  // count in the pool and their slots on the team alone.
  EXPECT_EQ(PoolBatters().size(), poolBatters);
  EXPECT_EQ(TeamBatters(UserTeam()), teamBatters);
}

TEST_F(FreeAgentScreenTest, WithoutAUserTeamTheListsAreEmptyAndNothingMoves) {
  // Cleared after the set-up, which insists on one user-managed team. With empty lists the drag
  // starts on a row that holds nobody.
  UserTeam().header.userManaged = 0;
  DragControl(NextPoll(), {kFreeAgentBattersScreen, kFirstPoolRow}, {kFreeAgentBattersScreen, 0});
  LeaveByMenu();
  EXPECT_EQ(RunScreen(kFreeAgentBattersScreen), kLeaveCode);
  EXPECT_EQ(std::memcmp(&CurrentFranchise->freeAgentPool, poolBefore_.get(), sizeof(FreeAgentPool)), 0);
  EXPECT_EQ(CountNews(), newsBefore_);
}

}  // namespace
}  // namespace vexo::testing
