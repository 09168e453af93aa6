// The earlier editions' teams and universes: what a converted player and team hold,
// where a single team and a universe are written, and that a file of the wrong size
// or with unsound lists, or a universe whose league names a team it lacks, never writes
// what it should not.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "admin/import/old_files.h"
#include "main/admin/import/import_files.h"
#include "main/admin/import/import_output.h"
#include "main/admin/import/older_edition.h"
#include "main/admin/team_admin.h"
#include "main/base/record_file.h"
#include "main/data/team_cache.h"
#include "main/data/team_files.h"
#include "main/data/universe_files.h"
#include "tools/data_root_fixture.h"

namespace vexo::testing {
namespace {

// Feeds third-edition and 1996-edition teams and universes to the converters and importers, then
// checks the records and files that come out. Conversion tests work on bytes in memory, while
// import tests write sources into "old" and look at the results under teams40 and in
// CurrentUniverse. Each test has its own working folder and loaded stock universe, since a single
// team is added to that universe and changes it. Refusals are checked by comparing a Tree snapshot
// taken after the sources are written with one taken after the import.
class OlderEditionTest : public ::testing::Test {
 protected:
  DataRootWorkingFolder folder_;
  LoadedStockUniverse stock_;

  void SetUp() override {
    ASSERT_TRUE(stock_.Load());
    fs::create_directory("old");
  }

  // Folders are entered with empty contents, so an import that leaves behind just an empty folder
  // is noticed as well.
  static std::map<std::string, std::vector<unsigned char>> Tree() {
    std::map<std::string, std::vector<unsigned char>> files;
    for (const auto& entry : fs::recursive_directory_iterator(fs::current_path()))
      files[entry.path().string()] = entry.is_regular_file() ? ReadBytes(entry.path()) : std::vector<unsigned char>{};
    return files;
  }

