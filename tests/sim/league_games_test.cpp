// vexosim games on a league of generated teams and on the stock universe: the
// season statistics and the standings that the post-game bookkeeping leaves in
// the team files balance, and the outcomes lie in the outcome model's own band.
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "main/data/league.h"
#include "main/data/league_averages.h"
#include "main/data/lineups.h"
#include "main/data/player_generation.h"
#include "main/data/random.h"
#include "main/data/season_generation.h"
#include "main/data/stats.h"
#include "main/data/system.h"
#include "main/data/team.h"
#include "support/files.h"

namespace vexo::testing {
namespace {

namespace fs = std::filesystem;

constexpr int kTeamsPerTestLeague = 20;
constexpr int kTestTeams = 2 * kTeamsPerTestLeague;
// Every round of the double round robin plays each of the 40 teams once, 100
// games each: less than a season, so no player wears out.
constexpr int kGames = 2000;
constexpr int kGamesPerTeam = kGames * 2 / kTestTeams;

template <typename Record>
void WriteRaw(const fs::path& path, const Record& record) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(&record), sizeof record);
}

template <typename Record>
bool ReadRaw(const fs::path& path, Record& record) {
  std::ifstream in(path, std::ios::binary);
  in.read(reinterpret_cast<char*>(&record), sizeof record);
  return in.gcount() == sizeof record;
}

// 16 batters (two per field position) and 11 pitchers: five starters, five
// relievers and a closer, generated with their seasons; line-ups and staff by the
// automatic set-up.
void GenerateTeam(TeamRecord& team, uint8_t code, const std::string& stem) {
  std::memset(&team, 0, sizeof team);
  TeamHeader& h = team.header;
  std::snprintf(h.teamName, sizeof h.teamName, "Team %s", stem.c_str());
  std::snprintf(h.fileStem, sizeof h.fileStem, "%s", stem.c_str());
  std::snprintf(h.abbreviation, sizeof h.abbreviation, "%.3s", stem.c_str());
  h.teamCode = code;
  h.leagueIndex = (code & kSecondLeagueBit) ? 1 : 0;
  std::memset(h.managerSettings, 50, sizeof h.managerSettings);
  static constexpr uint8_t kKinds[27] = {1, 2, 3, 4, 5, 6, 7, 8, 1, 2, 3, 4, 5, 6, 7, 8,
                                         16, 16, 16, 16, 16, 17, 17, 17, 17, 17, 18};
  for (int slot = 0; slot < 27; ++slot) {
    PlayerRecord profile{};
    GeneratePlayer(profile, kKinds[slot]);
    PlayerRecord season = profile;
    GenerateSeasonStatistics(profile, season);
    std::snprintf(season.lastName, sizeof season.lastName, "%s%02d", stem.c_str(), slot);
    season.teamCode = code;
    season.daysOut = 0;
    for (PlayerBlock& block : team.blocks) block.players[slot] = season;
    PlayerRecord& current = team.seasonBlock().players[slot];
    current = PlayerRecord{};
    CopyPlayerRatings(season, current);
  }
  RefreshTeamLineups(team);
}

// One row of the outcome model's band in the report of vexosim games.
struct BandRow {
  double expected = 0, deviation = 0;
  long drawn = 0, fielded = 0, carried = 0, onError = 0, scored = -1;
};

