/*
 * Lets the user pick a team from a list and retype its name, home town and abbreviation. Choosing
 * a row copies the three texts into edit fields, and keys change those fields only. Done passes
 * them to CommitTeamNames, while Cancel fills them again from the list. State is a single static
 * object that init resets, so nothing carries over from an earlier visit.
 */
#include "main/screens/admin/edit_team_names_screen.h"

#include <array>
#include <span>
#include <vector>

#include "main/admin/team_name_editor.h"
#include "main/data/screen_numbers.h"
#include "main/data/text.h"
#include "main/frontend/session.h"
#include "main/platform/images.h"
#include "main/ui/controls.h"
#include "main/ui/fonts.h"
#include "main/ui/menu_bar.h"
#include "main/ui/menus.h"
#include "main/ui/screen_chrome.h"
#include "main/ui/screen_layout.h"
#include "main/ui/screen_runner.h"
#include "main/ui/scroll_bars.h"
#include "main/ui/text_fields.h"

namespace vexo {
namespace {

constexpr uint16_t kEditNamePicture = 64;  // "editname.cmp"
// The numbers follow the order of the controls in LayOutEditTeamNames: rows 0 to 23, the selected
// name, three fields from 25 to 27, then the two buttons.
constexpr uint32_t kRows = 24, kSelectedName = 24, kNameField = 25, kAbbreviationField = 27;
constexpr uint32_t kCancel = 28, kDone = 29, kControlCount = 30;
// The longest text in each field, in the order name, town, abbreviation. The arrays in NamesState
// have 15 characters, which leaves room for the terminator after 14.
constexpr std::size_t kFieldLengths[3] = {14, 14, 3};
constexpr uint8_t kButtonColour = 82;
// Code tests for a selection with selected < list.size(), so this value means none as long as the
// list has no more than 255 entries.
constexpr std::size_t kNoSelection = 255;

struct NamesState {
  std::vector<CachedTeamNames> list;
  std::array<std::array<char, 15>, 3> fields{};
  std::size_t selected = kNoSelection;
  ListScrollState scroll;
};
NamesState State;

ScrollList List() {
  return ScrollList(VerticalBar(120, 420, 580), 0, kRows, static_cast<uint32_t>(State.list.size()), State.scroll);
}

void DrawControls() {
  for (uint32_t c = 0; c < kControlCount; ++c) DrawControl(c);
  List().Draw();
  PresentRequestFlag = true;
}

// The list is rewound before drawing so that the picture and the scroll position agree. Help
// starts again at the top, while printing keeps the position.
void Redraw(int mode, bool reset) {
  if (reset) State.scroll.Rewind();
  RedrawScreen(kEditTeamNamesScreen, mode, kEditNamePicture, [] { List().Draw(); });
  PresentScreenImage(0);
}

void RedrawAfterHelp() { Redraw(kRedrawReload, true); }
void RedrawAfterPrint() { Redraw(kRedrawRestore, false); }

constexpr ScreenChrome kChrome{kEditTeamNamesScreen, RedrawAfterHelp, RedrawAfterPrint};

void FillFields(const CachedTeamNames& team) {
  // Clearing first leaves no characters of a longer earlier text behind the new one.
  State.fields = {};
  CopyText(team.name.c_str(), State.fields[0]);
  CopyText(team.town.c_str(), State.fields[1]);
  CopyText(team.abbreviation.c_str(), State.fields[2]);
}

void EditTeamNamesInit() {
  CurrentControlIndex = kNoControl;
  SetOptMenuMask(kOptMusicOnly);
  State = NamesState{};
  State.list = ListCachedTeamNames();
  DrawScreenFrame([] { List().Draw(); });
}

void EditTeamNamesCellText(uint32_t control, uint32_t, CellAttributes& a, char* text) {
  a = CellAttributes{kScreenTextSlot, 0, 255, 0, 0};
  const std::span<char> out(text, kCellTextSize);
  if (control < kRows) {
    const uint32_t entry = State.scroll.firstShown + control;
    if (entry < State.list.size()) CopyText(State.list[entry].name.c_str(), out);
  } else if (control == kSelectedName) {
    // Taken from the list and not from the edit field, so the heading doesn't follow the typing.
    if (State.selected < State.list.size()) CopyText(State.list[State.selected].name.c_str(), out);
  } else if (control >= kNameField && control <= kAbbreviationField) {
    CopyText(State.fields[control - kNameField].data(), out);
  } else if (control == kCancel || control == kDone) {
    a = CellAttributes{kSubheadSlot, kButtonColour, 255, 1, 0};
    CopyText(control == kCancel ? "CANCEL" : "DONE", out);
  }
  ToUpperCase(text);
}

uint32_t SelectRow(uint32_t row) {
  const std::size_t entry = State.scroll.firstShown + row;
  if (entry >= State.list.size()) return kKeepScreen;
  DrawControlHighlighted(row);
  State.selected = entry;
  FillFields(State.list[entry]);
  // Redraws the whole set of controls, so it must come before the name field is highlighted.
  // Making that field the current control sends the next keys to it without another click.
  DrawControls();
  CurrentControlIndex = kNameField;
  DrawControlHighlighted(kNameField);
  return kKeepScreen;
}

uint32_t TypeInto(uint32_t field, uint32_t code) {
  // The low byte of the code is the key. Field 27 gives index 2, the abbreviation, with a limit of
  // 3.
  ApplyKeyToTextField(State.fields[field - kNameField].data(), code & 0xFF, kFieldLengths[field - kNameField]);
  // Redraws the three fields so that the highlight moves to the one being typed into.
  for (uint32_t f = kNameField; f <= kAbbreviationField; ++f)
    if (f == field) DrawControlHighlighted(f);
    else DrawControl(f);
  PresentRequestFlag = true;
  return kKeepScreen;
}

// Without a selection there is nothing to go back to, and the fields keep what was typed.
uint32_t Cancel() {
  if (State.selected < State.list.size()) FillFields(State.list[State.selected]);
  DrawControls();
  return kKeepScreen;
}

uint32_t Done() {
  if (State.selected < State.list.size())
    CommitTeamNames(State.list, State.selected, State.fields[0].data(), State.fields[1].data(), State.fields[2].data());
  State.fields = {};
  DrawControls();
  return kKeepScreen;
}

uint32_t Leave(uint32_t code) {
  // Runs for results that leave the screen, so handled codes that stay on it cost no reload.
  if (code != kKeepScreen) ReloadUserTeam();
  return code;
}

uint32_t EditTeamNamesEvent(uint32_t code) {
  if (code == kEventButtonHeld && HitTestMenuBar(ActiveMenuBar) == 0) {
    if (List().HitTest()) List().Apply(CurrentControlIndex, true);
    return kKeepScreen;
  }
  // A value means the code was dealt with, though it may be kKeepScreen, which Leave passes on. A
  // button held on the menu bar gets this far because the test above lets it through.
  if (std::optional<uint32_t> common = HandleCommonCode(kChrome, code)) return Leave(*common);
  const uint32_t control = CurrentControlIndex;
  // Rows and fields below accept codes other than clicks, so idle and held events must be dropped
  // before they are reached.
  if (code == kEventNone || code == kEventButtonHeld) return kKeepScreen;
  if (code == kEventClick && IsVerticalScrollCode(control)) {
    List().Apply(control, true);
    return kKeepScreen;
  }
  if (control < kRows) return SelectRow(control);
  // Tested before the click check, because typed keys are not clicks and would be dropped there.
  if (control >= kNameField && control <= kAbbreviationField) return TypeInto(control, code);
  if (code != kEventClick) return kKeepScreen;
  if (control == kCancel) return Cancel();
  if (control == kDone) return Done();
  return kKeepScreen;
}

// Controls are numbered in the order they are added, so a new one has to go in step with the
// constants at the top.
void LayOutEditTeamNames(ScreenLayout& layout) {
  layout.Background(kEditNamePicture).TakesTyping();
  for (uint32_t k = 0; k < kRows; ++k) layout.Row(366, 103 + 14 * static_cast<int>(k), 200, {});
  layout.Box(80, 130, 220, 13);
  layout.Box(80, 190, 200, 13, kBoxRestore, kBoxWhite);
  layout.Box(80, 240, 200, 13, kBoxRestore, kBoxWhite);
  layout.Box(80, 290, 60, 13, kBoxRestore, kBoxWhite);
  layout.Button(70, 360, 100).Button(200, 360, 100);
  layout.LabelFrom(80, 118, "TEAM");
  layout.LabelFrom(80, 178, "TEAM NAME");
  layout.LabelFrom(80, 228, "HOME TOWN");
  layout.LabelFrom(80, 278, "ABBREVIATION");
  layout.Label(466, 88, "TEAMS");
}

}  // namespace

void RegisterEditTeamNamesScreen() {
  DefineScreen(kEditTeamNamesScreen, LayOutEditTeamNames, EditTeamNamesInit, EditTeamNamesCellText,
               EditTeamNamesEvent);
}

}  // namespace vexo
