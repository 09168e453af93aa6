/*
 * Pins how players are valued for the all-star teams, and how the two teams are then picked from
 * cached clubs and written to disk. The value and slot tests build player records by hand and
 * compare the results with sums worked out in place, so they need neither universe nor folder. The
 * team test puts clubs in the team cache first, then calls BuildAllStarTeams, which fills
 * GameHomeTeam and GameVisitingTeam and writes one file for each. The cache and the two teams are
 * global state, so the fixture frees them after the test.
 */
#include "main/season/all_star.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>

#include "data/temp_folder.h"
#include "main/base/record_file.h"
#include "main/data/stats.h"
#include "main/data/team_cache.h"
#include "season/season_fixture.h"

namespace vexo::testing {
namespace {

PlayerRecord Batter(uint8_t position, int atBats, int walks) {
  PlayerRecord p{};
  std::memcpy(p.lastName, "HITTER", 6);
  p.position1 = position;
  p.atBats.words[1].set(static_cast<uint16_t>(atBats));
  p.walks.words[1].set(static_cast<uint16_t>(walks));
  return p;
}

TEST(AllStarValueTest, ShortSeasonsScaleTheBattersValue) {
  PlayerRecord full = Batter(kFirstBase, 500, 100);
  full.hits.words[1].set(140);
  full.runsBattedIn.set(80);
  full.homeRuns.words[1].set(20);
  // 80 x 8 + 20 x 35 + OBA + SLG, at its full value with 600 at-bats and walks.
  EXPECT_EQ(BatterAllStarValue(full), 640u + 700 + ComputeOnBaseAverage(full, 2) + ComputeSluggingAverage(full, 2));
  PlayerRecord half = full;
  half.atBats.words[1].set(225);
  half.walks.words[1].set(50);  // 275 plate appearances: half the value
  half.hits.words[1].set(63);
  // The whole sum is halved, averages included, and the division comes last. The averages are
  // taken from the shorter season itself: 63 hits in 225 at-bats is .280, as 140 in 500 is, but
  // the on-base average differs.
  EXPECT_EQ(BatterAllStarValue(half), (640u + 700 + ComputeOnBaseAverage(half, 2) + ComputeSluggingAverage(half, 2)) / 2);
}

TEST(AllStarValueTest, PositionBonuses) {
  struct Case { uint8_t position; uint8_t armRange; int bonus; };
  for (Case c : {Case{kCatcher, 0x0C, 500}, Case{kThirdBase, 0xCC, 300}, Case{kShortstop, 0x99, 200},
                 Case{kSecondBase, 0xC0, 150}, Case{kCenterField, 0xC9, 50 + 200 - 50}, Case{kRightField, 0x0A, 200},
                 Case{kFirstBase, 0xCC, 0}}) {
    PlayerRecord p = Batter(c.position, 600, 0);
    p.runsBattedIn.set(100);  // well above the lower limit
    // The copy is taken before the arm and range byte is set, so the two records differ in that
    // byte alone and the subtraction leaves just the bonus.
    PlayerRecord plain = p;
    p.armRange = c.armRange;
    EXPECT_EQ(static_cast<int>(BatterAllStarValue(p) - BatterAllStarValue(plain)), c.bonus) << int(c.position);
  }
}

TEST(AllStarValueTest, CloserValueAndLimits) {
  PlayerRecord closer{};
  std::memcpy(closer.lastName, "CLOSER", 6);
  closer.saves.set(40);
  closer.strikeoutsPitched.words[1].set(80);
  closer.inningsPitched.set(700);
  closer.earnedRuns.set(19);  // 19 x 9 / 70 = 2.44
  closer.gamesPitched.set(60);
  closer.endurance = 2;
  const uint32_t era = ComputeEarnedRunAverage(closer);
  // With an average of 244, for 2.44, the sum is 800 + 400 + 390 + 100 = 1690, and the last factor
  // makes it 2028.
  EXPECT_EQ(PitcherAllStarValue(closer), (800 + 400 + (400 - era) * 25 / 10 + 100) * 120 / 100);
  PlayerRecord nobody{};
  EXPECT_EQ(AllStarValue(nobody), 0u);
  // A record without a last name is worth 0. One letter is enough to make it count, and a catcher
  // with no statistics then gets the lower limit.
  std::memcpy(nobody.lastName, "X", 1);
  nobody.position1 = kCatcher;
  EXPECT_EQ(AllStarValue(nobody), 109u);
}

TEST(AllStarSlotTest, AtBatsDecideBetweenPlayersOfAPosition) {
  PlayerRecord first = Batter(kCatcher, 500, 0);
  PlayerRecord second = Batter(kCatcher, 399, 0);
  EXPECT_EQ(CanTakeAllStarSlot(second, first), 0);
  // Against 500 at-bats, 399 are refused and 400 accepted, which pins the limit to a single
  // at-bat.
  second.atBats.words[1].set(400);
  EXPECT_EQ(CanTakeAllStarSlot(second, first), 1);
  EXPECT_EQ(CanTakeAllStarSlot(Batter(kShortstop, 600, 0), first), 0);
  PlayerRecord starter{}, reliever{};
  starter.endurance = 7;
  reliever.endurance = 3;
  EXPECT_EQ(CanTakeAllStarSlot(starter, reliever), 0);
  EXPECT_EQ(CanTakeAllStarSlot(starter, starter), 1);
}

class AllStarTeamsTest : public SeasonUniverseTest {
 protected:
  TempWorkingFolder folder_;
  ~AllStarTeamsTest() override {
    FreeAllStarTeams();
    FreeTeamCache();
  }

