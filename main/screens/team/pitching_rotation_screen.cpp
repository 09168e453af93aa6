/*
 * Shows the rotation, both relief lists and the closer as rows whose pitchers change places by
 * dragging or clicking. RowEntry maps a row to a staff entry through the scroll positions, and
 * texts, drag roles and exchanges all rely on that mapping. Rows passes an exchange to
 * ExchangeRows, which edits the WorkingTeam and rebuilds the screen. Counts and Roles are derived
 * from the lists, so they have to be refreshed after each change: first PrepareStaffLists, then
 * UpdateStaffDragRoles, then drawing.
 */
#include "main/screens/team/pitching_rotation_screen.h"

#include <span>
#include <string>
#include <vector>

#include "main/data/lineups.h"
#include "main/data/pitching_staff.h"
#include "main/data/roster.h"
#include "main/data/screen_numbers.h"
#include "main/data/stats.h"
#include "main/data/team_cache.h"
#include "main/data/text.h"
#include "main/data/universe_files.h"
#include "main/platform/images.h"
#include "main/screens/team/lineup_exchanges.h"
#include "main/screens/team/team_edit_session.h"
#include "main/ui/controls.h"
#include "main/ui/fonts.h"
#include "main/ui/lineup_list.h"
#include "main/ui/list_columns.h"
#include "main/ui/menu_bar.h"
#include "main/ui/screen_chrome.h"
#include "main/ui/screen_layout.h"
#include "main/ui/screen_runner.h"
#include "main/ui/scroll_bars.h"
#include "main/ui/text_format.h"

