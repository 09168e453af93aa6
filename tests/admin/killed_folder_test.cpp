// The commands that make a new universe folder, run by the built vexosim and stopped
// after each of their writes as a kill would stop them (a universe import, the drafted
// league's save, a general-manager start): after the next start no folder under
// "teams40" is left empty, half written or under a name of its own, and every universe
// there can be selected. A set-up, a general-manager start and a general-manager season
// so stopped leave, after the next start, the folder byte for byte as one of the run's
// saves left it.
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
#include <utility>
#include <vector>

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

// Every entry below the working folder but the runs' own output: folders as "name/",
// files with their bytes.
using FolderState = std::map<std::string, std::string>;

FolderState ReadFolderState() {
  FolderState state;
  for (const auto& entry : fs::recursive_directory_iterator(".")) {
    const std::string name = entry.path().lexically_relative(".").string();
    if (name == "out.txt" || name == "err.txt") continue;
    std::stringstream bytes;
    if (!entry.is_directory()) bytes << std::ifstream(entry.path(), std::ios::binary).rdbuf();
    state[entry.is_directory() ? name + "/" : name] = bytes.str();
  }
  return state;
}

// The entries that differ, for a failure's message.
std::string Differences(const FolderState& a, const FolderState& b) {
  std::string names;
  for (const auto& [name, bytes] : a)
    if (!b.contains(name) || b.at(name) != bytes) names += " " + name;
  for (const auto& [name, bytes] : b)
    if (!a.contains(name)) names += " " + name;
  return names;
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

  // Runs the command stopped after every write of its saves, as a kill would stop it, and
  // each time starts again. A start finishes or undoes the stopped save, so that the
  // folder is one that a save of the whole run left: the first stop leaves the folder as
  // it was, the last one as the whole run leaves it (nothing is written outside a save),
  // and afterStart runs on each folder that differs from the one the stop before left.
  // The number of distinct folders.
  int StopAndStartAgain(const std::string& command, void (*afterStart)() = [] {}) {
    PutBack();
    std::vector<FolderState> left = {ReadFolderState()};
    for (int writes = 1;; ++writes) {
      SCOPED_TRACE(command + ", stopped after write " + std::to_string(writes));
      PutBack();
      const int status = Vexosim(command, "VEXOSIM_STOP_SAVE_AFTER=" + std::to_string(writes));
      if (status != 9) {
        EXPECT_EQ(status, 0) << Output();
        const FolderState whole = ReadFolderState();
        EXPECT_TRUE(whole == left.back()) << "changed after the last save:" << Differences(whole, left.back());
        break;
      }
      EXPECT_NE(Vexosim(""), 9);
      FolderState state = ReadFolderState();
      if (writes == 1) {
        EXPECT_TRUE(state == left.front()) << "changed before a save:" << Differences(state, left.front());
      }
      if (state != left.back()) {
        left.push_back(std::move(state));
        afterStart();
      }
      if (HasFailure()) break;
    }
    std::set<const FolderState*> distinct;
    for (const FolderState& state : left)
      if (std::none_of(distinct.begin(), distinct.end(), [&](const FolderState* seen) { return *seen == state; }))
        distinct.insert(&state);
    return static_cast<int>(distinct.size());
  }
};

// Set-up copies the universe and the working-seed files in the save that names the
// universe in "system.40": stopped anywhere and started again, an empty folder stays
// empty or is set up whole, every working-seed file there.
TEST_F(KilledFolderTest, SetupIsOneSave) {
  for (const auto& entry : fs::directory_iterator(".")) fs::remove_all(entry.path());
  Keep();
  EXPECT_EQ(StopAndStartAgain("setup CLASSIC"), 1 + 1);
  const FolderState whole = ReadFolderState();
  const fs::path seed = BuildDataRoot() / "working-seed";
  for (const auto& entry : fs::recursive_directory_iterator(seed)) {
    if (!entry.is_regular_file()) continue;
    const std::string name = entry.path().lexically_relative(seed).string();
    std::stringstream bytes;
    bytes << std::ifstream(entry.path(), std::ios::binary).rdbuf();
    EXPECT_TRUE(whole.contains(name) && whole.at(name) == bytes.str()) << name;
  }
}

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
  // removal); the copy with the challenge's start and its selection as one save (the new
  // folder's three steps, the new files of the copy, of the challenge and of "system.40",
  // the record, the renames and deletions, the folder's mark, the record's removal: 107
  // writes); vexosim's save at its end (31 new files: the 28 teams, the universe,
  // franchise and system files; the record, 31 renames, the record's removal).
  EXPECT_EQ(StopAfterEveryWrite("gm-start --users 1"), 177);
}

// The challenge is one save with its new folder and its selection: stopped anywhere and
// started again, the folder is as one of the start's saves left it (the universe's save
// before the copy, the copy with the challenge, vexosim's save at its end), and a new
// start makes no second challenge folder.
TEST_F(KilledFolderTest, GeneralManagerStartSelectsItsFolderInItsSave) {
  Keep();
  EXPECT_LE(StopAndStartAgain("gm-start --users 1", [] {
              Vexosim("gm-start --users 1");
              int challenges = 0;
              for (const auto& entry : fs::directory_iterator("teams40"))
                challenges += entry.path().filename().string().starts_with("gm_");
              EXPECT_EQ(challenges, 1) << Output();
            }),
            3 + 1);
}

// A general-manager season in a selected general-manager universe (a short one, as a
// whole season is played for every stop) writes its days', off-season's and season end's
// files with its one save: stopped anywhere and started again, the folder is wholly the
// old one or wholly the new one.
TEST_F(KilledFolderTest, GeneralManagerSeasonIsOneSave) {
  ASSERT_EQ(Vexosim("gm-start --users 1"), 0) << Output();
  ASSERT_EQ(Vexosim("new-season --type 3 --games 2 --no-all-star --seed 1"), 0) << Output();
  ASSERT_EQ(Vexosim("gm-seasons 1 --seed 1"), 0) << Output();
  Keep();
  EXPECT_EQ(StopAndStartAgain("gm-seasons 1 --seed 5"), 1 + 1);
}

}  // namespace
}  // namespace vexo::testing
