// The statistics provider's season file: columns and names as read, which lines make
// players, the positions the fielding lines give, every player finished, and where the
// universe goes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "admin/import/provider_file.h"
#include "main/admin/import/import_files.h"
#include "main/admin/import/provider_import.h"
#include "main/data/random.h"
#include "main/data/universe_files.h"
#include "tools/data_root_fixture.h"

namespace vexo::testing {
namespace {

// Checks the provider import from single columns up to a whole season on disk. The first two tests
// call the column and name parsers on bare strings. ProviderImportTest builds short texts from the
// section headers and line builders, passes them to ReadProviderStatsFile and looks at the player
// records that result in leagues_, which successive reads add to. ProviderFileTest goes through
// real files in a working folder and compares the folder tree or the written universe. The random
// generator is seeded before the record tests, so their drawn split counts repeat from run to run.
TEST(ProviderColumnsTest, NumbersAreTheDigitsWithinTheColumns) {
  // Columns count from 1, and characters other than digits are skipped without ending the number.
  // Columns 4 to 8 of "abc 12x3" hold a blank, 1, 2, x and 3, which gives 123. A line shorter than
  // the columns gives the digits it has, or 0.
  struct Case {
    const char* line;
    int first, width;
    uint32_t value;
  } cases[] = {
      {"abc 12x3", 4, 5, 123}, {"  7", 1, 3, 7}, {"12", 2, 5, 2}, {"", 1, 3, 0}, {"99999", 1, 2, 99},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseColumnNumber(c.line, c.first, c.width), c.value) << c.line;
}

TEST(ProviderColumnsTest, NamesTakeTheLastNameAndAnInitialWithinThirteenCharacters) {
  struct Case {
    const char* line;
    const char* last;
    const char* first;
  } cases[] = {
      {"Ortvale, J    2", "Ortvale", "J."},
      {"Pomar, t", "Pomar", "T."},
      {"Abcdefghijklmnop, Q", "Abcdefghijkl", ""},
      {"Abcdefghijk, Q", "Abcdefghijk", ""},  // comma at column 12
      {"Abcdefghij, Q", "Abcdefghij", "Q."},
  };
  // The name ends at column 13. With "Abcdefghij, Q" the comma is at column 11 and the Q at 13, so
  // the initial is kept; one letter more moves the Q to 14 and the first name stays empty. A last
  // name with no comma in reach is cut to 12 characters. The initial is raised to upper case and
  // given a period.
  for (const Case& c : cases) {
    const ProviderName name = ParseProviderName(c.line);
    EXPECT_EQ(name.last, c.last) << c.line;
    EXPECT_EQ(name.first, c.first) << c.line;
  }
}

class ProviderImportTest : public ::testing::Test {
 protected:
  ProviderLeagues leagues_ = SetUpProviderLeagues();
  void SetUp() override { SeedRandom(11); }

