// The stored schedules of the working seed, read by their layout and by the season
// builder from a working folder holding the stock universe.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <vector>

#include "main/data/league.h"
#include "main/season/new_season.h"
#include "main/season/schedule_builders.h"
#include "tools/data_root_fixture.h"

namespace vexo::testing {
namespace {

std::vector<ScheduleEntry> ReadEntries(const char* name) {
  const std::vector<unsigned char> bytes =
      ReadBytes(HostPath(BuildDataRoot().string() + "\\working-seed\\extras40\\" + name));
  EXPECT_FALSE(bytes.empty()) << name;
  EXPECT_EQ(bytes.size() % sizeof(ScheduleEntry), 0u) << name;
  std::vector<ScheduleEntry> entries(bytes.size() / sizeof(ScheduleEntry));
  if (!entries.empty()) std::memcpy(entries.data(), bytes.data(), entries.size() * sizeof(ScheduleEntry));
  return entries;
}

bool IsLeagueTeam(uint8_t code) {
  const int t = code & ~kSecondLeagueBit;
  return (code & ~(kSecondLeagueBit | 0x1F)) == 0 && (t <= 4 || (t >= 10 && t <= 13) || (t >= 20 && t <= 24));
}

struct Season {
  const char* first;
  const char* second;
  uint16_t allStarDay;
  bool interleague;
};
constexpr Season kSeasons[] = {{"2A.SCH", "2N.SCH", 103, false}, {"3AIP.SCH", "3NIP.SCH", 99, true}};

// Within each file: days ascending, at most 2,499 games, only the night flag, no
// results, league codes only; across the pair: 162 games and 81 at home for every
// team, at most one game a day, nothing on the all-star day or beside it, and
// interleague games only in the interleague season.
TEST(StoredSchedulesTest, FilesHoldAWholeSeason) {
  for (const Season& season : kSeasons) {
    std::map<uint8_t, int> games, home;
    std::set<std::pair<uint8_t, uint16_t>> playing;
    int night = 0, total = 0, interleague = 0;
    for (int league = 0; league < 2; ++league) {
      const std::vector<ScheduleEntry> entries = ReadEntries(league == 0 ? season.first : season.second);
      ASSERT_LE(entries.size(), 2499u);
      uint16_t previous = 0;
      for (const ScheduleEntry& e : entries) {
        const uint16_t day = e.day.get();
        EXPECT_GE(day, previous);
        previous = day;
        EXPECT_TRUE(day + 1 < season.allStarDay || day > season.allStarDay + 1) << day;
        EXPECT_EQ(e.flags & ~kNightGame, 0);
        night += e.flags & kNightGame;
        for (uint8_t result : {e.visitorRuns, e.homeRuns, e.visitorHits, e.homeHits, e.visitorErrors, e.homeErrors})
          EXPECT_EQ(result, 0);
        ASSERT_TRUE(IsLeagueTeam(e.home) && IsLeagueTeam(e.visitor)) << int(e.home) << " " << int(e.visitor);
        EXPECT_EQ((e.home & kSecondLeagueBit) != 0, league == 1);  // a game lies in its host's file
        interleague += (e.home & kSecondLeagueBit) != (e.visitor & kSecondLeagueBit);
        for (uint8_t team : {e.home, e.visitor}) {
          ++games[team];
          EXPECT_TRUE(playing.insert({team, day}).second) << int(team) << " twice on " << day;
        }
        ++home[e.home];
        ++total;
      }
    }
    EXPECT_EQ(games.size(), 28u);
    for (const auto& [team, count] : games) {
      EXPECT_EQ(count, 162) << int(team);
      EXPECT_EQ(home[team], 81) << int(team);
    }
    EXPECT_EQ(interleague > 0, season.interleague);
    EXPECT_GT(night, total / 2);
    EXPECT_LT(night, total);
  }
}

class SeasonBuilderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::copy(BuildDataRoot() / "working-seed" / "extras40", folder_.path() / "extras40");
    ASSERT_TRUE(stock_.Load());
    PrepareStartNewSeasonChoices();
  }
  // Each team's games in both schedules, the all-star game apart.
  std::map<uint8_t, int> GamesPerTeam(uint16_t allStarDay) {
    std::map<uint8_t, int> games;
    int allStarGames = 0;
    for (const LeagueRecord* league : {FirstLeague, SecondLeague})
      for (const ScheduleEntry& e : league->schedule) {
        if (e.day.get() == kEmptyScheduleDay) break;
        if (e.home >= kAllStarTeamCode1) {
          EXPECT_EQ(e.day.get(), allStarDay);
          ++allStarGames;
          continue;
        }
        EXPECT_NE(e.day.get(), allStarDay);
        ++games[e.home];
        ++games[e.visitor];
      }
    EXPECT_EQ(allStarGames, 2);  // one in each league's schedule
    return games;
  }
  DataRootWorkingFolder folder_;
  LoadedStockUniverse stock_;
};

TEST_F(SeasonBuilderTest, TakesTheStoredSeason) {
  BuildSeasonSchedule(kSeason162Games);
  const std::map<uint8_t, int> games = GamesPerTeam(103);
  EXPECT_EQ(games.size(), 28u);
  for (const auto& [team, count] : games) EXPECT_EQ(count, 162) << int(team);
  EXPECT_GT(CurrentUniverse->lastRegularDay.get(), 150);
}

TEST_F(SeasonBuilderTest, TakesTheInterleagueSeason) {
  BuildSeasonSchedule(kSeason162Interleague);
  const std::map<uint8_t, int> games = GamesPerTeam(99);
  EXPECT_EQ(games.size(), 28u);
  for (const auto& [team, count] : games) EXPECT_EQ(count, 162) << int(team);
}

}  // namespace
}  // namespace vexo::testing
