// Whole seasons through vexosim on a copy of the data root's first stock universe: the
// schedule, the results, the standings and the archive that the season leaves in the
// universe folder agree.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "season/vexosim_fixture.h"
#include "main/data/league.h"
#include "main/data/system.h"
#include "main/data/team.h"
#include "main/sim/game_record.h"
#include "support/digest.h"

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

// A seeded interleague season whose rain-outs once moved games onto days their teams
// played at another park in the other league's schedule: across both schedules no team
// plays at two parks on one day, while rain-outs still make doubleheaders.
TEST_F(VexosimSeasonTest, InterleagueSeasonPutsNoTeamAtTwoParksOnOneDay) {
  ASSERT_EQ(Run("new-season --type 5 --seed 20"), 0);
  ASSERT_EQ(Run("season --seed 120"), 0);
  const UniverseRecord& u = ReadUniverse();
  std::map<std::pair<int, int>, std::set<int>> parks;  // (team, day) -> home teams
  std::map<std::pair<int, int>, int> games;
  for (const LeagueRecord* league : {&u.firstLeague, &u.secondLeague})
    for (const ScheduleEntry& e : league->schedule) {
      if (e.day.get() == 0xFFFF) break;
      if (e.home >= kAllStarTeamCode1) continue;
      for (const int team : {e.home, e.visitor}) {
        parks[{team, e.day.get()}].insert(e.home);
        ++games[{team, e.day.get()}];
      }
    }
  int doubleheaders = 0;
  for (const auto& [teamDay, homes] : parks) {
    EXPECT_EQ(homes.size(), 1u) << "team " << teamDay.first << " on day " << teamDay.second;
    doubleheaders += games[teamDay] > 1;
  }
  EXPECT_GT(doubleheaders, 0);
}

// The save at the end of a run stops after a given number of its writes, as a kill would;
// the next run starts from the folder the stop left and plays on. Each day is played
// exactly once: the schedule's results, the standings and every team file agree.
TEST_F(VexosimSeasonTest, ASeasonResumedAfterAStoppedSavePlaysEveryDayOnce) {
  ASSERT_EQ(Run("new-season --type 3 --games 162 --seed 3"), 0);
  const int firstDay = ReadUniverse().currentDay.get();
  ASSERT_EQ(Run("season --to-day " + std::to_string(firstDay + 1) + " --seed 4"), 0);
  const fs::path saved = folder_.path().string() + "-saved";
  fs::copy(".", saved, fs::copy_options::recursive);
  int teams = 0;
  for (const LeagueRecord* league : {&record_->firstLeague, &record_->secondLeague})
    for (const auto& stem : league->teamFileStems) teams += stem[0] != 0;
  // The first new file; the last one (the teams, the universe, its franchise block and
  // "system.40" are written); the commit record; the first replacement.
  for (const int writes : {1, teams + 3, teams + 4, teams + 5}) {
    for (const auto& entry : fs::directory_iterator(".")) fs::remove_all(entry.path());
    fs::copy(saved, ".", fs::copy_options::recursive);
    const std::string stop = "VEXOSIM_STOP_SAVE_AFTER=" + std::to_string(writes);
    ASSERT_EQ(Run("season --to-day " + std::to_string(firstDay + 2) + " --seed 5", stop), 9) << writes;
    ASSERT_EQ(Run("season --to-day " + std::to_string(firstDay + 3) + " --seed 6"), 0) << writes;
    const UniverseRecord& u = ReadUniverse();
    for (const LeagueRecord* league : {&u.firstLeague, &u.secondLeague}) {
      std::map<int, int> wins, losses;
      for (const ScheduleEntry& e : league->schedule) {
        if (e.day.get() == 0xFFFF) break;
        EXPECT_EQ((e.flags & 4) != 0, e.day.get() < u.currentDay.get()) << "day " << e.day.get();
        if (!(e.flags & 4) || e.home >= kAllStarTeamCode1) continue;
        const bool homeWon = e.homeRuns > e.visitorRuns;
        ++wins[(homeWon ? e.home : e.visitor) & kTeamNumberMask];
        ++losses[(homeWon ? e.visitor : e.home) & kTeamNumberMask];
      }
      for (int t = 0; t < kTeamsPerLeague; ++t) {
        const auto& stem = league->teamFileStems[t];
        if (stem[0] == 0) continue;
        EXPECT_EQ(league->homeWins[t] + league->roadWins[t], wins[t]) << writes << " " << t;
        const std::vector<uint8_t> bytes =
            ReadBytes(UniverseFolder() / (std::string(stem, strnlen(stem, sizeof stem)) + ".t40"));
        ASSERT_EQ(bytes.size(), sizeof(TeamRecord));
        TeamHeader header;
        std::memcpy(&header, bytes.data(), sizeof header);
        EXPECT_EQ(header.homeWins + header.roadWins, wins[t]) << writes << " " << t;
        EXPECT_EQ(header.homeLosses + header.roadLosses, losses[t]) << writes << " " << t;
      }
    }
    for (const auto& entry : fs::recursive_directory_iterator("."))
      EXPECT_FALSE(entry.path().filename().string().starts_with(".vexo")) << entry.path();
  }
  fs::remove_all(saved);
}

