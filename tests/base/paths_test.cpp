/*
 * Checks how backslashed paths in any letter case become names on disk, how names are validated
 * and matched, and how folders are searched, made and removed. Tests that touch the disk work in a
 * temporary folder, where Touch puts entries straight through the standard library with their
 * exact case, and the path functions must then find them. Kept folder listings, the running search
 * and the ambiguity report carry over from call to call, so the order of steps matters. The tests
 * with twin names need a file system that tells case apart.
 */
#include "main/base/paths.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/temp_folder.h"
#include "main/base/record_file.h"
#include "main/base/save_transaction.h"

namespace vexo {
namespace {

namespace fs = std::filesystem;
using testing::TempWorkingFolder;

// Bypasses HostPath and the file layer, so the name keeps its given case and the change looks like
// one made by another program.
void Touch(const fs::path& path) {
  // A bare file name has an empty parent path, so "." stands in for it.
  fs::create_directories(path.parent_path().empty() ? "." : path.parent_path());
  std::ofstream(path) << "x";
}

TEST(HostPathTest, FindsEachComponentWithoutRegardToCase) {
  TempWorkingFolder folder;
  Touch("Teams40/MyUni/MyUni.M40");
  EXPECT_EQ(HostPath("teams40\\myuni\\MYUNI.m40"), "Teams40/MyUni/MyUni.M40");
  EXPECT_EQ(HostPath("TEAMS40\\MYUNI\\"), "Teams40/MyUni/");
}

TEST(HostPathTest, NewComponentsAreLowerCase) {
  TempWorkingFolder folder;
  Touch("Teams40/keep.txt");
  EXPECT_EQ(HostPath("TEAMS40\\NewUni\\NewUni.M40"), "Teams40/newuni/newuni.m40");
}

// Record is a free function with no test object to write to, so the names gather at namespace
// scope and have to be cleared before a recording.
std::vector<std::string> reported;
void Record(const std::string& path) { reported.push_back(path); }

TEST(HostPathTest, NamesThatDifferOnlyInCaseAreRefusedAndReported) {
  TempWorkingFolder folder;
  Touch("teams40/classic/CLASSIC.M40");
  Touch("teams40/classic/classic.m40");
  Touch("Game40/a");
  Touch("game40/b");
  reported.clear();
  {
    ScopedAmbiguousNameReport recording(&Record);
    for (const char* refused : {"teams40\\classic\\classic.m40", "TEAMS40\\CLASSIC\\CLASSIC.M40", "GAME40\\new.t40"})
      EXPECT_EQ(HostPath(refused), "") << refused;
    // An ambiguous folder makes a search come back empty, and it is reported just as a refused
    // HostPath is.
    EXPECT_TRUE(FindFileNames("game40\\*.*").empty());
    // Twins block only their own name: a new file beside them still resolves, in lower case.
    EXPECT_EQ(HostPath("Teams40\\Classic\\Other.t40"), "teams40/classic/other.t40");
  }
  // Four refused calls give four reports. Each holds the folders as found on disk and then the
  // ambiguous component as it was asked for, which is why TEAMS40\CLASSIC comes back in lower case
  // but CLASSIC.M40 does not. Resolution stops at that component, so new.t40 is absent after
  // GAME40.
  EXPECT_EQ(reported, (std::vector<std::string>{"teams40/classic/classic.m40", "teams40/classic/CLASSIC.M40",
                                                "GAME40", "game40"}));
}

// A folder left alone for long keeps its listing between lookups; entries made,
// renamed or removed afterwards are still seen by the next lookup.
TEST(HostPathTest, LookupsSeeEveryChangeAfterAListingWasKept) {
  TempWorkingFolder folder;
  Touch("old/Alpha.T40");
  // Dates the folder an hour back so that it counts as long unchanged. Adding, renaming or
  // removing an entry moves the folder's time forward again.
  const auto leftAlone = [] { fs::last_write_time("old", fs::file_time_type::clock::now() - std::chrono::hours(1)); };
  leftAlone();
  EXPECT_EQ(HostPath("old\\alpha.t40"), "old/Alpha.T40");
  Touch("old/ALPHA.t40");
  {
    ScopedAmbiguousNameReport unreported(nullptr);
    EXPECT_EQ(HostPath("old\\alpha.t40"), "");
  }
  fs::remove("old/ALPHA.t40");
  leftAlone();
  EXPECT_EQ(HostPath("old\\alpha.t40"), "old/Alpha.T40");
  fs::rename("old/Alpha.T40", "old/Beta.T40");
  // A result does not prove that the file exists: once Alpha.T40 is renamed, the old name resolves
  // as a new one, in lower case.
  EXPECT_EQ(HostPath("old\\alpha.t40"), "old/alpha.t40");
  EXPECT_EQ(HostPath("old\\beta.t40"), "old/Beta.T40");
}

// Files the file layer writes, renames and removes in a folder whose listing is kept
// are looked up as they now are, within a save and after it, and another program's
// entry made afterwards still shows.
TEST(HostPathTest, LookupsSeeTheFileLayersOwnChanges) {
  TempWorkingFolder folder;
  Touch("old/Alpha.T40");
  fs::last_write_time("old", fs::file_time_type::clock::now() - std::chrono::hours(1));
  EXPECT_EQ(HostPath("old\\alpha.t40"), "old/Alpha.T40");
  const char bytes[] = "record";
  ASSERT_TRUE(WriteRecordFile("old\\BETA.T40", bytes));
  EXPECT_EQ(HostPath("OLD\\Beta.t40"), "old/beta.t40");
  // The source is found in its mixed case, while the target, being new, is created in lower case.
  ASSERT_TRUE(RenameFile("old\\ALPHA.t40", "old\\Gamma.t40"));
  EXPECT_EQ(HostPath("old\\GAMMA.T40"), "old/gamma.t40");
  EXPECT_FALSE(FileExists("old\\alpha.t40"));
  {
    SaveTransaction save;
    ASSERT_TRUE(WriteRecordFile("old\\delta.t40", bytes));
    ASSERT_TRUE(DeleteFile("old\\gamma.t40"));
    // Until Commit, a search shows the folder as it was before the save: delta is not listed yet
    // and gamma still is.
    EXPECT_EQ(FindFileNames("old\\*.*"), (std::vector<std::string>{"beta.t40", "gamma.t40"}));
    ASSERT_TRUE(save.Commit());
  }
  EXPECT_EQ(FindFileNames("old\\*.*"), (std::vector<std::string>{"beta.t40", "delta.t40"}));
  ASSERT_TRUE(DeleteFile("OLD\\DELTA.T40"));
  EXPECT_EQ(FindFileNames("old\\*.*"), (std::vector<std::string>{"beta.t40"}));
  // Made behind the file layer's back, this twin of beta.t40 must turn the next lookup into a
  // refusal.
  Touch("old/Beta.T40");
  ScopedAmbiguousNameReport unreported(nullptr);
  EXPECT_EQ(HostPath("old\\beta.t40"), "");
}

TEST(HostPathTest, AbsolutePathsStayAbsolute) {
  TempWorkingFolder folder;
  Touch("Port40/Portrait.40");
  std::string root = folder.path().string() + "/";
  EXPECT_EQ(HostPath(root + "port40\\portrait.40"), root + "Port40/Portrait.40");
}

// The limit is eight characters: GM_Univ1 just fits and ninechars does not. Dots, separators,
// spaces and bytes outside ASCII are refused, which also keeps a name from leading to another
// folder.
TEST(FileNameTest, AcceptsOnlyShortPlainNames) {
  struct Case {
    const char* name;
    bool valid;
  } cases[] = {
      {"a", true},         {"GM_Univ1", true},  {"my-team", true},  {"3rivers", true},
      {"", false},         {"ninechars", false}, {"..", false},     {"a/b", false},
      {"a\\b", false},     {"a.b", false},       {"a b", false},    {"\xe9t\xe9", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsValidFileName(c.name), c.valid) << c.name;
}

TEST(FileNameTest, FieldIsBoundedByItsWidth) {
  char full[9];
  std::fill(std::begin(full), std::end(full), 'a');  // no NUL: nine characters
  EXPECT_EQ(NameFromField(full), std::nullopt);
  char field[15] = "cubs";
  field[10] = 'z';  // bytes after the NUL do not count
  EXPECT_EQ(NameFromField(field), "cubs");
  // Eight letters and the NUL fill all nine bytes, the longest name that such a field can yield.
  char stem[9] = {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 0};
  EXPECT_EQ(NameFromField(stem), "abcdefgh");
}

// "*.*" matches even a name without a dot, but in "*.t40" the dot must be present, so t40 fails. A
// "?" takes exactly one character: game.7 matches "game.?" and game.12 does not.
TEST(WildcardTest, MatchesLikeTheGamesFolderSearches) {
  struct Case {
    const char* pattern;
    const char* name;
    bool match;
  } cases[] = {
      {"*.cfg", "fenway.cfg", true}, {"*.cfg", "FENWAY.CFG", true}, {"*.cfg", "fenway.cfgx", false},
      {"*.*", "noext", true},        {"*", "a.b", true},            {"game.?", "game.7", true},
      {"game.?", "game.12", false},  {"*.t40", "t40", false},       {"a*b*c", "aXbYc", true},
  };
  for (const Case& c : cases) EXPECT_EQ(MatchesWildcard(c.pattern, c.name), c.match) << c.pattern << " " << c.name;
}

TEST(FileSearchTest, ListsMatchingNamesInOrderThenReportsTheEnd) {
  TempWorkingFolder folder;
  // .x.cfg fits the pattern too, yet it must not be listed, because its name begins with a dot.
  for (const char* name : {"sdms40/b.CFG", "sdms40/A.cfg", "sdms40/c.txt", "sdms40/.x.cfg"}) Touch(name);
  std::string name;
  ASSERT_EQ(FindFirstFileName("SDMS40\\*.cfg", name), 0);
  EXPECT_EQ(name, "A.cfg");
  ASSERT_EQ(FindNextFileName(name), 0);
  EXPECT_EQ(name, "b.CFG");
  // 0 means that a name was delivered and 1 that none is left; an ended search and a missing
  // folder give 1 as well.
  EXPECT_EQ(FindNextFileName(name), 1);
  EndFileSearch();
  EXPECT_EQ(FindNextFileName(name), 1);
  EXPECT_EQ(FindFirstFileName("missing\\*.*", name), 1);
}

TEST(FileSearchTest, ListsWithoutRegardToCaseAndTwinsInByteOrder) {
  TempWorkingFolder folder;
  for (const char* name : {"u/beta", "u/Alpha", "u/GAMMA", "u/alpha2", "u/_x", "u/Zed", "u/zed"}) Touch(name);
  // "_" (0x5F) comes before "a" (0x61), so letters are compared in lower case; in upper case it
  // would follow "Z" (0x5A). Zed and zed then tie, and their bytes decide. Unlike a lookup by
  // name, a search lists both twins.
  EXPECT_EQ(FindFileNames("u\\*"), (std::vector<std::string>{"_x", "Alpha", "alpha2", "beta", "GAMMA", "Zed", "zed"}));
}

TEST(FolderTest, CreatesLowerCaseAndFindsAnyCase) {
  TempWorkingFolder folder;
  ASSERT_TRUE(CreateFolder("Teams40"));
  EXPECT_TRUE(fs::is_directory("teams40"));
  EXPECT_TRUE(FolderExists("TEAMS40"));
  EXPECT_TRUE(CreateFolder("TEAMS40"));  // exists already
  EXPECT_FALSE(FolderExists("teams41"));
}

TEST(FolderTest, RemovesFilesAndFolderButNothingBeyondALink) {
  TempWorkingFolder folder;
  Touch("teams40/u1/u1.m40");
  Touch("teams40/u1/a.t40");
  Touch("outside/keep.t40");
  // A link inside a removed folder goes as an entry of its own, and its target keeps its files.
  fs::create_symlink(fs::absolute("outside"), "teams40/u1/link");
  fs::create_symlink(fs::absolute("outside"), "teams40/linked");
  EXPECT_TRUE(RemoveFolder("TEAMS40\\U1"));
  EXPECT_FALSE(fs::exists("teams40/u1"));
  EXPECT_FALSE(RemoveFolder("teams40\\linked"));  // a link to a folder is not emptied
  EXPECT_TRUE(fs::exists("outside/keep.t40"));
  EXPECT_TRUE(RemoveFolder("teams40\\none"));  // nothing there to remove
  Touch("teams40/u2/sub/x");
  EXPECT_FALSE(RemoveFolder("teams40\\u2"));  // subfolders are not descended into
  EXPECT_TRUE(fs::exists("teams40/u2/sub/x"));
}

}  // namespace
}  // namespace vexo
