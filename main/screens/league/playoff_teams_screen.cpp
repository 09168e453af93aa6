/*
 * Runs the screen on which teams are dragged from a scrolling list into the bracket slots.
 * PlayoffTeamsInit fills the shared team list and rewinds the scroll position before the first
 * drawing, since the cell texts and the scroll bar are worked out from both. A press then goes to
 * the scroll bar or becomes a drag, and a completed drag changes the bracket and redraws the
 * controls. Control numbers tie the parts together: the layout adds slots, list rows and DONE in
 * the order that the cell text, the drag roles and the bracket table expect.
 */
#include "main/screens/league/playoff_teams_screen.h"

#include <algorithm>
#include <span>
#include <string>

#include "main/data/text.h"
#include "main/platform/images.h"
#include "main/screens/league/playoff_bracket.h"
#include "main/data/team_names.h"
#include "main/season/season_hooks.h"
#include "main/ui/controls.h"
#include "main/ui/drag_tracking.h"
#include "main/ui/fonts.h"
#include "main/ui/menu_bar.h"
#include "main/ui/menus.h"
#include "main/ui/screen_chrome.h"
#include "main/ui/screen_runner.h"
#include "main/ui/scroll_bars.h"

namespace vexo {

namespace {

constexpr uint16_t kSetPlayPicture = 43;  // "setplay.cmp"
// The bracket's columns (opening series, next series, final) and the slots' size.
constexpr int kOpeningLeft = 27, kNextLeft = 146, kFinalLeft = 278;
constexpr int kSlotWidth = 97, kSlotHeight = 21;
// Tops are listed by league and then downwards, matching the slot control numbers. A later slot
// sits midway between the two that feed it: 99 and 143 lead to 121, then 121 and 205 lead to 163.
constexpr int kOpeningTops[2][4] = {{99, 143, 182, 227}, {291, 335, 375, 419}};
constexpr int kNextTops[2][2] = {{121, 205}, {313, 397}};
constexpr int kFinalTops[2] = {163, 355};
// The team list and its scroll bar.
constexpr int kListLeft = 468, kListTop = 152, kListPitch = 14, kListWidth = 122, kListRowHeight = 13;
constexpr int kBarX = 602, kBarTop = 173, kBarBottom = 356;

ListScrollState TeamListState;  // the list highlights no row; the scroll steps keep it so
// Built anew on every call so that it takes the current PlayoffTeamCount; the scroll position
// outlives the call in TeamListState.
ScrollList TeamList() {
  return {VerticalBar(kBarTop, kBarBottom, kBarX), kFirstPlayoffListRow, kPlayoffListRows, PlayoffTeamCount,
          TeamListState};
}

void LimitOptMenu() { SetOptMenuMask(kOptMusicOnly); }  // only "Music On/Off"

void DrawControls() {
  for (uint32_t c = 0; c < kPlayoffTeamsControlCount; ++c) DrawControl(c);
}

void DrawBar() { TeamList().Draw(); }

uint32_t Scroll(uint32_t code) {
  TeamList().Apply(code, true);
  PresentRequestFlag = true;
  return kKeepScreen;
}

uint32_t Drop() {
  // CurrentControlIndex is the release target here, and firstShown turns a dragged row into its
  // list entry.
  DropPlayoffTeam(CurrentControlIndex, TeamListState.firstShown);
  // One drop can change two slots, the source and the target, so the controls are redrawn
  // together.
  DrawControls();
  PresentRequestFlag = true;
  return kKeepScreen;
}

uint32_t Done() {
  DrawControlHighlighted(kPlayoffDone);
  // Presented at once instead of through PresentRequestFlag, because the return value leaves the
  // screen.
  PresentScreenImage(0);
  return kAccept;
}

void RedrawAfterHelp() {
  RedrawPlayoffTeams(2, true);
  PresentRequestFlag = true;
}

constexpr ScreenChrome kChrome{kPlayoffTeamsScreen, RedrawAfterHelp};

// A press off the menu bar: the scroll bar, else a drag from a slot or a list row.
uint32_t Press() {
  // The scroll bar is tested first, so a press on it does not start a drag.
  if (TeamList().HitTest()) return Scroll(CurrentControlIndex);
  if (TrackDragBetweenControls(PlayoffDragSource, CurrentScreenDescriptor->dragRoles) != 1) return kKeepScreen;
  return Drop();
}

}  // namespace

void PlayoffTeamsInit() {
  LimitOptMenu();
  // The listing writes just the entries it finds, so the arrays are set to 255 beforehand. The
  // bracket is not reset here, and its slots show what PlayoffTeamsChoice already holds.
  std::fill(std::begin(PlayoffTeamList.codes), std::end(PlayoffTeamList.codes), kNoPlayoffTeam);
  std::fill(std::begin(PlayoffTeamList.numbers), std::end(PlayoffTeamList.numbers), kNoPlayoffTeam);
  PlayoffTeamCount = ListUniverseTeamFiles(PlayoffTeamList.codes, PlayoffTeamList.numbers);
  CurrentControlIndex = kNoControl;
  PlayoffDraggedTeam = kNoPlayoffTeam;
  PlayoffDragSource = 255;
  TeamListState.Rewind();
  DrawScreenFrame(DrawBar);
}

void RedrawPlayoffTeams(int mode, bool reset) {
  LimitOptMenu();
  // The rewind must come before the redraw, or the rows and the bar would still show the old
  // position.
  if (reset) TeamListState.Rewind();
  RedrawScreen(kPlayoffTeamsScreen, mode, kSetPlayPicture, DrawBar);
}

void PlayoffTeamsCellText(uint32_t control, uint32_t, CellAttributes& a, char* text) {
  a = CellAttributes{kScreenTextSlot, 0, 255, 1, 0};
  const std::span<char> out(text, kCellTextSize);
  if (control == kPlayoffDone) {
    a.fontSlot = kMenuTitleSlot;
    CopyText("DONE", out);
  } else if (control < kPlayoffSlotCount) {
    CopyText(TeamNameOfCode(PlayoffBracketEntry(control)).c_str(), out);
  } else if (control < kPlayoffTeamsControlCount) {
    // With firstShown 5, control 14 shows entry 5 and control 29 shows entry 20.
    const uint32_t entry = TeamListState.firstShown + control - kFirstPlayoffListRow;
    if (entry < PlayoffTeamCount) CopyText(TeamNameOfCode(PlayoffTeamList.codes[entry]).c_str(), out);
  }
}

uint32_t PlayoffTeamsEvent(uint32_t code) {
  constexpr ScreenEvents kEvents{Press,
                                 [](uint32_t control) { return control == kPlayoffDone ? Done() : kKeepScreen; }};
  return DispatchScreenEvent(kChrome, kEvents, code);
}

namespace {

void AddLabels(ScreenLayout& layout) {
  const char* leagues[2] = {"FIRST LEAGUE", "SECOND LEAGUE"};
  const int leagueRows[2] = {60, 272};
  for (int league = 0; league < 2; ++league) layout.LabelFrom(kOpeningLeft, leagueRows[league], leagues[league]);
  layout.Label(kOpeningLeft + kSlotWidth / 2, 84, "FIRST ROUND");
  layout.Label(kNextLeft + kSlotWidth / 2, 84, "SECOND ROUND");
  layout.Label(kFinalLeft + kSlotWidth / 2, 84, "PENNANT");
  layout.Label(kListLeft + kListWidth / 2, 116, "DRAG TEAMS FROM");
  layout.Label(kListLeft + kListWidth / 2, 134, "THE LIST");
}

void LayOutPlayoffTeams(ScreenLayout& layout) {
  layout.Background(kSetPlayPicture);
  // The order of these calls sets the control numbers: eight opening slots (0 to 7), four next
  // slots (8 to 11), two final slots (12 and 13), sixteen rows and the button.
  for (const auto& tops : kOpeningTops)
    for (int top : tops) layout.Box(kOpeningLeft, top, kSlotWidth, kSlotHeight);
  for (const auto& tops : kNextTops)
    for (int top : tops) layout.Box(kNextLeft, top, kSlotWidth, kSlotHeight);
  for (int top : kFinalTops) layout.Box(kFinalLeft, top, kSlotWidth, kSlotHeight);
  for (uint32_t k = 0; k < kPlayoffListRows; ++k) {
    layout.Row(kListLeft, kListTop + kListPitch * static_cast<int>(k), kListWidth, {}, kListRowHeight);
  }
  layout.Button(270, 451, 100);
  // One role per control: 14 slots can start and receive a drag, resize adds 16 rows that can only
  // start one, and DONE makes 31.
  std::vector<uint8_t> roles(kPlayoffSlotCount, kDragBoth);
  roles.resize(kPlayoffSlotCount + kPlayoffListRows, kDragSource);
  roles.push_back(kDragNone);
  layout.Roles(std::move(roles));
  AddLabels(layout);
}

}  // namespace

void RegisterPlayoffTeamsScreen() {
  DefineScreen(kPlayoffTeamsScreen, LayOutPlayoffTeams, PlayoffTeamsInit, PlayoffTeamsCellText, PlayoffTeamsEvent);
}

}  // namespace vexo
