/*
 * Draws the bars and runs the modal loop of an open pull-down. RunMenuBar picks the title to open,
 * TrackPullDown loops over window messages until something is chosen or the menu closes, and
 * MapChoice turns the position of the chosen entry into a command where one exists. Each redraw
 * goes through DrawOpenMenu, which first puts back the pixels held in MenuTitleSave and
 * PullDownSave and then saves and paints anew, so every way out of the loop has to restore both
 * areas. Titles and entries come from ActiveMenuBar and Menus, which must be filled before a menu
 * is opened.
 */
#include "main/ui/menu_bar.h"

#include <algorithm>

#include "main/data/system.h"
#include "main/data/universe_files.h"
#include "main/platform/images.h"
#include "main/platform/input.h"
#include "main/platform/pixels.h"
#include "main/platform/window.h"
#include "main/ui/fonts.h"
#include "main/ui/screen_input.h"
#include "main/ui/screen_table.h"
#include "main/ui/widget_art.h"
#include "main/ui/widget_drawing.h"

namespace vexo {

SavedScreenArea MenuTitleSave;
SavedScreenArea PullDownSave;

namespace {

constexpr int kTitleTextY = 5;
constexpr int kOpenTitleTextY = 8;
constexpr int kPullDownY = 27;  // the box opens under the bar
constexpr int kEntryTextX = 16;
constexpr int kEntryTextY = 29;
constexpr int kEntryHitWidth = 232;
constexpr uint32_t kNoEntry = UINT32_MAX;

// The middle piece fills the whole width first and the two edge pieces are copied over its ends,
// so this order matters.
void DrawBarBackground(int y) {
  FillFromFirstColumn(WidgetArt[kBarMiddle], 0, y, kImageWidth, kMenuBarHeight);
  CopyPicture(WidgetArt[kBarLeftEdge], 0, y, kMenuBarHeight);
  const TgaImage& right = WidgetArt[kBarRightEdge];
  CopyPicture(right, kImageWidth - right.Width(), y, kMenuBarHeight);
}

const MenuRecord& TitleMenu(uint32_t title) { return Menus[ActiveMenuBar.titles[title].menu]; }
const char* TitleText(uint32_t title) { return MenuText(ActiveMenuBar.titles[title].text); }

// The count is tested before the shift, so kNoEntry gives false and never becomes an oversized
// shift, which would be undefined.
bool EntryEnabled(const MenuRecord& menu, uint32_t entry) {
  return entry < menu.entryCount && (menu.enabledMask >> entry & 1) != 0;
}

// Restoring before saving matters when the user moves to another title: the old title returns to
// its up state first, so the new save never contains a pressed button. The text sits 3 pixels
// right of and 3 below its place in the up state.
void DrawOpenedTitle(uint32_t title) {
  const MenuRecord& menu = TitleMenu(title);
  int x = static_cast<int>(menu.titleX) + 3;
  int width = WidgetArt[kButtonLeftDown].Width() + WidgetArt[kButtonRightDown].Width() +
              static_cast<int>(menu.titleWidth) - 27;
  MenuTitleSave.Restore();
  MenuTitleSave.Save(x, 0, width, kMenuBarHeight);
  DrawBarButton(x, 0, static_cast<int>(menu.titleWidth) - 27, true);
  const char* text = TitleText(title);
  int w = MeasureText(text, kMenuTitleSlot);
  DrawText(text, static_cast<int>(menu.titleX) + ((static_cast<int>(menu.titleWidth) - w) >> 1) + 3,
           kOpenTitleTextY, kOpenMenuTitleSlot, ScreenImage);
}

// Keeps the box inside the image with one column free at the right. A box that would reach or pass
// the last column is moved left; hit testing uses the same function, so drawing and pointer agree.
int PullDownBoxX(const MenuRecord& menu) {
  int width = WidgetArt[kPullDownTop].Width();
  int x = static_cast<int>(menu.pullDownX);
  return x + width >= kImageWidth ? kImageWidth - 1 - width : x;
}

void DrawEntryText(const MenuRecord& menu, uint32_t entry, int boxX, bool highlighted) {
  const char* text = MenuText(menu.entryTexts[entry]);
  int x = boxX + kEntryTextX;
  int y = kEntryTextY + kPullDownRowHeight * static_cast<int>(entry);
  int slot = highlighted ? kPullDownHighlightSlot : kPullDownSlot;
  if (EntryEnabled(menu, entry)) {
    DrawText(text, x, y, slot, ScreenImage);
  } else if (highlighted) {
    DrawTextTinted(text, x, y, slot, ScreenImage, PackRgbColour(130, 130, 130), 177);
  } else {
    DrawTextTinted(text, x, y, slot, ScreenImage, PackRgbColour(160, 160, 160), 127);
  }
}

// The top piece carries entry 0, the middle pieces entries 1 to n - 1, and the bottom piece closes
// the box. With n = 8 the middles start at rows 52 to 202 and the bottom at 227. The saved height,
// 26 * (n + 2) = 260 rows from row 27, has to cover all of them, or a restore would leave remains
// on the screen.
void DrawPullDownBox(const MenuRecord& menu) {
  int x = PullDownBoxX(menu);
  int n = static_cast<int>(menu.entryCount);
  PullDownSave.Restore();
  PullDownSave.Save(x, kPullDownY, WidgetArt[kPullDownMiddle].Width(), 26 * (n + 2));
  BlendPicture(WidgetArt[kPullDownTop], WidgetArt[kPullDownTopMask], x, kPullDownY);
  for (int k = 0; k <= n - 2; ++k) {
    BlendPicture(WidgetArt[kPullDownMiddle], WidgetArt[kPullDownMiddleMask], x,
                 52 + kPullDownRowHeight * k);
  }
  BlendPicture(WidgetArt[kPullDownBottom], WidgetArt[kPullDownBottomMask], x,
               kPullDownY + kPullDownRowHeight * n);
  for (uint32_t i = 0; i < menu.entryCount; ++i) DrawEntryText(menu, i, x, false);
}

void DrawHighlightedEntry(const MenuRecord& menu, uint32_t entry) {
  int x = PullDownBoxX(menu);
  BlendPicture(WidgetArt[kPullDownHighlight], WidgetArt[kPullDownHighlightMask], x,
               kPullDownY + kPullDownRowHeight * static_cast<int>(entry));
  DrawEntryText(menu, entry, x, true);
}

// Repaints everything from the restored background, so an earlier highlight needs no erasing of
// its own. An entry of kNoEntry fails the count test and leaves the box without a highlight.
void DrawOpenMenu(uint32_t title, uint32_t entry) {
  DrawOpenedTitle(title);
  const MenuRecord& menu = TitleMenu(title);
  DrawPullDownBox(menu);
  if (entry < menu.entryCount) DrawHighlightedEntry(menu, entry);
  PresentScreenImage(0);
}

void RestoreSaves() {
  PullDownSave.Restore();
  MenuTitleSave.Restore();
}

// While a pull-down is open the title columns touch: the lower index wins.
uint32_t OpenTitleUnderPointer() {
  // Row 27 counts both as title and as first entry; the tracking loop asks for the title first, so
  // there the title wins.
  if (PointerY > kPullDownY) return kNoEntry;
  for (uint32_t t = 0; t < ActiveMenuBar.titleCount; ++t) {
    const MenuRecord& menu = TitleMenu(t);
    if (PointerX >= static_cast<int>(menu.titleX) &&
        PointerX <= static_cast<int>(menu.titleX + menu.titleWidth)) {
      return t;
    }
  }
  return kNoEntry;
}

// Gives the row even when its entry is disabled, so callers that choose must also ask
// EntryEnabled. The early return keeps the unsigned division from seeing a negative number.
// Pointer row 80 gives (80 - 27) / 25 = 2.
uint32_t EntryUnderPointer(const MenuRecord& menu) {
  if (PointerY < kPullDownY) return kNoEntry;
  uint32_t row = static_cast<uint32_t>(PointerY - kPullDownY) / kPullDownRowHeight;
  // Where the box is drawn: moved in from the right edge when it would run off it.
  int x = PullDownBoxX(menu);
  if (PointerX < x || PointerX > x + kEntryHitWidth || row >= menu.entryCount) return kNoEntry;
  return row;
}

// The next window message, dispatched; false once the window is gone, when no message
// can choose anything any more.
bool WaitForMessage(WindowMessage& message) {
  while (!TakeWindowMessage(message)) {
    if (QuitMessagePosted()) return false;
    IdleSleep();
  }
  DispatchWindowMessage(message);
  PollCursorPosition();
  return !QuitMessagePosted();
}

bool IsMenuKey(uint32_t key) {
  return key == VK_LEFT || key == VK_UP || key == VK_RIGHT || key == VK_DOWN || key == VK_RETURN;
}

// The entry takes the low four bits, which is enough for kMaxMenuEntries. Title 3 with entry 9
// gives 0x39.
uint32_t Choice(uint32_t title, uint32_t entry) { return (title << 4) | (entry & 15); }

bool DraftRunning() {
  return CurrentSystemRecord != nullptr && CurrentSystemRecord->handOverCode == kHandOverDraft;
}

// The codes depend on title positions in MenuBars. The draft bar has Manager, Help and Opt at 3, 4
// and 5, the other two bars at 3, 5 and 6. "Select New Team(s)" is therefore 0x35 in a draft and
// 0x39 otherwise. Reordering a bar or its entries means changing these numbers; other codes pass
// through unchanged.
uint32_t MapChoice(uint32_t code) {
  if (DraftRunning()) {
    if ((code >> 4) == 5) return MapOptMenuEntry(code);
    if (code == 0x35) return kCommandSelectTeam;
    if (code == 0x40 && Menus[kHelpMenu].enabledMask != 0) return kCommandHelp;
    return code;
  }
  if ((code >> 4) == 6) return MapOptMenuEntry(code);
  if (code == 0x39) return kCommandSelectTeam;
  if (code == 0x50) return kCommandHelp;
  return code;
}

}  // namespace

void SavedScreenArea::Save(int left, int top, int w, int h) {
  int x0 = std::max(left, 0), y0 = std::max(top, 0);
  int x1 = std::min(left + w, kImageWidth), y1 = std::min(top + h, kImageHeight);
  // Clearing before the size test makes a rectangle wholly outside the image count as nothing
  // saved. One that is partly outside is cut: left -5 with width 20 keeps columns 0 to 14.
  pixels.clear();
  if (x1 <= x0 || y1 <= y0) return;
  x = x0;
  y = y0;
  width = x1 - x0;
  height = y1 - y0;
  pixels.resize(static_cast<size_t>(width) * height);
  for (int row = 0; row < height; ++row) {
    const uint16_t* source = ScreenImage + (y + row) * kImageWidth + x;
    std::copy(source, source + width, pixels.begin() + static_cast<ptrdiff_t>(row) * width);
  }
}

void SavedScreenArea::Restore() {
  if (pixels.empty()) return;
  for (int row = 0; row < height; ++row) {
    auto source = pixels.begin() + static_cast<ptrdiff_t>(row) * width;
    std::copy(source, source + width, ScreenImage + (y + row) * kImageWidth + x);
  }
  // Emptying the save makes a second Restore harmless; otherwise old pixels could land on a screen
  // drawn since.
  pixels.clear();
}

void DrawBarButton(int x, int y, int middleColumns, bool down) {
  const TgaImage& left = WidgetArt[down ? kButtonLeftDown : kButtonLeftUp];
  const TgaImage& middle = WidgetArt[down ? kButtonMiddleDown : kButtonMiddleUp];
  const TgaImage& right = WidgetArt[down ? kButtonRightDown : kButtonRightUp];
  middleColumns = std::max(middleColumns, 0);
  CopyPicture(left, x, y, kMenuBarHeight);
  FillFromFirstColumn(middle, x + left.Width(), y, middleColumns, kMenuBarHeight);
  CopyPicture(right, x + left.Width() + middleColumns, y, kMenuBarHeight);
}

void DrawMenuBar(const MenuBar& bar) {
  DrawBarBackground(0);
  for (uint32_t t = 0; t < bar.titleCount && t < kMaxBarTitles; ++t) {
    const MenuRecord& menu = Menus[bar.titles[t].menu];
    int titleX = static_cast<int>(menu.titleX);
    int titleWidth = static_cast<int>(menu.titleWidth);
    DrawBarButton(titleX + 3, 0, titleWidth - 27, false);
    const char* text = MenuText(bar.titles[t].text);
    int w = MeasureText(text, kMenuTitleSlot);
    // Centres the text in the title's full width, not in the button: a 40-pixel text in a title at
    // 75 with width 100 starts at 75 + 30 = 105.
    DrawText(text, titleX + ((titleWidth - w) >> 1), kTitleTextY, kMenuTitleSlot, ScreenImage);
  }
}

void DrawBottomBar() { DrawBarBackground(kBottomBarTop); }

// The columns at both ends of a title are left out, so column 75, where Main meets League, hits
// neither. Where titles overlap, the lower index wins.
uint32_t HitTestMenuBar(const MenuBar& bar) {
  if (PointerY < 0 || PointerY > 24) return 0;
  for (uint32_t t = 0; t < bar.titleCount && t < kMaxBarTitles; ++t) {
    const MenuRecord& menu = Menus[bar.titles[t].menu];
    if (PointerX >= static_cast<int>(menu.titleX) + 1 &&
        PointerX <= static_cast<int>(menu.titleX + menu.titleWidth) - 1) {
      return t + 1;
    }
  }
  return 0;
}

uint32_t GetMouseButtonState() { return MouseButtonFlags; }

namespace {

// Needs at least one title on the active bar, since the last index is titleCount - 1. While the
// button is held, the pointer decides title and entry; with the button up, the arrow keys do. A
// key pressed during a drag stays in pendingKey until the button is up.
uint32_t TrackPullDown(uint32_t title) {
  uint32_t t = title;
  uint32_t e = kNoEntry;
  bool held = true;
  uint32_t pendingKey = 0;
  DrawOpenMenu(t, e);
  for (;;) {
    WindowMessage message;
    if (!WaitForMessage(message)) {
      RestoreSaves();
      return kNoMenuChoice;
    }
    bool press = message.message == WM_LBUTTONDOWN;
    bool release = message.message == WM_LBUTTONUP;
    if (press) held = true;
    if (release) held = false;
    if (message.message == WM_KEYDOWN) pendingKey = IsMenuKey(message.wParam) ? message.wParam : 0;
    // This refers to the menu that was open when the message came; the branches below may change
    // t, but then they don't use this reference again.
    const MenuRecord& menu = TitleMenu(t);
    uint32_t lastTitle = ActiveMenuBar.titleCount - 1;
    bool redraw = true;
    if (press) {
      uint32_t pointed = OpenTitleUnderPointer();
      if (pointed != kNoEntry) {
        t = pointed;
        e = kNoEntry;
      } else {
        e = EntryUnderPointer(menu);
        // A press outside both the titles and the entries closes the menu without a choice.
        if (e == kNoEntry) {
          RestoreSaves();
          PresentScreenImage(0);
          return kNoMenuChoice;
        }
      }
    } else if (held) {
      uint32_t pointed = OpenTitleUnderPointer();
      if (pointed != kNoEntry) {
        t = pointed;
        e = kNoEntry;
      } else {
        e = EntryUnderPointer(menu);
      }
    } else if (release) {
      e = EntryUnderPointer(menu);
      // Letting go over an enabled entry chooses it. Letting go anywhere else, such as on the
      // title just clicked, keeps the menu open for further clicks or keys.
      if (EntryEnabled(menu, e)) {
        RestoreSaves();
        return Choice(t, e);
      }
      redraw = false;
    } else {
      uint32_t key = pendingKey;
      pendingKey = 0;
      switch (key) {
        case VK_LEFT:
          // Left and Right wrap around the bar and land on the first entry, while Up and Down stop
          // at the ends of the menu.
          t = t == 0 ? lastTitle : t - 1;
          e = 0;
          break;
        case VK_RIGHT:
          t = t == lastTitle ? 0 : t + 1;
          e = 0;
          break;
        case VK_UP:
          if (e != kNoEntry && e > 0) --e;
          break;
        case VK_DOWN:
          if (e == kNoEntry) {
            e = 0;
          } else if (e + 1 < menu.entryCount) {
            ++e;
          }
          break;
        case VK_RETURN:
          if (EntryEnabled(menu, e)) {
            // RunMenuBar copies these flags into PreviousMouseButtons, so a choice by key leaves
            // no button recorded as down.
            MouseButtonFlags = 0;
            RestoreSaves();
            return Choice(t, e);
          }
          break;
        default:
          break;
      }
    }
    if (redraw) DrawOpenMenu(t, e);
  }
}

}  // namespace

uint32_t TrackPullDownMenu(uint32_t title) {
  uint32_t result = TrackPullDown(title);
  // The window procedure recorded the keys typed into the pull-down; they were meant
  // for it, not for the screen below.
  ClearKeyStates();
  return result;
}

uint32_t RunMenuBar(int mode) {
  if (TakeCloseRequest()) return kExitToSystemChoice;
  uint32_t title = 0;
  if (mode == 1) {
    uint32_t hit = HitTestMenuBar(ActiveMenuBar);
    PreviousMouseButtons = kLeftButton;
    if (hit == 0) return kNoMenuChoice;
    title = hit - 1;
  } else {
    PreviousMouseButtons = 0;
    if (ActiveMenuBar.titleCount == 0) return kNoMenuChoice;
  }
  uint32_t code = TrackPullDownMenu(title);
  // Tested before the result, so a close request that came in during tracking overrides whatever
  // was chosen, and also overrides no choice.
  if (TakeCloseRequest()) return kExitToSystemChoice;
  if (code == kNoMenuChoice) return code;
  // The release that chose the entry belongs to the pull-down; the screen must not take
  // it for a click on the control under the entry.
  PreviousMouseButtons = MouseButtonFlags;
  MousePressesUnseen = 0;
  return MapChoice(code);
}

// Entries 1 to 3 set StatisticsView before the mask is refreshed, so the view just chosen becomes
// the disabled entry. The music entry acts at once and returns kNoMenuChoice, leaving the caller
// nothing to do.
uint32_t MapOptMenuEntry(uint32_t code) {
  uint32_t result = kNoMenuChoice;
  switch (code & 15) {
    case 0: result = kCommandPlayerInfo; break;
    case 1: result = kCommandHistoricalView; StatisticsView = 0; break;
    case 2: result = kCommandSimulatedView; StatisticsView = 1; break;
    case 3: result = kCommandCareerView; StatisticsView = 2; break;
    case 4: result = kCommandPrint; break;
    case 5: result = kCommandSelectTeam; break;
    case 6: ToggleMusic(); break;
    case 7: result = kCommandHeadToHead; break;
    default: break;
  }
  ApplyStatsViewToOptMenu();
  DrawMenuBar(ActiveMenuBar);
  PresentScreenImage(0);
  return result;
}

// The masks may set or clear bits of Season entries that are added two calls later, because
// EntryEnabled checks the bit and the entry count separately.
void LoadGmChallengeMenuArt() {
  SetGmChallengeMenuMasks();
  BindMenuFonts(true);
  SetSeasonMenuGmEntries(true);
  SetMenuLook(true);
}

void LoadNormalMenuArt() {
  SetNormalMenuMasks();
  BindMenuFonts(false);
  SetSeasonMenuGmEntries(false);
  SetMenuLook(false);
}

}  // namespace vexo
