// The whole main program with a saved game in its universe: Main > Load Saved Game, the
// game's row and LOAD GAME hand it to the action program (exit 3) through "game.40".
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "main/frontend/load_saved_game_screen.h"
#include "main/sim/game_record.h"
#include "platform/child_process.h"
#include "screens/screen_fixture.h"
#include "support/files.h"

namespace vexo {
namespace {

namespace fs = std::filesystem;
using testing::BuiltProgram;
using testing::ReadText;
using testing::RunChild;
using testing::TemporaryFolder;

// Escape opens the Main pull-down; `downs` arrows mark the entry, Enter chooses it.
std::string MainEntryScript(int poll, int downs) {
  const auto at = [poll](int offset) { return std::to_string(poll + offset); };
  std::string script = at(0) + " move 600 300\n" + at(0) + " key 27\n" + at(4) + " lup\n";
  for (int i = 0; i < downs; ++i) script += at(6 + 2 * i) + " key 40\n";
  return script + at(8 + 2 * downs) + " key 13\n";
}

int RunMain(const fs::path& work, const std::string& script) {
  std::ofstream(work / "main.script") << script;
  return RunChild({BuiltProgram("main/main").string(), "-v4"},
                  {{"VEXO4_DATA_ROOT", (fs::path(VEXO_BUILD_DIR) / "dataroot").string()},
                   {"DISPLAY", ""},
                   {"VEXO_INPUT_SCRIPT", "main.script"}},
                  work, 60000);
}

TEST(SavedGameProgram, ALoadedGameIsHandedToTheActionProgram) {
  TemporaryFolder folder;
  const fs::path work = folder.path();
  // The first run skips the intro and leaves at once: the stock universe is set up.
  ASSERT_EQ(RunMain(work, "5 key 27\n" + MainEntryScript(200, 8)), 8);
  const fs::path universe = work / "teams40" / "classic";
  ASSERT_TRUE(fs::is_directory(universe));

  auto game = std::make_unique<GameRecord>();
  std::memset(game.get(), 0, sizeof(GameRecord));
  game->state.visitorCode = 1;
  game->state.homeCode = 2;
  game->state.inning = 4;
  std::ofstream(universe / "game.0", std::ios::binary).write(reinterpret_cast<const char*>(game.get()), sizeof(GameRecord));

  RegisterAllScreens();
  const std::string load = MainEntryScript(40, 2) + testing::ClickControlLines(120, {kLoadSavedGameScreen, 0}) +
                           testing::ClickControlLines(160, {kLoadSavedGameScreen, kLoadGameButton});
  EXPECT_EQ(RunMain(work, load), 3);
  const std::string handed = ReadText(work / "game.40");
  ASSERT_EQ(handed.size(), sizeof(GameRecord));
  EXPECT_EQ(std::memcmp(handed.data(), game.get(), 22850), 0);
  EXPECT_EQ(ReadText(work / "system.40")[98], 3);
}

}  // namespace
}  // namespace vexo
