// The built launcher with stand-in children: shell scripts named main and krell in
// the working folder that note how they were started and end with the codes a
// test gives them, one per start.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/child_process.h"
#include "support/files.h"

namespace vexo {
namespace {

namespace fs = std::filesystem;
using testing::BuiltProgram;
using testing::ReadText;
using testing::RunChild;
using testing::TemporaryFolder;

// Each start appends "<program> <arguments>" to starts.log and ends with the code on
// the line of "codes" that has the start's number.
constexpr const char* kStandInChild = R"(#!/bin/sh
echo "$(basename "$0") $*" >> starts.log
code=$(sed -n "$(wc -l < starts.log)p" codes)
exit "${code:-99}"
)";

void WriteText(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

class LauncherProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteText(root_.path() / "port40" / "portrait.40", "");
    for (const char* name : {"main", "krell"}) {
      WriteText(folder_.path() / name, kStandInChild);
      fs::permissions(folder_.path() / name, fs::perms::owner_all);
    }
  }

  // Runs the launcher with the children's codes; its own exit code.
  int RunLauncher(const std::vector<int>& codes, const fs::path& dataRoot) {
    std::ostringstream lines;
    for (int code : codes) lines << code << "\n";
    WriteText(folder_.path() / "codes", lines.str());
    return RunChild({BuiltProgram("launcher/launcher").string()},
                    {{"VEXO4_DATA_ROOT", dataRoot.string()}, {"DISPLAY", ""}}, folder_.path());
  }

  std::string Starts() { return ReadText(folder_.path() / "starts.log"); }

  TemporaryFolder folder_, root_;
};

struct ProgramCase {
  const char* name;
  std::vector<int> codes;
  std::string starts;
};

void PrintTo(const ProgramCase& c, std::ostream* os) { *os << c.name; }

class LauncherLoop : public LauncherProgram, public ::testing::WithParamInterface<ProgramCase> {};

TEST_P(LauncherLoop, ChildrenFollowTheExitCodesAndTheLauncherEndsWithZero) {
  EXPECT_EQ(RunLauncher(GetParam().codes, root_.path()), 0);
  EXPECT_EQ(Starts(), GetParam().starts);
}

INSTANTIATE_TEST_SUITE_P(
    ExitCodes, LauncherLoop,
    ::testing::Values(ProgramCase{"main_0", {0}, "main -v4\n"},
                      ProgramCase{"main_6", {6}, "main -v4\n"},
                      ProgramCase{"main_8", {8}, "main -v4\n"},
                      ProgramCase{"main_10", {10}, "main -v4\n"},
                      ProgramCase{"main_3_krell_1_main_8", {3, 1, 8}, "main -v4\nkrell -v4\nmain -v4\n"},
                      ProgramCase{"main_1_main_3_krell_3_krell_10", {1, 3, 3, 10},
                                  "main -v4\nmain -v4\nkrell -v4\nkrell -v4\n"},
                      ProgramCase{"main_3_krell_6", {3, 6}, "main -v4\nkrell -v4\n"},
                      ProgramCase{"main_3_krell_0", {3, 0}, "main -v4\nkrell -v4\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LauncherProgram, SystemRecordIsResetBeforeTheFirstChild) {
  std::string record(142, '\x05');
  record[98] = 3;
  WriteText(folder_.path() / "system.40", record);
  // main copies what it found, so the test sees the record as the first child did.
  WriteText(folder_.path() / "main", "#!/bin/sh\ncp system.40 seen.40\nexit 8\n");
  ASSERT_EQ(RunLauncher({}, root_.path()), 0);
  std::string expected = record;
  expected[98] = 0;
  EXPECT_EQ(ReadText(folder_.path() / "seen.40"), expected);
}

// A missing child ends the launcher with a failure that names the program and the
// places it was looked for, instead of a silent success.
TEST_F(LauncherProgram, ChildThatCannotBeFoundEndsTheLauncherWithAMessage) {
  fs::remove(folder_.path() / "krell");
  WriteText(folder_.path() / "codes", "3\n");
  const std::string launcher = BuiltProgram("launcher/launcher").string();
  EXPECT_EQ(RunChild({"/bin/sh", "-c", "\"$0\" 2> said.txt", launcher},
                     {{"VEXO4_DATA_ROOT", root_.path().string()}, {"DISPLAY", ""}, {"PATH", "/usr/bin:/bin"}},
                     folder_.path()),
            1);
  EXPECT_EQ(Starts(), "main -v4\n");
  const std::string said = ReadText(folder_.path() / "said.txt");
  for (const std::string& part : {std::string("\"krell\" was not found"), BuiltProgram("launcher").string(),
                                  fs::canonical(folder_.path()).string(), std::string("PATH (/usr/bin:/bin)")}) {
    EXPECT_NE(said.find(part), std::string::npos) << part << " in: " << said;
  }
}

}  // namespace
}  // namespace vexo
