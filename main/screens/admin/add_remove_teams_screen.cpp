/*
 * Runs the screen that edits a universe's team files by dragging rows. Opening it starts the
 * administration and lists both universes; a held button then scrolls a list or tracks a drag, and
 * a finished drag goes through DragBetweenLists to Drop, which acts on the files and redraws from
 * a fresh listing. AddRemoveLists holds what both columns show, and Roles has to be rebuilt
 * whenever it changes. Each result other than kKeepScreen passes through Leave, which closes the
 * administration.
 */
#include "main/screens/admin/add_remove_teams_screen.h"

#include <span>

#include "main/base/save_transaction.h"
#include "main/data/screen_numbers.h"
#include "main/data/text.h"
#include "main/data/ui_services.h"
#include "main/data/universe_files.h"
#include "main/frontend/session.h"
#include "main/platform/images.h"
#include "main/screens/admin/universe_selection_screen.h"
#include "main/ui/controls.h"
#include "main/ui/drag_tracking.h"
#include "main/ui/fonts.h"
#include "main/ui/menu_bar.h"
#include "main/ui/menus.h"
#include "main/ui/pictures.h"
#include "main/ui/screen_chrome.h"
#include "main/ui/screen_layout.h"
#include "main/ui/screen_runner.h"
#include "main/ui/scroll_bars.h"

