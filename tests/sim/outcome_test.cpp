// The plate-appearance outcome model on hand-set players and game states.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "main/data/random.h"
#include "main/sim/batting.h"
#include "main/sim/game_record.h"
#include "main/sim/game_setup.h"
#include "main/sim/game_situation.h"
#include "main/sim/outcome_model.h"
#include "main/sim/play_state.h"
#include "main/sim/scorebook.h"
#include "sim/sim_fixture.h"

namespace vexo::testing {
namespace {

// Gives the pitcher the league's rates per batter faced against right-handers.
void SetPairForRates(PlayerRecord& p) {
  // Fills the second word of a pair, the one held against right-handers, and leaves words[0] as
  // the caller's copy had it. Hits allowed go in as the sum of singles 1550, doubles 450, triples
  // 50 and home runs 250: 2300 in 10000 batters faced.
  auto set = [](SplitPair& pair, int n) { pair.words[1].set(static_cast<uint16_t>(n)); };
  set(p.battersFaced, 10000);
  set(p.hitsAllowed, 1550 + 450 + 50 + 250);
  set(p.doublesAllowed, 450);
  set(p.triplesAllowed, 50);
  set(p.homeRunsAllowed, 250);
  set(p.walksAllowed, 850);
  set(p.strikeoutsPitched, 1700);
}

// Brings each test to the first plate appearance of a regular-season game. The record is filled,
// the half-inning opened and the batter chosen, in that order, so that CurrentBatter and
// CurrentPitcher are set before a test uses them.
class OutcomeTest : public SimTest {
 protected:
  void SetUp() override {
    SimTest::SetUp();
    NewGame(kRegularSeasonGame);
    SeedRandom(5);
    FillGameRecord();
    StartHalfInning();
    ChooseBatterOrPinchHitter();
  }
  GameState& State() { return CurrentGame->state; }
  // Points into the live game record at the factors of side 1, so it shows whatever the latest
  // build or fatigue step wrote there.
  const le16* Row(int batterSide) { return State().PitcherOutcomeFactors[1][batterSide]; }
};

// Factors are per mille, with 1000 as neutral. With no batters faced on that side there is no rate
// to compare, and each of the seven factors becomes 2000.
TEST_F(OutcomeTest, PitcherWithoutBattersOfThatSideDoublesEveryRate) {
  PlayerRecord pitcher = *CurrentPitcher;
  pitcher.battersFaced.words[0].set(0);
  BuildPitcherOutcomeFactors(pitcher, 1, 0);
  for (int i = 0; i < 7; ++i) EXPECT_EQ(Row(0)[i].get(), 2000) << i;
}

TEST_F(OutcomeTest, FactorsCompareThePitcherWithTheLeague) {
  // A pitcher whose rates match the league's exactly gets the home-field factor:
  // rates x 980 / 1000 when the home side pitches (outcomes 0..4, 6), 1020 for strikeouts.
  PlayerRecord pitcher = *CurrentPitcher;
  pitcher.battedBallData = 0;
  SetPairForRates(pitcher);
  BuildPitcherOutcomeFactors(pitcher, 1, 1);
  EXPECT_NEAR(Row(1)[kSingle].get(), 980, 1);  // per-mille rounding on the way
  EXPECT_NEAR(Row(1)[kStrikeout].get(), 1020, 2);
  EXPECT_EQ(Row(1)[7].get(), 1000);
}

TEST_F(OutcomeTest, TiredPitcherGivesUpMore) {
  PlayerRecord pitcher = *CurrentPitcher;
  BuildPitcherOutcomeFactors(pitcher, 1, 1);
  // The rested factors are copied out because ApplyPitcherFatigue changes the same row in place.
  // The fatigue step has to follow the build, which writes that row anew.
  uint16_t fresh[7];
  for (int i = 0; i < 7; ++i) fresh[i] = Row(1)[i].get();
  State().stamina[1] = 90;
  State().pitchCount[1] = 120;  // 30 over: x = 10
  ApplyPitcherFatigue();
  // The double gets half of x, 5, and the triple a whole-number 2, while strikeouts fall by the
  // full 10.
  EXPECT_EQ(Row(1)[kSingle].get(), fresh[kSingle] + 10);
  EXPECT_EQ(Row(1)[kDouble].get(), fresh[kDouble] + 5);
  EXPECT_EQ(Row(1)[kTriple].get(), fresh[kTriple] + 2);
  EXPECT_EQ(Row(1)[kWalk].get(), fresh[kWalk] + 10);
  EXPECT_EQ(Row(1)[kStrikeout].get(), fresh[kStrikeout] - 10);
}

TEST_F(OutcomeTest, ThresholdsRiseAndADrawOfZeroIsASingle) {
  uint32_t thresholds[8];
  BuildPitcherOutcomeFactors(*CurrentPitcher, 1, GetBatterSide());
  BuildBatterOutcomeThresholds(*CurrentBatter, thresholds);
  // The thresholds are running sums on a scale of 10000. With the first at 1 or more, a draw of 0
  // lands on a single however low the batter's rate is.
  EXPECT_GE(thresholds[0], 1u);
  for (int i = 1; i < 7; ++i) EXPECT_GE(thresholds[i], thresholds[i - 1]);
  EXPECT_EQ(thresholds[7], 10000u);
  // Over many draws the common outcomes all show.
  int seen[8] = {};
  SeedRandom(11);
  for (int draw = 0; draw < 2000; ++draw) {
    ++seen[DrawPlateAppearanceOutcome(*CurrentBatter, *CurrentPitcher)];
  }
  EXPECT_GT(seen[kSingle], 0);
  EXPECT_GT(seen[kBallInPlayOut], seen[kHomeRun]);
  EXPECT_GT(seen[kStrikeout], 0);
}

TEST_F(OutcomeTest, LateAndCloseFromTheSeventhInning) {
  struct Case {
    int inning, battingRuns, fieldingRuns;
    uint8_t bases;
    bool lateClose;
  };
  // A tie counts and a lead of 2-1 does not. A deficit of 3 passes with the bases empty; a deficit
  // of 4 fails with one runner (bases 1) but passes with two (5 or 3); a deficit of 5 fails even
  // with the bases loaded (7).
  const Case cases[] = {
      {6, 0, 0, 0, false}, {7, 0, 0, 0, true},  {7, 2, 1, 0, false}, {7, 1, 4, 0, true},
      {7, 1, 5, 1, false}, {7, 1, 5, 5, true},  {9, 0, 4, 3, true},  {8, 0, 5, 7, false},
  };
  for (const Case& c : cases) {
    State().inning = static_cast<uint8_t>(c.inning);
    // Runs are placed by battingSide, so the table reads as batting against fielding whichever
    // side is up.
    State().runs[State().battingSide] = static_cast<uint8_t>(c.battingRuns);
    State().runs[1 - State().battingSide] = static_cast<uint8_t>(c.fieldingRuns);
    State().bases = c.bases;
    EXPECT_EQ(IsLateAndClose(), c.lateClose) << c.inning << " " << c.battingRuns << "-" << c.fieldingRuns;
  }
}

// Every position against orders with repeats, zeros, a 255 and a match only in the
// ninth place: the first place that plays it, as a plain scan finds it.
TEST_F(OutcomeTest, PlaceOfPositionIsTheFirstPlaceThatPlaysIt) {
  const uint8_t orders[][9] = {
      {2, 3, 4, 5, 6, 7, 8, 9, 10}, {0, 0, 0, 0, 0, 0, 0, 0, 0},     {5, 1, 5, 1, 5, 1, 5, 1, 5},
      {9, 9, 9, 9, 9, 9, 9, 9, 7},  {255, 0, 1, 255, 128, 127, 2, 3, 0}, {1, 2, 0, 4, 0, 6, 7, 8, 2},
  };
  const int side = State().battingSide;
  for (const auto& order : orders) {
    std::copy(std::begin(order), std::end(order), CurrentGame->orderPosition[side]);
    // Goes one step past the byte range at both ends: -1 must not match a stored 255, nor 256 a
    // stored 0, as they would if the argument were cut to a byte.
    for (int position = -1; position <= 256; ++position) {
      int expected = -1;
      // Scanning downward lets the lowest matching place overwrite the later ones.
      for (int place = 8; place >= 0; --place) {
        if (order[place] == position) expected = place;
      }
      ASSERT_EQ(PlaceOfPosition(side, position), expected) << position << " in order starting " << int{order[0]};
    }
  }
}

TEST_F(OutcomeTest, SeasonPeriodsFollowTheGameDate) {
  // Day 0 is April 1, so the periods turn on day 30 (May 1), 61, 91, 122, 153 and 183. The last
  // period has no upper end here: day 250 is still in 6.
  const int days[] = {0, 29, 30, 61, 91, 122, 152, 153, 182, 183, 250};
  const int periods[] = {0, 0, 1, 2, 3, 4, 4, 5, 5, 6, 6};
  for (int i = 0; i < 11; ++i) {
    State().gameDate.set(static_cast<uint16_t>(days[i]));
    EXPECT_EQ(SeasonPeriodOfGameDate(), periods[i]) << days[i];
  }
}

TEST_F(OutcomeTest, HeadToHeadNeedsFiveAppearances) {
  universe_->headToHeadOn = 1;
  const int side = State().battingSide;
  const int place = State().orderPlace[side];
  uint32_t plain[8], bent[8];
  // The pitcher's factors are built once for all the threshold sets, so a difference between plain
  // and bent comes from the cache entry alone.
  BuildPitcherOutcomeFactors(*CurrentPitcher, 1, GetBatterSide());
  BuildBatterOutcomeThresholds(*CurrentBatter, plain);
  le16* entry = CurrentGame->HeadToHeadCache[side][place];
  entry[0].set(4);  // four hits in four appearances
  entry[6].set(4);
  BuildBatterOutcomeThresholds(*CurrentBatter, bent);
  EXPECT_EQ(bent[0], plain[0]);
  // One more hit and one more appearance reach the minimum of five, and the perfect record now
  // lifts the single's threshold.
  entry[0].set(5);
  entry[6].set(5);
  BuildBatterOutcomeThresholds(*CurrentBatter, bent);
  EXPECT_GT(bent[0], plain[0]);
  EXPECT_LE(bent[0], plain[0] * 3 / 2 + 1);  // never beyond one and a half times
}

}  // namespace
}  // namespace vexo::testing
