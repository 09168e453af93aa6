/*
 * Runs a pop-up in which the user picks one player from a scrolling list. SelectPlayerFromTeam
 * fills the shared PlayerSelection table, runs the screen and leaves the choice in
 * SelectedPlayerSlot. The rows show the table from `list.firstShown` on, and the text and click
 * handlers both add that offset to the row number, so they must agree on it.
 */
#include "main/screens/team/player_selection_screen.h"

#include <vector>

#include "main/data/screen_numbers.h"
#include "main/data/text.h"
#include "main/platform/images.h"
#include "main/screens/team/player_selection.h"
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

constexpr uint16_t kSelectPopup = 215;  // "selectp"
constexpr uint32_t kRows = 10;
constexpr uint32_t kCaption = 10;
constexpr uint8_t kRowFont = 7;

// Built anew for each use so that it has the current count; the scroll position itself lives on in
// PlayerSelection.list.
ScrollList List() {
  return ScrollList(VerticalBar(185, 285, 452), 0, kRows, PlayerSelection.count, PlayerSelection.list);
}

void PlayerSelectionInit() {
  SetOptMenuMask(kOptMusicOnly);
  DrawPopupImage(kSelectPopup);
  for (uint32_t c = 0; c <= kCaption; ++c) DrawControl(c);
  List().Draw();
  CurrentControlIndex = kNoControl;
  DrawMenuBar(ActiveMenuBar);
}

void PlayerSelectionCellText(uint32_t control, uint32_t, CellAttributes& a, char* text) {
  a = CellAttributes{kRowFont, 0, 255, 1, 0};
  const std::span<char> out(text, kCellTextSize);
  if (control == kCaption) {
    a.colour = 6;
    CopyText("Select a Player", out);
    return;
  }
  // Row 2 with firstShown at 5 shows entry 7. Rows past the end of the list get no text.
  const uint32_t entry = PlayerSelection.list.firstShown + control;
  if (control >= kRows || entry >= PlayerSelection.count) return;
  CopyText(PlayerSelection.names[entry].data(), out);
  ToUpperCase(text);
}

void RedrawRows() {
  for (uint32_t c = 0; c < kRows; ++c) DrawControl(c);
  PresentRequestFlag = true;
}

// Music is all the Opt menu offers here; the other global commands are no use to a
// pop-up.
bool IgnoredMenuResult(uint32_t r) { return (r >= 257 && r <= 261) || r == 266; }

// Redraws the rows whenever the pop-up stays open, which shows a new scroll position and removes
// the highlight ClickRow leaves on an empty row.
uint32_t Settled(uint32_t result) {
  if (result == kKeepScreen) RedrawRows();
  return result;
}

uint32_t ClickRow(uint32_t row) {
  DrawControlHighlighted(row);
  PresentScreenImage(0);
  const uint32_t entry = PlayerSelection.list.firstShown + row;
  // An empty row selects nothing: SelectedPlayerSlot is left as it was and the pop-up stays.
  if (entry >= PlayerSelection.count) return kKeepScreen;
  SelectedPlayerSlot = PlayerSelection.slots[entry];
  return kAccept;
}

uint32_t PlayerSelectionEvent(uint32_t code) {
  // Escape opens the menu bar, but a held button does so only over the bar; elsewhere it is tried
  // on the scroll bar.
  if (code == kEventEscape || (code == kEventButtonHeld && HitTestMenuBar(ActiveMenuBar) != 0)) {
    const uint32_t result = OpenMenuBar(code);
    return Settled(IgnoredMenuResult(result) ? kKeepScreen : result);
  }
  const bool scrolled = code == kEventButtonHeld ? List().HitTest() : code == kEventClick && IsVerticalScrollCode(CurrentControlIndex);
  if (scrolled) {
    List().Apply(CurrentControlIndex, false);
    return Settled(kKeepScreen);
  }
  if (code == kEventClick && CurrentControlIndex < kRows) return Settled(ClickRow(CurrentControlIndex));
  return kKeepScreen;
}

void LayOutPlayerSelection(ScreenLayout& layout) {
  layout.PopupPicture(kSelectPopup);
  // The rows are laid first to become controls 0..9, which makes the caption control 10.
  for (uint32_t k = 0; k < kRows; ++k) layout.Box(162, 174 + 14 * static_cast<int>(k), 284, 13);
  layout.Box(250, 116, 183, 13);
}

}  // namespace

uint32_t SelectPlayerFromTeam(int kind, TeamRecord& team) {
  // Clearing comes before filling because ListSelectablePlayers appends. The slot is reset too, so
  // leaving by a menu code cannot pass off an earlier choice as a new one.
  ClearPlayerSelection(PlayerSelection);
  SelectedPlayerSlot = kNoRosterSlot;
  ListSelectablePlayers(kind, team, PlayerSelection);
  // A copy of the whole background is held across the run and written back whatever the result.
  std::vector<uint16_t> background(BackgroundImage, BackgroundImage + kImagePixels);
  const uint32_t result = RunScreen(kPlayerSelectionScreen);
  std::copy(background.begin(), background.end(), BackgroundImage);
  return result;
}

void RegisterPlayerSelectionScreen() {
  DefineScreen(kPlayerSelectionScreen, LayOutPlayerSelection, PlayerSelectionInit, PlayerSelectionCellText,
               PlayerSelectionEvent);
}

}  // namespace vexo
