// The administration screens on the stock universe: typing, clicks aimed at controls and
// the universe files as they stand on disk.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "main/base/paths.h"
#include "main/base/record_file.h"
#include "main/data/league.h"
#include "main/data/universe_files.h"
#include "main/platform/backend.h"
#include "screens/screen_fixture.h"
#include "support/files.h"

namespace vexo::testing {

class AdminScreenTest : public ScreenAreaTest {
 protected:
  // The next free poll of the script, 20 polls after the last step.
  uint32_t Next() { return next_ += 20; }
  void ClickOn(int screen, uint32_t control) { ClickControl(Next(), {screen, control}); }
  // One key every two polls.
  void Type(std::initializer_list<uint8_t> keys) {
    uint32_t poll = Next();
    for (uint8_t key : keys) {
      Script().At(poll).Key(key);
      poll += 2;
    }
    next_ = poll;
  }
  void TypeText(const std::string& text) {
    uint32_t poll = Next();
    for (char c : text) {
      Script().At(poll).Key(c == ' ' ? static_cast<uint8_t>(VK_SPACE) : static_cast<uint8_t>(c));
      poll += 2;
    }
    next_ = poll;
  }
  // Escape, then League > "Create Baseball Universe" from the keyboard.
  void LeaveThroughMenuBar() {
    const uint32_t poll = Next();
    Script().At(poll).MoveTo(600, 300).Key(VK_ESCAPE).At(poll + 4).LeftUp();
    Script().At(poll + 6).Key(VK_RIGHT).At(poll + 8).Key(VK_DOWN).At(poll + 12).Key(VK_RETURN);
    next_ = poll + 12;
  }

  static std::unique_ptr<UniverseRecord> UniverseFile(const std::string& folder) {
    auto universe = std::make_unique<UniverseRecord>();
    EXPECT_TRUE(ReadRecordFile("teams40\\" + folder + "\\" + folder + ".m40", *universe)) << folder;
    return universe;
  }
  static std::string LoadedFolder() { return FieldString(CurrentUniverse->universeFolder); }

  static constexpr uint32_t kLeagueCreateUniverse = 0x11;
  uint32_t next_ = 0;
};

}  // namespace vexo::testing
