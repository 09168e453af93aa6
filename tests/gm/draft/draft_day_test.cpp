// Draft day on records built in the test: the pool's bookkeeping, the turn tests and
// the order's rotation, the cap tests over the rest of the order, bidding, and the
// whole loop on a tiny pool.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gm/draft/draft_fixture.h"
#include "main/data/system.h"
#include "main/data/ui_services.h"
#include "main/data/universe_files.h"
#include "main/gm/draft/draft_bidding.h"
#include "main/gm/draft/draft_day.h"
#include "main/gm/draft/draft_menus.h"
#include "main/gm/draft/draft_points.h"

namespace vexo::testing {
namespace {

// Plays through draft day on a few named players and a short order of teams. SetUp empties the
// order and the picks, and each test then places its teams with SetOrder, fills the live pool and,
// where room or money matters, gives a row earlier picks. The functions under test share
// CurrentDraftState, DraftWorkspace, CurrentDraftTeam and CurrentDraftPick, so a test sets these
// before the call and reads the result from them. During bidding CurrentDraftTeam is the leading
// bidder. The derived fixture adds one player up for bids.
class DraftDayTest : public DraftStateTest {
 protected:
  void SetUp() override {
    DraftStateTest::SetUp();
    for (uint8_t& p : CurrentDraftState.participation) p = kNotDrafting;
    // The fill works bytewise over the whole table. Places that SetOrder does not write, as in a
    // short last round, keep this marker.
    std::memset(CurrentDraftState.order, kEmptyOrderPlace, sizeof CurrentDraftState.order);
    CurrentDraftState.noCap = 1;
    CurrentDraftState.currentRound = 1;
    CurrentDraftState.currentPick = 1;
    for (DraftTeamBlock& block : DraftWorkspace->blocks)
      for (les32& pick : block.picks) pick.set(kNoDraftPick);
  }

  // Every round places the rows in this order; the last round has lastPicks places.
  void SetOrder(const std::vector<int>& rows, int rounds, int lastPicks = 0,
                uint8_t participation = kComputerDrafts) {
    DraftState& s = CurrentDraftState;
    for (int row : rows) s.participation[row] = participation;
    s.draftingTeams = static_cast<uint8_t>(rows.size());
    s.rounds = static_cast<uint8_t>(rounds);
    s.lastRoundPicks = static_cast<uint8_t>(lastPicks);
    // A lastPicks of 0 means a full last round. With rows 0, 1, 2, three rounds and lastPicks 2,
    // rounds 1 and 2 get three places and round 3 gets 0 and 1; its third place is not written, so
    // it has to be empty already.
    for (int r = 0; r < rounds; ++r)
      for (std::size_t p = 0; p < rows.size(); ++p)
        if (r + 1 < rounds || lastPicks == 0 || static_cast<int>(p) < lastPicks)
          s.order[r][p] = static_cast<uint8_t>(rows[p]);
  }

  // Rounds count from 1 here, as currentRound does, while the table starts at 0.
  static std::vector<int> Round(int r) {
    const DraftState& s = CurrentDraftState;
    return std::vector<int>(s.order[r - 1], s.order[r - 1] + s.draftingTeams);
  }

  // This also switches hundreds mode off, so a test that wants the mode has to set it afterwards.
  static void SetCap(int32_t cap) {
    CurrentDraftState.noCap = 0;
    CurrentDraftState.hundredsMode = 0;
    CurrentDraftState.pointsCap.set(cap);
  }

  // Drafted players of the given points for the row (its payroll).
  void GivePayroll(int row, std::vector<uint16_t> points) {
    std::vector<PlayerRecord> players;
    for (uint16_t p : points) players.push_back(Priced(NamedPlayer("PAID", kFirstBase), p));
    SetPicks(row, players);
  }