// A folder in the place of the franchise file: the save names the file and the reason,
// and no file changes.
TEST_F(VexosimSeasonTest, AFailedSaveNamesTheFileAndWritesNothing) {
  ASSERT_EQ(Run("new-season --type 3 --games 162 --seed 3"), 0);
  const int day = ReadUniverse().currentDay.get();
  // A universe folder that refuses new files; vexosim runs unprivileged, since CI runs as
  // root, which file modes do not stop.
  fs::permissions(folder_.path(), fs::perms::all);
  for (const auto& entry : fs::recursive_directory_iterator("."))
    fs::permissions(entry.path(), entry.is_directory() ? fs::perms::all : fs::perms(0666));
  fs::permissions(UniverseFolder(), fs::perms(0555));
  const auto files = [] {
    std::map<std::string, std::vector<uint8_t>> bytes;
    for (const auto& entry : fs::recursive_directory_iterator("."))
      if (entry.is_regular_file() && entry.path().parent_path() != ".") bytes[entry.path().string()] = ReadBytes(entry.path());
    bytes["system.40"] = ReadBytes("system.40");
    return bytes;
  };
  const auto before = files();
  const std::string unprivileged = ::geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups" : "";
  EXPECT_EQ(Run("season --to-day " + std::to_string(day + 2) + " --seed 4", unprivileged), 1);
  fs::permissions(UniverseFolder(), fs::perms::all);
  EXPECT_TRUE(files() == before);
  const std::vector<uint8_t> err = ReadBytes("err.txt");
  const std::string told(err.begin(), err.end());
  const std::string folder = UniverseFolder().lexically_relative(".").string();
  EXPECT_NE(told.find("cannot save: " + folder), std::string::npos) << told;
  EXPECT_NE(told.find("Permission denied"), std::string::npos) << told;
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

// A folder set up by vexosim starts from main's record, so that a season plays with
// main's options (injuries on among them).
TEST_F(VexosimSeasonTest, SetupWritesMainsStartingSystemRecord) {
  SystemRecord expected{};
  FillStartingSystemRecord(expected, universe_);
  const std::vector<uint8_t> bytes = ReadBytes("system.40");
  ASSERT_EQ(bytes.size(), sizeof expected);
  EXPECT_EQ(std::memcmp(bytes.data(), &expected, sizeof expected), 0);
  EXPECT_EQ(expected.injuriesOn, 1);
}

// A seeded season, saved and taken up again part-way, pinned by the bytes it leaves in
// the universe and team files: the standings and every team's statistics must reach them.
TEST_F(VexosimSeasonTest, SeededSeasonLeavesTheRecordedFiles) {
  ASSERT_EQ(Run("new-season --type 3 --games 162 --seed 7"), 0);
  ASSERT_EQ(Run("season --to-day 12 --seed 8"), 0);
  ASSERT_EQ(Run("season --to-day 24 --seed 9"), 0);
  const uint64_t digest = UniverseAndTeamsDigest();
  EXPECT_EQ(digest, 0x2de11a72d0e15380ull) << std::hex << "0x" << digest;
}

// A seeded one-game season with its all-star game and a postseason saved part-way, pinned
// by every file it leaves in the universe folder: the postseason copies of the teams and
// the archive of its games must reach them.
TEST_F(VexosimSeasonTest, SeededPostseasonLeavesTheRecordedFiles) {
  ASSERT_EQ(Run("new-season --type 3 --games 1 --seed 7"), 0);
  ASSERT_EQ(Run("season --to-day 8 --seed 8"), 0);
  ASSERT_EQ(Run("season --seed 9"), 0);
  ASSERT_NE(ReadUniverse().firstLeague.postseasonSlots[8], kNoTeamCode);
  const uint64_t digest = UniverseFolderDigest();
  EXPECT_EQ(digest, 0xc876b1aaa74b7932ull) << std::hex << "0x" << digest;
}

}  // namespace
}  // namespace vexo::testing
