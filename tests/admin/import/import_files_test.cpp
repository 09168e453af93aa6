// What the import screen's list shows of a prepared folder: which entries it keeps, the
// class of each file by name, size and lines, and the text of a row.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/temp_folder.h"
#include "main/admin/import/import_files.h"
#include "main/admin/import/text_layout.h"
#include "support/files.h"

namespace vexo::testing {
namespace {

namespace fs = std::filesystem;

// The first line is tab-separated and carries kTeamLineWarning, the text that marks a team file;
// the header rows after it have no players under them.
std::string TeamText() {
  return "GULLS\tGUL\tgulls\t0\tCLS\t0\t0\t0\t" + std::string(kTeamLineWarning) +
         "\t\r\nName\tTeam\tYear\tPos 1\tPos 2\r\n\r\nName\tTeam\tThrows\tW\tL\r\n\r\n" + std::string(kFieldingHeader) +
         "\r\n";
}

// The files fall on both sides of the rules: right and wrong sizes, known and unknown extensions,
// upper and lower case. The listing tests depend on the exact set of names, so a file added here
// shifts indexes such as the 9 and 4 used below.
class ImportFilesTest : public ::testing::Test {
 protected:
  TempWorkingFolder folder_;
  // Members initialise in declaration order, so folder_ has to stay above root_. The trailing
  // slash lets tests append a name directly and strip the prefix by its length.
  std::string root_ = folder_.path().string() + "/";

