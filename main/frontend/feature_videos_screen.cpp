/*
 * Shows a scrolling pop-up list of video titles and plays the one chosen. A click on a title only
 * stores its video number in PendingFeatureVideo; the next call of the event handler plays it and
 * redraws the list before it looks at its own event. ListState holds the scroll position that
 * drawing, cell text and row choice share, so a row's title and its video stay in step. The order
 * in which the layout adds its boxes and button must agree with the control numbers tested in the
 * event code.
 */
#include "main/frontend/feature_videos_screen.h"

#include <span>

#include "main/data/data_root.h"
#include "main/data/text.h"
#include "main/platform/images.h"
#include "main/platform/input.h"
#include "main/platform/pixels.h"
#include "main/ui/controls.h"
#include "main/ui/fonts.h"
#include "main/ui/menu_bar.h"
#include "main/ui/menus.h"
#include "main/ui/pictures.h"
#include "main/ui/screen_chrome.h"
#include "main/ui/screen_layout.h"
#include "main/ui/screen_runner.h"
#include "main/ui/scroll_bars.h"
#include "main/ui/tga.h"
#include "main/ui/videos.h"
#include "main/ui/widget_drawing.h"

namespace vexo {

const std::array<const char*, kFeatureVideoCount> FeatureVideoTitles{
    "FIRST INNING",          "SLOW WORKING PITCHERS",         "INTERLEAGUE PLAY",
    "STRATEGY WITH A RUNNER ON THIRD", "DEFENSIVE POSITIONING", "GROUNDSKEEPERS",
    "LATE SEASON MATCHUPS",  "STRUGGLING STARTERS",           "OVERCOMING WEAKNESSES",
    "HANDLING A STRUGGLING PITCHER",   "NL VS. AL STRATEGY",    "MANAGER VS. MANAGER",
    "ORLAN VESTRY",          "1996 NLCS",                     "PLAYING THE GREEN MONSTER",
};
// Runs parallel to FeatureVideoTitles: "INTERLEAGUE PLAY" at index 2 plays video 9, "DEFENSIVE
// POSITIONING" at index 4 plays video 3. A title moved in one array must move in the other.
const std::array<uint8_t, kFeatureVideoCount> FeatureVideoOrder{1, 2, 9, 10, 3, 4, 5, 6, 7, 8, 11, 12, 13, 14, 15};
uint8_t PendingFeatureVideo = kNoPendingVideo;

namespace {

constexpr uint16_t kDimmedMainMenu = 79;  // "maindim.cmp"
constexpr int kSmallVideoWindow = 1;      // 200 x 144 at (220, 168)
constexpr int kBusyCursorAfterVideo = 6;
constexpr int kBarX = 451, kBarTop = 160, kBarBottom = 262;
constexpr int kRowLeft = 162, kRowTop = 146, kRowPitch = 28;

ListScrollState ListState;

// Built anew for each use; the scroll position lasts from one call to the next only in ListState.
ScrollList TitleList() {
  return {VerticalBar(kBarTop, kBarBottom, kBarX), 0, kFeatureVideoRows, kFeatureVideoCount, ListState};
}

void LimitOptMenu() { SetOptMenuMask(kOptMusicOnly); }

void DrawVideoFrame() {
  TgaImage frame;
  // Without the frame picture the video still plays, just unframed.
  if (LoadTgaImage(GetDataRootPath() + "newscrns\\tframe.tga", frame)) CopyPicture(frame, 207, 157);
  PresentScreenImage(0);
}

void PlayPendingVideo() {
  DrawVideoFrame();
  PlayVideo(PendingFeatureVideo, kSmallVideoWindow);
  RedrawFeatureVideos();
  // Without this reset the same video would start again at every following event.
  PendingFeatureVideo = kNoPendingVideo;
  SetCursorShape(kBusyCursorAfterVideo);
}

uint32_t ChooseRow(uint32_t control, uint32_t row) {
  DrawControlHighlighted(control);
  PresentScreenImage(0);
  // With firstShown 4 and row 2 the index is 6, "LATE SEASON MATCHUPS", which is video 5. The last
  // index is 14, so firstShown may be at most 10.
  PendingFeatureVideo = FeatureVideoOrder[ListState.firstShown + row];
  return kKeepScreen;
}

uint32_t ActOnControl(uint32_t control) {
  if (control < kFeatureVideoRows) return ChooseRow(control, control);
  // The lower half of a title acts as its row: control 7 chooses row 2, though the highlight falls
  // on control 7 itself.
  if (control < kFeatureVideoRows + kFeatureVideoLowerHalves) return ChooseRow(control, control - kFeatureVideoRows);
  if (control == kFeatureVideosDone) {
    DrawControlHighlighted(control);
    PresentScreenImage(0);
    return kAccept;
  }
  // Only the titles' controls are redrawn here, since DONE does not change with scrolling.
  if (IsVerticalScrollCode(control)) {
    TitleList().Apply(control, false);
    for (uint32_t c = 0; c < kFeatureVideoRows + kFeatureVideoLowerHalves; ++c) DrawControl(c);
    PresentScreenImage(0);
  }
  return kKeepScreen;
}

// The menu bar's commands mean nothing over the list: all of them, help too, keep it.
uint32_t MenuChoice(uint32_t code) {
  const uint32_t result = OpenMenuBar(code);
  return (result >= kCommandPlayerInfo && result <= kCommandSelectTeam) || result == kCommandHelp ? kKeepScreen
                                                                                                  : result;
}

// Turns a button held on the scroll bar into a click, which then reaches ActOnControl as a scroll
// code. A press on the menu bar passes unchanged, so that the event handler can open the menu; a
// press elsewhere becomes no event.
uint32_t OfferToScrollBar(uint32_t code) {
  if (code != kEventButtonHeld || HitTestMenuBar(ActiveMenuBar) != 0) return code;
  return TitleList().HitTest() ? kEventClick : kEventNone;
}

void LayOutFeatureVideos(ScreenLayout& layout) {
  layout.PopupPicture(kDimmedMainMenu);
  // The upper halves come first as controls 0 to 4, then the lower halves as 5 to 9, then DONE as
  // 10. Row 1 has its upper box at y 174 and its lower one at y 188.
  for (int k = 0; k < static_cast<int>(kFeatureVideoRows); ++k) layout.Box(kRowLeft, kRowTop + kRowPitch * k, 284, 13);
  for (int k = 0; k < static_cast<int>(kFeatureVideoLowerHalves); ++k)
    layout.Box(kRowLeft, kRowTop + 14 + kRowPitch * k, 284, 13).Bare();
  layout.Button(272, 300, 90, 4, 15, 3);
  layout.Label(316, 128, "FEATURE VIDEOS");
}

void DrawListAndBar() { TitleList().Draw(); }

}  // namespace

void FeatureVideosInit() {
  CurrentControlIndex = kNoControl;
  PendingFeatureVideo = kNoPendingVideo;
  // Keeps the picture under the pop-up in FrontImage, from which RedrawFeatureVideos restores the
  // screen after a video.
  CopyBytes(FrontImage, BackgroundImage, kImageBytes);
  DrawPopupImage(kDimmedMainMenu);
  LimitOptMenu();
  ListState.Rewind();
  DrawListAndBar();
  for (uint32_t c = 0; c <= kFeatureVideosDone; ++c) DrawControl(c);
  DrawMenuBar(ActiveMenuBar);
}

// Unlike FeatureVideosInit this does not rewind ListState, so the list comes back at the place
// where the user left it.
void RedrawFeatureVideos() {
  SetCurrentScreen(kFeatureVideosScreen);
  LimitOptMenu();
  CopyBytes(ScreenImage, FrontImage, kImageBytes);
  DrawPopupImage(kDimmedMainMenu);
  DrawListAndBar();
  for (uint32_t c = 0; c <= kFeatureVideosDone; ++c) DrawControl(c);
  DrawMenuBar(ActiveMenuBar);
}

void FeatureVideosCellText(uint32_t control, uint32_t, CellAttributes& a, char* text) {
  const std::span<char> out(text, kCellTextSize);
  a = CellAttributes{kBlackSlot, 0, 0, 0, 0};
  if (control < kFeatureVideoRows) {
    CopyText(FeatureVideoTitles[ListState.firstShown + control], out);
  } else if (control == kFeatureVideosDone) {
    a.alignment = 1;
    CopyText("DONE", out);
  } else {
    // The lower halves carry no text of their own; the title belongs to the upper control.
    a.fontSlot = 255;
  }
  ToUpperCase(text);
}

uint32_t FeatureVideosEvent(uint32_t code) {
  if (PendingFeatureVideo != kNoPendingVideo) PlayPendingVideo();
  code = OfferToScrollBar(code);
  if (code == kEventEscape) return MenuChoice(code);
  // On an idle pass the menu opens only when the pointer is on the menu bar and a mouse button is
  // down.
  if (code == kEventNone || code == kEventButtonHeld)
    return HitTestMenuBar(ActiveMenuBar) != 0 && MouseButtonFlags != 0 ? MenuChoice(kEventButtonHeld) : kKeepScreen;
  return code == kEventClick ? ActOnControl(CurrentControlIndex) : kKeepScreen;
}

void RegisterFeatureVideosScreen() {
  DefineScreen(kFeatureVideosScreen, LayOutFeatureVideos, FeatureVideosInit, FeatureVideosCellText, FeatureVideosEvent);
}

}  // namespace vexo
