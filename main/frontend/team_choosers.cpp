/*
 * Lets the user pick one team, or a given number of teams, from a grid of names. The public calls
 * set the caption and run the screen that fits the universe; its init fills a grid from the team
 * cache, and both drawing and clicks read that grid, so a cell's name and its team agree. A single
 * pick goes straight into the session, the system record and the WorkingTeam, while several picks
 * gather in a list that the caller receives only on acceptance. The state is shared by all four
 * screens, so one chooser can run at a time.
 */
#include "main/frontend/team_choosers.h"

#include <algorithm>
#include <cstring>

#include "main/data/screen_numbers.h"
#include "main/data/team_cache.h"
#include "main/data/text.h"
#include "main/data/universe_files.h"
#include "main/data/universe_queries.h"
#include "main/frontend/session.h"
#include "main/frontend/services.h"
#include "main/platform/images.h"
#include "main/ui/controls.h"
#include "main/ui/menu_bar.h"
#include "main/ui/menus.h"
#include "main/ui/pictures.h"
#include "main/ui/screen_chrome.h"
#include "main/ui/screen_layout.h"
#include "main/ui/screen_runner.h"

namespace vexo {

ChooserGrid TeamChooserGrid;
ChooserGrid SingleDivisionChooserGrid;

namespace {

constexpr int kThreeDivisionPopup = 3;
constexpr int kSingleDivisionPopup = 107;
constexpr uint8_t kTeamFont = 7;
constexpr uint8_t kLeagueFont = 9;
constexpr uint8_t kMarkedColour = 99;

// The screen handlers take no context argument, so the running choice is kept here. The first
// ChooserCount entries are the picks in click order and the rest are 255.
std::array<uint8_t, 60> ChooserSelection;
int ChooserCapacity = 0;
int ChooserCount = 0;
std::string ChooserCaption;

bool SingleDivision(int screen) {
  return screen == kSingleDivisionTeamSelectionScreen || screen == kSingleDivisionTwoTeamSelectionScreen;
}
// Team cells are the first controls of each layout, so a control number is also a grid index: 2
// leagues of 3 columns of 8 make 48, and 2 columns of 10 make 20. The two league names and the
// caption follow them.
int TeamCellCount(int screen) { return SingleDivision(screen) ? 20 : 48; }
const ChooserGrid& GridOf(int screen) { return SingleDivision(screen) ? SingleDivisionChooserGrid : TeamChooserGrid; }

// The screen whose handlers run: known from the descriptor in use.
int CurrentChooser();

bool SecondLeagueCell(int screen, uint32_t cell) { return cell >= (SingleDivision(screen) ? 10u : 24u); }

// The TeamCode of a team cell, or 255 for an empty cell or another control.
uint8_t CellTeamCode(int screen, uint32_t control) {
  // League names and the caption lie past the team cells and give 255, so a click on them picks
  // nothing.
  if (control >= static_cast<uint32_t>(TeamCellCount(screen))) return 255;
  uint8_t team = GridOf(screen).cells[control];
  if (team == 255) return 255;
  // Bit 0x20 marks the second league. Team numbers stay below 30, so the bit is free: team 3 is
  // code 3 in the first league and 35 in the second.
  return static_cast<uint8_t>(team | (SecondLeagueCell(screen, control) ? 0x20 : 0));
}

void ClearGrid(ChooserGrid& grid) {
  grid.cells.fill(255);
  grid.marks.fill(0);
}

// Places team t of slot `slot` into column `column` (first cell `first`), when the column
// has room.
void PlaceTeam(ChooserGrid& grid, int slot, int team, int first, int& used, int capacity) {
  // A team beyond the column's room is left out and cannot be picked on this screen.
  if (used >= capacity) return;
  grid.cells[first + used] = static_cast<uint8_t>(team);
  const TeamRecord* record = CachedTeam(slot);
  grid.marks[first + used] = CurrentUniverse->generalManagerMode == 1 && record->header.userManaged == 1;
  ++used;
}

std::string UpperCase(std::string text) {
  ToUpperCase(text.data());
  return text;
}

std::string LowerCase(std::string text) {
  ToLowerCase(text.data());
  return text;
}

std::string Field(const char* field, std::size_t width) {
  // A name may fill its field with no zero at the end, so the search stops at the field's width
  // and the whole width is then the text.
  const void* end = std::memchr(field, 0, width);
  return std::string(field, end ? static_cast<const char*>(end) - field : width);
}

const LeagueRecord& League(bool second) { return second ? *SecondLeague : *FirstLeague; }

void CopyText(const std::string& text, char* out) {
  std::strncpy(out, text.c_str(), kCellTextSize - 1);
}

void ChooserCellText(uint32_t control, uint32_t, CellAttributes& a, char* text) {
  const int screen = CurrentChooser();
  const bool single = SingleDivision(screen);
  const uint32_t teams = static_cast<uint32_t>(TeamCellCount(screen));
  a = CellAttributes{};
  a.shadow = 255;
  a.alignment = 1;
  if (control < teams) {
    a.fontSlot = kTeamFont;
    const ChooserGrid& grid = GridOf(screen);
    // An empty cell keeps the attributes set so far and writes no text.
    if (grid.cells[control] == 255) return;
    if (grid.marks[control]) a.colour = kMarkedColour;
    const bool second = SecondLeagueCell(screen, control);
    std::string name = UpperCase(Field(League(second).teamNames[grid.cells[control]], 15));
    CopyText(single ? name : LowerCase(name), text);
    return;
  }
  // With three divisions controls 48 and 49 are the league names and 50 the caption; with a single
  // division they are 20, 21 and 22.
  if (control == teams || control == teams + 1) {
    const LeagueRecord& league = League(control == teams + 1);
    if (single) {
      a.fontSlot = kTeamFont;
      CopyText(UpperCase(Field(league.leagueName, sizeof league.leagueName)), text);
    } else {
      a.fontSlot = kLeagueFont;
      if (screen == kTwoTeamSelectionScreen) a.alignment = 0;
      CopyText(UpperCase(Field(league.leagueShortName, sizeof league.leagueShortName)), text);
    }
    return;
  }
  a.fontSlot = single ? kTeamFont : 0;
  a.colour = 24;
  CopyText(UpperCase(ChooserCaption), text);
}

// The caption's exact wording selects its picture. Any other text gives -1 and no picture is
// drawn, so a changed caption must be changed here too.
int CaptionPicture() {
  if (ChooserCaption == "CHOOSE TWO TEAMS") return 1;
  if (ChooserCaption == "CHOOSE VISITING TEAM, THEN HOME TEAM.") return 2;
  return -1;
}

void ChooserInit(int screen) {
  SetOptMenuMask(kOptMusicOnly);  // only "Music On/Off...F7"
  const bool twoTeams = screen == kTwoTeamSelectionScreen || screen == kSingleDivisionTwoTeamSelectionScreen;
  // A one-team pick overwrites the WorkingTeam, so its edits go back to the cache first. Picking
  // several teams leaves the WorkingTeam alone and needs no store.
  if (!twoTeams) StoreUserTeam();
  const bool single = SingleDivision(screen);
  DrawPopupImage(single ? kSingleDivisionPopup : kThreeDivisionPopup);
  int picture = twoTeams ? CaptionPicture() : 0;
  if (picture >= 0) {
    int x = screen == kTeamSelectionScreen || screen == kTwoTeamSelectionScreen  ? 85
            : screen == kSingleDivisionTeamSelectionScreen                      ? 152
                                                                                : 115;
    int y = single ? 142 : 60;
    DrawChoiceImage(x, y, picture, true);
  }
  // The grid must be built before the controls are drawn, because the cell text comes from it.
  if (single) {
    BuildSingleDivisionChooserGrid();
  } else {
    BuildTeamChooserGrid();
  }
  // The 2 adds the league names; the caption's control is the next one and is not drawn in this
  // loop.
  const uint32_t shown = static_cast<uint32_t>(TeamCellCount(screen)) + 2;
  for (uint32_t c = 0; c < shown; ++c) DrawControl(c);
  CurrentControlIndex = kNoControl;
  DrawMenuBar(ActiveMenuBar);
}

constexpr ScreenChrome kChrome{.helpTopic = kNoHelp};  // the choosers have no help

uint32_t ChooserMenu(uint32_t code) { return SettleMenuResult(kChrome, OpenMenuBarOnAnyPress(code)); }

uint32_t OneTeamEvent(uint32_t code) {
  const int screen = CurrentChooser();
  if (code == kEventEscape || code == kEventButtonHeld) return ChooserMenu(code);
  if (code != kEventClick) return kKeepScreen;
  uint8_t team = CellTeamCode(screen, CurrentControlIndex);
  if (team == 255) return kKeepScreen;
  // The highlighted cell is put on the screen before the team is loaded, so the user sees the pick
  // at once.
  DrawControlHighlighted(CurrentControlIndex);
  PresentScreenImage(0);
  TeamSelectionList[0] = team;
  CurrentSystemRecord->userTeam = team;
  WorkingTeamSelected = 1;
  // The code is turned back into a cache slot for the copy. The team held before is replaced,
  // which is why the init stored it.
  CopyTeamFromCache(TeamSlotFromCodeByte(team), *WorkingTeam);
  return kAccept;
}

uint32_t TwoTeamEvent(uint32_t code) {
  const int screen = CurrentChooser();
  uint32_t result = kKeepScreen;
  if (code == kEventEscape || code == kEventButtonHeld) {
    result = ChooserMenu(code);
  } else if (code == kEventClick) {
    uint8_t team = CellTeamCode(screen, CurrentControlIndex);
    if (team != 255) {
      DrawControlHighlighted(CurrentControlIndex);
      PresentScreenImage(0);
      // A second click on a team takes it back. With two teams wanted, clicking A, A, B, C goes
      // through counts 1, 0, 1, 2 and accepts B and C in that order.
      if (IsInSelectionList(team, ChooserSelection)) {
        DrawControl(CurrentControlIndex);
        // Removal closes the gap, so after the decrement ChooserCount again points at the first
        // free entry.
        RemoveFromSelectionList(team, ChooserSelection);
        --ChooserCount;
      } else if (ChooserCount < static_cast<int>(ChooserSelection.size())) {
        ChooserSelection[ChooserCount++] = team;
      }
      if (ChooserCount == ChooserCapacity) result = kAccept;
    }
  }
  // The init cut the options menu down to the music entry; whatever ends this screen, a full
  // choice or a menu command, brings the other entries back.
  if (result != kKeepScreen) SetOptMenuMask(kAllEntries);
  return result;
}

// The init handler is told no screen number, so each screen has its own small function that
// supplies it.
void InitOneTeam() { ChooserInit(kTeamSelectionScreen); }
void InitTwoTeams() { ChooserInit(kTwoTeamSelectionScreen); }
void InitSingleOneTeam() { ChooserInit(kSingleDivisionTeamSelectionScreen); }
void InitSingleTwoTeams() { ChooserInit(kSingleDivisionTwoTeamSelectionScreen); }

// Runs parallel to kScreens: registration must fill it in the same order, or the handlers would
// take one screen for another.
const ScreenDescriptor* descriptors[4] = {};
constexpr int kScreens[4] = {kTeamSelectionScreen, kTwoTeamSelectionScreen, kSingleDivisionTeamSelectionScreen,
                             kSingleDivisionTwoTeamSelectionScreen};

// Matching goes through SameScreen, so a wrapped copy of a descriptor is still recognised. When
// nothing matches, the one-team screen is assumed.
int CurrentChooser() {
  for (int i = 0; i < 4; ++i) {
    if (descriptors[i] != nullptr && SameScreen(descriptors[i])) return kScreens[i];
  }
  return kTeamSelectionScreen;
}

void LayOutThreeDivisions(ScreenLayout& layout, bool twoTeams) {
  layout.PopupPicture(kThreeDivisionPopup);
  for (int league = 0; league < 2; ++league) {
    for (int column = 0; column < 3; ++column) {
      for (int k = 0; k < kChooserCellsPerColumn; ++k) {
        // The nesting order sets the control numbers and must agree with BuildTeamChooserGrid.
        // League 1, column 2, row 3 is control 24 + 16 + 3 = 43, at x 399 and y 314.
        layout.Box(107 + 146 * column, (league == 0 ? 118 : 272) + 14 * k, 140, 13);
      }
    }
  }
  if (twoTeams) {
    layout.Box(68, 97, 42, 15).Box(68, 250, 42, 15);
  } else {
    layout.Box(61, 97, 60, 20).Box(61, 250, 60, 20);
  }
  layout.Box(157, 58, 332, 15);
}

void LayOutSingleDivision(ScreenLayout& layout) {
  layout.PopupPicture(kSingleDivisionPopup);
  for (int league = 0; league < 2; ++league) {
    // Ten boxes per league keep the numbering of the single-division grid: league 1, row 4 is
    // control 14, at y 253.
    for (int k = 0; k < kSingleDivisionCellsPerColumn; ++k) layout.Box(league == 0 ? 162 : 331, 197 + 14 * k, 146, 13);
  }
  layout.Box(162, 179, 146, 13).Box(331, 179, 146, 13).Box(112, 58, 404, 14);
}

uint32_t RunChooser(int threeDivisionScreen, int singleDivisionScreen) {
  // The picture under the popup is kept while the chooser runs. ChooseTeam and ChooseTeams copy it
  // back afterwards, so the two image buffers must be left to the chooser until then.
  CopyBytes(FrontImage, ScreenImage, kImageBytes);
  uint32_t result = RunScreen(IsSingleDivisionUniverse(*CurrentUniverse) ? singleDivisionScreen : threeDivisionScreen);
  return result;
}

}  // namespace

void BuildTeamChooserGrid() {
  ClearGrid(TeamChooserGrid);
  int used[6] = {};
  for (int t = 0; t < 30; ++t) {
    for (int league = 0; league < 2; ++league) {
      const int slot = 30 * league + t;
      const TeamRecord* team = CachedTeam(slot);
      if (team == nullptr) continue;
      const int division = team->header.divisionIndex;
      // Columns left to right: divisions 1, 2 and 0.
      const int column = division == 1 ? 0 : division == 2 ? 1 : division == 0 ? 2 : -1;
      // A team whose division is not 0, 1 or 2 gets no cell.
      if (column < 0) continue;
      // Each league and column has its own fill count, so columns fill from the top without gaps.
      // Team 4 of the second league in division 2 has slot 34, count used[4] and a column starting
      // at cell 32; as the third team there it lands in cell 34.
      PlaceTeam(TeamChooserGrid, slot, t, 24 * league + 8 * column, used[3 * league + column],
                kChooserCellsPerColumn);
    }
  }
}

void BuildSingleDivisionChooserGrid() {
  ClearGrid(SingleDivisionChooserGrid);
  int used[2] = {};
  for (int t = 0; t < 30; ++t) {
    for (int league = 0; league < 2; ++league) {
      const int slot = 30 * league + t;
      if (CachedTeam(slot) == nullptr) continue;
      // The division is not looked at here: a league's teams share one column in order of team
      // number.
      PlaceTeam(SingleDivisionChooserGrid, slot, t, 10 * league, used[league], kSingleDivisionCellsPerColumn);
    }
  }
}

uint32_t ChooseTeam(const std::string& caption) {
  ChooserCaption = caption;
  uint32_t result = RunChooser(kTeamSelectionScreen, kSingleDivisionTeamSelectionScreen);
  // This follows the chooser because a click loads the team from the cache, which would overwrite
  // a team rebuilt earlier. It depends on the handover code alone, not on whether a team was
  // picked.
  if (CurrentSystemRecord->handOverCode == kHandOverDraft) FrontendServiceTable().buildWorkingTeamFromDraft(1);
  CopyBytes(ScreenImage, FrontImage, kImageBytes);
  return result;
}

uint32_t ChooseTeams(int count, std::array<uint8_t, 60>& out, const std::string& caption) {
  // Running the chooser changes the current descriptor. It is put back at the end so that the
  // calling screen's handlers find their own screen current again.
  const ScreenDescriptor* caller = CurrentScreenDescriptor;
  // The count must be from 1 to 60, since the list holds no more picks than that.
  ChooserCapacity = count;
  ChooserCount = 0;
  ChooserCaption = caption;
  ChooserSelection.fill(255);
  uint32_t result = RunChooser(kTwoTeamSelectionScreen, kSingleDivisionTwoTeamSelectionScreen);
  CopyBytes(ScreenImage, FrontImage, kImageBytes);
  // When the user leaves without a full choice, the caller's list stays as it was.
  if (result == kAccept) out = ChooserSelection;
  CurrentScreenDescriptor = caller;
  return result;
}

// 255 also fills the unused entries, so asking for it succeeds on any list that is not full; the
// click handler rules it out beforehand.
int IsInSelectionList(uint8_t code, const std::array<uint8_t, 60>& list) {
  return std::find(list.begin(), list.end(), code) != list.end() ? 1 : 0;
}

void RemoveFromSelectionList(uint8_t code, std::array<uint8_t, 60>& list) {
  // The order of the remaining codes is kept: taking 35 from 3, 35, 7 leaves 3, 7 and then 255 to
  // the end.
  auto end = std::remove(list.begin(), list.end(), code);
  std::fill(end, list.end(), 255);
}

void RegisterTeamChooserScreens() {
  auto oneTeam = [](ScreenLayout& layout) { LayOutThreeDivisions(layout, false); };
  auto twoTeams = [](ScreenLayout& layout) { LayOutThreeDivisions(layout, true); };
  // The address is kept for later comparison, so the descriptor must stay in place for the rest of
  // the run.
  descriptors[0] = &DefineScreen(kTeamSelectionScreen, oneTeam, InitOneTeam, ChooserCellText, OneTeamEvent);
  descriptors[1] = &DefineScreen(kTwoTeamSelectionScreen, twoTeams, InitTwoTeams, ChooserCellText, TwoTeamEvent);
  descriptors[2] = &DefineScreen(kSingleDivisionTeamSelectionScreen, LayOutSingleDivision, InitSingleOneTeam,
                                 ChooserCellText, OneTeamEvent);
  descriptors[3] = &DefineScreen(kSingleDivisionTwoTeamSelectionScreen, LayOutSingleDivision, InitSingleTwoTeams,
                                 ChooserCellText, TwoTeamEvent);
}

}  // namespace vexo
