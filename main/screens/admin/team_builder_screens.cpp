/*
 * Runs the building of a new team from blank record to saved file. CreateNewTeam checks for room,
 * points the shared RosterSourceTeam at a blank record and alternates between the batters' and
 * pitchers' screens for as long as they end with kAccept. Both screens run on the common
 * roster-source code and differ only in the form they pass to it. Their DONE button leads to
 * FinishTeam, which validates the team, runs the name pop-up and saves. The pop-up edits copies in
 * NameFields and writes them to the team only on ACCEPT.
 */
#include "main/screens/admin/team_builder_screens.h"

#include <array>
#include <memory>
#include <span>

#include "main/admin/team_builder.h"
#include "main/data/disk_services.h"
#include "main/data/honours.h"
#include "main/data/screen_numbers.h"
#include "main/data/text.h"
#include "main/data/ui_services.h"
#include "main/platform/images.h"
#include "main/screens/team/roster_source_screen.h"
#include "main/ui/controls.h"
#include "main/ui/fonts.h"
#include "main/ui/menu_bar.h"
#include "main/ui/menus.h"
#include "main/ui/pictures.h"
#include "main/ui/screen_chrome.h"
#include "main/ui/screen_layout.h"
#include "main/ui/screen_runner.h"
#include "main/ui/text_fields.h"

