// The earlier editions' teams and universes: what a converted player and team hold,
// where a single team and a universe are written, and that a file of the wrong size
// or with unsound lists never writes what it should not.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "admin/import/old_files.h"
#include "main/admin/import/import_files.h"
#include "main/admin/import/import_output.h"
#include "main/admin/import/older_edition.h"
#include "main/base/record_file.h"
#include "main/data/team_cache.h"
#include "main/data/team_files.h"
#include "main/data/universe_files.h"
#include "tools/data_root_fixture.h"

namespace vexo::testing {
namespace {

class OlderEditionTest : public ::testing::Test {
 protected:
  DataRootWorkingFolder folder_;
  LoadedStockUniverse stock_;

  void SetUp() override {
    ASSERT_TRUE(stock_.Load());
    fs::create_directory("old");
  }

  static std::map<std::string, std::vector<unsigned char>> Tree() {
    std::map<std::string, std::vector<unsigned char>> files;
    for (const auto& entry : fs::recursive_directory_iterator(fs::current_path()))
      files[entry.path().string()] = entry.is_regular_file() ? FileBytes(entry.path()) : std::vector<unsigned char>{};
    return files;
  }

  static TeamRecord ReadTeam(const std::string& path) {
    TeamRecord team{};
    EXPECT_TRUE(ReadRecordFile(path, team)) << path;
    return team;
  }
};

TEST_F(OlderEditionTest, ThirdEditionPlayerIsTakenOverAsThePresentRecord) {
  Bytes b(237, 0);
  PutPlayer30(b, 0, "Ortvale", true);
  PlayerRecord p;
  ConvertPlayer30(b, p, 1);
  EXPECT_EQ(FieldString(p.lastName), "Ortvale");
  EXPECT_EQ(FieldString(p.firstName), "Al");
  EXPECT_EQ(p.sacrificeFlies.get(), 3);
  EXPECT_EQ(p.sacrificeHits.get(), 4);
  EXPECT_EQ(p.statsYear.get(), 1995);
  EXPECT_EQ(p.birthYear.get(), 1965);
  EXPECT_EQ(p.portraitNumber.get(), 0);
  EXPECT_EQ(p.creationDigit.get(), 77);
  EXPECT_EQ(p.age, 28);
  EXPECT_EQ(p.games.get(), 120);
  EXPECT_EQ(p.atBats.words[0].get(), 100);
  EXPECT_EQ(p.atBats.words[1].get(), 300);
  EXPECT_EQ(p.hits.get(kBothSplits), 110u);
  EXPECT_EQ(p.inningsPitched.get(), 1802);
  EXPECT_EQ(p.handedness, 0x03);
  EXPECT_EQ(p.speedPower, 0x59);
  EXPECT_EQ(p.pitchTypes[0], 0x10);
  EXPECT_EQ(p.pitchTypes[1], 0x72);
  EXPECT_EQ(p.endurance, 8);
  EXPECT_EQ(p.pitchingSituationRatings[2], 0x77);
  EXPECT_EQ(p.homeAwayTurfGrass, 0x77);
  EXPECT_EQ(p.reserved406, 1);
  EXPECT_EQ(p.availability, 63);
  EXPECT_EQ(p.playerIndex.get(), 65535);
}

TEST_F(OlderEditionTest, LongNamesAreCutInsideTheirFields) {
  Bytes b = Team30("ABCDEFGHIJKLMNOPQRSTU", "club", 3);
  std::memset(&b[343], 'x', 22);  // the first player's names fill their fields without an end
  const auto team = ConvertOlderTeam(b, Edition::kThird, 3);
  ASSERT_TRUE(team);
  EXPECT_EQ(FieldString(team->header.teamName), "ABCDEFGHIJKLMN");
  EXPECT_EQ(FieldString(team->historicalBlock().players[0].lastName), std::string(12, 'x'));
  EXPECT_EQ(FieldString(team->historicalBlock().players[0].firstName), std::string(8, 'x'));
  EXPECT_EQ(FieldString(team->header.generalManager.name), "ABCDEFGHIJKLMN");
}

TEST_F(OlderEditionTest, UnsoundRoleListsAreBuiltAfreshWhateverTheYear) {
  Bytes b = Team30("GULLS", "gulls", 3);
  b[134] = 77;  // a batting-order place past the roster
  const auto team = ConvertOlderTeam(b, Edition::kThird, 3);
  ASSERT_TRUE(team);
  EXPECT_TRUE(RoleListsAreSound(team->header));
  const Bytes sound = Team30("GULLS", "gulls", 3);
  EXPECT_EQ(ConvertOlderTeam(sound, Edition::kThird, 3)->header.battingOrders[0][0], 5);
}

TEST_F(OlderEditionTest, SingleTeamTakesTheSmallestFreeStemAndCode255Everywhere) {
  WriteBytes("old/club.T30", Team30("GULLS", "gulls", 7));
  const std::string stem = FindFreeTeamFileStem(*CurrentUniverse);
  const auto before = Tree();
  ASSERT_EQ(ClassifyImportFile("old/club.T30"), kTeam30File);
  const ImportOutcome outcome = ImportFile("old/club.T30");
  ASSERT_TRUE(outcome.imported) << outcome.notice[1] << outcome.notice[2];
  ASSERT_EQ(outcome.written.size(), 1u);
  EXPECT_EQ(outcome.written[0], "teams40\\CLASSIC\\" + stem + ".t40");
  const TeamRecord team = ReadTeam(outcome.written[0]);
  EXPECT_EQ(FieldString(team.header.fileStem), stem);
  EXPECT_EQ(team.header.teamCode, 255);
  EXPECT_EQ(team.header.leagueIndex, 255);
  for (const PlayerBlock& block : team.blocks)
    for (const PlayerRecord& p : block.players) EXPECT_EQ(p.teamCode, 255);
  auto after = Tree();
  after.erase(fs::current_path().string() + "/teams40/classic/" + stem + ".t40");
  EXPECT_EQ(after.size(), before.size());
  EXPECT_TRUE(after == before);
}

TEST_F(OlderEditionTest, Edition1996TeamKeepsItsPlayersUnderAFreeStem) {
  TeamRecord source = *CachedTeam(0);
  WriteBytes("old/one.t35", RecordAsBytes(source));
  const std::string stem = FindFreeTeamFileStem(*CurrentUniverse);
  ASSERT_EQ(ClassifyImportFile("old/one.t35"), kTeam1996File);
  const ImportOutcome outcome = ImportFile("old/one.t35");
  ASSERT_TRUE(outcome.imported) << outcome.notice[1] << outcome.notice[2];
  const TeamRecord team = ReadTeam(outcome.written.at(0));
  EXPECT_EQ(FieldString(team.header.fileStem), stem);
  EXPECT_EQ(FieldString(team.header.teamName), FieldString(source.header.teamName));
  const PlayerRecord& was = source.historicalBlock().players[0];
  const PlayerRecord& is = team.historicalBlock().players[0];
  EXPECT_EQ(FieldString(is.lastName), FieldString(was.lastName));
  EXPECT_EQ(is.atBats.get(kBothSplits), was.atBats.get(kBothSplits));
  EXPECT_EQ(is.speedPower, was.speedPower);
  EXPECT_EQ(is.statsYear.get(), 1995);
  EXPECT_EQ(is.teamCode, 255);
  EXPECT_EQ(FieldString(team.header.stadiumStem), "FENWAY");
}

TEST_F(OlderEditionTest, UniverseGoesIntoItsOwnNameOrTheNextNumberWithItsTeams) {
  WriteBytes("old/league.m30", Universe30("OLDLG", {"gulls", "hawks"}));
  WriteBytes("old/gulls.t30", Team30("GULLS", "gulls", 0));
  WriteBytes("old/hawks.T30", Team30("HAWKS", "hawks", 1));
  ASSERT_EQ(ClassifyImportFile("old/league.m30"), kUniverse30File);
  ASSERT_TRUE(ImportFile("old/league.m30").imported);
  std::vector<std::string> files;
  for (const auto& e : fs::directory_iterator("teams40/oldlg")) files.push_back(e.path().filename().string());
  std::sort(files.begin(), files.end());
  EXPECT_EQ(files, (std::vector<std::string>{"gulls.t40", "hawks.t40", "oldlg.m40"}));
  UniverseRecord u{};
  ASSERT_TRUE(ReadRecordFile("teams40/oldlg/oldlg.m40", u));
  EXPECT_EQ(FieldString(u.universeFolder), "OLDLG");
  EXPECT_EQ(FieldString(u.universeTitle), "OLDLG");
  EXPECT_EQ(u.statsYear.get(), 1993);
  EXPECT_EQ(FieldString(u.firstLeague.teamLeagueShortNames[0]), "OL");
  EXPECT_EQ(ReadTeam("teams40/oldlg/hawks.t40").header.teamCode, 1);

  ASSERT_TRUE(ImportFile("old/league.m30").imported);  // the name is taken now
  EXPECT_TRUE(fs::exists("teams40/0/0.m40"));
  EXPECT_TRUE(fs::exists("teams40/0/gulls.t40"));
}

TEST_F(OlderEditionTest, UnfitUniverseNamesAndRepeatedStemsAreReplaced) {
  WriteBytes("old/league.m30", Universe30("MY LEAGUE", {"gulls"}));
  WriteBytes("old/a.t30", Team30("GULLS", "gulls", 0));
  WriteBytes("old/b.t30", Team30("GULLS TOO", "GULLS", 1));
  WriteBytes("old/c.t30", Team30("DOTS", "../x", 2));
  ASSERT_TRUE(ImportFile("old/league.m30").imported);
  EXPECT_TRUE(fs::exists("teams40/0/0.m40"));
  EXPECT_TRUE(fs::exists("teams40/0/gulls.t40"));
  EXPECT_EQ(FieldString(ReadTeam("teams40/0/0.t40").header.teamName), "GULLS TOO");
  EXPECT_EQ(FieldString(ReadTeam("teams40/0/1.t40").header.teamName), "DOTS");
}

TEST_F(OlderEditionTest, FilesOfTheWrongSizeImportNothing) {
  const Bytes team = Team30("GULLS", "gulls", 0);
  WriteBytes("old/cut.t30", Bytes(team.begin(), team.end() - 1));
  WriteBytes("old/long.t35", Bytes(84945, 0));
  WriteBytes("old/cut.m30", Bytes(58511, 0));
  WriteBytes("old/cut.m35", Bytes(100, 0));
  const auto before = Tree();
  for (const auto& import : {ImportTeam30, ImportTeam35, ImportUniverse30, ImportUniverse35})
    for (const char* file : {"old/cut.t30", "old/long.t35", "old/cut.m30", "old/cut.m35"})
      EXPECT_FALSE(import(file).imported) << file;
  EXPECT_TRUE(Tree() == before);
}

}  // namespace
}  // namespace vexo::testing
