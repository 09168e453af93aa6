/*
 * Drives a two-list screen in which players are copied from a source list into a team, with a
 * RosterSourceForm describing the variant. RosterSourceInit resets the selection and scroll
 * position; RosterSourceEvent then sends presses and clicks through Click, where
 * ClickWithSelection tries the row rules first and Button takes what they leave. Rows are not
 * cached: the cell text asks TeamSlotOfRow and SourceOfRow afresh, so an edit shows as soon as the
 * controls are drawn again. The callbacks take no form argument and find it through Running, which
 * keeps a pointer, so a form must outlive its screen.
 */
#include "main/screens/team/roster_source_screen.h"

#include <memory>
#include <span>
#include <vector>

#include "main/admin/team_builder.h"
#include "main/data/roster.h"
#include "main/data/stats.h"
#include "main/data/text.h"
#include "main/frontend/services.h"
#include "main/platform/images.h"
#include "main/ui/controls.h"
#include "main/ui/drag_tracking.h"
#include "main/ui/fonts.h"
#include "main/ui/menu_bar.h"
#include "main/ui/menus.h"
#include "main/ui/screen_chrome.h"
#include "main/ui/screen_runner.h"
#include "main/ui/scroll_bars.h"
#include "main/ui/text_format.h"

namespace vexo {

TeamRecord* RosterSourceTeam = nullptr;

namespace {

constexpr int kRowTop = 109, kRowPitch = 14, kRowHeight = 13, kBarBottom = 421;
// The selection is a single byte, so kNoControl is narrowed once here and compared in that form.
constexpr uint8_t kNothing = static_cast<uint8_t>(kNoControl);

// What the screens share while one of them runs; the lists live in RosterSources.
uint8_t Selection = kNothing;
// The scroll position outlives the short-lived ScrollList objects that SourceList builds around
// it.
ListScrollState SourceScroll;
const RosterSourceForm* Running = nullptr;
// Shown when no team is being edited.
TeamRecord EmptyTeam{};

// Falls back to the empty team, so callers need no null test.
TeamRecord& Team() { return RosterSourceTeam != nullptr ? *RosterSourceTeam : EmptyTeam; }

const PlayerSourceList& Sources(const RosterSourceForm& form) {
  return form.pitchers ? RosterSources.Pitchers() : RosterSources.Batters();
}

uint32_t FirstSourceRow(const RosterSourceForm& form) { return RosterSourceTeamRows(form); }

bool IsTeamRow(const RosterSourceForm& form, uint32_t c) { return c < RosterSourceTeamRows(form); }
bool IsSourceRow(const RosterSourceForm& form, uint32_t c) {
  return c >= FirstSourceRow(form) && c < FirstSourceRow(form) + kSourceRows;
}

// Valid for source rows alone, as the first source row is subtracted. On the batters' screen with
// firstShown 10, control 26 gives entry 10 + 26 - 24 = 12. Null marks a row past the end of the
// list. The pointer leads into the source list, so use it before the source changes.
const PlayerRecord* SourceOfRow(const RosterSourceForm& form, uint32_t control) {
  const std::size_t entry = SourceScroll.firstShown + control - FirstSourceRow(form);
  const PlayerSourceList& list = Sources(form);
  return entry < list.size() ? &list[entry] : nullptr;
}

// Built anew for each use, which picks up the present list size after a change of source.
ScrollList SourceList(const RosterSourceForm& form) {
  return ScrollList(VerticalBar(form.barTop, kBarBottom, form.barX), FirstSourceRow(form), kSourceRows,
                    static_cast<uint32_t>(Sources(form).size()), SourceScroll);
}

// One role for each control up to NEW SOURCE. Team rows can start or take a drag, source rows can
// just start one, so nothing can be dropped into the source list.
std::vector<uint8_t> Roles(const RosterSourceForm& form) {
  std::vector<uint8_t> roles(RosterSourceNewSourceButton(form) + 1, kDragNone);
  for (uint32_t c = 0; c < RosterSourceTeamRows(form); ++c) roles[c] = kDragBoth;
  for (uint32_t c = FirstSourceRow(form); c < FirstSourceRow(form) + kSourceRows; ++c) roles[c] = kDragSource;
  return roles;
}

// Draws all controls and not just the changed row, because adding or removing a player can alter
// which slot the other team rows show.
void DrawControls(const RosterSourceForm& form) {
  for (uint32_t c = 0; c <= RosterSourceNewSourceButton(form); ++c) DrawControl(c);
  SourceList(form).Draw();
  PresentRequestFlag = true;
}

void PlayerColumns(const RosterSourceForm& form, const PlayerRecord& p, uint32_t cell, CellAttributes& a,
                   std::span<char> out) {
  if (cell == 0) return FormatPlayerShortName(p, out);
  // The name and cell 2 keep the alignment the caller set.
  if (cell != 2) a.alignment = 1;
  if (form.pitchers) {
    if (cell == 1) CopyHandLetter(ThrowsHand(p), out);
    if (cell == 2) FormatFixedPoint(ComputeEarnedRunAverage(p), 2, out);
    if (cell == 3) FormatUnsigned(p.wins.get(), out);
    if (cell == 4) FormatUnsigned(p.saves.get(), out);
  } else {
    if (cell == 1) CopyPositionAbbreviation(p.position1, out);
    if (cell == 2) FormatFixedPoint(ComputeBattingAverage(p, 2), 3, out);
    if (cell == 3) FormatUnsigned(CountHomeRuns(p, 2), out);
    if (cell == 4) FormatUnsigned(p.stolenBases.get(), out);
  }
}

// The builder's functions take the row number itself, while the other forms must turn the row into
// a slot first and ignore an empty row.
void RemoveRow(const RosterSourceForm& form, uint32_t row) {
  if (form.builder) {
    if (form.pitchers) RemoveNewTeamPitcher(Team(), static_cast<int>(row));
    else RemoveNewTeamBatter(Team(), static_cast<int>(row));
    return;
  }
  const uint8_t slot = TeamSlotOfRow(form, row);
  if (slot != kNoRosterSlot) RemovePlayerFromTeamLists(Team(), slot);
}

void AddToRow(const RosterSourceForm& form, const PlayerRecord& player, uint32_t row) {
  // On an empty row of an ordinary team the slot passed is kNoRosterSlot.
  if (form.builder) AddSourcePlayerToNewTeam(Team(), player, static_cast<int>(row));
  else AddSourcePlayerToTeam(Team(), player, TeamSlotOfRow(form, row));
}

// The selection rules of a click (or of a drag, whose source is the selection).
uint32_t ClickWithSelection(const RosterSourceForm& form, uint32_t current) {
  // The order of these rules matters. The same control again must be caught first, or the third
  // rule would remove a player whose row was merely clicked twice.
  if (Selection == current) {
    DrawControl(current);
    Selection = kNothing;
    PresentRequestFlag = true;
    return kKeepScreen;
  }
  if (Selection == kNothing && IsTeamRow(form, current)) {
    DrawControlHighlighted(current);
    Selection = static_cast<uint8_t>(current);
    PresentRequestFlag = true;
    return kKeepScreen;
  }
  // With a team row selected, a click on any other control removes that player, and the click has
  // no further effect, even on a button.
  if (Selection != kNothing && IsTeamRow(form, Selection)) {
    RemoveRow(form, Selection);
    Selection = kNothing;
    DrawControls(form);
    return kKeepScreen;
  }
  // A source row gets into Selection by a drag, not by a click: a plain click on one matches no
  // rule and Button ignores it.
  if (Selection != kNothing && IsSourceRow(form, Selection) && IsTeamRow(form, current)) {
    if (const PlayerRecord* player = SourceOfRow(form, Selection)) AddToRow(form, *player, current);
    Selection = kNothing;
    DrawControls(form);
    return kKeepScreen;
  }
  Selection = kNothing;
  // kNoControl serves as the sign for "not handled" and does not leave Click, which passes the
  // control on to Button instead.
  return kNoControl;  // not a selection matter: the button or scroll code acts
}

uint32_t NewSource(const RosterSourceForm& form) {
  DrawControlHighlighted(RosterSourceNewSourceButton(form));
  PresentScreenImage(0);
  char folder[15] = {}, display[15] = {};
  uint8_t source = 255;
  const uint32_t result = FrontendServiceTable().pickUniverse(folder, display, &source);
  // A result other than kKeepScreen leaves the screen, so the source stays as it was.
  if (result != kKeepScreen) return result;
  // A hard-disk universe becomes the source; a disc universe never does: the batters'
  // screen then goes back to the edited universe, the pitchers' keeps its source.
  if (source == 0) RosterSources.UseFolder(FieldString(folder));
  else if (!form.pitchers) RosterSources.Reset();
  // The list may now be shorter, so it is shown from the top; the old position could lie past its
  // end.
  RedrawRosterSourceScreen(form, kRedrawReload, true);
  return kKeepScreen;
}

uint32_t Button(const RosterSourceForm& form, uint32_t control) {
  if (IsVerticalScrollCode(control)) {
    SourceList(form).Apply(control, true);
    return kKeepScreen;
  }
  if (control == RosterSourceOtherButton(form)) {
    DrawControlHighlighted(control);
    PresentScreenImage(0);
    return kAccept;
  }
  if (control == RosterSourceFinishButton(form)) return form.finish != nullptr ? form.finish() : kKeepScreen;
  if (control == RosterSourceNewSourceButton(form)) return NewSource(form);
  return kKeepScreen;
}

uint32_t Click(const RosterSourceForm& form, uint32_t current) {
  const uint32_t ruled = ClickWithSelection(form, current);
  return ruled == kNoControl ? Button(form, current) : ruled;
}

// A press off the menu bar: the source list's bar, else a drag between rows.
uint32_t Press(const RosterSourceForm& form) {
  // The bar is tested before any drag starts. The second SourceList call makes a new object, which
  // works because the position is kept in SourceScroll.
  if (SourceList(form).HitTest()) {
    SourceList(form).Apply(CurrentControlIndex, true);
    return kKeepScreen;
  }
  // Tracking overwrites Selection with the pressed control. Without the old value a plain click
  // would meet the first rule of ClickWithSelection and could never select a team row.
  const uint8_t before = Selection;
  const std::vector<uint8_t> roles = Roles(form);
  if (TrackDragBetweenControls(Selection, roles.data()) != 1) return kKeepScreen;
  // A press released where it began is a click on that control.
  if (CurrentControlIndex == Selection) Selection = before;
  return Click(form, CurrentControlIndex);
}

// The card of a team row (a copy of the team at its slot) or of a source row (the
// player as his team file holds him); no card for an empty row or a player not found.
uint32_t PlayerCard(const RosterSourceForm& form, uint32_t control) {
  auto team = std::make_unique<TeamRecord>();
  // Slot 0 is a real player, so -1 stands for no card.
  int slot = -1;
  if (IsTeamRow(form, control) && TeamSlotOfRow(form, control) != kNoRosterSlot) {
    *team = Team();
    slot = TeamSlotOfRow(form, control);
  } else if (IsSourceRow(form, control)) {
    if (const PlayerRecord* player = SourceOfRow(form, control)) slot = RosterSources.FindPlayer(*player, *team);
  }
  if (slot < 0) return kKeepScreen;
  const uint32_t result = FrontendServiceTable().showPlayerCard(*team, slot);
  // No rewind here: the source list is unchanged and the user returns to the same place in it.
  if (result == kKeepScreen) RedrawRosterSourceScreen(form, kRedrawReload, false);
  return result;
}

uint32_t CardOfSelection(uint32_t code) {
  // A right click asks for the row under the pointer, other codes for the selected row. With
  // nothing selected, 255 is neither a team nor a source row, so PlayerCard does nothing.
  return PlayerCard(*Running, code == kEventRightClick ? CurrentControlIndex : Selection);
}

void RedrawRunning() { RedrawRosterSourceScreen(*Running, kRedrawReload, true); }
void RestoreRunning() { RedrawRosterSourceScreen(*Running, kRedrawRestore, false); }
uint32_t IgnoreTeamChange() { return kKeepScreen; }

ScreenChrome Chrome(const RosterSourceForm& form) {
  ScreenChrome chrome{form.screen, RedrawRunning, RestoreRunning};
  chrome.viewChanged = RestoreRunning;
  chrome.playerCard = CardOfSelection;
  // A form without changeTeam still needs a callable function here, and this one keeps the screen.
  chrome.changeTeam = form.changeTeam != nullptr ? form.changeTeam : IgnoreTeamChange;
  return chrome;
}

}  // namespace

// Every other control number is built on this count. Batters have team rows 0 to 23, source rows
// 24 to 47 and buttons 48 to 50; pitchers have 0 to 15, 16 to 39 and 40 to 42.
uint32_t RosterSourceTeamRows(const RosterSourceForm& form) { return form.pitchers ? 16 : 24; }
uint32_t RosterSourceOtherButton(const RosterSourceForm& form) { return RosterSourceTeamRows(form) + kSourceRows; }
uint32_t RosterSourceFinishButton(const RosterSourceForm& form) { return RosterSourceOtherButton(form) + 1; }
uint32_t RosterSourceNewSourceButton(const RosterSourceForm& form) { return RosterSourceOtherButton(form) + 2; }

uint8_t TeamSlotOfRow(const RosterSourceForm& form, uint32_t row) {
  const TeamRecord& team = Team();
  if (form.builder) {
    // The builder's batters follow its pitchers, so batter row 0 is slot 16 and row 23 is slot 39.
    const int slot = form.pitchers ? static_cast<int>(row) : static_cast<int>(row) + kNewTeamPitcherSlots;
    return slot < kPlayersPerBlock && IsNewTeamSlotUsed(team, slot) ? static_cast<uint8_t>(slot) : kNoRosterSlot;
  }
  if (form.pitchers) return row < 16 ? ListTeamPitcherSlots(team)[row] : kNoRosterSlot;
  return row < 24 ? ListTeamBatterSlots(team)[row] : kNoRosterSlot;
}

// Team rows, source rows and buttons must be added in this order, since the button functions and
// Roles count on it. Rows are 13 high at a pitch of 14, so the last starts at 109 + 14 * 23 = 431,
// above the buttons at 451.
void LayOutRosterSourceScreen(const RosterSourceForm& form, ScreenLayout& layout) {
  layout.Background(form.picture);
  const std::span<const uint16_t> team(form.teamSeparators), source(form.sourceSeparators);
  for (uint32_t k = 0; k < RosterSourceTeamRows(form); ++k)
    layout.Row(form.teamLeft, kRowTop + kRowPitch * static_cast<int>(k), form.rowWidth, team, kRowHeight);
  for (uint32_t k = 0; k < kSourceRows; ++k)
    layout.Row(form.sourceLeft, kRowTop + kRowPitch * static_cast<int>(k), form.rowWidth, source, kRowHeight);
  layout.Button(60, 451, 150).Button(260, 451, 120).Button(430, 451, 150);
  layout.Roles(Roles(form));
  const int top = kRowTop - 10;
  layout.Label(form.teamLeft + form.rowWidth / 2, top - 8, form.pitchers ? "PITCHING STAFF" : "BATTING STAFF");
  layout.Label(form.sourceLeft + form.rowWidth / 2, top - 8, form.pitchers ? "PITCHERS TO ADD" : "BATTERS TO ADD");
}

void RosterSourceInit(const RosterSourceForm& form) {
  // Must be set before DrawScreenFrame, whose lambda captures nothing and reads Running.
  Running = &form;
  CurrentControlIndex = kNoControl;
  Selection = kNothing;
  SourceScroll = ListScrollState{};
  SetOptMenuMask(kAllEntries);
  // The result is not used; the list is asked for here, before the frame and its scroll bar need
  // its size.
  Sources(form);
  DrawScreenFrame([] { SourceList(*Running).Draw(); });
}

void RosterSourceCellText(const RosterSourceForm& form, uint32_t control, uint32_t cell, CellAttributes& a,
                          char* text) {
  a = CellAttributes{kScreenTextSlot, 0, 255, 0, 0};
  const std::span<char> out(text, kCellTextSize);
  if (IsTeamRow(form, control)) {
    const uint8_t slot = TeamSlotOfRow(form, control);
    if (slot != kNoRosterSlot) PlayerColumns(form, Team().blocks[0].players[slot], cell, a, out);
  } else if (IsSourceRow(form, control)) {
    if (const PlayerRecord* player = SourceOfRow(form, control)) PlayerColumns(form, *player, cell, a, out);
  } else {
    a = CellAttributes{kMenuTitleSlot, 0, 255, 1, 0};
    if (control == RosterSourceOtherButton(form)) CopyText(form.otherScreenLabel, out);
    if (control == RosterSourceFinishButton(form)) CopyText(form.finishLabel, out);
    if (control == RosterSourceNewSourceButton(form)) CopyText("NEW SOURCE", out);
  }
  ToUpperCase(text);
}

uint32_t RosterSourceEvent(const RosterSourceForm& form, uint32_t code) {
  Running = &form;
  constexpr ScreenEvents kEvents{[] { return Press(*Running); },
                                 [](uint32_t control) { return Click(*Running, control); }};
  return DispatchScreenEvent(Chrome(form), kEvents, code);
}

void RedrawRosterSourceScreen(const RosterSourceForm& form, int mode, bool reset) {
  Running = &form;
  // The repaint draws no highlight, so a selection kept here would be invisible and the next click
  // would act on it.
  Selection = kNothing;
  if (reset) SourceScroll.Rewind();
  RedrawScreen(form.screen, mode, form.picture, [] { SourceList(*Running).Draw(); });
  PresentScreenImage(0);
}

}  // namespace vexo
