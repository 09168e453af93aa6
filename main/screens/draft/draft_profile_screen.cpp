/*
 * Edits a drafting team's profile directly in its header in DraftWorkspace. EditDraftProfiles sets
 * ProfileRowShown before it runs the screen, and repeats this for as long as the result is the new
 * team code and a row is chosen. Events go through HandleEvent to Click; a click on a percentage
 * goes on to TypePercent, which hands the key that ended the typing back to HandleEvent.
 * ProfileEvent then normalizes the percentages, while the bytes kept by ProfileInit let RESTORE
 * undo the visit.
 */
#include "main/screens/draft/draft_profile_screen.h"

#include <array>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <optional>

#include "main/data/screen_numbers.h"
#include "main/data/text.h"
#include "main/gm/draft/draft_profiles.h"
#include "main/gm/draft/draft_state.h"
#include "main/platform/images.h"
#include "main/screens/draft/draft_screen_kit.h"
#include "main/ui/controls.h"
#include "main/ui/menu_bar.h"
#include "main/ui/menus.h"
#include "main/ui/screen_chrome.h"
#include "main/ui/screen_layout.h"
#include "main/ui/screen_runner.h"

namespace vexo {

int ProfileRowShown = 0;

namespace {

constexpr uint16_t kPicture = 221;  // "dftprofl"
constexpr int kPresetY[6] = {136, 161, 186, 211, 236, 286};
constexpr int kItemY0 = 136, kItemStep = 25;
constexpr uint32_t kFirstItem = 18, kTotalLabel = 26, kTeamName = 36;
constexpr const char* kItems[kDraftProfileItems] = {"STARTERS", "CLOSERS", "MIDDLE RELIEF", "SPEED",
                                                    "POWER",    "BATTING AVERAGE", "DEFENSE"};
// RESTORE puts back the percentages, the preset and the manager settings stored after them.
constexpr std::size_t kKeptBytes = sizeof(TeamHeader::draftSettings) + sizeof(TeamHeader::managerSettings);
// One memcpy covers both fields, so managerSettings has to follow draftSettings without a gap.
static_assert(offsetof(TeamHeader, managerSettings) == offsetof(TeamHeader, draftSettings) + sizeof(TeamHeader::draftSettings));
static_assert(kKeptBytes == 23);
constexpr uint32_t kNewTeamCode = 257;

std::array<uint8_t, kKeptBytes> kept{};
// The control of the percentage being typed, empty at other times. While it is set, DrawOwn
// highlights that cell and ProfileEvent leaves the total alone.
std::optional<uint32_t> selectedPercent;

// Dereferences the workspace, so callers check DraftWorkspace first.
DraftTeamBlock& Block() { return DraftWorkspace->blocks[ProfileRowShown % kDraftRows]; }
uint8_t* Settings() { return Block().header.draftSettings; }
// The kept bytes span two fields, so they are reached through the header's own bytes.
uint8_t* KeptBytes() { return reinterpret_cast<uint8_t*>(&Block().header) + offsetof(TeamHeader, draftSettings); }
bool Custom() { return Settings()[kProfilePresetByte] == kCustomProfile; }

void DrawOwn() {
  if (!DraftWorkspace) return;
  const uint8_t preset = Settings()[kProfilePresetByte];
  // A preset byte above kCustomProfile has no place in kPresetY and gets no tick.
  if (preset <= kCustomProfile) DrawTickMark(44, kPresetY[preset]);
  if (selectedPercent) DrawControlHighlighted(*selectedPercent);
}

void Redraw(int mode) {
  SetDraftOptMenuMask(kAllEntries);
  // Clears bit 0 through ~1 and bits 1 to 3 through ~0x0E, which leaves 0xFFF0.
  SetDraftOptMenuMask(static_cast<uint16_t>(~1u & ~0x0Eu));  // no player or statistics entries
  RedrawScreen(kGeneralManagerProfileScreen, mode, kPicture, DrawOwn);
  PresentRequestFlag = true;
}

void RedrawReloaded() {
  Redraw(kRedrawReload);
  PresentScreenImage(0);
}
void RedrawRestored() { Redraw(kRedrawRestore); }

void ProfileInit() {
  // Taken once as the screen opens, so RESTORE goes back past every preset and number chosen since
  // then.
  if (DraftWorkspace) std::memcpy(kept.data(), KeptBytes(), kKeptBytes);
  selectedPercent.reset();
  CurrentControlIndex = kNoControl;
  Redraw(kRedrawOver);
}

void ProfileCellText(uint32_t control, uint32_t, CellAttributes& a, char* text) {
  a = CellAttributes{4, 6, 255, 0, 0};
  const bool percentage = control >= kProfileFirstPercent && control <= kProfileTotal;
  // The percentages and the total read the team's block. The other cells are fixed texts or the
  // team name, for which DraftRowName does its own check.
  if (!DraftWorkspace && percentage) return;
  if (control >= kProfilePresetNames && control < kProfilePresetNames + 6) {
    // Controls 9 to 14 become presets 0 to 5; those from kPresetProfiles on have no table entry
    // and read CUSTOM.
    const uint32_t preset = control - kProfilePresetNames;
    std::snprintf(text, kCellTextSize, "%s", preset < kPresetProfiles ? PresetProfileTable[preset].name : "CUSTOM");
  } else if (control >= kFirstItem && control < kFirstItem + kDraftProfileItems) {
    std::snprintf(text, kCellTextSize, "%s", kItems[control - kFirstItem]);
  } else if (control == kTotalLabel) {
    std::snprintf(text, kCellTextSize, "Total:");
  } else if (control >= kProfileFirstPercent && control < kProfileFirstPercent + kDraftProfileItems) {
    a.alignment = 1;
    std::snprintf(text, kCellTextSize, "%d", Settings()[control - kProfileFirstPercent]);
  } else if (control == kProfileTotal) {
    a.alignment = 1;
    std::snprintf(text, kCellTextSize, "%d", DraftProfileTotal(Block()));
  } else if (control == kTeamName) {
    a.alignment = 1;
    std::snprintf(text, kCellTextSize, "%s", DraftRowName(ProfileRowShown).c_str());
    ToUpperCase(text);
  } else if (control == kProfileNewTeam || control == kProfileRestore) {
    a = CellAttributes{0, 0, 255, 1, 1};
    std::snprintf(text, kCellTextSize, "%s", control == kProfileNewTeam ? "NEW TEAM" : "RESTORE");
  }
}

// Stores each number as it is typed, so the total drawn beside it follows the typing and may
// differ from 100 until the typing ends. Control 27 writes byte 0, control 33 byte 6.
void ShowTypedPercent(int32_t percent) {
  Settings()[*selectedPercent - kProfileFirstPercent] = static_cast<uint8_t>(percent);
  DrawControlHighlighted(*selectedPercent);
  DrawControl(kProfileTotal);
}

uint32_t HandleEvent(uint32_t code);

// Typing into the selected percentage; the key that ended it is the screen's next event.
uint32_t TypePercent() {
  NumberEntry entry = PercentEntry();
  DrawControlHighlighted(*selectedPercent);
  PresentScreenImage(0);
  const uint32_t end = TypeNumber(entry, ShowTypedPercent);
  // Enter or a click on the same cell only ends the typing and is not passed on, as it would open
  // the cell again.
  if (end == kEventClick && CurrentControlIndex == *selectedPercent) {
    selectedPercent.reset();
    return kKeepScreen;
  }
  // Cleared before the key is handled, because a click on another percentage leads through Click
  // into a new TypePercent inside this call, which sets its own selection.
  selectedPercent.reset();
  return HandleEvent(end);
}

// Checks for the workspace itself: its writes go into the shown row, and it is called
// through the dispatcher's pointer, out of sight of the event's own check.
uint32_t Click(uint32_t control) {
  if (!DraftWorkspace) return kKeepScreen;
  // A tick box and the name beside it choose the same preset: control 3 and control 12 both give
  // preset 3.
  if (control < 6 || (control >= kProfilePresetNames && control < kProfilePresetNames + 6)) {
    ApplyDraftProfilePreset(Block(), static_cast<uint8_t>(control < 6 ? control : control - kProfilePresetNames));
    Redraw(kRedrawRestore);
    return kKeepScreen;
  }
  if (control >= kProfileFirstPercent && control < kProfileFirstPercent + kDraftProfileItems) {
    // Only the custom profile takes typing, so a preset's percentages cannot be changed while its
    // tick still stands.
    if (!Custom()) return kKeepScreen;
    selectedPercent = control;
    return TypePercent();
  }
  if (control == kProfileNewTeam) return kNewTeamCode;
  if (control == kProfileRestore) {
    // The kept bytes stay as they are, so RESTORE can be used again later in the same visit.
    std::memcpy(KeptBytes(), kept.data(), kKeptBytes);
    Redraw(kRedrawRestore);
  }
  return kKeepScreen;
}

// Gives the same code as the NEW TEAM button, so both ways lead to the loop in EditDraftProfiles.
uint32_t NewTeam() { return kNewTeamCode; }

constexpr ScreenChrome kChrome{kGeneralManagerProfileScreen, RedrawReloaded, RedrawRestored, nullptr, nullptr, NewTeam};

uint32_t HandleEvent(uint32_t code) { return DispatchScreenEvent(kChrome, {.click = Click}, code); }

uint32_t ProfileEvent(uint32_t code) {
  if (!DraftWorkspace) return kKeepScreen;
  // Typing runs to its end inside this call, so the check below sees finished numbers. It redraws
  // only when NormalizeDraftProfile returns true and the screen stays open.
  const uint32_t result = HandleEvent(code);
  // Whatever was done, the profile totals 100 again before the screen goes on.
  if (DraftWorkspace && !selectedPercent && NormalizeDraftProfile(Block()) && (result & kKeepScreen) != 0)
    Redraw(kRedrawRestore);
  return result;
}

void LayOutProfile(ScreenLayout& layout) {
  layout.Background(kPicture).TakesTyping();
  for (int y : kPresetY) layout.Box(32, y - 9, 24, 18);
  // Control numbers follow the order of creation. The bare 2 by 2 boxes use up 6 to 8, 15 to 17,
  // 25 and 34, so that the preset names start at 9, the items at 18, the total's label is 26, the
  // percentages start at 27 and the total is 35. Leaving one out would shift all the controls
  // after it.
  for (int k = 0; k < 3; ++k) layout.Box(4 + 4 * k, 470, 2, 2).Bare();
  for (int y : kPresetY) layout.Box(64, y - 9, 250, 18);
  for (int k = 0; k < 3; ++k) layout.Box(16 + 4 * k, 470, 2, 2).Bare();
  for (int k = 0; k < kDraftProfileItems; ++k) layout.Box(360, kItemY0 - 9 + kItemStep * k, 160, 18);
  layout.Box(28, 470, 2, 2).Bare();
  layout.Box(360, kItemY0 - 9 + kItemStep * kDraftProfileItems, 160, 18);
  for (int k = 0; k < kDraftProfileItems; ++k) layout.Box(530, kItemY0 - 9 + kItemStep * k, 50, 18);
  layout.Box(32, 470, 2, 2).Bare();
  layout.Box(530, kItemY0 - 9 + kItemStep * kDraftProfileItems, 50, 18);
  layout.Box(200, 60, 240, 20);
  layout.Button(150, 451, 139).Button(350, 451, 139);
}

}  // namespace

// Returns the chooser's code when no team is chosen, otherwise the first screen result that is not
// the new team code.
uint32_t EditDraftProfiles() {
  uint32_t code = 0;
  std::optional<int> row = ChooseDraftRow("CHOOSE A TEAM", &code);
  while (row) {
    ProfileRowShown = *row;
    code = RunScreen(kGeneralManagerProfileScreen);
    if (code != kNewTeamCode) return code;
    row = ChooseDraftRow("CHOOSE A TEAM", &code);
  }
  return code;
}

void RegisterDraftProfileScreen() {
  DefineScreen(kGeneralManagerProfileScreen, LayOutProfile, ProfileInit, ProfileCellText, ProfileEvent);
}

}  // namespace vexo
