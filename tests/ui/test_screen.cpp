/*
 * Builds a complete small screen in code, with a list of 100 items, buttons, toggles and a scroll
 * bar, and the fixture that runs it on scripted input. SetUp prepares fonts, art, menus and
 * platform and then registers the descriptor, through which the runner reaches Init, CellText and
 * Event. Event logs what it receives in ScreenLog and turns the control under the pointer into a
 * leaving code or a scroll step. Drawing, cell texts and scrolling all read the one list state
 * behind List(). The art is painted here rather than loaded, and two helpers save or hash the
 * resulting image.
 */
#include "ui/test_screen.h"

#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "main/data/universe_files.h"
#include "main/platform/images.h"
#include "main/platform/input.h"
#include "main/platform/pixels.h"
#include "main/ui/controls.h"
#include "main/ui/fonts.h"
#include "main/ui/menu_bar.h"
#include "main/ui/menus.h"
#include "main/ui/screen_runner.h"
#include "main/ui/screen_table.h"
#include "main/ui/screenshots.h"
#include "main/ui/scroll_bars.h"
#include "main/ui/widget_art.h"

namespace vexo::testing {

TestScreenLog ScreenLog;

namespace {

// Pool: rows 0..9 at words 0, 8, ...; their separators at 80; box, buttons, toggles after.
constexpr uint16_t kSeparators = 80;
// Word offsets into the pool. A box or button takes 6 words and a toggle 3, so the last toggle at
// 110 ends at 113, the size of the array; a new control has to move the offsets after it and
// enlarge the array.
constexpr uint16_t kBoxWords = 83;
constexpr uint16_t kBarButtonWords = 89;
constexpr uint16_t kDoneWords = 95;
constexpr uint16_t kCancelWords = 101;
constexpr uint16_t kSmallToggleWords = 107;
constexpr uint16_t kWideToggleWords = 110;

constexpr uint16_t kBlue = 0xFFFD;

// Filled at compile time. The descriptors keep a plain pointer to its words, so the pool has to be
// a static constant that lives as long as they do.
struct Pool {
  uint16_t words[113] = {};
  constexpr Pool() {
    for (int r = 0; r < 10; ++r) {
      // Eight words per row, so row r starts at word 8 x r, the offset its entry in kControls
      // gives.
      uint16_t* w = words + 8 * r;
      w[0] = 0xFFFF;  // restore: the background shows through
      w[1] = static_cast<uint16_t>(kRowTop + kRowPitch * r);
      w[2] = kRowLeft;
      w[3] = kRowWidth;
      w[4] = kRowHeight;
      w[5] = kBlue;
      w[6] = 3;
      // An index, not a position: all ten rows point to the same three separators at word 80.
      w[7] = kSeparators;
    }
    words[kSeparators] = 90;
    words[kSeparators + 1] = 250;
    words[kSeparators + 2] = 320;
    // As in the rows, the top comes before the left edge, then width and height.
    const uint16_t box[6] = {0xFFFC, 60, 440, 170, 18, 0xFFFE};
    const uint16_t bar[6] = {0, 96, 440, 150, 27, 0};
    const uint16_t done[6] = {1, kDoneTop, kDoneLeft, 120, 15, 0};
    const uint16_t cancel[6] = {4, 180, 440, 70, 20, 0};
    for (int i = 0; i < 6; ++i) {
      words[kBoxWords + i] = box[i];
      words[kBarButtonWords + i] = bar[i];
      words[kDoneWords + i] = done[i];
      words[kCancelWords + i] = cancel[i];
    }
    // Toggles give only a style and a place; they carry no width or height.
    const uint16_t small[3] = {0, 220, 440};
    const uint16_t wide[3] = {1, 240, 440};
    for (int i = 0; i < 3; ++i) {
      words[kSmallToggleWords + i] = small[i];
      words[kWideToggleWords + i] = wide[i];
    }
  }
};
constexpr Pool kPool;

// An entry's position is its control number: rows 0 to 9, box 10, bar button 11, done 12, cancel
// 13, toggles 14 and 15. Click, CellText and the tests rely on this order.
constexpr ControlEntry kControls[] = {
    {kControlListRow, 0},  {kControlListRow, 8},  {kControlListRow, 16}, {kControlListRow, 24},
    {kControlListRow, 32}, {kControlListRow, 40}, {kControlListRow, 48}, {kControlListRow, 56},
    {kControlListRow, 64}, {kControlListRow, 72}, {kControlBox, kBoxWords},
    {kControlButton, kBarButtonWords}, {kControlButton, kDoneWords},
    {kControlButton, kCancelWords}, {kControlToggle, kSmallToggleWords},
    {kControlToggle, kWideToggleWords}, {kControlEnd, 0}};
// The extra entry is the end mark, so adding a control without raising kControlCount stops the
// build.
static_assert(sizeof kControls / sizeof kControls[0] == kControlCount + 1);

constexpr ControlEntry kPictures[] = {{kControlEnd, 0}};
constexpr uint8_t kDragRoles[kControlCount] = {};

ListScrollState& List() { return ListScrollStates[0]; }
// Made anew for each call; what has to last between calls is in List(), not in the bar.
ScrollList Scrolled() { return {VerticalBar(kBarTop, kBarBottom, kBarX), kFirstRow, kRowCount, kListItems, List()}; }

void PaintBackground() {
  for (int y = 0; y < kImageHeight; ++y) {
    for (int x = 0; x < kImageWidth; ++x) {
      // The colour changes across both axes, so a patch restored from the wrong place would stand
      // out.
      BackgroundImage[y * kImageWidth + x] = PackRgbColour(30 + x / 8, 60 + y / 6, 110 + (x + y) / 12);
    }
  }
  // Screen and background start out equal, so rows that restore the background blend in.
  CopyBytes(ScreenImage, BackgroundImage, kImageBytes);
}

void DrawList() {
  for (uint32_t r = 0; r < kRowCount; ++r) {
    // highlightedRow holds a control number, not a row within the list, hence the kFirstRow on the
    // other side.
    if (kFirstRow + r == List().highlightedRow) {
      DrawControlHighlighted(kFirstRow + r);
    } else {
      DrawControl(kFirstRow + r);
    }
  }
  Scrolled().Draw();
}

// The order matters: the background overwrites the whole screen, so it comes first, and the list
// state is reset before the rows are drawn because their texts depend on the first item.
void Init() {
  PaintBackground();
  List() = ListScrollState{};
  DrawBottomBar();
  // Starts after the rows, which DrawList draws itself with their highlight.
  for (uint32_t c = kRowCount; c < kControlCount; ++c) DrawControl(c);
  DrawList();
  DrawRatingBar(40, 440, 270);
  DrawTickMark(460, 310);
  DrawMenuBar(ActiveMenuBar);
  CurrentControlIndex = kNoControl;
}

void CellText(uint32_t control, uint32_t cell, CellAttributes& a, char* text) {
  a = CellAttributes{kScreenTextSlot, 0, 0, 0, 0};
  if (control < kRowCount) {
    // Items count from 0 and are shown from 1: with first item 11, row 3 is item 14 and reads
    // "player 15".
    uint32_t item = List().firstShown + control;
    a.fontSlot = kBlackSlot;
    switch (cell) {
      case 0: std::snprintf(text, kCellTextSize, "%u", item + 1); a.alignment = 2; break;
      case 1: std::snprintf(text, kCellTextSize, "player %u", item + 1); break;
      case 2: std::snprintf(text, kCellTextSize, "%s", item % 3 == 0 ? "RF" : "SS"); a.alignment = 1; break;
      // Every seventh item, from item 0 on, gets another colour. The last item, 99, reads ".349".
      default: std::snprintf(text, kCellTextSize, ".%03u", 250 + item); a.colour = item % 7 == 0 ? 99 : 0; break;
    }
    return;
  }
  const char* texts[] = {"TEAM ROSTER", "PLAY BALL", "DONE", "CANCEL"};
  // Controls 10 to 13 map to texts 0 to 3. For the toggles the text stays as the caller passed it.
  if (control < kSmallToggle) std::snprintf(text, kCellTextSize, "%s", texts[control - kBoxControl]);
  if (control == kBoxControl) a.alignment = 1;
}

uint32_t Click(uint32_t control) {
  if (control >= kSmallToggle && control < kControlCount) {
    DrawControlHighlighted(control);
    // Two different answers that both keep the screen open, so a test can cover either.
    return control == kSmallToggle ? 0xFFFF : kKeepScreen;
  }
  if (control == kDoneButton) return kAccept;
  if (control == kCancelButton) return kCancel;
  // Done and cancel are already handled, so this serves the rows and also the box and the bar
  // button: control 11 answers kRowLeavingCode + 11.
  if (control < kControlCount) return kRowLeavingCode + control;
  return kKeepScreen;
}

uint32_t Scroll(uint32_t code) {
  Scrolled().Apply(code, true);
  // Logged even if the step changed nothing, so the log has one entry per scroll event.
  ScreenLog.firstShownSeen.push_back(List().firstShown);
  return kKeepScreen;
}

uint32_t Event(uint32_t code) {
  // Held events come on each poll while a button is down, so they are only counted; in the event
  // list they would bury the clicks.
  if (code == kEventButtonHeld) ++ScreenLog.heldPolls;
  if (code != 0 && code != kEventButtonHeld) ScreenLog.events.push_back(code);
  switch (code) {
    case kEventClick:
      // Scroll codes share CurrentControlIndex with the control numbers and lie above them.
      // Without this test first, Click would take one for a number past the controls and the list
      // would not move.
      if (CurrentControlIndex >= kScrollKnobDrag) return Scroll(CurrentControlIndex);
      return Click(CurrentControlIndex);
    case kEventRightClick:
      return CurrentControlIndex < kControlCount ? kRightClickLeavingCode + CurrentControlIndex
                                                 : kKeepScreen;
    case kEventEscape:
      return RunMenuBar(0);
    case kEventButtonHeld:
      if (HitTestMenuBar(ActiveMenuBar) != 0 && GetMouseButtonState() != 0) return RunMenuBar(1);
      // HitTest stores the scroll code in CurrentControlIndex, so it has to run before that is
      // read. The menu bar above is asked first.
      if (Scrolled().HitTest()) return Scroll(CurrentControlIndex);
      // The zone has no far edge: it is everything right of and below this corner that the menu
      // and the scroll bar did not claim.
      if (PointerX < kHoldZoneX || PointerY < kHoldZoneY) return kKeepScreen;
      return ++ScreenLog.heldEvents >= kHeldEventsToLeave ? kHeldLeavingCode : kKeepScreen;
    default:
      return kKeepScreen;
  }
}

const ScreenDescriptor kTestDescriptor{kPictures, kControls, kPool.words, kDragRoles,
                                       Init,      CellText,  Event};

// Sets font slot 255 and leaves the text alone, so the second descriptor gives the same screen
// without its cell texts.
void NoText(uint32_t, uint32_t, CellAttributes& a, char*) { a = CellAttributes{255, 0, 0, 0, 0}; }
const ScreenDescriptor kTestDescriptorWithoutText{kPictures, kControls, kPool.words, kDragRoles,
                                                  Init,      NoText,    Event};

TgaImage Picture(int width, int height, int red, int green, int blue, int shade = 0) {
  TgaImage p;
  p.header = MakeTgaHeader(width, height, 16);
  p.pixels16.resize(static_cast<size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Runs from -shade in the top row to nearly +shade in the bottom one. A negative shade turns
      // the light round, which gives the pressed buttons a dark top.
      int s = shade * (y * 2 - height) / std::max(height, 1);  // lighter at the top
      // The clamp is needed: the scroll thumb's red of 230 with shade 40 would reach 270 in the
      // top row.
      p.pixels16[static_cast<size_t>(y) * width + x] =
          PackRgbColour(std::clamp(red - s, 0, 255), std::clamp(green - s, 0, 255),
                        std::clamp(blue - s, 0, 255));
    }
  }
  return p;
}

// Soft edges halve the alpha of the first and last column. In a mask one pixel wide both are the
// same column, so 255 would become 127 throughout; the one-pixel bar pieces therefore turn them
// off.
TgaImage Mask(int width, int height, int alpha, bool softEdges = true) {
  TgaImage m;
  m.header = MakeTgaHeader(width, height, 8);
  m.bytes.assign(static_cast<size_t>(width) * height, static_cast<uint8_t>(alpha));
  for (int y = 0; softEdges && y < height; ++y) {
    m.bytes[static_cast<size_t>(y) * width] = static_cast<uint8_t>(alpha / 2);
    m.bytes[static_cast<size_t>(y) * width + width - 1] = static_cast<uint8_t>(alpha / 2);
  }
  return m;
}

}  // namespace

