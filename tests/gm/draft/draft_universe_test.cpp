// The draft of the generated stock universe: 28 teams in divisions of 5, 4 and 5 per
// league, 27 named players each.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <vector>

#include "frontend/frontend_fixture.h"
#include "main/data/draft_hooks.h"
#include "main/data/random.h"
#include "main/data/team_strength.h"
#include "main/gm/draft/draft_points.h"
#include "main/gm/draft/draft_profiles.h"
#include "main/gm/draft/draft_state.h"
#include "main/gm/draft/fantasy_draft.h"

namespace vexo::testing {
namespace {

class DraftedUniverseTest : public LoadedUniverseTest {
 protected:
  void SetUp() override {
    previousStep_ = RegisterDraftDefaultsStep(nullptr);
    InstallFantasyDraft();
    CurrentDraftState = {};
    WorthNorms = {};
    SeedRandom(5);
    LoadedUniverseTest::SetUp();
  }
  void TearDown() override {
    FreeDraftBuffers();
    CurrentDraftState = {};
    WorthNorms = {};
    RegisterDraftDefaultsStep(previousStep_);
    LoadedUniverseTest::TearDown();
  }

  static std::set<int> StockRows() {
    std::set<int> rows;
    for (int league : {0, 30})
      for (auto [first, size] : {std::pair{0, 5}, {10, 4}, {20, 5}})
        for (int k = 0; k < size; ++k) rows.insert(league + first + k);
    return rows;
  }

  static std::set<int> RoundRows(int r) {
    const DraftState& s = CurrentDraftState;
    return std::set<int>(s.order[r], s.order[r] + s.draftingTeams);
  }

  static int32_t CapFromPoints() {
    int64_t points = 0;
    for (int32_t i = 0; i < CurrentDraftState.playersLeft.get(); ++i) points += DraftWorkspace->pool[i].salary.get();
    return static_cast<int32_t>(points / CurrentDraftState.draftingTeams * 110 / 100 / 1000 * 1000);
  }

