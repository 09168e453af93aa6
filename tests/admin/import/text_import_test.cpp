// The text import: a stock universe exported and read back, spreadsheet-edited files,
// files refused for what is wrong in them, and what the imports write and leave alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "main/admin/import/import_files.h"
#include "main/admin/import/text_export.h"
#include "main/admin/import/text_import.h"
#include "main/admin/import/text_layout.h"
#include "main/base/le.h"
#include "main/base/record_file.h"
#include "main/data/ratings.h"
#include "main/data/team_cache.h"
#include "main/data/universe_files.h"
#include "tools/data_root_fixture.h"

namespace vexo::testing {
namespace {

// Exports teams of the loaded stock universe as text, changes that text in one place and checks
// what the import makes of it. Lines, Joined, Edited, AfterTabs and LineStarting do the cutting
// and patching, with lines and fields counted from 0, while a refusal counts them from 1. The
// parser tests work in memory on ParseUniverseText and ParseTeamText. The file tests write the
// text into the working folder and compare a Tree taken before and after the import. The small
// universe of one or two teams keeps tests that parse many times short.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(text.substr(start, end - start));
  return lines;
}

std::string Joined(const std::vector<std::string>& lines, std::size_t count) {
  std::string text;
  // A count larger than the number of lines is harmless and gives the whole text, so a caller may
  // pass a generous one. A smaller count cuts the text cleanly behind a line end.
  for (std::size_t i = 0; i < count && i < lines.size(); ++i) text += lines[i] + "\r\n";
  return text;
}

// The text with field `field` of line `line` replaced.
std::string Edited(const std::string& text, std::size_t line, std::size_t field, const std::string& value) {
  // The text is split and joined again, so the other lines stay as they were and keep their
  // numbers.
  std::vector<std::string> lines = Lines(text);
  std::string& target = lines.at(line);
  std::size_t start = 0;
  // Steps over one TAB for each field before the wanted one. The field must exist in the line,
  // since the search does not check for a missing TAB.
  for (std::size_t f = 0; f < field; ++f) start = target.find('\t', start) + 1;
  const std::size_t end = target.find('\t', start);
  // The last field of a line has no TAB behind it, so it is replaced up to the end of the line.
  target.replace(start, end == std::string::npos ? std::string::npos : end - start, value);
  return Joined(lines, lines.size());
}

// The position behind the line's n-th TAB.
std::size_t AfterTabs(const std::string& line, std::size_t n) {
  std::size_t at = 0;
  // With n at 0 the result is the start of the line. For "a", TAB, "b" and n at 1 it is 2, the
  // place of the b.
  for (std::size_t k = 0; k < n; ++k) at = line.find('\t', at) + 1;
  return at;
}

// The search can begin at a later line, because a player's name starts a row in more than one
// table.
std::size_t LineStarting(const std::string& text, const std::string& start, std::size_t from = 0) {
  const std::vector<std::string> lines = Lines(text);
  for (std::size_t i = from; i < lines.size(); ++i)
    if (lines[i].starts_with(start)) return i;
  ADD_FAILURE() << "no line starts with " << start;
  return 0;
}

uint32_t ColumnValue(const PlayerRecord& p, const TextColumn& c) {
  const auto value = static_cast<uint32_t>(ReadFieldValue(&p, PlayerField(c.field), c.index).value_or(0));
  // Some columns share one byte, four bits each. A stored 0x5A gives 10 for the low half and 5 for
  // the high half; other columns use the value as it is.
  return c.half == Half::kLow ? value & 15 : c.half == Half::kHigh ? value >> 4 : value;
}

// A player as the import gives him back: ratings repaired, switch hitters right-handed.
PlayerRecord AsReadBack(PlayerRecord p) {
  // The import repairs ratings, so the original must go through the same repair before the two are
  // compared. Otherwise a stock player with a rating out of bounds would count as a difference.
  RepairPlayerRatings(p);
  // Bits 1 and 2 hold the batting side. Clearing both and setting bit 1 makes the switch hitter
  // right-handed and leaves the throwing hand alone: 12 becomes 8 and then 10.
  if (BatsSide(p) == kBatsBoth) p.handedness = static_cast<uint8_t>((p.handedness & ~6) | 2);
  return p;
}

void ExpectSameColumns(std::span<const TextColumn> columns, const PlayerRecord& expected, const PlayerRecord& actual) {
  for (const TextColumn& c : columns) {
    // Computed columns, and those the import does not take back, have no stored field that could
    // be compared.
    if (c.readBack && c.cell == Cell::kField) {
      EXPECT_EQ(ColumnValue(actual, c), ColumnValue(expected, c)) << FieldString(expected.lastName) << " " << c.header;
    }
  }
}

class TextImportTest : public ::testing::Test {
 protected:
  // Declared before the universe, so the folder is set up first and removed last.
  DataRootWorkingFolder folder_;
  LoadedStockUniverse stock_;

