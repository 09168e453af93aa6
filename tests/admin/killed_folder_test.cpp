// The commands that make a new universe folder, run by the built vexosim and stopped
// after each of their writes as a kill would stop them (a universe import, the drafted
// league's save, a general-manager start): after the next start no folder under
// "teams40" is left empty, half written or under a name of its own, and every universe
// there can be selected.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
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

  // Runs the command stopped after 1, 2, ... writes until it runs to its end; the number
  // of stops.
  int StopAfterEveryWrite(const std::string& command) {
    int stops = 0;
    for (int writes = 1;; ++writes) {
      SCOPED_TRACE(command + ", stopped after write " + std::to_string(writes));
      PutBack();
      const int status = Vexosim(command, "VEXOSIM_STOP_SAVE_AFTER=" + std::to_string(writes));
      if (status != 9) {
        EXPECT_EQ(status, 0) << Output();
        break;
      }
      ++stops;
      ExpectOnlyWholeUniverses();
      if (HasFailure()) break;
    }
    ExpectOnlyWholeUniverses();
    return stops;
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
  EXPECT_GT(StopAfterEveryWrite("draft --resume"), 30);
}

TEST_F(KilledFolderTest, GeneralManagerStart) {
  Keep();
  EXPECT_GT(StopAfterEveryWrite("gm-start --users 1"), 60);
}

}  // namespace
}  // namespace vexo::testing
