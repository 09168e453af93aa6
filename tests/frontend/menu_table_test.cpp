// Every MenuCode of the menus maps to its entry and the screen or function it runs; codes
// that no menu offers show the main menu again.
#include <gtest/gtest.h>

#include <string>

#include "main/data/league.h"
#include "main/data/screen_numbers.h"
#include "main/data/universe_files.h"
#include "main/frontend/menu_loop.h"

namespace vexo::testing {
namespace {

// One expected menu entry. The screen is a plain number, not a named constant, so a constant that
// changes its value shows up as a mismatch.
struct Expected {
  uint32_t code;
  bool generalManager;
  const char* text;
  int screen;  // -1: a function
};

// The high digit of a code is the menu group and the low digit the entry within it. Codes 0x10 to
// 0x14 stand here twice, once for each kind of universe. 0x2B and 0x3A have an empty text but
// still lead to a screen.
constexpr Expected kMenus[] = {
    {0x00, false, "Exhibition Game", -1}, {0x01, false, "Load Saved Game", -1},
    {0x02, false, "Fantasy Draft", -1}, {0x03, false, "GM Challenge", -1},
    {0x04, false, "Credits", -1}, {0x05, false, "Main Menu", -1},
    {0x06, false, "Remote Game", 137}, {0x07, false, "Exit to System", -1},
    {0x10, false, "Load/Erase Universe", 42}, {0x11, false, "Create Baseball Universe", 39},
    {0x12, false, "Edit Baseball Universe", 75}, {0x13, false, "Add/Remove Teams", 43},
    {0x14, false, "Divisional Alignment", 82},
    {0x10, true, "GM Set Up", 44}, {0x11, true, "Scouting Emphasis", 48},
    {0x12, true, "Call Up Minors", 46}, {0x13, true, "GM Review", 50},
    {0x14, true, "Year In Review", 49}, {0x15, true, "Awards", 67},
    {0x16, true, "Load/Erase Universe", 42}, {0x17, true, "Exit GM Challenge", -1},
    {0x20, false, "Play League Games", 11}, {0x21, false, "Start New Season", 14},
    {0x22, false, "Team Schedule", 3}, {0x23, false, "League Schedule", 1},
    {0x24, false, "Standings", -1}, {0x25, false, "Statistical Leaders", 35},
    {0x26, false, "Games of Note", 17}, {0x27, false, "All-Star Matchup", -1},
    {0x28, true, "League News", 125}, {0x29, true, "Trade Offers", 126},
    {0x2A, true, "Free Agents", 127}, {0x2B, true, "", 129},
    {0x30, false, "Player Roster", 54}, {0x31, false, "Starting Defense", 52},
    {0x32, false, "Batting Order", 51}, {0x33, false, "Pitching Staff", 55},
    {0x34, false, "Pitching Rotation", 53}, {0x35, false, "Manager Profile", 56},
    {0x36, false, "Trades", 57}, {0x37, false, "Positional Strengths", 123},
    {0x38, false, "Attribute Strengths", 124}, {0x3A, false, "", 128},
    {0x40, false, "Create Team", -1}, {0x41, false, "Edit Team Names", 61},
    {0x42, false, "Edit Team Colors", 62}, {0x43, false, "Edit Player Stats", -1},
    {0x44, false, "Add Players To Team", -1}, {0x45, false, "Assign Stadiums", 63},
    {0x46, false, "Import Stats", 66}, {0x47, false, "Export Team to Text File", -1},
    {0x48, false, "Export Universe to Text File", -1},
};

TEST(MenuTableTest, EveryMenuCodeMapsToItsEntry) {
  for (const Expected& e : kMenus) {
    SCOPED_TRACE(::testing::Message() << "code 0x" << std::hex << e.code << (e.generalManager ? " GM" : ""));
    const MenuCommand* command = FindMenuCommand(e.code, e.generalManager);
    // The lines below read through the pointer, so a missing entry has to end the test here. The
    // trace names the code that failed.
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(std::string(command->text), e.text);
    EXPECT_EQ(command->screen, e.screen);
    // An entry that opens a screen has an action too, so callers can run any of these entries in
    // the same way.
    EXPECT_NE(command->action, nullptr);
  }
}

TEST(MenuTableTest, GroupOneDependsOnTheKindOfUniverse) {
  // 0x17 exists just in the general-manager menus, so the lookup must return null for an ordinary
  // universe instead of falling back to the other kind.
  EXPECT_EQ(FindMenuCommand(0x17, false), nullptr);
  EXPECT_EQ(FindMenuCommand(0x13, true)->screen, kGmReviewScreen);
  EXPECT_EQ(FindMenuCommand(0x13, false)->screen, kAddRemoveTeamsScreen);
}

TEST(MenuTableTest, UnknownCodesShowTheMainMenu) {
  // A zeroed universe has general-manager mode 0, so the ordinary menus apply. That makes 0x15 an
  // unknown code here, although it is Awards in a general-manager universe.
  UniverseRecord universe{};
  CurrentUniverse = &universe;
  // The codes cover the gaps inside the groups, such as 0x39 between 0x38 and 0x3A, and the groups
  // past the last one. Values above 255 must not be cut to a byte: 256 would become 0x00 and start
  // an exhibition game, and 257 would load a saved game.
  for (uint32_t code : {0x08u, 0x0Fu, 0x15u, 0x2Cu, 0x39u, 0x49u, 0x4Fu, 0x50u, 0x5Fu, 0x60u, 0x6Fu, 256u, 257u, 264u,
                        0xFFFFu}) {
    SCOPED_TRACE(code);
    EXPECT_EQ(CarryOutMenuCode(code), kShowMainMenu);
  }
  // The universe is a local variable, so the global pointer must be cleared before it goes out of
  // scope.
  CurrentUniverse = nullptr;
}

}  // namespace
}  // namespace vexo::testing