  // A fatal failure here keeps the test body from running, so the tests may rely on the cached
  // teams without checking again.
  void SetUp() override { ASSERT_TRUE(stock_.Load()); }

  static std::vector<const TeamRecord*> Slots() {
    std::vector<const TeamRecord*> slots;
    // Empty slots stay in the list as null pointers. The index of a team therefore still tells its
    // league and its place there.
    for (int slot = 0; slot < kTeamCacheSlots; ++slot) slots.push_back(CachedTeam(slot));
    return slots;
  }

  // The loaded universe cut to its first teams (one or two), all in the first division.
  static std::string SmallUniverseText(uint8_t teams = 2) {
    // Works on a copy, so the loaded universe stays as it is for the rest of the test.
    auto universe = std::make_unique<UniverseRecord>(*CurrentUniverse);
    // The division sizes, the leagues' team counts and the filled slots are cut down together. The
    // parser compares these counts with each other and refuses a file in which they disagree.
    const uint8_t sizes[kDivisions] = {teams, 0, 0}, none[kDivisions] = {0, 0, 0};
    std::memcpy(universe->divisionSizes1, sizes, kDivisions);
    std::memcpy(universe->divisionSizes2, none, kDivisions);
    std::memcpy(universe->firstLeague.divisionTeamCounts, sizes, kDivisions);
    std::memcpy(universe->secondLeague.divisionTeamCounts, none, kDivisions);
    std::vector<const TeamRecord*> slots(kTeamCacheSlots, nullptr);
    slots[0] = CachedTeam(0);
    // The second slot must stay empty for a universe of one team.
    if (teams == 2) slots[1] = CachedTeam(1);
    return FormatUniverseText(*universe, slots, kHistoricalStatistics);
  }

