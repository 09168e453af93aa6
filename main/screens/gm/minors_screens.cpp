/*
 * Runs the batters' and the pitchers' call-up screens on one set of shared state, with Shown
 * pointing at the description of the one on display. BuildLists turns the working team copy and
 * the minors file into row lists, RowPlayer hands their records to the column texts, and
 * SetDragRoles decides which rows can be dragged. A completed drag ends in CallUp, which changes
 * the copy and saves the minors file at once. The pitchers' screen runs nested inside the batters'
 * screen on the same copy, and leaving the batters' screen stores that copy in the team cache.
 */
#include "main/screens/gm/minors_screens.h"

#include <algorithm>
#include <array>
#include <optional>

#include "main/data/honours.h"
#include "main/data/lineups.h"
#include "main/data/minors.h"
#include "main/data/random.h"
#include "main/data/screen_numbers.h"
#include "main/data/stats.h"
#include "main/data/team_cache.h"
#include "main/data/text.h"
#include "main/frontend/services.h"
#include "main/frontend/session.h"
#include "main/gm/general_managers.h"
#include "main/screens/gm/gm_screen_kit.h"
#include "main/screens/gm/player_columns.h"
#include "main/screens/gm/scouting_report_screen.h"
#include "main/ui/controls.h"
#include "main/ui/drag_tracking.h"
#include "main/ui/fonts.h"
#include "main/ui/list_columns.h"
#include "main/ui/menu_bar.h"
#include "main/ui/menus.h"
#include "main/ui/screen_chrome.h"
#include "main/ui/screen_layout.h"
#include "main/ui/screen_runner.h"
#include "main/ui/scroll_bars.h"

