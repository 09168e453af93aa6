// The built vexosim on files of the older families made here: each imports into exactly
// the files it should and nothing outside "teams40", a provider season plays to a
// champion, and a damaged copy of each writes nothing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "admin/import/old_files.h"
#include "admin/import/provider_file.h"
#include "main/admin/import/older_edition.h"
#include "main/base/record_file.h"
#include "tools/data_root_fixture.h"

namespace vexo::testing {
namespace {

// Runs the built program as a child process and judges it by its exit code, its printed text and
// the bytes it leaves on disk. Each test works in "work", a folder below the fixture's own, while
// both output streams go to the parent folder, so the snapshots taken of the working folder don't
// see them. A test writes its input files first, takes a snapshot, runs an import and then
// compares. Every run overwrites the output of the one before, so text must be checked before the
// next command. A run that doesn't exit normally yields -1, which no test accepts.
int Vexosim(const std::string& arguments) {
  const std::string program = std::string(VEXO_BUILD_DIR) + "/tools/vexosim/vexosim";
  const int status = std::system((program + " " + arguments + " > ../out.txt 2> ../err.txt").c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A file that can't be opened reads as an empty string, the same as an empty file, so callers
// can't tell the two apart.
std::string Read(const std::string& name) {
  std::stringstream text;
  text << std::ifstream(name, std::ios::binary).rdbuf();
  return text.str();
}

std::string Output() { return Read("../out.txt") + Read("../err.txt"); }

// Keys are relative to the working folder, so they compare directly with literals such as
// "teams40/0/0.m40". Folders are listed too, with digest 0: a new folder shows up, but an existing
// one doesn't count as changed when its contents do.
std::map<std::string, std::size_t> Tree() {
  std::map<std::string, std::size_t> files;
  for (const auto& entry : fs::recursive_directory_iterator(fs::current_path()))
    files[fs::relative(entry.path()).string()] = entry.is_regular_file() ? std::hash<std::string>{}(Read(entry.path())) : 0;
  return files;
}

// The paths that are new or changed since `before`.
std::set<std::string> Added(const std::map<std::string, std::size_t>& before) {
  // Walks only the present tree, so a deleted path isn't reported, nor is a file rewritten with
  // the same bytes.
  std::set<std::string> added;
  for (const auto& [path, digest] : Tree()) {
    const auto it = before.find(path);
    if (it == before.end() || it->second != digest) added.insert(path);
  }
  return added;
}

class VexosimOlderTest : public ::testing::Test {
 protected:
  DataRootWorkingFolder folder_;
  // Needs the folder change before the set-up, because the program works on the current folder and
  // its output is redirected to "..".
  void SetUp() override {
    fs::create_directory("work");
    fs::current_path("work");
    ASSERT_EQ(Vexosim("setup CLASSIC"), 0) << Output();
    fs::create_directory("old");
  }
  // Leaves "work" before folder_ is destroyed, which happens after this call.
  void TearDown() override { fs::current_path(folder_.path()); }

  // A single team written under the stem of the universe's stem entry that took it, the
  // universe's files changed with that entry and nothing else.
  static void ExpectSingleTeam(const std::set<std::string>& added) {
    std::set<std::string> teams, others;
    for (const std::string& path : added) (path.ends_with(".t40") ? teams : others).insert(path);
    // A fatal failure here returns from this helper only; a calling loop goes on to its next file.
    ASSERT_EQ(teams.size(), 1u);
    EXPECT_TRUE(others == std::set<std::string>{"teams40/classic/classic.m40"} ||
                others == (std::set<std::string>{"teams40/classic/classic.c40", "teams40/classic/classic.m40"}));
    const std::string stem = fs::path(*teams.begin()).stem().string();
    TeamRecord team{};
    ASSERT_TRUE(ReadRecordFile(*teams.begin(), team));
    // The stem is also the index of the entry: a team written as "7.t40" must carry "7" in its
    // header and in teamStems[7]. A stem that doesn't start with a number makes std::stoi throw,
    // which fails the test.
    EXPECT_EQ(FieldString(team.header.fileStem), stem);
    // The header and every player must hold 255, not the 4 that was passed when the input was
    // built.
    EXPECT_EQ(team.header.teamCode, 255);
    for (const PlayerBlock& block : team.blocks)
      for (const PlayerRecord& p : block.players) ASSERT_EQ(p.teamCode, 255);
    UniverseRecord universe{};
    ASSERT_TRUE(ReadRecordFile("teams40/classic/classic.m40", universe));
    EXPECT_EQ(FieldString(universe.teamStems[std::stoi(stem)]), stem);
  }
};

TEST_F(VexosimOlderTest, EachOlderTeamFormatTakesAStemEntryOfTheLoadedUniverse) {
  const Bytes team30 = Team30("GULLS", "gulls", 4);
  const Bytes team35 = RecordAsBytes(*ConvertOlderTeam(team30, Edition::kThird, 4));
  // The option text ends in a space because it is joined straight to the file name, giving "import
  // --class 2 old/d.rec". The other three files are imported without a class.
  const std::vector<std::pair<std::string, std::string>> files = {
      {"old/a.T30", ""}, {"old/b.t35", ""}, {"old/c.T35", ""}, {"old/d.rec", "--class 2 "}};
  WriteFile("old/a.T30", team30);
  WriteFile("old/b.t35", team35);
  WriteFile("old/c.T35", team35);
  WriteFile("old/d.rec", RecordAsBytes(*MakeOldTeam("GULLS")));
  for (const auto& [file, option] : files) {
    // Taken anew for each file, since the imports pile up in one universe and earlier teams must
    // not count as added.
    const auto before = Tree();
    ASSERT_EQ(Vexosim("import " + option + file), 0) << file << Output();
    ExpectSingleTeam(Added(before));
  }
}

TEST_F(VexosimOlderTest, EachOlderUniverseFormatWritesItsFolderAndNothingElse) {
  fs::create_directory("teams40/oldlg");  // the third edition's name is taken: the next number
  WriteFile("old/league.M30", Universe30("OLDLG", {"gulls", "hawks"}));
  WriteFile("old/gulls.t30", Team30("GULLS", "gulls", 0));
  WriteFile("old/hawks.T30", Team30("HAWKS", "hawks", 1));
  fs::create_directory("new");
  auto universe35 = ConvertOlderUniverse(Universe30("NEWLG", {"gulls"}), Edition::kThird);
  SetNameField(universe35->universeFolder, "NEWLG");
  WriteFile("new/league.m35", RecordAsBytes(*universe35));
  WriteFile("new/gulls.t35", RecordAsBytes(*ConvertOlderTeam(Team30("GULLS", "gulls", 0), Edition::kThird, 0)));
  fs::create_directory("v20");
  OldUniverse old{};
  // Copies five letters without a terminator; the zeroed structure supplies the bytes after them.
  std::memcpy(old.displayName, "V20LG", 5);
  std::memcpy(old.stems[0], "crows", 5);
  std::memcpy(old.leagues[0].stems[0], "crows", 5);
  WriteFile("v20/league.u20", RecordAsBytes(old));
  WriteFile("v20/crows.V20", RecordAsBytes(*MakeOldTeam("CROWS")));

  // The sets are compared whole, so each new folder is listed beside its files, and a change to
  // the classic universe would fail the case. In the first case the universe file takes the
  // folder's number, "0/0.m40", while the teams keep their stems.
  struct Case {
    std::string command;
    std::set<std::string> files;
  } cases[] = {
      {"import old/league.M30", {"teams40/0", "teams40/0/0.m40", "teams40/0/gulls.t40", "teams40/0/hawks.t40"}},
      {"import new/league.m35", {"teams40/newlg", "teams40/newlg/newlg.m40", "teams40/newlg/gulls.t40"}},
      {"import --class 3 v20/league.u20", {"teams40/v20lg", "teams40/v20lg/v20lg.m40", "teams40/v20lg/crows.t40"}},
  };
  for (const Case& c : cases) {
    const auto before = Tree();
    ASSERT_EQ(Vexosim(c.command), 0) << c.command << Output();
    EXPECT_EQ(Added(before), c.files) << c.command;
  }
  ASSERT_EQ(Vexosim("select 0"), 0) << Output();
}

TEST_F(VexosimOlderTest, OlderUniverseNamingRedSoxPlaysASeason) {
  WriteFile("old/league.m30", Universe30("OLDLG", {"red_sox", "hawks"}));
  WriteFile("old/red_sox.t30", Team30("RED SOX", "red_sox", 0));
  WriteFile("old/hawks.t30", Team30("HAWKS", "hawks", 1));
  ASSERT_EQ(Vexosim("import old/league.m30"), 0) << Output();
  // The stem keeps its underscore in the printed file name, although the team's name is written
  // with a space.
  EXPECT_NE(Output().find("red_sox.t40"), std::string::npos) << Output();
  ASSERT_EQ(Vexosim("select OLDLG"), 0) << Output();
  ASSERT_EQ(Vexosim("new-season --seed 3"), 0) << Output();
  ASSERT_EQ(Vexosim("season --seed 3"), 0) << Output();
  EXPECT_NE(Output().find("champion: "), std::string::npos) << Output();
}

TEST_F(VexosimOlderTest, ProviderSeasonBecomesAUniverseThatPlaysToAChampion) {
  // The temporary stream closes at the end of this statement, so the whole file is on disk before
  // the import reads it.
  std::ofstream("season.txt", std::ios::binary) << ProviderSeason();
  ASSERT_EQ(Vexosim("import --class 4 season.txt"), 0) << Output();
  // The program prints backslashes in this path, while the file itself is opened below with
  // forward slashes.
  EXPECT_NE(Output().find("teams40\\0\\0.m40"), std::string::npos) << Output();
  TeamRecord boston{};
  ASSERT_TRUE(ReadRecordFile("teams40/0/1.t40", boston));
  const PlayerRecord& ortvale = boston.historicalBlock().players[0];
  EXPECT_EQ(FieldString(ortvale.lastName), "Ortvale");
  EXPECT_EQ(FieldString(ortvale.firstName), "J.");
  EXPECT_EQ(ortvale.atBats.get(kBothSplits), 500u);
  ASSERT_EQ(Vexosim("select 0"), 0) << Output();
  ASSERT_EQ(Vexosim("new-season --seed 3"), 0) << Output();
  ASSERT_EQ(Vexosim("season --seed 3"), 0) << Output();
  EXPECT_NE(Output().find("champion: "), std::string::npos) << Output();
}

TEST_F(VexosimOlderTest, DamagedFilesOfEveryFormatWriteNothing) {
  // Drops just the last byte, the smallest possible shortfall; the input must not be empty.
  auto cut = [](Bytes b) { return Bytes(b.begin(), b.end() - 1); };
  WriteFile("old/a.T30", cut(Team30("GULLS", "gulls", 4)));
  WriteFile("old/b.t35", Bytes(84943, 0));
  WriteFile("old/c.m30", cut(Universe30("OLDLG", {"gulls"})));
  WriteFile("old/d.M35", Bytes(58521, 0));
  WriteFile("old/e.rec", cut(RecordAsBytes(*MakeOldTeam("GULLS"))));
  WriteFile("old/f.unv", Bytes(59770, 0));
  WriteFile("old/h.M30", Bytes(kUniverse30Size, 0x5A));  // the right size, junk
  WriteFile("old/i.m35", Bytes(kUniverse35Size, 0x5A));
  const std::string season = ProviderSeason();
  std::ofstream("old/g.txt", std::ios::binary) << season.substr(0, season.size() - 100);
  // Taken once the damaged files are in place, so that they belong to the expected tree. One
  // snapshot serves all the commands, as none may change anything.
  const auto before = Tree();
  // Exactly 1 is expected, so a crash, which gives another code, doesn't pass as a refusal.
  for (const char* command : {"import old/a.T30", "import old/b.t35", "import old/c.m30", "import old/d.M35",
                              "import --class 2 old/e.rec", "import --class 3 old/f.unv", "import --class 4 old/g.txt",
                              "import old/h.M30", "import old/i.m35"})
    EXPECT_EQ(Vexosim(command), 1) << command << Output();
  // Comparing the whole maps also catches a removed file, which Added would miss.
  EXPECT_TRUE(Tree() == before);
}

}  // namespace
}  // namespace vexo::testing
