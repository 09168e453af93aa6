/*
 * Checks how RecomputePlayerRatings turns season statistics into ratings from 1 to 12, and how
 * RepairPlayerRatings replaces stored values that are out of range. Tests fill a record, run one
 * of the two functions and read the ratings or their packed bytes back. A batter's pitching
 * ratings are drawn from the shared random generator, so the test that checks them seeds it first.
 */
#include "main/data/ratings.h"

#include <gtest/gtest.h>

#include "main/data/random.h"
#include "player_fixture.h"

namespace vexo {
namespace {

using testing::NamedPlayer;
using testing::SetPair;

// The member order matters: RatingsOf and the expected values in the tests fill this struct by
// position. The defaulted comparison lets one EXPECT_EQ cover all nine ratings.
struct Ratings {
  int speed, power, bunt, contact, arm, range, control, velocity, endurance;
  bool operator==(const Ratings&) const = default;
};

Ratings RatingsOf(const PlayerRecord& p) {
  return {SpeedRating(p), PowerRating(p), BuntRating(p),    ContactRating(p), ArmRating(p),
          RangeRating(p), ControlRating(p), VelocityRating(p), p.endurance};
}

// GoogleTest finds this by its name and prints a failed comparison in the same order as the braces
// in the tests.
void PrintTo(const Ratings& r, std::ostream* os) {
  *os << r.speed << "," << r.power << "," << r.bunt << "," << r.contact << "," << r.arm << ","
      << r.range << "," << r.control << "," << r.velocity << "," << r.endurance;
}

// A second baseman's season: 500 AB, 150 H, 30 D, 5 T, 20 HR, 60 BB, 80 SO, 20 SB,
// 5 CS in 140 games; 300 PO, 400 A, 15 E, 90 DP.
PlayerRecord SecondBaseman(uint16_t statsYear) {
  PlayerRecord p = NamedPlayer("Keller", kSecondBase);
  p.statsYear.set(statsYear);
  // The two halves add up to the season total, here 200 + 300 = 500 at bats.
  SetPair(p.atBats, 200, 300);
  SetPair(p.hits, 60, 90);
  SetPair(p.doubles, 10, 20);
  SetPair(p.triples, 2, 3);
  SetPair(p.homeRuns, 8, 12);
  SetPair(p.walks, 25, 35);
  SetPair(p.strikeouts, 30, 50);
  p.stolenBases.set(20);
  p.caughtStealing.set(5);
  p.games.set(140);
  p.putouts[0].set(300);
  p.assists[0].set(400);
  p.fieldingErrors[0].set(15);
  p.doublePlays[0].set(90);
  return p;
}

TEST(RecomputePlayerRatings, BatterFromHisSeasonWithDrawnPitchingRatings) {
  PlayerRecord p = SecondBaseman(1990);
  SeedRandom(1);  // raw values 41, 18467, 6334, 26500, 19169, 15724
  RecomputePlayerRatings(p);
  // The first six ratings come from the statistics and repeat on the second run. The last three
  // are drawn: 41 gives control 1 and 18467 gives velocity 2, while the second run's 26500 gives
  // control 3.
  EXPECT_EQ(RatingsOf(p), (Ratings{9, 10, 7, 9, 8, 9, 1, 2, 1}));
  // Three draws per recomputation, in the order control, velocity, endurance.
  RecomputePlayerRatings(p);
  EXPECT_EQ(RatingsOf(p), (Ratings{9, 10, 7, 9, 8, 9, 3, 2, 1}));
  const uint32_t afterTwo = RandomState();
  // Six plain draws from the same seed must end in the same state. An extra or missing draw would
  // shift every later random result.
  SeedRandom(1);
  for (int i = 0; i < 6; ++i) NextRandomValue();
  EXPECT_EQ(RandomState(), afterTwo);
}

TEST(RecomputePlayerRatings, FieldingTableChangesAfter1892) {
  // Only the year differs between the two runs. The drawn pitching ratings depend on whatever
  // state the generator is in, so they are not checked here.
  PlayerRecord p = SecondBaseman(1892);
  RecomputePlayerRatings(p);
  EXPECT_EQ(ArmRating(p), 12);
  EXPECT_EQ(RangeRating(p), 12);
  p.statsYear.set(1893);
  RecomputePlayerRatings(p);
  EXPECT_EQ(ArmRating(p), 8);
  EXPECT_EQ(RangeRating(p), 9);
}

TEST(RecomputePlayerRatings, PitcherFromHisSeasonDrawsNothing) {
  // 200 1/3 innings, 60 walks, 150 strikeouts, 190 hits, 5 complete games in 32 games.
  PlayerRecord p = NamedPlayer("Ortiz", kPitcher);
  // The last digit counts thirds of an inning, so 2001 means 200 innings and one third.
  p.inningsPitched.set(2001);
  SetPair(p.walksAllowed, 20, 40);
  SetPair(p.strikeoutsPitched, 50, 100);
  SetPair(p.hitsAllowed, 90, 100);
  p.completeGames.set(5);
  p.games.set(32);
  SeedRandom(7);
  RecomputePlayerRatings(p);
  // The state still equals the seed, so nothing was drawn. The batting ratings are set to 1, and
  // arm and range to 8 and 7.
  EXPECT_EQ(RandomState(), 7u);
  EXPECT_EQ(RatingsOf(p), (Ratings{1, 1, 1, 1, 8, 7, 9, 8, 8}));
}

TEST(RecomputePlayerRatings, AllZeroStatistics) {
  PlayerRecord fielder = NamedPlayer("Zero", kLeftField);
  RecomputePlayerRatings(fielder);
  EXPECT_EQ(SpeedRating(fielder), 1);
  EXPECT_EQ(PowerRating(fielder), 1);
  EXPECT_EQ(BuntRating(fielder), 1);
  EXPECT_EQ(ContactRating(fielder), 1);
  EXPECT_EQ(ArmRating(fielder), 4);
  EXPECT_EQ(RangeRating(fielder), 1);
  PlayerRecord pitcher = NamedPlayer("Zero", kPitcher);
  RecomputePlayerRatings(pitcher);
  // No walks in no innings counts as the best control, whereas a single walk in no innings gives
  // 1.
  EXPECT_EQ(ControlRating(pitcher), 12);
  EXPECT_EQ(VelocityRating(pitcher), 1);
  EXPECT_EQ(pitcher.endurance, 1);
}

TEST(RecomputePlayerRatings, NonFieldersGetFixedArmAndRange) {
  // At second base this season gives range 9, so a range of 7 shows that the fielding statistics
  // are not used. Arm is 8 either way.
  for (uint8_t position : {kPitcher, kDesignatedHitter, kOutfield, kCatcherFirstBase}) {
    PlayerRecord p = SecondBaseman(1990);
    p.position1 = position;
    RecomputePlayerRatings(p);
    EXPECT_EQ(ArmRating(p), 8) << int{position};
    EXPECT_EQ(RangeRating(p), 7) << int{position};
  }
}

TEST(RecomputePlayerRatings, ZeroGamesSkipTheFieldingDivision) {
  PlayerRecord p = NamedPlayer("Nogames", kCatcher);
  // With no games to divide by, the weighted sums 340 and 500 are used as they are and end at the
  // top rating, 12.
  p.putouts[0].set(1);
  p.assists[0].set(1);
  RecomputePlayerRatings(p);
  EXPECT_EQ(RangeRating(p), 12);  // 140 + 200, undivided
  EXPECT_EQ(ArmRating(p), 12);    // 500, undivided
}

TEST(RecomputePlayerRatings, ShortstopAndThirdBaseRows) {
  // One putout in one game: range = (w0 + 50) / 100 with the modern putout weights.
  auto rangeAt = [](uint8_t position, uint16_t putouts) {
    PlayerRecord p = NamedPlayer("Row", position);
    p.statsYear.set(1990);
    p.putouts[0].set(putouts);
    p.games.set(1);
    RecomputePlayerRatings(p);
    return RangeRating(p);
  };
  // The weights per putout are 320, 600 and 67. Adding 50 before the integer division rounds to
  // the nearest: 1010 / 100 is 10, 650 / 100 is 6 and 720 / 100 is 7.
  EXPECT_EQ(rangeAt(kShortstop, 3), 10);   // (960 + 50) / 100
  EXPECT_EQ(rangeAt(kThirdBase, 1), 6);    // (600 + 50) / 100
  EXPECT_EQ(rangeAt(kFirstBase, 10), 7);   // (670 + 50) / 100
}

TEST(RecomputePlayerRatings, WalksWithoutInningsGiveControl1) {
  PlayerRecord p = NamedPlayer("Wild", kPitcher);
  SetPair(p.walksAllowed, 1, 0);
  RecomputePlayerRatings(p);
  EXPECT_EQ(ControlRating(p), 1);
}

TEST(RecomputePlayerRatings, ExtraBaseHitsBeyondHitsDoNotStopTheDerivation) {
  PlayerRecord p = NamedPlayer("Odd", kRightField);
  // One hit with three home runs leaves -2 singles. Total bases are -2 + 3 * 4 = 10 in 10 at bats,
  // which is the slugging of 1000.
  SetPair(p.atBats, 10, 0);
  SetPair(p.hits, 1, 0);
  SetPair(p.homeRuns, 3, 0);
  RecomputePlayerRatings(p);
  EXPECT_EQ(BuntRating(p), 1);
  EXPECT_EQ(SpeedRating(p), 1);
  EXPECT_EQ(PowerRating(p), 12);  // slugging 1000
}

TEST(RecomputePlayerRatings, WritesOnlyTheRatingNibbles) {
  PlayerRecord p = SecondBaseman(1990);
  PlayerRecord before = p;
  RecomputePlayerRatings(p);
  // Copying the five rating bytes into the old record leaves any other changed byte as the only
  // possible difference.
  before.speedPower = p.speedPower;
  before.buntContact = p.buntContact;
  before.armRange = p.armRange;
  before.controlVelocity = p.controlVelocity;
  before.endurance = p.endurance;
  EXPECT_EQ(std::memcmp(&p, &before, sizeof p), 0);
}

TEST(RepairPlayerRatings, ReplacesOnlyInvalidValues) {
  PlayerRecord p{};
  // Two ratings share a byte and each nibble is judged alone. Both are invalid here and become 7,
  // while 0xE3 below keeps its valid 3 and turns into 0x73.
  p.speedPower = 0xD0;           // power 13, speed 0
  p.buntContact = 0x5C;          // valid
  p.armRange = 0xF1;             // range 15
  p.controlVelocity = 0x0B;      // velocity 0
  p.endurance = 11;
  p.lateCloseRating = 0;
  p.scoringPositionRating = 12;
  p.pitchingSituationRatings[0] = 0xE3;
  p.pitchingSituationRatings[1] = 0x00;
  p.pitchingSituationRatings[2] = 0xFF;  // left alone
  // Here 0 and 13 both become 1 instead of 7.
  p.pickoffHold = 0x0D;
  p.streakDayNight = 0xDD;       // streak 13 stays, day/night 13 is replaced
  // In these bytes a 0 becomes 1 but a 15 stays, so 0x0F turns into 0x1F.
  p.pitchQualities[0] = 0x30;
  p.pitchQualities[1] = 0x0F;
  RepairPlayerRatings(p);
  EXPECT_EQ(p.speedPower, 0x77);
  EXPECT_EQ(p.buntContact, 0x5C);
  EXPECT_EQ(p.armRange, 0x71);
  EXPECT_EQ(p.controlVelocity, 0x7B);
  EXPECT_EQ(p.endurance, 4);
  EXPECT_EQ(p.lateCloseRating, 7);
  EXPECT_EQ(p.scoringPositionRating, 12);
  EXPECT_EQ(p.pitchingSituationRatings[0], 0x73);
  EXPECT_EQ(p.pitchingSituationRatings[1], 0x77);
  EXPECT_EQ(p.pitchingSituationRatings[2], 0xFF);
  EXPECT_EQ(p.pickoffHold, 0x11);
  EXPECT_EQ(p.streakDayNight, 0x7D);
  EXPECT_EQ(p.pitchQualities[0], 0x31);
  EXPECT_EQ(p.pitchQualities[1], 0x1F);
}

}  // namespace
}  // namespace vexo
