// The computer pick on pools built in the test: the kind chosen by room and score, the
// priorities and season scaling, the price from round 4 on, and combined positions.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gm/draft/draft_fixture.h"
#include "main/data/stats.h"
#include "main/data/universe_files.h"
#include "main/gm/draft/computer_pick.h"
#include "main/gm/draft/draft_points.h"
#include "main/gm/draft/draft_profiles.h"

namespace vexo::testing {
namespace {

// Scores small hand-made pools for the team in row 0 and checks which player the computer takes
// and why. A test sets the draft state, the universe title and the earlier picks, then builds a
// PickContext, which the scoring functions read. Since the context captures values such as the
// season length, a new one is made after each change. Many tests score the same candidate twice
// with one condition changed, so that the difference isolates a single bonus or deduction. Loops
// that need a clean state call SetUp and TearDown themselves, in addition to the framework's own
// calls.
class ComputerPickTest : public DraftStateTest {
 protected:
  void SetUp() override {
    DraftStateTest::SetUp();
    CurrentDraftState.noCap = 1;
    CurrentDraftState.currentRound = 1;
    CurrentDraftState.currentPick = 1;
    CurrentDraftState.rounds = 20;
    CurrentDraftTeam = 0;
    // Each block starts with no picks and with preset 0, whose priorities are 100 throughout, so
    // scores are not shifted by a profile.
    for (DraftTeamBlock& block : DraftWorkspace->blocks) {
      for (les32& pick : block.picks) pick.set(kNoDraftPick);
      ApplyDraftProfilePreset(block, 0);
    }
    // When a loop calls SetUp again, this assignment frees the previous record, so CurrentUniverse
    // has to be pointed at the new one straight away.
    universe_ = std::make_unique<UniverseRecord>();
    CurrentUniverse = universe_.get();
  }
  void TearDown() override {
    // The pointer is cleared here because universe_ goes away with the test object and would leave
    // it dangling for the next test.
    CurrentUniverse = nullptr;
    DraftStateTest::TearDown();
  }

  // Hits are three tenths of the at bats, so quality stays about equal while playing time varies.
  // The final 50 adds to the plate appearances: 399 at bats make 449. Both positions are set
  // alike, so the player fills a single position.
  static PlayerRecord Regular(uint8_t position, int atBats = 600) {
    PlayerRecord p = PoolBatter(20, 5, 80, atBats, atBats * 3 / 10, 50);
    p.position1 = p.position2 = position;
    return p;
  }

