/*
 * Shows part of a large 8-bit panorama through its palette and moves the visible part to where the
 * user presses. ViewStadiumPanorama loads the picture into Shown and runs the screen, whose
 * handlers move and redraw Shown. NEW STADIUM leaves the screen with kAccept after storing a new
 * ShownStem, which makes the loop load and run again; another code ends the loop and frees the
 * picture. Shown must therefore be loaded before the screen runs.
 */
#include "main/screens/team/stadium_viewer_screen.h"

#include <algorithm>
#include <cstring>
#include <span>

#include "main/base/paths.h"
#include "main/base/record_file.h"
#include "main/data/data_root.h"
#include "main/data/screen_numbers.h"
#include "main/data/text.h"
#include "main/data/ui_services.h"
#include "main/platform/images.h"
#include "main/platform/input.h"
#include "main/platform/pixels.h"
#include "main/ui/controls.h"
#include "main/ui/fonts.h"
#include "main/ui/menu_bar.h"
#include "main/ui/menus.h"
#include "main/ui/screen_chrome.h"
#include "main/ui/screen_layout.h"
#include "main/ui/screen_runner.h"

namespace vexo {

// Until a chooser is installed the default reports kKeepScreen, so NEW STADIUM just redraws the
// viewer.
uint32_t (*ChooseStadiumFileHook)(std::string& stem) = [](std::string&) -> uint32_t { return kKeepScreen; };

namespace {

constexpr uint32_t kDone = 0, kNewStadium = 1;
// The furthest corner that keeps the window inside the panorama: 2216 - 640 = 1576 across and 936
// - 424 = 512 down.
constexpr int kMaximumX = kPanoramaWidth - kPanoramaWindowWidth, kMaximumY = kPanoramaHeight - kPanoramaWindowHeight;
// The window's last screen row, 27 + 424 - 1; presses below it belong to the bottom bar.
constexpr int kLowestWindowPoint = 450;

Panorama Shown;
std::string ShownStem;
bool NoticeShown = false;

// The data root is tried first, then the path by itself. Callers use the bytes without checking
// their count, so the size passed here has to be the one they rely on.
std::optional<std::vector<uint8_t>> ReadEitherPlace(const std::string& path, std::size_t size) {
  if (auto bytes = ReadFileOfSize(GetDataRootPath() + path, {size})) return bytes;
  return ReadFileOfSize(path, {size});
}

void DrawAll() {
  DrawPanoramaWindow(Shown, ScreenImage);
  DrawBottomBar();
  DrawControl(kDone);
  DrawControl(kNewStadium);
  DrawMenuBar(ActiveMenuBar);
}

void RedrawAfterHelp() {
  DrawAll();
  PresentScreenImage(0);
}

constexpr ScreenChrome kChrome{kStadiumViewerScreen, RedrawAfterHelp};

void StadiumViewerInit() {
  CurrentControlIndex = kNoControl;
  SetOptMenuMask(kOptMusicOnly);
  // Only the corner and the notice are reset; the pixels and palette were loaded before the screen
  // started.
  Shown.x = Shown.y = 0;
  NoticeShown = false;
  DrawAll();
}

void StadiumViewerCellText(uint32_t control, uint32_t, CellAttributes& a, char* text) {
  a = CellAttributes{kMenuTitleSlot, 0, 255, 1, 0};
  CopyText(control == kDone ? "DONE" : "NEW STADIUM", CellOut(text));
}

uint32_t NewStadium() {
  DrawControlHighlighted(kNewStadium);
  PresentScreenImage(0);
  std::string stem;
  const uint32_t result = ChooseStadiumFileHook(stem);
  // The stem is stored only on kAccept, so a chooser that was left otherwise keeps the present
  // park. kKeepScreen means the viewer goes on, and it must repaint what the chooser covered.
  if (result == kAccept) ShownStem = stem;
  if (result == kKeepScreen) RedrawAfterHelp();
  return result;
}

// A held button over the stadium recentres the window on the pointer.
uint32_t Press() {
  if (PointerY > kLowestWindowPoint) return kKeepScreen;
  RecentrePanorama(Shown, PointerY, PointerX);
  DrawPanoramaWindow(Shown, ScreenImage);
  PresentScreenImage(0);
  return kKeepScreen;
}

uint32_t Click(uint32_t control) {
  if (control == kDone) {
    DrawControlHighlighted(kDone);
    PresentScreenImage(0);
    return kCancel;
  }
  return control == kNewStadium ? NewStadium() : kKeepScreen;
}

constexpr ScreenEvents kEvents{Press, Click};

uint32_t StadiumViewerEvent(uint32_t code) {
  // Shown at the first event after Init, so again for each newly chosen stadium. The event that
  // brought it up is still dispatched afterwards.
  if (!NoticeShown) {
    NoticeShown = true;
    Ui().ShowNoticeBox("TO VIEW THE STADIUM, POSITION THE", "PLATE CURSOR ON THE STADIUM AND", "CLICK THE MOUSE.", 1);
    RedrawAfterHelp();
  }
  return DispatchScreenEvent(kChrome, kEvents, code);
}

// No picture of its own: the panorama window covers the screen between the bars.
void LayOutStadiumViewer(ScreenLayout& layout) {
  // DONE is added first and so is control 0, although it stands to the right of NEW STADIUM.
  layout.Button(450, 451, 120).Button(70, 451, 120);
}

}  // namespace

Panorama LoadPanorama(const std::string& stem) {
  Panorama panorama;
  // Checked before the stem becomes part of a path; a refused name gives an empty panorama.
  if (!IsValidFileName(stem)) return panorama;
  if (auto pixels = ReadEitherPlace("sdms35\\hires\\" + stem + ".sdm", kPanoramaWidth * kPanoramaHeight))
    panorama.pixels = std::move(*pixels);
  if (auto palette = ReadEitherPlace("extras35\\" + stem + ".pal", panorama.palette.size()))
    std::memcpy(panorama.palette.data(), palette->data(), panorama.palette.size());
  return panorama;
}

// Moves the corner by the pointer's distance from the centre point, then clamps it. From x = 0 a
// press at 500 gives 180, while one at 100 gives -220 and stays at 0.
void RecentrePanorama(Panorama& panorama, int pointerY, int pointerX) {
  panorama.y = std::clamp(panorama.y + pointerY - 237, 0, kMaximumY);
  panorama.x = std::clamp(panorama.x + pointerX - 320, 0, kMaximumX);
}

// The corner must be within 0..kMaximumX and 0..kMaximumY, or the reads run past the pixels. An
// empty panorama leaves the image untouched.
void DrawPanoramaWindow(const Panorama& panorama, uint16_t* image) {
  if (panorama.pixels.empty()) return;
  std::array<uint16_t, 256> colours;
  for (int i = 0; i < 256; ++i) {
    const uint8_t* rgb = &panorama.palette[3 * i];
    // Palette components have six bits; the shift widens them to eight, so 63 becomes 252.
    colours[i] = PackRgbColour((rgb[0] & 63) << 2, (rgb[1] & 63) << 2, (rgb[2] & 63) << 2);
  }
  for (int row = 0; row < kPanoramaWindowHeight; ++row) {
    const uint8_t* from = &panorama.pixels[(panorama.y + row) * kPanoramaWidth + panorama.x];
    uint16_t* to = image + (kPanoramaWindowTop + row) * kImageWidth;
    for (int column = 0; column < kPanoramaWindowWidth; ++column) to[column] = colours[from[column]];
  }
}

uint32_t ViewStadiumPanorama(std::string stem) {
  ShownStem = std::move(stem);
  uint32_t result = kAccept;
  while (result == kAccept) {
    Shown = LoadPanorama(ShownStem);
    result = RunScreen(kStadiumViewerScreen);
  }
  Shown = Panorama{};
  // DONE comes back as kCancel and is reported as kKeepScreen, so the caller stays where it is;
  // other codes pass through.
  return result == kCancel ? kKeepScreen : result;
}

void RegisterStadiumViewerScreen() {
  DefineScreen(kStadiumViewerScreen, LayOutStadiumViewer, StadiumViewerInit, StadiumViewerCellText,
               StadiumViewerEvent);
}

}  // namespace vexo