  void CacheTeam(uint8_t code, std::initializer_list<PlayerRecord> players) {
    auto team = std::make_unique<TeamRecord>();
    team->header.teamCode = code;
    std::memcpy(team->header.fileStem, "T", 1);
    int slot = 0;
    for (const PlayerRecord& p : players) {
      // The player goes into the same slot of every block, so the pick sees the same statistics
      // whichever block it reads.
      for (PlayerBlock& block : team->blocks) block.players[slot] = p;
      ++slot;
    }
    ASSERT_TRUE(StoreTeamInCache(*team));
  }
};

TEST_F(AllStarTeamsTest, BestCatchersTakeBothCatcherSlotsAndFilesAreWritten) {
  std::filesystem::create_directories("teams40");
  std::memcpy(FirstLeague->leagueName, "NORTHERN", 8);
  std::memcpy(FirstLeague->leagueShortName, "NL", 2);
  std::memcpy(SecondLeague->leagueName, "SOUTHERN", 8);
  PlayerRecord weak = Batter(kCatcher, 600, 0);
  PlayerRecord strong = Batter(kCatcher, 600, 0);
  strong.runsBattedIn.set(100);
  PlayerRecord part = Batter(kCatcher, 300, 0);
  part.runsBattedIn.set(150);
  CacheTeam(0, {weak});
  CacheTeam(1, {strong, part});
  CacheTeam(kSecondLeagueBit | 0, {Batter(kShortstop, 600, 0)});
  CurrentUniverse->currentDay.set(93);
  BuildAllStarTeams(0);
  // 1997 is odd: the first league's team is at home.
  ASSERT_NE(GameHomeTeam, nullptr);
  const TeamRecord& home = *GameHomeTeam;
  EXPECT_EQ(home.header.teamCode, kAllStarTeamCode1);
  EXPECT_EQ(std::string(home.header.teamName), "NORTHERN");
  EXPECT_EQ(std::string(home.header.fileStem), "allstar1");
  EXPECT_EQ(std::string(home.header.stadiumStem), "FENWAY");
  EXPECT_EQ(home.header.lastGameDay.get(), 93);
  // Of equal margins the last slot wins: the weak catcher went to slot 18, the strong
  // one to the empty slot 10; the part-timer, with half their at-bats, displaces neither.
  EXPECT_EQ(home.historicalBlock().players[10].runsBattedIn.get(), 100);
  EXPECT_EQ(home.historicalBlock().players[18].runsBattedIn.get(), 0);
  // The name shows that slot 18 is filled; the zero runs batted in would also hold for an empty
  // slot.
  EXPECT_EQ(std::string(home.historicalBlock().players[18].lastName), "HITTER");
  EXPECT_EQ(home.historicalBlock().players[10].teamCode, kAllStarTeamCode1);
  EXPECT_EQ(GameVisitingTeam->historicalBlock().players[22].position1, kShortstop);
  EXPECT_EQ(GameVisitingTeam->historicalBlock().players[22].teamCode, kAllStarTeamCode2);
  EXPECT_EQ(GameVisitingTeam->historicalBlock().players[14].lastName[0], 0);
  auto file = std::make_unique<TeamRecord>();
  ASSERT_TRUE(ReadRecordFile("teams40\\allstar1.t40", *file));
  EXPECT_EQ(file->header.teamCode, kAllStarTeamCode1);
  ASSERT_TRUE(ReadRecordFile("teams40\\allstar2.t40", *file));
  EXPECT_EQ(file->header.teamCode, kAllStarTeamCode2);

  // Only the year changes before the second build. The file name follows the home side and not the
  // league, so allstar1 now holds the second league's team.
  CurrentUniverse->year.set(1998);
  BuildAllStarTeams(0);
  ASSERT_TRUE(ReadRecordFile("teams40\\allstar1.t40", *file));
  EXPECT_EQ(file->header.teamCode, kAllStarTeamCode2);  // even year: the second league hosts
}

}  // namespace
}  // namespace vexo::testing
