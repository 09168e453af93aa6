/*
 * Offers a fixed set of player groups as buttons and returns the one clicked as a code. The
 * control number is the link between the parts: it picks the caption in kGroups, follows the order
 * in which the boxes are laid, and is added to kFirstPlayerGroupCode for the result. Changing the
 * order in one place means changing it in the others.
 */
#include "main/screens/team/position_filter_screen.h"

#include "main/data/screen_numbers.h"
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

constexpr uint16_t kGetPosPopup = 40;  // "getpos"
constexpr uint32_t kButtons = 17;
// Group buttons are text boxes in the screen font: the title font (slot 0) runs past
// the 90-pixel buttons with the longer group names.
constexpr uint8_t kButtonFont = 4;
// Ordered down the columns of the pop-up, four names to a column, with CANCEL last. "3B" is entry
// 10, so it stands third in the third column and returns 1010.
constexpr const char* kGroups[kButtons] = {
    "ALL BATTERS", "STARTER",       "1B", "LF", "ALL PITCHERS", "CLOSER", "2B", "CF", "INFIELDER",
    "MIDDLE RELIEF", "3B",          "RF", "OUTFIELDER", "CATCHER", "SS",     "DH", "CANCEL"};

void PositionFilterInit() {
  SetOptMenuMask(kOptMusicOnly);
  DrawPopupImage(kGetPosPopup);
  for (uint32_t c = 0; c < kButtons; ++c) DrawControl(c);
  CurrentControlIndex = kNoControl;
  DrawMenuBar(ActiveMenuBar);
}

void PositionFilterCellText(uint32_t control, uint32_t, CellAttributes& a, char* text) {
  a = CellAttributes{kButtonFont, 6, 255, 1, 0};
  if (control < kButtons) CopyText(kGroups[control], CellOut(text));
}

// Music is all the Opt menu offers here; the other global commands are no use to a
// pop-up.
bool IgnoredMenuResult(uint32_t r) { return (r >= 257 && r <= 262) || r == 266; }

uint32_t PositionFilterEvent(uint32_t code) {
  // A held button goes to the menu bar wherever the pointer is, as this pop-up has nothing to
  // scroll.
  if (code == kEventEscape || code == kEventButtonHeld) {
    const uint32_t result = OpenMenuBar(code);
    return IgnoredMenuResult(result) ? kKeepScreen : result;
  }
  if (code != kEventClick || CurrentControlIndex >= kButtons) return kKeepScreen;
  DrawControlHighlighted(CurrentControlIndex);
  PresentScreenImage(0);
  // CANCEL needs no case of its own: as control 16 it gives 1000 + 16 = kPlayerGroupCancel.
  return kFirstPlayerGroupCode + CurrentControlIndex;
}

void LayOutPositionFilter(ScreenLayout& layout) {
  layout.PopupPicture(kGetPosPopup);
  constexpr int kColumns[4] = {124, 225, 326, 427};
  constexpr int kRows[4] = {169, 194, 217, 241};
  // The outer loop runs over the columns, which gives controls 0..3 to the first column, as
  // kGroups expects.
  for (int x : kColumns) {
    for (int y : kRows) layout.Box(x, y, 90, 15, kBoxRestore, kBoxBlue);
  }
  layout.Box(275, 267, 90, 15, kBoxRestore, kBoxBlue);
}

}  // namespace

void RegisterPositionFilterScreen() {
  const ScreenDescriptor& filter = DefineScreen(kPositionFilterScreen, LayOutPositionFilter, PositionFilterInit,
                                                PositionFilterCellText, PositionFilterEvent);
  // The twin number shares the descriptor and the art of the first, so both screens look and act
  // alike.
  RegisterScreen(kPositionFilterTwinScreen, &filter, FindScreenArt(kPositionFilterScreen));
}

}  // namespace vexo