void MakeTestWidgetArt() {
  TgaImage* w = WidgetArt;
  w[kBarMiddle] = Picture(1, 27, 70, 80, 120, 60);
  w[kBarLeftEdge] = Picture(6, 27, 40, 45, 70);
  w[kBarRightEdge] = Picture(6, 27, 40, 45, 70);
  w[kButtonLeftUp] = Picture(12, 23, 150, 160, 190, 60);
  w[kButtonMiddleUp] = Picture(4, 23, 120, 130, 170, 60);
  w[kButtonRightUp] = Picture(12, 23, 150, 160, 190, 60);
  w[kButtonLeftDown] = Picture(12, 23, 60, 70, 120, -60);
  w[kButtonMiddleDown] = Picture(4, 23, 50, 60, 110, -60);
  w[kButtonRightDown] = Picture(12, 23, 60, 70, 120, -60);
  // All pull-down pieces share one width, so top, middle and bottom line up when stacked.
  const int pullWidth = 236;
  w[kPullDownTop] = Picture(pullWidth, 25, 225, 225, 210);
  w[kPullDownTopMask] = Mask(pullWidth, 25, 235);
  w[kPullDownMiddle] = Picture(pullWidth, 25, 225, 225, 210);
  w[kPullDownMiddleMask] = Mask(pullWidth, 25, 235);
  w[kPullDownBottom] = Picture(pullWidth, 27, 225, 225, 210);
  w[kPullDownBottomMask] = Mask(pullWidth, 27, 235);
  w[kPullDownHighlight] = Picture(pullWidth, 25, 40, 60, 160);
  w[kPullDownHighlightMask] = Mask(pullWidth, 25, 200);
  w[kScrollBar] = Picture(16, 2, 90, 95, 110);
  w[kScrollBarTop] = Picture(16, 15, 180, 180, 200, 50);
  w[kScrollBarTopMask] = Mask(16, 15, 255);
  w[kScrollBarBottom] = Picture(16, 15, 180, 180, 200, -50);
  w[kScrollBarBottomMask] = Mask(16, 15, 255);
  // The 22 rows match the thumb's hit zone and travel in the scroll bar tests, so a new height
  // would shift the positions expected there.
  w[kScrollThumb] = Picture(12, 22, 230, 200, 90, 40);
  w[kHScrollKnob] = Picture(22, 14, 230, 200, 90);
  w[kHScrollLeftEnd] = Picture(15, 14, 180, 180, 200);
  w[kHScrollLeftEndMask] = Mask(15, 14, 255);
  w[kHScrollRightEnd] = Picture(15, 14, 180, 180, 200);
  w[kHScrollRightEndMask] = Mask(15, 14, 255);
  w[kHScrollMiddle] = Picture(1, 14, 90, 95, 110);
  w[kSmallBarLeft] = Picture(6, 14, 200, 60, 40);
  w[kSmallBarLeftMask] = Mask(6, 14, 255);
  for (const BarPieceColour& piece : kBarPieceColours) {
    int width = piece.picture >= kSmallBarRight1 ? 4 : 1;
    w[piece.picture] = Picture(width, 12, piece.red, piece.green, piece.blue);
    // A bar piece's mask has the index right after its picture.
    w[piece.picture + 1] = Mask(width, 12, 255, false);
  }
  w[kTickMark] = Picture(18, 18, 250, 250, 240);
  w[kTickMarkMask] = Mask(18, 18, 230);
  w[kSquareButtonDown] = Picture(40, 12, 60, 160, 70, -40);
  w[kPopupRadioButton] = Picture(80, 12, 200, 120, 40, -40);
  w[kPopupDoneButton] = Picture(70, 20, 60, 70, 120, -40);
  // These live in an array of their own, which is why TearDown frees them apart from the widget
  // skin.
  FramedButtonArt[kFramedLeft] = Picture(6, 15, 60, 70, 120, -40);
  FramedButtonArt[kFramedMiddle] = Picture(2, 15, 50, 60, 110, -40);
  FramedButtonArt[kFramedRight] = Picture(6, 15, 60, 70, 120, -40);
}

