// The old team records and their universes: a converted player, a single team in the
// universe's first free stem entry, a universe with its ".V20" teams in both variants,
// and the files that import nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "admin/import/old_files.h"
#include "main/admin/import/import_files.h"
#include "main/admin/import/old_records.h"
#include "main/admin/team_admin.h"
#include "main/base/record_file.h"
#include "main/data/random.h"
#include "main/data/stats.h"
#include "main/data/team_files.h"
#include "main/data/universe_files.h"
#include "tools/data_root_fixture.h"

namespace vexo::testing {
namespace {

// Drives the converters and importers of old team and universe records and reads back what they
// wrote. Each fixture test starts with a loaded stock universe, a fixed random seed and an empty
// "old" folder, where the tests put the raw bytes of records from MakeOldTeam and MakeOldUniverse.
// The importers take a path there, and the results under teams40 are read with ReadTeam and
// ReadRecordFile. Tree maps the paths below the working folder to their bytes, so equal maps
// before and after show that a refused import left the disk alone.
std::map<std::string, std::vector<unsigned char>> Tree() {
  std::map<std::string, std::vector<unsigned char>> files;
  for (const auto& entry : fs::recursive_directory_iterator(fs::current_path()))
    files[entry.path().string()] = entry.is_regular_file() ? ReadBytes(entry.path()) : std::vector<unsigned char>{};
  return files;
}

// Directory iteration has no fixed order, so the names are sorted before they are compared with a
// literal list.
std::vector<std::string> Names(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// EXPECT is used because ASSERT needs a function that returns void. After a failed read the test
// goes on with whatever the record holds, so the printed path is the clue to look for.
TeamRecord ReadTeam(const std::string& path) {
  TeamRecord team{};
  EXPECT_TRUE(ReadRecordFile(path, team)) << path;
  return team;
}

class OldRecordsTest : public ::testing::Test {
 protected:
  // Members are built in this order and destroyed in reverse, so the working folder is there
  // before stock_ and outlives it.
  DataRootWorkingFolder folder_;
  LoadedStockUniverse stock_;

  void SetUp() override {
    // A fatal failure in SetUp makes the test framework skip the test body, so no test runs on a
    // universe that did not load.
    ASSERT_TRUE(stock_.Load());
    fs::create_directory("old");
    SeedRandom(5);
  }
};

TEST_F(OldRecordsTest, OldPlayerBecomesAFinishedPresentPlayer) {
  const auto team = MakeOldTeam("GULLS");
  for (const OldVariant variant : {OldVariant::kA, OldVariant::kB}) {
    PlayerRecord p;
    ConvertOldPlayer(team->players[0], p, 33, variant);
    EXPECT_EQ(FieldString(p.lastName), "Old0");
    // The season byte 123 stands for 1993, and 1993 less the age of 30 gives 1963.
    EXPECT_EQ(p.birthYear.get(), 1963);
    EXPECT_EQ(p.statsYear.get(), 1995);
    EXPECT_EQ(p.gamesPitched.get(), 100);
    // The old record has one count of 7 sacrifices. Half of it rounded down, 3, becomes flies and
    // the remaining 4 hits, so the total is kept.
    EXPECT_EQ(p.sacrificeFlies.get(), 3);
    EXPECT_EQ(p.sacrificeHits.get(), 4);
    // The 7 runs batted in are fewer than the 4 + 9 = 13 home runs, which cannot be, since each
    // home run bats in at least one run.
    EXPECT_EQ(p.runsBattedIn.get(), 13);  // raised to the home runs
    // Both variants give 7 in the high half of the second byte. Only variant A also has 1 in the
    // first byte's high half and 2 in the second's low half.
    EXPECT_EQ(p.pitchTypes[0], variant == OldVariant::kA ? 0x10 : 0x00);
    EXPECT_EQ(p.pitchTypes[1], variant == OldVariant::kA ? 0x72 : 0x70);
    EXPECT_EQ(p.teamCode, 33);
    EXPECT_EQ(p.height, 73);
    EXPECT_EQ(p.weight.get(), 190);
    EXPECT_EQ(p.playerIndex.get(), 65535);
    EXPECT_EQ(p.availability, 63);
    const uint32_t b = CountBallsInPlay(p);
    // With too few balls in play the shares below would round to zero and prove little.
    ASSERT_GT(b, 100u);
    // Shares are in thousandths, and each step rounds down before the next. With 401 balls in
    // play, 500 gives 200 grounders, 400 of those gives 80 pulled, and the other 201 are flies, of
    // which 250 gives 50 pulled.
    EXPECT_EQ(p.groundBalls.get(), b * 500 / 1000);
    EXPECT_EQ(p.groundBallsPulled.get(), (b * 500 / 1000) * 400 / 1000);
    EXPECT_EQ(p.flyBallsPulled.get(), (b - b * 500 / 1000) * 250 / 1000);
  }
}

TEST_F(OldRecordsTest, SingleOldTeamTakesTheFirstFreeStemEntryCode255AndTheManagersOpposites) {
  WriteFile("old/team.rec", RecordAsBytes(*MakeOldTeam("GULLS")));
  // Asked for before the import, because the import fills this entry and the next answer would be
  // another one.
  const int entry = FindFreeStemEntry();
  const std::string stem = std::to_string(entry);
  const ImportOutcome outcome = ImportOfClass(kOldTeamRecord)("old/team.rec");
  ASSERT_TRUE(outcome.imported) << outcome.notice[2];
  const TeamRecord team = ReadTeam(outcome.written.at(0));
  EXPECT_EQ(FieldString(team.header.fileStem), stem);
  EXPECT_EQ(team.header.teamCode, 255);
  // The manager's setting is turned round: the old 30 becomes 100 - 30 = 70.
  EXPECT_EQ(team.header.managerSettings[0], 70);
  EXPECT_EQ(team.header.generalManager.scoutingWeights[0], 100);
  EXPECT_EQ(FieldString(team.header.stadiumStem), "FENWAY");
  EXPECT_EQ(team.historicalBlock().players[0].statsYear.get(), 1994);
  EXPECT_EQ(team.careerBlock().players[0].statsYear.get(), 1995);
  EXPECT_EQ(FieldString(team.playingBlock().players[24].lastName), "Old24");
  for (const PlayerBlock& block : team.blocks)
    for (const PlayerRecord& p : block.players) EXPECT_EQ(p.teamCode, 255);

  // The universe in memory must hold the new stem too, not just the file on disk.
  EXPECT_EQ(FieldString(CurrentUniverse->teamStems[entry]), stem);
  const std::vector<UniverseTeamEntry> listed = ListUniverseTeamFiles();
  EXPECT_TRUE(std::any_of(listed.begin(), listed.end(), [&](const UniverseTeamEntry& e) { return e.stem == stem; }));

  // The first import has used up its entry, so the same file brought in again must get another
  // path instead of overwriting the first team.
  const ImportOutcome second = ImportOldTeamRecordB("old/team.rec");
  ASSERT_TRUE(second.imported);
  EXPECT_NE(second.written.at(0), outcome.written.at(0));
}

// A universe of three teams: two named by the first league, one by the second, and a
// fourth stem whose file is missing.
OldUniverse MakeOldUniverse(const std::string& name) {
  OldUniverse u{};
  std::memcpy(u.displayName, name.data(), std::min<std::size_t>(name.size(), 8));
  std::memcpy(u.shortName, "OL", 2);
  const char* stems[] = {"gulls", "", "hawks", "crows", "lost"};
  // The empty second stem copies no bytes and leaves a gap in the table, which the packing check
  // relies on.
  for (int i = 0; i < 5; ++i) std::memcpy(u.stems[i], stems[i], std::strlen(stems[i]));
  u.leagueCount = 2;
  u.divisionSizes[0] = 2;
  u.divisionSizes[3] = 1;
  std::memcpy(u.leagues[0].stems[0], "gulls", 5);
  std::memcpy(u.leagues[0].teamNames[0], "GULLS", 5);
  std::memcpy(u.leagues[0].stems[9], "hawks", 5);  // slot 11
  std::memcpy(u.leagues[0].teamNames[9], "HAWKS", 5);
  std::memcpy(u.leagues[1].stems[0], "crows", 5);
  std::memcpy(u.leagues[1].teamNames[0], "CROWS", 5);
  u.averages[0].rates[0][0][kAverageBase].set(10000);
  return u;
}

TEST_F(OldRecordsTest, OldUniverseTakesItsTeamsBesideItWithTheirLeagueCodes) {
  WriteFile("old/league.u20", RecordAsBytes(MakeOldUniverse("OLDLG")));
  // The universe says "hawks" while this file is HAWKS.v20, so the search for team files must
  // ignore case.
  for (const char* stem : {"gulls", "HAWKS", "crows"})
    WriteFile(std::string("old/") + stem + ".v20", RecordAsBytes(*MakeOldTeam(stem)));
  const ImportOutcome outcome = ImportOfClass(kOldUniverse)("old/league.u20");
  ASSERT_TRUE(outcome.imported) << outcome.notice[2];
  // No file for "lost" exists, but no league names it either, so it is dropped without stopping
  // the import.
  EXPECT_EQ(Names("teams40/oldlg"), (std::vector<std::string>{"crows.t40", "gulls.t40", "hawks.t40", "oldlg.m40"}));
  EXPECT_EQ(ReadTeam("teams40\\oldlg\\gulls.t40").header.teamCode, 0);
  EXPECT_EQ(ReadTeam("teams40\\oldlg\\hawks.t40").header.teamCode, 11);
  EXPECT_EQ(ReadTeam("teams40\\oldlg\\hawks.t40").header.divisionIndex, 1);
  // Codes in the second league start at 0x20, so its slot 0 is 32.
  EXPECT_EQ(ReadTeam("teams40\\oldlg\\crows.t40").header.teamCode, 0x20);
  UniverseRecord u{};
  ASSERT_TRUE(ReadRecordFile("teams40\\oldlg\\oldlg.m40", u));
  EXPECT_EQ(FieldString(u.universeTitle), "OLDLG");
  EXPECT_EQ(u.statsYear.get(), 1994);
  EXPECT_EQ(u.year.get(), 1995);
  // The gap at entry 1 is closed, moving "hawks" from entry 2 to entry 1.
  EXPECT_EQ(FieldString(u.teamStems[1]), "hawks");  // packed
  EXPECT_EQ(FieldString(u.firstLeague.teamNames[11]), "HAWKS");
  EXPECT_EQ(u.firstLeague.schedule[0].day.get(), kEmptyScheduleDay);
  EXPECT_EQ(u.firstLeague.leagueAverages.rates[0][0][kAverageBase].get(), 10000);

  ASSERT_TRUE(ImportOldUniverse("old/league.u20").imported);  // the name is taken now
  EXPECT_TRUE(fs::exists("teams40/0/0.m40"));
}

TEST_F(OldRecordsTest, OldUniverseKeepsAStemWithAnUnderscoreThatItsLeagueNames) {
  OldUniverse old = MakeOldUniverse("OLDLG");
  // Seven bytes cover all five of "gulls", so nothing of the earlier stem is left behind.
  std::memcpy(old.stems[0], "red_sox", 7);
  std::memcpy(old.leagues[0].stems[0], "red_sox", 7);
  WriteFile("old/league.u20", RecordAsBytes(old));
  for (const char* stem : {"red_sox", "hawks", "crows"})
    WriteFile(std::string("old/") + stem + ".V20", RecordAsBytes(*MakeOldTeam(stem)));
  const ImportOutcome outcome = ImportOldUniverse("old/league.u20");
  ASSERT_TRUE(outcome.imported) << outcome.notice[1] << outcome.notice[2];
  EXPECT_EQ(ReadTeam("teams40\\oldlg\\red_sox.t40").header.teamCode, 0);
  UniverseRecord u{};
  ASSERT_TRUE(ReadRecordFile("teams40\\oldlg\\oldlg.m40", u));
  EXPECT_EQ(FieldString(u.teamStems[0]), "red_sox");
  EXPECT_EQ(FieldString(u.firstLeague.teamFileStems[0]), "red_sox");
}

TEST_F(OldRecordsTest, VariantBKeepsTheStemsInPlaceAndLeaguesOfSixteen) {
  OldUniverseB old{};
  std::memcpy(old.displayName, "LEAGUEB", 7);
  std::memcpy(old.stems[3], "gulls", 5);
  old.leagueCount = 2;
  old.divisionSizes[0] = 0;
  old.divisionSizes[1] = 1;
  std::memcpy(old.leagues[0].stems[8], "gulls", 5);  // slot 10
  std::memcpy(old.leagues[0].teamNames[8], "GULLS", 5);
  old.leagues[0].designatedHitter = 1;
  WriteFile("old/b.unv", RecordAsBytes(old));
  WriteFile("old/gulls.V20", RecordAsBytes(*MakeOldTeam("GULLS")));
  ASSERT_TRUE(ImportOldUniverseB("old/b.unv").imported);
  UniverseRecord u{};
  ASSERT_TRUE(ReadRecordFile("teams40\\leagueb\\leagueb.m40", u));
  // Entries 0 to 2 are empty, yet the stem stays at 3, where the other variant would have moved it
  // to the front.
  EXPECT_EQ(FieldString(u.teamStems[3]), "gulls");
  EXPECT_EQ(FieldString(u.firstLeague.teamNames[10]), "GULLS");
  EXPECT_EQ(u.firstLeague.designatedHitter, 1);
  const TeamRecord team = ReadTeam("teams40\\leagueb\\gulls.t40");
  EXPECT_EQ(team.header.teamCode, 10);
  EXPECT_EQ(team.header.generalManager.scoutingWeights[10], 30);
}

TEST_F(OldRecordsTest, DamagedFilesAndAFullFolderListImportNothing) {
  const Bytes team = RecordAsBytes(*MakeOldTeam("GULLS"));
  WriteFile("old/cut.rec", Bytes(team.begin(), team.end() - 1));
  WriteFile("old/long.unv", Bytes(59772, 0));
  WriteFile("old/cut.unv", Bytes(58916, 0));
  auto before = Tree();
  // Each importer gets each file, including those meant for another importer and one that does not
  // exist. One comparison afterwards covers all sixteen calls.
  for (const auto& import : {ImportOldTeamRecord, ImportOldTeamRecordB, ImportOldUniverse, ImportOldUniverseB})
    for (const char* file : {"old/cut.rec", "old/long.unv", "old/cut.unv", "old/missing"})
      EXPECT_FALSE(import(file).imported) << file;
  EXPECT_TRUE(Tree() == before);

  WriteFile("old/league.u20", RecordAsBytes(MakeOldUniverse("CLASSIC")));
  for (const char* stem : {"gulls", "hawks", "crows"})
    WriteFile(std::string("old/") + stem + ".V20", RecordAsBytes(*MakeOldTeam(stem)));
  // The stock universe already has the folder name CLASSIC, so the import must fall back on a
  // number. Taking 0 to 254 leaves none.
  for (int n = 0; n <= 254; ++n) fs::create_directory("teams40/" + std::to_string(n));
  // Taken again because the source files and numbered folders are new since the first snapshot.
  before = Tree();
  const ImportOutcome outcome = ImportOldUniverse("old/league.u20");
  EXPECT_FALSE(outcome.imported);
  EXPECT_EQ(outcome.notice[1], "THERE IS NO FREE");
  EXPECT_TRUE(Tree() == before);
}

}  // namespace
}  // namespace vexo::testing
