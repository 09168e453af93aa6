// Command lines that vexosim refuses: numbers out of their range, words a command does
// not take, a bad draft name, a season that cannot go on, and saves into a read-only
// folder. Each refusal names the argument or the file and why, exits non-zero and
// leaves the working folder as it was.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "season/vexosim_fixture.h"

namespace vexo::testing {
namespace {

namespace fs = std::filesystem;

std::string TextOf(const char* file) {
  const std::vector<uint8_t> bytes = ReadBytes(file);
  return std::string(bytes.begin(), bytes.end());
}

// Every file under the working folder but the run's own output, with its bytes.
std::map<std::string, std::vector<uint8_t>> Files() {
  std::map<std::string, std::vector<uint8_t>> files;
  for (const auto& entry : fs::recursive_directory_iterator("."))
    if (entry.is_regular_file() && entry.path() != "./out.txt" && entry.path() != "./err.txt")
      files[entry.path().string()] = ReadBytes(entry.path());
  return files;
}

using VexosimRefusalTest = VexosimSeasonTest;

TEST_F(VexosimRefusalTest, CommandLinesOutOfRangeAreRefusedNamingTheArgument) {
  struct Case {
    std::string arguments;
    const char* told;
  };
  const Case cases[] = {
      {"season --seed 4294967296", "--seed takes a whole number from 0 to 4294967295, not \"4294967296\""},
      {"new-season --seed -1", "--seed takes a whole number from 0 to 4294967295"},
      {"game 1 2 --seed 99999999999999999999999", "--seed takes a whole number from 0 to 4294967295"},
      {"games 18446744073709551615", "N takes a whole number from 1 to 4294967295"},
      {"games 0", "N takes a whole number from 1"},
      {"game 1 256", "HOME takes a whole number from 0 to 255"},
      {"season --to-day 4294967297", "--to-day takes a whole number from 0 to 65535"},
      {"new-season --type 6", "--type takes a whole number from 0 to 5"},
      {"new-season --games 1e3", "--games takes a whole number from 0 to 65535, not \"1e3\""},
      {"gm-start --users 99", "--users takes a whole number from 1 to 60"},
      {"gm-start --users 0", "--users takes a whole number from 1 to 60"},
      {"gm-start --users 60", "--users 60: the universe has "},
      {"gm-seasons 0", "N takes a whole number from 1 to 999"},
      {"gm-seasons 1 --users 61", "--users takes a whole number from 1 to 60"},
      {"draft --stop-after-round 41", "--stop-after-round takes a whole number from 1 to 40"},
      {"draft --name ../../evil", "--name takes 1 to 14 capitals, digits, blanks"},
      {"draft --name " + std::string(3000, 'A'), "--name takes 1 to 14"},
      {"draft --name ' SPRING'", "--name takes 1 to 14"},
      {"export-team 300 gulls.txt", "CODE takes a whole number from 0 to 255"},
      {"import --class 9 season.txt", "--class takes a whole number from 2 to 4, not \"9\""},
      {"gm-report --frob", "gm-report takes no \"--frob\"\nusage: vexosim gm-report [--check]\n"},
      {"import --class 2", "usage: vexosim import [--class 2|3|4] PATH\n"},
  };
  const auto before = Files();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.substr(0, 60));
    EXPECT_EQ(Run(c.arguments), 2);
    const std::string told = TextOf("err.txt");
    EXPECT_NE(told.find(c.told), std::string::npos) << told;
    EXPECT_EQ(told.find("gm-start"), std::string::npos) << "another command's usage: " << told;
    EXPECT_TRUE(Files() == before);
  }
}

// Refused before its first day, a season writes nothing, not even the day it was to
// play to.
TEST_F(VexosimRefusalTest, ASeasonThatCannotGoOnExitsNonZero) {
  ASSERT_EQ(Run("new-season --type 3 --games 162 --seed 3"), 0);
  fs::path teamFile;
  for (const auto& entry : fs::directory_iterator(UniverseFolder()))
    if (entry.path().extension() == ".t40") teamFile = entry.path();
  ASSERT_FALSE(teamFile.empty());
  struct Case {
    bool cut;  // else missing
    const char* told;
  };
  for (const Case& c : {Case{true, "IT HAS THE WRONG SIZE"}, Case{false, "IT IS MISSING"}}) {
    SCOPED_TRACE(c.told);
    if (c.cut) {
      fs::resize_file(teamFile, 1000);
    } else {
      fs::remove(teamFile);
    }
    const auto before = Files();
    EXPECT_EQ(Run("season --to-day 30 --seed 4"), 1);
    EXPECT_NE(TextOf("err.txt").find(c.told), std::string::npos) << TextOf("err.txt");
    EXPECT_TRUE(Files() == before);
  }
}

TEST_F(VexosimRefusalTest, SetupOfAUniverseThatIsNotThereWritesNothing) {
  const auto before = Files();
  EXPECT_EQ(Run("setup NOSUCH"), 1);
  EXPECT_NE(TextOf("err.txt").find("cannot copy the universe NOSUCH"), std::string::npos) << TextOf("err.txt");
  EXPECT_TRUE(Files() == before);
}

