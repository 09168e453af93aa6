// The text export's layout: the fixed lines, which slots have rows in which table, the
// computed columns and the file names an export writes under.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "main/admin/import/text_export.h"
#include "main/admin/import/text_layout.h"

namespace vexo::testing {
namespace {

// Formats small hand-made records and compares the text line by line and cell by cell. Lines
// splits a text at CR LF and fails the test if anything follows the last line end; Cells then
// splits one line at its TABs. SmallTeam supplies a team whose historical and season blocks differ
// on purpose, which shows which block decides about rows and which one supplies the numbers. The
// last test covers the file names derived from team and universe names.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(text.substr(start, end - start));
  EXPECT_EQ(start, text.size()) << "every line ends with CR LF";
  return lines;
}

std::vector<std::string> Cells(const std::string& line) {
  std::vector<std::string> cells;
  std::stringstream in(line);
  // Empty cells between TABs are kept, but a TAB at the end of the line adds no further cell, so
  // "a", TAB, TAB, "b", TAB gives three cells.
  for (std::string cell; std::getline(in, cell, '\t');) cells.push_back(cell);
  return cells;
}

void Name(PlayerRecord& p, const char* last, const char* first) {
  // Copied without a length check, so names given here must fit the record's fields with their
  // closing zero.
  std::strcpy(p.lastName, last);
  std::strcpy(p.firstName, first);
}

// Slot 0 a switch-hitting batter, slot 1 empty, slot 2 a pitcher without decisions,
// slot 3 filled only in the simulated season.
std::unique_ptr<TeamRecord> SmallTeam() {
  // The record starts zeroed, which is what makes slot 1 empty and the role lines that are not set
  // below come out as zeros.
  auto team = std::make_unique<TeamRecord>();
  std::strcpy(team->header.teamName, "NEW YORK");
  std::strcpy(team->header.abbreviation, "NYK");
  std::strcpy(team->header.fileStem, "newyork");
  std::strcpy(team->header.leagueShortName, "CLS");
  team->header.teamCode = 33;
  team->header.leagueIndex = 1;
  team->header.divisionIndex = 0;
  // 255 fills the unused places of the rotation, so the exported line reads 2 and then 255 four
  // times.
  std::memset(team->header.rotation, 255, sizeof team->header.rotation);
  team->header.rotation[0] = 2;
  PlayerBlock& h = team->historicalBlock();
  Name(h.players[0], "SMITH", "JOE");
  h.players[0].position1 = kShortstop;
  h.players[0].handedness = 0x04 | 0x08;  // bats both, throws right
  // The two splits add up to 400 at-bats in the historical block. The season block gets 7 in place
  // of the 100 further down, for 307.
  h.players[0].atBats.words[0].set(100);
  h.players[0].atBats.words[1].set(300);
  // 30 putouts, 9 assists and 1 error make the 40 total chances expected in the fielding row.
  h.players[0].putouts[0].set(30);
  h.players[0].assists[0].set(9);
  h.players[0].fieldingErrors[0].set(1);
  h.players[0].playerIndex.set(65535);
  Name(h.players[2], "JONES", "AL");
  h.players[2].position1 = kPitcher;
  // The copy has to come before the next two changes. Made later, it would overwrite the
  // season-only player and the season's own at-bats, and the two blocks could no longer be told
  // apart.
  team->seasonBlock() = h;
  Name(team->seasonBlock().players[3], "GHOST", "G");
  team->seasonBlock().players[0].atBats.words[0].set(7);
  return team;
}

TEST(TextExportTest, TeamBlockHasItsFixedLinesAndRowsWhereTheHistoricalBlockHasPlayers) {
  const auto team = SmallTeam();
  // Season statistics are asked for, yet the rows must follow the players of the historical block.
  const std::vector<std::string> lines = Lines(FormatTeamText(*team, kSeasonStatistics));
  ASSERT_EQ(lines.size(), 37u);  // team line, 18 role lines, 2 + 2 + 2 rows, 6 + 2 + 3 header and empty lines
  EXPECT_EQ(lines[0], "NEW YORK\tNYK\tnewyork\t33\tCLS\t1\t0\t1\t" + std::string(kTeamLineWarning) + "\t");
  EXPECT_EQ(lines[1], "Rotation\t2\t255\t255\t255\t255\t");
  EXPECT_EQ(lines[18], "GM-Stuff\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t");

  // The headings are written out in full, including the blanks at the end of some names such as
  // "GBP ", because they are part of the fixed layout.
  const std::string batting =
      "Name\tTeam\tYear\tPos 1\tPos 2\tBats\tThrows\tG\tAB\tH\tD\tT\tHR\tHR%\tR\tRBI\tBB\tSO\tSB\tCS\tBA\tSA\tOBA\tGB\t"
      "GBP \tGBO\tFB\tFBP\tFBO\tPAB\tPH\tPAve\tAB vs R\tH vs R\tD vs R\tT vs R\tHR vs R\tHR% vs R\tBB vs R\tSO vs R\t"
      "AB vs L\tH vs L\tD vs L\tT vs L\tHR vs L\tHR% vs L\tBB vs L\tSO vs L\tPortrait #\tAge\tExperience\tHeight\t"
      "Weight\tAvailable\tSkin\tSpeed\tPower\tBunt\tContact\tLate&Close\tScor Pos\tStreak\tDay/Night\tHome/Away\t"
      "Turf/Grass\tPlayer Index **";
  const std::string pitching =
      "Name\tTeam\tThrows\tW\tL\tPct.\tERA\tEarned Runs\tG\tGS\tCG\tSHO\tSaves\tIP\tEnd\tControl\tVelocity\tPitch 1\t"
      "Quality 1\tPitch 2\tQuality 2\tPitch 3\tQuality 3\tPitch 4\tQuality 4\tFACED\tH\tD\tT\tHR\tBB\tSO\tOAV\tOSA\tOOB\t"
      "Balk\tWP \tHB\tIDP\tIGB\tIGBP\tIGBO\tIFBP\tIFBO\tFaced vs R\tH vs R\tD vs R\tT vs R\tHR vs R\tBB vs R\tKs vs R\t"
      "Faced vs L\tH vs L\tD vs L\tT vs L\tHR vs L\tBB vs L\tKs vs L\tPit Late/Close\tPit Scor Pos\tPit Streak\t"
      "Pit Day/Night\tPit Home/Away\tPit Turf/Grass";
  EXPECT_EQ(lines[19], batting);
  EXPECT_EQ(lines[20], "");
  const std::vector<std::string> batter = Cells(lines[21]);
  ASSERT_EQ(batter.size(), 66u);
  EXPECT_EQ(batter[0], "SMITH, JOE");
  EXPECT_EQ(batter[1], "NEW YORK");
  EXPECT_EQ(batter[5], "R") << "a switch hitter is written right-handed";
  EXPECT_EQ(batter[8], "307") << "the simulated season's at-bats";
  EXPECT_EQ(batter[65], "65535");
  // The row directly after slot 0 belongs to slot 2, so empty slots leave no gap in the table.
  EXPECT_EQ(Cells(lines[22])[0], "JONES, AL") << "no row for the empty slot, none for the season-only player";
  EXPECT_EQ(lines[23], "");
  EXPECT_EQ(lines[24], "");
  EXPECT_EQ(lines[25], pitching);
  const std::vector<std::string> pitcher = Cells(lines[27]);
  ASSERT_EQ(pitcher.size(), 64u);
  EXPECT_EQ(pitcher[0], "JONES, AL") << "only the pitcher has a pitching row";
  EXPECT_EQ(pitcher[5], "0") << "no decisions give Pct. 0";
  EXPECT_EQ(lines[30], "\t\t\t\t\t\tFor Position 1\t\t\t\t\t\t\t\tFor Position 2");
  EXPECT_EQ(lines[31],
            "Name\tTeam\tYear \tPos\tG\tTC\tPO\tAssist\tDP\tE\tTCG\tFAve\tArm\tRange \tPos\tG\tTC\tPO\tAssist\tDP\tE\tTCG\t"
            "FAve\tArm\tRange");
  const std::vector<std::string> fielder = Cells(lines[33]);
  ASSERT_EQ(fielder.size(), 23u);
  EXPECT_EQ(fielder[5], "40");
  EXPECT_EQ(fielder[10], "0") << "no games give TCG 0";
  EXPECT_EQ(Cells(lines[34])[0], "JONES, AL");
}

TEST(TextExportTest, TeamWithoutPlayersStillHasItsThreeTables) {
  TeamRecord empty{};
  const std::vector<std::string> lines = Lines(FormatTeamText(empty, kHistoricalStatistics));
  // The small team has 37 lines, five of them player rows: two batting, one pitching and two
  // fielding. Without them 32 remain, and the headings and empty lines stay in place.
  ASSERT_EQ(lines.size(), 1u + 18 + 2 + 2 + 2 + 2 + 1 + 2 + 2);
  EXPECT_TRUE(lines[19].starts_with("Name\tTeam\tYear\tPos 1"));
  EXPECT_TRUE(lines[23].starts_with("Name\tTeam\tThrows"));
  EXPECT_TRUE(lines[28].starts_with("Name\tTeam\tYear \tPos"));
}

TEST(TextExportTest, UniverseFileStartsWithTitleUniverseAndLeagueLines) {
  auto universe = std::make_unique<UniverseRecord>();
  std::strcpy(universe->universeTitle, "MY LEAGUE 1996");
  std::strcpy(universe->universeFolder, "my1996");
  std::strcpy(universe->universeShortName, "MYL");
  universe->leagueCount = 1;
  universe->divisionSizes1[0] = 1;
  std::strcpy(universe->firstLeague.leagueName, "FIRST LEAGUE");
  std::strcpy(universe->firstLeague.leagueShortName, "FL");
  std::strcpy(universe->firstLeague.teamFileStems[0], "newyork");
  std::strcpy(universe->firstLeague.teamAbbreviations[0], "NYK");
  universe->firstLeague.divisionTeamCounts[0] = 1;
  std::strcpy(universe->secondLeague.leagueName, "EMPTY");
  std::strcpy(universe->secondLeague.leagueShortName, "EM");
  const auto team = SmallTeam();
  // The list has a place for each cache slot, and a null pointer stands for a slot without a team.
  std::vector<const TeamRecord*> slots(kTeamCacheSlots, nullptr);
  slots[0] = team.get();

  const std::vector<std::string> lines = Lines(FormatUniverseText(*universe, slots, kHistoricalStatistics));
  EXPECT_EQ(lines[0], std::string(kUniverseTitleLine));
  // Compared with the literal text as well as the constant, so a change to the constant itself
  // also fails here.
  EXPECT_EQ(lines[0],
            "VEXO DA VERMO 3-96 UNIVERSE DATA  !!!!! DO NOT DELETE THIS LINE IF YOU WANT TO IMPORT BACK INTO GAME");
  // Title and folder lose their blanks and end in an added X: the start "MY LEA" becomes MYLEAX.
  // Then follow the team count 1, the short name, the league count 1 and six division sizes, of
  // which just the first is filled.
  EXPECT_EQ(lines[1], "MYLEAX\tmy1996X\t1\tMYL\t1\t1\t0\t0\t0\t0\t0\tMAJORS FILE");
  // A league line lists a stem and an abbreviation for its team and closes with three division
  // counts. The league without teams goes straight from its short name to the counts.
  EXPECT_EQ(lines[2], "FIRST LEAGUE\tFL\tnewyork\tNYK\t1\t0\t0");
  EXPECT_EQ(lines[3], "EMPTY\tEM\t0\t0\t0");
  EXPECT_TRUE(lines[4].starts_with("NEW YORK\tNYK\t"));
}

TEST(TextExportTest, NamesTheFileFromTheTeamOrUniverseName) {
  TeamHeader team{};
  std::strcpy(team.teamName, "NEW YORK");
  // Blanks are dropped and XXX is added to the shortened name. A name as short as "A B" is used
  // whole, without being padded to a fixed length.
  EXPECT_EQ(DefaultTeamExportName(team), "NEWYXXX");
  std::strcpy(team.teamName, "A B");
  EXPECT_EQ(DefaultTeamExportName(team), "ABXXX");
  auto universe = std::make_unique<UniverseRecord>();
  std::strcpy(universe->universeTitle, "A B D");
  EXPECT_EQ(DefaultUniverseExportName(*universe), "ABDXXX");
  // A name of blanks alone still gives one letter, so the field is never empty.
  EXPECT_EQ(UniverseNameWord("      ", 15), "X");

  struct Case {
    const char* typed;
    const char* stem;
  } const cases[] = {
      {"MY TEAM", "myteam"},     {"NEWYXXX", "newyxxx"},   {"..\\..\\etc", "etc"},
      {"a/b:c*d", "abcd"},       {"under_s-1", "under_s-"}, {"", "teamxxx"},
      {"  ", "teamxxx"},         {"\xe9t\xe9", "t"},
  };
  // The stem is in lower case and cut to eight characters, so "under_s-1" loses its last one.
  // Characters that do not belong in a file name are dropped, which turns "..\..\etc" into "etc"
  // and leaves no path in it. When nothing remains, the fallback name is used.
  for (const Case& c : cases) EXPECT_EQ(ExportFileStem(c.typed, kTeamExportFallback), c.stem) << c.typed;
  EXPECT_EQ(ExportFileStem("***", kUniverseExportFallback), "univxxx");
}

}  // namespace
}  // namespace vexo::testing