namespace vexo {

namespace {

constexpr uint16_t kBattersPicture = 48;   // "callupb.cmp"
constexpr uint16_t kPitchersPicture = 49;  // "callupp.cmp"
constexpr uint32_t kSeeBatters = kAccept;  // what screen 47's "SEE BATTERS" returns to 46

// What tells the two screens apart.
struct CallUpKind {
  int screen;
  uint16_t picture;
  bool pitchers;
  ColumnTable (*columns)();
  int rosterTop, minorsTop;
  ScrollBarPlace rosterBar, minorsBar;  // screen 47's roster does not scroll
  const char* otherKind;
};

const CallUpKind kBatters{kCallUpBattersScreen, kBattersPicture, false, MinorsBatterColumns, 98, 350,
                          VerticalBar(120, 306, 575), VerticalBar(360, 413, 575), "SEE PITCHERS"};
const CallUpKind kPitchers{kCallUpPitchersScreen, kPitchersPicture, true, MinorsPitcherColumns, 98, 359,
                           ScrollBarPlace{}, VerticalBar(369, 414, 598), "SEE BATTERS"};

// The list, bar and redraw helpers read the kind from here, so it has to be set before they run
// and set back when the nested pitchers' screen returns.
const CallUpKind* Shown = &kBatters;
TeamCopies Copies;
MinorsLists Lists;
LeavingPlayerLists Leaving;
// The prospects' records shown, by their minors slot; read when the lists are built.
std::array<PlayerRecord, kMinorsPerTeam> Prospects{};
// Runs parallel to Prospects: entry i is the file slot of record i. An entry of kNoMinorsSlot
// means the record beside it may be left from an earlier list and must not be shown.
std::array<uint16_t, kMinorsPerTeam> ProspectSlots{};
ListScrollState RosterRows, MinorsRows;
uint8_t Selection = kNoControl;
// The row the last completed drag began on. It outlives Selection, which is cleared after each
// drag, because Card needs the row for codes other than a right click.
uint8_t LastDragged = kNoControl;
uint8_t NoHighlight = kNoHighlight;
std::array<uint8_t, kCallUpControls> Roles{};

std::span<const uint8_t> RosterOfKind() {
  if (Shown->pitchers) return Lists.rosterPitchers;
  return Lists.rosterBatters;
}
std::span<const uint16_t> MinorsOfKind() {
  if (Shown->pitchers) return Lists.minorsPitchers;
  return Lists.minorsBatters;
}
// Counts up to the first empty mark, so the list must be packed: slots 5, 9, none, none give 2. A
// list without an empty mark gives its full size.
uint32_t CountOf(std::span<const uint16_t> list) {
  return static_cast<uint32_t>(std::find(list.begin(), list.end(), kNoMinorsSlot) - list.begin());
}

// Depends on Shown for the kind of prospect it copies. Without a team it stops after emptying
// Lists and leaves ProspectSlots as they were, which is why users of ProspectOfRow also check
// Copies.Present().
void BuildLists() {
  Lists.rosterBatters.fill(kNoRosterSlot);
  Lists.rosterPitchers.fill(kNoRosterSlot);
  Lists.minorsBatters.fill(kNoMinorsSlot);
  Lists.minorsPitchers.fill(kNoMinorsSlot);
  if (!Copies.Present()) return;
  std::optional<MinorsFile> file = MinorsFile::Load();
  MinorsFile blank;
  // Without a minors file the roster is still listed, against a blank file.
  Lists = BuildMinorsLists(*Copies.working, file ? *file : blank);
  // Cleared before the check for the file, so that a failed load cannot leave earlier prospects in
  // the rows.
  for (std::size_t i = 0; i < Lists.minorsBatters.size(); ++i) ProspectSlots[i] = kNoMinorsSlot;
  if (!file) return;
  const std::span<const uint16_t> minors = MinorsOfKind();
  for (std::size_t i = 0; i < minors.size(); ++i) {
    ProspectSlots[i] = minors[i];
    if (minors[i] != kNoMinorsSlot) Prospects[i] = file->slot(minors[i]).shown;
  }
}

// Adds the scroll position to the row: with firstShown 4, row 2 shows roster entry 6. Rows past
// the end of the list give kNoRosterSlot.
uint8_t RosterSlotOfRow(uint32_t row) {
  const uint32_t entry = RosterRows.firstShown + row;
  const std::span<const uint8_t> roster = RosterOfKind();
  return row < kCallUpRosterRows && entry < roster.size() ? roster[entry] : kNoRosterSlot;
}
// The entry of Prospects a minors row shows; -1 for none.
int ProspectOfRow(uint32_t row) {
  // The lower bound also keeps the unsigned subtraction below from wrapping. With firstShown 3,
  // row 18 shows entry 3 + 18 - 16 = 5.
  if (row < kFirstMinorsRow || row >= kCallUpRows) return -1;
  const uint32_t entry = MinorsRows.firstShown + row - kFirstMinorsRow;
  return entry < ProspectSlots.size() && ProspectSlots[entry] != kNoMinorsSlot ? static_cast<int>(entry) : -1;
}

const PlayerRecord* RowPlayer(uint32_t row) {
  if (!Copies.Present()) return nullptr;
  if (row < kCallUpRosterRows) {
    const uint8_t slot = RosterSlotOfRow(row);
    // A roster row reads the statistics block of the chosen view, so the same slot can show other
    // figures after a view change. A prospect has just the one record.
    return slot == kNoRosterSlot ? nullptr : &SelectStatsBlock(*Copies.working, StatisticsView)->players[slot];
  }
  const int prospect = ProspectOfRow(row);
  return prospect < 0 ? nullptr : &Prospects[prospect];
}

// Minors rows that show a prospect are dragged from; every roster row takes a drop.
void SetDragRoles() {
  // Has to run again after the minors list is rebuilt or scrolled, since both change which rows
  // hold a prospect.
  Roles.fill(kDragNone);
  if (!Copies.Present()) return;
  for (uint32_t row = 0; row < kCallUpRosterRows; ++row) Roles[row] = kDragTarget;
  for (uint32_t row = kFirstMinorsRow; row < kCallUpRows; ++row)
    Roles[row] = ProspectOfRow(row) >= 0 ? kDragSource : kDragNone;
}

ScrollList RosterScroll() {
  // The roster's range is the whole list, empty slots included, while the minors list below counts
  // only its filled entries.
  return ScrollList(Shown->rosterBar, 0, kCallUpRosterRows,
                    Copies.Present() ? static_cast<uint32_t>(RosterOfKind().size()) : 0, RosterRows.firstShown,
                    RosterRows.thumbPercent, NoHighlight);
}
ScrollList MinorsScroll() {
  return ScrollList(Shown->minorsBar, kFirstMinorsRow, kCallUpMinorsRows, CountOf(MinorsOfKind()),
                    MinorsRows.firstShown, MinorsRows.thumbPercent, NoHighlight);
}

void DrawBars() {
  // The pitchers' description has a blank place for this bar, so it is neither drawn here nor
  // tested in Press.
  if (!Shown->pitchers) RosterScroll().Draw();
  MinorsScroll().Draw();
}

void LimitOptMenu() { SetOptMenuMasks({kOptNoHeadToHead}); }

// Rebuilds the lists before the roles and the drawing that depend on them, and drops the
// selection, whose row may now show someone else. The callers ask for a rewind when the list is a
// different one, such as another team's; otherwise the scroll positions stay.
void Redraw(int mode, bool rewind) {
  BuildLists();
  if (rewind) {
    RosterRows.Rewind();
    MinorsRows.Rewind();
  }
  SetDragRoles();
  LimitOptMenu();
  Selection = kNoControl;
  CurrentControlIndex = kNoControl;
  RedrawScreen(Shown->screen, mode, Shown->picture, DrawBars);
  PresentRequestFlag = true;
}

void Begin(const CallUpKind& kind) {
  // Comes first because BuildLists and SetDragRoles read the kind through Shown.
  Shown = &kind;
  SetRowPlayerSource(RowPlayer);
  RosterRows.Rewind();
  MinorsRows.Rewind();
  BuildLists();
  SetDragRoles();
  Selection = kNoControl;
  CurrentControlIndex = kNoControl;
  LimitOptMenu();
  DrawScreenFrame(DrawBars);
}

// The call-up of the dragged prospect onto the roster row (a row without a player takes
// him into the team's first free slot).
uint32_t CallUp(uint32_t source, uint32_t release) {
  const int prospect = ProspectOfRow(source);
  if (prospect < 0 || release >= kCallUpRosterRows || !Copies.Present()) return kKeepScreen;
  std::optional<MinorsFile> file = MinorsFile::Load();
  if (!file) return kKeepScreen;
  TeamCache.changed = true;
  // The prospect's list entry is turned back into his file slot here, and the file is saved only
  // when the call-up succeeds. Leaving goes along to gather the players sent away, who reach the
  // retired list and the hall of fame in Leave.
  if (CallUpMinorLeaguer(*Copies.working, RosterSlotOfRow(release), ProspectSlots[prospect], *file, Leaving)) file->Save();
  BuildLists();
  // Only the minors list returns to its top; the redraw gets false so that the roster keeps its
  // scroll position.
  MinorsRows.Rewind();
  Redraw(kRedrawOver, false);
  return kKeepScreen;
}

uint32_t Press() {
  // The bars are tested before the drag tracking, so a press on a bar is never taken for the start
  // of a drag.
  if (!Shown->pitchers && RosterScroll().HitTest()) {
    RosterScroll().Apply(CurrentControlIndex, true);
    return kKeepScreen;
  }
  if (MinorsScroll().HitTest()) {
    MinorsScroll().Apply(CurrentControlIndex, true);
    // Scrolling can bring empty rows into view or fill them. The roster bar needs no such step
    // because its rows are drop targets whatever they show.
    SetDragRoles();
    return kKeepScreen;
  }
  if (TrackDragBetweenControls(Selection, Roles.data()) != 1) return kKeepScreen;
  const uint32_t source = Selection;
  LastDragged = Selection;
  Selection = kNoControl;
  // A release on the row it started from calls nobody up; the row is just redrawn, and LastDragged
  // still names it for Card.
  if (CurrentControlIndex == source) {
    DrawControl(source);
    PresentRequestFlag = true;
    return kKeepScreen;
  }
  return CallUp(source, CurrentControlIndex);
}

// "KEEP" marks the prospect to be carried over to the next season.
void Keep(int prospect) {
  PlayerRecord shown{}, profile{};
  // Read from the file again because both records are written back and Prospects holds only the
  // shown one. A slot no longer in use is left alone.
  ReadMinorsSlot(ProspectSlots[prospect], shown, profile);
  if (!IsSlotInUse(shown)) return;
  shown.teamCode = profile.teamCode = kMinorsKept;
  WriteMinorsSlot(ProspectSlots[prospect], shown, profile);
}

uint32_t Card(uint32_t code) {
  // A right click means the row under the pointer; other codes mean the row last pressed or
  // dragged.
  const uint32_t row = code == kEventRightClick ? CurrentControlIndex : LastDragged;
  if (!Copies.Present()) return kKeepScreen;
  if (row < kCallUpRosterRows && RosterSlotOfRow(row) != kNoRosterSlot) {
    const uint32_t result = FrontendServiceTable().showPlayerCard(*Copies.working, RosterSlotOfRow(row));
    if (result != kKeepScreen) return result;
    Redraw(kRedrawReload, false);
    return kKeepScreen;
  }
  const int prospect = ProspectOfRow(row);
  if (prospect < 0) return kKeepScreen;
  const uint32_t answer = RunScoutingReport(*Copies.working, Prospects[prospect]);
  // Cancel is the answer that keeps the prospect. The mark is written before the redraw, which
  // reads the file again; accept redraws without a mark, and another code is passed on to leave
  // the screen.
  if (answer == kCancel) Keep(prospect);
  if (answer != kAccept && answer != kCancel) return answer;
  Redraw(kRedrawRestore, false);
  return kKeepScreen;
}

uint32_t Restore() {
  Copies.Restore();
  // The players sent away are back on the restored roster, so they must not reach the retired list
  // when the screen closes.
  Leaving.Clear();
  if (Copies.Present()) {
    if (std::optional<MinorsFile> file = MinorsFile::Load()) {
      // Call-ups were saved to the minors file as they happened, so restoring the team copy alone
      // would leave the two out of step. It must follow Copies.Restore(), since it compares the
      // file with the restored roster.
      ReleaseUnrosteredMinors(*Copies.working, *file);
      file->Save();
    }
  }
  Redraw(kRedrawOver, true);
  return kKeepScreen;
}

uint32_t OtherTeam() {
  // Players called up so far get their places before the screen turns to another team, as they do
  // in Leave.
  if (Copies.Present()) PlaceUnassignedPlayers(*Copies.working);
  const uint32_t result = ChooseAnotherUserTeam(Copies);
  if (result != kAccept) return result;
  Redraw(kRedrawReload, true);
  return kKeepScreen;
}

uint32_t SeePitchers() {
  DrawControlHighlighted(kCallUpOtherKind);
  // Blocks until the pitchers' screen ends. Shown is set back whatever the result, because leaving
  // or redrawing the batters' screen follows. Only kSeeBatters stays here; another code goes on to
  // CallUpBattersEvent and closes this screen as well.
  const uint32_t result = RunScreen(kCallUpPitchersScreen);
  Shown = &kBatters;
  SetRowPlayerSource(RowPlayer);
  if (result != kSeeBatters) return result;
  Redraw(kRedrawReload, true);
  return kKeepScreen;
}

uint32_t Click(uint32_t control) {
  switch (control) {
    case kCallUpOtherKind:
      if (Shown->pitchers) {
        DrawControlHighlighted(kCallUpOtherKind);
        return kSeeBatters;
      }
      return SeePitchers();
    case kCallUpRestore: return Restore();
    case kCallUpOtherTeam:
      // Screen 47 offers another team only while there is another to offer.
      if (Shown->pitchers && UserManagedTeamCount <= 1) return kKeepScreen;
      return OtherTeam();
    default: return kKeepScreen;
  }
}

// Leaving screen 46: the team goes into the cache and the players it sent away to the
// retired list and the hall of fame.
uint32_t Leave(uint32_t code) {
  if (Copies.Present()) {
    // The order matters: players get their places before the copy is stored, the user's team is
    // reloaded after the store so that it picks up the changes, and the leaving lists are written
    // before they are cleared. The copies go last because the steps above read them.
    PlaceUnassignedPlayers(*Copies.working);
    StoreTeamInCache(*Copies.working);
    ReloadUserTeam();
    AppendHallOfFameList(Leaving);
    AppendRetiredList(Leaving);
  }
  Leaving.Clear();
  Copies.Release();
  return code;
}

// Built for each event because the screen number follows Shown. The restore handler here only
// repaints; undoing the call-ups is the work of the RESTORE button.
ScreenChrome ChromeOfShown() {
  ScreenChrome chrome{.redraw = [] { Redraw(kRedrawReload, false); },
                      .restore = [] { Redraw(kRedrawRestore, false); },
                      .viewChanged = [] { Redraw(kRedrawOver, false); },
                      .playerCard = Card,
                      .changeTeam = OtherTeam};
  chrome.screen = Shown->screen;
  return chrome;
}

uint32_t Event(uint32_t code) { return DispatchScreenEvent(ChromeOfShown(), {Press, Click}, code); }

}  // namespace

uint32_t RunMinorsScreen() { return RunScreen(kCallUpBattersScreen); }

void CallUpBattersInit() {
  // The draw that picks the next game's stadium trivia; it keeps the generator's sequence
  // as the screen has always advanced it.
  (void)RandomBelow(65535);
  // The team must be open before Begin, which builds the lists from it.
  Copies.OpenFirstUserTeam();
  Leaving.Clear();
  LastDragged = kNoControl;
  Begin(kBatters);
}

// Opens no team of its own: it works on the copies the batters' screen holds, so it has to be run
// from there.
void CallUpPitchersInit() { Begin(kPitchers); }

void CallUpCellText(uint32_t control, uint32_t cell, CellAttributes& a, char* text) {
  a = CellAttributes{kScreenTextSlot, 0, 0, 1, 1};
  if (control < kCallUpRows) {
    FillColumnCell(Shown->columns(), cell, control, a, text);
    return;
  }
  a.fontSlot = kMenuTitleSlot;
  switch (control) {
    case kCallUpOtherKind: CopyText(Shown->otherKind, CellOut(text)); break;
    case kCallUpRestore: CopyText("RESTORE", CellOut(text)); break;
    case kCallUpOtherTeam: CopyText("OTHER TEAM", CellOut(text)); break;
    case kCallUpTeamName:
      a.fontSlot = kTeamSlot;
      CopyTeamTitle(Copies.working.get(), text);
      break;
    default: break;
  }
}

uint32_t CallUpBattersEvent(uint32_t code) {
  const uint32_t result = Event(code);
  // kKeepScreen is tested as a bit; a result without it ends the screen and stores the team.
  return (result & kKeepScreen) != 0 ? result : Leave(result);
}

// Does not call Leave, so the copies and the leaving players survive the return to the batters'
// screen.
uint32_t CallUpPitchersEvent(uint32_t code) { return Event(code); }

namespace {

void LayOut(ScreenLayout& layout, const CallUpKind& kind) {
  layout.Background(kind.picture);
  LayOutColumnRows(layout, kind.columns(),
                   ListRowsPlace{kind.rosterTop, 14, static_cast<int>(kCallUpRosterRows), 13, kind.rosterTop - 11});
  LayOutColumnRows(layout, kind.columns(),
                   ListRowsPlace{kind.minorsTop, 14, static_cast<int>(kCallUpMinorsRows), 13, kind.minorsTop - 11});
  // Controls are numbered in the order they are laid out. After rows 0 to 21 come the other-kind
  // button 22, RESTORE 23, the team name box 24 and OTHER TEAM 25, so these calls must keep their
  // order.
  layout.Button(260, 451, 120);
  layout.Button(445, 451, 120);
  layout.Box(269, 45, 325, 25);
  layout.Button(75, 451, 120);
  // Each resize fills only the added entries: 16 targets, then 6 sources up to 22, then 4 without
  // a role up to 26. SetDragRoles later narrows the sources to rows that show a prospect.
  std::vector<uint8_t> roles(kCallUpRosterRows, kDragTarget);
  roles.resize(kCallUpRows, kDragSource);
  roles.resize(kCallUpControls, kDragNone);
  layout.Roles(std::move(roles));
  layout.LabelUpTo(260, 57, kind.pitchers ? "CALL UP PITCHERS" : "CALL UP BATTERS");
}

}  // namespace

void RegisterMinorsScreens() {
  DefineScreen(kCallUpBattersScreen, [](ScreenLayout& l) { LayOut(l, kBatters); }, CallUpBattersInit, CallUpCellText,
               CallUpBattersEvent);
  DefineScreen(kCallUpPitchersScreen, [](ScreenLayout& l) { LayOut(l, kPitchers); }, CallUpPitchersInit,
               CallUpCellText, CallUpPitchersEvent);
}

}  // namespace vexo
