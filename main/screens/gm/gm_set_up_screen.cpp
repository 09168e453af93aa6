/*
 * Moves teams between a user-managed and a computer-managed list by dragging. Both lists are
 * shared arrays of cache slots in which kNoListedTeam marks a free place. A press either scrolls a
 * list or tracks a drag, and a finished drag becomes an assignment or a removal. After a
 * successful change the lists are compacted, counted and redrawn, in that order. The drag roles
 * follow from what each row shows, so they must be worked out again whenever a list scrolls or
 * changes.
 */
#include "main/screens/gm/gm_set_up_screen.h"

#include <algorithm>
#include <vector>

#include "main/data/screen_numbers.h"
#include "main/data/team_cache.h"
#include "main/data/team_names.h"
#include "main/data/text.h"
#include "main/gm/general_managers.h"
#include "main/screens/gm/gm_screen_kit.h"
#include "main/ui/controls.h"
#include "main/ui/drag_tracking.h"
#include "main/ui/fonts.h"
#include "main/ui/menu_bar.h"
#include "main/ui/menus.h"
#include "main/ui/screen_chrome.h"
#include "main/ui/screen_layout.h"
#include "main/ui/screen_runner.h"
#include "main/ui/scroll_bars.h"

namespace vexo {

namespace {

constexpr uint16_t kSetGmsPicture = 46;  // "setgms.cmp"
constexpr int kRowsTop = 120, kRowPitch = 14;
constexpr int kUserLeft = 40, kUserWidth = 345, kUserNameWidth = 170;
constexpr int kComputerLeft = 420, kComputerWidth = 155;
constexpr int kBarTop = 134, kBarBottom = 320, kUserBarX = 391, kComputerBarX = 584;

ListScrollState UserRows, ComputerRows;
// The row a drag started from; kNoControl between drags.
uint8_t Selection = kNoControl;
uint8_t NoHighlight = kNoHighlight;
// One role per control, indexed by control number and handed to the drag tracking as a plain
// array, so its size must cover both lists.
std::vector<uint8_t> Roles(kGmSetUpControls, kDragNone);
int ComputerCount = 0;

ScrollList UserList() {
  return ScrollList(VerticalBar(kBarTop, kBarBottom, kUserBarX), 0, kGmListRows, UserManagedTeamCount,
                    UserRows.firstShown, UserRows.thumbPercent, NoHighlight);
}
ScrollList ComputerList() {
  return ScrollList(VerticalBar(kBarTop, kBarBottom, kComputerBarX), kFirstComputerRow, kGmListRows,
                    static_cast<uint32_t>(ComputerCount), ComputerRows.firstShown, ComputerRows.thumbPercent,
                    NoHighlight);
}

uint8_t UserSlotOfRow(uint32_t row) {
  const uint32_t entry = UserRows.firstShown + row;
  return entry < kTeamCacheSlots ? UserManagedTeamList[entry] : kNoListedTeam;
}
// Right-hand rows are numbered after the left ones, hence the subtraction: with firstShown 5, the
// third right-hand row is entry 5 + 2 = 7. An entry past the array reads as an empty row.
uint8_t ComputerSlotOfRow(uint32_t row) {
  const uint32_t entry = ComputerRows.firstShown + row - kFirstComputerRow;
  return entry < kTeamCacheSlots ? ComputerManagedTeamList[entry] : kNoListedTeam;
}

// A row that shows a team is a source (a left one also takes a drop); an empty row of
// the left list is a target, an empty one of the right list neither.
void SetGmDragRoles() {
  for (uint32_t row = 0; row < kGmListRows; ++row) {
    Roles[row] = UserSlotOfRow(row) != kNoListedTeam ? kDragBoth : kDragTarget;
    Roles[kFirstComputerRow + row] = ComputerSlotOfRow(kFirstComputerRow + row) != kNoListedTeam ? kDragSource : kDragNone;
  }
}

// Counts the filled places instead of adjusting the old totals. The scroll bars take their length
// from these counts, so this must run before a redraw that follows a change.
void CountLists() {
  UserManagedTeamCount = static_cast<uint8_t>(
      std::count_if(UserManagedTeamList.begin(), UserManagedTeamList.end(), [](uint8_t s) { return s != kNoListedTeam; }));
  ComputerCount = static_cast<int>(std::count_if(ComputerManagedTeamList.begin(), ComputerManagedTeamList.end(),
                                                 [](uint8_t s) { return s != kNoListedTeam; }));
}

void DrawBars() {
  UserList().Draw();
  ComputerList().Draw();
}

void DrawAll() {
  SetGmDragRoles();
  Selection = kNoControl;
  CurrentControlIndex = kNoControl;
  DrawScreenFrame(DrawBars);
}

void Redraw(int mode) {
  SetGmDragRoles();
  Selection = kNoControl;
  CurrentControlIndex = kNoControl;
  RedrawScreen(kGmSetUpScreen, mode, kSetGmsPicture, DrawBars);
  PresentRequestFlag = true;
}

// Looks for a free place from the row dropped on downwards, then from the top. With teams in
// places 0 to 2, a drop on row 1 finds place 3; a drop on row 5 takes place 5, and compaction
// later moves it up to 3.
uint32_t Assign(uint32_t source, uint32_t release) {
  uint32_t userIndex = UserRows.firstShown + release;
  while (userIndex < kTeamCacheSlots && UserManagedTeamList[userIndex] != kNoListedTeam) ++userIndex;
  if (userIndex >= kTeamCacheSlots) {
    userIndex = 0;
    while (userIndex < kTeamCacheSlots && UserManagedTeamList[userIndex] != kNoListedTeam) ++userIndex;
  }
  const int computerIndex = static_cast<int>(ComputerRows.firstShown + source - kFirstComputerRow);
  const int result = AssignUserGeneralManager(computerIndex, static_cast<int>(userIndex));
  // kKeepScreen is the success value here. With any other result the cache is not marked as
  // changed and the lists are not compacted; a 0 becomes kKeepScreen, and other codes are passed
  // on to the caller.
  if (result != kKeepScreen) {
    Redraw(kRedrawReload);
    return result == 0 ? kKeepScreen : static_cast<uint32_t>(result);
  }
  TeamCache.changed = true;
  CompactGmLists();
  CountLists();
  Redraw(kRedrawReload);
  return kKeepScreen;
}

uint32_t Remove(uint32_t source) {
  const int userIndex = static_cast<int>(UserRows.firstShown + source);
  RemoveUserGeneralManager(userIndex, kTeamCacheSlots - 1);
  TeamCache.changed = true;
  CompactGmLists();
  CountLists();
  Redraw(kRedrawRestore);
  return kKeepScreen;
}

// A right-hand row released on the left list is assigned. A filled left row released anywhere but
// on itself is removed, even if it lands on another left row. Everything else cancels the drag.
uint32_t Drop() {
  const uint32_t source = Selection, release = CurrentControlIndex;
  const bool fromComputer = source >= kFirstComputerRow && source < kGmSetUpControls;
  if (fromComputer && release < kGmListRows) return Assign(source, release);
  if (source < kGmListRows && release != source && UserSlotOfRow(source) != kNoListedTeam) return Remove(source);
  // No list has changed, so drawing the source row alone is enough, without a full screen redraw.
  if (source < kGmSetUpControls) DrawControl(source);
  Selection = kNoControl;
  PresentRequestFlag = true;
  return kKeepScreen;
}

// The scroll bars are tested before a drag is tracked. After scrolling, the same rows show other
// teams, so the roles are rebuilt before the next press can use them.
uint32_t Press() {
  if (UserList().HitTest()) {
    UserList().Apply(CurrentControlIndex, true);
    SetGmDragRoles();
    return kKeepScreen;
  }
  if (ComputerList().HitTest()) {
    ComputerList().Apply(CurrentControlIndex, true);
    SetGmDragRoles();
    return kKeepScreen;
  }
  if (TrackDragBetweenControls(Selection, Roles.data()) != 1) return kKeepScreen;
  return Drop();
}

constexpr ScreenChrome kChrome{.screen = kGmSetUpScreen, .redraw = [] { Redraw(kRedrawReload); }};

}  // namespace

// Moves the free places to the end and keeps the teams in order: 7, none, 3, none becomes 7, 3,
// none, none. Without this, a gap could push the last teams beyond the range that the counts give
// the scroll bars.
void CompactGmLists() {
  for (auto* list : {&UserManagedTeamList[0], &ComputerManagedTeamList[0]}) {
    uint8_t* end = list + kTeamCacheSlots;
    std::stable_partition(list, end, [](uint8_t s) { return s != kNoListedTeam; });
  }
}

// The lists have to be filled before DrawAll, which derives the drag roles from them.
void GmSetUpInit() {
  UserManagedTeamCount = static_cast<uint8_t>(ListUserManagedTeams());
  ComputerCount = ListComputerManagedTeams();
  UserRows.Rewind();
  ComputerRows.Rewind();
  DrawAll();
}

// Left rows need the cached record for the manager's name; right rows need only a team name,
// looked up by the slot's code. An empty row returns before any text is written.
void GmSetUpCellText(uint32_t control, uint32_t cell, CellAttributes& a, char* text) {
  a = CellAttributes{kScreenTextSlot, 0, 0, 0, 0};
  if (control < kGmListRows) {
    const TeamRecord* team = CachedTeam(UserSlotOfRow(control));
    if (team == nullptr) return;
    if (cell == 0) CopyText(FieldString(team->header.teamName).c_str(), CellOut(text));
    else CopyText(FieldString(team->header.generalManager.name).c_str(), CellOut(text));
  } else if (control < kGmSetUpControls) {
    const uint8_t slot = ComputerSlotOfRow(control);
    if (slot == kNoListedTeam) return;
    CopyText(TeamNameOfCode(TeamCodeOfSlot(slot)).c_str(), CellOut(text));
  }
  ToUpperCase(text);
}

uint32_t GmSetUpEvent(uint32_t code) {
  return DispatchScreenEvent(kChrome, {.press = Press}, code);
}

namespace {

// Left rows are added first, matching the control numbers used throughout: the user list from 0,
// the computer list from kFirstComputerRow. Headings are centred on their columns, as in 40 + 170
// / 2 = 125 for TEAM.
void LayOutGmSetUp(ScreenLayout& layout) {
  layout.Background(kSetGmsPicture);
  for (uint32_t row = 0; row < kGmListRows; ++row)
    layout.Row(kUserLeft, kRowsTop + kRowPitch * static_cast<int>(row), kUserWidth,
               {static_cast<uint16_t>(kUserLeft + kUserNameWidth)});
  for (uint32_t row = 0; row < kGmListRows; ++row)
    layout.Row(kComputerLeft, kRowsTop + kRowPitch * static_cast<int>(row), kComputerWidth, {});
  layout.Label(kUserLeft + kUserNameWidth / 2, 104, "TEAM");
  layout.Label(kUserLeft + kUserNameWidth + (kUserWidth - kUserNameWidth) / 2, 104, "GENERAL MANAGER");
  layout.Label(kComputerLeft + kComputerWidth / 2, 104, "COMPUTER GM'S");
  layout.Label(320, 70, "DRAG TEAMS BETWEEN THE LISTS");
}

}  // namespace

void RegisterGmSetUpScreen() {
  DefineScreen(kGmSetUpScreen, LayOutGmSetUp, GmSetUpInit, GmSetUpCellText, GmSetUpEvent);
}

}  // namespace vexo