// The count of games is checked against what the season type takes, a postseason's none.
TEST_F(VexosimRefusalTest, AGameCountIsTakenAsTheSeasonTypeTakesIt) {
  struct Case {
    const char* arguments;
    int exit;
    const char* told;
  };
  const Case cases[] = {
      {"new-season --type 4 --games 0 --seed 3", 0, ""},
      {"new-season --type 4 --games 1", 1, "this season type takes 0 to 0 games"},
      {"new-season --type 3 --games 0", 1, "this season type takes 1 to 162 games"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    EXPECT_EQ(Run(c.arguments), c.exit);
    EXPECT_NE(TextOf("err.txt").find(c.told), std::string::npos) << TextOf("err.txt");
  }
}

// A commit record that a start cannot carry out to its end (a folder where its file goes)
// is told at every start, with the file and why, until it can; a save meanwhile is
// refused as one that must wait for it, and changes nothing.
TEST_F(VexosimRefusalTest, ASaveThatCannotBeFinishedIsToldAtEveryStart) {
  fs::create_directory("blocked.40");
  std::ofstream(".vexo-write-abc123") << "new";
  std::ofstream(".vexo-commit") << "rename\t.vexo-write-abc123\tblocked.40\nend\n";
  for (int start = 0; start < 2; ++start) {
    EXPECT_EQ(Run("select " + universe_), 0);
    EXPECT_NE(TextOf("err.txt").find("vexosim: cannot finish the last save: blocked.40: Is a directory"),
              std::string::npos)
        << TextOf("err.txt");
  }
  const auto before = Files();
  EXPECT_EQ(Run("new-season --type 3 --games 4 --seed 3"), 1);
  EXPECT_NE(TextOf("err.txt").find("vexosim: cannot save: the last save is not finished: blocked.40: Is a directory"),
            std::string::npos)
      << TextOf("err.txt");
  EXPECT_TRUE(Files() == before);
  fs::remove("blocked.40");
  EXPECT_EQ(Run("select " + universe_), 0);
  EXPECT_EQ(TextOf("err.txt"), "");
  EXPECT_EQ(TextOf("blocked.40"), "new");
  EXPECT_FALSE(fs::exists(".vexo-commit"));
}

// A working folder whose every file and folder refuses writes; vexosim runs
// unprivileged, since CI runs as root, which file modes do not stop.
TEST_F(VexosimRefusalTest, SavesIntoAReadOnlyFolderNameTheFileAndWhy) {
  struct Case {
    const char* arguments;
    const char* told;
  };
  const Case cases[] = {
      {"gm-seasons 1 --users 1 --seed 5", "cannot save: teams40/"},
      {"draft --seed 5", "THE NEW LEAGUE'S FOLDER CANNOT BE MADE. teams40/"},
  };
  const std::string unprivileged = ::geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups" : "";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    for (const auto& entry : fs::recursive_directory_iterator("."))
      fs::permissions(entry.path(), entry.is_directory() ? fs::perms(0555) : fs::perms(0444));
    fs::permissions(".", fs::perms(0555));
    const auto before = Files();
    EXPECT_EQ(Run(c.arguments, unprivileged), 1);
    const std::string told = TextOf("err.txt");
    EXPECT_NE(told.find(c.told), std::string::npos) << told;
    EXPECT_NE(told.find("Permission denied"), std::string::npos) << told;
    fs::permissions(".", fs::perms::all);
    for (const auto& entry : fs::recursive_directory_iterator("."))
      fs::permissions(entry.path(), entry.is_directory() ? fs::perms::all : fs::perms(0666));
    EXPECT_TRUE(Files() == before);
  }
}

// A challenge started where "teams40" refuses its new "gm_" folder names that folder and
// why, and makes nothing under "teams40".
TEST_F(VexosimRefusalTest, AChallengeFolderThatCannotBeMadeIsNamedWithTheReason) {
  const std::string unprivileged = ::geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups" : "";
  for (const char* arguments : {"gm-start --users 1", "gm-seasons 1 --users 1 --seed 5"}) {
    SCOPED_TRACE(arguments);
    fs::permissions(".", fs::perms::all);
    for (const auto& entry : fs::recursive_directory_iterator("."))
      fs::permissions(entry.path(), entry.is_directory() ? fs::perms::all : fs::perms(0666));
    fs::permissions("teams40", fs::perms(0555));
    EXPECT_EQ(Run(arguments, unprivileged), 1);
    fs::permissions("teams40", fs::perms::all);
    EXPECT_NE(TextOf("err.txt").find("vexosim: no \"gm_\" folder could be made: teams40/gm_0: Permission denied\n"),
              std::string::npos)
        << TextOf("err.txt");
    for (const auto& entry : fs::directory_iterator("teams40"))
      EXPECT_EQ(entry.path().filename().string(), universe_);
  }
}

}  // namespace
}  // namespace vexo::testing
