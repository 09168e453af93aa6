// Runner events and tactics before the pitch, and the error check, with a
// scripted generator.
#include <gtest/gtest.h>

#include <optional>

#include "main/data/random.h"
#include "main/sim/batting.h"
#include "main/sim/fielding.h"
#include "main/sim/game_record.h"
#include "main/sim/game_setup.h"
#include "main/sim/game_situation.h"
#include "main/sim/outcome_model.h"
#include "main/sim/pre_pitch.h"
#include "main/sim/play_state.h"
#include "main/sim/scorebook.h"
#include "sim/scripted_random.h"
#include "sim/sim_fixture.h"

namespace vexo::testing {
namespace {

// These index the per-side arrays such as runs, errors and sides. The visitors bat in every test
// here, so batting figures are read under 0 and fielding figures under 1.
constexpr int kHome = 1;
constexpr int kVisitors = 0;

// The accessors below look everything up through CurrentGame and the team records at each call.
// They are meaningful only after SetUpPlateAppearance has started a game and named a pitcher.
class PrePitchTest : public SimTest {
 protected:
  // Top of the third: the visitors' first batter (slot 6) is up against the home starter.
  void SetUpPlateAppearance() {
    // NewGame copies the original teams over the working ones. A test therefore edits player
    // records after this set-up, while a manager setting that must be present from the start goes
    // into visitorsOriginal_ before it.
    NewGame();
    SeedRandom(7);
    FillGameRecord();
    StartHalfInning();
    State().inning = 3;
    // The tests read the first log entry to see what a play wrote, so the log has to start empty.
    HalfInningLogCount = 0;
    RunsOnPlay = 0;
    ChooseBatterOrPinchHitter();
    CurrentPlay = PlayInProgress{};
    // 255 means no fielder. Zero would not do, because it is a valid position number.
    CurrentPlay.fielder = CurrentPlay.putoutFielder = 255;
    // FillGameRecord leaves orderPlace at 255, so the order can be indexed only once the
    // half-inning has started and a batter has been chosen.
    CurrentPlay.batterSlot = CurrentGame->battingOrder[kVisitors][State().orderPlace[kVisitors]];
    CurrentPlay.pitcherSlot = State().currentPitcher[kHome];
  }
  // Runners by base bits (1 first, 2 second, 4 third): slots 3, 2 and 5.
  void PutRunners(int bases) {
    // With bases = 5, bits 0 and 2 are set: slot 3 goes to first, slot 5 to third, and second gets
    // 255 for empty.
    static constexpr uint8_t kRunners[3] = {3, 2, 5};
    for (int base = 1; base <= 3; ++base) {
      const bool on = (bases >> (base - 1)) & 1;
      // The last field charges the runner to the home pitcher now in the game; an empty base has
      // 255 there as well.
      State().runnerSlots[base] = on ? RunnerSlot{kRunners[base - 1], 0, State().currentPitcher[kHome]}
                                     : RunnerSlot{255, 0, 255};
      // As the play that put them there would have left the log.
      CurrentGame->playLog[0][0].runners[base - 1] = on ? kRunners[base - 1] : 255;
    }
    // State().bases is derived from the runner slots and would otherwise still describe the
    // runners from before this call.
    RefreshBaseOccupancy();
  }
  // Each ScriptDraws call replaces the expected end state, so a script has to be checked before
  // the next one is set.
  void ExpectDrewTheScript() { EXPECT_EQ(RandomState(), StateAfterScript()); }
  GameState& State() { return CurrentGame->state; }
  PlayerRecord& Pitcher() { return home_->playingBlock().players[State().currentPitcher[kHome]]; }
  PlayerRecord& Runner(int slot) { return visitors_->playingBlock().players[slot]; }
  PlayerRecord& Catcher() { return home_->playingBlock().players[FielderSlot(kCatcher)]; }
  SideBlock& Batting() { return CurrentGame->sides[kVisitors]; }
  SideBlock& Fielding() { return CurrentGame->sides[kHome]; }
  // The event codes expected here are 0 balk, 1 pickoff throw away, 2 picked off, 4 caught
  // stealing, 5 steal, 7 wild pitch, 8 sacrifice, 9 squeeze, 10 failed squeeze, 11 failed
  // sacrifice and 82 hit batsman.
  const PlayLogEntry& FirstLogEntry() { return CurrentGame->playLog[0][0]; }
};

TEST_F(PrePitchTest, NothingHappensOrIsDrawnWithTheBasesEmpty) {
  SetUpPlateAppearance();
  // No script is needed: an unchanged generator state shows that none of the five checks drew a
  // number.
  const uint32_t before = RandomState();
  CheckBalk();
  CheckPickoff();
  CheckStolenBase();
  CheckPassedBall();
  CheckWildPitch();
  EXPECT_EQ(RandomState(), before);
  EXPECT_EQ(HalfInningLogCount, 0);
}

// A balk moves every runner up; one on third scores.
struct BalkCase {
  int bases;
  // Both masks use the base bits of PutRunners. Runners on first and second are 1 + 2 = 3 and
  // become 2 + 4 = 6; with the bases loaded, 7 becomes 6 and one run scores.
  int basesAfter;
  int runs;
};
class BalkTest : public PrePitchTest, public ::testing::WithParamInterface<BalkCase> {};

TEST_P(BalkTest, AdvancesEveryRunner) {
  const BalkCase& c = GetParam();
  SetUpPlateAppearance();
  universe_->situationalMode = 1;
  Pitcher().balks.set(5);  // 650 x 5 per mille, no batters faced to divide by
  Pitcher().battersFaced = SplitPair{};
  PutRunners(c.bases);
  // 650 x 5 = 3250 lies above the highest possible draw, 999, so the full range is scripted and
  // the single draw cannot change the result.
  ScriptDraws({{1000, 0, 999}});  // certain: any draw
  CheckBalk();
  ExpectDrewTheScript();
  RefreshBaseOccupancy();
  EXPECT_EQ(State().bases, c.basesAfter);
  EXPECT_EQ(State().runs[kVisitors], c.runs);
  EXPECT_EQ(State().halfRuns, c.runs);
  EXPECT_EQ(Fielding().balks[State().currentPitcher[kHome]], 1);
  EXPECT_EQ(FirstLogEntry().event, 0);
}

INSTANTIATE_TEST_SUITE_P(Runners, BalkTest,
                         ::testing::Values(BalkCase{1, 2, 0}, BalkCase{3, 6, 0}, BalkCase{4, 0, 1}, BalkCase{7, 6, 1}));

// Pickoffs: the try by the lead runner's speed, the pitcher's throw, the out.
TEST_F(PrePitchTest, PickoffAtFirstPutsTheRunnerOut) {
  SetUpPlateAppearance();
  PutRunners(1);
  // The low nibble is the speed: 7 x 10 = 70 per mille for a runner on first.
  Runner(3).speedPower = 0x77;  // try chance 70
  Pitcher().pickoffHold = 0x77;
  Pitcher().battedBallData = 1;  // his pickoff rating, 7 per mille
  // The draws must come in this order. 0..69 is below the try chance of 70, 0..879 is below 880,
  // the lowest fielding average the error check uses, so the throw is good, and 0..6 is below the
  // pitcher's 7.
  ScriptDraws({{1000, 0, 69}, {1000, 0, 879}, {1000, 0, 6}});
  CheckPickoff();
  ExpectDrewTheScript();
  EXPECT_EQ(State().outs, 1);
  EXPECT_EQ(State().runnerSlots[1].player, 255);
  // A pickoff is booked against the runner as a caught stealing, under his slot number.
  EXPECT_EQ(Batting().caughtStealing[3], 1);
  EXPECT_EQ(FirstLogEntry().event, 2);
  // The log byte keeps the slot in its low six bits and the runner's fate in the top two. Slot 3
  // with fate 3, put out, is 3 + 192 = 195.
  EXPECT_EQ(FirstLogEntry().runners[0], 3 | (3 << 6));
  // This counter goes up by one for the single out, so it counts outs and not whole innings.
  EXPECT_EQ(Fielding().inningsPitched[State().currentPitcher[kHome]], 1);
}

TEST_F(PrePitchTest, PickoffThrowAwayAdvancesTheRunners) {
  SetUpPlateAppearance();
  PutRunners(1);
  Runner(3).speedPower = 0x77;
  // A draw errs when it is at or above the fielding average, and 999 is the highest draw there is.
  // The script ends here because the pitcher's own rating is not drawn for after a bad throw.
  ScriptDraws({{1000, 0, 69}, {1000, 999, 999}});  // the throw is an error
  CheckPickoff();
  ExpectDrewTheScript();
  EXPECT_EQ(State().outs, 0);
  EXPECT_EQ(State().runnerSlots[2].player, 3);
  EXPECT_EQ(State().errors[kHome], 1);
  EXPECT_EQ(State().earnedRunOuts, 0);
  // The error belongs to the pickoff throw. Left set, it would carry over into the batter's play,
  // which is still to come.
  EXPECT_EQ(CurrentPlay.error, 0);
  EXPECT_EQ(FirstLogEntry().event, 1);
}

TEST_F(PrePitchTest, OnlyAFastRunnerOnThirdCanBePickedOff) {
  SetUpPlateAppearance();
  PutRunners(4);
  // From third the chance is ten times smaller and the division drops the remainder, so a speed of
  // 9 gives 0. A draw is still made, and even the lowest one fails.
  Runner(5).speedPower = 0x79;  // 90 / 100 = 0
  ScriptDraws({{1000, 0, 0}});
  CheckPickoff();
  ExpectDrewTheScript();
  EXPECT_EQ(HalfInningLogCount, 0);
  Runner(5).speedPower = 0x7A;  // 100 / 100 = 1
  // The failed try changed nothing, so the same runner can go again. A chance of 1 leaves 0 as the
  // only draw that works. The builder gives pitchers 7 for both velocity and pickoff rating.
  ScriptDraws({{1000, 0, 0}, {1000, 0, 879}, {1000, 0, 6}});  // his velocity, 7
  CheckPickoff();
  EXPECT_EQ(State().runnerSlots[3].player, 255);
  EXPECT_EQ(FirstLogEntry().runners[2], 5 | (3 << 6));
}

// Steals of second: only the runner on first with second empty.
class StealTest : public PrePitchTest {
 protected:
  // A runner with a profile and no walks or singles tries at 25 per mille.
  void SetUpSteal(int stolen, int caught) {
    SetUpPlateAppearance();
    PutRunners(1);
    PlayerRecord& runner = Runner(3);
    runner.battedBallData = 1;
    runner.hits = SplitPair{};
    runner.walks = SplitPair{};
    runner.stolenBases.set(static_cast<uint16_t>(stolen));
    runner.caughtStealing.set(static_cast<uint16_t>(caught));
    Pitcher().battedBallData = 0;
    // The arm is the low nibble. At 7 it leaves the 25 and the 1050 per mille undivided, where an
    // arm of 13 divides both by 7.
    Catcher().armRange = 0x57;
  }
};

TEST_F(StealTest, SafeAtSecond) {
  SetUpSteal(10, 0);  // success 1050 per mille, no triangular draw
  // 24 is the last draw below the attempt chance of 25. The second draw may be anything, since
  // 1050 is above 999, and a safe steal needs no draw for the throw.
  ScriptDraws({{1000, 0, 24}, {1000, 0, 999}});
  CheckStolenBase();
  ExpectDrewTheScript();
  EXPECT_EQ(State().runnerSlots[1].player, 255);
  EXPECT_EQ(State().runnerSlots[2].player, 3);
  EXPECT_EQ(Batting().stolenBases[3], 1);
  EXPECT_EQ(Fielding().stealAttemptsAgainst[FielderSlot(kCatcher)], 1);
  EXPECT_EQ(FirstLogEntry().event, 5);
}

TEST_F(StealTest, NoAttemptAboveTheChance) {
  SetUpSteal(10, 0);
  // A draw equal to the chance already fails, and the script ends there: without an attempt there
  // is no success draw.
  ScriptDraws({{1000, 25, 25}});
  CheckStolenBase();
  ExpectDrewTheScript();
  EXPECT_EQ(State().runnerSlots[1].player, 3);
}

TEST_F(StealTest, CaughtByAStrongArm) {
  SetUpSteal(10, 0);
  Catcher().armRange = 0x6E;  // arm 14: no chance of success, attempt chance 0
  // The attempt draw is made even at a chance of 0, so the script needs one entry.
  ScriptDraws({{1000, 0, 0}});
  CheckStolenBase();
  ExpectDrewTheScript();
  EXPECT_EQ(State().runnerSlots[1].player, 3);  // 0 per mille: never tries

  Catcher().armRange = 0x6D;  // arm 13: tries at 25 / 7 = 3, safe at 1050 / 7 = 150
  // 0..2 is below 3, so he goes. 150..999 is not below 150, so he is not safe, and 0..879 keeps
  // the throw from being an error.
  ScriptDraws({{1000, 0, 2}, {1000, 150, 999}, {1000, 0, 879}});
  CheckStolenBase();
  ExpectDrewTheScript();
  EXPECT_EQ(State().outs, 1);
  EXPECT_EQ(State().runnerSlots[1].player, 255);
  EXPECT_EQ(Batting().caughtStealing[3], 1);
  EXPECT_EQ(Fielding().runnersCaughtStealing[FielderSlot(kCatcher)], 1);
  EXPECT_EQ(FirstLogEntry().event, 4);
}

TEST_F(StealTest, NobodyStealsWithSecondTaken) {
  SetUpSteal(10, 0);
  // Slot 3 stays on first and slot 2 now stands on second. The attempt is ruled out before the
  // generator is touched.
  PutRunners(3);
  const uint32_t before = RandomState();
  CheckStolenBase();
  EXPECT_EQ(RandomState(), before);
}

// Passed balls: the catcher's rate, at least 1; 25 out of position.
struct PassedBallCase {
  bool outOfPosition;
  int draw;
  bool passedBall;
};
class PassedBallTest : public PrePitchTest, public ::testing::WithParamInterface<PassedBallCase> {};

TEST_P(PassedBallTest, ByTheCatchersRate) {
  const PassedBallCase& c = GetParam();
  SetUpPlateAppearance();
  PutRunners(2);
  // With no passed balls on record the rate would be 0, but the floor makes it 1: draw 0 lets the
  // ball by and draw 1 does not.
  Catcher().passedBalls.set(0);
  // Neither listed position is catcher any more, so the rate becomes 25 and the boundary moves to
  // draws 24 and 25.
  if (c.outOfPosition) Catcher().position1 = Catcher().position2 = kShortstop;
  ScriptDraws({{1000, c.draw, c.draw}});
  CheckPassedBall();
  ExpectDrewTheScript();
  // Slot 2 starts on second, so he is on third exactly when the ball got by.
  EXPECT_EQ(State().runnerSlots[3].player == 2, c.passedBall);
  EXPECT_EQ(Fielding().passedBalls[FielderSlot(kCatcher)], c.passedBall ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Catchers, PassedBallTest,
                         ::testing::Values(PassedBallCase{false, 0, true}, PassedBallCase{false, 1, false},
                                           PassedBallCase{true, 24, true}, PassedBallCase{true, 25, false}));

TEST_F(PrePitchTest, WildPitchByThePitchersRate) {
  SetUpPlateAppearance();
  PutRunners(4);
  Pitcher().battedBallData = 1;
  Pitcher().wildPitches.set(6);  // 6 per thousand batters: chance 12, no triangular draw
  // The two words add up to 1000 batters, which makes the 6 wild pitches a rate of 6 per thousand
  // without rounding.
  Pitcher().battersFaced.words[0].set(400);
  Pitcher().battersFaced.words[1].set(600);
  // A draw of 12 equals the chance and misses. The runner is still on third, so the second script
  // can try 11 on the same situation.
  ScriptDraws({{1000, 12, 12}});
  CheckWildPitch();
  EXPECT_EQ(State().runs[kVisitors], 0);
  ScriptDraws({{1000, 11, 11}});
  CheckWildPitch();
  ExpectDrewTheScript();
  EXPECT_EQ(State().runs[kVisitors], 1);
  EXPECT_EQ(Fielding().wildPitches[State().currentPitcher[kHome]], 1);
  EXPECT_EQ(Batting().runs[5], 1);
  EXPECT_EQ(FirstLogEntry().event, 7);
}

// The late intentional walk: a runner on third and one on first, a good hitter up.
struct WalkCase {
  // The setting is worth ten per mille a point: at 50 the chance is 500, so 499 walks him and 500
  // does not. At 0 he is never walked, though the draw is made.
  int setting;
  int draw;
  bool walked;
};
class IntentionalWalkTest : public PrePitchTest, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(IntentionalWalkTest, ByTheBattingTeamsSetting) {
  const WalkCase& c = GetParam();
  // This has to come before the set-up, whose NewGame copies the original header into the working
  // team.
  visitorsOriginal_->header.managerSettings[kWalkHimPitchTo] = static_cast<uint8_t>(c.setting);
  SetUpPlateAppearance();
  // The set-up puts the game in the third inning, where this walk is not considered, so the inning
  // is changed afterwards.
  State().inning = 8;
  PutRunners(5);
  ScriptDraws({{1000, c.draw, c.draw}});
  EXPECT_EQ(DecideIntentionalWalk(), c.walked);
  ExpectDrewTheScript();
  EXPECT_EQ(Batting().intentionalWalks[CurrentPlay.batterSlot], c.walked ? 1 : 0);
  EXPECT_EQ(Fielding().intentionalWalksIssued[CurrentPlay.pitcherSlot], c.walked ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Settings, IntentionalWalkTest,
                         ::testing::Values(WalkCase{50, 499, true}, WalkCase{50, 500, false}, WalkCase{0, 0, false}));

// A damaged handedness byte can carry bats code 3: it reads as a switch hitter, in
// the side he bats from and in the intentional-walk decision, against either hand.
TEST_F(PrePitchTest, BatsCodeThreeReadsAsASwitchHitter) {
  // Each pass rebuilds the same situation, first with the regular switch-hitter code and then with
  // 3. Only the handedness byte differs, so the two passes can be compared directly.
  for (int hand : {0, 1}) {
    std::optional<bool> walked[2];
    uint32_t stateAfter[2] = {};
    for (int i = 0; i < 2; ++i) {
      const uint8_t bats = i == 0 ? kBatsBoth : 3;
      SetUpPlateAppearance();
      Pitcher().handedness = static_cast<uint8_t>(hand << 3);
      // The bats code sits in bits 1 and 2, so code 3 gives 3 x 2 + 1 = 7. The whole byte is
      // compared later to show that reading it does not rewrite it.
      CurrentBatter->handedness = static_cast<uint8_t>(bats << 1 | 1);
      PutRunners(2);  // first base open: the slugging comparison runs
      EXPECT_EQ(GetBatterSide(), 1 - hand) << "hand " << hand << " bats " << int(bats);
      // Both passes decide from the same seed. Equal answers with equal end states show that they
      // also drew equally often.
      SeedRandom(11);
      walked[i] = DecideIntentionalWalk();
      stateAfter[i] = RandomState();
      EXPECT_EQ(CurrentBatter->handedness, bats << 1 | 1) << "the stored byte stays";
    }
    EXPECT_EQ(walked[0], walked[1]) << "hand " << hand;
    EXPECT_EQ(stateAfter[0], stateAfter[1]) << "hand " << hand;
  }
}

TEST_F(PrePitchTest, NoLateIntentionalWalkBeforeTheEighth) {
  SetUpPlateAppearance();
  // These are the runners that allow the late walk in the eighth, so the inning alone is what
  // prevents it here.
  PutRunners(5);
  const uint32_t before = RandomState();
  EXPECT_FALSE(DecideIntentionalWalk());
  EXPECT_EQ(RandomState(), before);
}

TEST_F(PrePitchTest, HitBatsmanForcesInARunWithTheBasesLoaded) {
  SetUpPlateAppearance();
  PutRunners(7);
  PlayerRecord& batter = *CurrentBatter;
  batter.battedBallData = 1;
  batter.hitByPitch.set(5000);  // certain
  ScriptDraws({{1000, 0, 999}});
  EXPECT_TRUE(CheckHitByPitch());
  ExpectDrewTheScript();
  EXPECT_EQ(State().runs[kVisitors], 1);
  EXPECT_EQ(Batting().runsBattedIn[CurrentPlay.batterSlot], 1);
  EXPECT_EQ(Batting().hitByPitch[CurrentPlay.batterSlot], 1);
  EXPECT_EQ(Fielding().hitBatsmen[CurrentPlay.pitcherSlot], 1);
  EXPECT_EQ(FirstLogEntry().event, 82);
  // The runner from third scored, the other two moved up and the batter took first, so the bases
  // are full again.
  RefreshBaseOccupancy();
  EXPECT_EQ(State().bases, 7);
}

// Bunts: a sure sacrifice by a hitless batter whose manager always bunts.
class BuntTest : public PrePitchTest {
 protected:
  void SetUpBunt(int bases, int sacrifices) {
    // Settings of 100 make the manager's decision certain. They go into the original team because
    // the set-up copies it.
    visitorsOriginal_->header.managerSettings[kSacrificeHitAway] = 100;
    visitorsOriginal_->header.managerSettings[kSqueezeHitAway] = 100;
    SetUpPlateAppearance();
    PutRunners(bases);
    PlayerRecord& batter = *CurrentBatter;
    // With every other batting total at zero, the sacrifice count alone settles the bunt: 200
    // makes it sure to succeed and 0 makes it sure to fail.
    batter.atBats = batter.hits = batter.walks = batter.strikeouts = SplitPair{};
    batter.doubles = batter.triples = batter.homeRuns = SplitPair{};
    batter.sacrificeFlies.set(0);
    batter.hitByPitch.set(0);
    batter.buntRateExtra.set(0);
    batter.sacrificeHits.set(static_cast<uint16_t>(sacrifices));
    // The builder varies speed with the slot number, so it is fixed here to keep the result
    // independent of who bats.
    batter.speedPower = 0x77;
    batter.buntContact = 0x77;
  }
};

TEST_F(BuntTest, SacrificeMovesTheRunnerUp) {
  SetUpBunt(1, 200);
  ScriptDraws({{1000, 0, 999}});
  EXPECT_EQ(DecideBunt(), 1);
  ExpectDrewTheScript();
  // Deciding and playing the bunt are scripted apart, so the first check proves that DecideBunt
  // made one draw only.
  ScriptDraws({{1000, 0, 999}, {1000, 0, 299}});  // success; the pitcher fields
  EXPECT_TRUE(PlayBunt());
  ExpectDrewTheScript();
  EXPECT_EQ(State().outs, 1);
  EXPECT_EQ(State().runnerSlots[1].player, 255);
  EXPECT_EQ(State().runnerSlots[2].player, 3);
  EXPECT_EQ(Batting().sacrificeHits[CurrentPlay.batterSlot], 1);
  // A sacrifice is no at-bat. The two entries are the splits by pitcher's hand, and their sum
  // covers either one.
  EXPECT_EQ(Batting().atBats[CurrentPlay.batterSlot][0] + Batting().atBats[CurrentPlay.batterSlot][1], 0);
  EXPECT_EQ(FirstLogEntry().event, 8);
}

TEST_F(BuntTest, NoBuntWithTwoOut) {
  SetUpBunt(1, 200);
  State().outs = 2;
  const uint32_t before = RandomState();
  EXPECT_EQ(DecideBunt(), 0);
  EXPECT_EQ(RandomState(), before);
}

TEST_F(BuntTest, SqueezeScoresTheRunnerFromThird) {
  SetUpBunt(5, 200);
  ScriptDraws({{1000, 0, 999}, {1000, 600, 999}, {1000, 0, 799}});
  // PlayBunt is called without DecideBunt, so the script starts with the bunt's own first draw.
  PlayBunt();
  ExpectDrewTheScript();
  EXPECT_EQ(State().runs[kVisitors], 1);
  EXPECT_EQ(Batting().runsBattedIn[CurrentPlay.batterSlot], 1);
  EXPECT_EQ(State().runnerSlots[2].player, 3);
  EXPECT_EQ(FirstLogEntry().event, 9);
}

TEST_F(BuntTest, FailedSqueezeLosesTheRunnerAtThePlate) {
  SetUpBunt(5, 0);  // no sacrifices: the bunt always fails
  ScriptDraws({{1000, 0, 999}});
  PlayBunt();
  ExpectDrewTheScript();
  EXPECT_EQ(State().outs, 1);
  EXPECT_EQ(State().runs[kVisitors], 0);
  EXPECT_EQ(State().runnerSlots[3].player, 255);
  EXPECT_EQ(State().runnerSlots[1].player, 3);
  EXPECT_EQ(FirstLogEntry().event, 10);
  // The runner from third is the one put out, yet the batter is charged with an at-bat because no
  // sacrifice was made.
  EXPECT_EQ(Batting().atBats[CurrentPlay.batterSlot][0] + Batting().atBats[CurrentPlay.batterSlot][1], 1);
}

TEST_F(BuntTest, FailedSacrificeIsAnOutOnTheBatter) {
  SetUpBunt(1, 0);
  ScriptDraws({{1000, 0, 999}, {1000, 0, 499}, {1000, 0, 499}});
  PlayBunt();
  ExpectDrewTheScript();
  EXPECT_EQ(State().outs, 1);
  EXPECT_EQ(State().runnerSlots[1].player, 3);
  EXPECT_EQ(FirstLogEntry().event, 11);
}

// Errors by position: the fielding average, clamped for few chances and
// raised for outfielders; the column of the error.
struct ErrorCase {
  // This becomes part of the test's name, so it may contain only letters and digits.
  const char* name;
  int position;
  int putouts, assists, errors;
  uint8_t secondPosition;
  int draw;
  bool error;
  // The second index into the fielder's error tally for the game, whose first index is his slot.
  int column;
};
class ErrorTest : public PrePitchTest, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(ErrorTest, ErrsByFieldingAverage) {
  const ErrorCase& c = GetParam();
  SetUpPlateAppearance();
  const uint8_t slot = FielderSlot(c.position);
  PlayerRecord& fielder = home_->playingBlock().players[slot];
  fielder.putouts[0].set(static_cast<uint16_t>(c.putouts));
  fielder.assists[0].set(static_cast<uint16_t>(c.assists));
  fielder.fieldingErrors[0].set(static_cast<uint16_t>(c.errors));
  fielder.position2 = c.secondPosition;
  // The play names its fielder by position number, while the tallies below go by the slot that
  // FielderSlot returned for that position.
  CurrentPlay.fielder = static_cast<uint8_t>(c.position);
  ScriptDraws({{1000, c.draw, c.draw}});
  EXPECT_EQ(CheckFieldingError(), c.error ? 1 : 0);
  ExpectDrewTheScript();
  EXPECT_EQ(Fielding().fieldingErrors[slot][c.column], c.error ? 1 : 0);
  EXPECT_EQ(State().errors[kHome], c.error ? 1 : 0);
}

// The average is putouts plus assists over all chances: 900 / 1000 gives 900 per mille. 40 / 40
// would be 1000 but is held to 950 for so few chances, an outfielder's 900 is raised to 950, and
// 200 / 400 = 500 is raised to 880. A draw at or above the result is an error.
INSTANTIATE_TEST_SUITE_P(
    Positions, ErrorTest,
    ::testing::Values(ErrorCase{"FewChancesClampedTo950", kShortstop, 20, 20, 0, kInfield, 949, false, 0},
                      ErrorCase{"FewChancesErrAt950", kShortstop, 20, 20, 0, kInfield, 950, true, 0},
                      ErrorCase{"InfielderAt900", kShortstop, 300, 600, 100, kInfield, 899, false, 0},
                      ErrorCase{"InfielderErrsAt900", kShortstop, 300, 600, 100, kInfield, 900, true, 0},
                      ErrorCase{"OutfielderRaisedTo950", kCenterField, 300, 600, 100, kInfield, 949, false, 0},
                      ErrorCase{"OutfielderErrsAt950", kCenterField, 300, 600, 100, kInfield, 950, true, 0},
                      ErrorCase{"NeverBelow880", kThirdBase, 100, 100, 200, kInfield, 879, false, 0}),
    [](const ::testing::TestParamInfo<ErrorCase>& info) { return info.param.name; });

TEST_F(PrePitchTest, AnErrorOutOfPositionWithADesignatedHitterSecondCountsInColumnZero) {
  SetUpPlateAppearance();
  const uint8_t slot = FielderSlot(kShortstop);
  PlayerRecord& fielder = home_->playingBlock().players[slot];
  // He now plays shortstop with neither listed position matching it, and the designated hitter
  // entry must not send the error to column 1.
  fielder.position1 = kCatcher;
  fielder.position2 = kDesignatedHitter;
  CurrentPlay.fielder = kShortstop;
  ScriptDraws({{1000, 999, 999}});
  EXPECT_EQ(CheckFieldingError(), 1);
  EXPECT_EQ(Fielding().fieldingErrors[slot][0], 1);
  EXPECT_EQ(Fielding().fieldingErrors[slot][1], 0);
}

}  // namespace
}  // namespace vexo::testing