// The outcomes the model drew lie within binomial noise (four standard
// deviations) of its own expected counts; the fielders and errors leave home
// runs, walks and strikeouts alone and take at most a few hits away; and the
// score holds exactly what was carried out: hits without the batters who reached
// on errors, walks with the intentional ones.
void ExpectWithinModelBand(const std::string& report) {
  static constexpr const char* kNames[8] = {"1B", "2B", "3B", "HR", "BB", "SO", "LF", "IP"};
  BandRow rows[8];
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE(kNames[i]);
    const std::size_t at = report.find(std::string("\n") + kNames[i] + " ");
    ASSERT_NE(at, std::string::npos);
    BandRow& row = rows[i];
    double z = 0;
    ASSERT_GE(std::sscanf(report.c_str() + at + 4, "%lf %lf %ld %lf %ld %ld %ld %ld", &row.expected, &row.deviation,
                          &row.drawn, &z, &row.fielded, &row.carried, &row.onError, &row.scored), 7);
    EXPECT_GT(row.deviation, 0);
    EXPECT_LE(std::abs(row.drawn - row.expected), 4 * row.deviation) << row.drawn << " drawn, " << row.expected;
  }
  long intentional = -1, hitByPitch = -1, sacrifices = -1, failedBunts = -1;
  const std::size_t notDrawn = report.find("not drawn by the model:");
  ASSERT_NE(notDrawn, std::string::npos);
  ASSERT_EQ(std::sscanf(report.c_str() + notDrawn,
                        "not drawn by the model: intentional walks %ld, hit by pitch %ld, sacrifice hits %ld, "
                        "failed bunts %ld",
                        &intentional, &hitByPitch, &sacrifices, &failedBunts), 4);
  EXPECT_GE(failedBunts, 0);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(kNames[i]);
    EXPECT_EQ(rows[i].scored, rows[i].carried - rows[i].onError);
    EXPECT_LE(rows[i].scored, rows[i].expected + 4 * rows[i].deviation);
    EXPECT_GT(rows[i].scored, 0.85 * rows[i].expected);
  }
  for (int i = 3; i < 6; ++i) {
    SCOPED_TRACE(kNames[i]);
    EXPECT_EQ(rows[i].fielded, rows[i].drawn);
    EXPECT_EQ(rows[i].carried, rows[i].drawn);
    EXPECT_EQ(rows[i].onError, 0);
  }
  for (int i = 6; i < 8; ++i) EXPECT_EQ(rows[i].onError, 0) << kNames[i];  // an error makes an out a hit
  EXPECT_EQ(rows[3].scored, rows[3].carried);
  EXPECT_EQ(rows[4].scored, rows[4].carried + intentional);
  EXPECT_EQ(rows[5].scored, rows[5].carried);
}

struct SeasonSums {
  long hits = 0, doubles = 0, triples = 0, homeRuns = 0, walks = 0, strikeouts = 0, runs = 0;
  long hitsAllowed = 0, doublesAllowed = 0, triplesAllowed = 0, homeRunsAllowed = 0, walksAllowed = 0;
  long strikeoutsPitched = 0, runsAllowed = 0, wins = 0, losses = 0, saves = 0, games = 0;
};

void AddSeason(const PlayerRecord& p, SeasonSums& s) {
  s.hits += CountHits(p, kBothSplits);
  s.doubles += CountDoubles(p, kBothSplits);
  s.triples += CountTriples(p, kBothSplits);
  s.homeRuns += CountHomeRuns(p, kBothSplits);
  s.walks += CountWalks(p, kBothSplits);
  s.strikeouts += CountStrikeouts(p, kBothSplits);
  s.runs += p.runs.get();
  s.hitsAllowed += CountHitsAllowed(p, kBothSplits);
  s.doublesAllowed += CountDoublesAllowed(p, kBothSplits);
  s.triplesAllowed += CountTriplesAllowed(p, kBothSplits);
  s.homeRunsAllowed += CountHomeRunsAllowed(p, kBothSplits);
  s.walksAllowed += CountWalksAllowed(p, kBothSplits);
  s.strikeoutsPitched += CountPitcherStrikeouts(p, kBothSplits);
  s.runsAllowed += p.runsAllowed.get();
  s.wins += p.wins.get();
  s.losses += p.losses.get();
  s.saves += p.saves.get();
}