namespace vexo {

TeamLists AddRemoveLists;

namespace {

constexpr uint16_t kAddTeamsPicture = 45;  // "addteams.cmp"
// The last of the 16 rows starts at 146 + 14 * 15 = 356, and a height of 13 leaves one pixel
// between rows. The left rows end at 93 + 182 = 275 and the right ones at 544, just short of their
// bars at 281 and 551.
constexpr int kRowTop = 146, kRowPitch = 14, kRowHeight = 13, kEditedLeft = 93, kSourceLeft = 362, kRowWidth = 182;
constexpr int kBarTop = 155, kBarBottom = 361, kEditedBarX = 281, kSourceBarX = 551;

TeamAdministration Administration;
std::array<uint8_t, kAddRemoveControlCount> Roles{};
uint8_t DragSource = kNoControl;

// The left list scrolls over all 64 stem entries, the right one over the source's teams.
ScrollList EditedList() {
  return ScrollList(VerticalBar(kBarTop, kBarBottom, kEditedBarX), kFirstEditedRow, kTeamListRows, kUniverseTeamStems,
                    AddRemoveLists.editedList);
}
ScrollList SourceList() {
  // Made anew on each call, so the count follows the source's teams after a relist.
  return ScrollList(VerticalBar(kBarTop, kBarBottom, kSourceBarX), kFirstSourceRow, kTeamListRows,
                    static_cast<uint32_t>(AddRemoveLists.source.teams.size()), AddRemoveLists.sourceList);
}

void DrawLists() {
  Roles = TeamListRoles(AddRemoveLists);
  EditedList().Draw();
  SourceList().Draw();
  for (uint32_t c = 0; c < kAddRemoveControlCount; ++c) DrawControl(c);
  PresentRequestFlag = true;
}

// Reset puts both lists at the top.
void Redraw(int mode, bool reset) {
  RestoreScreenPicture(kAddRemoveTeamsScreen, mode, kAddTeamsPicture);
  if (reset) {
    AddRemoveLists.editedList.Rewind();
    AddRemoveLists.sourceList.Rewind();
  }
  // Comes after the rewinds, because RelistTeams tests the source list's position, and before
  // DrawLists, which takes texts, roles and the right bar's count from the lists.
  RelistTeams(AddRemoveLists);
  DrawBottomBar();
  DrawLists();
  DrawMenuBar(ActiveMenuBar);
}

void RedrawAfterHelp() {
  Redraw(kRedrawReload, true);
  PresentScreenImage(0);
}

constexpr ScreenChrome kChrome{kAddRemoveTeamsScreen, RedrawAfterHelp};

// Every way off the screen: removals renumber the leagues and reset the season, the
// backup folder goes.
uint32_t Leave(uint32_t code) {
  if (Administration.teamRemoved()) WorkingTeamSelected = 0;
  Administration.Close();
  AddRemoveLists.source.source = kHardDiskSource;
  return code;
}

uint32_t Drop(uint32_t from, uint32_t to) {
  const TeamDrag drag = DragBetweenLists(AddRemoveLists, from, to);
  switch (drag.kind) {
    case TeamDragKind::kRemove:
      Administration.Remove(drag.stem);
      break;
    case TeamDragKind::kAdd:
      AddTeamFileToUniverse(AddRemoveLists.source, drag.stem);
      break;
    case TeamDragKind::kNoRoom:
      Ui().ShowNoticeBox("THERE IS NO MORE SLOTS", "AVAILABLE FOR MORE TEAMS", "IN THIS UNIVERSE.", 1);
      break;
    case TeamDragKind::kNothing:
      return kKeepScreen;
  }
  // The lists are read again from the files. Passing false keeps the scroll positions, apart from
  // the rewind RelistTeams may give the source list.
  Redraw(kRedrawRestore, false);
  return kKeepScreen;
}

uint32_t Scroll(const ScrollList& list) {
  list.Apply(CurrentControlIndex, false);
  DrawLists();
  return kKeepScreen;
}

// A press off the menu bar: the left bar, the right bar, else a drag.
uint32_t Press() {
  if (EditedList().HitTest()) return Scroll(EditedList());
  if (SourceList().HitTest()) return Scroll(SourceList());
  if (TrackDragBetweenControls(DragSource, Roles.data()) != 1) return kKeepScreen;
  // Copied and cleared before the drop, so the next drag does not start with this one's source.
  const uint32_t from = DragSource;
  DragSource = kNoControl;
  return Drop(from, CurrentControlIndex);
}

uint32_t SelectNewSource() {
  char folder[15] = {}, display[15] = {};
  // Stays kNoSource when the picker names no universe, and the old source is then kept.
  uint8_t source = kNoSource;
  const uint32_t result = PickUniverse(folder, display, &source);
  // A code that leaves the screen runs Leave here. AddRemoveTeamsEvent therefore returns this
  // function's result directly, or the leaving steps would run twice.
  if (result != kKeepScreen) return Leave(result);
  if (source != kNoSource) {
    AddRemoveLists.source.folder = FieldString(folder);
    AddRemoveLists.source.source = source;
  }
  Redraw(kRedrawReload, true);
  PresentScreenImage(0);
  return kKeepScreen;
}

uint32_t Restore() {
  if (!Administration.Restore())
    Ui().ShowNoticeBox("THE UNIVERSE FOLDER", "COULD NOT BE PUT BACK:", DescribeFileFailure(LastFileFailure()), 1);
  Redraw(kRedrawRestore, true);
  return kKeepScreen;
}

void AddRemoveTeamsInit() {
  CurrentControlIndex = kNoControl;
  DragSource = kNoControl;
  SetOptMenuMask(kOptMusicOnly);
  // Opened before a drag can change a file, since RESTORE depends on the backup. A failure is only
  // announced, and the screen still opens.
  if (!Administration.Open()) Ui().ShowNoticeBox("THE UNIVERSE FOLDER", "COULD NOT BE BACKED UP.", "", 1);
  AddRemoveLists = TeamLists{};
  // Needs a loaded universe. The source starts as that universe's own folder on the hard disk,
  // until another one is picked.
  AddRemoveLists.source.folder = FieldString(CurrentUniverse->universeFolder);
  AddRemoveLists.source.source = kHardDiskSource;
  RelistTeams(AddRemoveLists);
  DrawBottomBar();
  DrawLists();
  DrawMenuBar(ActiveMenuBar);
}

void AddRemoveTeamsCellText(uint32_t control, uint32_t, CellAttributes& a, char* text) {
  a = CellAttributes{kScreenTextSlot, 0, 255, 0, 0};
  const std::span<char> out(text, kCellTextSize);
  if (control == kSelectNewSource) {
    a = CellAttributes{kSubheadSlot, 0, 255, 1, 0};
    CopyText("SELECT NEW SOURCE", out);
  } else if (control == kRestoreTeams) {
    a = CellAttributes{kMenuTitleSlot, 0, 255, 1, 0};
    CopyText("RESTORE", out);
  } else {
    if (control == kEditedUniverseName || control == kSourceUniverseName) a.alignment = 1;
    CopyText(TeamListText(AddRemoveLists, control).c_str(), out);
  }
}

uint32_t AddRemoveTeamsEvent(uint32_t code) {
  uint32_t result = kKeepScreen;
  // A held button on the menu bar falls through to the common handler; elsewhere it belongs to the
  // lists.
  if (code == kEventButtonHeld && HitTestMenuBar(ActiveMenuBar) == 0) result = Press();
  else if (std::optional<uint32_t> common = HandleCommonCode(kChrome, code)) result = *common;
  else if (code == kEventClick && CurrentControlIndex == kSelectNewSource) return SelectNewSource();
  else if (code == kEventClick && CurrentControlIndex == kRestoreTeams) result = Restore();
  return result == kKeepScreen ? result : Leave(result);
}

void LayOutAddRemoveTeams(ScreenLayout& layout) {
  layout.Background(kAddTeamsPicture);
  // Controls are added in the order of their constants: left rows 0 to 15, right rows 16 to 31,
  // then the name boxes 32 and 33 and the buttons 34 and 35. A change of order here needs the
  // constants changed too.
  for (int left : {kEditedLeft, kSourceLeft})
    for (uint32_t row = 0; row < kTeamListRows; ++row)
      layout.Row(left, kRowTop + kRowPitch * static_cast<int>(row), kRowWidth, {}, kRowHeight);
  layout.Box(kEditedLeft, 112, kRowWidth, 15).Box(kSourceLeft, 112, kRowWidth, 15);
  layout.Button(kSourceLeft + 6, 392, 170);
  layout.Button(kEditedLeft + 32, 392, 120);
  layout.Label(kEditedLeft + kRowWidth / 2, 98, "TEAMS OF THIS UNIVERSE");
  layout.Label(kSourceLeft + kRowWidth / 2, 98, "TEAMS TO ADD FROM");
  layout.Label(320, 430, "DRAG A TEAM IN TO ADD IT, OUT TO REMOVE IT");
}

}  // namespace

void RegisterAddRemoveTeamsScreen() {
  DefineScreen(kAddRemoveTeamsScreen, LayOutAddRemoveTeams, AddRemoveTeamsInit, AddRemoveTeamsCellText,
               AddRemoveTeamsEvent);
}

}  // namespace vexo
