// The stock universe, copied from the build's data root into a working folder and
// loaded as the game loads it, holds together: leagues, headers, rosters, line-ups,
// parks, averages, player blocks and head-to-head indexes; its hitting is lively and
// its managers mostly let their batters hit away.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <set>
#include <string>

#include "main/data/league_averages.h"
#include "main/base/paths.h"
#include "main/data/projection.h"
#include "main/data/roster.h"
#include "main/data/stats.h"
#include "main/data/team_cache.h"
#include "main/data/universe_files.h"
#include "tools/data_root_fixture.h"

namespace vexo::testing {
namespace {

constexpr uint8_t kDivisionSizes[3] = {5, 4, 5};

std::string Text(const char* field, std::size_t width) {
  const void* nul = std::memchr(field, 0, width);
  return std::string(field, nul ? static_cast<const char*>(nul) - field : width);
}
template <std::size_t N>
std::string Text(const char (&field)[N]) {
  return Text(field, N);
}

class StockUniverseTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(stock_.Load()); }

  // Every cached team with its league (0 or 1) and team number.
  template <typename Visit>
  void ForEachTeam(Visit visit) {
    for (int slot = 0; slot < kTeamCacheSlots; ++slot)
      if (TeamRecord* team = CachedTeam(slot)) visit(*team, slot / kTeamsPerLeague, slot % kTeamsPerLeague);
  }

  DataRootWorkingFolder folder_;
  LoadedStockUniverse stock_;
};

TEST_F(StockUniverseTest, LeaguesAndTeamHeadersAgree) {
  EXPECT_EQ(CurrentUniverse->leagueCount, 2);
  EXPECT_EQ(CurrentUniverse->statsYear.get() + 1, CurrentUniverse->year.get());
  EXPECT_EQ(CurrentUniverse->currentDay.get(), 0);
  int teams = 0;
  for (int l = 0; l < 2; ++l) {
    const LeagueRecord& league = l == 0 ? *FirstLeague : *SecondLeague;
    const uint8_t* sizes = l == 0 ? CurrentUniverse->divisionSizes1 : CurrentUniverse->divisionSizes2;
    int perDivision[3] = {};
    for (int d = 0; d < 3; ++d) {
      EXPECT_EQ(sizes[d], kDivisionSizes[d]);
      EXPECT_EQ(league.divisionTeamCounts[d], kDivisionSizes[d]);
    }
    EXPECT_EQ(league.schedule[0].day.get(), kEmptyScheduleDay);  // no season yet
    for (int t = 0; t < kTeamsPerLeague; ++t) {
      const TeamRecord* team = CachedTeam(l * kTeamsPerLeague + t);
      ASSERT_EQ(team != nullptr, league.teamFileStems[t][0] != 0) << l << " " << t;
      if (!team) continue;
      ++teams;
      ++perDivision[t / 10];
      const TeamHeader& h = team->header;
      EXPECT_EQ(h.teamCode, l == 0 ? t : (t | kSecondLeagueBit));
      EXPECT_EQ(h.leagueIndex, l);
      EXPECT_EQ(h.divisionIndex, t / 10);
      EXPECT_EQ(Text(h.fileStem), Text(league.teamFileStems[t]));
      EXPECT_EQ(Text(h.teamName), Text(league.teamNames[t]));
      EXPECT_EQ(Text(h.abbreviation), Text(league.teamAbbreviations[t]));
      EXPECT_EQ(Text(h.leagueShortName), Text(league.teamLeagueShortNames[t]));
      EXPECT_NE(FindStadiumIndex(Text(h.stadiumStem)), 255) << Text(h.stadiumStem);
    }
    for (int d = 0; d < 3; ++d) EXPECT_EQ(perDivision[d], kDivisionSizes[d]);
  }
  EXPECT_EQ(teams, 28);
}

