/*
 * Shows the player of CurrentDraftPick over the screen beneath and turns the click that closes the
 * pop-up into a result code. ShowDraftPickPopup sets popupMode, which the drawing, text and event
 * functions read along with the draft state. Batters and pitchers share these functions and differ
 * in picture, labels and field list. The button numbers follow from the length of the list in use,
 * so LayOutPick has to create its boxes and buttons in the order the number helpers assume.
 */
#include "main/screens/draft/draft_pick_popups.h"

#include <cstdio>
#include <span>

#include "main/data/screen_numbers.h"
#include "main/data/text.h"
#include "main/gm/draft/draft_day.h"
#include "main/gm/draft/draft_state.h"
#include "main/platform/images.h"
#include "main/screens/draft/draft_screen_kit.h"
#include "main/screens/draft/pool_columns.h"
#include "main/ui/controls.h"
#include "main/ui/menu_bar.h"
#include "main/ui/menus.h"
#include "main/ui/pictures.h"
#include "main/ui/screen_chrome.h"
#include "main/ui/screen_layout.h"
#include "main/ui/screen_runner.h"

namespace vexo {

namespace {

constexpr uint16_t kBatterPicture = 226;   // "pick01a"
constexpr uint16_t kPitcherPicture = 227;  // "pick02a"
// Must match kBatterLabels entry by entry and the 10 passed to LayOutPick, since label i stands
// above the cell that shows field i. The pitcher's lists are tied to their 9 in the same way.
constexpr PoolField kBatterFields[] = {PoolField::kName,   PoolField::kPoints,  PoolField::kPosition, PoolField::kBats,
                                       PoolField::kAtBats, PoolField::kAverage, PoolField::kOnBase,   PoolField::kSlugging,
                                       PoolField::kHomeRuns, PoolField::kSteals};
constexpr PoolField kPitcherFields[] = {PoolField::kName, PoolField::kPoints,     PoolField::kThrows,
                                        PoolField::kWonLost, PoolField::kEndurance, PoolField::kInnings,
                                        PoolField::kStrikeouts, PoolField::kEra,  PoolField::kSaves};
constexpr const char* kBatterLabels[] = {"NAME", "ROT", "POS", "B", "AB", "AVG", "OBA", "SA", "HR", "SB"};
constexpr const char* kPitcherLabels[] = {"NAME", "ROT", "T", "W-L", "END", "IP", "K", "ERA", "SV"};
constexpr uint32_t kFirstField = 2;

int popupMode = kComputerPickShown;

bool Pitcher() { return CurrentDraftPick.pitcher; }
std::span<const PoolField> Fields() {
  return Pitcher() ? std::span<const PoolField>(kPitcherFields) : std::span<const PoolField>(kBatterFields);
}
// The ten batter fields put OK at 2 + 10 = 12, ACCEPT at 13 and CANCEL at 14; the nine pitcher
// fields put them at 11, 12 and 13.
uint32_t OkButton() { return kFirstField + static_cast<uint32_t>(Fields().size()); }
uint32_t AcceptButton() { return OkButton() + 1; }
uint32_t CancelButton() { return OkButton() + 2; }
bool ComputerGoesOn() { return CurrentDraftState.computerPicksGoOn == 1; }
bool AsksToAccept() { return popupMode != kComputerPickShown; }
// OK and ACCEPT/CANCEL exclude each other, and a computer pick that does not wait has no button at
// all.
bool ShowsOk() { return popupMode == kComputerPickShown && !ComputerGoesOn(); }

void PickInit() {
  SetHelpMenuMask(0);
  SetDraftOptMenuMask(0);
  DrawPopupImage(Pitcher() ? kPitcherPicture : kBatterPicture);
  for (uint32_t c = 0; c < OkButton(); ++c) DrawControl(c);
  if (ShowsOk()) DrawControl(OkButton());
  if (AsksToAccept()) {
    DrawControlHighlighted(AcceptButton());
    DrawControl(CancelButton());
    MoveCursorToControl(AcceptButton(), 0);
  }
  if (ShowsOk()) MoveCursorToControl(OkButton(), 0);
  // Set after the cursor moves, so ACCEPT is current from the start and a click event accepts at
  // once. With OK the index starts at kNoControl, and a click counts only after the index has
  // become the OK button.
  CurrentControlIndex = AsksToAccept() ? AcceptButton() : kNoControl;
  DrawMenuBar(ActiveMenuBar);
}

void PickCellText(uint32_t control, uint32_t, CellAttributes& a, char* text) {
  a = CellAttributes{4, 6, 255, 1, 1};
  // The pool is read by poolIndex further down, so a missing workspace or a negative index has to
  // end here.
  if (!DraftWorkspace || CurrentDraftPick.poolIndex < 0) return;
  if (control == kPickCaption) {
    static constexpr const char* kCaptions[] = {"SELECTED BY ", "SUGGESTED PICK FOR ", "CHOICE FOR "};
    std::snprintf(text, kCellTextSize, "%s%s, ROUND %d", kCaptions[popupMode % 3], DraftRowName(CurrentDraftTeam).c_str(),
                  CurrentDraftState.currentRound);
    ToUpperCase(text);
  } else if (control >= kFirstField && control < OkButton()) {
    // Control 2 is field 0, so control 5 of a batter shows kBats, the fourth field.
    PoolFieldText(DraftWorkspace->pool[CurrentDraftPick.poolIndex], Fields()[control - kFirstField], text);
  } else if (control == OkButton()) {
    std::snprintf(text, kCellTextSize, "OK");
  } else if (control == AcceptButton()) {
    std::snprintf(text, kCellTextSize, "ACCEPT");
  } else if (control == CancelButton()) {
    std::snprintf(text, kCellTextSize, "CANCEL");
  }
}

// Help and the Opt commands are off while the pop-up shows.
bool IgnoredMenuResult(uint32_t r) { return (r >= 257 && r <= 264) || r == 266; }

uint32_t PickEvent(uint32_t code) {
  if (popupMode == kComputerPickShown && ComputerGoesOn()) return kDraftPickMade;
  if (code == kEventEscape || code == kEventButtonHeld) {
    const uint32_t result = OpenMenuBar(code);
    // Besides switching those commands off, dropping 257 to 264 keeps a menu result from being
    // taken for ACCEPT (257) or CANCEL (258), which use the same numbers. Other results go back
    // unchanged.
    return IgnoredMenuResult(result) ? kKeepScreen : result;
  }
  if (code != kEventClick) return kKeepScreen;
  if (ShowsOk() && CurrentControlIndex == OkButton()) return kAccept;
  if (AsksToAccept() && CurrentControlIndex == AcceptButton()) return kAccept + 1;
  if (AsksToAccept() && CurrentControlIndex == CancelButton()) return kAccept + 2;
  return kKeepScreen;
}

void LayOutPick(ScreenLayout& layout, uint16_t picture, const char* const* labels, int fields) {
  layout.PopupPicture(picture);
  // The caption becomes control 0 and the bare box control 1, which is why the fields start at
  // kFirstField, 2.
  layout.Box(150, 172, 340, 18).Box(150, 194, 2, 2).Bare();
  const int firstRow = 4;  // name, points and two more on the first line
  for (int i = 0; i < fields; ++i) {
    const bool top = i < firstRow;
    // The name takes x 150 to 290, and fields 1 to 3 start at 300, 370 and 440. The second line
    // starts again at 150 in steps of 57, so field 9 lies at 150 + 57 * 5 = 435.
    const int x = top ? (i == 0 ? 150 : 230 + 70 * i) : 150 + 57 * (i - firstRow);
    const int width = top ? (i == 0 ? 140 : 60) : 52;
    const int y = top ? 212 : 250;
    layout.Label(x + width / 2, y - 9, labels[i]).Box(x, y, width, 16);
  }
  // Created as OK, ACCEPT, CANCEL to agree with the number helpers. OK lies below the other two.
  layout.Button(275, 316, 90).Button(200, 284, 90).Button(350, 284, 90);
}

}  // namespace

uint32_t ShowDraftPickPopup(int mode) {
  popupMode = mode;
  // PickInit clears the Opt menu's mask, so the caller's mask is saved here and put back after the
  // run. The Help menu simply gets all its entries again.
  const uint32_t optMask = Menus[kDraftOptMenu].enabledMask;
  const uint32_t result = RunPopupOver(CurrentDraftPick.pitcher ? kPitcherDraftPickScreen : kBatterDraftPickScreen);
  SetHelpMenuMask(kAllEntries);
  Menus[kDraftOptMenu].enabledMask = optMask;
  popupMode = kComputerPickShown;
  return result;
}

void RegisterDraftPickPopups() {
  DefineScreen(
      kBatterDraftPickScreen,
      [](ScreenLayout& layout) { LayOutPick(layout, kBatterPicture, kBatterLabels, 10); }, PickInit, PickCellText,
      PickEvent);
  DefineScreen(
      kPitcherDraftPickScreen,
      [](ScreenLayout& layout) { LayOutPick(layout, kPitcherPicture, kPitcherLabels, 9); }, PickInit, PickCellText,
      PickEvent);
}

}  // namespace vexo