  static std::map<std::string, std::vector<unsigned char>> Tree() {
    std::map<std::string, std::vector<unsigned char>> files;
    // Folders are listed along with files but without contents, so a comparison also notices a new
    // empty folder.
    for (const auto& entry : fs::recursive_directory_iterator(fs::current_path()))
      files[entry.path().string()] = entry.is_regular_file() ? ReadBytes(entry.path()) : std::vector<unsigned char>{};
    return files;
  }
};

TEST_F(TextImportTest, ExportedUniverseReadsBackFieldByField) {
  const std::vector<const TeamRecord*> slots = Slots();
  const ParsedUniverse parsed = ParseUniverseText(FormatUniverseText(*CurrentUniverse, slots, kHistoricalStatistics));
  ASSERT_FALSE(parsed.refusal) << parsed.refusal->line << " " << parsed.refusal->reason;
  const UniverseRecord& u = *parsed.universe;
  // The title does not come back in full. The export writes it as a short word, and the same
  // function gives the value to expect.
  EXPECT_EQ(FieldString(u.universeTitle), UniverseNameWord(CurrentUniverse->universeTitle, 15));
  EXPECT_EQ(FieldString(u.universeShortName), FieldString(CurrentUniverse->universeShortName));
  EXPECT_EQ(u.statsYear.get(), 1994);
  EXPECT_EQ(u.generalManagerMode, 0);
  EXPECT_EQ(u.leagueCount, CurrentUniverse->leagueCount);
  EXPECT_EQ(std::memcmp(u.divisionSizes1, CurrentUniverse->divisionSizes1, 6), 0);

  // Parsed teams are packed without gaps, while the source list has empty slots, so the two need
  // separate counters.
  std::size_t next = 0;
  for (int slot = 0; slot < kTeamCacheSlots; ++slot) {
    const TeamRecord* source = slots[slot];
    if (source == nullptr) continue;
    // Stops the test before a team that was not parsed is reached through the index below.
    ASSERT_LT(next, parsed.teams.size());
    const TeamRecord& team = *parsed.teams[next++];
    const TeamHeader& h = team.header;
    // The first kTeamsPerLeague slots belong to the first league and the rest to the second. The
    // remainder of the slot number is the entry within the league, so slot kTeamsPerLeague is
    // entry 0 of the second.
    const LeagueRecord& league = slot < kTeamsPerLeague ? u.firstLeague : u.secondLeague;
    const LeagueRecord& sourceLeague = slot < kTeamsPerLeague ? *FirstLeague : *SecondLeague;
    const int t = slot % kTeamsPerLeague;
    EXPECT_EQ(FieldString(h.teamName), FieldString(source->header.teamName));
    EXPECT_EQ(FieldString(h.fileStem), FieldString(source->header.fileStem));
    EXPECT_EQ(h.teamCode, source->header.teamCode);
    EXPECT_EQ(h.divisionIndex, source->header.divisionIndex);
    // Compares 137 bytes from the rotation onward in one go, so it covers the fields that follow
    // it in the header. It depends on their order and size, and must be adapted if the header
    // changes.
    EXPECT_EQ(std::memcmp(h.rotation, source->header.rotation, 250 - 113), 0) << "role lines of " << h.teamName;
    EXPECT_EQ(std::memcmp(h.generalManager.scoutingWeights, source->header.generalManager.scoutingWeights, 11), 0);
    EXPECT_EQ(FieldString(league.teamFileStems[t]), FieldString(sourceLeague.teamFileStems[t]));
    EXPECT_EQ(FieldString(league.teamAbbreviations[t]), FieldString(sourceLeague.teamAbbreviations[t]));
    EXPECT_EQ(FieldString(league.teamNames[t]), FieldString(h.teamName));
    EXPECT_EQ(FieldString(league.teamLeagueShortNames[t]), FieldString(h.leagueShortName));

    int k = 0;
    for (const PlayerRecord& original : source->historicalBlock().players) {
      if (!IsSlotInUse(original)) continue;
      const PlayerRecord expected = AsReadBack(original);
      // Players come back packed as well: if slots 0 and 2 were in use, they return as 0 and 1.
      // The counter therefore moves on for players in use and not for empty slots.
      const PlayerRecord& p = team.historicalBlock().players[k++];
      EXPECT_EQ(FieldString(p.lastName), FieldString(original.lastName));
      // The comparison is limited to the low four bits, which include the batting side changed by
      // AsReadBack.
      EXPECT_EQ(p.handedness & 15, expected.handedness & 15);
      EXPECT_EQ(p.battedBallData, 1);
      EXPECT_EQ(p.teamCode, h.teamCode);
      ExpectSameColumns(BattingColumns(), expected, p);
      ExpectSameColumns(FieldingColumns(), expected, p);
      // Other players have no row in the pitching table, so their pitching fields cannot come back
      // from the text.
      if (IsPitcher(original)) ExpectSameColumns(PitchingColumns(), expected, p);
      // The text carries one set of players, and the other blocks must be filled from it. The
      // counter has already moved on, which is why the name is looked up at k - 1.
      for (int block = 1; block < kBlocksPerTeam; ++block)
        EXPECT_EQ(FieldString(team.blocks[block].players[k - 1].lastName), FieldString(original.lastName));
    }
  }
  // No team may be left over beyond those of the source.
  EXPECT_EQ(next, parsed.teams.size());
}

TEST_F(TextImportTest, SpreadsheetEditedFileImportsAsTheExportDoes) {
  const std::string text = SmallUniverseText();
  std::string edited;
  for (std::string line : Lines(text)) {
    while (line.ends_with('\t')) line.pop_back();
    const std::size_t tab = line.find('\t');
    // A name such as "SMITH, JOE" contains a comma, so a spreadsheet puts the cell in quotation
    // marks when it saves. The import has to take them off again.
    if (line.substr(0, tab).find(", ") != std::string::npos) line = "\"" + line.substr(0, tab) + "\"" + line.substr(tab);
    // The edited lines end in LF alone and have lost their trailing TABs, so both must be optional
    // for the reader.
    edited += line + "\n";
  }
  const ParsedUniverse plain = ParseUniverseText(text);
  const ParsedUniverse spreadsheet = ParseUniverseText(edited);
  ASSERT_FALSE(plain.refusal);
  ASSERT_FALSE(spreadsheet.refusal) << spreadsheet.refusal->line << " " << spreadsheet.refusal->reason;
  // Whole records are compared byte for byte, so this also catches differences in fields no column
  // shows.
  EXPECT_EQ(std::memcmp(plain.universe.get(), spreadsheet.universe.get(), sizeof(UniverseRecord)), 0);
  ASSERT_EQ(plain.teams.size(), 2u);
  for (std::size_t i = 0; i < plain.teams.size(); ++i)
    EXPECT_EQ(std::memcmp(plain.teams[i].get(), spreadsheet.teams[i].get(), sizeof(TeamRecord)), 0);
}

TEST_F(TextImportTest, RefusesAFileWithAValueOutOfPlaceAndNamesItsLine) {
  const std::string text = SmallUniverseText();
  const std::size_t team = LineStarting(text, FieldString(CachedTeam(0)->header.teamName) + "\t");
  // Two lines on from the heading, past the empty line below it, is the first player row.
  const std::size_t row = LineStarting(text, "Name\tTeam\tYear\tPos 1") + 2;
  const std::size_t pitching = LineStarting(text, "Name\tTeam\tThrows") + 2;
  // The rows in the table change one value of a valid file at a time. Some sit just past a limit:
  // 65536 no longer fits a 16-bit count, and 4294967296 is one more than 32 bits hold. Both are
  // out of range, while eleven digits or an empty cell do not count as a number at all. A team
  // count of 3 is a proper number and fails because the file has two teams.
  struct Case {
    std::size_t line, field;
    std::string value, reason;
  } const cases[] = {
      {1, 2, "3", "TEAM COUNT DISAGREES"},
      {1, 5, "11", "VALUE OUT OF RANGE"},
      {1, 4, "3", "VALUE OUT OF RANGE"},
      {2, 6, "1", "DIVISION SIZES DISAGREE"},
      {team, 7, "2", "VALUE OUT OF RANGE"},
      {team, 3, "x", "NOT A NUMBER"},
      {team + 1, 1, "40", "VALUE OUT OF RANGE"},
      {team + 9, 1, "10", "VALUE OUT OF RANGE"},
      {team + 18, 1, "101", "VALUE OUT OF RANGE"},
      {team + 18, 1, "255", "VALUE OUT OF RANGE"},
      {row, 3, "16", "VALUE OUT OF RANGE"},
      {row, 55, "16", "VALUE OUT OF RANGE"},
      {row, 54, "2", "VALUE OUT OF RANGE"},
      {row, 7, "65536", "VALUE OUT OF RANGE"},
      {row, 7, "99999999999", "NOT A NUMBER"},
      {row, 7, "", "NOT A NUMBER"},
      {row, 65, "4294967296", "VALUE OUT OF RANGE"},
      {pitching, 16, "16", "VALUE OUT OF RANGE"},
  };
  for (const Case& c : cases) {
    const ParsedUniverse parsed = ParseUniverseText(Edited(text, c.line, c.field, c.value));
    ASSERT_TRUE(parsed.refusal) << c.line << ":" << c.field << " " << c.value;
    // Refusals count lines from 1, the cases from 0.
    EXPECT_EQ(parsed.refusal->line, static_cast<int>(c.line) + 1) << c.reason;
    EXPECT_EQ(parsed.refusal->reason, c.reason) << c.line << ":" << c.field << " " << c.value;
    // A refused file must not hand over the teams read before the faulty line.
    EXPECT_TRUE(parsed.teams.empty());
  }
}

TEST_F(TextImportTest, RefusesAFileCutAnywhereBeforeItsLastRow) {
  // One team is enough here, since the text is parsed again for nearly each of its lines.
  const std::string text = SmallUniverseText(1);
  const std::vector<std::string> lines = Lines(text);
  // The empty lines behind the last table are not needed, so the last line that matters is the
  // last one with text.
  std::size_t lastRow = lines.size() - 1;
  while (lines[lastRow].empty()) --lastRow;
  // The cut is the number of lines kept. It starts at 0 with an empty file and ends just before
  // the last row.
  for (std::size_t cut = 0; cut <= lastRow; ++cut)
    EXPECT_TRUE(ParseUniverseText(Joined(lines, cut)).refusal) << "cut before line " << cut + 1;
  // With the last row present, the file is taken even though the closing empty lines are gone.
  EXPECT_FALSE(ParseUniverseText(Joined(lines, lastRow + 1)).refusal);

  const std::string single = FormatTeamText(*CachedTeam(0), kHistoricalStatistics);
  const std::vector<std::string> teamLines = Lines(single);
  const std::size_t rowLine = LineStarting(single, "Name\tTeam\tYear\tPos 1") + 2;
  // Here the cut goes through a player row, after 40 characters. The line still ends properly, so
  // the missing fields are what gives it away.
  EXPECT_EQ(ParseTeamText(Joined(teamLines, rowLine) + teamLines[rowLine].substr(0, 40) + "\r\n").refusal->reason,
            "A FIELD IS MISSING");
}

// A team file whose rows would be dropped, shifted or cut without a word: each is refused
// at its line and field, and the folder stays as it was. A second batting row of a
// pitcher's name shares the first one's pitching row and is taken.
TEST_F(TextImportTest, RefusesRowsThatWouldBeLostShiftedOrCutAtTheirLine) {
  const std::string text = FormatTeamText(*CachedTeam(0), kHistoricalStatistics);
  const std::vector<std::string> lines = Lines(text);
  const std::size_t firstRow = LineStarting(text, "Name\tTeam\tYear\tPos 1") + 2;
  std::size_t rows = 0;
  while (!lines[firstRow + rows].empty()) ++rows;
  // Leaves room for the last case, which adds one batting row and must still be within the limit
  // of 40. With 25 rows, the case of the 41st row adds 16 copies, and the refusal falls on the row
  // at firstRow + 40.
  ASSERT_LT(rows, 40u);
  const std::size_t pitchingRow = LineStarting(text, "Name\tTeam\tThrows") + 2;
  // The name cell up to the first TAB. It leads to the rows of the same pitcher in the batting and
  // fielding tables.
  const std::string pitcher = lines[pitchingRow].substr(0, lines[pitchingRow].find('\t'));
  const std::size_t pitcherRow = LineStarting(text, pitcher + "\t", firstRow);
  // The search starts at the heading of the fielding table. From the top it would stop at the
  // pitcher's batting row.
  const std::size_t fieldingRow = LineStarting(text, pitcher + "\t", LineStarting(text, "Name\tTeam\tYear \tPos"));
  std::size_t lastRow = lines.size() - 1;
  while (lines[lastRow].empty()) --lastRow;
  // A row has one field more than it has TABs, so this is also the 1-based number of its last
  // field.
  const std::size_t fields = std::count(lines[lastRow].begin(), lines[lastRow].end(), '\t') + 1;

  using Edit = std::function<std::vector<std::string>(std::vector<std::string>)>;
  const auto insert = [](std::size_t at, std::vector<std::string> added) {
    // Position and added lines are captured by copy, because the edit runs later, when the
    // arguments of the outer call are gone.
    return [=](std::vector<std::string> l) {
      l.insert(l.begin() + static_cast<std::ptrdiff_t>(at), added.begin(), added.end());
      return l;
    };
  };
  // Extra values are reported behind the last proper field, not where they were put in. A batting
  // row has 66 fields, so a value inserted after the 59th TAB is refused as field 67. In the same
  // way a pitching row of 64 fields is refused at 65, and the rotation line, a name and five
  // values, at 7.
  struct Case {
    const char* what;
    Edit edit;
    // The line is where the refusal must point, which can differ from the line that was edited. A
    // pitcher without a pitching row is reported at his batting row.
    std::size_t line;  // 0-based; the file is taken when the reason is empty
    int field;
    std::string reason;
    // A last value of 12 cut to 1 is still a valid number, so the absent line end is the one sign
    // that something is lost.
    bool cut = false;  // the file ends without its last line end
  } const cases[] = {
      {"last name led by a blank", [&](auto l) { l[firstRow + 3].insert(0, " "); return l; }, firstRow + 3, 1,
       "THE ROW BEGINS WITH A BLANK"},
      {"row without a last name", [&](auto l) { l[firstRow + 3].erase(0, l[firstRow + 3].find(',')); return l; },
       firstRow + 3, 1, "THE ROW HAS NO LAST NAME"},
      {"empty line between rows", insert(firstRow + 3, {""}), firstRow + 3, 0, "AN EMPTY LINE INSIDE THE TABLE"},
      {"extra value before Late&Close", [&](auto l) { l[firstRow + 1].insert(AfterTabs(l[firstRow + 1], 59), "5\t"); return l; },
       firstRow + 1, 67, "A FIELD TOO MANY"},
      {"extra value in a pitching row", [&](auto l) { l[pitchingRow] += "\t7"; return l; }, pitchingRow, 65,
       "A FIELD TOO MANY"},
      {"extra value in a role line", [&](auto l) { l[1] += "3\t"; return l; }, 1, 7, "A FIELD TOO MANY"},
      {"a 41st player row", insert(firstRow + rows, std::vector<std::string>(41 - rows, lines[firstRow + 1])),
       firstRow + 40, 0, "MORE THAN 40 ROWS"},
      {"a pitcher without his pitching row",
       [&](auto l) { l.erase(l.begin() + static_cast<std::ptrdiff_t>(pitchingRow)); return l; }, pitcherRow, 1,
       "THE PITCHER HAS NO PITCHING ROW"},
      {"the file cut inside its last value (12 cut to 1)",
       [&](auto l) { l.resize(lastRow + 1); l.back().resize(AfterTabs(l.back(), fields - 1)); l.back() += "1"; return l; },
       lastRow, static_cast<int>(fields), "THE FILE ENDS INSIDE THIS LINE", true},
      {"a pitcher's name twice",
       [&](auto l) {
         // The later insertion comes first. Done the other way round, the new batting row would
         // push the fielding table down by one and fieldingRow would point to the wrong line.
         l.insert(l.begin() + static_cast<std::ptrdiff_t>(fieldingRow), lines[fieldingRow]);
         l.insert(l.begin() + static_cast<std::ptrdiff_t>(firstRow + rows), lines[pitcherRow]);
         return l;
       },
       0, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The largest insertion adds fewer than 41 lines, so this count never cuts an edited text
    // short.
    std::string edited = Joined(c.edit(lines), lines.size() + 41);
    // Removes the CR LF of the last line and nothing else.
    if (c.cut) edited.resize(edited.size() - 2);
    ASSERT_TRUE(WriteRecordFile("team.txt", edited.data(), edited.size()));
    // Taken after the input file is written, since that file differs from case to case.
    const auto before = Tree();
    const ImportOutcome outcome = ImportTeamText("team.txt");
    if (c.reason.empty()) {
      EXPECT_TRUE(outcome.imported) << outcome.notice[1] << " " << outcome.notice[2];
      // A file that is taken adds a team file, so the checks for an unchanged folder do not apply
      // to it.
      continue;
    }
    EXPECT_FALSE(outcome.imported);
    // Field 0 stands for a fault of the line as a whole, and the notice then names no field.
    const std::string where = "LINE " + std::to_string(c.line + 1) + (c.field > 0 ? ", FIELD " + std::to_string(c.field) : "");
    EXPECT_EQ(outcome.notice[1], where);
    EXPECT_EQ(outcome.notice[2], c.reason);
    // Comparing inside EXPECT_TRUE keeps a failure from printing the bytes of the whole folder.
    EXPECT_TRUE(Tree() == before);
  }
}

TEST_F(TextImportTest, ACutTeamFileIsRefusedAtTheLineWhereItStops) {
  const std::string text = FormatTeamText(*CachedTeam(0), kHistoricalStatistics);
  const std::string cut = text.substr(0, text.find("Name\tTeam\tThrows"));
  ASSERT_TRUE(WriteRecordFile("cut.txt", cut.data(), cut.size()));
  // Goes through the general entry point, so the kind of file must be recognised from a text
  // without its later tables.
  const ImportOutcome outcome = ImportFile("cut.txt");
  EXPECT_FALSE(outcome.imported);
  // The number of line ends equals the 1-based number of the last line present. There is no field
  // to name, because the file stops between lines.
  EXPECT_EQ(outcome.notice[1], "LINE " + std::to_string(std::count(cut.begin(), cut.end(), '\n')));
  EXPECT_EQ(outcome.notice[2], "FILE ENDS BEFORE PITCHING TABLE");
}

TEST_F(TextImportTest, KeepsOrClearsThePlayerIndexByTheTablesRule) {
  // Batters keep 0 to 1919 at both ends, and 1920 or -1 is replaced by 65535, the value for no
  // index. Pitchers follow a different rule that is not one single range: 15 and 55 stay, while 16
  // and 56 are replaced. Index 16 appears for both kinds because just the batter keeps it.
  struct Case {
    bool pitcher;
    int32_t index, kept;
  } const cases[] = {
      {false, 65535, 65535}, {false, 0, 0},       {false, 1919, 1919}, {false, 1920, 65535},
      {false, 16, 16},       {true, 15, 15},       {true, 16, 65535},   {true, 55, 55},
      {true, 56, 65535},     {true, 1920, 65535}, {false, -1, 65535},
  };
  for (const Case& c : cases) {
    // A copy, so the changed position and index do not reach the cached team or the next case.
    auto team = std::make_unique<TeamRecord>(*CachedTeam(0));
    PlayerRecord& p = team->historicalBlock().players[0];
    // The position must be set before the export, because it decides whether the player gets a
    // pitching row and which index rule applies.
    p.position1 = c.pitcher ? kPitcher : kCatcher;
    p.playerIndex.set(c.index);
    const ParsedTeams parsed = ParseTeamText(FormatTeamText(*team, kHistoricalStatistics));
    ASSERT_FALSE(parsed.refusal);
    EXPECT_EQ(parsed.teams[0]->historicalBlock().players[0].playerIndex.get(), c.kept) << c.index;
  }
}

TEST_F(TextImportTest, SingleTeamTakesAFreeStemOutsideEveryLeagueAndLeavesTheUniverseAlone) {
  const TeamRecord& source = *CachedTeam(0);
  const std::string text = FormatTeamText(source, kSeasonStatistics);
  ASSERT_TRUE(WriteRecordFile("team.txt", text.data(), text.size()));
  // Copies the record itself. A kept pointer would be compared with itself below and could not
  // show a change.
  const auto before = std::make_unique<UniverseRecord>(*CurrentUniverse);

  const ImportOutcome first = ImportTeamText("team.txt");
  // The same file is imported a second time while the first result is still in the folder. The
  // second import must pick another file name instead of overwriting it.
  const ImportOutcome second = ImportTeamText("team.txt");
  ASSERT_TRUE(first.imported) << first.notice[0] << first.notice[1] << first.notice[2];
  ASSERT_TRUE(second.imported);
  ASSERT_EQ(first.written.size(), 1u);
  EXPECT_NE(first.written, second.written);
  EXPECT_EQ(std::memcmp(before.get(), CurrentUniverse, sizeof(UniverseRecord)), 0);

  auto imported = std::make_unique<TeamRecord>();
  ASSERT_TRUE(ReadRecordFile(first.written[0], *imported));
  // The text still carries the source team's code, league and division. They are replaced on
  // import, since the new team stands outside the leagues and could otherwise share a code with
  // the original.
  EXPECT_EQ(imported->header.teamCode, kNoTeamCode);
  EXPECT_EQ(imported->header.leagueIndex, 255);
  EXPECT_EQ(imported->header.divisionIndex, 255);
  EXPECT_EQ(FieldString(imported->header.teamName), FieldString(source.header.teamName));
  // The code is repeated in the player records, so it has to be replaced in the other blocks as
  // well as in the historical one.
  for (const PlayerBlock& block : imported->blocks)
    for (const PlayerRecord& p : block.players)
      if (IsSlotInUse(p)) {
        EXPECT_EQ(p.teamCode, kNoTeamCode);
      }
}

TEST_F(TextImportTest, UniverseGoesIntoTheNextNumberedFolderAndARefusedOneWritesNothing) {
  const std::string text = FormatUniverseText(*CurrentUniverse, Slots(), kHistoricalStatistics);
  ASSERT_TRUE(WriteRecordFile("u.txt", text.data(), text.size()));
  const std::string bad = Edited(text, 1, 5, "12");
  ASSERT_TRUE(WriteRecordFile("bad.txt", bad.data(), bad.size()));

  // Both input files are already there, so any difference afterwards comes from the refused
  // import.
  const auto tree = Tree();
  const ImportOutcome refused = ImportUniverseText("bad.txt");
  EXPECT_FALSE(refused.imported);
  EXPECT_EQ(refused.notice[0], "CANNOT IMPORT BAD.TXT");
  EXPECT_EQ(refused.notice[1], "LINE 2, FIELD 6");
  EXPECT_EQ(refused.notice[2], "VALUE OUT OF RANGE");
  EXPECT_EQ(Tree(), tree);

  const ImportOutcome outcome = ImportUniverseText("u.txt");
  ASSERT_TRUE(outcome.imported) << outcome.notice[0] << outcome.notice[1] << outcome.notice[2];
  auto universe = std::make_unique<UniverseRecord>();
  ASSERT_TRUE(ReadUniverseFileAt("teams40\\0\\0.m40", *universe));
  // The record must name the folder it now lies in, not the folder name carried by the text.
  EXPECT_EQ(FieldString(universe->universeFolder), "0");
  const std::vector<const TeamRecord*> slots = Slots();
  // One universe file and a team file for each filled slot; empty slots write nothing.
  EXPECT_EQ(outcome.written.size(),
            1u + static_cast<std::size_t>(std::count_if(slots.begin(), slots.end(), [](auto* t) { return t != nullptr; })));
}

TEST_F(TextImportTest, UniverseImportStopsWhenNoNumberedFolderIsFree) {
  const std::string text = SmallUniverseText();
  ASSERT_TRUE(WriteRecordFile("u.txt", text.data(), text.size()));
  // The last number is included, so no number is left that the import could take.
  for (int n = 0; n <= kLastUniverseFolderNumber; ++n) fs::create_directories("teams40/" + std::to_string(n));
  const auto tree = Tree();
  const ImportOutcome outcome = ImportUniverseText("u.txt");
  // The text itself is valid, so the refusal can come from the folders alone, and it must happen
  // before anything is written.
  EXPECT_FALSE(outcome.imported);
  EXPECT_EQ(outcome.notice[2], "UNIVERSE FOLDER");
  EXPECT_EQ(Tree(), tree);
}

}  // namespace
}  // namespace vexo::testing