const ScreenDescriptor& TestScreenDescriptor(bool withText) {
  return withText ? kTestDescriptor : kTestDescriptorWithoutText;
}

void ScreenTest::SetUp() {
  DataRootTest::SetUp();
  const std::filesystem::path fonts =
      std::filesystem::path(std::getenv("VEXO_BUILD_DIR")) / "dataroot" / "newfonts";
  // A failed assertion leaves SetUp at once, before anything is copied or loaded.
  ASSERT_TRUE(std::filesystem::exists(fonts)) << "the build writes the data root's fonts";
  std::filesystem::copy(fonts, root_ / "newfonts");
  LoadFonts();
  MakeTestWidgetArt();
  FreshScript();
  // Music starts switched on, so the first F7 of a test switches it off.
  system_.musicOn = 1;
  system_.handOverCode = kHandOverMainLoop;
  // Points into the fixture itself, so TearDown has to clear it before the fixture is gone.
  CurrentSystemRecord = &system_;
  RegisterScreen(kTestScreen, &kTestDescriptor);
}

// Also called in the middle of a test to start another run: it drops the scripted input and the
// log, and undoes changes to menus and runner state.
void ScreenTest::FreshScript() {
  // Destroys the old platform before the new one is made; the assignment alone would build the
  // second while the first still exists.
  platform_.reset();
  platform_ = std::make_unique<ScriptedPlatform>(kMasks565);
  ResetMenus();
  SelectMenuBar(kNormalBar);
  ResetScreenRunner();
  ResetScreenshotNumber();
  ClearKeyStates();
  ScreenLog = TestScreenLog{};
}