  DraftDefaultsStep previousStep_ = nullptr;
};

TEST_F(DraftedUniverseTest, LoadingPricesThePoolAndSetsTheNormsWithoutDrawing) {
  const uint32_t before = RandomState();
  ASSERT_TRUE(LoadUniverse());
  EXPECT_EQ(RandomState(), before);
  const DraftState& s = CurrentDraftState;
  EXPECT_EQ(s.playersLeft.get(), 756);
  EXPECT_EQ(s.draftingTeams, 28);
  EXPECT_EQ(s.rounds, 27);
  EXPECT_EQ(s.lastRoundPicks, 0);
  EXPECT_TRUE(std::all_of(&s.order[0][0], &s.order[0][0] + sizeof s.order, [](uint8_t p) { return p == kEmptyOrderPlace; }));
  EXPECT_GT(s.pointsCap.get(), 0);
  EXPECT_EQ(s.pointsCap.get() % 1000, 0);
  EXPECT_STREQ(s.universeFolder, CurrentUniverse->universeFolder);
  EXPECT_EQ(DraftWorkspace, nullptr);
  for (const WorthNorm& n : {WorthNorms.batters.homeRuns, WorthNorms.batters.onBaseRatio,
                             WorthNorms.starters.earnedRunsPerNine, WorthNorms.relievers.strikeoutsPerInning}) {
    EXPECT_GT(n.mean, 0);
    EXPECT_GT(n.deviation, 0);
  }
}

TEST_F(DraftedUniverseTest, ResetPoolsEveryTeamAndOrdersTwentySevenFullRounds) {
  AllocateDraftBuffers();
  ResetDraftState();
  const DraftState& s = CurrentDraftState;
  EXPECT_EQ(s.playersLeft.get(), 756);
  EXPECT_EQ(s.poolSizeAtStart.get(), 756);
  EXPECT_EQ(s.draftingTeams, 28);
  EXPECT_EQ(s.rounds, 27);
  EXPECT_EQ(s.lastRoundPicks, 0);
  EXPECT_EQ(s.currentRound, 1);
  EXPECT_EQ(s.hundredsMode, 1);
  EXPECT_EQ(s.computerPicksGoOn, 1);
  EXPECT_EQ(RoundRows(0), StockRows());
  for (int r = 1; r < s.rounds; ++r) EXPECT_EQ(std::memcmp(s.order[r], s.order[0], kDraftRows), 0) << r;
  EXPECT_EQ(s.order[s.rounds][0], kEmptyOrderPlace);
  EXPECT_EQ(s.pointsCap.get(), CapFromPoints());

  std::set<int32_t> listed(DraftOrderTable.begin(), DraftOrderTable.begin() + 756);
  EXPECT_EQ(listed.size(), 756u);
  EXPECT_EQ(*listed.rbegin(), 755);
  for (int32_t i = 0; i < 756; ++i) {
    const PlayerRecord& p = DraftWorkspace->pool[i];
    ASSERT_TRUE(StockRows().count(p.draftSourceTeam.get())) << i;
    EXPECT_EQ(p.daysOut, 0);
  }
  for (int row : StockRows()) {
    const DraftTeamBlock& block = DraftWorkspace->blocks[row];
    const LeagueRecord& league = row < 30 ? *FirstLeague : *SecondLeague;
    EXPECT_EQ(std::strncmp(block.header.teamName, league.teamNames[row % 30], 15), 0) << row;
    EXPECT_EQ(block.header.rotation[4], 4);
    EXPECT_EQ(FirstFreePickSlot(block), 0);
    EXPECT_EQ(DraftProfileTotal(block), 100);
    EXPECT_EQ(s.participation[row], kComputerDrafts);
    EXPECT_EQ(s.divisionOfRow[row], row / 30 * 3 + row % 30 / 10);
  }
}

TEST_F(DraftedUniverseTest, RestartTakesTheNewParticipantsAndKeepsTheCap) {
  AllocateDraftBuffers();
  ResetDraftState();
  const int32_t cap = CurrentDraftState.pointsCap.get();
  CurrentDraftState.participation[0] = kNotDrafting;  // still gives its players
  CurrentDraftState.givesPlayers[1] = 0;               // still drafts
  CurrentDraftState.currentRound = 3;
  RestartDraft();
  const DraftState& s = CurrentDraftState;
  EXPECT_EQ(s.currentRound, 1);
  EXPECT_EQ(s.draftingTeams, 27);
  EXPECT_EQ(s.playersLeft.get(), 729);
  EXPECT_EQ(s.rounds, 27);
  EXPECT_EQ(s.lastRoundPicks, 0);
  EXPECT_EQ(s.pointsCap.get(), cap);
  std::set<int> rows = StockRows();
  rows.erase(0);
  EXPECT_EQ(RoundRows(0), rows);
  for (int32_t i = 0; i < 729; ++i) ASSERT_NE(DraftWorkspace->pool[i].draftSourceTeam.get(), 1) << i;
}

TEST_F(DraftedUniverseTest, ADivisionOfTwelveCountsTenRowsAndTheOrderIsComplete) {
  FirstLeague->divisionTeamCounts[0] = 12;
  CurrentUniverse->divisionSizes1[0] = 12;
  AllocateDraftBuffers();
  ResetDraftState();
  const DraftState& s = CurrentDraftState;
  EXPECT_EQ(s.draftingTeams, 33);
  EXPECT_EQ(s.playersLeft.get(), 756);
  EXPECT_EQ(s.rounds, 23);
  EXPECT_EQ(s.lastRoundPicks, 30);
  std::set<int> rows = StockRows();
  for (int row = 5; row < 10; ++row) rows.insert(row);
  EXPECT_EQ(RoundRows(0), rows);
  EXPECT_NE(s.order[22][29], kEmptyOrderPlace);
  EXPECT_EQ(s.order[22][30], kEmptyOrderPlace);
}

}  // namespace
}  // namespace vexo::testing