  // Sixteen pitchers use up the room for that kind: the team can still take batters, but no
  // further pitcher.
  void FillPitchers(int row, int count) {
    SetPicks(row, std::vector<PlayerRecord>(count, NamedPlayer("ARM", kPitcher)));
  }
};

TEST_F(DraftDayTest, RemovingFromThePoolMovesTheRecordUpAndRenumbersTheOrderTable) {
  SetLivePool({NamedPlayer("A", 1), NamedPlayer("B", 1), NamedPlayer("C", 1), NamedPlayer("D", 1), NamedPlayer("E", 1)});
  const std::vector<int32_t> table = {1, 2, 0, 4, 3};
  std::copy(table.begin(), table.end(), DraftOrderTable.begin());
  // B goes behind the live players, so indexes stored for drafted players can still reach its
  // record. In the table entry 1 drops out, leaving 2, 0, 4, 3, and indexes above 1 fall by one:
  // 1, 0, 3, 2.
  RemoveFromDraftPool(1);
  std::string names;
  for (int i = 0; i < 5; ++i) names += DraftWorkspace->pool[i].lastName;
  EXPECT_EQ(names, "ACDEB");
  EXPECT_EQ(std::vector<int32_t>(DraftOrderTable.begin(), DraftOrderTable.begin() + 4),
            (std::vector<int32_t>{1, 0, 3, 2}));
  EXPECT_EQ(CurrentDraftState.playersLeft.get(), 4);
}

TEST_F(DraftDayTest, PickIsRecordedOnlyIntoAFreeSlotWithRoomForItsKind) {
  SetLivePool({NamedPlayer("ARM", kPitcher), NamedPlayer("BAT", kCatcher)});
  CurrentDraftTeam = 3;
  FillPitchers(3, 16);
  CurrentDraftPick = {0, true};
  // A refusal must leave the pool as it was, which the count of 2 confirms.
  EXPECT_FALSE(RecordDraftPick());
  EXPECT_EQ(CurrentDraftState.playersLeft.get(), 2);

  CurrentDraftPick = {1, false};
  ASSERT_TRUE(RecordDraftPick());
  EXPECT_EQ(CurrentDraftState.playersLeft.get(), 1);
  // The sixteen pitchers take slots 0 to 15, so the first free one is 16. It stores the pool index
  // where the drafted record now lies, which is 1 because one live player remains before it.
  EXPECT_EQ(DraftWorkspace->blocks[3].picks[16].get(), 1);
  EXPECT_STREQ(DraftWorkspace->pool[1].lastName, "BAT");

  CurrentDraftPick = {5, false};  // outside the live pool
  EXPECT_FALSE(RecordDraftPick());
}

TEST_F(DraftDayTest, RefusedTeamGoesToTheEndOfTheOrder) {
  // Rounds of 0, 1, 2 with a short last round of two places.
  SetOrder({0, 1, 2}, 3, 2);
  SetLivePool({NamedPlayer("ARM", kPitcher)});
  FillPitchers(0, 16);  // room for batters only, and the pool has none
  CurrentDraftTeam = 0;
  EXPECT_FALSE(TeamCanStillPick(0));
  // CheckTeamMayPick does more than test: when the team cannot pick it also moves it back in the
  // current and the later rounds, so a second call would work on a changed order.
  EXPECT_FALSE(CheckTeamMayPick());
  EXPECT_EQ(Round(1), (std::vector<int>{1, 2, 0}));
  EXPECT_EQ(Round(2), (std::vector<int>{1, 2, 0}));
  // In the short round the team moves behind the last used place, not behind the empty one: 0, 1
  // becomes 1, 0 and the marker stays at the end.
  EXPECT_EQ(std::vector<int>(CurrentDraftState.order[2], CurrentDraftState.order[2] + 3),
            (std::vector<int>{1, 0, kEmptyOrderPlace}));
}

TEST_F(DraftDayTest, TeamOverTheCapWaitsOnlyWhileATeamAheadIsWithinIt) {
  struct Case {
    std::string what;
    uint16_t otherPayroll;
    bool mayPick;
  };
  for (const Case& c : std::vector<Case>{{"the team ahead is within the cap", 100, false},
                                         {"every team ahead is over it too", 9000, true}}) {
    SCOPED_TRACE(c.what);
    SetUp();
    SetOrder({0, 1}, 2);
    SetCap(10000);
    SetLivePool({Priced(NamedPlayer("BAT", kCatcher), 2000), Priced(NamedPlayer("ARM", kPitcher), 2000)});
    GivePayroll(0, {9000});
    GivePayroll(1, {c.otherPayroll});
    CurrentDraftTeam = 0;
    // A payroll of 9000 is below the cap of 10000, yet the team counts as over it: 1000 is left
    // and both players in the pool cost 2000.
    EXPECT_TRUE(TeamIsOverCap(DraftWorkspace->blocks[0]));
    EXPECT_EQ(AllRemainingTeamsOverCap(), c.mayPick);
    EXPECT_EQ(CanAffordBoardPick(0), c.mayPick);
    // This call comes after the other tests because it can rotate the order that they look at.
    EXPECT_EQ(CheckTeamMayPick(), c.mayPick);
    EXPECT_EQ(Round(1)[0], c.mayPick ? 0 : 1);
    TearDown();
  }
}

TEST_F(DraftDayTest, AdvanceEndsAShortLastRoundAfterItsPicks) {
  SetOrder({0, 1, 2}, 2, 2);
  struct Step {
    int round, pick;
  };
  // Round 2 ends after its second pick although three teams draft. The step to round 3, one past
  // the last, is how the end of the picks shows.
  for (Step expected : {Step{1, 2}, Step{1, 3}, Step{2, 1}, Step{2, 2}, Step{3, 1}}) {
    AdvanceDraftPick();
    EXPECT_EQ(CurrentDraftState.currentRound, expected.round);
    EXPECT_EQ(CurrentDraftState.currentPick, expected.pick);
  }
}

TEST_F(DraftDayTest, DraftDayRunsTheTinyPoolToTheEndAndBuildsTheTeams) {
  SetOrder({4, 7}, 2);
  SetLivePool({NamedPlayer("ONE", kPitcher), NamedPlayer("TWO", kCatcher), NamedPlayer("THREE", kShortstop),
               NamedPlayer("FOUR", kPitcher)});
  // The loop reads the order table, so it needs a valid index for each of the four live players.
  for (int32_t i = 0; i < 4; ++i) DraftOrderTable[i] = i;
  // The hook's lambda captures nothing, so the counter is static; it is set to 0 explicitly in
  // case the test is repeated in one process.
  static int picks;
  picks = 0;
  DraftDayHooks hooks;
  hooks.pickRecorded = [](const DraftPickReport&) { ++picks; };
  RecordingUiServices ui;
  ScopedUiServices scoped(ui);
  EXPECT_EQ(RunDraftDay(hooks), kDraftStay);
  EXPECT_EQ(picks, 4);
  EXPECT_EQ(CurrentDraftState.playersLeft.get(), 0);
  // A finished draft day leaves the round at the number of rounds plus 3, further than the plus 1
  // that advancing past the last pick gives.
  EXPECT_EQ(CurrentDraftState.currentRound, 2 + 3);
  EXPECT_EQ(CountPitcherPicks(DraftWorkspace->blocks[4]) + CountBatterPicks(DraftWorkspace->blocks[4]), 2);
  EXPECT_EQ(CurrentDraftState.teamBuilt[7], 1);
}

TEST_F(DraftDayTest, DraftEndsAtOnceWhenNoTeamCanPick) {
  SetOrder({0, 1}, 3);
  SetLivePool({NamedPlayer("ARM", kPitcher)});
  FillPitchers(0, 16);
  FillPitchers(1, 16);
  RecordingUiServices ui;
  ScopedUiServices scoped(ui);
  // Hooks may be left out. Both teams have room for batters only and the pool holds one pitcher,
  // so the loop has to end by itself instead of passing the turn back and forth.
  RunDraftDay({});
  EXPECT_EQ(CurrentDraftState.currentRound, 3 + 3);
  EXPECT_EQ(CurrentDraftState.playersLeft.get(), 1);
}

class BiddingTest : public DraftDayTest {
 protected:
  // Row 0 user-managed picks first; rows 1 and 2 computer-managed.
  void SetUpBid(uint16_t points, int32_t bid, bool hundreds) {
    SetOrder({0, 1, 2}, 2);
    CurrentDraftState.participation[0] = kUserDrafts;
    SetCap(100000);
    // This has to follow SetCap, which clears the mode.
    CurrentDraftState.hundredsMode = hundreds ? 1 : 0;
    SetLivePool({Priced(NamedPlayer("STAR", kCatcher), points)});
    CurrentDraftPick = {0, false};
    CurrentDraftTeam = 0;
    StartBoardBidding();
    // The bid is set after the start of bidding, so that the test's figure is the one that stands.
    CurrentBidding.bid = bid;
  }
};

TEST_F(BiddingTest, ComputerBidsOfTheTeamAtThePlaceAndOfOtherTeams) {
  struct Case {
    std::string what;
    uint16_t points;
    int32_t bid;
    bool hundreds;
    int leader;  // the row leading before the computers bid
    int32_t expected;
  };
  // In the last two cases the new bid lies midway between the standing bid and the points plus a
  // tenth: (800 + 1100) / 2 = 950 and (1500 + 2200) / 2 = 1850. In the first, 1390 is 100 above
  // the points.
  const std::vector<Case> cases = {
      {"another team bids the points, raised to the next hundred", 1290, 1250, true, 0, 1390},
      {"the team at the place meets a challenger half way", 1000, 800, false, 2, 950},
      {"the team at the place goes up to a tenth above", 2000, 1500, false, 2, 1850},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUpBid(c.points, c.bid, c.hundreds);
    if (c.leader != 0) {
      // Row 1 is at the place and row 2, a user team here, leads; no other computer bids.
      CurrentDraftState.order[0][0] = 1;
      CurrentDraftState.participation[2] = kUserDrafts;
      // The leader is held in CurrentDraftTeam, so it has to name row 2 before the computers bid
      // and another row afterwards.
      CurrentDraftTeam = static_cast<uint8_t>(c.leader);
    }
    PlaceComputerBids();
    EXPECT_EQ(CurrentBidding.bid, c.expected);
    EXPECT_NE(CurrentDraftTeam, c.leader);
  }
}

TEST_F(BiddingTest, AmountIsNormalisedAboveTheBidAndWithinTheCapLeft) {
  struct Case {
    bool hundreds;
    int32_t bid, amount, capLeft, expected;
  };
  // In hundreds mode 1300 stands as given, but 1290 is replaced by the bid plus 100. Without the
  // mode the least raise is 1. The cap left is applied last, so the result can be lower than the
  // standing bid, as 1000 against 1250 shows.
  const std::vector<Case> cases = {
      {true, 1250, 1290, 9999, 1350},  // not a whole hundred above
      {true, 1250, 1300, 9999, 1300},
      {false, 800, 0, 9999, 801},
      {false, 800, 5000, 2000, 2000},
      {true, 1250, 0, 1000, 1000},
  };
  for (const Case& c : cases) {
    SetUpBid(1000, c.bid, c.hundreds);
    EXPECT_EQ(NormalizeBidAmount(c.amount, c.capLeft), c.expected) << c.bid << " " << c.amount;
  }
  SetUpBid(1000, 800, false);
  CurrentBidding.challenger = 2;
  // The amount of 700 is below the bid of 800 and is lifted to 801 before it is accepted; the
  // challenger then becomes the leader.
  AcceptBid(700, 5000);
  EXPECT_EQ(CurrentBidding.bid, 801);
  EXPECT_EQ(CurrentDraftTeam, 2);
}

TEST_F(BiddingTest, WinnerTakesThePlaceAndThePickerTheWinnersNextPlace) {
  SetUpBid(1000, 1200, false);
  CurrentBidding.challenger = 2;
  CurrentDraftTeam = 2;
  SettleBidding();
  // The winning bid replaces the 1000 points as the player's price.
  EXPECT_EQ(DraftWorkspace->pool[0].salary.get(), 1200);
  // Rows 0 and 2 exchange places within round 1, since the winner's next place is still in that
  // round. Round 2 therefore stays as it was.
  EXPECT_EQ(Round(1), (std::vector<int>{2, 1, 0}));
  EXPECT_EQ(Round(2), (std::vector<int>{0, 1, 2}));
}

TEST_F(BiddingTest, BiddingIsPossibleOnlyForAnotherUserTeamThatCanPay) {
  SetUpBid(1000, 0, false);
  EXPECT_FALSE(BiddingPossible());  // bidding off
  CurrentDraftState.bidding = 1;
  EXPECT_FALSE(BiddingPossible());  // the other teams are computer-managed
  CurrentDraftState.participation[2] = kUserDrafts;
  EXPECT_TRUE(BiddingPossible());
  EXPECT_TRUE(ChallengerAcceptable(2));
  EXPECT_FALSE(ChallengerAcceptable(1));
  // Points are 16-bit values, so a payroll of 99999 takes two players.
  GivePayroll(2, {60000, 39999});  // 1 left: over the cap
  EXPECT_FALSE(BiddingPossible());
}

TEST_F(DraftDayTest, LeavingAsksOnlyWhileADraftUnderWayIsNotSaved) {
  struct Case {
    std::string what;
    int entry;
    uint8_t round, pick, saved;
    std::vector<int> answers;
    int result;
    uint8_t handOver;
    std::size_t questions;
  };
  const std::vector<Case> cases = {
      {"before the first pick", 2, 1, 1, 0, {}, kDraftStay, kHandOverMainLoop, 0},
      {"under way, yes", 3, 2, 1, 0, {kYesAnswer}, kDraftStay, kHandOverQuit, 1},
      {"under way, no", 2, 1, 4, 0, {kNoAnswer}, kDraftStay, kHandOverDraft, 1},
      {"under way, a menu code", 3, 1, 4, 0, {0x31}, 0x31, kHandOverDraft, 1},
      {"league saved", 3, 9, 1, 1, {}, kDraftStay, kHandOverQuit, 0},
  };
  // The record is local to this test, so the global pointer has to be cleared before the test
  // returns.
  SystemRecord system{};
  CurrentSystemRecord = &system;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RecordingUiServices ui;
    ScopedUiServices scoped(ui);
    ui.yesNoAnswers.assign(c.answers.begin(), c.answers.end());
    // Earlier cases may have changed the code, and a case that stays in the draft is recognised by
    // its being unchanged.
    system.handOverCode = kHandOverDraft;
    CurrentDraftState.currentRound = c.round;
    CurrentDraftState.currentPick = c.pick;
    CurrentDraftState.leagueSaved = c.saved;
    EXPECT_EQ(DraftMainMenu(c.entry), c.result);
    EXPECT_EQ(system.handOverCode, c.handOver);
    // The recorder is new for each case, so its calls are the questions of this case alone.
    EXPECT_EQ(ui.calls.size(), c.questions);
  }
  CurrentSystemRecord = nullptr;
  // An entry the menu does not handle itself is handed back as it is, even without a system
  // record.
  EXPECT_EQ(DraftMainMenu(7), 7);
}

}  // namespace
}  // namespace vexo::testing
