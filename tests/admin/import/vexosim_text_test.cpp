// The built vexosim on a copy of the stock universe: a universe exported and imported
// plays a season to a champion, and every damaged copy of the file is refused with the
// working folder left byte for byte as it was.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <functional>
#include <vector>

#include "tools/data_root_fixture.h"

namespace vexo::testing {
namespace {

int Vexosim(const std::string& arguments) {
  const std::string program = std::string(VEXO_BUILD_DIR) + "/tools/vexosim/vexosim";
  const int status = std::system((program + " " + arguments + " > ../out.txt 2> ../err.txt").c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Read(const std::string& name) {
  std::stringstream text;
  text << std::ifstream(name, std::ios::binary).rdbuf();  // an empty file leaves text failed and empty
  return text.str();
}

std::string Output() { return Read("../out.txt") + Read("../err.txt"); }

void Write(const std::string& name, const std::string& text) { std::ofstream(name, std::ios::binary) << text; }

// Every path of the working folder with a digest of its bytes.
std::map<std::string, std::size_t> Tree() {
  std::map<std::string, std::size_t> files;
  for (const auto& entry : fs::recursive_directory_iterator(fs::current_path()))
    files[entry.path().string()] = entry.is_regular_file() ? std::hash<std::string>{}(Read(entry.path())) : 0;
  return files;
}

// The working folder is a folder below the test's own, so that vexosim's output stays
// out of the tree the damaged imports must leave alone.
class VexosimTextTest : public ::testing::Test {
 protected:
  DataRootWorkingFolder folder_;
  void SetUp() override {
    fs::create_directory("work");
    fs::current_path("work");
  }
  void TearDown() override { fs::current_path(folder_.path()); }
};

TEST_F(VexosimTextTest, ExportedUniverseImportsIntoANewFolderAndPlaysToAChampion) {
  ASSERT_EQ(Vexosim("setup CLASSIC"), 0) << Output();
  ASSERT_EQ(Vexosim("export-universe u.txt"), 0) << Output();
  ASSERT_EQ(Vexosim("import u.txt"), 0) << Output();
  EXPECT_NE(Output().find("teams40\\0\\0.m40"), std::string::npos) << Output();
  EXPECT_TRUE(fs::is_directory("teams40/0"));
  EXPECT_FALSE(fs::exists("teams40/1"));
  ASSERT_EQ(Vexosim("select 0"), 0) << Output();
  ASSERT_EQ(Vexosim("new-season --seed 3"), 0) << Output();
  ASSERT_EQ(Vexosim("season --seed 3"), 0) << Output();
  EXPECT_NE(Output().find("champion: "), std::string::npos) << Output();

  ASSERT_EQ(Vexosim("export-team 0 gulls --season"), 0) << Output();
  ASSERT_EQ(Vexosim("import gulls.txt"), 0) << Output();
  EXPECT_NE(Output().find(".t40"), std::string::npos) << Output();
}

TEST_F(VexosimTextTest, DamagedFilesAreRefusedAndLeaveTheFolderAsItWas) {
  ASSERT_EQ(Vexosim("setup CLASSIC"), 0) << Output();
  ASSERT_EQ(Vexosim("export-universe u.txt"), 0) << Output();
  ASSERT_EQ(Vexosim("export-team 0 t.txt"), 0) << Output();
  const std::string universe = Read("u.txt");
  const std::string team = Read("t.txt");
  auto cutAt = [](const std::string& text, const std::string& mark, int nth) {
    std::size_t at = 0;
    for (int i = 0; i < nth; ++i) at = text.find(mark, at + 1);
    return text.substr(0, at);
  };
  auto replaced = [](std::string text, const std::string& from, const std::string& to) {
    return text.replace(text.find(from), from.size(), to);
  };
  const std::vector<std::string> damaged = {
      cutAt(universe, "\r\nRotation\t", 1),
      cutAt(universe, "\r\nName\tTeam\tYear\tPos 1", 3),
      cutAt(universe, "\r\nName\tTeam\tThrows", 5),
      cutAt(universe, "\t\t\t\t\t\tFor Position 1", 28),
      cutAt(universe, "\r\n", 2),
      replaced(universe, "\t28\t", "\t29\t"),
      replaced(universe, "Rotation\t", "Rotation\t77\t"),
      replaced(universe, "Closer\t", "Closer\t123456789012345\t"),
      replaced(universe, "GM-Stuff\t", "GM-Stuff\tlots\t"),
      cutAt(team, "\r\nName\tTeam\tThrows", 1),
      replaced(team, "Reserves\t", "Reserves\t-1\t"),
  };
  ASSERT_EQ(Vexosim("select classic"), 0) << Output();
  for (std::size_t i = 0; i < damaged.size(); ++i) Write("bad" + std::to_string(i) + ".txt", damaged[i]);
  const auto tree = Tree();
  for (std::size_t i = 0; i < damaged.size(); ++i) {
    EXPECT_EQ(Vexosim("import bad" + std::to_string(i) + ".txt"), 1) << i << ": " << Output();
    EXPECT_NE(Output().find("CANNOT IMPORT"), std::string::npos) << Output();
  }
  // Imports only add and replace files, so one look at the end sees any of them write.
  EXPECT_TRUE(Tree() == tree);
}

}  // namespace
}  // namespace vexo::testing
