/*
 * Pins the player valuations to fixed integers computed from hand-built records. The split pairs
 * of a PlayerRecord are read in two ways: the rating values take them as percentages of a norm of
 * 100, the comparison with averages and the season values take them as counts. A TeamHeader brings
 * in the manager's leanings, and AveragesUniverse the league rates to compare with. Several tests
 * go on changing a record they have just checked, so the order of their steps matters.
 */
#include "main/data/valuation.h"

#include <gtest/gtest.h>

#include "player_fixture.h"

namespace vexo {
namespace {

using testing::NamedPlayer;
using testing::SetPair;

// Two ratings share a byte: range 8 and arm 6 leave armRange at 0x86. The parameters put range
// before arm, against the order in the field's name.
void SetRatings(PlayerRecord& p, uint8_t speed, uint8_t range, uint8_t arm) {
  SetLowNibble(p.speedPower, speed);
  SetHighNibble(p.armRange, range);
  SetLowNibble(p.armRange, arm);
}

// A baseline batter at the norm: every percentage 100, speed 7, range and arm 5, 30
// errors, one position.
PlayerRecord NormBatter(uint8_t age) {
  PlayerRecord p = NamedPlayer("Norm", kLeftField);
  for (SplitPair* pair : {&p.hits, &p.doubles, &p.triples, &p.homeRuns, &p.walks, &p.strikeouts})
    SetPair(*pair, 100, 100);
  SetRatings(p, 7, 5, 5);
  p.fieldingErrors[0].set(30);
  p.age = age;
  return p;
}

// The pitching counterpart of NormBatter: percentages of 100 and endurance 5, with age left for
// the caller to vary.
PlayerRecord NormPitcher(uint8_t age) {
  PlayerRecord p = NamedPlayer("Norm", kPitcher);
  for (SplitPair* pair : {&p.hitsAllowed, &p.doublesAllowed, &p.homeRunsAllowed, &p.walksAllowed,
                          &p.strikeoutsPitched})
    SetPair(*pair, 100, 100);
  p.endurance = 5;
  p.age = age;
  return p;
}

// Settings other than these three stay zero. With 50 in all three, a norm batter is worth the same
// to the team as in the general rating.
TeamHeader Tendencies(uint8_t speed, uint8_t defense, uint8_t endurance) {
  TeamHeader team{};
  team.managerSettings[kValueSpeedPower] = speed;
  team.managerSettings[kValueDefenseHitters] = defense;
  team.managerSettings[kValueEnduranceEra] = endurance;
  return team;
}

// The expected values fit a straight decline from age 30. The batter loses a twentieth a year: 90
// x 10 / 20 = 45 at 40, and 90 x 5 / 20 = 22.5 at 45, cut to 22. The general rating takes a
// pitcher to zero by 45, with 100 x 5 / 15 = 33 at 40, while the team valuation follows the
// batter's slower decline to 50 and 25. Past 50 the value stays at 0.
TEST(ComputePlayerRatingValue, NormAndAge) {
  struct Case { uint8_t age; int batter, pitcher, pitcherForTeam; } cases[] = {
      {30, 90, 100, 100}, {40, 45, 33, 50}, {45, 22, 0, 25}, {50, 0, 0, 0}, {60, 0, 0, 0}};
  const TeamHeader neutral = Tendencies(50, 50, 50);
  for (const Case& c : cases) {
    EXPECT_EQ(ComputePlayerRatingValue(NormBatter(c.age)), c.batter) << int{c.age};
    EXPECT_EQ(ComputePlayerValueForTeam(neutral, NormBatter(c.age)), c.batter) << int{c.age};
    EXPECT_EQ(ComputePlayerRatingValue(NormPitcher(c.age)), c.pitcher) << int{c.age};
    EXPECT_EQ(ComputePlayerValueForTeam(neutral, NormPitcher(c.age)), c.pitcherForTeam) << int{c.age};
  }
}

// Unlike in the norm batter, the two halves of each pair differ, so the weighting of the sides
// enters the result.
PlayerRecord ThirdBaseman() {
  PlayerRecord p = NamedPlayer("Baseline", kThirdBase);
  p.position2 = kLeftField;
  SetPair(p.hits, 130, 85);
  SetPair(p.doubles, 150, 70);
  SetPair(p.triples, 0, 200);
  SetPair(p.homeRuns, 120, 90);
  SetPair(p.walks, 116, 92);
  SetPair(p.strikeouts, 80, 130);
  SetRatings(p, 9, 8, 6);
  p.fieldingErrors[0].set(12);
  p.age = 33;
  return p;
}

TEST(ComputePlayerRatingValue, BatterAndPitcherFromTheirBaselines) {
  PlayerRecord batter = ThirdBaseman();
  EXPECT_EQ(ComputePlayerRatingValue(batter), 93);
  EXPECT_EQ(ComputePlayerValueForTeam(Tendencies(80, 30, 50), batter), 91);

  PlayerRecord pitcher = NamedPlayer("Baseline", kPitcher);
  SetPair(pitcher.hitsAllowed, 90, 110);
  SetPair(pitcher.doublesAllowed, 80, 120);
  SetPair(pitcher.homeRunsAllowed, 50, 150);
  SetPair(pitcher.walksAllowed, 100, 70);
  SetPair(pitcher.strikeoutsPitched, 130, 95);
  pitcher.endurance = 8;
  pitcher.age = 38;
  EXPECT_EQ(ComputePlayerRatingValue(pitcher), 47);
  EXPECT_EQ(ComputePlayerValueForTeam(Tendencies(50, 50, 70), pitcher), 63);
}

TEST(ComputePlayerRatingValue, CombinedPositionCodesWeighNothing) {
  PlayerRecord batter = ThirdBaseman();
  for (uint8_t code = 11; code <= 15; ++code) {
    // Both positions are replaced at once, so no ordinary position is left to add weight, and the
    // value drops from 93 to 82.
    batter.position1 = batter.position2 = code;
    EXPECT_EQ(ComputePlayerRatingValue(batter), 82) << int{code};
  }
}

// Rates x 10,000 of item k: base[k] x 10 + 100 per pitcher hand + 40 per batter
// hand, + 200 in the second league.
std::unique_ptr<UniverseRecord> AveragesUniverse() {
  auto u = std::make_unique<UniverseRecord>();
  const int base[6] = {150, 45, 5, 25, 90, 170};
  LeagueRecord* leagues[2] = {&u->firstLeague, &u->secondLeague};
  for (int l = 0; l < 2; ++l) {
    leagues[l]->divisionTeamCounts[0] = 1;
    for (int ph = 0; ph < 2; ++ph)
      for (int bh = 0; bh < 2; ++bh) {
        auto& rates = leagues[l]->leagueAverages.rates[ph][bh];
        // The steps for league and hands differ in size, so that one left out or mixed up shows in
        // the mean.
        for (int k = 0; k < 6; ++k) rates[k].set(static_cast<uint16_t>(base[k] * 10 + ph * 100 + bh * 40 + l * 200));
        rates[6].set(rates[3].get());
        rates[7].set(10000);
      }
  }
  return u;
}

// The arguments are batter hand, pitcher hand and item; the result is a tenth of the stored rate.
// Item 0 for hands 0 and 1 is 1500 + 100 for the pitcher + 100 as the mean of the leagues = 1700,
// so 170. Item 5 with both hands open is 1700 + 50 + 20 + 100 = 1870, so 187.
TEST(GetUniverseAverageRate, MeanOverLeaguesAndHands) {
  auto u = AveragesUniverse();
  EXPECT_EQ(GetUniverseAverageRate(*u, 0, 1, 0), 170);
  EXPECT_EQ(GetUniverseAverageRate(*u, 2, 1, 3), 47);   // switch hitter: both batter hands
  EXPECT_EQ(GetUniverseAverageRate(*u, 3, 1, 3), 47);   // impossible bats code 3 likewise
  EXPECT_EQ(GetUniverseAverageRate(*u, 1, 2, 4), 109);
  EXPECT_EQ(GetUniverseAverageRate(*u, 2, 2, 5), 187);
  EXPECT_EQ(GetUniverseAverageRate(*u, 0, 0, 7), 1000);
  EXPECT_EQ(GetUniverseAverageRate(*u, 0, 0, 8), 0);    // no such item
  // A one-league universe's empty second league does not halve the rates.
  u->secondLeague.divisionTeamCounts[0] = 0;
  // Averaging the zeroed league in would give (1600 + 0) / 2, so 80 and not 160.
  u->secondLeague.leagueAverages = {};
  EXPECT_EQ(GetUniverseAverageRate(*u, 0, 1, 0), 160);
}

TEST(ComputePlayerValueVersusAverages, BatterAgainstTheUniverse) {
  auto u = AveragesUniverse();
  PlayerRecord p = NamedPlayer("Versus", kLeftField);
  p.position2 = kOutfield;  // read as centre field
  SetPair(p.atBats, 200, 300);
  SetPair(p.hits, 50, 90);
  SetPair(p.doubles, 10, 20);
  SetPair(p.triples, 1, 4);
  SetPair(p.homeRuns, 5, 15);
  SetPair(p.walks, 20, 40);
  SetPair(p.strikeouts, 40, 60);
  p.sacrificeFlies.set(3);
  p.sacrificeHits.set(2);
  p.hitByPitch.set(5);
  SetRatings(p, 8, 9, 7);
  p.putouts[0].set(250);
  p.assists[0].set(10);
  p.fieldingErrors[0].set(4);
  p.age = 32;
  EXPECT_EQ(ComputePlayerValueVersusAverages(*u, Tendencies(60, 40, 50), p), 98);
  // A second position without weights (0, or the designated hitter) adds nothing.
  p.position2 = kLeftField;
  // The second position now repeats the first, which makes this value the yardstick for the codes
  // tried next.
  const int onePosition = ComputePlayerValueVersusAverages(*u, Tendencies(60, 40, 50), p);
  for (uint8_t second : {kPitcher, kDesignatedHitter}) {
    p.position2 = second;
    EXPECT_EQ(ComputePlayerValueVersusAverages(*u, Tendencies(60, 40, 50), p), onePosition);
  }
  p.age = 50;
  EXPECT_EQ(ComputePlayerValueVersusAverages(*u, Tendencies(60, 40, 50), p), 0);
}

TEST(ComputePlayerValueVersusAverages, PitcherAgainstTheUniverse) {
  auto u = AveragesUniverse();
  PlayerRecord p = NamedPlayer("Versus", kPitcher);
  p.handedness = 0x08;  // throws right
  SetPair(p.battersFaced, 300, 400);
  SetPair(p.hitsAllowed, 70, 100);
  SetPair(p.doublesAllowed, 15, 20);
  SetPair(p.triplesAllowed, 2, 3);
  SetPair(p.homeRunsAllowed, 8, 10);
  SetPair(p.walksAllowed, 25, 30);
  SetPair(p.strikeoutsPitched, 60, 90);
  p.hitBatsmen.set(6);
  // As in armRange, the part named first lies in the low nibble.
  p.controlVelocity = 0xA9;  // control 9, velocity 10
  p.pickoffHold = 0x35;
  p.pitchQualities[0] = 0x87;
  p.pitchQualities[1] = 0x96;
  p.endurance = 7;
  p.age = 34;
  EXPECT_EQ(ComputePlayerValueVersusAverages(*u, Tendencies(50, 50, 30), p), 108);
}

PlayerRecord Shortstop() {
  PlayerRecord p = NamedPlayer("Season", kShortstop);
  p.games.set(150);
  SetPair(p.atBats, 250, 250);
  SetPair(p.hits, 75, 75);
  SetPair(p.doubles, 15, 15);
  SetPair(p.triples, 2, 3);
  SetPair(p.homeRuns, 10, 10);
  SetPair(p.walks, 30, 30);
  p.stolenBases.set(21);
  p.sacrificeFlies.set(4);
  p.sacrificeHits.set(3);
  p.hitByPitch.set(2);
  p.runsBattedIn.set(90);
  p.runs.set(80);
  SetRatings(p, 5, 6, 9);
  p.putouts[0].set(200);
  p.assists[0].set(400);
  p.fieldingErrors[0].set(10);
  return p;
}

// 500 at bats, 60 walks, 4 + 3 sacrifices and 2 hit by pitch make 569 plate appearances, enough to
// escape the scaling below 550.
TEST(ComputePlayerStatValue, BatterSeason) {
  PlayerRecord p = Shortstop();
  EXPECT_EQ(ComputePlayerStatValue(p), 174);
  EXPECT_EQ(ComputePitcherStatValue(p), 0);
  p.position1 = kOutfieldInfield;  // no weights, expected fielding average 950
  EXPECT_EQ(ComputePlayerStatValue(p), 140);
}

TEST(ComputePlayerStatValue, FewerThan550PlateAppearancesScaleBeforeRunsAreAdded) {
  PlayerRecord p = Shortstop();
  p.games.set(90);
  SetPair(p.atBats, 150, 150);
  SetPair(p.hits, 45, 45);
  SetPair(p.doubles, 9, 9);
  SetPair(p.triples, 1, 2);
  SetPair(p.homeRuns, 6, 6);
  SetPair(p.walks, 18, 18);
  // The plate appearances are 300 + 36 + 4 + 3 + 2 = 345; the scaled part is cut to 85, and 85 +
  // 18 + 8 = 111.
  EXPECT_EQ(ComputePlayerStatValue(p), 111);  // 345 x 136 / 550 + 18 + 8
}

TEST(ComputePlayerStatValue, PitcherSeasonsGoodAndBad) {
  PlayerRecord p = NamedPlayer("Arm", kPitcher);
  p.gamesPitched.set(30);
  p.inningsPitched.set(2001);
  p.earnedRuns.set(70);  // ERA 3.14
  p.wins.set(15);
  p.losses.set(8);
  p.saves.set(2);
  EXPECT_EQ(ComputePlayerStatValue(p), 118);
  EXPECT_EQ(ComputePitcherStatValue(p), 118);
  p.gamesPitched.set(10);
  // Innings are stored times ten, so this is 30 innings, and 30 x 9 / 30 gives the 9.00.
  p.inningsPitched.set(300);
  p.earnedRuns.set(30);  // ERA 9.00
  p.wins.set(1);
  p.losses.set(9);
  p.saves.set(0);
  EXPECT_EQ(ComputePitcherStatValue(p), -37);
}

// Position decides whether a batter earns points at all: kOutfield gives 0 here, although the
// comparison with averages reads it as centre field.
TEST(ComputeSeasonProductionPoints, BattersByPositionAndPitchers) {
  PlayerRecord batter = NamedPlayer("Prod", kFirstBase);
  SetPair(batter.homeRuns, 10, 10);
  SetPair(batter.hits, 75, 75);
  SetPair(batter.walks, 30, 30);
  SetPair(batter.atBats, 250, 250);
  batter.stolenBases.set(21);
  struct Case { uint8_t position; int points; } cases[] = {
      {kFirstBase, 69}, {kDesignatedHitter, 63}, {kOutfield, 0}, {kCatcherFirstBase, 0}};
  for (const Case& c : cases) {
    batter.position1 = c.position;
    EXPECT_EQ(ComputeSeasonProductionPoints(batter), c.points) << int{c.position};
  }
  PlayerRecord pitcher = NamedPlayer("Prod", kPitcher);
  pitcher.inningsPitched.set(2001);
  pitcher.earnedRuns.set(70);
  pitcher.wins.set(15);
  pitcher.losses.set(8);
  pitcher.saves.set(2);
  EXPECT_EQ(ComputeSeasonProductionPoints(pitcher), 67);
  // Here a bad season stops at 0, whereas ComputePitcherStatValue goes below it, as the -37 above
  // shows.
  pitcher.earnedRuns.set(200);
  EXPECT_EQ(ComputeSeasonProductionPoints(pitcher), 0);
}

}  // namespace
}  // namespace vexo
