/*
 * Shows a text file one page at a time. The first shared list scroll state holds the first line
 * shown, SeekHelpPage turns that number into a file position, and the cell callback reads lines
 * from there while the page is drawn, so a new first line needs its position found before the
 * redraw. ShowHelp prepares this state and keeps the file open until RunScreen returns, since
 * drawing reads from it. Index links, scrolling and the INDEX button all end in the same change of
 * line, position and picture.
 */
#include "main/ui/help.h"

#include <cstdio>
#include <cstring>

#include "main/base/record_file.h"
#include "main/platform/images.h"
#include "main/ui/controls.h"
#include "main/ui/fonts.h"
#include "main/ui/menu_bar.h"
#include "main/ui/menus.h"
#include "main/ui/screen_chrome.h"
#include "main/ui/screen_layout.h"
#include "main/ui/screen_runner.h"
#include "main/ui/scroll_bars.h"

namespace vexo {

namespace {

// Lines per section, the index first. HelpTopicStarts adds them up, so a section of the text that
// changes length without its number here shifts the start of each later topic.
constexpr uint8_t kTopicLines[kHelpTopicCount] = {
    73, 7,  183, 38, 24, 14, 29, 23, 24, 34, 23, 32, 14, 20, 57, 63, 64, 47, 76, 123, 39, 6, 7, 6,
    45, 20, 21,  90, 37, 16, 67, 8,  8,  5,  5,  35, 7,  45, 5,  25, 10, 23, 25, 11,  33, 28, 23,
    26, 22, 15,  14, 153, 20, 9, 11, 7,  17, 23, 34, 31, 16, 10, 10, 45, 36, 16, 7,  8,  101, 17, 52};

struct ScreenTopic {
  int screen;
  int entry;
};
constexpr ScreenTopic kScreenTopics[] = {
    {6, 1},   {68, 1},  {11, 45}, {14, 46}, {17, 51}, {18, 51}, {34, 51}, {19, 34}, {20, 34},
    {24, 39}, {35, 50}, {39, 41}, {40, 44}, {42, 40}, {43, 43}, {44, 56}, {46, 58}, {47, 58},
    {48, 57}, {49, 60}, {50, 59}, {51, 15}, {52, 14}, {53, 17}, {54, 13}, {55, 16}, {56, 18},
    {57, 19}, {58, 23}, {59, 23}, {61, 24}, {62, 25}, {63, 28}, {65, 26}, {66, 29}, {67, 61},
    {75, 42}};

constexpr uint32_t kRowCount = 19;
constexpr uint32_t kDoneButton = 19, kIndexButton = 20;
constexpr int kBarTop = 116, kBarBottom = 380, kBarX = 571;
constexpr int kCountReadSize = 100;  // reads of at most 99 characters
constexpr int kRowReadSize = 90;     // rows of at most 89 characters
constexpr uint32_t kLastIndexLink = 70;

// The viewer's state while ShowHelp runs.
struct HelpState {
  std::FILE* file = nullptr;
  uint32_t lineCount = 0;
  long savedPosition = 0;
  std::array<uint32_t, kHelpTopicCount> starts{};
};
HelpState help;

ListScrollState& Scroll() { return ListScrollStates[0]; }
// The help's rows highlight nothing, and its steps leave the shared state's highlight alone.
uint8_t noHighlight = kNoHighlight;
ScrollList HelpList() {
  return {VerticalBar(kBarTop, kBarBottom, kBarX), 0, kRowCount, help.lineCount, Scroll().firstShown,
          Scroll().thumbPercent, noHighlight};
}

// The initial 1 stands for a last line without a newline, which meets the end of the file and is
// not counted in the loop: two lines with one newline between them give 2.
uint32_t CountLines(std::FILE* file) {
  std::rewind(file);
  uint32_t count = 1;
  char line[kCountReadSize];
  while (std::fgets(line, sizeof line, file) != nullptr) {
    if (!std::feof(file)) ++count;
  }
  return count;
}

// Lines differ in length, so the position is found by reading firstShown lines from the top. If
// the file ends sooner, the saved position is its end and the rows come out blank.
void SeekHelpPage() {
  std::rewind(help.file);
  char line[kCountReadSize];
  for (uint32_t i = 0; i < Scroll().firstShown; ++i) {
    if (std::fgets(line, sizeof line, help.file) == nullptr) break;
  }
  help.savedPosition = std::ftell(help.file);
}

void DrawHelpPage() {
  SetOptMenuMasks({kOptNoPlayerInfo, kOptNoStatisticsViews, kOptNoTeamChange});
  DrawScreenFrame([] { HelpList().Draw(); });
}

void HelpRedraw(bool restore) {
  RestoreScreenPicture(kHelpScreen, restore ? kRedrawRestore : kRedrawOver, 0);
  DrawHelpPage();
}

void HelpInit() { DrawHelpPage(); }

// Each text row takes the next line of the file from the saved position on.
void HelpCellText(uint32_t control, uint32_t, CellAttributes& a, char* text) {
  a.fontSlot = kChatSlot;
  a.shadow = 255;
  a.alignment = 0;
  if (control == kDoneButton) std::strcpy(text, "DONE");
  if (control == kIndexButton) std::strcpy(text, "INDEX");
  if (control >= kRowCount || help.file == nullptr) return;
  // Only row 0 seeks. Each later row reads on from where the one before it stopped, so a page has
  // to be drawn from row 0 down, in order. The buttons return before this and leave the file
  // position alone.
  if (control == 0) std::fseek(help.file, help.savedPosition, SEEK_SET);
  if (std::fgets(text, kRowReadSize, help.file) == nullptr) {
    text[0] = '\0';
    return;
  }
  size_t length = std::strlen(text);
  if (length > 0 && text[length - 1] == '\n') text[length - 1] = '\0';
  a.colour = text[0] == ' ' ? 24 : 125;
  a.shadow = 0;
}

uint32_t ShowIndex() {
  Scroll().firstShown = 0;
  std::rewind(help.file);
  help.savedPosition = std::ftell(help.file);
  HelpRedraw(false);
  return kKeepScreen;
}

uint32_t PrintHelp() { return AskAndPrintScreen(kHelpScreen, [] { HelpRedraw(true); }); }

uint32_t MenuChoice(int mode) {
  uint32_t result = RunMenuBar(mode);
  if ((result >= 257 && result <= 260) || result == 262) return kKeepScreen;
  if (result == kCommandPrint) return PrintHelp();
  if (result == kCommandHelp) return ShowIndex();
  return result;
}

uint32_t ClickOrScroll() {
  uint32_t k = CurrentControlIndex;
  if (k == kDoneButton || k == kIndexButton) {
    DrawControlHighlighted(k);
    PresentScreenImage(0);
    return k == kDoneButton ? kAccept : ShowIndex();
  }
  uint32_t& first = Scroll().firstShown;
  if (k < kRowCount && first + k <= kLastIndexLink) {
    first = help.starts[first + k];
    SeekHelpPage();
    HelpRedraw(false);
    return kKeepScreen;
  }
  if (HelpList().Apply(k, false)) {
    SeekHelpPage();
    HelpRedraw(false);
  }
  return kKeepScreen;
}

uint32_t HelpEvent(uint32_t code) {
  if (code == kEventButtonHeld) {
    if (HitTestMenuBar(ActiveMenuBar) != 0) return MenuChoice(1);
    // A held press counts as a click only where the list's hit test accepts it; elsewhere it is
    // dropped.
    code = HelpList().HitTest() ? kEventClick : kEventNone;
  }
  switch (code) {
    case kEventEscape:
      return MenuChoice(0);
    case kEventClick:
      return ClickOrScroll();
    case kCommandPrint:
      return PrintHelp();
    case kCommandHelp:
      return ShowIndex();
    default:
      return kKeepScreen;
  }
}

constexpr uint16_t kHelpPicture = 75;
void LayOutHelp(ScreenLayout& layout) {
  // The rows come first, then DONE, then INDEX, to match the control numbers 0 to 18, 19 and 20
  // that the callbacks test.
  for (int k = 0; k < static_cast<int>(kRowCount); ++k) layout.Box(44, 114 + 15 * k, 515, 13);
  layout.Button(360, 451, 100, 0, 27).Button(180, 451, 100, 0, 27);
  layout.Background(kHelpPicture);
}

}  // namespace

std::array<uint32_t, kHelpTopicCount> HelpTopicStarts() {
  std::array<uint32_t, kHelpTopicCount> starts{};
  uint32_t sum = 0;
  for (int i = 0; i < kHelpTopicCount; ++i) starts[i] = sum += kTopicLines[i];
  return starts;
}

uint32_t HelpStartLine(int screen) {
  for (const ScreenTopic& t : kScreenTopics)
    if (t.screen == screen) return HelpTopicStarts()[t.entry];
  return 0;
}

uint32_t ShowHelp(int screen) {
  help.starts = HelpTopicStarts();
  help.file = OpenReadStream("extras40\\help.txt");
  if (help.file == nullptr) return kKeepScreen;  // nothing to show
  help.lineCount = CountLines(help.file);
  Scroll().firstShown = HelpStartLine(screen);
  if (Scroll().firstShown == 0) Scroll().thumbPercent = 0;
  SeekHelpPage();
  uint32_t result = RunScreen(kHelpScreen);
  // DONE puts both shared lists back to their first line. Another result is passed on as it is,
  // and the scroll states stay.
  if (result == kAccept) {
    ListScrollStates[0].firstShown = 0;
    ListScrollStates[1].firstShown = 0;
    result = kKeepScreen;
  }
  std::fclose(help.file);
  help.file = nullptr;
  return result;
}

void RegisterHelpScreen() { DefineScreen(kHelpScreen, LayOutHelp, HelpInit, HelpCellText, HelpEvent); }

}  // namespace vexo