TEST_F(StockUniverseTest, EveryTeamHasAFullRosterInEveryList) {
  std::set<std::string> parks;
  ForEachTeam([&](TeamRecord& team, int, int) {
    EXPECT_GE(CountRosterBatters(team), 15);
    EXPECT_GE(CountRosterPitchers(team), 10);
    parks.insert(Text(team.header.stadiumStem));
    for (int kind = 0; kind < kLineupKinds; ++kind) {
      const bool dh = kind >= kVsLeftDh;
      std::multiset<int> positions(team.header.fieldPositions[kind], team.header.fieldPositions[kind] + 9);
      for (int p = dh ? 1 : 0; p <= (dh ? 9 : 8); ++p) EXPECT_EQ(positions.count(p), 1u) << kind << " " << p;
      std::set<int> players;
      for (int j = 0; j < 9; ++j) {
        const uint8_t slot = team.header.battingOrders[kind][j];
        if (team.header.fieldPositions[kind][j] == kPitcher) {
          EXPECT_EQ(slot, kNoRosterSlot);
          continue;
        }
        ASSERT_LT(slot, kPlayersPerBlock);
        EXPECT_FALSE(IsPitcher(team.historicalBlock().players[slot]));
        EXPECT_TRUE(players.insert(slot).second);
      }
    }
    std::set<int> rotation(team.header.rotation, team.header.rotation + 5);
    EXPECT_EQ(rotation.size(), 5u);
    EXPECT_EQ(rotation.count(kNoRosterSlot), 0u);
    EXPECT_NE(team.header.closer, kNoRosterSlot);
  });
  EXPECT_EQ(parks.size(), 28u);  // every team in a park of its own
}

TEST_F(StockUniverseTest, LeagueAveragesAreThoseOfThePlayers) {
  for (LeagueRecord* league : {FirstLeague, SecondLeague}) {
    const LeagueAverages stored = league->leagueAverages;
    for (int h = 0; h < 2; ++h)
      for (int s = 0; s < 2; ++s) {
        for (int k = 0; k < 6; ++k) EXPECT_GT(stored.rates[h][s][k].get(), 0) << h << s << k;
        EXPECT_EQ(stored.rates[h][s][kAverageBase].get(), 10000);
      }
    ClearLeagueTotals();
    for (int t = 0; t < kTeamsPerLeague; ++t)
      if (TeamRecord* team = CachedTeam((league == SecondLeague ? kTeamsPerLeague : 0) + t)) {
        auto copy = std::make_unique<TeamRecord>(*team);
        AddTeamToLeagueTotals(*copy);
      }
    StoreLeagueAverages(*league, *CurrentUniverse);
    EXPECT_EQ(std::memcmp(&stored, &league->leagueAverages, sizeof stored), 0);
  }
}

// Block 0 is the season, blocks 2 and 4 copies of it, block 1 only its identity and
// ratings, block 3 the baseline derived from it.
TEST_F(StockUniverseTest, PlayerBlocksAreThoseOfANewSeason) {
  ForEachTeam([&](TeamRecord& team, int, int) {
    for (int i = 0; i < kPlayersPerBlock; ++i) {
      PlayerRecord historical = team.historicalBlock().players[i];
      if (!IsSlotInUse(historical)) continue;
      EXPECT_EQ(historical.teamCode, team.header.teamCode);
      EXPECT_EQ(historical.statsYear.get() + 1, CurrentUniverse->year.get());
      EXPECT_EQ(std::memcmp(&historical, &team.careerBlock().players[i], sizeof historical), 0);
      EXPECT_EQ(std::memcmp(&historical, &team.playingBlock().players[i], sizeof historical), 0);
      PlayerRecord season{};
      CopyPlayerRatings(historical, season);
      EXPECT_EQ(std::memcmp(&season, &team.seasonBlock().players[i], sizeof season), 0);
      // The baseline again; its triples and caught stealing are drawn at random.
      const PlayerRecord& stored = team.baselineBlock().players[i];
      PlayerRecord baseline{};
      RecalculateRatingsFromStats(historical, baseline);
      baseline.triples = stored.triples;
      baseline.caughtStealing = stored.caughtStealing;
      EXPECT_EQ(std::memcmp(&baseline, &stored, sizeof baseline), 0);
    }
  });
}

// Each team owns a block of 40 indexes: pitchers at places 0..15, batters 16..39.
TEST_F(StockUniverseTest, PlayersHaveDistinctHeadToHeadIndexes) {
  std::set<int32_t> indexes;
  ForEachTeam([&](TeamRecord& team, int, int) {
    for (int i = 0; i < kPlayersPerBlock; ++i) {
      const PlayerRecord& p = team.historicalBlock().players[i];
      if (!IsSlotInUse(p)) continue;
      const int32_t index = p.playerIndex.get();
      EXPECT_TRUE(indexes.insert(index).second) << index;
      EXPECT_LT(index, 48 * 40);
      EXPECT_EQ(index % 40 < 16, IsPitcher(p)) << index;
      for (const PlayerBlock& block : team.blocks) EXPECT_EQ(block.players[i].playerIndex.get(), index);
    }
  });
  EXPECT_GT(indexes.size(), 700u);
}

