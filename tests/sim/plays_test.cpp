// Plays carried out one at a time on a small hand-set game, and what they rest on and
// feed: the play log, the line and box scores, earned runs, the pitchers chosen and the
// head-to-head cells.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "data/temp_folder.h"
#include "main/data/random.h"
#include "main/data/universe_files.h"
#include "main/sim/batted_ball.h"
#include "main/sim/batting.h"
#include "main/sim/fielding.h"
#include "main/sim/game_driver.h"
#include "main/sim/game_record.h"
#include "main/sim/game_setup.h"
#include "main/sim/game_situation.h"
#include "main/sim/head_to_head.h"
#include "main/sim/outcome_model.h"
#include "main/sim/pitching.h"
#include "main/sim/play_log.h"
#include "main/sim/play_state.h"
#include "main/sim/scorebook.h"
#include "sim/sim_fixture.h"
#include "support/files.h"

namespace vexo::testing {
namespace {

// Lets a test script a game play by play. StartGame comes first, then StartHalf, then runners and
// outs are set by hand, and Bat carries out one outcome; StartHalf must precede PutRunner so that
// the runners belong to the half-inning being played.
class PlaysTest : public SimTest {
 protected:
  // A game record set up for play, at the start of a half-inning.
  void StartGame() {
    NewGame();
    // Seeded before the record is filled, so that a draw made while filling is the same on each
    // run.
    SeedRandom(7);
    FillGameRecord();
  }
  void StartHalf() {
    StartHalfInning();
    // Zeroed so that the next play lands in the first log entry of its half-inning.
    HalfInningLogCount = 0;
  }
  void PutRunner(int base, int slot, int chargedPitcher) {
    // The pitcher who let the runner on is stored with him, and he is charged if the runner
    // scores, even after a pitching change. The occupancy bits are refreshed at once to stay in
    // step with the slots.
    CurrentGame->state.runnerSlots[base] = RunnerSlot{static_cast<uint8_t>(slot), 0, static_cast<uint8_t>(chargedPitcher)};
    RefreshBaseOccupancy();
  }
  // The next batter comes up and the outcome is carried out.
  void Bat(int outcome, int fielder = kLeftField, bool groundBall = false) {
    // The run count of the previous play is cleared and the occupancy refreshed before the batter
    // is chosen. Runners who moved on the last play would otherwise still show on their old bases.
    RunsOnPlay = 0;
    RefreshBaseOccupancy();
    ChooseBatterOrPinchHitter();
    GameState& s = CurrentGame->state;
    // Cleared after the batter is chosen and then filled from the state, so nothing of the
    // previous play, such as its event or advances, carries over.
    CurrentPlay = PlayInProgress{};
    CurrentPlay.batterSlot = CurrentGame->battingOrder[s.battingSide][s.orderPlace[s.battingSide]];
    CurrentPlay.pitcherSlot = s.currentPitcher[1 - s.battingSide];
    CurrentPlay.fielder = static_cast<uint8_t>(fielder);
    CurrentPlay.depth = 2;
    CurrentPlay.groundBall = groundBall ? 1 : 0;
    // 255 means no error has been noted in the half-inning. After one, the inning is also replayed
    // as if without errors, ahead of the real outcome, so that runs scoring on this play are
    // judged by the reconstructed outs.
    if (s.earnedRunOuts != 255) ReplayWithoutErrors(outcome);
    ResolveOutcome(outcome, false);
  }
  GameState& State() { return CurrentGame->state; }
};

TEST_F(PlaysTest, PlayLogSkipsEmptyBasesWhenCarryingRunnersForward) {
  StartGame();
  StartHalf();
  CurrentPlay.batterSlot = 3;
  CurrentPlay.pitcherSlot = 14;
  GameRecord& game = *CurrentGame;
  // Runner on second only; a single moves him to third and the batter to first.
  game.playLog[0][0].runners[1] = 5;
  // The 585 packs four advances of three bits each, all 1 here: 512 + 64 + 8 + 1. The lowest field
  // is the runner on first and the highest the batter.
  AppendPlayLogEntry(13, 585);
  const PlayLogEntry& entry = game.playLog[0][0];
  // The side takes the lowest bit and the pitcher's slot the bits above it. The next byte keeps
  // the outs in two bits below the batter, and a runner byte has the slot in six bits with the
  // bases advanced above.
  EXPECT_EQ(entry.sideAndPitcher, 0 | (14 << 1));
  EXPECT_EQ(entry.outsAndBatter, 3 << 2);
  EXPECT_EQ(entry.runners[0], 255);
  EXPECT_EQ(entry.runners[1], 5 | (1 << 6));
  EXPECT_EQ(entry.runners[2], 255);
  const PlayLogEntry& next = game.playLog[0][1];
  EXPECT_EQ(next.runners[0], 3);    // the batter
  EXPECT_EQ(next.runners[1], 255);  // no runner invented from the empty first base
  EXPECT_EQ(next.runners[2], 5);
  EXPECT_EQ(game.scoringHalfInning[0], 1);
}

TEST_F(PlaysTest, PlayLogKeepsEighteenPlaysAndEighteenHalfInnings) {
  StartGame();
  StartHalf();
  // Two plays more than the row holds; the count stops at 18 and the extra plays are dropped.
  for (int i = 0; i < 20; ++i) AppendPlayLogEntry(11, 0);
  EXPECT_EQ(HalfInningLogCount, 18);
  // With the row limit reached by hand, even the first play of a new half-inning must leave the
  // record unchanged, which the byte comparison with the copy confirms.
  CurrentGame->scoringHalfCount = 18;
  HalfInningLogCount = 0;
  const GameRecord before = *CurrentGame;
  AppendPlayLogEntry(11, 0);
  EXPECT_EQ(0, std::memcmp(&before, CurrentGame, sizeof before));
}

TEST_F(PlaysTest, LineScoreBeyondThirtyNineInningsKeepsOnlyTotals) {
  StartGame();
  State().inning = 39;
  State().runs[0] = 3;
  RecordLineScore();
  // Inning n has column n, and column 0 holds the total. Inning 40 gets no column of its own, so
  // column 39 keeps its 3 while the total moves on to 4.
  EXPECT_EQ(CurrentGame->lineScore.runs[0][39], 3);
  State().inning = 40;
  State().runs[0] = 4;
  RecordLineScore();
  EXPECT_EQ(CurrentGame->lineScore.runs[0][39], 3);
  EXPECT_EQ(CurrentGame->lineScore.runs[0][0], 4);
}

TEST_F(PlaysTest, OutOfPositionPenaltyCoversEveryPositionCode) {
  struct Case {
    uint8_t position1, position2, playing;
    int penalty;
  };
  // The second position counts along with the first, and combined codes are covered:
  // kCatcherOutfield with kCatcherInfield costs nothing at shortstop. The highest penalty here, 8,
  // falls on a pitcher put in the field and on a fielder put on the mound.
  const Case cases[] = {
      {kCatcher, kCatcher, kShortstop, 5},  // a catcher at shortstop: 5 steps
      {kShortstop, kShortstop, kShortstop, 0},
      {kLeftField, kRightField, kCenterField, 0},  // an outfielder is able in centre
      {kPitcher, kPitcher, kSecondBase, 8},
      {kCatcherOutfield, kCatcherInfield, kShortstop, 0},
      {kCatcherFirstBase, kCatcherFirstBase, kCenterField, 5},
      {kDesignatedHitter, kDesignatedHitter, kFirstBase, 6},
      {kFirstBase, kFirstBase, kPitcher, 8},
  };
  for (const Case& c : cases) {
    PlayerRecord p{};
    p.position1 = c.position1;
    p.position2 = c.position2;
    EXPECT_EQ(OutOfPositionPenalty(p, c.playing), c.penalty)
        << int(c.position1) << "/" << int(c.position2) << " at " << int(c.playing);
  }
}

TEST_F(PlaysTest, StaminaAndRestFollowTheirTables) {
  PlayerRecord p{};
  struct Case {
    uint8_t endurance, daysOut;
    bool starter;
    int stamina;
  };
  // Endurance 12 gives the same 150 as 10, so values past the table's end are held at its last
  // step. Starting raises endurance 1 from 15 to 25, and owing rest lowers stamina: endurance 4
  // with 140 days out drops to 15.
  const Case cases[] = {{1, 0, false, 15}, {1, 0, true, 25}, {5, 0, false, 90}, {10, 0, false, 150},
                        {7, 130, true, 90}, {12, 0, false, 150}, {4, 140, false, 15}};
  for (const Case& c : cases) {
    p.endurance = c.endurance;
    p.daysOut = c.daysOut;
    EXPECT_EQ(ComputeStamina(p, c.starter), c.stamina) << int(c.endurance) << " " << int(c.daysOut);
  }
  StartGame();
  // A count of 120 gives 133 outright. At 50 pitches a draw decides between 130 and 131, which is
  // why either is accepted below.
  State().pitchCount[1] = 120;
  const uint32_t before = RandomState();
  EXPECT_EQ(ComputePitcherRestCode(1), 133);
  EXPECT_EQ(RandomState(), before);  // no draw at 100 pitches or more
  State().pitchCount[1] = 50;
  const uint8_t code = ComputePitcherRestCode(1);
  EXPECT_TRUE(code == 130 || code == 131);
}

TEST_F(PlaysTest, RotationStarterAdvancesThePointer) {
  StartGame();  // both teams' rotations start at place 0
  EXPECT_EQ(State().startingPitcher[1], kFirstStarter);
  EXPECT_EQ(home_->header.nextStarter, 1);
  // Place 4 is the last of the five in the rotation, so the pointer wraps to 0 after this pick.
  home_->header.nextStarter = 4;
  EXPECT_EQ(PickRotationStarter(*home_, 1), kFirstStarter + 4);
  EXPECT_EQ(home_->header.nextStarter, 0);
}

TEST_F(PlaysTest, RestedLongRelieverStartsBeforeAStarterOwingRest) {
  NewGame(kRegularSeasonGame);
  // All five starters owe rest, so the pick has to leave the rotation. The staff is built after
  // the codes are set, so that it is drawn from the changed team.
  for (int i = 0; i < 5; ++i) home_->historicalBlock().players[kFirstStarter + i].daysOut = 130;
  BuildGameStaff(*home_, 1);
  EXPECT_EQ(PickRotationStarter(*home_, 1), kFirstReliever);
}

TEST_F(PlaysTest, NoPitcherListedStillGivesAStarter) {
  NewGame();
  // 255 marks an empty place. With each list blanked, the choice falls back on the players
  // themselves in slot order, and the first starter is passed over because his 131 still owes
  // rest.
  std::memset(home_->header.rotation, 255, 5);
  std::memset(home_->header.longRelief, 255, 8);
  std::memset(home_->header.setupRelief, 255, 8);
  home_->header.closer = 255;
  home_->historicalBlock().players[kFirstStarter].daysOut = 131;
  BuildGameStaff(*home_, 1);
  EXPECT_EQ(PickRotationStarter(*home_, 1), kFirstStarter + 1);  // the first rested pitcher
  // The staff is not built again here, yet the answer changes, so the fallback reads each player's
  // position at the time of the pick.
  for (int s = kFirstStarter; s <= kCloserSlot; ++s) home_->historicalBlock().players[s].position1 = kFirstBase;
  EXPECT_EQ(PickRotationStarter(*home_, 1), 0);  // nobody pitches: the first player
}

TEST_F(PlaysTest, BoxOrderRanksThePlayersOfOnePlace) {
  StartGame();
  const int place = 2;
  const uint8_t starter = CurrentGame->battingOrder[0][place];
  // The rank within the place sits in the upper four bits and the batting place in the lower four.
  // The starter has rank 1, 16 + 2 = 18, and the first substitute rank 2, 32 + 2 = 34.
  EXPECT_EQ(State().boxOrder[0][starter], 16 + place);
  RegisterPlayerEntry(0, kFirstBench, place, 255, true);
  EXPECT_EQ(State().boxOrder[0][kFirstBench], 32 + place);
  EXPECT_EQ(State().boxPosition[0][kFirstBench], 10);
  RegisterPlayerEntry(0, kFirstBench, 5, 255, false);  // registered once only
  EXPECT_EQ(State().boxOrder[0][kFirstBench], 32 + place);
  // The starter and the bench player hold ranks 1 and 2, so slots 26 to 38 take 3 to 15. Slot 39
  // would need a rank of 16, which does not fit in four bits, and stays unranked.
  for (int slot = 26; slot < 40; ++slot) RegisterPlayerEntry(0, slot, place, 255, false);
  EXPECT_EQ(State().boxOrder[0][38], 15 * 16 + place);
  EXPECT_EQ(State().boxOrder[0][39], 0);  // ranks stop at 15
}

TEST_F(PlaysTest, ASingleFieldedByThePitcherIsLoggedAsAnInfieldSingle) {
  StartGame();
  StartHalf();
  Bat(kSingle, kPitcher);
  // Read from the log entry, which also shows that the event code reaches the log. The single to
  // centre is read from the play itself and gets 13.
  EXPECT_EQ(CurrentGame->playLog[0][0].event, 15);
  StartHalf();
  Bat(kSingle, kCenterField);
  EXPECT_EQ(CurrentPlay.event, 13);
}

TEST_F(PlaysTest, UnknownParkPlaysOnGrass) {
  // The stem goes into the original team record before the game is played. It comes back in
  // capitals both in the game state and in home_, and a park that is not found does not stop the
  // game.
  std::snprintf(homeOriginal_->header.stadiumStem, sizeof homeOriginal_->header.stadiumStem, "ebbets");
  PlayGame(3);
  EXPECT_EQ(State().parkSurface, 0);
  EXPECT_STREQ(State().stadiumName, "EBBETS");
  EXPECT_STREQ(home_->header.stadiumStem, "EBBETS");
}

// A small scripted game: who is in line for the win and the loss, and which runs
// are earned.
TEST_F(PlaysTest, ScriptedGameNamesPitchersOfRecordAndEarnedRuns) {
  StartGame();
  // The slots are copied because the state changes as the game goes on, while the side blocks are
  // held by reference so that each check reads the current counters.
  const uint8_t homeStarter = State().startingPitcher[1];
  const uint8_t awayStarter = State().startingPitcher[0];
  const SideBlock& home = CurrentGame->sides[1];
  const SideBlock& away = CurrentGame->sides[0];

  // Top of the first: a two-run home run off the home starter.
  StartHalf();
  PutRunner(1, 5, homeStarter);
  Bat(kHomeRun);
  EXPECT_EQ(State().runs[0], 2);
  // Taking the lead puts both starters in line at once, the visitors' for the win and the home
  // side's for the loss.
  EXPECT_EQ(State().pitcherOfRecord[0], awayStarter);
  EXPECT_EQ(State().pitcherOfRecord[1], homeStarter);
  EXPECT_EQ(home.earnedRuns[homeStarter], 2);
  EXPECT_EQ(home.runsAllowed[homeStarter], 2);

  // Bottom of the first: two outs, an error, then a home run ties the game; the
  // runs are not earned, and a tie clears both candidates.
  StartHalf();
  State().outs = 2;
  PutRunner(1, 6, awayStarter);
  // Two are out and the error cost an out, so without it the inning would have ended. The 2 outs
  // become 3 in the reconstruction, and the runs that follow are charged as allowed but not as
  // earned.
  NoteErrorForEarnedRuns(true);
  Bat(kHomeRun);
  EXPECT_EQ(State().runs[1], 2);
  EXPECT_EQ(away.runsAllowed[awayStarter], 2);
  EXPECT_EQ(away.earnedRuns[awayStarter], 0);
  EXPECT_EQ(State().pitcherOfRecord[0], 255);
  EXPECT_EQ(State().pitcherOfRecord[1], 255);

  // Top of the second: a reliever comes in with a runner the starter left on
  // third; the run that scores is the starter's, and he is in line for the loss.
  StartHalf();
  // Changing the current pitcher leaves the runner's charge alone: PutRunner still names the
  // starter. The run breaks the 2-2 tie, so the loss follows the runner's pitcher and not the
  // reliever on the mound.
  State().currentPitcher[1] = kFirstReliever;
  PutRunner(3, 4, homeStarter);
  Bat(kSingle, kRightField);
  EXPECT_EQ(State().runs[0], 3);
  EXPECT_EQ(home.earnedRuns[homeStarter], 3);
  EXPECT_EQ(home.earnedRuns[kFirstReliever], 0);
  EXPECT_EQ(State().pitcherOfRecord[1], homeStarter);
  EXPECT_EQ(State().pitcherOfRecord[0], awayStarter);

  // The visitors' closer finishes the game in a save situation.
  State().currentPitcher[0] = kCloserSlot;
  // The save situation is set by hand, as no play brought the closer in. The save goes to the
  // pitcher who finishes, provided he is not the one who gets the win.
  State().saveSituation[0] = 1;
  SettlePitchersOfRecord();
  EXPECT_EQ(State().pitcherOfRecord[0], awayStarter);
  EXPECT_EQ(State().savePitcher[0], kCloserSlot);
  EXPECT_EQ(State().savePitcher[1], 255);
}

TEST_F(PlaysTest, ReconstructionCountsOutsAndWalksWithoutErrors) {
  StartGame();
  StartHalf();
  const uint8_t homeStarter = State().startingPitcher[1];
  PutRunner(2, 7, homeStarter);
  // Opens the reconstruction at 0 outs, which is what makes Bat replay each of the following
  // outcomes. With true it would start one out further on.
  NoteErrorForEarnedRuns(false);  // an error with nobody out: no out prevented
  EXPECT_EQ(State().earnedRunOuts, 0);
  Bat(kBallInPlayOut);
  Bat(kLongFlyOut);
  EXPECT_EQ(State().earnedRunOuts, 2);
  Bat(kStrikeout);
  EXPECT_EQ(State().earnedRunOuts, 3);
  // Bat does not check whether the half-inning is over, so a home run can follow the third out.
  // With three reconstructed outs, neither the batter's run nor the runner's is earned.
  Bat(kHomeRun);  // the inning would have been over: nothing more is earned
  EXPECT_EQ(CurrentGame->sides[1].earnedRuns[homeStarter], 0);
}

TEST_F(PlaysTest, GrandSlamScoresFourWithAllFieldsAdvanced) {
  StartGame();
  StartHalf();
  const uint8_t pitcher = State().startingPitcher[1];
  PutRunner(1, 10, pitcher);
  PutRunner(2, 11, pitcher);
  PutRunner(3, 12, pitcher);
  Bat(kHomeRun);
  EXPECT_EQ(State().runs[0], 4);
  // As three-bit fields 2267 is 4, 3, 3, 3: 2048 + 192 + 24 + 3. The batter moves four bases, and
  // each runner is entered with three, even the one who needed just one from third.
  EXPECT_EQ(CurrentPlay.advances, 2267u);
  EXPECT_EQ(CurrentGame->sides[0].runsBattedIn[CurrentPlay.batterSlot], 4);
  EXPECT_EQ(State().bases, 7);  // as refreshed before the play
  RefreshBaseOccupancy();
  EXPECT_EQ(State().bases, 0);
}

TEST_F(PlaysTest, WalkOffDoubleStopsWithTheWinningRun) {
  StartGame();
  // The half-inning count is set one short, so that StartHalf makes it 18, the bottom of the
  // ninth. The sides are level at 3-3, and one run ends the game.
  State().halfInningCount = 17;
  State().inning = 9;
  StartHalf();  // bottom of the ninth
  ASSERT_EQ(State().battingSide, 1);
  State().runs[0] = State().runs[1] = 3;
  const uint8_t pitcher = State().startingPitcher[0];
  PutRunner(2, 10, pitcher);
  PutRunner(3, 11, pitcher);
  // The steps of Bat are repeated here because Bat passes false as the second argument of
  // ResolveOutcome, and this play needs true for it to stop at the winning run.
  RunsOnPlay = 0;
  RefreshBaseOccupancy();
  ChooseBatterOrPinchHitter();
  CurrentPlay = PlayInProgress{};
  CurrentPlay.batterSlot = CurrentGame->battingOrder[1][State().orderPlace[1]];
  CurrentPlay.pitcherSlot = pitcher;
  CurrentPlay.fielder = kLeftField;
  ResolveOutcome(kDouble, true);
  // The runner from third scores the fourth run and the play stops there. The double therefore
  // moves everyone one base: the batter is on first, the runner from second holds at third, and
  // one run is batted in instead of two.
  EXPECT_EQ(State().runs[1], 4);
  EXPECT_EQ(CurrentGame->sides[1].runsBattedIn[CurrentPlay.batterSlot], 1);
  EXPECT_EQ(State().runnerSlots[1].player, CurrentPlay.batterSlot);  // the batter stands on first
  EXPECT_EQ(State().runnerSlots[3].player, 10);
  EXPECT_EQ(CurrentPlay.advances, 585u);  // every field one base: what was taken
  EXPECT_TRUE(IsHalfInningOver(true));
}

TEST_F(PlaysTest, GroundBallWithBasesLoadedForcesTheRunnerAtThePlate) {
  // Whether the defence turns two depends on a draw, so many seeds are tried and both endings are
  // accepted. The seed is set after StartGame, which seeds the generator itself.
  for (uint32_t seed = 1; seed <= 30; ++seed) {
    StartGame();
    SeedRandom(seed);
    StartHalf();
    const uint8_t pitcher = State().startingPitcher[1];
    PutRunner(1, 10, pitcher);
    PutRunner(2, 11, pitcher);
    PutRunner(3, 12, pitcher);
    Bat(kBallInPlayOut, kShortstop, true);
    // In both endings the runner from third is out at the plate, and the other two move up a base
    // behind him.
    EXPECT_EQ(State().runs[0], 0);
    EXPECT_EQ(State().runnerSlots[3].player, 11);
    EXPECT_EQ(State().runnerSlots[2].player, 10);
    // Two outs mean the batter was retired as well, and first base is empty. With one out he
    // stands there himself.
    if (State().outs == 2) {
      EXPECT_EQ(CurrentPlay.event, 78);
      EXPECT_EQ(State().runnerSlots[1].player, 255);
    } else {
      EXPECT_EQ(State().outs, 1);
      EXPECT_EQ(State().runnerSlots[1].player, CurrentPlay.batterSlot);
    }
  }
}

TEST_F(PlaysTest, SacrificeFlyIsNeitherAnAtBatNorABatterFaced) {
  StartGame();
  StartHalf();
  const uint8_t pitcher = State().startingPitcher[1];
  PutRunner(3, 12, pitcher);
  Bat(kLongFlyOut, kCenterField);
  // Taken after Bat, which is what fills in the batter of the play.
  const int batter = CurrentPlay.batterSlot;
  const SideBlock& away = CurrentGame->sides[0];
  EXPECT_EQ(State().runs[0], 1);
  EXPECT_EQ(away.sacrificeFlies[batter], 1);
  EXPECT_EQ(away.runsBattedIn[batter], 1);
  // At-bats and batters faced are kept in two splits, so both halves are added to show that
  // neither was counted.
  EXPECT_EQ(away.atBats[batter][0] + away.atBats[batter][1], 0);
  EXPECT_EQ(CurrentGame->sides[1].battersFaced[pitcher][0] + CurrentGame->sides[1].battersFaced[pitcher][1], 0);
  EXPECT_EQ(CurrentPlay.event, 71);
}

TEST_F(PlaysTest, WalkWithRunnersOnFirstAndThirdMovesOnlyTheRunnerOnFirst) {
  StartGame();
  StartHalf();
  const uint8_t pitcher = State().startingPitcher[1];
  PutRunner(1, 10, pitcher);
  PutRunner(3, 12, pitcher);
  Bat(kWalk);
  EXPECT_EQ(State().runnerSlots[2].player, 10);
  EXPECT_EQ(State().runnerSlots[3].player, 12);
  EXPECT_EQ(State().runs[0], 0);
  // The batter's field and that of the runner on first hold 1: 512 + 1. Second base was empty, so
  // nobody forces the runner on third and his field stays 0.
  EXPECT_EQ(CurrentPlay.advances, 513u);
  EXPECT_EQ(CurrentPlay.event, 73);
}

TEST_F(PlaysTest, OutsPitchedCountInThirds) {
  StartGame();
  StartHalf();
  const uint8_t pitcher = State().startingPitcher[1];
  // The last digit counts outs and the digits before it full innings, so the third out turns 2
  // into 10 and the sixth turns 12 into 20.
  const int expected[] = {1, 2, 10, 11, 12, 20};
  for (int e : expected) {
    CountOutForPitcher();
    EXPECT_EQ(CurrentGame->sides[1].inningsPitched[pitcher], e);
  }
}

TEST_F(PlaysTest, TwoOutGroundBallNeverTurnsTwo) {
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    StartGame();
    SeedRandom(seed);
    StartHalf();
    // The ground ball makes the third out, so there is no second one to take, and the runner on
    // third does not score. Several seeds are run because the play draws random numbers.
    State().outs = 2;
    const uint8_t pitcher = State().startingPitcher[1];
    PutRunner(1, 10, pitcher);
    PutRunner(3, 12, pitcher);
    Bat(kBallInPlayOut, kSecondBase, true);
    EXPECT_EQ(State().outs, 3);
    EXPECT_EQ(State().runs[0], 0);
    EXPECT_NE(CurrentPlay.event, 78);
  }
}

TEST_F(PlaysTest, HeadToHeadCellsComeFromTheirColumns) {
  // The head-to-head file is found by a path relative to the working folder, so the folder has to
  // be in place before the file is written and opened.
  TempWorkingFolder folder;
  {
    // Two rows; batter 1's cell against column 32 and column 767.
    std::vector<uint8_t> bytes(2 * 6144, 0);
    const uint8_t cell[8] = {4, 0, 2, 1, 0, 1, 1, 0};
    std::memcpy(&bytes[6144 + 32 * 8], cell, 8);
    std::memcpy(&bytes[6144 + 767 * 8], cell, 8);
    WriteFile("stats40/hhstats.40", bytes);
  }
  ASSERT_TRUE(OpenHeadToHeadFile());
  // The three indexes fit 16 columns for each 40 players: 56 = 40 + 16 gives 16 + 16 = 32, 80 = 2
  // x 40 gives 32, and 1895 = 47 x 40 + 15 gives 752 + 15 = 767, the last of the 768 cells in a
  // row.
  for (uint32_t pitcher : {56u, 80u, 1895u}) {
    const HeadToHeadCell c = ReadHeadToHeadCell(1, pitcher);
    EXPECT_EQ(c.atBats, 4) << pitcher;
    EXPECT_EQ(c.hits, 2);
    EXPECT_EQ(c.homeRuns, 1);
  }
  // What cannot be read comes back as a cell of zeros instead of an error, and that includes
  // reading after the file is closed.
  EXPECT_EQ(ReadHeadToHeadCell(1, 1896).atBats, 0);     // column 768
  EXPECT_EQ(ReadHeadToHeadCell(5, 56).atBats, 0);       // past the file
  EXPECT_EQ(ReadHeadToHeadCell(0xFFFF, 56).atBats, 0);  // no data
  CloseHeadToHeadFile();
  EXPECT_EQ(ReadHeadToHeadCell(1, 56).atBats, 0);
}

TEST_F(PlaysTest, HeadToHeadCacheFollowsBattersAndPitchers) {
  TempWorkingFolder folder;
  {
    // Row r, column c: at-bats r, hits c (pitcher index p has column p for p < 16).
    std::vector<uint8_t> bytes(40 * 6144, 0);
    // Each cell names its own row and column, so the values found in the cache tell which batter
    // and which pitcher were looked up.
    for (int row = 0; row < 40; ++row) {
      for (int column = 0; column < 16; ++column) {
        bytes[row * 6144 + column * 8] = static_cast<uint8_t>(row);
        bytes[row * 6144 + column * 8 + 2] = static_cast<uint8_t>(column);
      }
    }
    WriteFile("stats40/hhstats.40", bytes);
  }
  ASSERT_TRUE(OpenHeadToHeadFile());
  for (TeamRecord* team : {homeOriginal_.get(), visitorsOriginal_.get()}) {
    for (int slot = 0; slot < 40; ++slot) {
      // Indexes are set in each block of the original teams before StartGame, so the records that
      // the game works on carry them. Taken modulo 16, they stay inside the columns written above.
      for (PlayerBlock& block : team->blocks) block.players[slot].playerIndex.set(slot % 16);
    }
  }
  // Switched on before StartGame, since filling the game record also fills the cache.
  universe_->headToHeadOn = 1;
  StartGame();
  const GameRecord& game = *CurrentGame;
  const int homePitcherIndex = State().currentPitcher[1] % 16;
  for (int place = 0; place < 9; ++place) {
    const le16* entry = game.HeadToHeadCache[0][place];
    EXPECT_EQ(entry[0].get(), homePitcherIndex);                     // hits
    EXPECT_EQ(entry[6].get(), game.battingOrder[0][place] % 16);     // at-bats + walks
  }
  // Refills the cached places of the batting side against the pitcher passed in, without making
  // him the current pitcher. That is why the single-batter reload below goes back to the starter's
  // column.
  LoadHeadToHeadForPitcher(0, home_->historicalBlock().players[kFirstReliever]);
  EXPECT_EQ(game.HeadToHeadCache[0][4][0].get(), kFirstReliever % 16);
  // The order has to be changed first: the reload finds the batter's place by looking for his slot
  // in it.
  CurrentGame->battingOrder[0][4] = kFirstBench;
  ReloadHeadToHeadForBatter(0, kFirstBench);
  EXPECT_EQ(game.HeadToHeadCache[0][4][6].get(), kFirstBench % 16);
  EXPECT_EQ(game.HeadToHeadCache[0][4][0].get(), homePitcherIndex);  // against the current pitcher

  universe_->headToHeadOn = 0;
  // A full copy of the record, as game is only a reference. With the option off, loading for
  // another pitcher must not touch a single byte.
  const GameRecord before = game;
  LoadHeadToHeadForPitcher(0, home_->historicalBlock().players[kFirstReliever + 1]);
  EXPECT_EQ(0, std::memcmp(&before, CurrentGame, sizeof before));
  CloseHeadToHeadFile();
}

TEST_F(PlaysTest, MarkStartersUsedEntersTheLineupAfresh) {
  StartGame();
  GameRecord& game = *CurrentGame;
  // Changed after StartGame has already entered the first line-up. MarkStartersUsed has to wipe
  // those entries before registering the new order, or the replaced player in slot 2 would keep
  // his box line.
  game.battingOrder[0][2] = kFirstBench + 1;  // the user changed the line-up
  MarkStartersUsed();
  EXPECT_EQ(State().playedFlags[0][kFirstBench + 1], 1);
  EXPECT_EQ(State().boxOrder[0][kFirstBench + 1], 16 + 2);
  EXPECT_EQ(State().boxOrder[0][2], 0);  // the player taken out never entered
  EXPECT_EQ(State().playedFlags[0][State().currentPitcher[0]], 1);
}

}  // namespace
}  // namespace vexo::testing
