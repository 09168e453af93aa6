#include "main/screens/admin/stadium_list_screen.h"

#include <span>

#include "main/admin/stadium_assignment.h"
#include "main/data/screen_numbers.h"
#include "main/data/text.h"
#include "main/platform/images.h"
#include "main/screens/team/stadium_viewer_screen.h"
#include "main/ui/controls.h"
#include "main/ui/menu_bar.h"
#include "main/ui/menus.h"
#include "main/ui/pictures.h"
#include "main/ui/screen_chrome.h"
#include "main/ui/screen_layout.h"
#include "main/ui/screen_runner.h"
#include "main/ui/scroll_bars.h"

namespace vexo {
namespace {

constexpr uint16_t kSelectStadiumPopup = 192;  // "selectst"
constexpr uint32_t kRows = 10, kCaption = 10;
constexpr uint8_t kRowFont = 7, kCaptionColour = 6;

StadiumList Parks;
ListScrollState Scroll;
int Chosen = -1;

ScrollList List() { return ScrollList(VerticalBar(155, 255, 445), 0, kRows, static_cast<uint32_t>(Parks.size()), Scroll); }

void RedrawRows() {
  for (uint32_t c = 0; c < kRows; ++c) DrawControl(c);
  PresentRequestFlag = true;
}

void StadiumListInit() {
  SetOptMenuMask(kOptMusicOnly);
  Parks = ListOlderStadiumFiles();
  Scroll = ListScrollState{};
  Chosen = -1;
  DrawPopupImage(kSelectStadiumPopup);
  for (uint32_t c = 0; c <= kCaption; ++c) DrawControl(c);
  List().Draw();
  CurrentControlIndex = kNoControl;
  DrawMenuBar(ActiveMenuBar);
}

void StadiumListCellText(uint32_t control, uint32_t, CellAttributes& a, char* text) {
  a = CellAttributes{kRowFont, 0, 255, 1, 0};
  const std::span<char> out(text, kCellTextSize);
  if (control == kCaption) {
    a.colour = kCaptionColour;
    CopyText("Select a Stadium", out);
    return;
  }
  const uint32_t entry = Scroll.firstShown + control;
  if (entry < Parks.size()) CopyText(Parks[entry].name.c_str(), out);
  ToUpperCase(text);
}

bool IgnoredMenuResult(uint32_t r) { return (r >= kCommandPlayerInfo && r <= kCommandPrint) || r == kCommandHelp; }

uint32_t StadiumListEvent(uint32_t code) {
  if (code == kEventEscape || (code == kEventButtonHeld && HitTestMenuBar(ActiveMenuBar) != 0)) {
    const uint32_t result = OpenMenuBar(code);
    if (!IgnoredMenuResult(result) && result != kKeepScreen) return result;
    RedrawRows();
    return kKeepScreen;
  }
  const bool scrolled =
      code == kEventButtonHeld ? List().HitTest() : code == kEventClick && IsVerticalScrollCode(CurrentControlIndex);
  if (scrolled) {
    List().Apply(CurrentControlIndex, false);
    RedrawRows();
    return kKeepScreen;
  }
  if (code != kEventClick || CurrentControlIndex >= kRows) return kKeepScreen;
  DrawControlHighlighted(CurrentControlIndex);
  PresentScreenImage(0);
  const uint32_t entry = Scroll.firstShown + CurrentControlIndex;
  if (entry >= Parks.size() || Parks[entry].name.empty()) return kKeepScreen;
  Chosen = static_cast<int>(entry);
  return kAccept;
}

void LayOutStadiumList(ScreenLayout& layout) {
  layout.PopupPicture(kSelectStadiumPopup);
  for (uint32_t k = 0; k < kRows; ++k) layout.Box(250, 140 + 14 * static_cast<int>(k), 183, 13);
  layout.Box(250, 116, 183, 13);
}

}  // namespace

uint32_t ChooseStadiumFile(std::string& stem) {
  const uint32_t result = RunScreen(kStadiumListScreen);
  if (result == kAccept && Chosen >= 0 && static_cast<std::size_t>(Chosen) < Parks.size()) stem = Parks[Chosen].stem;
  return result;
}

void RegisterStadiumListScreen() {
  DefineScreen(kStadiumListScreen, LayOutStadiumList, StadiumListInit, StadiumListCellText, StadiumListEvent);
  ChooseStadiumFileHook = ChooseStadiumFile;
}

}  // namespace vexo
