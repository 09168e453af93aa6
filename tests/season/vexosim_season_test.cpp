// Whole seasons through vexosim on a copy of the data root's first stock universe: the
// schedule, the results, the standings and the archive that the season leaves in the
// universe folder agree.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "data/temp_folder.h"
#include "data/universe_fixture.h"
#include "main/data/league.h"
#include "main/sim/game_record.h"
#include "support/digest.h"

namespace vexo::testing {
namespace {

namespace fs = std::filesystem;

class VexosimSeasonTest : public ::testing::Test {
 protected:
  TempWorkingFolder folder_;
  std::string universe_;
  std::unique_ptr<UniverseRecord> record_ = std::make_unique<UniverseRecord>();

  void SetUp() override {
    const fs::path root = fs::path(std::getenv("VEXO_BUILD_DIR")) / "dataroot";
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(root / "v4" / "teams40", error))
      if (entry.is_directory() && (universe_.empty() || entry.path().filename().string() < universe_))
        universe_ = entry.path().filename().string();
    if (universe_.empty()) GTEST_SKIP() << "the data root has no stock universe";
    ::setenv("VEXO4_DATA_ROOT", root.c_str(), 1);
    ASSERT_EQ(Run("setup " + universe_), 0);
  }
  void TearDown() override { ::unsetenv("VEXO4_DATA_ROOT"); }

  static int Run(const std::string& arguments) {
    const std::string program = std::string(std::getenv("VEXO_BUILD_DIR")) + "/tools/vexosim/vexosim";
    const int status = std::system((program + " " + arguments + " > out.txt 2> err.txt").c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  fs::path UniverseFolder() const {
    for (const auto& entry : fs::directory_iterator("teams40"))
      if (entry.is_directory()) return entry.path();
    return {};
  }

  const UniverseRecord& ReadUniverse() {
    for (const auto& entry : fs::directory_iterator(UniverseFolder()))
      if (entry.path().extension() == ".m40") {
        const std::vector<uint8_t> bytes = FileBytes(entry.path());
        EXPECT_EQ(bytes.size(), sizeof(UniverseRecord));
        if (bytes.size() == sizeof(UniverseRecord)) std::memcpy(record_.get(), bytes.data(), bytes.size());
      }
    return *record_;
  }

  // The universe record and every team file, in name order.
  uint64_t UniverseAndTeamsDigest() const {
    std::set<fs::path> files;
    for (const auto& entry : fs::directory_iterator(UniverseFolder()))
      if (entry.path().extension() == ".m40" || entry.path().extension() == ".t40") files.insert(entry.path());
    Digest digest;
    for (const fs::path& file : files) {
      const std::string name = file.filename().string();
      digest.Add(name.data(), name.size());
      const std::vector<uint8_t> bytes = FileBytes(file);
      digest.Add(bytes.data(), bytes.size());
    }
    return digest.value();
  }

  static bool LeagueGameOn(const LeagueRecord& league, int day) {
    for (const ScheduleEntry& e : league.schedule) {
      if (e.day.get() == 0xFFFF) break;
      if (e.day.get() == day && e.home < kAllStarTeamCode1) return true;
    }
    return false;
  }
};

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

// A seeded season, saved and taken up again part-way, pinned by the bytes it leaves in
// the universe and team files: the standings and every team's statistics must reach them.
TEST_F(VexosimSeasonTest, SeededSeasonLeavesTheRecordedFiles) {
  ASSERT_EQ(Run("new-season --type 3 --games 162 --seed 7"), 0);
  ASSERT_EQ(Run("season --to-day 12 --seed 8"), 0);
  ASSERT_EQ(Run("season --to-day 24 --seed 9"), 0);
  const uint64_t digest = UniverseAndTeamsDigest();
  EXPECT_EQ(digest, 0x61231ca63b076d41ull) << std::hex << "0x" << digest;
}

}  // namespace
}  // namespace vexo::testing
