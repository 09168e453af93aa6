/*
 * Changes the draft's rules in place in CurrentDraftState, with a copy from RulesInit to go back
 * to. Events pass through HandleEvent to Click, which changes one rule and redraws; a click on the
 * cap field runs TypeCap, and the key that ended the typing returns to HandleEvent. Once a result
 * lets the screen go, Leave compares the order mode with the copy and keeps the edits, restarts
 * the draft or puts the copy back. The other rules can change without a restart.
 */
#include "main/screens/draft/draft_rules_screen.h"

#include <cstdio>
#include <optional>

#include "main/data/screen_numbers.h"
#include "main/data/ui_services.h"
#include "main/gm/draft/draft_state.h"
#include "main/platform/images.h"
#include "main/screens/draft/draft_screen_kit.h"
#include "main/ui/controls.h"
#include "main/ui/menu_bar.h"
#include "main/ui/screen_chrome.h"
#include "main/ui/screen_layout.h"
#include "main/ui/screen_runner.h"

namespace vexo {

namespace {

constexpr uint16_t kPicture = 217;  // "dftrules"
constexpr int kOrderTickX[3] = {180, 268, 357};
constexpr int kOrderY = 122, kCapY = 164, kBiddingY = 185, kWaitY = 206, kSwitchX = 180;
constexpr const char* kOrderNames[3] = {"SAME", "REVERSED", "RANDOM"};

std::optional<DraftState> stateCopy;

DraftState& State() { return CurrentDraftState; }
// Any place other than round 1, pick 1 counts as under way. Leave still skips the question if the
// league is saved.
bool DraftBegun() { return State().currentRound != 1 || State().currentPick != 1; }

// The cap and waiting ticks show the opposite of the stored flags: a tick means noCap is 0 or
// computerPicksGoOn is 0.
void DrawMarks() {
  DrawTickMark(kOrderTickX[State().orderMode % 3], kOrderY);
  if (State().noCap == 0) DrawTickMark(kSwitchX, kCapY);
  if (State().bidding == 1) DrawTickMark(kSwitchX, kBiddingY);
  if (State().computerPicksGoOn == 0) DrawTickMark(kSwitchX, kWaitY);
}

void Redraw(int mode) {
  RedrawScreen(kDraftRulesScreen, mode, kPicture, DrawMarks);
  PresentRequestFlag = true;
}

void RedrawOver() { Redraw(kRedrawRestore); }
void RedrawReloaded() {
  Redraw(kRedrawReload);
  PresentScreenImage(0);
}

void RulesInit() {
  stateCopy = CurrentDraftState;
  CurrentControlIndex = kNoControl;
  Redraw(kRedrawOver);
}

void RulesCellText(uint32_t control, uint32_t, CellAttributes& a, char* text) {
  a = CellAttributes{4, 6, 255, 1, 1};
  if (control < 3) {
    std::snprintf(text, kCellTextSize, "%s", kOrderNames[control]);
  } else if (control == kCapField) {
    FormatCapText(text);
  } else if (control == kRulesRestore) {
    a.fontSlot = 0;
    std::snprintf(text, kCellTextSize, "RESTORE");
  }
}

// Stores the number at every key, because the highlighted field is drawn from the state through
// FormatCapText.
void ShowTypedCap(int32_t cap) {
  State().pointsCap.set(cap);
  DrawControlHighlighted(kCapField);
}

// Typing the cap; the key that ended it, unless it was Enter on the field itself.
std::optional<uint32_t> TypeCap() {
  NumberEntry entry = CapEntry(DraftInHundreds());
  DrawControlHighlighted(kCapField);
  PresentScreenImage(0);
  const uint32_t end = TypeNumber(entry, ShowTypedCap);
  DrawControl(kCapField);
  PresentRequestFlag = true;
  // A click event with the field still current only closes the entry; passed on, it would start
  // the typing again.
  if (end == kEventClick && CurrentControlIndex == kCapField) return std::nullopt;
  return end;
}

uint32_t HandleEvent(uint32_t code);

uint32_t Click(uint32_t control) {
  DraftState& s = State();
  if (control < 3) {
    s.orderMode = static_cast<uint8_t>(control);
  } else if (control == kCapSwitch) {
    s.noCap = s.noCap == 0 ? 1 : 0;
    // Bidding needs a cap, so it goes off with the cap and does not come back by itself when the
    // cap returns.
    if (s.noCap == 1) s.bidding = 0;
  } else if (control == kCapField) {
    // Without a cap the field shows "-" and takes no typing.
    if (s.noCap != 0) return kKeepScreen;
    // The key that ended the typing is the screen's next event.
    const std::optional<uint32_t> end = TypeCap();
    // A click on another control thus acts at once, and its result can close the screen from here.
    return end ? HandleEvent(*end) : kKeepScreen;
  } else if (control == kBiddingSwitch) {
    // Reads as (bidding == 1 || noCap == 1) ? 0 : 1, so without a cap the box stays off.
    s.bidding = s.bidding == 1 || s.noCap == 1 ? 0 : 1;
  } else if (control == kPicksWaitSwitch) {
    s.computerPicksGoOn = s.computerPicksGoOn == 1 ? 0 : 1;
  } else if (control == kRulesRestore && stateCopy) {
    // Puts back the whole draft state, not just the rule last changed, and keeps the copy for
    // another RESTORE.
    CurrentDraftState = *stateCopy;
  } else {
    return kKeepScreen;
  }
  Redraw(kRedrawRestore);
  return kKeepScreen;
}

constexpr ScreenChrome kChrome{kDraftRulesScreen, RedrawReloaded, RedrawOver};

uint32_t HandleEvent(uint32_t code) { return DispatchScreenEvent(kChrome, {.click = Click}, code); }

// A new order mode restarts the draft; while a draft is under way only after yes.
uint32_t Leave(uint32_t result) {
  // Compares the end with the start, so a mode changed and then changed back restarts nothing.
  if (stateCopy && State().orderMode != stateCopy->orderMode) {
    if (!DraftBegun() || State().leagueSaved == 1) {
      RestartDraft();
    } else {
      const int answer =
          Ui().ShowYesNoBox("DO YOU WANT TO END THE", "DRAFT IN PROGRESS AND START", "OVER WITH THE NEW SETTINGS?", 0);
      if (answer == kYesAnswer) {
        RestartDraft();
      } else {
        // Puts back the whole copy, so changes to the cap, bidding and waiting made in this visit
        // go as well.
        CurrentDraftState = *stateCopy;
        // An answer that is neither yes nor no replaces the result that was closing the screen.
        if (answer != kNoAnswer) result = static_cast<uint32_t>(answer);
      }
    }
  }
  stateCopy.reset();
  return result;
}

uint32_t RulesEvent(uint32_t code) {
  const uint32_t result = HandleEvent(code);
  return (result & kKeepScreen) != 0 ? result : Leave(result);
}

void LayOutRules(ScreenLayout& layout) {
  layout.Background(kPicture).TakesTyping();
  layout.Label(320, 70, "DRAFT RULES");
  layout.LabelUpTo(160, kOrderY, "LATER ROUNDS");
  for (int x : kOrderTickX) layout.Box(x - 12, kOrderY - 9, 84, 18);
  layout.LabelUpTo(160, kCapY, "POINTS CAP");
  layout.Box(kSwitchX - 12, kCapY - 9, 24, 18).Box(230, kCapY - 9, 110, 18);
  // These two bare boxes take controls 5 and 6, which puts the bidding switch at 7, the waiting
  // switch at 8 and RESTORE at 9.
  layout.Box(600, 440, 4, 4).Bare().Box(610, 440, 4, 4).Bare();
  layout.Box(kSwitchX - 12, kBiddingY - 9, 24, 18).LabelFrom(230, kBiddingY, "BIDDING BETWEEN TEAMS");
  layout.Box(kSwitchX - 12, kWaitY - 9, 24, 18).LabelFrom(230, kWaitY, "COMPUTER PICKS WAIT FOR OK");
  layout.Button(250, 451, 139);
}

}  // namespace

void FormatCapText(char* text) {
  const DraftState& s = CurrentDraftState;
  if (s.noCap != 0) {
    std::snprintf(text, kCellTextSize, "-");
    return;
  }
  // In hundreds mode a cap of 250000 shows as 2500.
  const int32_t value = s.hundredsMode == 1 ? s.pointsCap.get() / 100 : s.pointsCap.get();
  // The lower four digits are padded with zeros: 120005 splits into 12 and 0005 and reads 120005,
  // where a plain %d would give 125.
  if (value / 10000 != 0)
    std::snprintf(text, kCellTextSize, "%d%04d", value / 10000, value % 10000);
  else
    std::snprintf(text, kCellTextSize, "%d", value % 10000);
}

void RegisterDraftRulesScreen() {
  DefineScreen(kDraftRulesScreen, LayOutRules, RulesInit, RulesCellText, RulesEvent);
}

}  // namespace vexo
