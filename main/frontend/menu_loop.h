// The main-menu loop and the handlers of the menu groups: every function of the program
// is reached by a MenuCode, (title index << 4) | entry index, which the loop carries out;
// the handler's result is the next code (0x4000 shows the main menu again).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "main/data/screen_numbers.h"

namespace vexo {

inline constexpr uint32_t kShowMainMenu = 0x4000;

// Runs while the hand-over code is 1 (it sets 1 on entry); starts the music first when
// asked (the first start after the launcher). Ends only once SaveBeforeLeaving lets main
// leave; a failed save the user does not quit on brings the main menu back.
void MainMenuLoop(bool startMusic);

// One menu function as the loop knows it.
enum class MenuUniverse : uint8_t { kAny, kNormal, kGeneralManager };
struct MenuCommand {
  uint32_t code;
  MenuUniverse universe;  // group 1 differs between the two kinds of universe
  const char* text;       // the entry's text ("" for codes that only screens return)
  int screen;             // the screen it runs, or -1 when it runs a function
  uint32_t (*action)();   // what carrying the code out does
};

// The command for a code in the loaded kind of universe; null for a code the loop does
// not know.
const MenuCommand* FindMenuCommand(uint32_t code, bool generalManager);

// Carries out one code in the loaded universe and returns the next; a code that no
// menu offers shows the main menu again.
uint32_t CarryOutMenuCode(uint32_t code);

// Group handlers by entry (0..15).
uint32_t RunMainGroup(uint32_t entry);
uint32_t RunLeagueGroup(uint32_t entry);
uint32_t RunGmOptionsGroup(uint32_t entry);
uint32_t RunSeasonGroup(uint32_t entry);
uint32_t RunManagerGroup(uint32_t entry);
uint32_t RunUtilitiesGroup(uint32_t entry);

// Before a team screen: loads the user's team from system record byte 113, else asks
// for one. 256 when the WorkingTeam holds it, else the chooser's result.
uint32_t EstablishUserTeam();

// Main > "GM Challenge": 0x10 (run "GM Set Up" next) or 0x4000.
uint32_t StartGmChallenge();
// League > "Load/Erase Universe" (generalManagerForm false) and its GM Options form.
uint32_t LoadOrCopyUniverse(bool generalManagerForm);
// The first of "0" .. "253" that is not a folder under "teams40\".
std::optional<std::string> FindFreeDecimalFolderName();

// Main > "Credits".
uint32_t PlayCreditsVideo();

}  // namespace vexo