  std::unique_ptr<UniverseRecord> universe_;
};

// Room goes before score: 16 pitchers rule out another pitcher however good he is, and 24 others
// rule out another batter. When the kind with room has no candidate the result is empty, rather
// than a player of the full kind.
TEST_F(ComputerPickTest, RoomDecidesTheKindAndNoKindWithoutCandidatesIsPicked) {
  PlayerRecord ace = PoolPitcher(33, 0, 2400, 20, 250, 60);
  ace.endurance = 8;
  ace.games.set(33);
  const PlayerRecord weakBatter = PoolBatter(0, 0, 0, 10, 1, 0);
  struct Case {
    std::string what;
    int pitchersDrafted, battersDrafted;
    std::vector<PlayerRecord> pool;
    int expectedIndex;  // -1: no pick
  };
  const std::vector<Case> cases = {
      {"a strong pitcher beats a weak batter", 0, 0, {weakBatter, ace}, 1},
      {"a team of 16 pitchers takes the batter", 16, 0, {weakBatter, ace}, 0},
      {"a team of 24 others takes the pitcher", 0, 24, {ace, weakBatter}, 0},
      {"no batter left for a team of 16 pitchers", 16, 0, {ace}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case needs cleared picks, as those of the case before would change the room for its
    // kind.
    SetUp();
    std::vector<PlayerRecord> picks(c.pitchersDrafted, NamedPlayer("ARM", kPitcher));
    picks.insert(picks.end(), c.battersDrafted, NamedPlayer("BAT", kLeftField));
    SetPicks(0, picks);
    SetLivePool(c.pool);
    const std::optional<DraftPick> pick = ComputerDraftPick();
    if (c.expectedIndex < 0) {
      EXPECT_FALSE(pick);
    } else {
      ASSERT_TRUE(pick);
      EXPECT_EQ(pick->poolIndex, c.expectedIndex);
      EXPECT_EQ(pick->pitcher, IsPitcher(c.pool[c.expectedIndex]));
    }
    // A failed ASSERT leaves the test before this line; the framework's own TearDown then does the
    // clearing. After a full run TearDown is called once more, so it has to bear repetition.
    TearDown();
  }
}

TEST_F(ComputerPickTest, BalancedProfileLeavesValuesAndTheUniverseYearScalesTheSeason) {
  struct Case {
    const char* title;
    int seasonLength, pitcherScale;
  };
  // The title "1995 SEASON" shows that the year is recognised with text after it, while a title
  // without a year gets the plain season of 500 and a pitcher scale of 100.
  for (const Case& c : {Case{"CLASSIC", 500, 100}, Case{"1995 SEASON", 449, 113}, Case{"1994", 367, 139}}) {
    SetName(CurrentUniverse->universeTitle, c.title);
    const PickContext context = MakePickContext(false);
    EXPECT_EQ(context.seasonLength, c.seasonLength) << c.title;
    EXPECT_EQ(context.pitcherScale, c.pitcherScale) << c.title;
    for (int i = 0; i < 7; ++i) EXPECT_EQ(context.priorities[i], 100);
    // Priorities act as percentages, so 100 must return 731 without any loss from rounding.
    EXPECT_EQ(ScaleByPriority(context, 731, kPowerWeight), 731);
  }
  // A batter of 449 plate appearances counts as a full season in "1995".
  SetLivePool({Regular(kLeftField, 399)});
  SetName(CurrentUniverse->universeTitle, "CLASSIC");
  // The same batter is 51 plate appearances short of the 500 here and reaches the 449 of "1995"
  // exactly, so the title alone makes the difference.
  const int32_t shortSeason = BestBatterForTeam(MakePickContext(false)).score;
  SetName(CurrentUniverse->universeTitle, "1995");
  const int32_t fullSeason = BestBatterForTeam(MakePickContext(false)).score;
  EXPECT_LT(shortSeason, fullSeason);
  EXPECT_EQ(CountPlateAppearances(DraftWorkspace->pool[0], kBothSplits), 449u);
}

TEST_F(ComputerPickTest, PriceCountsFromRoundFourAgainstTheSpendingTarget) {
  // Cap 50,000, payroll 30,000, round 5 of 20: 20,000 left, spending target 50 % of it.
  const PlayerRecord nobody = PoolBatter(0, 0, 0, 0, 0, 0);  // worth 109
  struct Case {
    std::string what;
    int round;
    uint16_t price;
    int64_t expected;
  };
  const std::vector<Case> cases = {
      {"rounds 1..3 pay no heed to the price", 3, 25000, 1000},
      {"above the cap left scores 0", 5, 25000, 0},
      {"overpaid, and 60 % of what is left", 5, 12000, 1000 - 200 - 250},
      {"overpaid, within the target", 5, 8000, 1000 - 200},
  };
  // Two players at 15,000 make the payroll of 30,000. The prices below are then measured against
  // 20,000: 12,000 is 60 % of it and 8,000 is 40 %.
  SetPicks(0, {Priced(nobody, 15000), Priced(nobody, 15000)});
  CurrentDraftState.noCap = 0;
  CurrentDraftState.hundredsMode = 0;
  CurrentDraftState.pointsCap.set(50000);
  for (const Case& c : cases) {
    CurrentDraftState.currentRound = static_cast<uint8_t>(c.round);
    const PickContext context = MakePickContext(false);
    // The target is a percentage that rises with the round: (3 * 100 + 500) / 20 = 40 in round 3
    // and 50 in round 5.
    EXPECT_EQ(SpendingTarget(context), (c.round * 100 + 500) / 20);
    EXPECT_EQ(AdjustForBudget(context, Priced(nobody, c.price), 1000, false), c.expected) << c.what;
  }
  CurrentDraftState.noCap = 1;
  // The round is still 5 from the last case, so it is the missing cap that makes the price of
  // 25,000 harmless, not an early round.
  EXPECT_EQ(AdjustForBudget(MakePickContext(false), Priced(nobody, 25000), 1000, false), 1000);
}

TEST_F(ComputerPickTest, UnaffordablePlayersAreTakenOnlyWhenEveryTeamAheadIsOverTheCap) {
  CurrentDraftState.noCap = 0;
  CurrentDraftState.hundredsMode = 0;
  CurrentDraftState.pointsCap.set(1000);
  // Round 4 is the first in which prices count; earlier the regular at 5000 would win in both
  // calls.
  CurrentDraftState.currentRound = 4;
  SetLivePool({Priced(Regular(kLeftField), 5000), Priced(Regular(kRightField, 100), 900)});
  // The argument tells whether the teams ahead are all over the cap. With false the part-time
  // player at 900 wins because the regular costs more than the cap of 1000; with true the price no
  // longer bars the regular.
  EXPECT_EQ(BestBatterForTeam(MakePickContext(false)).index, 1);
  EXPECT_EQ(BestBatterForTeam(MakePickContext(true)).index, 0);
  SetLivePool({Priced(Regular(kLeftField), 5000)});
  // An unaffordable player is no candidate at all, so a pool of nothing else gives -1 instead of a
  // poor choice.
  EXPECT_EQ(BestBatterForTeam(MakePickContext(false)).index, -1);
}

TEST_F(ComputerPickTest, CombinedPositionsCountAsTheirFieldingRowForNeed) {
  struct Case {
    uint8_t combined, row;
  };
  for (Case c : {Case{13, 1}, Case{14, 1}, Case{15, 1}, Case{11, 5}, Case{10, 6}, Case{12, 6}}) {
    SetUp();
    SetLivePool({Regular(c.combined)});
    // The candidate stays the same for both scores, so everything but the need for his position
    // cancels out in the difference.
    const int32_t needed = BestBatterForTeam(MakePickContext(false)).score;
    SetPicks(0, {Regular(c.row)});  // the row is filled: 600 plate appearances
    const int32_t filled = BestBatterForTeam(MakePickContext(false)).score;
    // Without arm and range the defense term is 0: the bonus of a needed position (250)
    // turns into the deduction of a filled one (300).
    EXPECT_EQ(needed - filled, 550) << int(c.combined);
    TearDown();
  }
}

TEST_F(ComputerPickTest, DesignatedHitterIsNotNeededInALeagueWithoutOne) {
  SetLivePool({Regular(kDesignatedHitter)});
  // Index 0 is the row of the drafting team, and the flag is set before the context is made.
  CurrentDraftState.designatedHitterOfRow[0] = 1;
  const int32_t withDh = BestBatterForTeam(MakePickContext(false)).score;
  CurrentDraftState.designatedHitterOfRow[0] = 0;
  const int32_t withoutDh = BestBatterForTeam(MakePickContext(false)).score;
  // Needed: + 250; not needed at all: - 300 - 250.
  EXPECT_EQ(withDh - withoutDh, 800);
}

TEST_F(ComputerPickTest, FieldingPickValueByPosition) {
  struct Case {
    int position, arm, range, average, expected;
  };
  // Two pairs show single effects: at position 2 an average of 995 instead of 990 adds 25, and
  // with arm and range 6 position 7 gives 180 but position 9 only 60. Codes 13 and 11 must match
  // the rows for 1 and 5.
  const std::vector<Case> cases = {
      {1, 8, 4, 0, 220},    {13, 8, 4, 0, 220},    {2, 0, 10, 995, 275},  {2, 0, 10, 990, 250},
      {3, 5, 5, 980, 175},  {4, 6, 6, 971, 185},   {5, 6, 6, 976, 185},   {11, 6, 6, 976, 185},
      {6, 6, 6, 999, 180},  {7, 6, 6, 0, 180},     {9, 6, 6, 0, 60},      {1, 12, 12, 0, 300},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FieldingPickValue(c.position, c.arm, c.range, c.average), c.expected) << c.position;
}

}  // namespace
}  // namespace vexo::testing
