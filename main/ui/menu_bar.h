// The menu bar across the top 27 rows, the plain bar across the bottom, and the modal
// pull-down: a title opens, the user moves over its entries with the mouse or the
// arrow keys, and the choice comes back as a MenuCode or a global command.
#pragma once

#include <cstdint>
#include <vector>

#include "main/ui/menus.h"

namespace vexo {

inline constexpr int kMenuBarHeight = 27;
inline constexpr int kBottomBarTop = 453;
inline constexpr int kPullDownRowHeight = 25;

// Global commands that RunMenuBar gives back instead of a MenuCode.
inline constexpr uint32_t kCommandPlayerInfo = 257;
inline constexpr uint32_t kCommandHistoricalView = 258;
inline constexpr uint32_t kCommandSimulatedView = 259;
inline constexpr uint32_t kCommandCareerView = 260;
inline constexpr uint32_t kCommandPrint = 261;
inline constexpr uint32_t kCommandSelectTeam = 262;
inline constexpr uint32_t kCommandHeadToHead = 264;
inline constexpr uint32_t kCommandHelp = 266;
// Main > "Exit to System": what a close request of the window is taken as.
inline constexpr uint32_t kExitToSystemChoice = 0x07;

// A rectangle of ScreenImage set aside to be put back; the rectangle is clipped to the
// image when saved.
struct SavedScreenArea {
  int x = 0, y = 0, width = 0, height = 0;
  std::vector<uint16_t> pixels;  // empty: nothing saved

  void Save(int x, int y, int width, int height);
  // Puts the pixels back and empties the save; an empty save does nothing.
  void Restore();
  bool Empty() const { return pixels.empty(); }
};
extern SavedScreenArea MenuTitleSave;
extern SavedScreenArea PullDownSave;

// Draws the bar background and every title in its up state; presents nothing.
void DrawMenuBar(const MenuBar& bar);
void DrawBottomBar();
// The three-piece bar button: left piece at (x, y), a middle of middleColumns columns,
// the right piece after it; the up or the down pieces of the current look.
void DrawBarButton(int x, int y, int middleColumns, bool down);

// 0 unless the pointer is in rows 0..24; else 1 + the index of the title under it.
uint32_t HitTestMenuBar(const MenuBar& bar);
uint32_t GetMouseButtonState();

// Opens a pull-down of ActiveMenuBar: mode 1 on the title under the pointer (a press on
// the bar), mode 0 on the first title (Esc). Returns a MenuCode, a global command or
// 0x4000 when nothing was chosen. A close request of the window, waiting or arriving
// while a pull-down is open, is taken as the choice Main > "Exit to System".
uint32_t RunMenuBar(int mode);
// The modal loop behind RunMenuBar: (title << 4) | entry, or 0x4000.
uint32_t TrackPullDownMenu(uint32_t title);
// A choice on the Opt menu as its global command; redraws the bar and presents.
uint32_t MapOptMenuEntry(uint32_t code);

// Switch the whole menu look (masks, title fonts, Season entries, bar and button art);
// nothing is drawn.
void LoadGmChallengeMenuArt();
void LoadNormalMenuArt();

}  // namespace vexo
