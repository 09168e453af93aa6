// The stand-in action program on a handed-over game in a working folder holding the
// generated stock universe.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/child_process.h"
#include "support/files.h"

namespace vexo {
namespace {

namespace fs = std::filesystem;
using testing::BuiltProgram;
using testing::ReadBytes;
using testing::RunChild;
using testing::TemporaryFolder;
using testing::WriteFile;
using Bytes = std::vector<uint8_t>;

// Runs the built action program as a child process in a temporary folder and compares the bytes of
// "game.40" before and after. The set-up has vexosim create the stock universe there and then
// writes a game record ready to be played; a test may change that record before the run. What the
// program did is judged by its exit code, by single bytes at fixed offsets and by the line it
// prints.
constexpr size_t kGameFileSize = 22854;
constexpr size_t kNight = 20840, kVisitors = 20851, kHome = 20852, kKind = 20858, kGameOver = 21156;
// Runs, hits and errors follow each other from kVisitorRuns on, each as a pair with the visitors
// first.
constexpr size_t kInning = 20844, kVisitorRuns = 20845, kHomeRuns = 20846, kPlayBall = 22850;

class KrellTest : public ::testing::Test {
 protected:
  // The teams must exist before a game can name them. A failed assertion here ends the set-up, and
  // the test body is then not run.
  void SetUp() override {
    ASSERT_EQ(RunChild({BuiltProgram("tools/vexosim/vexosim").string(), "setup", "classic"},
                       {{"VEXO4_DATA_ROOT", DataRoot()}}, folder_.path()),
              0);
    handed_.assign(kGameFileSize, 0);
    handed_[kVisitors] = 3;
    // The bit 0x20 marks the second league, so the byte is 32 + 4 = 36.
    handed_[kHome] = 0x20 | 4;  // a second-league team at home
    handed_[kKind] = 2;
    handed_[kNight] = 1;
    handed_[kPlayBall] = 1;
    WriteFile(GameFile(), handed_);
  }

  static std::string DataRoot() { return (fs::path(VEXO_BUILD_DIR) / "dataroot").string(); }
  fs::path GameFile() const { return folder_.path() / "game.40"; }

  // Both parameters are copies, so the program name and the settings can be added to them. The
  // data root and the seed replace any the caller gave, and the fixed seed makes each run play the
  // same game.
  int RunKrell(std::vector<std::string> arguments, std::map<std::string, std::string> environment = {}) {
    arguments.insert(arguments.begin(), BuiltProgram("tools/krell/krell").string());
    environment["VEXO4_DATA_ROOT"] = DataRoot();
    environment["KRELL_SEED"] = "7";
    return RunChild(arguments, environment, folder_.path());
  }

  TemporaryFolder folder_;
  // The record as handed over, kept to prove which bytes a run left alone.
  Bytes handed_;
};

TEST_F(KrellTest, PlaysTheGameToItsEndAndAsksForMain) {
  const std::string krell = BuiltProgram("tools/krell/krell").string();
  // A shell is needed to send the output to a file. The program's path comes in as $0 and is
  // quoted, so blanks in it do no harm, and the shell passes on the program's exit code 1, the one
  // that asks for main.
  ASSERT_EQ(RunChild({"/bin/sh", "-c", "\"$0\" -v4 > said.txt", krell},
                     {{"VEXO4_DATA_ROOT", DataRoot()}, {"KRELL_SEED", "7"}}, folder_.path()),
            1);
  Bytes played = ReadBytes(GameFile());
  ASSERT_EQ(played.size(), kGameFileSize);
  EXPECT_EQ(played[kGameOver], 1);
  EXPECT_GE(played[kInning], 9);
  // A finished game cannot be a tie, so the runs must differ.
  EXPECT_NE(played[kVisitorRuns], played[kHomeRuns]);
  for (size_t offset : {kVisitors, kHome, kKind, kNight, kPlayBall}) EXPECT_EQ(played[offset], handed_[offset]) << offset;
  // The final line names both teams, with the runs, hits and errors the record holds.
  const Bytes said = ReadBytes(folder_.path() / "said.txt");
  const std::string line(said.begin(), said.end());
  // Side 0 is the visitors and 1 the home team: the hits of the home team are at kVisitorRuns + 2
  // + 1.
  auto rhe = [&](int side) {
    return std::to_string(played[kVisitorRuns + side]) + " " + std::to_string(played[kVisitorRuns + 2 + side]) + " " +
           std::to_string(played[kVisitorRuns + 4 + side]);
  };
  const std::string ending = " " + rhe(1) + "  (" + std::to_string(played[kInning]) + " innings)\n";
  EXPECT_EQ(line.rfind("FINAL  ", 0), 0u) << line;
  EXPECT_NE(line.find(" " + rhe(0) + "  at  "), std::string::npos) << line;
  EXPECT_TRUE(line.size() > ending.size() && line.ends_with(ending)) << line;
}

// The all-star teams come from the two files main leaves for the action program.
TEST_F(KrellTest, PlaysTheAllStarGameBetweenTheAllStarTeamFiles) {
  // 253 and 254 stand in place of team codes and send the program to the two all-star files.
  handed_[kHome] = 253;
  handed_[kVisitors] = 254;
  handed_[kKind] = 3;
  WriteFile(GameFile(), handed_);
  // Without those files the program still ends with 1, so main gets its turn with the game
  // unfinished.
  EXPECT_EQ(RunKrell({"-v4"}), 1);
  EXPECT_EQ(ReadBytes(GameFile()), handed_) << "no all-star teams: left unfinished";

  const fs::path teams = folder_.path() / "teams40";
  // Any two valid team files will do, so two of the stock teams are copied under the all-star
  // names.
  fs::copy_file(teams / "classic" / "bayport.t40", teams / "allstar1.t40");
  fs::copy_file(teams / "classic" / "cedarfal.t40", teams / "allstar2.t40");
  EXPECT_EQ(RunKrell({"-v4"}), 1);
  Bytes played = ReadBytes(GameFile());
  ASSERT_EQ(played.size(), kGameFileSize);
  EXPECT_EQ(played[kGameOver], 1);
  EXPECT_GE(played[kInning], 9);
  EXPECT_EQ(played[kHome], 253);
  EXPECT_EQ(played[kKind], 3);
}

// The two settings are independent: an unfinished game still ends with 1 unless another code is
// set, and with only a code set the game is played to its end.
TEST_F(KrellTest, CanLeaveTheGameUnfinishedOrEndWithAnotherCode) {
  EXPECT_EQ(RunKrell({"-v4"}, {{"KRELL_UNFINISHED", "1"}}), 1);
  EXPECT_EQ(ReadBytes(GameFile()), handed_);
  EXPECT_EQ(RunKrell({"-v4"}, {{"KRELL_UNFINISHED", "1"}, {"KRELL_EXIT_CODE", "6"}}), 6);
  EXPECT_EQ(RunKrell({"-v4"}, {{"KRELL_EXIT_CODE", "3"}}), 3);
  EXPECT_EQ(ReadBytes(GameFile())[kGameOver], 1);
}

// The switch must be the one argument and match in case. Otherwise the program ends with 0, which
// ends the launcher's loop too, and leaves the game untouched.
TEST_F(KrellTest, RunsOnlyWithTheLaunchersSwitch) {
  for (const std::vector<std::string>& arguments :
       std::vector<std::vector<std::string>>{{}, {"-v"}, {"-V4"}, {"-v4", "extra"}}) {
    EXPECT_EQ(RunKrell(arguments), 0);
    EXPECT_EQ(ReadBytes(GameFile()), handed_);
  }
}

}  // namespace
}  // namespace vexo
