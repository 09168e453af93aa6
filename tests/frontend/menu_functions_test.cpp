// Menu functions on the loaded stock universe: the team chooser grids and lists, the
// general-manager challenge copy and its folder names, the trade teams.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "data/universe_fixture.h"
#include "frontend/frontend_fixture.h"
#include "main/data/team_cache.h"
#include "main/data/screen_numbers.h"
#include "main/data/universe_files.h"
#include "main/frontend/menu_loop.h"
#include "main/frontend/services.h"
#include "main/frontend/team_choosers.h"
#include "main/gm/gm_challenge.h"
#include "main/platform/scripted_backend.h"
#include "main/ui/menus.h"
#include "main/ui/screen_runner.h"
#include "screens/installed_program.h"
#include "support/scoped_screen.h"

namespace vexo::testing {
namespace {

namespace fs = std::filesystem;

using MenuFunctionsTest = LoadedUniverseTest;

TEST_F(MenuFunctionsTest, ChooserGridPlacesTeamsByDivisionColumns) {
  BuildTeamChooserGrid();
  // Division 1 of the first league is teams 10.., division 2 teams 20.., division 0 teams 0..
  EXPECT_EQ(TeamChooserGrid.cells[0], 10);
  // A column is eight cells long, so cells 0, 8 and 16 head the first league's three columns and
  // cell 24 starts the second league, whose team numbers begin again. Cell 7 is the unused end of
  // the first column, marked 255.
  EXPECT_EQ(TeamChooserGrid.cells[8], 20);
  EXPECT_EQ(TeamChooserGrid.cells[16], 0);
  EXPECT_EQ(TeamChooserGrid.cells[24], 10);
  EXPECT_EQ(TeamChooserGrid.cells[7], 255);
}

TEST_F(MenuFunctionsTest, AFullChooserColumnTakesNoMoreTeams) {
  int moved = 0;
  for (int slot = 0; slot < 30; ++slot) {
    // Slots without a team give null and are skipped, so the number moved has to be counted. The
    // assertion below makes sure that it exceeds one column; otherwise the overflow would not be
    // tested.
    if (TeamRecord* team = CachedTeam(slot)) {
      team->header.divisionIndex = 1;
      ++moved;
    }
  }
  ASSERT_GT(moved, kChooserCellsPerColumn);
  BuildTeamChooserGrid();
  for (int cell = 0; cell < 8; ++cell) EXPECT_NE(TeamChooserGrid.cells[cell], 255);
  // Teams beyond the eighth are dropped. They must not run on into cells 8 to 23, the columns of
  // the other two divisions, which are now empty.
  for (int cell = 8; cell < 24; ++cell) EXPECT_EQ(TeamChooserGrid.cells[cell], 255) << cell;
}

// A mark needs both the team's flag and the universe's general-manager mode. Marks are worked out
// while the grid is built, so a change to either shows only after another build. Team 10 sits in
// cell 0, hence marks[0].
TEST_F(MenuFunctionsTest, UserManagedTeamsAreMarkedInAGeneralManagerUniverse) {
  CachedTeam(10)->header.userManaged = 1;
  BuildTeamChooserGrid();
  EXPECT_EQ(TeamChooserGrid.marks[0], 0);
  CurrentUniverse->generalManagerMode = 1;
  BuildTeamChooserGrid();
  EXPECT_EQ(TeamChooserGrid.marks[0], 1);
  EXPECT_EQ(TeamChooserGrid.marks[1], 0);
}

TEST_F(MenuFunctionsTest, SelectionListRemovalMovesTheRestUp) {
  std::array<uint8_t, 60> list;
  list.fill(255);
  list[0] = 4;
  list[1] = 37;
  list[2] = 4;
  list[3] = 9;
  // Both copies of 4 go, not just the first: 4, 37, 4, 9 becomes 37, 9, and the freed places are
  // filled with 255.
  RemoveFromSelectionList(4, list);
  EXPECT_EQ(list[0], 37);
  EXPECT_EQ(list[1], 9);
  EXPECT_EQ(list[2], 255);
  EXPECT_EQ(IsInSelectionList(9, list), 1);
  EXPECT_EQ(IsInSelectionList(4, list), 0);
}

TEST_F(MenuFunctionsTest, ChooseTeamsTogglesAndReturnsSecondLeagueCodes) {
  ScriptedPlatform platform;
  ResetMenus();
  ResetScreenRunner();
  InstalledProgram program(ui_);
  SelectMenuBar(kNormalBar);
  // The button is held for two polls, so the press and the release are seen as separate events.
  auto click = [&](uint32_t poll, int x, int y) { platform.backend.At(poll).MoveTo(x, y).LeftDown().At(poll + 2).LeftUp(); };
  click(20, 177, 124);  // first league, team 10
  click(40, 177, 124);  // again: taken back
  click(60, 469, 276);  // second league, division 0, first cell: team 0 of the second league
  click(80, 177, 138);  // team 11
  std::array<uint8_t, 60> list;
  list.fill(255);
  // No closing click is scripted: the call ends by itself once two choices stand. Team 10 was
  // taken back, so it does not count towards the two.
  EXPECT_EQ(ChooseTeams(2, list, "CHOOSE TWO TEAMS"), 256u);
  // A second-league team is its number plus 0x20, so team 0 becomes 0x20, while the first league's
  // team 11 stays 11. The codes stand in the order of the clicks, with no gap where team 10 had
  // been.
  EXPECT_EQ(list[0], 0x20);
  EXPECT_EQ(list[1], 11);
  EXPECT_EQ(list[2], 255);
}

// 0x36 is the Trades entry. No click is scripted, so its action has to get by with the two teams
// already in the system record.
TEST_F(MenuFunctionsTest, TradesWithBothTeamsChosenSkipTheChooser) {
  CurrentSystemRecord->chosenTeamA = 1;
  CurrentSystemRecord->chosenTeamB = 2;
  ResetScreenRunner();
  // With the trades screen's slot empty, the main menu comes back at once.
  ScopedScreen noTrades(kTradesScreen, nullptr);
  EXPECT_EQ(FindMenuCommand(0x36, false)->action(), kShowMainMenu);
}

TEST_F(MenuFunctionsTest, GmFolderSearchStopsAfterGm255) {
  ScriptedPlatform platform;  // the busy cursor and the menu look
  InstalledProgram program(ui_);
  for (int n = 0; n <= 255; ++n) {
    // With every other number from 0 to 255 taken, 7 is the one free name. Once it is taken too,
    // the search has to give up rather than go on to gm_256.
    if (n != 7) fs::create_directories("teams40/gm_" + std::to_string(n));
  }
  EXPECT_EQ(FindFreeGmFolderName(), "gm_7");
  fs::create_directories("teams40/gm_7");
  EXPECT_EQ(FindFreeGmFolderName(), std::nullopt);

  // Without a free name the challenge must stop before it changes anything: the notice is shown,
  // and the current universe and its mode stay as they were.
  EXPECT_EQ(StartGmChallenge(), kShowMainMenu);
  ASSERT_FALSE(ui_.calls.empty());
  EXPECT_EQ(ui_.calls.back().lines[0], "YOU DO NOT HAVE ENOUGH HARD DISK");
  EXPECT_EQ(std::string(CurrentSystemRecord->currentUniverse), "classic");
  EXPECT_EQ(CurrentUniverse->generalManagerMode, 0);
}

TEST_F(MenuFunctionsTest, GmChallengeCopiesTheUniverseIntoGm0) {
  ScriptedPlatform platform;
  InstalledProgram program(ui_);
  EXPECT_EQ(StartGmChallenge(), 0x10u);
  EXPECT_EQ(std::string(CurrentSystemRecord->currentUniverse), "gm_0");
  // The title is compared over ten characters, the length of "gm CLASSIC": the copy's title gets
  // the prefix "gm ".
  EXPECT_EQ(std::string(CurrentUniverse->universeTitle, 10), "gm CLASSIC");
  EXPECT_EQ(CurrentUniverse->generalManagerMode, 1);
  EXPECT_TRUE(fs::is_regular_file("teams40/gm_0/gm_0.m40"));
  EXPECT_TRUE(fs::is_regular_file("teams40/gm_0/records.use"));
  // The source universe is read back from disk, because the new mode and title belong to the copy
  // alone.
  std::vector<uint8_t> source = ReadBytes("teams40/classic/classic.m40");
  ASSERT_EQ(source.size(), sizeof(UniverseRecord));
  EXPECT_EQ(source[34], 0);
}

// Replaces the universe picker and answers through its three output parameters as if the user had
// chosen the classic universe on the data disc. The caller's buffers must hold eight characters
// with the closing zero.
uint32_t PickClassicFromDisc(char* folder, char* display, uint8_t* source) {
  std::strcpy(folder, "classic");
  std::strcpy(display, "CLASSIC");
  *source = 1;
  return kShowMainMenu;
}

TEST_F(MenuFunctionsTest, UniverseFromTheDataDiscGoesIntoTheFirstFreeNumberedFolder) {
  ScriptedPlatform platform;
  // Folder 0 is taken, so the copy goes to 1. The universe file is renamed to match its folder,
  // which is why classic.m40 must not appear there.
  fs::create_directories("teams40/0");
  CurrentSystemRecord->userTeam = 3;
  CurrentSystemRecord->watchedTeam = 4;
  WorkingTeamSelected = 1;
  {
    ScopedFrontendServices services;
    FrontendServiceTable().pickUniverse = PickClassicFromDisc;
    EXPECT_EQ(FindMenuCommand(0x10, false)->action(), kShowMainMenu);
  }
  EXPECT_EQ(std::string(CurrentSystemRecord->currentUniverse), "1");
  EXPECT_EQ(std::string(CurrentUniverse->universeFolder), "1");
  EXPECT_TRUE(fs::is_regular_file("teams40/1/1.m40"));
  EXPECT_FALSE(fs::exists("teams40/1/classic.m40"));
  // Team numbers 3 and 4 belonged to the universe just left, so the choices go back to 255 and the
  // working team is no longer selected. The team cache is filled again from the new universe.
  EXPECT_EQ(CurrentSystemRecord->userTeam, 255);
  EXPECT_EQ(CurrentSystemRecord->watchedTeam, 255);
  EXPECT_EQ(WorkingTeamSelected, 0);
  EXPECT_NE(CachedTeam(0), nullptr);
}

}  // namespace
}  // namespace vexo::testing
