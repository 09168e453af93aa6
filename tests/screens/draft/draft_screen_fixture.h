// The draft's screens on the stock universe: the draft begun as the driver begins it
// (hand-over code 6, the draft bar, a seeded order), scripted clicks, keys and menu
// choices one step after another, and a small draft of three teams.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <set>
#include <string>

#include "main/data/random.h"
#include "main/data/system.h"
#include "main/data/universe_files.h"
#include "main/frontend/team_choosers.h"
#include "main/gm/draft/draft_state.h"
#include "main/platform/backend.h"
#include "main/screens/draft/draft_driver.h"
#include "main/ui/menus.h"
#include "screens/screen_fixture.h"

namespace vexo::testing {

class DraftScreenTest : public ScreenAreaTest {
 protected:
  void SetUp() override {
    ScreenAreaTest::SetUp();
    SeedRandom(11);
    BeginDraft();
  }
  void TearDown() override {
    if (DraftWorkspace) EndDraft(0);
    CurrentSystemRecord->handOverCode = kHandOverMainLoop;
    ScreenAreaTest::TearDown();
  }

  // The next free poll of the script, `gap` polls after the last step.
  uint32_t Next(uint32_t gap = 40) { return next_ += gap; }
  void ClickOn(int screen, uint32_t control, uint32_t gap = 40) { ClickControl(Next(gap), {screen, control}); }
  // One key every two polls.
  void Type(std::initializer_list<uint8_t> keys) {
    uint32_t poll = Next();
    for (uint8_t key : keys) {
      Script().At(poll).Key(key);
      poll += 2;
    }
    next_ = poll;
  }
  // Escape opens the Main pull-down with no entry marked; an arrow right marks the next
  // title's first entry, an arrow down the next entry.
  void Menu(int title, int entry, uint32_t gap = 40) {
    uint32_t poll = Next(gap);
    Script().At(poll).MoveTo(600, 300).Key(VK_ESCAPE).At(poll + 4).LeftUp();
    poll += 4;
    for (int t = 0; t < title; ++t) Script().At(poll += 2).Key(VK_RIGHT);
    for (int e = 0; e < (title == 0 ? entry + 1 : entry); ++e) Script().At(poll += 2).Key(VK_DOWN);
    Script().At(poll += 2).Key(VK_RETURN);
    next_ = poll;
  }

  // The first three rows of the first league draft alone from their own players: the
  // first user-managed, each round in the order of the rows.
  std::array<int, 3> DraftOfThree() {
    std::array<int, 3> rows{};
    int found = 0;
    for (int row = 0; row < kDraftRows && found < 3; ++row)
      if (DraftRowExists(row)) rows[found++] = row;
    DraftState& s = CurrentDraftState;
    for (int row = 0; row < kDraftRows; ++row) {
      const bool in = row == rows[0] || row == rows[1] || row == rows[2];
      s.participation[row] = !in ? kNotDrafting : row == rows[0] ? kUserDrafts : kComputerDrafts;
      s.givesPlayers[row] = in ? 1 : 0;
    }
    RestartDraft();
    for (int r = 0; r < s.rounds; ++r)
      for (int p = 0; p < 3; ++p) s.order[r][p] = static_cast<uint8_t>(rows[p]);
    return rows;
  }

  // The chooser's cell of a row's team.
  static uint32_t ChooserCellOf(int row) {
    BuildTeamChooserGrid();
    const int league = row / 30;
    for (int cell = 24 * league; cell < 24 * league + 24; ++cell)
      if (TeamChooserGrid.cells[cell] == row % 30) return static_cast<uint32_t>(cell);
    ADD_FAILURE() << "row " << row << " is in no chooser cell";
    return 0;
  }

  static std::set<std::string> UniverseFolders() {
    std::set<std::string> folders;
    for (const auto& entry : std::filesystem::directory_iterator("teams40"))
      if (entry.is_directory()) folders.insert(entry.path().filename().string());
    return folders;
  }

  uint32_t next_ = 0;
};

}  // namespace vexo::testing