  // A failed read is reported with its path but does not stop the test, so later failures may only
  // follow from it.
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
  // The single count of 7 sacrifices is split into 3 flies, rounded down, and the other 4 as hits.
  EXPECT_EQ(p.sacrificeFlies.get(), 3);
  EXPECT_EQ(p.sacrificeHits.get(), 4);
  // The source says 1993, but a converted player gets 1995 as the year of his statistics. The
  // birth year is taken over unchanged.
  EXPECT_EQ(p.statsYear.get(), 1995);
  EXPECT_EQ(p.birthYear.get(), 1965);
  EXPECT_EQ(p.portraitNumber.get(), 0);
  EXPECT_EQ(p.creationDigit.get(), 77);
  EXPECT_EQ(p.age, 28);
  EXPECT_EQ(p.games.get(), 120);
  EXPECT_EQ(p.atBats.words[0].get(), 100);
  EXPECT_EQ(p.atBats.words[1].get(), 300);
  // Both splits together: 30 hits against left and 80 against right.
  EXPECT_EQ(p.hits.get(kBothSplits), 110u);
  EXPECT_EQ(p.inningsPitched.get(), 1802);
  // The source byte 0x93 is taken apart: its low half 3 is the handedness, and its high half 9
  // goes into the low half of speedPower. The power word 0x35 counts only in its low 4 bits, so 5
  // fills the high half and the byte is 0x59.
  EXPECT_EQ(p.handedness, 0x03);
  EXPECT_EQ(p.speedPower, 0x59);
  EXPECT_EQ(p.pitchTypes[0], 0x10);
  // The fourth pitch, 7, sits in the low half of the source byte 0x47 and ends up in the high half
  // here.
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
  // The last name has 13 bytes and the first name 9, so 22 bytes fill both without a terminator. A
  // reader that looked for one would run on into the next fields. The converted names hold 12 and
  // 8 letters, which leaves room for the end.
  std::memset(&b[343], 'x', 22);  // the first player's names fill their fields without an end
  const auto team = ConvertOlderTeam(b, Edition::kThird, 3);
  ASSERT_TRUE(team);
  // The 21 letters are cut to 14. The general manager's name is made from the team's name and is
  // cut the same way.
  EXPECT_EQ(FieldString(team->header.teamName), "ABCDEFGHIJKLMN");
  EXPECT_EQ(FieldString(team->historicalBlock().players[0].lastName), std::string(12, 'x'));
  EXPECT_EQ(FieldString(team->historicalBlock().players[0].firstName), std::string(8, 'x'));
  EXPECT_EQ(FieldString(team->header.generalManager.name), "ABCDEFGHIJKLMN");
}

TEST_F(OlderEditionTest, UnsoundRoleListsAreBuiltAfreshWhateverTheYear) {
  Bytes b = Team30("GULLS", "gulls", 3);
  // Byte 134 is the first place of the first batting order. The team has 25 players, so 77 points
  // at nobody.
  b[134] = 77;  // a batting-order place past the roster
  const auto team = ConvertOlderTeam(b, Edition::kThird, 3);
  ASSERT_TRUE(team);
  EXPECT_TRUE(RoleListsAreSound(team->header));
  const Bytes sound = Team30("GULLS", "gulls", 3);
  // The counterpart: lists that are sound are kept, so the first batter is still player 5, as
  // Team30 wrote it.
  EXPECT_EQ(ConvertOlderTeam(sound, Edition::kThird, 3)->header.battingOrders[0][0], 5);
}

TEST_F(OlderEditionTest, SingleTeamTakesTheFirstFreeStemEntryAndShowsInTheUniversesTeamList) {
  WriteFile("old/club.T30", Team30("GULLS", "gulls", 7));
  // The import fills this entry, so its number has to be known beforehand.
  const int entry = FindFreeStemEntry();
  ASSERT_GE(entry, 0);
  const std::string stem = std::to_string(entry);
  const auto before = Tree();
  ASSERT_EQ(ClassifyImportFile("old/club.T30"), kTeam30File);
  const ImportOutcome outcome = ImportFile("old/club.T30");
  ASSERT_TRUE(outcome.imported) << outcome.notice[1] << outcome.notice[2];
  // The team file is listed first and the universe's file second, and later checks read the team
  // from the first place.
  EXPECT_EQ(outcome.written, (std::vector<std::string>{"teams40\\CLASSIC\\" + stem + ".t40", "teams40\\CLASSIC\\CLASSIC.m40"}));
  const TeamRecord team = ReadTeam(outcome.written[0]);
  EXPECT_EQ(FieldString(team.header.fileStem), stem);
  // The source's own code 7 is not kept: a team added on its own belongs to no league slot and
  // gets 255 in the header and in its players.
  EXPECT_EQ(team.header.teamCode, 255);
  EXPECT_EQ(team.header.leagueIndex, 255);
  for (const PlayerBlock& block : team.blocks)
    for (const PlayerRecord& p : block.players) EXPECT_EQ(p.teamCode, 255);
  UniverseRecord u{};
  ASSERT_TRUE(ReadRecordFile("teams40/classic/classic.m40", u));
  EXPECT_EQ(FieldString(u.teamStems[entry]), stem);
  EXPECT_EQ(FieldString(CurrentUniverse->teamStems[entry]), stem);
  const std::vector<UniverseTeamEntry> listed = ListUniverseTeamFiles();
  EXPECT_TRUE(std::any_of(listed.begin(), listed.end(), [&](const UniverseTeamEntry& e) {
    return e.name == "GULLS" && e.stem == stem && e.stemIndex == entry;
  }));
  // Nothing else changed: the team file is new, the universe's files hold the entry.
  auto after = Tree();
  // Tree's keys are full paths with forward slashes and the names as they are on disk. If the team
  // had been written elsewhere, this would erase nothing and the final comparison would fail.
  after.erase(fs::current_path().string() + "/teams40/classic/" + stem + ".t40");
  auto was = before;
  // These two files are expected to change, so they are taken out of both snapshots. Everything
  // left, the source file included, must be the same byte for byte.
  for (const char* file : {"classic.m40", "classic.c40"}) {
    after.erase(fs::current_path().string() + "/teams40/classic/" + file);
    was.erase(fs::current_path().string() + "/teams40/classic/" + file);
  }
  EXPECT_TRUE(after == was);
}

TEST_F(OlderEditionTest, TheEntrysNumberGivesWayToAFileOfThatName) {
  const int entry = FindFreeStemEntry();
  ASSERT_GE(entry, 0);
  // A team file with the free entry's number that no entry names. Using the number as the stem
  // would overwrite it.
  const std::string orphan = "teams40/classic/" + std::to_string(entry) + ".t40";
  WriteFile(orphan, Bytes(10, 1));
  // Must come after the orphan is written, because the answer depends on which team files exist.
  const std::string stem = FindFreeTeamFileStem(*CurrentUniverse);
  WriteFile("old/club.T30", Team30("GULLS", "gulls", 7));
  const ImportOutcome outcome = ImportFile("old/club.T30");
  ASSERT_TRUE(outcome.imported) << outcome.notice[1] << outcome.notice[2];
  EXPECT_EQ(FieldString(CurrentUniverse->teamStems[entry]), stem);
  EXPECT_EQ(FieldString(ReadTeam(outcome.written.at(0)).header.fileStem), stem);
  EXPECT_EQ(ReadBytes(orphan), std::vector<unsigned char>(10, 1));
}

TEST_F(OlderEditionTest, AFullTeamPoolRefusesASingleTeamBeforeItIsRead) {
  for (int k = 0; k < kUniverseTeamStems; ++k) {
    const std::string stem = "t" + std::to_string(k);
    // Cleared first, since a shorter stem would leave the end of the old one: "t0" over "gulls"
    // would read "t0lls".
    std::memset(CurrentUniverse->teamStems[k], 0, sizeof CurrentUniverse->teamStems[k]);
    std::memcpy(CurrentUniverse->teamStems[k], stem.data(), stem.size());
    // Each stem also gets a file, so no entry is a mere name without a team behind it.
    WriteFile("teams40/classic/" + stem + ".t40", Bytes(1, 0));
  }
  const auto before = Tree();
  for (const auto& import : {ImportTeam30, ImportTeam35}) {
    const ImportOutcome outcome = import("old/missing.t30");  // the pool is looked at first
    EXPECT_FALSE(outcome.imported);
    EXPECT_EQ(outcome.notice[0], "THERE ISN'T ANY SPACE");
    EXPECT_EQ(outcome.notice[1], "AVAILABLE IN THE CURRENT TEAM");
    EXPECT_EQ(outcome.notice[2], "POOL FOR ANOTHER TEAM.");
  }
  EXPECT_TRUE(Tree() == before);
}

TEST_F(OlderEditionTest, Edition1996TeamKeepsItsPlayersUnderItsEntrysStem) {
  // A copy, so that the comparison below does not depend on what the import does to the cached
  // team.
  TeamRecord source = *CachedTeam(0);
  WriteFile("old/one.t35", RecordAsBytes(source));
  const std::string stem = std::to_string(FindFreeStemEntry());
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
  WriteFile("old/league.m30", Universe30("OLDLG", {"gulls", "hawks"}));
  WriteFile("old/gulls.t30", Team30("GULLS", "gulls", 0));
  // The extension is in capitals here and in small letters above, and both teams must be found.
  WriteFile("old/hawks.T30", Team30("HAWKS", "hawks", 1));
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
  // The universe keeps its own 1993, unlike the players, whose year becomes 1995.
  EXPECT_EQ(u.statsYear.get(), 1993);
  EXPECT_EQ(FieldString(u.firstLeague.teamLeagueShortNames[0]), "OL");
  EXPECT_EQ(ReadTeam("teams40/oldlg/hawks.t40").header.teamCode, 1);

  // The same source again must not touch the first import. It goes into folder 0, with the
  // universe file named after the folder and the teams keeping their stems.
  ASSERT_TRUE(ImportFile("old/league.m30").imported);  // the name is taken now
  EXPECT_TRUE(fs::exists("teams40/0/0.m40"));
  EXPECT_TRUE(fs::exists("teams40/0/gulls.t40"));
}

TEST_F(OlderEditionTest, UnfitUniverseNamesAndRepeatedStemsAreReplaced) {
  WriteFile("old/league.m30", Universe30("MY LEAGUE", {"gulls"}));
  // The files are called a, b and c, so teams are matched by the stem inside them, not by file
  // name. "GULLS" repeats "gulls" when case is ignored and becomes 0. "../x" would lead out of the
  // folder as a path and becomes 1.
  WriteFile("old/a.t30", Team30("GULLS", "gulls", 0));
  WriteFile("old/b.t30", Team30("GULLS TOO", "GULLS", 1));
  WriteFile("old/c.t30", Team30("DOTS", "../x", 2));
  ASSERT_TRUE(ImportFile("old/league.m30").imported);
  EXPECT_TRUE(fs::exists("teams40/0/0.m40"));
  EXPECT_TRUE(fs::exists("teams40/0/gulls.t40"));
  EXPECT_EQ(FieldString(ReadTeam("teams40/0/0.t40").header.teamName), "GULLS TOO");
  EXPECT_EQ(FieldString(ReadTeam("teams40/0/1.t40").header.teamName), "DOTS");
}

TEST_F(OlderEditionTest, StemsWithUnderscoresAndHyphensAreKeptAndUnfitOnesReplacedInEveryTable) {
  WriteFile("old/league.m30", Universe30("OLDLG", {"red_sox", "white-sx", "my club"}));
  WriteFile("old/a.t30", Team30("RED SOX", "red_sox", 0));
  WriteFile("old/b.t30", Team30("WHITE SOX", "white-sx", 1));
  WriteFile("old/c.t30", Team30("MY CLUB", "my club", 2));
  const ImportOutcome outcome = ImportFile("old/league.m30");
  ASSERT_TRUE(outcome.imported) << outcome.notice[1] << outcome.notice[2];
  UniverseRecord u{};
  ASSERT_TRUE(ReadRecordFile("teams40/oldlg/oldlg.m40", u));
  // The underscore and the hyphen are allowed, but the space in "my club" is not, so that stem
  // becomes the first free number.
  const char* stems[] = {"red_sox", "white-sx", "0"};
  for (int t = 0; t < 3; ++t) {
    // The stem stands in the universe's list, the league's table and the team's header, and also
    // names the file. A replacement made in just some of them would leave the league pointing at a
    // team that cannot be found.
    EXPECT_EQ(FieldString(u.teamStems[t]), stems[t]);
    EXPECT_EQ(FieldString(u.firstLeague.teamFileStems[t]), stems[t]);
    EXPECT_EQ(FieldString(ReadTeam("teams40/oldlg/" + std::string(stems[t]) + ".t40").header.fileStem), stems[t]);
  }
}

// Files of the right size that the readers would refuse once imported: a league naming a
// team that no team file beside it has.
TEST_F(OlderEditionTest, JunkOfTheRightSizeIsRefusedWithTheTeamItsLeagueCannotFind) {
  Bytes junk30(kUniverse30Size), junk35(kUniverse35Size);
  // A fixed start gives the same junk on each run. The bytes come from bit 16 upwards because the
  // lowest bits of such a generator repeat after a few steps. The sequence runs on from one buffer
  // into the other, so the two differ.
  uint32_t x = 12345;
  for (Bytes* b : {&junk30, &junk35})
    for (uint8_t& byte : *b) byte = static_cast<uint8_t>((x = x * 1103515245 + 12345) >> 16);
  // The first file of a case is the one imported, and the rest lie beside it. An empty line3 is
  // not checked, and line2 is only a beginning, because the team that junk happens to name is not
  // spelled out here.
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, Bytes>> files;
    std::string line2, line3;
  } const cases[] = {
      {"junk third-edition universe", {{"u.m30", junk30}}, "ITS LEAGUE NAMES THE TEAM ", ""},
      {"junk 1996 universe", {{"u.M35", junk35}}, "ITS LEAGUE NAMES THE TEAM ", ""},
      {"junk team beside a universe",
       {{"u.m30", Universe30("OLDLG", {"gulls"})}, {"gulls.t30", Bytes(kTeam30Size, 0x41)}},
       "ITS LEAGUE NAMES THE TEAM GULLS", "BUT NO TEAM FILE HAS THAT STEM"},
      {"a league team without its file",
       {{"u.m30", Universe30("OLDLG", {"gulls", "lost"})}, {"gulls.t30", Team30("GULLS", "gulls", 0)}},
       "ITS LEAGUE NAMES THE TEAM LOST", "BUT NO TEAM FILE HAS THAT STEM"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Team files left from the case before would be found beside the next universe and could
    // supply the team that is meant to be lacking.
    fs::remove_all("old");
    fs::create_directory("old");
    for (const auto& [name, bytes] : c.files) WriteFile("old/" + name, bytes);
    const auto before = Tree();
    const ImportOutcome outcome = ImportFile("old/" + c.files[0].first);
    EXPECT_FALSE(outcome.imported);
    EXPECT_EQ(outcome.notice[0], "CANNOT IMPORT " + ImportNoticeName(c.files[0].first));
    EXPECT_TRUE(outcome.notice[1].starts_with(c.line2)) << outcome.notice[1];
    if (!c.line3.empty()) {
      EXPECT_EQ(outcome.notice[2], c.line3);
    }
    EXPECT_TRUE(Tree() == before);
  }
}

TEST_F(OlderEditionTest, FilesOfTheWrongSizeImportNothing) {
  const Bytes team = Team30("GULLS", "gulls", 0);
  WriteFile("old/cut.t30", Bytes(team.begin(), team.end() - 1));
  WriteFile("old/long.t35", Bytes(84945, 0));
  // One byte short of the 58512 that Universe30 makes, just as the team above is one short of
  // 47743.
  WriteFile("old/cut.m30", Bytes(58511, 0));
  WriteFile("old/cut.m35", Bytes(100, 0));
  const auto before = Tree();
  // The importers are called directly, without ClassifyImportFile, so each has to check the size
  // itself, even for a file of another kind.
  for (const auto& import : {ImportTeam30, ImportTeam35, ImportUniverse30, ImportUniverse35})
    for (const char* file : {"old/cut.t30", "old/long.t35", "old/cut.m30", "old/cut.m35"})
      EXPECT_FALSE(import(file).imported) << file;
  EXPECT_TRUE(Tree() == before);
}

}  // namespace
}  // namespace vexo::testing
