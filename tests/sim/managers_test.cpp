// The computer managers' decisions on hand-set game states, with a scripted
// generator where a decision draws.
#include <gtest/gtest.h>

#include "main/data/random.h"
#include "main/sim/batted_ball.h"
#include "main/sim/batting.h"
#include "main/sim/batting_manager.h"
#include "main/sim/game_record.h"
#include "main/sim/game_setup.h"
#include "main/sim/game_situation.h"
#include "main/sim/outcome_model.h"
#include "main/sim/pitching.h"
#include "main/sim/pitching_manager.h"
#include "main/sim/play_state.h"
#include "main/sim/scorebook.h"
#include "sim/scripted_random.h"
#include "sim/sim_fixture.h"

namespace vexo::testing {
namespace {

// These index the per-side arrays. Every test here plays the top of an inning, so pitching and
// fielding decisions are checked on kHome and batting decisions on kVisitors.
constexpr int kHome = 1;
constexpr int kVisitors = 0;

class ManagerTest : public SimTest {
 protected:
  // A game set up and in the top of an inning: the visitors bat, the home side fields.
  void StartTop(int inning) {
    // The inning is overwritten only after StartHalfInning has run, so whatever is decided at the
    // start of a half sees the new game's inning and not the requested one. A test of those
    // decisions has to set the state itself first, as DefenceTest does.
    NewGame();
    SeedRandom(7);
    FillGameRecord();
    StartHalfInning();
    State().inning = static_cast<uint8_t>(inning);
  }
  GameState& State() { return CurrentGame->state; }
  PlayerRecord& Home(int slot) { return home_->playingBlock().players[slot]; }
  PlayerRecord& Away(int slot) { return visitors_->playingBlock().players[slot]; }
  // The throwing hand is bit 3 of handedness: 1 is right, 0 is left. The bit is cleared before it
  // is set, so the other bits survive; hand must be 0 or 1, or it would spill into higher bits.
  void SetThrows(PlayerRecord& p, int hand) { p.handedness = static_cast<uint8_t>((p.handedness & ~8) | (hand << 3)); }
  // Both splits get the same counts, so the opposing pitcher's hand cannot sway a decision. With
  // doubles and triples at zero the rest are singles: 200 hits with 40 home runs leave 160
  // singles. At-bats stay as the fixture set them.
  void SetHitting(PlayerRecord& p, int hits, int homeRuns) {
    for (int h = 0; h < 2; ++h) {
      p.hits.words[h].set(static_cast<uint16_t>(hits));
      p.homeRuns.words[h].set(static_cast<uint16_t>(homeRuns));
      p.doubles.words[h].set(0);
      p.triples.words[h].set(0);
    }
  }
};

// The tired-pitcher tests in their order, each at its threshold. The home
// starter has stamina 90 and the yank setting 50: L225 = 200 x 90 / 225 = 80.
struct TiredCase {
  const char* name;
  int pitches;
  bool starter;
  // otherHits are the visitors' hits off the home pitchers; otherRuns is given to both sides.
  // onBase is stored as the hits of the current half inning, not as runners on the bases.
  int otherHits, otherRuns, onBase, runsAllowed, inning;
  bool tired;
};

class TiredTest : public ManagerTest, public ::testing::WithParamInterface<TiredCase> {};

TEST_P(TiredTest, DecidesAtTheThreshold) {
  const TiredCase& c = GetParam();
  StartTop(c.inning);
  GameState& s = State();
  s.stamina[kHome] = 90;
  s.pitchCount[kHome] = static_cast<uint8_t>(c.pitches);
  // Changing the current pitcher is what makes him a reliever to the test. It has to come before
  // runsAllowed is set below, which is indexed by the current pitcher's slot.
  if (!c.starter) s.currentPitcher[kHome] = kFirstReliever;
  s.hits[kVisitors] = static_cast<uint8_t>(c.otherHits);
  // Equal runs keep the score tied in each case, so a lead never decides the result; zero runs
  // also make the game a shutout.
  s.runs[kVisitors] = static_cast<uint8_t>(c.otherRuns);
  s.runs[kHome] = static_cast<uint8_t>(c.otherRuns);
  s.halfHits = static_cast<uint8_t>(c.onBase);
  CurrentGame->sides[kHome].runsAllowed[s.currentPitcher[kHome]] = static_cast<uint8_t>(c.runsAllowed);
  EXPECT_EQ(IsPitcherTired(kHome), c.tired);
}

// With the limit at 80, a shutout allows a tenth more: 80 + 8 = 88 pitches is still fine and 89 is
// not. Otherwise he is tired in the field once past 80 - 10 = 70, so 71 is tired and 70 is not.
// The cases about runners, runs and innings use 20 pitches, far below both limits, so that only
// their own test can fire.
INSTANTIATE_TEST_SUITE_P(
    Thresholds, TiredTest,
    ::testing::Values(TiredCase{"NoPitches", 0, false, 5, 5, 9, 9, 3, false},
                      TiredCase{"NoHitterNeverTired", 250, true, 0, 0, 0, 0, 3, false},
                      TiredCase{"ShutoutTenthMoreAllowed", 88, true, 1, 0, 0, 0, 3, false},
                      TiredCase{"ShutoutPastTheTenth", 89, true, 1, 0, 0, 0, 3, true},
                      TiredCase{"PastL225", 81, true, 1, 1, 0, 0, 3, true},
                      TiredCase{"TenShortOfL225InTheField", 71, true, 1, 1, 0, 0, 3, true},
                      TiredCase{"ElevenShort", 70, true, 1, 1, 0, 0, 3, false},
                      TiredCase{"FiveOnInTheSecond", 20, true, 1, 1, 5, 0, 2, true},
                      TiredCase{"FourOnInTheSecond", 20, true, 1, 1, 4, 0, 2, false},
                      TiredCase{"StarterSixRuns", 20, true, 1, 1, 0, 6, 3, true},
                      TiredCase{"StarterFiveRuns", 20, true, 1, 1, 0, 5, 3, false},
                      TiredCase{"RelieverFourRuns", 20, false, 1, 1, 0, 4, 3, true},
                      TiredCase{"RelieverInTheNinthOfATieAtHome", 20, false, 1, 1, 0, 0, 9, true}),
    [](const ::testing::TestParamInfo<TiredCase>& info) { return info.param.name; });

// Relievers by role: the closer alone with a close lead from the ninth, the long
// men early, the set-up men late; within a list one of each throwing hand.
struct RoleCase {
  const char* name;
  int inning;
  // Used directly as the home side's runs; the visitors have none in a new game, so it equals the
  // lead.
  int homeLead;
  bool setupUsed;
  // The slots expected in the two warm-up places, in order; 255 marks a place left empty.
  int place0, place1;
};

class RoleTest : public ManagerTest, public ::testing::WithParamInterface<RoleCase> {};

TEST_P(RoleTest, WarmsUpByRoleAndHand) {
  const RoleCase& c = GetParam();
  StartTop(c.inning);
  // Long men 19 (right), 20 (left), 21 (right); set-up men 22 (left), 23 (right).
  const int hands[5] = {1, 0, 1, 0, 1};
  for (int i = 0; i < 5; ++i) SetThrows(Home(kFirstReliever + i), hands[i]);
  State().runs[kHome] = static_cast<uint8_t>(c.homeLead);
  // A player flagged as having played cannot come in again, so this empties the list of set-up men
  // and forces the choice to fall back on the closer.
  if (c.setupUsed) State().playedFlags[kHome][22] = State().playedFlags[kHome][23] = 1;
  ASSERT_EQ(ChooseReliever(kHome, true), 1);
  EXPECT_EQ(State().warmupPitcher[kHome][0], c.place0);
  EXPECT_EQ(State().warmupPitcher[kHome][1], c.place1);
}

// In the ninth a lead of 1 calls for the closer alone, while a lead of 5 leaves him out and warms
// up both set-up men. In the third, 19 and 21 both throw right, and the second place goes to 19,
// the earlier slot, beside the left-hander 20.
INSTANTIATE_TEST_SUITE_P(
    Roles, RoleTest,
    ::testing::Values(RoleCase{"CloserWithACloseLeadInTheNinth", 9, 1, false, kCloserSlot, 255},
                      RoleCase{"SetUpMenWithABigLeadInTheNinth", 9, 5, false, 22, 23},
                      RoleCase{"LongMenEarly", 3, 0, false, 20, 19},
                      RoleCase{"SetUpMenInTheSeventh", 7, 0, false, 22, 23},
                      RoleCase{"CloserStandsInForUsedSetUpMen", 8, 0, true, kCloserSlot, 255}),
    [](const ::testing::TestParamInfo<RoleCase>& info) { return info.param.name; });

// 255 stands for nobody both in the return value and in the warm-up place, so a caller must test
// for it before using it as a slot.
TEST_F(ManagerTest, NoRelieverLeftChoosesNobody) {
  StartTop(5);
  for (int slot = kFirstReliever; slot <= kCloserSlot; ++slot) State().playedFlags[kHome][slot] = 1;
  EXPECT_EQ(ChooseReliever(kHome, true), 255);
  EXPECT_EQ(State().warmupPitcher[kHome][0], 255);
}

TEST_F(ManagerTest, ReadinessDependsOnEnduranceAndBankedPitches) {
  StartTop(3);
  GameState& s = State();
  s.warmupPitcher[kHome][0] = 19;
  // Endurance -> pitches needed: 1..2 -> 2, 3 -> 3, 4..6 -> 4, else 5.
  const int needed[11] = {5, 2, 2, 3, 4, 4, 4, 5, 5, 5, 5};
  for (int endurance = 0; endurance <= 10; ++endurance) {
    Home(19).endurance = static_cast<uint8_t>(endurance);
    // Each endurance is tried one pitch short and then at exactly the number needed, which pins
    // the threshold from both sides. Endurance 0 belongs to the group that needs 5, not to the low
    // values next to it.
    s.warmupCount[kHome][0] = static_cast<uint8_t>(needed[endurance] - 1);
    EXPECT_FALSE(IsRelieverReady(kHome, 0)) << endurance;
    s.warmupCount[kHome][0] = static_cast<uint8_t>(needed[endurance]);
    EXPECT_TRUE(IsRelieverReady(kHome, 0)) << endurance;
  }
  // Six banked pitches take three off what he needs.
  Home(19).endurance = 7;
  // Endurance 7 needs 5 pitches; the six banked ones lower that to 5 - 3 = 2, so a count of 2 is
  // just enough.
  s.warmupPitches[kHome][19] = 6;
  s.warmupCount[kHome][0] = 2;
  EXPECT_TRUE(IsRelieverReady(kHome, 0));
}

// These counts are kept in single bytes. Without the stop a 256th pitch would wrap to 0 and make a
// worn-out pitcher look fresh.
TEST_F(ManagerTest, PitchAndWarmUpCountsStopAt255) {
  StartTop(3);
  GameState& s = State();
  s.warmupPitcher[kHome][0] = 19;
  s.warmupCount[kHome][0] = 255;
  WarmUpPitch();
  EXPECT_EQ(s.warmupCount[kHome][0], 255);
  // Ending the warm-up banks the count: 200 + 255 = 455 is held at 255. The place is then emptied
  // and its count zeroed, ready for the next reliever.
  s.warmupPitches[kHome][19] = 200;
  EndWarmUps(kHome);
  EXPECT_EQ(s.warmupPitches[kHome][19], 255);
  EXPECT_EQ(s.warmupPitcher[kHome][0], 255);
  EXPECT_EQ(s.warmupCount[kHome][0], 0);
  // Seven more pitches would make 257, which wraps to 1 in a byte. The batter is chosen first so
  // that a current batter is in place when the strikeout is resolved.
  s.pitchCount[kHome] = 250;
  ChooseBatterOrPinchHitter();
  ScriptDraws({{7, 6, 6}});  // seven more pitches
  CurrentPlay = PlayInProgress{};
  CurrentPlay.batterSlot = 6;
  CurrentPlay.pitcherSlot = s.currentPitcher[kHome];
  ResolveOutcome(kStrikeout, false);
  EXPECT_EQ(s.pitchCount[kHome], 255);
  // A pitcher past 255 pitches owes the most rest.
  EXPECT_EQ(ComputePitcherRestCode(kHome), 133);
}

TEST_F(ManagerTest, RelieverComesInAndTheStarterOwesRest) {
  StartTop(6);
  GameState& s = State();
  const uint8_t starter = s.currentPitcher[kHome];
  // A lead of two with the bases empty is what makes the save situation expected below.
  s.runs[kHome] = 2;
  s.bases = 0;
  s.pitchCount[kHome] = 90;  // c >= 80: rest code 132 below 500, else 133
  // Codes above 128 hold the days owed: 130 is two days and 132 is four. The days are added, not
  // the codes, giving 130 + 4 = 134; 130 + 132 = 262 would not fit in a byte.
  Home(starter).daysOut = 130;  // already owes two days
  s.warmupPitcher[kHome][0] = 19;
  s.warmupPitches[kHome][19] = 12;
  ScriptDraws({{1000, 0, 499}});
  BringInReliever(kHome);
  // The generator stands exactly where the script ends, so the change used the one scripted draw,
  // for the rest code, and no other.
  EXPECT_EQ(RandomState(), StateAfterScript());
  EXPECT_EQ(Home(starter).daysOut, 130 + 4);
  EXPECT_EQ(s.currentPitcher[kHome], 19);
  // Place 8, the ninth in the order, is the pitcher's; the reliever takes over the starter's turn
  // at bat.
  EXPECT_EQ(CurrentGame->battingOrder[kHome][8], 19);
  EXPECT_EQ(CurrentPitcher, &Home(19));
  EXPECT_EQ(s.playedFlags[kHome][19], 1);
  EXPECT_EQ(s.boxPosition[kHome][19], kPitcher);
  EXPECT_EQ(s.pitchCount[kHome], 12);  // his banked warm-up pitches
  EXPECT_EQ(s.saveSituation[kHome], 1);
  EXPECT_EQ(s.warmupPitcher[kHome][0], 255);
}

TEST_F(ManagerTest, LastRelieverStaysBackInALateTieWhileThePitcherIsFresh) {
  StartTop(9);
  GameState& s = State();
  // The loop stops short of the closer, who is left as the only reliever not yet used.
  for (int slot = kFirstReliever; slot < kCloserSlot; ++slot) s.playedFlags[kHome][slot] = 1;
  s.warmupPitcher[kHome][0] = kCloserSlot;
  s.stamina[kHome] = 130;
  s.pitchCount[kHome] = 99;  // 99 x 13 < 1300
  const uint8_t starter = s.currentPitcher[kHome];
  BringInReliever(kHome);
  EXPECT_EQ(s.currentPitcher[kHome], starter);
  // 100 x 13 = 1300 is no longer below the limit, so a single pitch more lets the closer in. The
  // second call relies on the first having left him in his warm-up place.
  s.pitchCount[kHome] = 100;
  BringInReliever(kHome);
  EXPECT_EQ(s.currentPitcher[kHome], kCloserSlot);
}

// Pinch hitters: the weak due batter of the visitors, a strong bench hitter.
struct PinchCase {
  const char* name;
  int inning;
  int visitorRuns, homeRuns;
  // A bit mask: bit 0 is first base, bit 1 second, bit 2 third. The value 2 therefore means a
  // runner on second only.
  int bases;
  bool benchCanPlay;
  bool pinchHits;
};

class PinchTest : public ManagerTest, public ::testing::WithParamInterface<PinchCase> {};

TEST_P(PinchTest, SendsUpABetterHitterLateOnly) {
  const PinchCase& c = GetParam();
  StartTop(c.inning);
  GameState& s = State();
  // Place 1 is slot 3, the second baseman; bench slot 9 plays the infield.
  s.orderPlace[kVisitors] = 0;
  SetHitting(Away(3), 10, 0);
  SetHitting(Away(9), 200, 40);
  if (!c.benchCanPlay) {
    // Every bench player but slot 9 is marked as used, and slot 9 is made a catcher only. The
    // better hitter is still there, but nobody could take over second base after him.
    for (int slot = kFirstBench; slot < kFirstStarter; ++slot) s.playedFlags[kVisitors][slot] = 1;
    s.playedFlags[kVisitors][9] = 0;
    Away(9).position1 = Away(9).position2 = kCatcher;
  }
  s.runs[kVisitors] = static_cast<uint8_t>(c.visitorRuns);
  s.runs[kHome] = static_cast<uint8_t>(c.homeRuns);
  for (int base = 1; base <= 3; ++base) {
    s.runnerSlots[base].player = (c.bases >> (base - 1)) & 1 ? static_cast<uint8_t>(base + 3) : 255;
  }
  // The occupancy is derived from the runner slots, so it must be refreshed after they are written
  // by hand; otherwise the manager would decide on the old bases.
  RefreshBaseOccupancy();
  const uint32_t before = RandomState();
  ChooseBatterOrPinchHitter();
  EXPECT_EQ(RandomState(), before);  // no draw for a batter who is not a pitcher
  // Choosing the batter also advances the order, from place 0 to 1, which is why the tests set the
  // place before the one they want at bat.
  EXPECT_EQ(s.orderPlace[kVisitors], 1);
  EXPECT_EQ(PinchHitState.active, c.pinchHits ? 1 : 0);
  if (!c.pinchHits) {
    EXPECT_EQ(CurrentBatter, &Away(3));
    return;
  }
  EXPECT_EQ(PinchHitState.player, 9);
  EXPECT_EQ(CurrentBatter, &Away(9));
  EXPECT_EQ(s.playedFlags[kVisitors][9], 1);
  EXPECT_EQ(s.boxPosition[kVisitors][9], 10);
  EXPECT_EQ(CurrentGame->battingOrder[kVisitors][1], 9);  // he plays second base afterwards
}

// The first two cases differ only in the inning, 5 against 7, so the inning alone turns the
// decision. The third is later still and fails only for want of a fielder.
INSTANTIATE_TEST_SUITE_P(Situations, PinchTest,
                         ::testing::Values(PinchCase{"NotBeforeTheSixth", 5, 0, 3, 2, true, false},
                                           PinchCase{"TrailingLateWithARunnerOn", 7, 0, 3, 2, true, true},
                                           PinchCase{"NobodyCanPlayThePosition", 9, 0, 3, 2, false, false}),
                         [](const ::testing::TestParamInfo<PinchCase>& info) { return info.param.name; });

TEST_F(ManagerTest, APinchHitterWhoCannotFieldIsReplacedInTheField) {
  StartTop(9);
  GameState& s = State();
  s.orderPlace[kVisitors] = 0;
  SetHitting(Away(3), 10, 0);
  SetHitting(Away(8), 200, 40);  // the bench catcher: cannot play second base
  Away(8).position2 = kCatcher;
  s.runs[kHome] = 3;
  ChooseBatterOrPinchHitter();
  ASSERT_EQ(PinchHitState.active, 1);
  EXPECT_EQ(PinchHitState.player, 8);
  // The order already names the man who will field while the pinch hitter is still at bat, so
  // PinchHitState.player, not the order, tells who is batting. Both count as used from now on.
  const uint8_t successor = CurrentGame->battingOrder[kVisitors][1];
  EXPECT_NE(successor, 8);
  EXPECT_NE(successor, 3);
  EXPECT_EQ(s.playedFlags[kVisitors][successor], 1);
  EXPECT_EQ(s.playedFlags[kVisitors][8], 1);
}

TEST_F(ManagerTest, AStarterWithANoHitterBatsForHimself) {
  StartTop(9);
  GameState& s = State();
  s.orderPlace[kVisitors] = 7;  // the pitcher's place is next
  SetHitting(Away(9), 200, 40);
  s.runs[kHome] = 1;  // the visitors trail: v = 1 x 50 x 4 / 4 = 50
  // The home side's hits are those allowed by the visitors' starter, so zero keeps his no-hitter
  // alive.
  s.hits[kHome] = 0;
  ScriptDraws({{1000, 50, 999}});
  ChooseBatterOrPinchHitter();
  // A pitcher due at bat costs one draw, unlike the second baseman in PinchTest, whose turn leaves
  // the generator untouched.
  EXPECT_EQ(RandomState(), StateAfterScript());
  EXPECT_EQ(PinchHitState.active, 0);
  EXPECT_EQ(CurrentBatter, &Away(s.startingPitcher[kVisitors]));
}

// Late defensive replacements by a home side that leads.
struct DefenceCase {
  const char* name;
  int inning;
  int homeLead;
  bool replaced;
};

class DefenceTest : public ManagerTest, public ::testing::WithParamInterface<DefenceCase> {};

TEST_P(DefenceTest, ReplacesOnlyWhileTheLeadIsNotSafe) {
  const DefenceCase& c = GetParam();
  NewGame();
  SeedRandom(7);
  FillGameRecord();
  // The home left fielder (slot 5, place 3) fields badly; bench slot 10 (OF) well.
  PlayerRecord& poor = Home(5);
  poor.fieldingErrors[0].set(60);
  PlayerRecord& glove = Home(10);
  glove.position1 = kLeftField;
  glove.putouts[0].set(300);
  glove.fieldingErrors[0].set(0);
  // The replacements are made inside StartHalfInning, so the state is set to the end of the inning
  // before: for the eighth, inning 7 with 14 half innings played. The lead must be in place by
  // then too.
  CurrentGame->state.inning = static_cast<uint8_t>(c.inning - 1);
  CurrentGame->state.halfInningCount = static_cast<uint8_t>(2 * c.inning - 2);
  CurrentGame->state.runs[kHome] = static_cast<uint8_t>(c.homeLead);
  StartHalfInning();
  const uint8_t leftField = CurrentGame->battingOrder[kHome][3];
  EXPECT_EQ(leftField, c.replaced ? 10 : 5);
  EXPECT_EQ(State().playedFlags[kHome][10], c.replaced ? 1 : 0);
}

// The first case is the only one that replaces him; each of the others changes one thing from it:
// a lead of 2, the seventh inning, or a tied score.
INSTANTIATE_TEST_SUITE_P(Leads, DefenceTest,
                         ::testing::Values(DefenceCase{"OneRunInTheEighth", 8, 1, true},
                                           DefenceCase{"SafeTwoRunsInTheEighth", 8, 2, false},
                                           DefenceCase{"NotInTheSeventh", 7, 1, false},
                                           DefenceCase{"NotWhenTied", 8, 0, false}),
                         [](const ::testing::TestParamInfo<DefenceCase>& info) { return info.param.name; });

}  // namespace
}  // namespace vexo::testing
