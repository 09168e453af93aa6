// A small screen for the framework's tests: ten list rows over a 100-item list with a
// scroll bar, a box, buttons of three styles, two picture toggles, the menu bar and the
// bottom bar, drawn over painted background and synthetic widget art, with the
// generated fonts. Its event handler follows the screens' contract and records what it
// saw.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "main/data/system.h"
#include "main/ui/screen_table.h"
#include "main/ui/widget_art.h"
#include "ui/picture_files.h"

namespace vexo::testing {

inline constexpr int kTestScreen = 6;  // an empty slot of the real table

// Controls of the test screen.
inline constexpr uint32_t kFirstRow = 0;
inline constexpr uint32_t kRowCount = 10;
inline constexpr uint32_t kBoxControl = 10;
inline constexpr uint32_t kBarButton = 11;    // style 0 "PLAY BALL": leaves with 1011
inline constexpr uint32_t kDoneButton = 12;   // style 1 "DONE": leaves with 256
inline constexpr uint32_t kCancelButton = 13; // style 4 "CANCEL": leaves with 257
inline constexpr uint32_t kSmallToggle = 14;  // keeps the screen with 0xFFFF
inline constexpr uint32_t kWideToggle = 15;   // keeps the screen with 0x4000
inline constexpr uint32_t kControlCount = 16;

// Geometry the tests aim at.
inline constexpr int kRowLeft = 40, kRowTop = 60, kRowPitch = 20, kRowWidth = 360, kRowHeight = 18;
inline constexpr int kBarX = 410, kBarTop = 62, kBarBottom = 250;  // track 62..258
inline constexpr uint32_t kListItems = 100;
inline constexpr int kDoneLeft = 440, kDoneTop = 150;

// Leaving code of a click on row r: 1000 + r; of a right click: 2000 + r.
inline constexpr uint32_t kRowLeavingCode = 1000;
inline constexpr uint32_t kRightClickLeavingCode = 2000;
// Leaving code after the handler has seen this many held-button events in the hold zone
// (right of x and below y, where nothing else is).
inline constexpr int kHoldZoneX = 560, kHoldZoneY = 400;
inline constexpr int kHeldEventsToLeave = 3;
inline constexpr uint32_t kHeldLeavingCode = 3000;

struct TestScreenLog {
  std::vector<uint32_t> events;          // every non-zero event code but 1537
  int heldPolls = 0;                     // 1537 events
  std::vector<uint32_t> firstShownSeen;  // the list position after each scroll step
  int heldEvents = 0;
};
extern TestScreenLog ScreenLog;

// Synthetic widget and framed-button art in the display's layout. The rating-bar pieces
// are opaque, each in a colour of its own.
void MakeTestWidgetArt();
struct BarPieceColour {
  WidgetPicture picture;
  int red, green, blue;
};
inline constexpr BarPieceColour kBarPieceColours[] = {
    {kSmallBar1, 230, 90, 40},   {kSmallBar2, 255, 255, 255},   {kSmallBar3, 255, 255, 120},
    {kSmallBarRight1, 0, 200, 0}, {kSmallBarRight2, 0, 0, 200}, {kSmallBarRight3, 200, 0, 200}};

// The test screen's descriptor, or the same screen whose cells have no text.
const ScreenDescriptor& TestScreenDescriptor(bool withText);

// The scripted platform, a scratch data root with the generated fonts, the test art, the
// test screen registered and the menus at their start-up state.
class ScreenTest : public DataRootTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  ScriptedBackend& Script() { return platform_->backend; }
  // A new scripted platform with an empty script, and the menus, runner, screenshot
  // numbering and log reset.
  void FreshScript();
  // A left click at (x, y): pressed at poll p, released two polls later.
  void Click(uint32_t poll, int x, int y);
  void RightClick(uint32_t poll, int x, int y);
  // The centre of a control of the test screen.
  static int RowY(uint32_t row) { return kRowTop + kRowPitch * static_cast<int>(row) + 9; }

  SystemRecord system_{};
};

// Writes a 640 x 480 image in the display's layout as an RGB PNG.
void SavePng(const std::filesystem::path& path, const uint16_t* image);
// FNV-1a over a rectangle of ScreenImage.
uint64_t HashScreenRect(int x, int y, int width, int height);

}  // namespace vexo::testing
