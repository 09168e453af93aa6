// Whole seasons through vexosim on a copy of the data root's first stock universe: the
// schedule, the results, the standings and the archive that the season leaves in the
// universe folder agree.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "season/vexosim_fixture.h"
#include "main/data/league.h"
#include "main/sim/game_record.h"

namespace vexo::testing {
namespace {

namespace fs = std::filesystem;

TEST_F(VexosimSeasonTest, GeneratedSeasonPlaysToAChampion) {
  ASSERT_EQ(Run("new-season --type 3 --games 162 --seed 3"), 0);
  const uint16_t scheduledLast = ReadUniverse().lastRegularDay.get();
  ASSERT_EQ(Run("season --seed 4"), 0);
  const UniverseRecord& u = ReadUniverse();
  for (const LeagueRecord* league : {&u.firstLeague, &u.secondLeague}) {
    EXPECT_FALSE(LeagueGameOn(*league, 93));
    EXPECT_FALSE(LeagueGameOn(*league, 95));
    std::map<int, int> scheduled, wins, losses;
    for (const ScheduleEntry& e : league->schedule) {
      if (e.day.get() == 0xFFFF) break;
      EXPECT_NE(e.flags & 4, 0) << "unplayed game on day " << e.day.get();
      if (e.home >= kAllStarTeamCode1 || e.day.get() > u.lastRegularDay.get()) continue;
      if (e.day.get() <= scheduledLast) {
        ++scheduled[e.home];
        ++scheduled[e.visitor];
      }
      const bool homeWon = e.homeRuns > e.visitorRuns;
      ++wins[(homeWon ? e.home : e.visitor) & kTeamNumberMask];
      ++losses[(homeWon ? e.visitor : e.home) & kTeamNumberMask];
    }
    EXPECT_FALSE(scheduled.empty());
    for (const auto& [team, games] : scheduled) EXPECT_EQ(games, 162) << "team " << team;
    for (int t = 0; t < kTeamsPerLeague; ++t) {
      if (league->teamFileStems[t][0] == 0) continue;
      EXPECT_EQ(league->homeWins[t] + league->roadWins[t], wins[t]) << t;
      EXPECT_EQ(league->homeLosses[t] + league->roadLosses[t], losses[t]) << t;
    }
  }
  const uint8_t champion = u.firstLeague.postseasonSlots[8];
  ASSERT_NE(champion, 255);
  EXPECT_TRUE(champion == u.firstLeague.postseasonSlots[6] || champion == u.firstLeague.postseasonSlots[7]);
  // Every postseason game is a game of note.
  const fs::path archive = UniverseFolder() / "special.b40";
  ASSERT_TRUE(fs::exists(archive));
  EXPECT_GT(fs::file_size(archive), 0u);
  EXPECT_EQ(fs::file_size(archive) % kGameRecordSize, 0u);
}

TEST_F(VexosimSeasonTest, StoredSeasonKeepsItsAllStarDayForTheAllStarGame) {
  ASSERT_EQ(Run("new-season --type 0 --seed 5"), 0);
  ASSERT_EQ(Run("season --to-day 104 --seed 6"), 0);
  const UniverseRecord& u = ReadUniverse();
  const uint16_t allStarDay = u.allStarDay.get();
  EXPECT_EQ(allStarDay, u.firstLeague.divisionTeamCounts[2] == 0 ? 107 : 103);
  for (const LeagueRecord* league : {&u.firstLeague, &u.secondLeague}) {
    EXPECT_FALSE(LeagueGameOn(*league, allStarDay));
    int allStarGames = 0;
    for (const ScheduleEntry& e : league->schedule) {
      if (e.day.get() == 0xFFFF) break;
      if (e.home < kAllStarTeamCode1) continue;
      ++allStarGames;
      EXPECT_EQ(e.day.get(), allStarDay);
      EXPECT_EQ(e.flags & 6, 4);  // played, no longer featured
    }
    EXPECT_EQ(allStarGames, 1);
  }
}

}  // namespace
}  // namespace vexo::testing