  // The team index counts from 0 while the file's team numbers count from 1, so the file's team 2
  // is looked up here as team 1.
  const PlayerRecord& Player(int team, int slot) const { return leagues_.teams[team]->historicalBlock().players[slot]; }
  int Players(int team) const {
    int n = 0;
    // Goes through the whole block instead of stopping at the first empty slot, so a player stored
    // behind a gap is counted too.
    for (const PlayerRecord& p : leagues_.teams[team]->historicalBlock().players) n += IsSlotInUse(p) ? 1 : 0;
    return n;
  }
};

TEST_F(ProviderImportTest, BattingLineMakesAPlayerOfItsTeamWithSplitCounts) {
  ReadProviderStatsFile(kBattingHeader + BatterLine("Ortvale, J", 2, 500) + kEndLine, leagues_);
  ASSERT_EQ(Players(1), 1);
  const PlayerRecord& p = Player(1, 0);
  EXPECT_EQ(FieldString(p.lastName), "Ortvale");
  EXPECT_EQ(FieldString(p.firstName), "J.");
  EXPECT_EQ(p.atBats.get(kBothSplits), 500u);
  // The at-bats are kept as two split counts whose sum must stay the 500 of the file. The second
  // may be 150 to 345, which leaves 155 to 350 for the first.
  EXPECT_GE(p.atBats.words[1].get(), 150);
  EXPECT_LE(p.atBats.words[1].get(), 345);
  EXPECT_EQ(p.teamCode, 1);
  EXPECT_EQ(FieldString(leagues_.teams[1]->header.teamName), "Boston");
}

TEST_F(ProviderImportTest, LinesThatDoNotQualifyMakeNoPlayer) {
  const std::string lines[] = {
      BatterLine("ortvale, J", 2, 500),       BatterLine("9rtvale, J", 2, 500), BatterLine("Ortvale, J", 0, 500),
      BatterLine("Ortvale, J", 29, 500),      BatterLine("Ortvale, J", 99, 500), BatterLine("Ortvalexxxxxxxxxx", 2, 500),
      ProviderLine("Zero, Z", 2, {}),
  };
  // The lines go into the same leagues one after the other, so a player made by an earlier line
  // would still be there for the count below. Looking at the whole range of teams also catches a
  // player filed under a wrong team.
  for (const std::string& line : lines) ReadProviderStatsFile(kBattingHeader + line + kEndLine, leagues_);
  for (int t = 0; t < kProviderTeams; ++t) EXPECT_EQ(Players(t), 0) << t;
}

TEST_F(ProviderImportTest, FieldingGamesChooseTheBestAndSecondPositions) {
  struct Case {
    std::vector<std::pair<int, int>> games;
    uint8_t position1, position2;
  } cases[] = {
      {{{3, 30}, {6, 50}}, 6, 3},
      {{{0, 2}, {6, 50}}, 0, 0},
      {{{4, 70}}, 4, 4},
      {{{2, 40}, {5, 40}}, 2, 5},
      {{}, 1, 1},  // no games anywhere: the batter stays a catcher
  };
  // More games win, so 30 at position 3 and 50 at position 6 give 6 and then 3. On equal games the
  // lower position comes first, and a lone position fills both fields. Two games at position 0
  // outweigh 50 elsewhere and set both fields to 0.
  for (const Case& c : cases) {
    // Fresh leagues for each case keep the batter in slot 0 and free of positions from the case
    // before.
    ProviderLeagues leagues = SetUpProviderLeagues();
    // The fielding line spells the name in other letter cases than the batting line, so the match
    // between the two sections must ignore case.
    ReadProviderStatsFile(kBattingHeader + BatterLine("Ortvale, J", 2, 500) + kEndLine + kFieldingHeader +
                              FieldingLine("ORTVALE, j", 2, c.games) + kEndLine,
                          leagues);
    const PlayerRecord& p = leagues.teams[1]->historicalBlock().players[0];
    EXPECT_EQ(p.position1, c.position1) << c.games.size();
    EXPECT_EQ(p.position2, c.position2) << c.games.size();
  }
}

TEST_F(ProviderImportTest, EveryPlayerIsFinishedInAllFiveBlocksWithOrWithoutAFieldingLine) {
  // Three kept players are expected in reading order: two batters in slots 0 and 1, then the
  // pitcher in slot 2. Of the batters only Pomar has a fielding line, and the pitcher has none
  // either.
  ReadProviderStatsFile(kBattingHeader + BatterLine("Ortvale, J", 2, 500) + BatterLine("Pomar, T", 2, 400) + kEndLine +
                            kPitchingHeader + PitcherLine("Arm, A", 2, 30) + ProviderLine("Idle, I", 2, {{27, 3}}) +
                            kEndLine + kFieldingHeader + FieldingLine("Pomar, T", 2, {{6, 100}}) + kEndLine,
                        leagues_);
  ASSERT_EQ(Players(1), 3);  // a pitcher without innings is not kept
  for (int slot = 0; slot < 3; ++slot) {
    for (const PlayerBlock& block : leagues_.teams[1]->blocks) {
      const PlayerRecord& p = block.players[slot];
      EXPECT_EQ(FieldString(p.lastName), FieldString(Player(1, slot).lastName));
      EXPECT_EQ(p.playerIndex.get(), 65535) << slot;
    }
    EXPECT_EQ(Player(1, slot).statsYear.get(), 1995);
    EXPECT_EQ(Player(1, slot).age, 25);
  }
  EXPECT_EQ(Player(1, 2).position1, kPitcher);
  EXPECT_GT(Player(1, 0).putouts[0].get(), 0);  // finished without a fielding line: a catcher's counts
}

TEST_F(ProviderImportTest, SectionsAreFoundEachOnItsOwn) {
  // Neither a batting header nor a fielding section is present, and a stray line comes first, yet
  // the pitcher must be found.
  ReadProviderStatsFile("junk\r\n" + kPitchingHeader + PitcherLine("Arm, A", 2, 30) + kEndLine, leagues_);
  EXPECT_EQ(Players(1), 1);
}

class ProviderFileTest : public ::testing::Test {
 protected:
  DataRootWorkingFolder folder_;

