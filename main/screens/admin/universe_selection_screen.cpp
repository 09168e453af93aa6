/*
 * Shows the universes of one source in a scrolling page of ten rows and carries out load, erase
 * and change of source. The list, source and selection live in the shared Picker, which event
 * handlers change before they redraw from it. PickUniverse runs the screen and, after LOAD, reads
 * the selection back from Picker. Exits go through Leave, which puts back the Help menu that the
 * start of the screen restricted.
 */
#include "main/screens/admin/universe_selection_screen.h"

#include <cstring>
#include <span>

#include "main/data/screen_numbers.h"
#include "main/data/text.h"
#include "main/platform/images.h"
#include "main/ui/controls.h"
#include "main/ui/fonts.h"
#include "main/ui/menu_bar.h"
#include "main/ui/menus.h"
#include "main/ui/pictures.h"
#include "main/ui/screen_chrome.h"
#include "main/ui/screen_layout.h"
#include "main/ui/screen_runner.h"
#include "main/ui/scroll_bars.h"

namespace vexo {

UniversePicker Picker;

namespace {

constexpr uint16_t kSelectMPicture = 44;  // "selectm.cmp"
constexpr uint16_t kHelpMenuWithoutTopics = 0xFFFD;
constexpr int kRowLeft = 190, kRowTop = 168, kRowPitch = 13, kRowWidth = 205, kRowHeight = 12;
constexpr int kBarX = 405, kBarTop = 180, kBarBottom = 283;

// Built anew for each use, so that the bar works with the current number of universes after an
// erase or a change of source.
ScrollList List() {
  return ScrollList(VerticalBar(kBarTop, kBarBottom, kBarX), kFirstPickerRow, kPickerRows,
                    static_cast<uint32_t>(Picker.universes.size()), Picker.list);
}

void DrawListControls() {
  List().Draw();
  for (uint32_t c = 0; c < kPickerControlCount; ++c) DrawControl(c);
  // The subtraction is unsigned and wraps when the selection lies above the page, so the test
  // below also compares the selection with `first`. Selection 12 with first row 5 highlights row
  // 7; selection 3 highlights nothing.
  const uint32_t first = Picker.list.firstShown, selectedRow = Picker.selected - first;
  if (Picker.selected != kNoUniverseSelected && Picker.selected >= first && selectedRow < kPickerRows)
    DrawControlHighlighted(kFirstPickerRow + selectedRow);
  DrawControlHighlighted(Picker.source == kDiscSource ? kDiscButton : kHardDiskButton);
  PresentRequestFlag = true;
}

// The screen afresh on the picker's source: picture, list from its top, menu bar.
void Refresh() {
  // The picture is restored before the controls are drawn, as it would otherwise cover them.
  // Listing afresh also drops the selection and returns to the top.
  RestoreScreenPicture(kUniverseSelectionScreen, kRedrawReload, kSelectMPicture);
  ListPickerUniverses(Picker, Picker.source);
  DrawBottomBar();
  DrawListControls();
  DrawMenuBar(ActiveMenuBar);
  PresentScreenImage(0);
}

// Ends the screen with `code`. A way out that bypassed this would leave the Help menu restricted
// on the next screen.
uint32_t Leave(uint32_t code) {
  SetHelpMenuMask(kAllEntries);
  return code;
}

uint32_t SwitchSource(uint8_t source) {
  // Must be set before Refresh, which lists whatever source Picker holds.
  Picker.source = source;
  Refresh();
  return kKeepScreen;
}

uint32_t Erase() {
  const ListedUniverse* chosen = SelectedUniverse(Picker);
  // On the hard disk there is nothing to do without a selection. For the disc the call goes ahead
  // even so, with an empty folder name, and its outcome decides what happens.
  if (Picker.source != kDiscSource && chosen == nullptr) return kKeepScreen;
  uint32_t menuCode = kKeepScreen;
  // Erased and kept both list the universes again, which clears the selection. A refusal only
  // redraws the controls, so the selection stays. When the user left through the menu, that menu
  // code ends the screen. `chosen` points into the list that Refresh replaces, so it must not be
  // used after that.
  switch (EraseListedUniverse(Picker.source, chosen != nullptr ? chosen->folder : "", menuCode)) {
    case EraseOutcome::kErased:
    case EraseOutcome::kKept:
      Refresh();
      return kKeepScreen;
    case EraseOutcome::kLeft:
      return Leave(menuCode);
    case EraseOutcome::kRefused:
      DrawListControls();
      return kKeepScreen;
  }
  return kKeepScreen;
}

uint32_t Click(uint32_t control) {
  // Controls 0 to 9 are the rows, and an empty one leaves the selection alone. The numbers from 10
  // up are the buttons.
  if (control < kFirstPickerRow + kPickerRows) {
    SelectPickerRow(Picker, control - kFirstPickerRow);
    DrawListControls();
    return kKeepScreen;
  }
  switch (control) {
    case kDiscButton:
      return SwitchSource(kDiscSource);
    case kHardDiskButton:
      return SwitchSource(kHardDiskSource);
    case kLoadButton:
      // LOAD leaves even with nothing selected; PickUniverse then finds no entry and reports no
      // source.
      return Leave(kAccept);
    case kPickerCancel:
      Picker.source = kHardDiskSource;
      return Leave(kCancel);
    case kEraseButton:
      return Erase();
    default:
      return kKeepScreen;
  }
}

// The menu bar: the Opt commands and Help mean nothing here.
uint32_t MenuChoice(uint32_t code) {
  const uint32_t result = OpenMenuBar(code);
  // The range stops short of kCommandSelectTeam, so that command does leave the screen.
  if (result == kKeepScreen || result == kCommandHelp || (result >= kCommandPlayerInfo && result < kCommandSelectTeam))
    return kKeepScreen;
  return Leave(result);
}

uint32_t Scroll() {
  List().Apply(CurrentControlIndex, false);
  DrawListControls();
  return kKeepScreen;
}

void UniverseSelectionInit() {
  CurrentControlIndex = kNoControl;
  SetHelpMenuMask(kHelpMenuWithoutTopics);
  SetOptMenuMask(kOptMusicOnly);
  // Each run starts on the hard disk with nothing selected, whatever the last run left in Picker.
  ListPickerUniverses(Picker, kHardDiskSource);
  DrawBottomBar();
  DrawListControls();
  DrawMenuBar(ActiveMenuBar);
}

void UniverseSelectionCellText(uint32_t control, uint32_t, CellAttributes& a, char* text) {
  a = CellAttributes{kScreenTextSlot, 0, 255, 0, 0};
  const std::span<char> out(text, kCellTextSize);
  if (control < kFirstPickerRow + kPickerRows) {
    const uint32_t row = control - kFirstPickerRow;
    if (IsLoadedUniverseRow(Picker, row)) a.colour = kTextBlue;
    CopyText(PickerRowText(Picker, row).c_str(), out);
    return;
  }
  a = CellAttributes{kMenuTitleSlot, 0, 255, 1, 0};
  constexpr const char* kButtons[] = {"CD-ROM", "HD", "LOAD", "CANCEL", "ERASE"};
  // The captions stand in the order of the control numbers: control 13 less 10 is 3, "CANCEL".
  if (control < kPickerControlCount) CopyText(kButtons[control - kDiscButton], out);
}

// A held button works the menu bar first and then the scroll bar, so scrolling can go on while it
// is down. Rows and buttons wait for the click code.
uint32_t UniverseSelectionEvent(uint32_t code) {
  if (code == kEventEscape) return MenuChoice(code);
  if (code == kEventButtonHeld) {
    if (HitTestMenuBar(ActiveMenuBar) != 0) return MenuChoice(code);
    if (List().HitTest()) return Scroll();
    return kKeepScreen;
  }
  if (code == kEventClick) return Click(CurrentControlIndex);
  return kKeepScreen;
}

}  // namespace

// The source is set to kNoSource first, so every path but a real pick reports none. A pick and a
// cancel both return kKeepScreen, and the caller must look at `source` to tell them apart.
uint32_t PickUniverse(char* folder, char* display, uint8_t* source) {
  *source = kNoSource;
  const uint32_t result = RunScreen(kUniverseSelectionScreen);
  if (result == kCancel) return kKeepScreen;
  if (result != kAccept) return result;
  if (const ListedUniverse* pick = SelectedUniverse(Picker)) {
    // Both buffers must hold 15 bytes. They are cleared first so that no bytes of an older, longer
    // name remain behind the new one.
    std::memset(folder, 0, 15);
    std::memset(display, 0, 15);
    CopyText(pick->folder.c_str(), std::span<char>(folder, 15));
    CopyText(pick->displayName.c_str(), std::span<char>(display, 15));
    *source = Picker.source;
  }
  return kKeepScreen;
}

namespace {

void LayOutUniverseSelection(ScreenLayout& layout) {
  layout.Background(kSelectMPicture);
  // The order of these calls matches the control numbers: ten rows for 0 to 9, then disc and hard
  // disk as 10 and 11, then LOAD, CANCEL and ERASE as 12 to 14.
  for (uint32_t row = 0; row < kPickerRows; ++row)
    layout.Row(kRowLeft, kRowTop + kRowPitch * static_cast<int>(row), kRowWidth, {}, kRowHeight);
  layout.Button(190, 320, 100).Button(300, 320, 100);
  layout.Button(135, 380, 110).Button(265, 380, 110).Button(395, 380, 110);
  layout.Label(kRowLeft + kRowWidth / 2, kRowTop - 20, "UNIVERSES");
  layout.Label(300, 304, "LIST THE UNIVERSES OF");
}

}  // namespace

void RegisterUniverseSelectionScreen() {
  DefineScreen(kUniverseSelectionScreen, LayOutUniverseSelection, UniverseSelectionInit, UniverseSelectionCellText,
               UniverseSelectionEvent);
}

}  // namespace vexo
