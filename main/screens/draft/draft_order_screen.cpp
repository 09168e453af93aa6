/*
 * Shows which team picks at each place of a round, in a pop-up over the board that can page
 * through the rounds. ShowDraftOrder sets the round and rewinds the list before the pop-up runs;
 * after that OrderEvent changes the round or the scroll position and DrawAll repaints from those
 * two. DONE answers kAccept, while menu codes are handed back for the caller to act on.
 */
#include "main/screens/draft/draft_order_screen.h"

#include <algorithm>
#include <cstdio>

#include "main/data/screen_numbers.h"
#include "main/data/text.h"
#include "main/gm/draft/draft_state.h"
#include "main/platform/images.h"
#include "main/screens/draft/draft_screen_kit.h"
#include "main/ui/controls.h"
#include "main/ui/menu_bar.h"
#include "main/ui/pictures.h"
#include "main/ui/screen_chrome.h"
#include "main/ui/screen_layout.h"
#include "main/ui/screen_runner.h"
#include "main/ui/scroll_bars.h"

namespace vexo {

int DraftOrderRoundShown = 1;

namespace {

constexpr uint16_t kPicture = 223;  // "draftord"
constexpr uint32_t kDraftDayCode = 0x20;
constexpr int kRowsTop = 110, kRowStep = 14;

ListScrollState scroll;
uint8_t noHighlight = kNoHighlight;

const DraftState& State() { return CurrentDraftState; }
// Capped at kDraftRows, and used both for the scroll range and as the limit on places looked up in
// the order.
int Teams() { return std::min<int>(State().draftingTeams, kDraftRows); }

ScrollList Scroll() {
  return ScrollList(VerticalBar(108, 353, 410), 0, kOrderRows, static_cast<uint32_t>(Teams()), scroll.firstShown,
                    scroll.thumbPercent, noHighlight);
}

// Places count from 1: with firstShown 3, row 0 is place 4.
int PlaceOfRow(uint32_t row) { return static_cast<int>(scroll.firstShown + row) + 1; }

void DrawAll() {
  DrawPopupImage(kPicture);
  for (uint32_t c = 0; c <= kOrderNextRound; ++c) DrawControl(c);
  // The tick belongs to the pick now due, so other rounds show none. For pick 5 with firstShown 2
  // it lands on row 2, at y 110 + 3 + 28 = 141.
  if (DraftOrderRoundShown == State().currentRound)
    for (uint32_t row = 0; row < kOrderRows; ++row)
      if (PlaceOfRow(row) == State().currentPick) {
        DrawTickMark(148, kRowsTop + 3 + kRowStep * static_cast<int>(row));
      }
  Scroll().Draw();
  DrawMenuBar(ActiveMenuBar);
  PresentRequestFlag = true;
}

void OrderInit() {
  CurrentControlIndex = kNoControl;
  DrawAll();
}

void OrderCellText(uint32_t control, uint32_t cell, CellAttributes& a, char* text) {
  a = CellAttributes{4, 6, 255, 0, 0};
  if (control < kOrderRows) {
    const int place = PlaceOfRow(control);
    const int round = DraftOrderRoundShown;
    // Round and place both count from 1 and are checked before they index the order table; rows
    // beyond the teams stay blank.
    if (place > Teams() || round < 1 || round > kMaxDraftRounds) return;
    const uint8_t row = State().order[round - 1][place - 1];
    if (row == kEmptyOrderPlace) return;
    if (cell == 0) std::snprintf(text, kCellTextSize, "%d", place);
    else std::snprintf(text, kCellTextSize, "%s", DraftRowName(row).c_str());
    ToUpperCase(text);
  } else if (control == kOrderTitle) {
    a.alignment = 1;
    std::snprintf(text, kCellTextSize, "Draft Order - Round %d", DraftOrderRoundShown);
  } else if (control >= kOrderPreviousRound && control <= kOrderNextRound) {
    a = CellAttributes{0, 0, 255, 1, 1};
    static constexpr const char* kButtons[] = {"PREVIOUS", "DONE", "NEXT"};
    std::snprintf(text, kCellTextSize, "%s", kButtons[control - kOrderPreviousRound]);
  }
}

bool IgnoredMenuResult(uint32_t r) { return (r >= 257 && r <= 266); }

uint32_t OrderEvent(uint32_t code) {
  // A held button scrolls only when it is off the menu bar; on the bar it falls through to open
  // the menu below.
  if (code == kEventButtonHeld && HitTestMenuBar(ActiveMenuBar) == 0) {
    if (Scroll().HitTest()) {
      Scroll().Apply(CurrentControlIndex, false);
      DrawAll();
    }
    return kKeepScreen;
  }
  if (code == kEventEscape || code == kEventButtonHeld) {
    const uint32_t result = OpenMenuBar(code);
    // Draft day is already running beneath, so choosing it again just closes the pop-up.
    if (result == kDraftDayCode) return kAccept;
    return IgnoredMenuResult(result) ? kKeepScreen : result;
  }
  if (code != kEventClick) return kKeepScreen;
  if (CurrentControlIndex == kOrderDone) return kAccept;
  // Paging stops at round 1 and at the last round, without a redraw.
  if (CurrentControlIndex == kOrderPreviousRound && DraftOrderRoundShown > 1) --DraftOrderRoundShown;
  else if (CurrentControlIndex == kOrderNextRound && DraftOrderRoundShown < State().rounds) ++DraftOrderRoundShown;
  else return kKeepScreen;
  DrawAll();
  return kKeepScreen;
}

void LayOutOrder(ScreenLayout& layout) {
  layout.PopupPicture(kPicture);
  for (int k = 0; k < static_cast<int>(kOrderRows); ++k) layout.Row(160, kRowsTop + kRowStep * k, 240, {200});
  // These narrow boxes left of the rows are where DrawAll puts the tick.
  for (int k = 0; k < static_cast<int>(kOrderRows); ++k) layout.Box(139, kRowsTop + kRowStep * k, 18, 13);
  layout.Box(160, 84, 240, 18);
  layout.Button(140, 362, 80).Button(240, 362, 80).Button(340, 362, 80);
}

}  // namespace

uint32_t ShowDraftOrder() {
  // Opens at the current round, or at 1 before any has begun. The inner maximum matters when there
  // are no rounds, because std::clamp needs an upper bound not below the lower one.
  DraftOrderRoundShown = std::clamp<int>(CurrentDraftState.currentRound, 1, std::max<int>(CurrentDraftState.rounds, 1));
  scroll.Rewind();
  return RunPopupOver(kDraftOrderScreen);
}

void RegisterDraftOrderScreen() { DefineScreen(kDraftOrderScreen, LayOutOrder, OrderInit, OrderCellText, OrderEvent); }

}  // namespace vexo
