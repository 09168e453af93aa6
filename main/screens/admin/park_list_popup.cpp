/*
 * Lets the user pick one name from a list that scrolls ten rows at a time. Enter takes over the
 * names and resets the scroll position and the choice, so it must run before the other methods are
 * of use. CellText and Event both turn a row into a name by adding scroll_.firstShown, which keeps
 * the name drawn and the name chosen the same. The index stays in chosen_ after the screen has
 * closed.
 */
#include "main/screens/admin/park_list_popup.h"

#include <span>
#include <utility>

#include "main/data/text.h"
#include "main/platform/images.h"
#include "main/ui/controls.h"
#include "main/ui/menu_bar.h"
#include "main/ui/menus.h"
#include "main/ui/pictures.h"
#include "main/ui/screen_chrome.h"
#include "main/ui/screen_layout.h"
#include "main/ui/screen_runner.h"

namespace vexo {
namespace {

constexpr uint16_t kSelectStadiumPopup = 192;  // "selectst"
constexpr uint32_t kRows = 10, kCaption = 10;
constexpr uint8_t kRowFont = 7, kCaptionColour = 6;

bool IgnoredMenuResult(uint32_t r) { return (r >= kCommandPlayerInfo && r <= kCommandPrint) || r == kCommandHelp; }

}  // namespace

// Built anew for each use, so it follows the present number of names; the position itself lasts
// between calls in scroll_.
ScrollList ParkListPopup::List() {
  return ScrollList(VerticalBar(155, 255, 445), 0, kRows, static_cast<uint32_t>(names_.size()), scroll_);
}

void ParkListPopup::RedrawRows() const {
  for (uint32_t c = 0; c < kRows; ++c) DrawControl(c);
  PresentRequestFlag = true;
}

void ParkListPopup::Enter(std::vector<std::string> names) {
  SetOptMenuMask(kOptMusicOnly);
  names_ = std::move(names);
  scroll_ = ListScrollState{};
  chosen_ = -1;
  DrawPopupImage(kSelectStadiumPopup);
  // Up to and including kCaption, as the caption is control 10, right after rows 0..9.
  for (uint32_t c = 0; c <= kCaption; ++c) DrawControl(c);
  List().Draw();
  CurrentControlIndex = kNoControl;
  DrawMenuBar(ActiveMenuBar);
}

void ParkListPopup::CellText(uint32_t control, CellAttributes& a, char* text) const {
  a = CellAttributes{kRowFont, 0, 255, 1, 0};
  const std::span<char> out(text, kCellTextSize);
  // Tested before the row sum, which would otherwise treat the caption as an eleventh row.
  if (control == kCaption) {
    a.colour = kCaptionColour;
    CopyText("Select a Stadium", out);
    return;
  }
  // With sixteen names and firstShown 6, row 9 gives entry 15, the last one. A greater sum copies
  // no name.
  const uint32_t entry = scroll_.firstShown + control;
  if (entry < names_.size()) CopyText(names_[entry].c_str(), out);
  ToUpperCase(text);
}

uint32_t ParkListPopup::Event(uint32_t code) {
  if (code == kEventEscape || (code == kEventButtonHeld && HitTestMenuBar(ActiveMenuBar) != 0)) {
    const uint32_t result = OpenMenuBar(code);
    // The ignored commands and kKeepScreen leave the pop-up open with its rows redrawn; any other
    // menu result ends the screen.
    if (!IgnoredMenuResult(result) && result != kKeepScreen) return result;
    RedrawRows();
    return kKeepScreen;
  }
  // A held button is tested against the bar itself, while a click counts only if the current
  // control is already a scroll code.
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
  const uint32_t entry = scroll_.firstShown + CurrentControlIndex;
  // Rows past the end and empty names cannot be chosen, so chosen_ is set only together with
  // kAccept.
  if (entry >= names_.size() || names_[entry].empty()) return kKeepScreen;
  chosen_ = static_cast<int>(entry);
  return kAccept;
}

void LayOutParkListPopup(ScreenLayout& layout) {
  layout.PopupPicture(kSelectStadiumPopup);
  for (uint32_t k = 0; k < kRows; ++k) layout.Box(250, 140 + 14 * static_cast<int>(k), 183, 13);
  // Laid out last although it stands above the rows, so that it becomes control 10 and the rows
  // keep 0..9.
  layout.Box(250, 116, 183, 13);
}

}  // namespace vexo