  static std::map<std::string, std::vector<unsigned char>> Tree() {
    std::map<std::string, std::vector<unsigned char>> files;
    // Folders are entered with empty contents, so a folder created by a refused import changes the
    // map even when no file is in it.
    for (const auto& entry : fs::recursive_directory_iterator(fs::current_path()))
      files[entry.path().string()] = entry.is_regular_file() ? ReadBytes(entry.path()) : std::vector<unsigned char>{};
    return files;
  }
};

TEST_F(ProviderFileTest, UniverseGoesIntoTheNextNumberedFolder) {
  fs::create_directories("teams40/0");
  fs::create_directories("teams40/1");
  // The stream is a temporary that closes at the end of the statement, so the season is fully on
  // disk before the import opens it.
  std::ofstream("season.txt", std::ios::binary) << ProviderSeason();
  const ImportOutcome outcome = ImportOfClass(kProviderFile)("season.txt");
  ASSERT_TRUE(outcome.imported) << outcome.notice[1] << outcome.notice[2];
  // One universe file and 28 team files.
  EXPECT_EQ(outcome.written.size(), 29u);
  EXPECT_TRUE(fs::exists("teams40/2/2.m40"));
  EXPECT_TRUE(fs::exists("teams40/2/27.t40"));
  UniverseRecord u{};
  ASSERT_TRUE(ReadUniverseFileAt("teams40/2/2.m40", u));
  EXPECT_EQ(FieldString(u.universeTitle), "STAT SERVICE");
  EXPECT_EQ(FieldString(u.firstLeague.teamNames[1]), "Boston");
  // Team files are numbered through both leagues from 0, so the last of the second league's 14
  // teams is 27.
  EXPECT_EQ(FieldString(u.secondLeague.teamFileStems[13]), "27");
  EXPECT_EQ(FieldString(u.secondLeague.teamLeagueShortNames[13]), "N");
}

TEST_F(ProviderFileTest, FilesCutShortOrWithoutBattingImportNothing) {
  const std::string season = ProviderSeason();
  // Half of the text reaches past the complete batting section into the pitching lines. The
  // batters alone could be read, but the missing end of the section must refuse the file as a
  // whole.
  std::ofstream("cut.txt", std::ios::binary) << season.substr(0, season.size() / 2);
  std::ofstream("none.txt", std::ios::binary) << "a shopping list\r\n";
  // Taken after the two input files are written, so they are not mistaken for output.
  const auto before = Tree();
  for (const char* file : {"cut.txt", "none.txt", "missing.txt"}) EXPECT_FALSE(ImportProviderStats(file).imported) << file;
  EXPECT_TRUE(Tree() == before);
}

}  // namespace
}  // namespace vexo::testing
