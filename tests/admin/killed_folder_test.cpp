// The commands that make a new universe folder, run by the built vexosim and stopped
// after each of their writes as a kill would stop them (a universe import, the drafted
// league's save, a general-manager start): after the next start no folder under
// "teams40" is left empty, half written or under a name of its own, and every universe
// there can be selected.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "tools/data_root_fixture.h"

namespace vexo::testing {
namespace {

namespace fs = std::filesystem;

int Vexosim(const std::string& arguments, const std::string& environment = "") {
  const std::string program = std::string(VEXO_BUILD_DIR) + "/tools/vexosim/vexosim";
  const std::string command = environment + " timeout -s KILL 120 " + program + " " + arguments + " > out.txt 2> err.txt";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Output() {
  std::stringstream text;
  text << std::ifstream("out.txt").rdbuf() << std::ifstream("err.txt").rdbuf();
  return text.str();
}

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

class KilledFolderTest : public ::testing::Test {
 protected:
  DataRootWorkingFolder folder_;
  const fs::path kept_ = folder_.path().string() + "-kept";

  void SetUp() override { ASSERT_EQ(Vexosim("setup CLASSIC"), 0) << Output(); }
  void TearDown() override { fs::remove_all(kept_); }

  // The working folder as it is now becomes the starting point of every run.
  void Keep() { fs::copy(".", kept_, fs::copy_options::recursive); }
  void PutBack() {
    for (const auto& entry : fs::directory_iterator(".")) fs::remove_all(entry.path());
    fs::copy(kept_, ".", fs::copy_options::recursive);
  }

  // Every folder under "teams40" after the next start holds the universe file of its own
  // name, and selects.
  void ExpectOnlyWholeUniverses() {
    ASSERT_EQ(Vexosim("select classic"), 0) << Output();
    for (const auto& entry : fs::directory_iterator("teams40")) {
      const std::string name = entry.path().filename().string();
      bool universeFile = false;
      for (const auto& file : fs::directory_iterator(entry.path()))
        universeFile = universeFile || Lower(file.path().filename().string()) == Lower(name) + ".m40";
      EXPECT_TRUE(universeFile) << "teams40/" << name;
      if (universeFile && name != "classic") {
        EXPECT_EQ(Vexosim("select " + name), 0) << Output();
      }
    }
  }

  static std::set<std::string> Folders() {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator("teams40")) names.insert(entry.path().filename().string());
    return names;
  }

  // Runs the command stopped after 1, 2, ... writes until it runs to its end; the number
  // of stops. After each stop and the next start, the folders under "teams40" are those
  // of the start and at most those the whole run makes: no copy under a name of its own.
  int StopAfterEveryWrite(const std::string& command) {
    const std::set<std::string> before = Folders();
    std::map<int, std::set<std::string>> leftByStop;
    for (int writes = 1;; ++writes) {
      SCOPED_TRACE(command + ", stopped after write " + std::to_string(writes));
      PutBack();
      const int status = Vexosim(command, "VEXOSIM_STOP_SAVE_AFTER=" + std::to_string(writes));
      if (status != 9) {
        EXPECT_EQ(status, 0) << Output();
        break;
      }
      ExpectOnlyWholeUniverses();
      leftByStop[writes] = Folders();
      if (HasFailure()) break;
    }
    ExpectOnlyWholeUniverses();
    std::set<std::string> made = Folders();
    made.insert(before.begin(), before.end());
    for (const auto& [writes, left] : leftByStop) {
      EXPECT_TRUE(std::includes(made.begin(), made.end(), left.begin(), left.end())) << "stopped after write " << writes;
      EXPECT_TRUE(std::includes(left.begin(), left.end(), before.begin(), before.end())) << "stopped after write " << writes;
    }
    return static_cast<int>(leftByStop.size());
  }
};

TEST_F(KilledFolderTest, UniverseImport) {
  ASSERT_EQ(Vexosim("export-universe u.txt"), 0) << Output();
  Keep();
  // The folder's three steps, 29 new files, the record, 29 renames, the folder's mark,
  // the record's removal.
  EXPECT_EQ(StopAfterEveryWrite("import u.txt"), 64);
}

TEST_F(KilledFolderTest, DraftedLeague) {
  ASSERT_EQ(Vexosim("draft --seed 5 --stop-after-round 1"), 0) << Output();
  Keep();
  // The folder's three steps, 29 new files (the 28 drafted teams and the universe), the
  // record, 29 renames, the folder's mark, the record's removal.
  EXPECT_EQ(StopAfterEveryWrite("draft --resume"), 64);
}

TEST_F(KilledFolderTest, GeneralManagerStart) {
  Keep();
  // The universe's save at loading (2 new files, the record, 2 renames, the record's
  // removal); the new folder's three steps; the copy as one save (33 new files: the 30
  // copied, the universe file under its new name and the universe and franchise files
  // with the challenge's marks; the record, 31 renames, the deletion of the universe file
  // under its old name, the folder's mark, the record's removal); the challenge's save
  // (31 new files: the 28 teams, the universe, franchise and system files; the record, 31
  // renames, the record's removal).
  EXPECT_EQ(StopAfterEveryWrite("gm-start --users 1"), 141);
}

}  // namespace
}  // namespace vexo::testing