// Runs vexosim on a fresh working folder.
class LeagueGamesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* build = std::getenv("VEXO_BUILD_DIR");
    build_ = fs::path(build ? build : ".");
    program_ = build_ / "tools" / "vexosim" / "vexosim";
    if (!fs::exists(program_)) GTEST_SKIP() << "vexosim is not built";
    folder_ = fs::temp_directory_path() / ("vexo_league_games_test-" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override {
    if (!folder_.empty() && !std::getenv("VEXO_KEEP")) fs::remove_all(folder_);
  }
  int Run(const std::string& arguments, const fs::path& dataRoot) {
    const std::string command = "cd '" + folder_.string() + "' && VEXO4_DATA_ROOT='" + dataRoot.string() + "' '" +
                                program_.string() + "' " + arguments + " > out.txt 2>&1";
    return std::system(command.c_str());
  }

  // The identities of the played games in the universe's files: every team's
  // record counts one game per start of its pitchers and agrees with its
  // league's standings and its pitchers' wins; batters and pitchers agree;
  // one win and one loss per game. Returns the universe read back.
  std::unique_ptr<UniverseRecord> ExpectBalancedSeason(const std::string& universe, long games) {
    auto u = std::make_unique<UniverseRecord>();
    const fs::path folder = folder_ / "teams40" / universe;
    EXPECT_TRUE(ReadRaw(folder / (universe + ".m40"), *u));
    SeasonSums sums;
    long teamGames = 0;
    auto team = std::make_unique<TeamRecord>();
    for (int league = 0; league < 2; ++league) {
      const LeagueRecord& record = league ? u->secondLeague : u->firstLeague;
      for (int n = 0; n < kTeamsPerLeague; ++n) {
        std::string stem(record.teamFileStems[n], strnlen(record.teamFileStems[n], sizeof record.teamFileStems[n]));
        if (stem.empty()) continue;
        for (char& c : stem) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        SCOPED_TRACE(stem);
        EXPECT_TRUE(ReadRaw(folder / (stem + ".t40"), *team));
        const TeamHeader& h = team->header;
        const int played = h.homeWins + h.roadWins + h.homeLosses + h.roadLosses;
        EXPECT_EQ(record.homeWins[n], h.homeWins);
        EXPECT_EQ(record.roadWins[n], h.roadWins);
        EXPECT_EQ(record.homeLosses[n], h.homeLosses);
        EXPECT_EQ(record.roadLosses[n], h.roadLosses);
        EXPECT_EQ(record.teamStreaks[n].get(), h.streak.get());
        long teamWins = 0, starts = 0;
        for (const PlayerRecord& p : team->seasonBlock().players) {
          AddSeason(p, sums);
          teamWins += p.wins.get();
          starts += p.gamesStarted.get();
          EXPECT_LE(p.earnedRuns.get(), p.runsAllowed.get()) << p.lastName;
        }
        EXPECT_EQ(starts, played);
        EXPECT_EQ(teamWins, h.homeWins + h.roadWins);
        teamGames += played;
      }
    }
    EXPECT_EQ(teamGames, 2 * games);
    EXPECT_EQ(sums.hits, sums.hitsAllowed);
    EXPECT_EQ(sums.doubles, sums.doublesAllowed);
    EXPECT_EQ(sums.triples, sums.triplesAllowed);
    EXPECT_EQ(sums.homeRuns, sums.homeRunsAllowed);
    EXPECT_EQ(sums.walks, sums.walksAllowed);
    EXPECT_EQ(sums.strikeouts, sums.strikeoutsPitched);
    EXPECT_EQ(sums.runs, sums.runsAllowed);
    EXPECT_EQ(sums.wins, games);
    EXPECT_EQ(sums.losses, games);
    EXPECT_GT(sums.saves, 0);
    return u;
  }

  fs::path build_;
  fs::path program_;
  fs::path folder_;
};

// A universe of generated teams, written by the test.
class GeneratedLeagueTest : public LeagueGamesTest {
 protected:
  void SetUp() override {
    LeagueGamesTest::SetUp();
    if (IsSkipped()) return;
    fs::create_directories(folder_ / "teams40" / "gen");
    auto system = std::make_unique<SystemRecord>();
    std::snprintf(system->currentUniverse, sizeof system->currentUniverse, "GEN");
    system->injuriesOn = 1;
    WriteRaw(folder_ / "system.40", *system);

    auto universe = std::make_unique<UniverseRecord>();
    UniverseRecord& u = *universe;
    std::snprintf(u.universeFolder, sizeof u.universeFolder, "GEN");
    u.leagueCount = 2;
    u.gamesPerTeam = 162;
    u.lastRegularDay.set(182);
    u.currentDay.set(0);
    u.year.set(2001);
    std::memset(u.firstLeague.postseasonSlots, 255, kPostseasonSlots);
    std::memset(u.secondLeague.postseasonSlots, 255, kPostseasonSlots);

    SeedRandom(20261217);
    ClearLeagueTotals();
    auto team = std::make_unique<TeamRecord>();
    for (int league = 0; league < 2; ++league) {
      LeagueRecord& record = league ? u.secondLeague : u.firstLeague;
      for (int n = 0; n < kTeamsPerTestLeague; ++n) {
        const std::string stem = std::string(league ? "s" : "f") + std::to_string(n);
        GenerateTeam(*team, static_cast<uint8_t>((league ? kSecondLeagueBit : 0) | n), stem);
        std::snprintf(record.teamFileStems[n], sizeof record.teamFileStems[n], "%s", stem.c_str());
        AddTeamToLeagueTotals(*team);
        WriteRaw(folder_ / "teams40" / "gen" / (stem + ".t40"), *team);
      }
    }
    StoreLeagueAverages(u.firstLeague, u);
    StoreLeagueAverages(u.secondLeague, u);
    WriteRaw(folder_ / "teams40" / "gen" / "gen.m40", u);
  }
};