  void SetUp() override {
    WriteFile("universe.txt", std::string(kUniverseTitleLine) + "\r\nX\r\n");
    WriteFile("Team.TXT", TeamText());
    WriteFile("notes.txt", "a shopping list\r\n");
    // Only the first line, without its line break, and it still has to count as a team file.
    WriteFile("cut.txt", TeamText().substr(0, TeamText().find("\r\n")));
    // The bytes are all zero, so only extension and size can decide the class: 84944 bytes make a
    // team, the 100 below do not.
    WriteFile("old.T35", std::string(84944, '\0'));
    WriteFile("small.t35", std::string(100, '\0'));
    WriteFile("league.m30", std::string(58512, '\0'));
    WriteFile("big.M35", std::string(58520, '\0'));
    WriteFile("club.t30", std::string(47743, '\0'));
    WriteFile("picture.bmp", "BM");
    WriteFile("noext", "x");
    // The text and extension are those of a team file, so only the leading dot can keep it out of
    // the list.
    WriteFile(".hidden.txt", TeamText());
    // A folder with an importable extension: it must classify as no file, yet be listed as a
    // folder.
    fs::create_directory("x.txt");
    fs::create_directory("sub.old");
    fs::create_directory("empty");
    WriteFile("sub.old/inner.txt", std::string(kUniverseTitleLine) + "\r\n");
  }
};

TEST_F(ImportFilesTest, ClassifiesFilesByExtensionInAnyCaseSizeAndLines) {
  struct Case {
    const char* name;
    uint8_t importClass;
  } const cases[] = {
      {"universe.txt", kUniverseTextFile}, {"Team.TXT", kTeamTextFile}, {"notes.txt", kOtherFile},
      {"cut.txt", kTeamTextFile},
      {"old.T35", kTeam1996File},          {"small.t35", kOtherFile},   {"league.m30", kUniverse30File},
      {"big.M35", kUniverse1996File},      {"club.t30", kTeam30File},   {"picture.bmp", kOtherFile},
      {"x.txt", kNoFile},                  {"missing.txt", kNoFile},    {"", kNoFile},
  };
  // The empty name is passed as an empty path; adding root_ would test the working folder instead.
  for (const Case& c : cases)
    EXPECT_EQ(ClassifyImportFile(c.name[0] ? root_ + c.name : ""), c.importClass) << c.name;
}

TEST_F(ImportFilesTest, ListsFoldersByTypeAndImportableFilesAndOpensFoldersInPlace) {
  ImportFileList list;
  list.Start(root_);
  std::vector<std::string> shown;
  for (const ImportEntry& e : list.entries()) shown.push_back(e.path.substr(root_.size()));
  // The order is by byte value, so capital T comes before the lower-case names, and folders are
  // mixed in with the files. notes.txt and small.t35 are listed although their class is
  // kOtherFile, while picture.bmp and noext are left out.
  const std::vector<std::string> expected = {"Team.TXT", "big.M35",  "club.t30",  "cut.txt",   "empty/",
                                             "league.m30", "notes.txt", "old.T35", "small.t35", "sub.old/",
                                             "universe.txt", "x.txt/"};
  EXPECT_EQ(shown, expected);

  // Position of sub.old/ in the expected list, counted from 0.
  const std::size_t sub = 9;
  ASSERT_TRUE(list.entries()[sub].folder());
  list.Open(sub);
  EXPECT_EQ(list.entries()[sub].path, root_ + "sub.old/inner.txt");
  EXPECT_EQ(list.entries()[sub].importClass, kUniverseTextFile);
  // One folder row was replaced by the one file inside it, so the count stays at 12.
  EXPECT_EQ(list.entries().size(), expected.size());

  EXPECT_TRUE(list.Open(4));  // the empty folder goes away
  EXPECT_EQ(list.entries().size(), expected.size() - 1);
  // Entries behind the removed folder move down: league.m30 goes from 5 to 4.
  EXPECT_EQ(list.entries()[4].path, root_ + "league.m30");
}

TEST_F(ImportFilesTest, CutsAListingAtItsLimit) {
  fs::create_directory("a");
  WriteFile("a/one.txt", "1");
  WriteFile("a/two.txt", "2");
  // With a/ added, thirteen entries qualify, so a limit of 5 has to cut the list and make Start
  // return false.
  ImportFileList list(5);
  EXPECT_FALSE(list.Start(root_));
  EXPECT_EQ(list.entries().size(), 5u);
  ASSERT_EQ(list.entries()[1].path, root_ + "a/");
  // Opening a/ trades one row for two: 5 - 1 + 2 = 6, one above the limit.
  EXPECT_FALSE(list.Open(1)) << "the opened folder's contents are cut too";
  EXPECT_EQ(list.entries().size(), 5u);
}

// Stands in for a real importer: it reports success and names the path as written without touching
// the file.
ImportOutcome TakenAsImported(std::string_view path) {
  ImportOutcome outcome;
  outcome.imported = true;
  outcome.written.emplace_back(path);
  return outcome;
}

TEST_F(ImportFilesTest, RunsTheImportOfTheFilesClassOrSaysItHasNone) {
  // The size is right, but no importer is installed for the class yet; the same file is accepted
  // at the end of this test.
  const ImportOutcome none = ImportFile(root_ + "old.T35");
  EXPECT_FALSE(none.imported);
  EXPECT_EQ(none.notice[0], "CANNOT IMPORT OLD.T35");
  EXPECT_EQ(ImportFile(root_ + "x.txt").notice[2], "CANNOT BE IMPORTED.");
  // Created here and not in the fixture, since the listing test compares the whole set of names.
  WriteFile("empty.txt", "");
  struct Case {
    const char* name;
    std::string line2, line3;
  } const cases[] = {
      {"empty.txt", "THE FILE IS EMPTY", ""},
      {"notes.txt", "IT HOLDS NO TEAM LINE WARNING", "AND NO UNIVERSE TITLE LINE"},
      {"small.t35", "IT HAS 100 BYTES: A .T35", "FILE HAS EXACTLY 84944."},
      {"picture.bmp", "THIS KIND OF FILE", "CANNOT BE IMPORTED."},
  };
  for (const Case& c : cases) {
    const ImportOutcome refused = ImportFile(root_ + c.name);
    EXPECT_FALSE(refused.imported);
    EXPECT_EQ(refused.notice[1], c.line2) << c.name;
    EXPECT_EQ(refused.notice[2], c.line3) << c.name;
  }
  ScopedImportOfClass taken(kTeam1996File, TakenAsImported);
  EXPECT_TRUE(ImportFile(root_ + "old.T35").imported);
}

// Rows name their entries by the drive whose folder holds them, so a long home folder
// takes no room from the names below it.
TEST(ImportRowTextTest, LabelsShortRowsAndShortensLongOnes) {
  const std::string home = "/home/a-rather-long-user-name/";
  struct Case {
    std::string path;
    uint8_t importClass;
    const char* root;
    int drive;
    const char* row;
  };
  // The drive number counts from 0, so 2 is C, and the root is replaced by the drive. Files of
  // class kOtherFile get no tag and folders end in a backslash. The last path would take 52
  // characters even without its tag; dropping exports and of for an ellipsis leaves 45, with the
  // file name whole.
  const Case cases[] = {
      {home + "u.txt", kUniverseTextFile, home.c_str(), 2, "C:\\u.txt  (UNIVERSE)"},
      {home + "old/t.t35", kTeam1996File, home.c_str(), 2, "C:\\old\\t.t35  (TEAM)"},
      {"/work/n.txt", kOtherFile, "/work/", 3, "D:\\n.txt"},
      {home + "sub/", kNoFile, home.c_str(), 2, "C:\\sub\\"},
      {home, kNoFile, home.c_str(), 2, "C:\\"},
      {"/data/root/exports/of/last/season/by/the/league/office/u.txt", kUniverseTextFile, "/data/root/", 4,
       "E:\\...\\last\\season\\by\\the\\league\\office\\u.txt"},
  };
  for (const Case& c : cases) EXPECT_EQ(ImportRowText({c.path, c.importClass}, c.root, c.drive), c.row) << c.path;
}

}  // namespace
}  // namespace vexo::testing
