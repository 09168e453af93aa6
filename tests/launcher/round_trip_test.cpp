// The whole program: the launcher starts main, whose scripted exhibition game is
// handed over (exit 3); the stand-in action program plays it and asks for main
// (exit 1); main takes the game over and deletes "game.40", and its scripted
// "Exit to System" (exit 8) ends the launcher with 0.
//
// The launcher finds main and krell in the working folder: small wrappers that
// note each start, give each start of main its own input script (the platform's
// scripted backend, VEXO_INPUT_SCRIPT) and run the built programs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/child_process.h"

namespace vexo {
namespace {

namespace fs = std::filesystem;
using testing::BuiltProgram;
using testing::RunChild;
using testing::TemporaryFolder;

std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteProgram(const fs::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
  fs::permissions(file, fs::perms::owner_all);
}

// Input scripts in the scripted backend's text form: a click is a press and, two
// polls later, a release.
std::string Click(int poll, int x, int y) {
  return std::to_string(poll) + " move " + std::to_string(x) + " " + std::to_string(y) + "\n" +
         std::to_string(poll) + " ldown\n" + std::to_string(poll + 2) + " lup\n";
}

// The first start shows the intro, which Escape skips; then main menu button 0, the
// first two teams of the first division, Done, PLAY BALL.
std::string ExhibitionScript() {
  return "5 key 27\n" + Click(200, 77, 110) + Click(240, 177, 124) + Click(260, 177, 138) +
         Click(300, 195, 456) + Click(340, 95, 456);
}

// The start after the action program shows no intro: Escape opens the Main pull-down
// at once; eight arrows mark its last entry, Exit to System.
std::string ExitToSystemScript(int poll) {
  const auto at = [poll](int offset) { return std::to_string(poll + offset); };
  std::string script = at(0) + " move 600 300\n" + at(0) + " key 27\n" + at(4) + " lup\n";
  for (int i = 0; i < 8; ++i) script += at(6 + 2 * i) + " key 40\n";
  return script + at(24) + " key 13\n";
}

TEST(RoundTrip, ExhibitionGoesThroughTheActionProgramAndBack) {
  const std::string dataRoot = (fs::path(VEXO_BUILD_DIR) / "dataroot").string();
  TemporaryFolder folder;
  const fs::path work = folder.path();
  std::ofstream(work / "main1.script") << ExhibitionScript();
  std::ofstream(work / "main2.script") << ExitToSystemScript(40);
  WriteProgram(work / "main",
               "#!/bin/sh\necho \"main $*\" >> starts.log\n"
               "n=$(grep -c '^main' starts.log)\n"
               "VEXO_INPUT_SCRIPT=main$n.script exec " + BuiltProgram("main/main").string() + " \"$@\"\n");
  WriteProgram(work / "krell",
               "#!/bin/sh\necho \"krell $*\" >> starts.log\n" + BuiltProgram("tools/krell/krell").string() +
                   " \"$@\"\ncode=$?\ncp game.40 played.40\nexit $code\n");

  ASSERT_EQ(RunChild({BuiltProgram("launcher/launcher").string()},
                     {{"VEXO4_DATA_ROOT", dataRoot}, {"DISPLAY", ""}, {"KRELL_SEED", "5"}}, work, 60000),
            0);

  EXPECT_EQ(ReadText(work / "starts.log"), "main -v4\nkrell -v4\nmain -v4\n");
  const std::string played = ReadText(work / "played.40");
  ASSERT_EQ(played.size(), 22854u);
  EXPECT_EQ(played[21156], 1) << "the action program completed the game";
  EXPECT_EQ(played[20858], 2) << "an exhibition game";
  EXPECT_FALSE(fs::exists(work / "game.40")) << "main took the game over";
  const std::string system = ReadText(work / "system.40");
  ASSERT_EQ(system.size(), 142u);
  EXPECT_EQ(system[98], 8);
  EXPECT_EQ(std::string(system.c_str()), "classic");
}

}  // namespace
}  // namespace vexo