namespace vexo {

namespace {

constexpr uint16_t kRotationPicture = 58;  // "rotation.cmp"
constexpr uint8_t kRefusedColour = 27;
constexpr uint32_t kReliefRows = 7;
constexpr int kBarX = 602;

// Any two rows exchange, within the refusals of ExchangeStaffEntries; only a row holding a
// pitcher is selected.
bool AnyExchange(uint32_t, uint32_t) { return true; }
// Declared ahead because kRowRules refers to both, while their bodies need the state defined below
// it.
bool HoldsPitcher(uint32_t row);
void ExchangeRows(uint32_t a, uint32_t b);
constexpr LineupListRules kRowRules{kRotationAdvise, false, [] { PresentRequestFlag = true; }, AnyExchange,
                                    ExchangeRows, HoldsPitcher, true};
LineupList Rows(kRowRules);
// Result of the latest PrepareStaffLists. The scroll totals and the refusals of
// ExchangeStaffEntries depend on it, so it must not lag behind the lists.
StaffCounts Counts;
ListScrollState LongScroll, SetupScroll;
uint8_t NoHighlight = kNoHighlight;
bool SetupBarHit = false;  // which bar the last scroll code came from
// One role per control. Only the pitcher rows are ever updated; the buttons and the title keep
// kDragNone.
std::vector<uint8_t> Roles(kPitchingRotationControls, kDragNone);
TeamRestoreCopy RestoreCopy;

// A relief list scrolls over its entries and one empty entry to drop a pitcher into,
// while it has one.
uint32_t ScrollTotal(uint8_t entries) { return entries < 8 ? entries + 1u : entries; }

// Seven entries give a total of 8 for seven visible rows, so one step down reveals the empty
// entry; eight entries also give 8. Reserves are included in longTotal.
ScrollList LongRows() {
  return ScrollList(VerticalBar(195, 254, kBarX), kLongReliefFirstRow, kReliefRows, ScrollTotal(Counts.longTotal),
                    LongScroll.firstShown, LongScroll.thumbPercent, NoHighlight);
}
ScrollList SetupRows() {
  return ScrollList(VerticalBar(309, 368, kBarX), kSetupReliefFirstRow, kReliefRows, ScrollTotal(Counts.setupTotal),
                    SetupScroll.firstShown, SetupScroll.thumbPercent, NoHighlight);
}

StaffEntry RowEntry(uint32_t row) {
  if (row < kLongReliefFirstRow) return {StaffList::kRotation, static_cast<int>(row)};
  if (row < kSetupReliefFirstRow)
    return {StaffList::kLongRelief, static_cast<int>(LongScroll.firstShown + row - kLongReliefFirstRow)};
  if (row < kCloserRow)
    return {StaffList::kSetupRelief, static_cast<int>(SetupScroll.firstShown + row - kSetupReliefFirstRow)};
  return {StaffList::kCloser, row == kCloserRow ? 0 : -1};
}

// Rows past the closer, such as the buttons, count as empty, so callers need not check the range.
uint8_t RowPitcher(uint32_t row) { return row <= kCloserRow ? StaffPitcher(*WorkingTeam, RowEntry(row)) : kNoRosterSlot; }
bool HoldsPitcher(uint32_t row) { return RowPitcher(row) != kNoRosterSlot; }

// An empty rotation or relief row can receive a pitcher but not be picked up; an empty closer row
// does neither. The roles follow what the rows show, so this must run again after scrolling.
void UpdateStaffDragRoles() {
  for (uint32_t row = 0; row < kCloserRow; ++row) Roles[row] = RowPitcher(row) == kNoRosterSlot ? kDragTarget : kDragBoth;
  Roles[kCloserRow] = RowPitcher(kCloserRow) == kNoRosterSlot ? kDragNone : kDragBoth;
}

void DrawBars() {
  LongRows().Draw();
  SetupRows().Draw();
}

void RebuildPitchingRotationScreen(int mode, bool reset) {
  PitcherHandShown = 1;
  SetTeamScreenMenuMasks();
  RestoreScreenPicture(kPitchingRotationScreen, mode, kRotationPicture);
  // May move entries within the lists, so it has to come before the roles are set and the rows and
  // bars are drawn.
  Counts = PrepareStaffLists(*WorkingTeam);
  // Without `reset` the lists stay where they were scrolled, as after an exchange.
  if (reset) {
    LongScroll.Rewind();
    SetupScroll.Rewind();
  }
  UpdateStaffDragRoles();
  CurrentControlIndex = kNoControl;
  Rows.selection = kNoControl;
  DrawScreenFrame(DrawBars);
  PresentScreenImage(0);
}

// These wrappers give the rebuild the argument-free form that callbacks need. RedrawReset alone
// rewinds the relief lists.
void RedrawOver() { RebuildPitchingRotationScreen(kRedrawOver, false); }
void RedrawRestored() { RebuildPitchingRotationScreen(kRedrawRestore, false); }
void RedrawReloaded() { RebuildPitchingRotationScreen(kRedrawReload, false); }
void RedrawReset() { RebuildPitchingRotationScreen(kRedrawReload, true); }

void ExchangeRows(uint32_t a, uint32_t b) {
  // Rows become entries here, before the redraw, since PrepareStaffLists may then move entries
  // under the same rows. A refused exchange just shows the lists again.
  ExchangeStaffEntries(*WorkingTeam, Counts, RowEntry(a), RowEntry(b));
  MarkTeamCacheChanged();
  RedrawOver();
}

// Both buttons can replace whole lists, so both end in RedrawOver, which recounts the staff and
// resets the roles and selection.
uint32_t PressButton(uint32_t c) {
  if (c == kRotationAdvise) {
    AutoBuildPitchingStaff(*WorkingTeam);
    MarkTeamCacheChanged();
    RedrawOver();
  } else if (c == kRotationRestore) {
    RestoreCopy.Restore();
    RedrawOver();
  }
  return kKeepScreen;
}

// Serves the bars and the scroll keys alike. Keys move the list whose bar was hit last, or long
// relief if neither has been.
uint32_t Scroll(uint32_t code) {
  (SetupBarHit ? SetupRows() : LongRows()).Apply(code, true);
  UpdateStaffDragRoles();
  PresentRequestFlag = true;
  return kKeepScreen;
}

// The card's redraw keeps the scroll positions, so the same pitchers are in view afterwards.
uint32_t PlayerCard(uint32_t) { return ShowRowPlayerCard(RowPitcher(CurrentControlIndex), RedrawReloaded); }

uint32_t ChangeTeam() { return ChangeWorkingTeam(RestoreCopy, RedrawReset); }

constexpr ScreenChrome kChrome{kPitchingRotationScreen, RedrawReset, RedrawRestored, RedrawOver, PlayerCard,
                               ChangeTeam};

uint32_t Press() {
  // The rows get the press first; a result from Drag ends it, and only otherwise are the two bars
  // tested.
  if (const std::optional<uint32_t> click = Rows.Drag(Roles.data())) return *click;
  if (LongRows().HitTest()) {
    SetupBarHit = false;
  } else if (SetupRows().HitTest()) {
    SetupBarHit = true;
  } else {
    return kKeepScreen;
  }
  // Read after the hit test, with SetupBarHit already set, so that Scroll applies the code to the
  // right list.
  return Scroll(CurrentControlIndex);
}

uint32_t Click(uint32_t control) {
  return control <= kCloserRow ? Rows.ClickRow(control, Roles.data()) : PressButton(control);
}
// An empty result marks any other code as not handled here.
std::optional<uint32_t> ScrollKey(uint32_t code) {
  return IsVerticalScrollCode(code) ? std::optional<uint32_t>(Scroll(code)) : std::nullopt;
}
constexpr ScreenEvents kEvents{Press, Click, ScrollKey};

uint32_t HandleEvent(uint32_t code) { return DispatchScreenEvent(kChrome, kEvents, code); }

// --- Cell texts ---

const PlayerRecord& Shown(uint32_t p) { return ShownStatistics(*WorkingTeam, static_cast<uint8_t>(p)); }

// In these column functions `p` is a roster slot. PitchingRotationCellText returns early for an
// empty row, so they are not called with 255.
void NameText(uint32_t p, CellAttributes&, char* text) { FormatPlayerShortName(Shown(p), CellOut(text)); }
void RestText(uint32_t p, CellAttributes&, char* text) { FormatPitcherRestCode(Shown(p), CellOut(text)); }
void ThrowsText(uint32_t p, CellAttributes&, char* text) { CopyHandLetter(ThrowsHand(Shown(p)), CellOut(text)); }
void InningsText(uint32_t p, CellAttributes&, char* text) {
  FormatFixedPoint(Shown(p).inningsPitched.get(), 1, CellOut(text));
}
void EraText(uint32_t p, CellAttributes&, char* text) { FormatFixedPoint(ComputeEarnedRunAverage(Shown(p)), 2, CellOut(text)); }
void WonLostText(uint32_t p, CellAttributes&, char* text) {
  FormatRange(Shown(p).wins.get(), Shown(p).losses.get(), CellOut(text));
}
void SavesText(uint32_t p, CellAttributes&, char* text) { FormatUnsigned(Shown(p).saves.get(), CellOut(text)); }
void StrikeoutsText(uint32_t p, CellAttributes&, char* text) {
  FormatUnsigned(Shown(p).strikeoutsPitched.get(kBothSplits), CellOut(text));
}
void WalksText(uint32_t p, CellAttributes&, char* text) {
  FormatUnsigned(Shown(p).walksAllowed.get(kBothSplits), CellOut(text));
}
void EnduranceText(uint32_t p, CellAttributes&, char* text) { FormatUnsigned(Shown(p).endurance, CellOut(text)); }

using enum CellAlignment;
// The index in this table is the `cell` number given to FillColumnCell. One blank pixel separates
// neighbours: NAME covers 101 to 240 and DU starts at 242. The last column ends at 593, left of
// the scroll bars at 602.
constexpr ListColumn kColumns[] = {
    {"NAME", 101, 140, kLeft, NameText},     {"DU", 242, 42, kCentre, RestText},
    {"T", 285, 23, kCentre, ThrowsText},     {"IP", 309, 42, kRight, InningsText},
    {"ERA", 352, 42, kRight, EraText},       {"W-L", 395, 41, kRight, WonLostText},
    {"SV", 437, 43, kCentre, SavesText},     {"K", 481, 42, kCentre, StrikeoutsText},
    {"BB", 524, 42, kCentre, WalksText},     {"END", 567, 27, kCentre, EnduranceText},
};

void LayOutPitchingRotation(ScreenLayout& layout) {
  layout.Background(kRotationPicture);
  // The blocks are added in the row order RowEntry expects: rotation, long relief, setup relief,
  // closer. The seven rows of each relief block must match kReliefRows.
  LayOutColumnRows(layout, kColumns, {.top = 94, .pitch = 14, .rows = 5, .height = 13, .headingY = 85});
  LayOutColumnRows(layout, kColumns, {.top = 180, .pitch = 14, .rows = 7, .height = 13, .headingY = 171});
  LayOutColumnRows(layout, kColumns, {.top = 294, .pitch = 14, .rows = 7, .height = 13, .headingY = 285});
  LayOutColumnRows(layout, kColumns, {.top = 407, .pitch = 14, .rows = 1, .height = 13, .headingY = 398});
  layout.Button(195, 451, 100).Button(345, 451, 100);
  layout.Box(320, 45, 319, 25);
  layout.LabelUpTo(95, 100, "ROTATION").LabelUpTo(95, 186, "LONG").LabelUpTo(95, 300, "SETUP");
  layout.LabelUpTo(95, 413, "CLOSER");
}

}  // namespace

void PitchingRotationInit() {
  // Taken before PrepareStaffLists can reorder the lists, so the copy holds the team as it was on
  // entry.
  RestoreCopy.Take();
  PitcherHandShown = 1;
  SetTeamScreenMenuMasks();
  Counts = PrepareStaffLists(*WorkingTeam);
  LongScroll.Rewind();
  SetupScroll.Rewind();
  UpdateStaffDragRoles();
  CurrentControlIndex = kNoControl;
  Rows.selection = kNoControl;
  DrawScreenFrame(DrawBars);
}

void PitchingRotationCellText(uint32_t control, uint32_t cell, CellAttributes& a, char* text) {
  a = CellAttributes{kScreenTextSlot, 0, 255, 0, 0};
  if (control <= kCloserRow) {
    const uint8_t player = RowPitcher(control);
    // An empty entry still has its row, with the attributes set but no text.
    if (player == kNoRosterSlot) return;
    // Set before FillColumnCell, which receives these attributes, so it applies to each cell of
    // the row.
    if (!CanMoveRowPlayer(player)) a.colour = kRefusedColour;
    FillColumnCell(kColumns, cell, player, a, text);
  } else if (control < kRotationTitle) {
    a = CellAttributes{kMenuTitleSlot, 0, 255, 1, 1};
    CopyText(control == kRotationAdvise ? "ADVISE" : "RESTORE", CellOut(text));
  } else if (control == kRotationTitle) {
    a = CellAttributes{kTeamSlot, 0, 255, 1, 1};
    CopyFieldToCell(WorkingTeam->header.teamName, text);
    ToUpperCase(text);
  }
}

// HandleEvent runs to its end first, so any edit is already in the WorkingTeam when
// LeaveTeamScreen gets the result.
uint32_t PitchingRotationEvent(uint32_t code) { return LeaveTeamScreen(HandleEvent(code), true, RestoreCopy); }

void RegisterPitchingRotationScreen() {
  DefineScreen(kPitchingRotationScreen, LayOutPitchingRotation, PitchingRotationInit, PitchingRotationCellText,
               PitchingRotationEvent);
}

}  // namespace vexo
