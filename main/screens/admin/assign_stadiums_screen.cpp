/*
 * Lists the cached teams beside the stadium files and stores the clicked stadium for the selected
 * team at once, with no separate save. AssignStadiumsInit creates State, and Leave frees it as
 * soon as an event returns a code other than kKeepScreen; the text and event handlers do nothing
 * without it. A click on a team or a stadium loads a park into State->park, from which the panel,
 * name and trivia cells are drawn. Both lists turn a row control into an entry by way of their
 * firstShown.
 */
#include "main/screens/admin/assign_stadiums_screen.h"

#include <memory>
#include <span>
#include <string>

#include "main/admin/stadium_assignment.h"
#include "main/data/random.h"
#include "main/data/screen_numbers.h"
#include "main/data/stadium_files.h"
#include "main/data/team_cache.h"
#include "main/data/text.h"
#include "main/platform/images.h"
#include "main/platform/pixels.h"
#include "main/screens/team/park_panel.h"
#include "main/screens/team/stadium_conditions.h"
#include "main/ui/controls.h"
#include "main/ui/fonts.h"
#include "main/ui/menu_bar.h"
#include "main/ui/menus.h"
#include "main/ui/screen_chrome.h"
#include "main/ui/screen_layout.h"
#include "main/ui/screen_runner.h"
#include "main/ui/scroll_bars.h"