namespace vexo {
namespace {

constexpr uint16_t kBattersPicture = 61;   // "createb.cmp"
constexpr uint16_t kPitchersPicture = 62;  // "createp.cmp"
constexpr uint16_t kNamePopup = 63;        // "namepop.cmp"

// Declared ahead because both forms hold its address, while its body needs RunningForm and so the
// forms themselves.
uint32_t FinishTeam();

constexpr RosterSourceForm kBuilderBatters{kCreateTeamBattersScreen, kBattersPicture, false, true, 23, 323, 276, 604,
                                           122, {174, 204, 235, 268}, {474, 504, 535, 568}, "PITCHING STAFF", "DONE",
                                           FinishTeam};
constexpr RosterSourceForm kBuilderPitchers{kCreateTeamPitchersScreen, kPitchersPicture, true, true, 23, 323, 275, 604,
                                            122, {174, 204, 235, 268}, {474, 504, 535, 568}, "BATTING STAFF", "DONE",
                                            FinishTeam};

// FinishTeam is called without a form, so the running screen decides which one applies. Anything
// but the pitchers' screen counts as the batters'.
const RosterSourceForm& RunningForm() {
  return SameScreen(FindScreen(kCreateTeamPitchersScreen)) ? kBuilderPitchers : kBuilderBatters;
}

// The name pop-up's three fields and the one typed into.
constexpr uint32_t kNameField = 0, kAcceptButton = 3, kNameControls = 4;
// Each length is at least one below the 15-byte arrays of NameFields, which leaves room for the
// closing zero: 14 letters and the zero fill an array exactly.
constexpr std::size_t kFieldLengths[3] = {14, 14, 3};
std::array<std::array<char, 15>, 3> NameFields{};
uint32_t CurrentField = kNameField;

// Called through the form when the team is to be finished. The button is highlighted and the image
// presented first, so that the press shows while the team is validated. A missing team or a failed
// validation puts the button back and stays on the roster screen.
uint32_t FinishTeam() {
  const RosterSourceForm& form = RunningForm();
  const uint32_t done = RosterSourceFinishButton(form);
  DrawControlHighlighted(done);
  PresentScreenImage(0);
  if (RosterSourceTeam == nullptr || ValidateAndFinishTeam(*RosterSourceTeam, 1) == 0) {
    DrawControl(done);
    PresentRequestFlag = true;
    return kKeepScreen;
  }
  const uint32_t named = RunScreen(kTeamNameEntryScreen);
  // The team is saved whichever way the pop-up ended. Leaving it through the menu skips
  // AcceptNames, so the record is then saved with the names it already had.
  SaveNewTeam(*RosterSourceTeam);
  // kAccept must not be passed on: the loop in CreateNewTeam takes it as a change to the other
  // roster screen. kCancel ends that loop, and a menu code goes through unchanged.
  return named == kAccept ? kCancel : named;
}

void BattersInit() { RosterSourceInit(kBuilderBatters); }
void PitchersInit() { RosterSourceInit(kBuilderPitchers); }
void BattersCellText(uint32_t control, uint32_t cell, CellAttributes& a, char* text) {
  RosterSourceCellText(kBuilderBatters, control, cell, a, text);
}
void PitchersCellText(uint32_t control, uint32_t cell, CellAttributes& a, char* text) {
  RosterSourceCellText(kBuilderPitchers, control, cell, a, text);
}
uint32_t BattersEvent(uint32_t code) { return RosterSourceEvent(kBuilderBatters, code); }
uint32_t PitchersEvent(uint32_t code) { return RosterSourceEvent(kBuilderPitchers, code); }

// The highlight marks the field that receives the typing. CurrentField only takes values 0 to 2,
// so the ACCEPT button is drawn plain here.
void DrawNameControls() {
  for (uint32_t c = 0; c < kNameControls; ++c)
    if (c == CurrentField) DrawControlHighlighted(c);
    else DrawControl(c);
  PresentRequestFlag = true;
}

void NameEntryInit() {
  CurrentControlIndex = kNoControl;
  SetOptMenuMask(kOptMusicOnly);
  // The fields are cleared before the copy, so nothing typed for an earlier team remains, even
  // when there is no team to read from.
  NameFields = {};
  if (RosterSourceTeam != nullptr) {
    CopyText(FieldString(RosterSourceTeam->header.teamName).c_str(), NameFields[0]);
    CopyText(FieldString(RosterSourceTeam->header.homeTown).c_str(), NameFields[1]);
    CopyText(FieldString(RosterSourceTeam->header.abbreviation).c_str(), NameFields[2]);
  }
  CurrentField = kNameField;
  DrawPopupImage(kNamePopup);
  DrawNameControls();
  DrawMenuBar(ActiveMenuBar);
}

void NameEntryCellText(uint32_t control, uint32_t, CellAttributes& a, char* text) {
  a = CellAttributes{kScreenTextSlot, 0, 255, 0, 0};
  const std::span<char> out(text, kCellTextSize);
  if (control < kAcceptButton) {
    CopyText(NameFields[control].data(), out);
  } else {
    a = CellAttributes{kMenuTitleSlot, 0, 255, 1, 0};
    CopyText("ACCEPT", out);
  }
  ToUpperCase(text);
}

// Writes the typed names into the team's header. Only the team name has a fallback: when its first
// character is zero, "NO NAME" is stored. An empty home town or abbreviation is stored empty.
uint32_t AcceptNames() {
  DrawControlHighlighted(kAcceptButton);
  PresentScreenImage(0);
  if (RosterSourceTeam != nullptr) {
    TeamHeader& h = RosterSourceTeam->header;
    SetTextField(h.teamName, NameFields[0][0] == 0 ? "NO NAME" : NameFields[0].data());
    SetTextField(h.homeTown, NameFields[1].data());
    SetTextField(h.abbreviation, NameFields[2].data());
  }
  return kAccept;
}

// Sorts the codes in order: menu bar first, then idle codes, then clicks, and whatever is left is
// a key. A held button counts only over the menu bar, since fields and ACCEPT react to the click
// code.
uint32_t NameEntryEvent(uint32_t code) {
  if (code == kEventEscape || (code == kEventButtonHeld && HitTestMenuBar(ActiveMenuBar) != 0)) {
    const uint32_t result = OpenMenuBar(code);
    // These menu commands do nothing while a name is being entered. Any other result is returned
    // and may end the pop-up without storing the names.
    const bool ignored = (result >= kCommandPlayerInfo && result <= kCommandSelectTeam) || result == kCommandHelp;
    DrawNameControls();
    return ignored ? kKeepScreen : result;
  }
  if (code == kEventNone || code == kEventButtonHeld) return kKeepScreen;
  const uint32_t control = CurrentControlIndex;
  if (code == kEventClick && control == kAcceptButton) return AcceptNames();
  // A click on a field moves the typing there. A click on no control changes nothing and falls
  // through to the redraw.
  if (code == kEventClick && control < kAcceptButton) {
    CurrentField = control;
  } else if (code != kEventClick) {
    // Only the low byte of the code goes to the field, with that field's own length as the limit:
    // 14, 14 or 3 characters.
    ApplyKeyToTextField(NameFields[CurrentField].data(), code & 0xFF, kFieldLengths[CurrentField]);
  }
  DrawNameControls();
  return kKeepScreen;
}

void LayOutNameEntry(ScreenLayout& layout) {
  layout.PopupPicture(kNamePopup).TakesTyping();
  layout.Box(250, 190, 200, 13, kBoxRestore, kBoxWhite);
  layout.Box(250, 225, 200, 13, kBoxRestore, kBoxWhite);
  layout.Box(250, 260, 60, 13, kBoxRestore, kBoxWhite);
  layout.Button(260, 300, 120);
  layout.LabelUpTo(240, 196, "TEAM NAME");
  layout.LabelUpTo(240, 231, "HOME TOWN");
  layout.LabelUpTo(240, 266, "ABBREVIATION");
}

}  // namespace

// The whole command, from the checks to the clean-up. The limits are set before the screens run,
// and both refusals show a notice and return before a team exists, so they have nothing to undo.
uint32_t CreateNewTeam() {
  RosterSources.minimumBatters = kBuilderMinimumBatters;
  RosterSources.minimumPitchers = kBuilderMinimumPitchers;
  if (CheckDiskSpace(sizeof(TeamRecord)) == 0) {
    Ui().ShowNoticeBox("YOU DO NOT HAVE ENOUGH HARD DISK", "SPACE TO DO THIS.", "", 1);
    return kKeepScreen;
  }
  RosterSources.Reset();
  if (AllTeamSlotsTaken()) {
    Ui().ShowNoticeBox("THERE IS NO MORE SLOTS", "AVAILABLE FOR MORE TEAMS", "IN THIS UNIVERSE.", 1);
    return kKeepScreen;
  }
  auto team = std::make_unique<TeamRecord>();
  InitBlankTeam(*team);
  // The shared pointer only borrows the record, which `team` owns until this function returns. The
  // screens and FinishTeam reach the team through it.
  RosterSourceTeam = team.get();
  uint32_t code = kAccept;
  // kAccept from the batters' screen opens the pitchers', and kAccept from there goes back to the
  // batters'. Any other code from either one ends the loop.
  while (code == kAccept) {
    code = RunScreen(kCreateTeamBattersScreen);
    if (code == kAccept) code = RunScreen(kCreateTeamPitchersScreen);
  }
  // Cleared before `team` frees the record on return, so the shared pointer is not left pointing
  // at released memory.
  RosterSourceTeam = nullptr;
  RosterSources.Reset();
  return code == kCancel ? kKeepScreen : code;
}

void RegisterTeamBuilderScreens() {
  DefineScreen(kCreateTeamBattersScreen,
               [](ScreenLayout& layout) { LayOutRosterSourceScreen(kBuilderBatters, layout); }, BattersInit,
               BattersCellText, BattersEvent);
  DefineScreen(kCreateTeamPitchersScreen,
               [](ScreenLayout& layout) { LayOutRosterSourceScreen(kBuilderPitchers, layout); }, PitchersInit,
               PitchersCellText, PitchersEvent);
  DefineScreen(kTeamNameEntryScreen, LayOutNameEntry, NameEntryInit, NameEntryCellText, NameEntryEvent);
}

}  // namespace vexo
