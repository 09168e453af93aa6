/*
 * Runs the alignment screen last passed to StartAlignment: Running points at its description,
 * ShownAlignment holds the working copy of the divisions and ShownAlignmentView says which part of
 * it is on view. StartAlignment must come first, because the redraw and event code reads through
 * Running. AlignmentEvent receives the codes and sends them on to the menu bar, to the scrolling
 * and dragging, or to the change of structure. Edits stay in memory until Save or ChangeStructure
 * stores them.
 */
#include "main/screens/admin/alignment_screen.h"

#include <span>

#include "main/data/screen_numbers.h"
#include "main/data/text.h"
#include "main/data/ui_services.h"
#include "main/frontend/session.h"
#include "main/platform/images.h"
#include "main/ui/controls.h"
#include "main/ui/drag_tracking.h"
#include "main/ui/fonts.h"
#include "main/ui/menu_bar.h"
#include "main/ui/menus.h"
#include "main/ui/pictures.h"
#include "main/ui/screen_chrome.h"
#include "main/ui/screen_runner.h"
#include "main/ui/scroll_bars.h"

namespace vexo {

Alignment ShownAlignment;
AlignmentView ShownAlignmentView;

namespace {

constexpr uint32_t kMainMenuCode = 5;
// Points at the caller's description without copying it, so that object must live as long as the
// screen runs.
const AlignmentScreen* Running = nullptr;
bool Unreadable = false;  // a division held more teams than the screen has room for
// Roles of the controls as last drawn. DrawControls rebuilds them and Press hands them to the drag
// tracking, so a change of the alignment has to be followed by a redraw.
std::vector<uint8_t> Roles;
uint8_t DragSource = kNoControl;

// Built anew on each call, so the row count follows the teams now held. The scroll position
// outlives the temporary because it is kept in ShownAlignmentView.list.
ScrollList TeamList() {
  return ScrollList(VerticalBar(Running->barTop, Running->barBottom, Running->barX), FirstListRow(ShownAlignment),
                    kAlignmentListRows, static_cast<uint32_t>(ShownAlignment.teams.size()), ShownAlignmentView.list);
}

void DrawControls() {
  SetCurrentScreen(Running->number);
  Roles = AlignmentRoles(ShownAlignment, ShownAlignmentView);
  TeamList().Draw();
  for (uint32_t c = 0; c < ControlCount(ShownAlignment); ++c) DrawControl(c);
  PresentRequestFlag = true;
}

// The background goes down first since it would cover the bar and the controls; the mode says how
// it is fetched.
void Redraw(int mode) {
  RestoreScreenPicture(Running->number, mode, Running->picture);
  DrawBottomBar();
  DrawControls();
  DrawMenuBar(ActiveMenuBar);
}

void RedrawFromPicture() {
  Redraw(kRedrawReload);
  PresentScreenImage(0);
}

// Both screens show the divisional alignment's help.
constexpr ScreenChrome kChrome{kDivisionalAlignmentScreen, RedrawFromPicture};

// Reads the alignment back after storing it, so the screen goes on with what was stored. If that
// read fails, the copy in memory stays.
void Save() {
  SaveAlignment(ShownAlignment);
  WorkingTeamSelected = 0;
  if (std::optional<Alignment> saved = ReadAlignment(Running->layout)) ShownAlignment = std::move(*saved);
}

// The menu bar: edits are saved or dropped first when its choice may leave.
uint32_t MenuChoice(uint32_t code) {
  const uint32_t result = OpenMenuBar(code);
  if (result == kKeepScreen) return kKeepScreen;
  if (ShownAlignment.edited && result != kCommandHelp) {
    const int answer = Ui().ShowYesNoBox("SAVE THE NEW ALIGNMENT?", "THIS WILL ERASE THE CURRENT",
                                         "SEASON AND LEAGUE STRUCTURES.", 0);
    // Any answer but yes stores nothing, and the menu's choice is carried out either way.
    if (answer == kYesAnswer) Save();
    RedrawAlignment();
  }
  return SettleMenuResult(kChrome, result);
}

uint32_t Scroll() {
  TeamList().Apply(CurrentControlIndex, false);
  DrawControls();
  return kKeepScreen;
}

// The list's scroll bar gets the press first; otherwise it belongs to a drag. The source is copied
// and cleared before the drop is applied, so the next press starts a new drag whether or not the
// drop changed anything.
uint32_t Press() {
  if (TeamList().HitTest()) return Scroll();
  if (TrackDragBetweenControls(DragSource, Roles.data()) != 1) return kKeepScreen;
  const uint32_t from = DragSource;
  DragSource = kNoControl;
  if (DragAlignment(ShownAlignment, ShownAlignmentView, from, CurrentControlIndex)) RedrawAlignment();
  return kKeepScreen;
}

// The check comes before the question, so the user is not asked about a change that would be
// refused. Unlike Save this does not read the alignment back, since the returned code leads to the
// other screen.
uint32_t ChangeStructure() {
  if (!CanConvertLeagueStructure(ShownAlignment, Running->convertTarget)) {
    Ui().ShowNoticeBox(Running->refusal[0], Running->refusal[1], Running->refusal[2], 1);
    RedrawAlignment();
    return kKeepScreen;
  }
  const int answer = Ui().ShowYesNoBox("CHANGE THE LEAGUE STRUCTURE?", "THIS WILL ERASE THE CURRENT",
                                       "SEASON AND LEAGUE STRUCTURES.", 0);
  if (answer != kYesAnswer) {
    RedrawAlignment();
    return kKeepScreen;
  }
  SaveAlignment(ShownAlignment);
  WorkingTeamSelected = 0;
  return Running->convertedCode;
}

}  // namespace

void StartAlignment(const AlignmentScreen& screen) {
  Running = &screen;
  CurrentControlIndex = kNoControl;
  DragSource = kNoControl;
  SetOptMenuMask(kOptMusicOnly);
  std::optional<Alignment> read = ReadAlignment(screen.layout);
  Unreadable = !read;
  // A failed read leaves an empty alignment that still has this screen's layout, so the drawing
  // below has something valid to work on.
  ShownAlignment = Alignment{};
  ShownAlignment.layout = screen.layout;
  if (read) ShownAlignment = std::move(*read);
  ShownAlignmentView.list.Rewind();
  DrawBottomBar();
  DrawControls();
  DrawMenuBar(ActiveMenuBar);
}

void RedrawAlignment() { Redraw(kRedrawRestore); }

void AlignmentTeamCell(uint32_t control, CellAttributes& a, char* text) {
  a = CellAttributes{kScreenTextSlot, 0, 255, 0, 0};
  CopyText(AlignmentTeamText(ShownAlignment, ShownAlignmentView, control).c_str(),
           CellOut(text));
}

uint32_t AlignmentEvent(uint32_t code) {
  if (Unreadable) return kMainMenuCode;  // told at the start; nothing here can be edited
  // A held button over the menu bar has to be caught here, or Press below would take it as a
  // scroll or a drag.
  if (code == kEventEscape || (code == kEventButtonHeld && HitTestMenuBar(ActiveMenuBar) != 0))
    return MenuChoice(code);
  if (code == kCommandHelp) return ShowScreenHelp(kChrome);
  if (code == kEventButtonHeld) return Press();
  if (code != kEventClick) return kKeepScreen;
  if (CurrentControlIndex == Running->restore) {
    // RESTORE gives the edits up without storing them; clearing the flag marks that there is
    // nothing left to save.
    ShownAlignment.edited = false;
    return kAlignmentAfresh;
  }
  if (CurrentControlIndex == Running->convert) return ChangeStructure();
  return kKeepScreen;
}

}  // namespace vexo
