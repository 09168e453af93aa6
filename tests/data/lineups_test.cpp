/*
 * Checks how well players fit a position, how a pitching staff is chosen and how a team's line-ups
 * are rebuilt. The results are read from the team header, whose batting orders, benches, rotation
 * and relief lists hold player slots, with 255 for an empty entry. The staff cases use hand-made
 * pitchers with known earned run averages, so the expected slots can be worked out by hand. The
 * refresh cases generate a team from a fixed seed, run RefreshTeamLineups and test rules that must
 * hold for whatever players came out. Cases about a late arrival refresh first, then add one
 * player and call PlaceUnassignedPlayers, so that he is the only one left to place.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/generation_fixture.h"
#include "data/player_fixture.h"
#include "main/data/lineups.h"
#include "main/data/name_lists.h"
#include "main/data/pitching_staff.h"
#include "main/data/player_generation.h"
#include "main/data/random.h"
#include "main/data/roster.h"
#include "main/data/season_generation.h"
#include "main/data/stats.h"

namespace vexo {
namespace {

using testing::GenerationTest;
using testing::NamedPlayer;
using testing::PutPlayer;
using testing::SetPair;

// The first position is a natural fit and the second an able one, whether it names a single
// position or a group. A left fielder is able in right field although both his positions say left
// field, and a pitcher counts as natural when asked for as designated hitter.
TEST(RatePositionFitTest, FollowsPrimarySecondaryAndGroups) {
  struct Case {
    uint8_t position1, position2, asked;
    PositionFit fit;
  } cases[] = {
      {kPitcher, kPitcher, kDesignatedHitter, kNaturalFit},  {kShortstop, kSecondBase, kShortstop, kNaturalFit},
      {kShortstop, kSecondBase, kSecondBase, kAbleFit},      {kShortstop, kSecondBase, kThirdBase, kOutOfPosition},
      {kCatcher, kCatcherInfield, kFirstBase, kAbleFit},     {kFirstBase, kCatcherFirstBase, kCatcher, kAbleFit},
      {kFirstBase, kCatcherFirstBase, kThirdBase, kOutOfPosition},
      {kSecondBase, kInfield, kThirdBase, kAbleFit},         {kSecondBase, kOutfieldInfield, kLeftField, kAbleFit},
      {kLeftField, kLeftField, kRightField, kAbleFit},       {kCatcher, kCatcherOutfield, kCenterField, kAbleFit},
      {kCatcher, kOutfield, kShortstop, kOutOfPosition},     {kFirstBase, kInfield, kLeftField, kOutOfPosition},
  };
  for (const Case& c : cases) {
    PlayerRecord p = NamedPlayer("X", c.position1);
    p.position2 = c.position2;
    EXPECT_EQ(RatePositionFit(p, c.asked), c.fit)
        << int(c.position1) << "/" << int(c.position2) << " at " << int(c.asked);
  }
}

// A pitcher whose earned run average is era / 100 over 90 innings.
PlayerRecord Pitcher(const char* name, int era, uint8_t endurance, uint16_t saves = 0, uint8_t control = 6) {
  PlayerRecord p = NamedPlayer(name, kPitcher);
  p.inningsPitched.set(900);
  // Over 90 innings the average is runs x 9 / 90, a tenth of the runs, so an era of 450 needs 45
  // runs to give 4.50.
  p.earnedRuns.set(static_cast<uint16_t>(era / 10));
  p.endurance = endurance;
  p.saves.set(saves);
  // Only the low half of the byte is control, so the high half keeps the value that NamedPlayer
  // left.
  SetLowNibble(p.controlVelocity, control);
  return p;
}

TEST(PitchingStaffTest, RotationRunsBestFourthSecondThirdFifth) {
  auto team = testing::EmptyTeam();
  // Ranked by average the slots are 1, 3, 5, 0, 4, 2. Taking the best, fourth, second, third and
  // fifth gives the rotation 1, 0, 3, 5, 4, and slot 2, the sixth, goes to long relief.
  const int eras[] = {450, 300, 550, 350, 500, 400};
  for (int slot = 0; slot < 6; ++slot) PutPlayer(*team, slot, Pitcher("START", eras[slot], 7, 0, 5));
  // His average of 2.00 beats every starter's, yet with endurance 2 and 20 saves he has to become
  // the closer and stay out of the rotation.
  PutPlayer(*team, 6, Pitcher("CLOSE", 200, 2, 20, 8));
  PutPlayer(*team, 7, Pitcher("SETUP", 400, 3, 0, 10));
  PutPlayer(*team, 8, NamedPlayer("BATTER", kShortstop));
  AutoBuildPitchingStaff(*team);
  const TeamHeader& h = team->header;
  EXPECT_EQ(std::vector<uint8_t>(h.rotation, h.rotation + 5), (std::vector<uint8_t>{1, 0, 3, 5, 4}));
  EXPECT_EQ(h.closer, 6);
  EXPECT_EQ(h.longRelief[0], 2);
  EXPECT_EQ(h.setupRelief[0], 7);
  EXPECT_EQ(std::count(h.longRelief, h.longRelief + 8, 255), 7);
  EXPECT_EQ(std::count(h.setupRelief, h.setupRelief + 8, 255), 7);
}

TEST(PitchingStaffTest, ShortStaffLeavesRotationEntriesEmptyAndBullpenKeepsIt) {
  auto team = testing::EmptyTeam();
  PutPlayer(*team, 3, Pitcher("ONE", 300, 7));
  PutPlayer(*team, 9, Pitcher("TWO", 350, 6));
  AutoBuildPitchingStaff(*team);
  const TeamHeader& h = team->header;
  // The second-best pitcher belongs in the third entry, so with two pitchers the entries between
  // and behind stay at 255 instead of being closed up.
  EXPECT_EQ(std::vector<uint8_t>(h.rotation, h.rotation + 5), (std::vector<uint8_t>{3, 255, 9, 255, 255}));
  EXPECT_EQ(h.closer, 255);
  // Emptying this entry frees slot 9. The bullpen builder must not put him back in the rotation,
  // and as the only spare pitcher he becomes closer, which leaves long relief empty. The reference
  // h sees the change because it refers to the same header.
  team->header.rotation[2] = 255;
  AutoBuildBullpen(*team);
  EXPECT_EQ(h.rotation[2], 255);
  EXPECT_EQ(h.closer, 9);
  EXPECT_EQ(std::count(h.longRelief, h.longRelief + 8, 255), 8);
}

TEST(PitchingStaffTest, CloserLeavesTheReliefLists) {
  auto team = testing::EmptyTeam();
  for (int slot = 0; slot < 5; ++slot) PutPlayer(*team, slot, Pitcher("START", 300 + 10 * slot, 8));
  PutPlayer(*team, 5, Pitcher("CLOSE", 250, 2, 30, 9));
  AutoBuildPitchingStaff(*team);
  // Puts the closer into both relief lists by hand. Choosing him again must clear those entries,
  // or he would hold two jobs at once.
  team->header.setupRelief[3] = 5;
  team->header.longRelief[7] = 5;
  EXPECT_EQ(ChooseCloser(*team), 5);
  EXPECT_EQ(team->header.setupRelief[3], 255);
  EXPECT_EQ(team->header.longRelief[7], 255);
}

// Offers a generated team and the checks that its header must pass after a refresh. The team fills
// slots 0 to 27, so the cases that add a player can use slot 30 or 31.
class RefreshTest : public GenerationTest {
 protected:
  // Twelve pitchers and sixteen position players of every kind, with generated seasons
  // in block 0.
  std::unique_ptr<TeamRecord> GeneratedTeam(uint32_t seed) {
    const uint8_t kinds[] = {16, 16, 16, 16, 16, 16, 16, 17, 17, 17, 17, 18, 1, 2, 3,  4,
                             5,  6,  7,  8,  1,  3,  5,  6,  9,  10, 11, 14};
    auto team = testing::EmptyTeam();
    // Seeding before the first player is generated makes the same seed give the same team.
    SeedRandom(seed);
    OpenNameLists();
    for (int slot = 0; slot < static_cast<int>(sizeof kinds); ++slot) {
      PlayerRecord profile{};
      GeneratePlayer(profile, kinds[slot]);
      PlayerRecord season = profile;
      GenerateSeasonStatistics(profile, season);
      PutPlayer(*team, slot, season);
    }
    CloseNameLists();
    return team;
  }

  // Tests every line-up kind for full coverage of the field, for distinct and eligible players,
  // and for a bench that repeats nobody.
  void ExpectCompleteLineups(const TeamRecord& team) {
    const TeamHeader& h = team.header;
    for (int kind = 0; kind < kLineupKinds; ++kind) {
      bool dh = kind >= kVsLeftDh;
      std::string what = "line-up " + std::to_string(kind);
      // A multiset keeps duplicates, so a position given to two players shows up as a count of 2.
      std::multiset<int> positions(h.fieldPositions[kind], h.fieldPositions[kind] + 9);
      for (int position = 1; position <= 8; ++position) EXPECT_EQ(positions.count(position), 1u) << what;
      EXPECT_EQ(positions.count(kDesignatedHitter), dh ? 1u : 0u) << what;
      std::set<int> players;
      for (int j = 0; j < 9; ++j) {
        uint8_t slot = h.battingOrders[kind][j];
        // The pitcher's entry in the batting order is 255, so it has to be passed over before the
        // slot is used as an index.
        if (h.fieldPositions[kind][j] == kPitcher) {
          EXPECT_EQ(slot, 255) << what;
          continue;
        }
        ASSERT_LT(slot, 40) << what;
        EXPECT_FALSE(IsPitcher(team.historicalBlock().players[slot])) << what;
        EXPECT_FALSE(IsOnReserveList(team, slot)) << what;
        players.insert(slot);
      }
      // A player listed twice would enter the set once and leave it smaller than the 9 or 8
      // expected.
      EXPECT_EQ(players.size(), dh ? 9u : 8u) << what;
      for (uint8_t slot : h.benches[kind])
        if (slot != 255) {
          // The insert fails for a player already in the batting order or already on this bench.
          EXPECT_TRUE(players.insert(slot).second) << what << " bench " << int(slot);
        }
    }
  }

  // Rebuilds the ranking independently from StarterScore, where the lower score is the better one,
  // and compares the rotation with it. Reserves are left out, since they may not start.
  void ExpectRankedRotationAndSeparateCloser(const TeamRecord& team) {
    const TeamHeader& h = team.header;
    std::vector<uint8_t> ranking;
    for (uint8_t slot = 0; slot < 40; ++slot) {
      const PlayerRecord& p = team.historicalBlock().players[slot];
      if (IsSlotInUse(p) && IsPitcher(p) && !IsOnReserveList(team, slot)) ranking.push_back(slot);
    }
    // The stable sort keeps pitchers with equal scores in slot order, so ties have one defined
    // result.
    std::stable_sort(ranking.begin(), ranking.end(), [&](uint8_t a, uint8_t b) {
      return StarterScore(team, team.historicalBlock().players[a]) <
             StarterScore(team, team.historicalBlock().players[b]);
    });
    ASSERT_GE(ranking.size(), 5u);
    // The ranks 1, 4, 2, 3, 5 are written as zero-based indexes; the check above makes sure that
    // index 4 exists.
    std::vector<uint8_t> expected = {ranking[0], ranking[3], ranking[1], ranking[2], ranking[4]};
    EXPECT_EQ(std::vector<uint8_t>(h.rotation, h.rotation + 5), expected);
    ASSERT_NE(h.closer, 255);
    EXPECT_FALSE(std::count(h.rotation, h.rotation + 5, h.closer));
    EXPECT_FALSE(std::count(h.longRelief, h.longRelief + 8, h.closer));
    EXPECT_FALSE(std::count(h.setupRelief, h.setupRelief + 8, h.closer));
  }
};

TEST_F(RefreshTest, BuildsCompleteLineupsAndStaffAndIsStable) {
  for (uint8_t designatedHitter : {0, 1}) {
    for (uint32_t seed : {3u, 1999u}) {
      SCOPED_TRACE("dh " + std::to_string(designatedHitter) + " seed " + std::to_string(seed));
      FirstLeague->designatedHitter = designatedHitter;
      auto team = GeneratedTeam(seed);
      RefreshTeamLineups(*team);
      ExpectCompleteLineups(*team);
      ExpectRankedRotationAndSeparateCloser(*team);
      TeamHeader first = team->header;
      // A second refresh starts from the result of the first and must reproduce the header byte
      // for byte.
      RefreshTeamLineups(*team);
      EXPECT_EQ(std::memcmp(&first, &team->header, sizeof first), 0);
    }
  }
}

TEST_F(RefreshTest, LeagueWithoutDesignatedHitterTakesHimFromTheBench) {
  FirstLeague->designatedHitter = 0;
  auto team = GeneratedTeam(7);
  RefreshTeamLineups(*team);
  const TeamHeader& h = team->header;
  for (uint8_t hand = 0; hand < 2; ++hand) {
    int kind = LineupKindFor(true, hand);
    uint8_t hitter = h.battingOrders[kind][8];
    ASSERT_EQ(h.fieldPositions[kind][8], kDesignatedHitter);
    ASSERT_LT(hitter, 40);
    // The hitter is chosen by average against the hand the line-up is meant for, so nobody still
    // on that bench may have a higher one. Equal averages are allowed.
    uint32_t average = ComputeBattingAverage(team->historicalBlock().players[hitter], hand);
    for (uint8_t slot : h.benches[kind])
      if (slot != 255) {
        EXPECT_LE(ComputeBattingAverage(team->historicalBlock().players[slot], hand), average);
      }
    // The line-ups without him keep their order and bench.
    int plain = LineupKindFor(false, hand);
    // The first eight entries agree; the ninth is the hitter in one line-up and the pitcher in the
    // other.
    EXPECT_EQ(std::memcmp(h.battingOrders[plain], h.battingOrders[kind], 8), 0);
  }
}

TEST_F(RefreshTest, LeagueWithDesignatedHitterSendsHimToTheEndOfTheBench) {
  SecondLeague->designatedHitter = 1;
  auto team = GeneratedTeam(8);
  // Moves the team to the second league, whose flag was set above, so this league's rule has to be
  // the one applied.
  team->header.leagueIndex = 1;
  RefreshTeamLineups(*team);
  const TeamHeader& h = team->header;
  for (uint8_t hand = 0; hand < 2; ++hand) {
    int withDh = LineupKindFor(true, hand), without = LineupKindFor(false, hand);
    // He may bat anywhere in the order, so his place is searched for. If there is none the result
    // is 9, which the next check stops before it is used as an index.
    int j = static_cast<int>(std::find(h.fieldPositions[withDh], h.fieldPositions[withDh] + 9, kDesignatedHitter) -
                             h.fieldPositions[withDh]);
    ASSERT_LT(j, 9);
    EXPECT_EQ(h.benches[without][6], h.battingOrders[withDh][j]);
    EXPECT_EQ(h.fieldPositions[without][8], kPitcher);
    EXPECT_EQ(h.battingOrders[without][8], 255);
  }
}

TEST_F(RefreshTest, UnplacedPitcherBeyondTenGoesToReservesAndBullpen) {
  auto team = GeneratedTeam(5);
  RefreshTeamLineups(*team);
  PlayerRecord extra{};
  SeedRandom(77);
  GeneratePlayer(extra, 17);
  PutPlayer(*team, 30, extra);
  PlaceUnassignedPlayers(*team);
  const TeamHeader& h = team->header;
  EXPECT_TRUE(IsOnReserveList(*team, 30));
  // Addition binds tighter than the comparison, so the three terms are summed first and the result
  // is true only if he holds exactly one bullpen place.
  bool inBullpen = std::count(h.longRelief, h.longRelief + 8, 30) + std::count(h.setupRelief, h.setupRelief + 8, 30) +
                       (h.closer == 30) ==
                   1;
  EXPECT_TRUE(inBullpen);
  EXPECT_FALSE(std::count(h.rotation, h.rotation + 5, 30));
}

TEST_F(RefreshTest, UnplacedBatterBeyondFifteenGoesToReserves) {
  auto team = GeneratedTeam(6);
  RefreshTeamLineups(*team);
  // The team has sixteen position players already, so the newcomer may only reach the reserve
  // list. The copy shows that the batting orders and benches stay as they were.
  TeamHeader before = team->header;
  PlayerRecord extra{};
  SeedRandom(78);
  GeneratePlayer(extra, 4);
  PutPlayer(*team, 31, extra);
  PlaceUnassignedPlayers(*team);
  EXPECT_TRUE(IsOnReserveList(*team, 31));
  EXPECT_EQ(std::memcmp(before.battingOrders, team->header.battingOrders, sizeof before.battingOrders), 0);
  EXPECT_EQ(std::memcmp(before.benches, team->header.benches, sizeof before.benches), 0);
}

TEST_F(RefreshTest, UnplacedBatterOnAShortRosterFillsTheFirstEmptyEntries) {
  FirstLeague->designatedHitter = 1;
  auto team = testing::EmptyTeam();
  // With a single player on the team the first entry of each line-up with a designated hitter is
  // free and takes him. The first league plays with one, so the line-up without one stays empty.
  PutPlayer(*team, 2, NamedPlayer("LONE", kShortstop));
  PlaceUnassignedPlayers(*team);
  for (int kind : {kVsLeftDh, kVsRightDh}) EXPECT_EQ(team->header.battingOrders[kind][0], 2);
  EXPECT_EQ(team->header.battingOrders[kVsLeftNoDh][0], 255);
}

}  // namespace
}  // namespace vexo