// Most managers never bunt; the few who do sit in the league whose pitchers bat and
// bunt only now and then. The other settings spread around the neutral 50.
TEST_F(StockUniverseTest, MostManagersLetTheirBattersHitAway) {
  int hitAway = 0;
  std::set<int> values[kManagerSettings];
  ForEachTeam([&](TeamRecord& team, int league, int) {
    const uint8_t* settings = team.header.managerSettings;
    const uint8_t sacrifice = settings[kSacrificeHitAway], squeeze = settings[kSqueezeHitAway];
    if (sacrifice == 0 && squeeze == 0) {
      ++hitAway;
    } else {
      EXPECT_EQ((league == 0 ? FirstLeague : SecondLeague)->designatedHitter, 0);
      EXPECT_LE(sacrifice, 35);
      EXPECT_LE(squeeze, 20);
    }
    for (int k = 0; k < kManagerSettings; ++k) {
      values[k].insert(settings[k]);
      if (k == kSacrificeHitAway || k == kSqueezeHitAway) continue;
      EXPECT_GE(settings[k], 25) << k;
      EXPECT_LE(settings[k], 75) << k;
    }
  });
  EXPECT_GE(hitAway, 24);
  EXPECT_LT(hitAway, 28);
  for (int k = 0; k < kManagerSettings; ++k) {
    if (k == kSacrificeHitAway || k == kSqueezeHitAway) continue;
    EXPECT_GE(values[k].size(), 6u) << k;
  }
}

// Batting counts of many players, in 64 bits: a league's totals overflow a record's
// 16-bit counters.
struct BattingTotals {
  uint64_t atBats = 0, hits = 0, totalBases = 0, walks = 0;
  void AddBatting(const PlayerRecord& p) {
    atBats += CountAtBats(p, kBothSplits);
    hits += CountHits(p, kBothSplits);
    totalBases += CountTotalBases(p, kBothSplits);
    walks += CountWalks(p, kBothSplits);
  }
  void AddAllowed(const PlayerRecord& p) {
    atBats += CountAtBatsAgainst(p, kBothSplits);
    hits += CountHitsAllowed(p, kBothSplits);
    totalBases += CountTotalBasesAllowed(p, kBothSplits);
    walks += CountWalksAllowed(p, kBothSplits);
  }
  double Average() const { return static_cast<double>(hits) / atBats; }
  double OnBase() const { return static_cast<double>(hits + walks) / (atBats + walks); }
  double Slugging() const { return static_cast<double>(totalBases) / atBats; }
};

// All players' seasons together bat like a lively league (pitchers at bat included),
// and the pitchers allow about what the regulars hit: a league whose pitchers allowed
// less than its hitters made would play below its own lines.
TEST_F(StockUniverseTest, LeagueHitsLikeALivelyLeague) {
  BattingTotals everyone, regulars, allowed;
  ForEachTeam([&](TeamRecord& team, int, int) {
    for (int i = 0; i < kPlayersPerBlock; ++i) {
      const PlayerRecord& p = team.historicalBlock().players[i];
      if (!IsSlotInUse(p)) continue;
      everyone.AddBatting(p);
      if (i < 9) regulars.AddBatting(p);  // every position and a designated hitter
      if (IsPitcher(p)) allowed.AddAllowed(p);
    }
  });
  EXPECT_GT(everyone.Average(), 0.255);
  EXPECT_LT(everyone.Average(), 0.270);
  EXPECT_GT(everyone.OnBase(), 0.315);
  EXPECT_LT(everyone.OnBase(), 0.335);
  EXPECT_GT(everyone.Slugging(), 0.395);
  EXPECT_LT(everyone.Slugging(), 0.425);
  EXPECT_NEAR(allowed.OnBase() + allowed.Slugging(), regulars.OnBase() + regulars.Slugging(), 0.040);
}

// Fielders hit alike at every position, as in a real league, where what a position asks
// shows in the glove: the computer general managers, who judge batters by their bats,
// find players worth their offers at any position.
TEST_F(StockUniverseTest, FieldersHitAlikeAtEveryPosition) {
  BattingTotals fielders, byPosition[kDesignatedHitter];
  ForEachTeam([&](TeamRecord& team, int, int) {
    for (int i = 0; i < kPlayersPerBlock; ++i) {
      const PlayerRecord& p = team.historicalBlock().players[i];
      if (!IsSlotInUse(p) || p.position1 == kPitcher || p.position1 >= kDesignatedHitter) continue;
      fielders.AddBatting(p);
      byPosition[p.position1].AddBatting(p);
    }
  });
  const double league = fielders.OnBase() + fielders.Slugging();
  for (int position = kCatcher; position < kDesignatedHitter; ++position)
    EXPECT_NEAR(byPosition[position].OnBase() + byPosition[position].Slugging(), league, 0.04) << position;
}

}  // namespace
}  // namespace vexo::testing