namespace vexo {
namespace {

constexpr uint16_t kAssignPicture = 65;  // "assignst.cmp"
// These numbers follow the order of the boxes in LayOutAssignStadiums: the park panel below 12,
// teams 12 to 19, stadiums 20 to 27, then the name, the spare and the two trivia lines. A box
// added or moved there shifts the numbers after it.
constexpr uint32_t kFirstTeamRow = 12, kFirstParkRow = 20, kRows = 8, kParkName = 28, kSpare = 29;
constexpr uint32_t kTriviaLine0 = 30, kTriviaLine1 = 31, kControlCount = 32;

struct AssignState {
  std::vector<CachedTeamEntry> teams;
  StadiumList parks;
  StadiumRecord park{};
  ListScrollState teamList, parkList;
  uint8_t selectedTeam = kNoTeamSlot;  // cache slot
  int selectedPark = 0;
  // Drawn once per visit and kept, so redrawing the trivia cells does not ask for them with a new
  // number.
  uint16_t random = 0;
  // Which of the two scroll bars was pressed last. Scroll codes that arrive later as clicks do not
  // say which list they mean, so Scroll relies on this.
  bool parkBarHit = false;
};
std::unique_ptr<AssignState> State;

ScrollList TeamList() {
  return ScrollList(VerticalBar(336, 409, 266), kFirstTeamRow, kRows, static_cast<uint32_t>(State->teams.size()),
                    State->teamList);
}
ScrollList ParkList() {
  return ScrollList(VerticalBar(336, 409, 598), kFirstParkRow, kRows, static_cast<uint32_t>(State->parks.size()),
                    State->parkList);
}

void DrawOwn() {
  TeamList().Draw();
  ParkList().Draw();
}

// With teamRows false the team rows are left as they are, which suits a stadium click: it changes
// the panel and the texts but no team row. The spare control is skipped in both cases.
void DrawControls(bool teamRows) {
  for (uint32_t c = 0; c < kControlCount; ++c) {
    if (c == kSpare || (!teamRows && c >= kFirstTeamRow && c < kFirstParkRow)) continue;
    if (c == State->teamList.highlightedRow) DrawControlHighlighted(c);
    else DrawControl(c);
  }
  DrawOwn();
  PresentRequestFlag = true;
}

// Drops the highlight before redrawing. With reset both lists also go back to their first entry,
// as after help; after printing they keep their position.
void Rebuild(int mode, bool reset) {
  CurrentControlIndex = kNoControl;
  State->teamList.highlightedRow = kNoHighlight;
  if (reset) {
    State->teamList.Rewind();
    State->parkList.Rewind();
  }
  RedrawScreen(kAssignStadiumsScreen, mode, kAssignPicture, DrawOwn);
  PresentScreenImage(0);
}

void RedrawAfterHelp() { Rebuild(kRedrawReload, true); }
void RedrawAfterPrint() { Rebuild(kRedrawRestore, false); }

constexpr ScreenChrome kChrome{kAssignStadiumsScreen, RedrawAfterHelp, RedrawAfterPrint};

// The team's park record and its place in the list (kept when its stem is not listed).
void ShowTeamPark(uint8_t slot) {
  const TeamRecord* team = CachedTeam(slot);
  // A slot without a cached team leaves the park on view and the selected stadium unchanged.
  if (team == nullptr) return;
  const std::string stem = FieldString(team->header.stadiumStem);
  ReadStadiumConfig(stem, State->park);
  const int listed = FindStadiumInList(State->parks, stem);
  if (listed >= 0) State->selectedPark = listed;
}

void AssignStadiumsInit() {
  CurrentControlIndex = kNoControl;
  SetOptMenuMask(kOptMusicOnly);
  // State has to exist before the first drawing, because AssignStadiumsCellText writes no text
  // without it.
  State = std::make_unique<AssignState>();
  State->random = static_cast<uint16_t>(RandomBelow(0x10000));
  State->teams = ListCachedTeams();
  State->parks = ListStadiumFiles();
  // The first team starts out selected and its park is loaded before the frame is drawn, so the
  // panel is filled from the start. With no teams the selection stays at kNoTeamSlot and stadium
  // clicks only browse.
  if (!State->teams.empty()) {
    State->selectedTeam = State->teams.front().slot;
    State->teamList.highlightedRow = kFirstTeamRow;
    ShowTeamPark(State->selectedTeam);
  }
  DrawScreenFrame(DrawOwn);
  if (!State->teams.empty()) DrawControlHighlighted(kFirstTeamRow);
}

void AssignStadiumsCellText(uint32_t control, uint32_t, CellAttributes& a, char* text) {
  a = CellAttributes{kScreenTextSlot, 255, 255, 0, 0};
  const std::span<char> out(text, kCellTextSize);
  if (!State) return;
  const StadiumRecord& park = State->park;
  if (control < kParkPanelControls) {
    const ParkPanelValues values{IntegerDistance(park.windX, park.windY), DirectionCode(park.windX, park.windY),
                                 AverageStadiumClimateA(park), AverageStadiumClimateB(park),
                                 park.defaultCrowd.get()};
    ParkPanelText(control, park, values, out);
  } else if (control >= kFirstTeamRow && control < kFirstParkRow) {
    a.colour = 0;
    // The row's offset is added to the first entry shown: with firstShown 5, control 14 shows
    // entry 5 + 14 - 12 = 7. Rows past the end of the list get no text.
    const uint32_t entry = State->teamList.firstShown + control - kFirstTeamRow;
    if (entry < State->teams.size()) CopyText(State->teams[entry].name.c_str(), out);
  } else if (control >= kFirstParkRow && control < kParkName) {
    a.colour = 0;
    const uint32_t entry = State->parkList.firstShown + control - kFirstParkRow;
    if (entry < State->parks.size()) CopyText(State->parks[entry].name.c_str(), out);
  } else if (control == kParkName) {
    CopyFieldToCell(park.parkName, text);
  } else if (control == kTriviaLine0 || control == kTriviaLine1) {
    // Both lines are requested with the same stored number, so they belong to one draw and not to
    // two.
    CopyText(GetStadiumTriviaLine(FieldString(park.parkName), control == kTriviaLine0 ? 0 : 1, State->random).c_str(),
             out);
  }
  ToUpperCase(text);
}

// A click on the highlighted row takes the selection back, after which stadiums can be looked at
// without being assigned. A click on an empty row below the last team is ignored.
uint32_t ClickTeam(uint32_t row) {
  const uint32_t entry = State->teamList.firstShown + row - kFirstTeamRow;
  if (row == State->teamList.highlightedRow) {
    State->selectedTeam = kNoTeamSlot;
    State->teamList.highlightedRow = kNoHighlight;
    DrawControl(row);
    PresentRequestFlag = true;
    return kKeepScreen;
  }
  if (entry >= State->teams.size()) return kKeepScreen;
  // The new row is highlighted, the old one drawn plain and the result presented before the park
  // is loaded, so the click is answered at once.
  DrawControlHighlighted(row);
  if (State->teamList.highlightedRow != kNoHighlight) DrawControl(State->teamList.highlightedRow);
  PresentScreenImage(0);
  State->teamList.highlightedRow = static_cast<uint8_t>(row);
  State->selectedTeam = State->teams[entry].slot;
  ShowTeamPark(State->selectedTeam);
  // The team rows are left out because the two that changed have been drawn above; what remains
  // depends on the newly loaded park or is the stadium list.
  for (uint32_t c = 0; c < kControlCount; ++c)
    if (c != row && c != kSpare && (c < kFirstTeamRow || c >= kFirstParkRow)) DrawControl(c);
  PresentRequestFlag = true;
  return kKeepScreen;
}

// Shows the clicked stadium and, when a team is selected, makes it that team's park. Rows past the
// end and entries with an empty stem are ignored before anything is drawn or stored.
uint32_t ClickPark(uint32_t row) {
  const uint32_t entry = State->parkList.firstShown + row - kFirstParkRow;
  if (entry >= State->parks.size() || State->parks[entry].stem.empty()) return kKeepScreen;
  DrawControlHighlighted(row);
  PresentScreenImage(0);
  State->selectedPark = static_cast<int>(entry);
  ReadStadiumConfig(State->parks[entry].stem, State->park);
  if (State->selectedTeam != kNoTeamSlot) AssignStadiumToTeam(State->selectedTeam, State->parks[entry].stem);
  DrawControls(false);
  return kKeepScreen;
}

uint32_t Scroll(uint32_t code) {
  if (State->parkBarHit) ParkList().Apply(code, true);
  else TeamList().Apply(code, true);
  // A team that is no longer highlighted must not stay selected, or the next stadium click would
  // assign a park to a team the user cannot see marked.
  if (State->teamList.highlightedRow == kNoHighlight) State->selectedTeam = kNoTeamSlot;
  return kKeepScreen;
}

uint32_t Press() {
  if (TeamList().HitTest()) {
    State->parkBarHit = false;
    return Scroll(CurrentControlIndex);
  }
  if (ParkList().HitTest()) {
    State->parkBarHit = true;
    return Scroll(CurrentControlIndex);
  }
  return kKeepScreen;
}

// Frees the lists on the way out. It runs after HandleCommonCode has returned, so the redraw
// callbacks of kChrome still find State; nothing may use State after a leaving code has passed
// through here.
uint32_t Leave(uint32_t code) {
  if (code != kKeepScreen) State.reset();
  return code;
}

uint32_t AssignStadiumsEvent(uint32_t code) {
  if (!State) return kKeepScreen;
  // A held button off the menu bar can only concern the scroll bars. Over the menu bar it falls
  // through to HandleCommonCode.
  if (code == kEventButtonHeld && HitTestMenuBar(ActiveMenuBar) == 0) return Press();
  if (std::optional<uint32_t> common = HandleCommonCode(kChrome, code)) return Leave(*common);
  if (code != kEventClick) return kKeepScreen;
  const uint32_t control = CurrentControlIndex;
  if (IsVerticalScrollCode(control)) return Scroll(control);
  if (control >= kFirstTeamRow && control < kFirstParkRow) return ClickTeam(control);
  if (control >= kFirstParkRow && control < kParkName) return ClickPark(control);
  return kKeepScreen;
}

void LayOutAssignStadiums(ScreenLayout& layout) {
  layout.Background(kAssignPicture);
  LayOutParkPanel(layout);
  // Eight rows 14 apart, from y 326 to 326 + 14 * 7 = 424, at the same heights in both lists.
  for (uint32_t k = 0; k < kRows; ++k) layout.Row(33, 326 + 14 * static_cast<int>(k), 223, {});
  for (uint32_t k = 0; k < kRows; ++k) layout.Row(324, 326 + 14 * static_cast<int>(k), 264, {});
  layout.Box(163, 84, 435, 13);
  layout.Box(2, 470, 1, 1).Bare();  // a spare the screen never draws
  layout.Box(163, 266, 434, 12).Box(163, 278, 434, 12);
  layout.LabelUpTo(155, 90, "STADIUM");
  layout.Label(144, 312, "TEAMS");
  layout.Label(456, 312, "STADIUMS");
}

}  // namespace

void RegisterAssignStadiumsScreen() {
  DefineScreen(kAssignStadiumsScreen, LayOutAssignStadiums, AssignStadiumsInit, AssignStadiumsCellText,
               AssignStadiumsEvent);
}

}  // namespace vexo