void ScreenTest::TearDown() {
  RegisterScreen(kTestScreen, nullptr);
  CurrentSystemRecord = nullptr;
  ResetMenus();
  ResetScreenRunner();
  FreeFramedButtonArt();
  FreeWidgetSkin();
  FreeFonts();
  DataRootTest::TearDown();
}

// The release comes two polls after the press, so the button is seen as held in between. Clicks in
// one script need at least that distance.
void ScreenTest::Click(uint32_t poll, int x, int y) {
  Script().At(poll).MoveTo(x, y).LeftDown().At(poll + 2).LeftUp();
}

void ScreenTest::RightClick(uint32_t poll, int x, int y) {
  Script().At(poll).MoveTo(x, y).RightDown().At(poll + 2).RightUp();
}

void SavePng(const std::filesystem::path& path, const uint16_t* image) {
  std::vector<uint8_t> rgb(kImagePixels * 3);
  const PixelLayout& layout = DisplayPixelLayout;
  for (uint32_t i = 0; i < kImagePixels; ++i) {
    uint16_t p = image[i];
    rgb[3 * i] = static_cast<uint8_t>(((p & layout.redMask) >> layout.redShift) * 255 / 31);
    rgb[3 * i + 1] = static_cast<uint8_t>(((p & layout.greenMask) >> layout.greenShift) * 255 / 31);
    // Blue sits in the lowest bits and needs no shift. Scaling by 255 / 31 takes 31 to 255 and 16
    // to 131.
    rgb[3 * i + 2] = static_cast<uint8_t>((p & layout.blueMask) * 255 / 31);
  }
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = kImageWidth;
  png.height = kImageHeight;
  png.format = PNG_FORMAT_RGB;
  ASSERT_TRUE(png_image_write_to_file(&png, path.c_str(), 0, rgb.data(), 0, nullptr));
}

// Hashes the screen image, not the background. The rectangle is not clipped, so it must lie inside
// the image; an empty one returns the start value.
uint64_t HashScreenRect(int x, int y, int width, int height) {
  uint64_t hash = 1469598103934665603ull;
  for (int row = y; row < y + height; ++row) {
    for (int col = x; col < x + width; ++col) {
      uint16_t p = ScreenImage[row * kImageWidth + col];
      for (int b = 0; b < 2; ++b) {
        // Low byte first, whatever the machine's byte order. The multiplication after each byte
        // makes the result depend on the order of pixels and wraps modulo 2 to the 64th.
        hash ^= (p >> (8 * b)) & 0xFF;
        hash *= 1099511628211ull;
      }
    }
  }
  return hash;
}

}  // namespace vexo::testing