TEST_F(GeneratedLeagueTest, SeasonBalancesAndOutcomesLieInTheModelsBand) {
  ASSERT_EQ(Run("games " + std::to_string(kGames) + " --seed 9", folder_), 0) << ReadText(folder_ / "out.txt");
  const std::string report = ReadText(folder_ / "out.txt");
  EXPECT_NE(report.find("games 2000, team-games 4000"), std::string::npos) << report;
  std::printf("%s", report.c_str());
  ExpectWithinModelBand(report);

  const auto u = ExpectBalancedSeason("gen", kGames);
  EXPECT_EQ(u->currentDay.get(), kGamesPerTeam);
  auto team = std::make_unique<TeamRecord>();
  ASSERT_TRUE(ReadRaw(folder_ / "teams40" / "gen" / "f0.t40", *team));
  const TeamHeader& h = team->header;
  EXPECT_EQ(h.homeWins + h.roadWins + h.homeLosses + h.roadLosses, kGamesPerTeam);

  // The games already in the standings count towards the season's 162 a team.
  constexpr int kGamesLeft = (162 - kGamesPerTeam) * kTestTeams / 2;
  EXPECT_EQ(WEXITSTATUS(Run("games " + std::to_string(kGamesLeft + 1) + " --seed 9", folder_)), 1);
  EXPECT_NE(ReadText(folder_ / "out.txt").find(std::to_string(kGamesLeft) + " more games can be played"),
            std::string::npos)
      << ReadText(folder_ / "out.txt");
}

// Games past a season's length would wear every regular down game after game, on
// days only a postseason has: a count that takes a team past 162 games is refused
// before anything is played or written.
TEST_F(GeneratedLeagueTest, RefusesMoreGamesThanASeasonHas) {
  const fs::path universe = folder_ / "teams40" / "gen" / "gen.m40";
  const fs::path teamFile = folder_ / "teams40" / "gen" / "f0.t40";
  const std::string universeBefore = ReadText(universe), teamBefore = ReadText(teamFile);
  constexpr int kSeasonGames = 162 * kTestTeams / 2;
  EXPECT_EQ(WEXITSTATUS(Run("games " + std::to_string(kSeasonGames + 1) + " --seed 9", folder_)), 1);
  const std::string report = ReadText(folder_ / "out.txt");
  EXPECT_NE(report.find("at most 162 games a team: " + std::to_string(kSeasonGames) + " more"), std::string::npos)
      << report;
  EXPECT_EQ(report.find("per team-game"), std::string::npos) << report;
  EXPECT_EQ(ReadText(universe), universeBefore);
  EXPECT_EQ(ReadText(teamFile), teamBefore);
}

// The stock universe of the build's data root.
TEST_F(LeagueGamesTest, StockUniverseSeasonBalancesAndOutcomesLieInTheModelsBand) {
  const fs::path dataRoot = build_ / "dataroot";
  if (!fs::exists(dataRoot / "v4" / "teams40" / "classic")) GTEST_SKIP() << "no stock universe in the build";
  ASSERT_EQ(Run("setup CLASSIC", dataRoot), 0) << ReadText(folder_ / "out.txt");
  ASSERT_EQ(Run("games 2000 --seed 1", dataRoot), 0) << ReadText(folder_ / "out.txt");
  const std::string report = ReadText(folder_ / "out.txt");
  std::printf("%s", report.c_str());
  ExpectWithinModelBand(report);
  ExpectBalancedSeason("classic", 2000);
}

TEST_F(LeagueGamesTest, RefusesBadCountsAndAMissingUniverse) {
  for (const char* arguments : {"games", "games 0", "games -3", "games ten", "games 5 --seed", "games 5 --sed 1"}) {
    EXPECT_EQ(WEXITSTATUS(Run(arguments, folder_)), 2) << arguments;  // the usage
  }
  EXPECT_NE(Run("games 5 --seed 1", folder_), 0);  // no system.40, no universe
  EXPECT_FALSE(fs::exists(folder_ / "teams40"));
}

}  // namespace
}  // namespace vexo::testing
