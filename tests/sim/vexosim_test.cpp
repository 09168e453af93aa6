// The vexosim program on a small universe written by the test.
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "main/data/league.h"
#include "main/data/system.h"
#include "main/sim/game_record.h"
#include "sim/sim_fixture.h"
#include "support/files.h"

namespace vexo::testing {
namespace {

namespace fs = std::filesystem;

// Each test runs the vexosim program as a separate process on data files written into a scratch
// folder, then judges it by its exit status, its printed text and the files it leaves. SetUp dumps
// the in-memory records byte for byte, so the program reads the same layout the test was compiled
// with. Run starts it inside that folder with the data root pointing there too, while the setup
// test separates the two places. TearDown deletes the folder.
template <typename Record>
void WriteRaw(const fs::path& path, const Record& record) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(&record), sizeof record);
}

class VexosimTest : public SimTest {
 protected:
  void SetUp() override {
    SimTest::SetUp();
    const char* build = std::getenv("VEXO_BUILD_DIR");
    program_ = fs::path(build ? build : ".") / "tools" / "vexosim" / "vexosim";
    // The skip leaves SetUp at once, before folder_ is set. TearDown still runs after a skip,
    // which is why it checks for an empty path before removing anything.
    if (!fs::exists(program_)) GTEST_SKIP() << "vexosim is not built";
    // The process id keeps test processes running at the same time out of each other's folders.
    folder_ = fs::temp_directory_path() / ("vexo_vexosim_test-" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_ / "teams40" / "simu");
    auto system = std::make_unique<SystemRecord>();
    std::snprintf(system->currentUniverse, sizeof system->currentUniverse, "SIMU");
    WriteRaw(folder_ / "system.40", *system);
    std::snprintf(universe_->universeFolder, sizeof universe_->universeFolder, "SIMU");
    // The slot numbers are the team codes given on the command line: 1 is HOME and 2 is AWAY. The
    // limit of 9 leaves room for eight characters and the terminator.
    std::snprintf(universe_->firstLeague.teamFileStems[1], 9, "HOME");
    std::snprintf(universe_->firstLeague.teamFileStems[2], 9, "AWAY");
    WriteRaw(folder_ / "teams40" / "simu" / "simu.m40", *universe_);
    WriteRaw(folder_ / "teams40" / "simu" / "home.t40", *home_);
    WriteRaw(folder_ / "teams40" / "simu" / "away.t40", *visitors_);
  }
  void TearDown() override {
    if (!folder_.empty()) fs::remove_all(folder_);
    SimTest::TearDown();
  }
  int Run(const std::string& arguments) {
    const std::string command = "cd '" + folder_.string() + "' && VEXO4_DATA_ROOT='" + folder_.string() + "' '" +
                                program_.string() + "' " + arguments + " > out.txt 2>&1";
    // Both output streams go to out.txt so that a failed assertion can show them. The result is
    // the shell's wait status, so compare it only with 0.
    return std::system(command.c_str());
  }
  fs::path program_;
  fs::path folder_;
};

TEST_F(VexosimTest, PlaysAGameAndWritesItsRecord) {
  ASSERT_EQ(Run("game 2 1 --seed 77"), 0) << ReadText(folder_ / "out.txt");
  const std::string first = ReadText(folder_ / "game.40");
  ASSERT_EQ(first.size(), kGameRecordSize);
  const std::string text = ReadText(folder_ / "out.txt");
  EXPECT_NE(text.find("  R  H  E"), std::string::npos) << text;
  EXPECT_NE(text.find("AWA"), std::string::npos);
  EXPECT_NE(text.find("PITCHING"), std::string::npos);
  // The cast reads the file's bytes in place. It relies on the size assertion above and on first
  // staying unchanged while game is used.
  const GameRecord& game = *reinterpret_cast<const GameRecord*>(first.data());
  EXPECT_EQ(game.state.gameOver, 1);
  EXPECT_EQ(game.state.gameKind, 2);
  // The visitors are named first, so "game 2 1" is AWAY playing at HOME.
  EXPECT_EQ(game.state.visitorCode, 2);

  // The same seed must give the same record down to the last byte.
  ASSERT_EQ(Run("game 2 1 --seed 77"), 0);
  EXPECT_EQ(ReadText(folder_ / "game.40"), first);
}

TEST_F(VexosimTest, RefusesUnknownTeamsAndBadArguments) {
  EXPECT_NE(Run("game 2 7 --seed 1"), 0);
  EXPECT_NE(Run("game two 1"), 0);
  EXPECT_NE(Run("setup ../evil"), 0);
  EXPECT_FALSE(fs::exists(folder_ / "game.40"));
}

TEST_F(VexosimTest, SetupCopiesTheStockUniverseAndTheWorkingSeed) {
  const fs::path root = folder_ / "root";
  const fs::path work = folder_ / "work";
  fs::create_directories(root / "port40");
  fs::create_directories(root / "v4");
  fs::create_directories(root / "working-seed" / "extras40");
  fs::create_directories(work);
  std::ofstream(root / "port40" / "portrait.40") << "portraits";
  // Moving the universe under the root leaves the working folder without one, so the files checked
  // there later must have been copied by setup.
  fs::rename(folder_ / "teams40", root / "v4" / "teams40");
  std::ofstream(root / "working-seed" / "extras40" / "short.sch") << "schedule";
  std::ofstream(root / "working-seed" / "records.set") << "seed";
  std::ofstream(work / "records.set") << "mine";

  const std::string prefix = "cd '" + work.string() + "' && VEXO4_DATA_ROOT='" + root.string() + "/' '" +
                             program_.string() + "' ";
  ASSERT_EQ(std::system((prefix + "setup SIMU > out.txt 2>&1").c_str()), 0) << ReadText(work / "out.txt");
  const std::string system = ReadText(work / "system.40");
  ASSERT_EQ(system.size(), sizeof(SystemRecord));
  // The explicit length of 5 keeps the terminator in the comparison; a plain literal would stop at
  // it.
  EXPECT_EQ(system.substr(0, 5), std::string("SIMU\0", 5));
  EXPECT_TRUE(fs::exists(work / "teams40" / "simu" / "simu.m40"));
  EXPECT_TRUE(fs::exists(work / "teams40" / "simu" / "home.t40"));
  EXPECT_EQ(ReadText(work / "extras40" / "short.sch"), "schedule");
  EXPECT_EQ(ReadText(work / "records.set"), "mine");  // present files are kept

  // A game played from the working folder shows that the copied files are usable, not merely
  // present.
  ASSERT_EQ(std::system((prefix + "game 1 2 --seed 5 > out.txt 2>&1").c_str()), 0) << ReadText(work / "out.txt");
  EXPECT_EQ(fs::file_size(work / "game.40"), kGameRecordSize);
}

}  // namespace
}  // namespace vexo::testing
