// The pull-down menus, the three menu bars built from them and their enable masks.
//
// The enable state lives in the 13 menus, not in the bars, so it survives a switch of
// bar; screens rewrite it as they start. A choice comes back as a MenuCode:
// (title index on the active bar << 4) | entry index, or 0x4000 for none. Drawing and
// tracking of the bar are in menu_bar.h.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>

namespace vexo {

inline constexpr int kMenuTextCount = 105;
inline constexpr int kMenuCount = 13;
inline constexpr int kMaxMenuEntries = 16;
inline constexpr int kMaxBarTitles = 16;
inline constexpr uint32_t kNoMenuChoice = 0x4000;

// The text of a MenuTextTable number; "" for a number outside the table.
const char* MenuText(uint32_t number);

struct MenuRecord {
  uint32_t entryCount = 0;
  uint32_t enabledMask = 0;  // bit i: entry i can be chosen (low 16 bits)
  uint32_t entryTexts[kMaxMenuEntries] = {};  // MenuTextTable numbers
  uint32_t titleWidth = 0;
  uint32_t titleX = 0;
  uint32_t pullDownX = 0;
};

// Menu numbers.
enum MenuNumber : uint32_t {
  kMainMenu = 0, kLeagueMenu = 1, kSeasonMenu = 2, kManagerMenu = 3, kUtilitiesMenu = 4,
  kHelpMenu = 5, kOptMenu = 6, kGmOptionsMenu = 7, kDraftMainMenu = 8, kDraftSetupMenu = 9,
  kDraftMenu = 10, kDraftOptMenu = 11, kDraftManagerMenu = 12,
};
extern std::array<MenuRecord, kMenuCount> Menus;

struct MenuBarTitle {
  uint32_t menu = 0;
  uint32_t text = 0;  // MenuTextTable number of the title
};
struct MenuBar {
  uint32_t titleCount = 0;
  MenuBarTitle titles[kMaxBarTitles] = {};
};

enum MenuBarNumber { kNormalBar = 0, kGmChallengeBar = 1, kDraftBar = 2 };
extern const MenuBar MenuBars[3];
// The bar in use; empty until the first SelectMenuBar.
extern MenuBar ActiveMenuBar;

// 0 historical, 1 simulated, 2 career statistics (F2..F4 and the Opt menu set it).
extern uint8_t StatisticsView;

// Number of user-managed teams of the loaded universe; the general-manager code keeps it.
extern uint8_t UserManagedTeamCount;

// Mask setters: 16-bit values; 0xFFFF means "all", any other value is ANDed.
// The masks that screens give them, by the entries they turn off.
inline constexpr uint16_t kAllEntries = 0xFFFF;            // every entry on again
inline constexpr uint16_t kOptNoPlayerInfo = 0xFFFE;       // "Player Info...F1"
inline constexpr uint16_t kOptNoStatisticsViews = 0xFFF1;  // the three "See ... Stats" entries
inline constexpr uint16_t kOptNoPrint = 0xFFEF;            // "Print Options...F5"
inline constexpr uint16_t kOptNoTeamChange = 0xFFDF;       // "Select New Team(s)...F6"
inline constexpr uint16_t kOptNoHeadToHead = 0xFF7F;       // "Head To Head Stats...F8"
inline constexpr uint16_t kOptMusicOnly = 0xFF40;          // all but "Music On/Off...F7"
inline constexpr uint16_t kOptEightEntries = 0x00FF;       // the bits beyond the menu's eight entries
inline constexpr uint16_t kHelpNoSecondEntry = 0xFFFD;     // bit 1, where the Help menu has no entry
inline constexpr uint16_t kManagerNoTeamChange = 0xFDFF;   // "Select New Team(s)...F6"
void SetOptMenuMaskFromTable(int index);  // 0: all on, 1: all but entry 5; then the view rule
void ApplyStatsViewToOptMenu();
void SetOptMenuMask(uint16_t mask);  // 0xFFFF gives everything but "Print Options...F5"
// SetOptMenuMask with each mask in turn (the view rule runs after each).
void SetOptMenuMasks(std::initializer_list<uint16_t> masks);
void DisableOptMenuPlayerItems();
void EnablePrintOption();
bool IsPlayerInfoEnabled();  // the draft Opt menu while a draft runs
void SetSeasonMenuMask(uint16_t mask);
void SetGmOptionsMenuMask(uint16_t mask);
void SetHelpMenuMask(uint16_t mask);
void SetManagerMenuMask(uint16_t mask);
// The draft bar's Manager and Opt menus, alike.
void SetDraftManagerMenuMask(uint16_t mask);
void SetDraftOptMenuMask(uint16_t mask);

// Copies bar 0, 1 or 2 into ActiveMenuBar and sets the masks of that bar's universe
// kind (0 and 1); other numbers do nothing.
void SelectMenuBar(int bar);
void SetNormalMenuMasks();
void SetGmChallengeMenuMasks();

// The Season menu's three extra entries of the general-manager look, on or off.
void SetSeasonMenuGmEntries(bool generalManagerLook);

// Back to the start-up state: initial masks and entries, no bar selected, view 0.
void ResetMenus();

}  // namespace vexo
