// The pre-game pitching-roles screen (9): one side's current pitcher, rotation, long and
// setup relief and closer for the coming game, changed in the CurrentGame only.
#include "main/frontend/game_pitchers_screen.h"

#include <algorithm>
#include <cstring>

#include "main/data/roster.h"
#include "main/data/screen_numbers.h"
#include "main/data/stats.h"
#include "main/data/text.h"
#include "main/data/team_cache.h"
#include "main/frontend/pregame.h"
#include "main/frontend/services.h"
#include "main/platform/images.h"
#include "main/ui/controls.h"
#include "main/ui/drag_tracking.h"
#include "main/ui/menu_bar.h"
#include "main/ui/menus.h"
#include "main/ui/screen_input.h"
#include "main/ui/screen_chrome.h"
#include "main/ui/screen_layout.h"
#include "main/ui/screen_runner.h"
#include "main/ui/scroll_bars.h"
#include "main/ui/text_format.h"

namespace vexo {
namespace {

constexpr uint16_t kPicture = 8;
constexpr uint32_t kRows = 17;
// Rows are controls 0 to 16, followed by the two buttons; control 19 is the box with the team
// name.
constexpr uint32_t kDone = 17, kOtherTeam = 18, kControlCount = 20;
constexpr uint32_t kShownRelief = 5;
constexpr int kBarX = 587;

// One scrolled window of five rows over a list of eight: first is the list index shown in screen
// row row0, and rows is the number of entries to scroll over.
struct ReliefList {
  uint32_t first = 0;
  uint32_t percent = 0;
  uint32_t rows = 0;
  ScrollBarPlace bar;
  uint32_t row0;
};
ReliefList longRelief{0, 0, 0, VerticalBar(241, 280, kBarX), 6};
ReliefList setupRelief{0, 0, 0, VerticalBar(328, 366, kBarX), 11};
uint8_t selection = kNoHighlight;

// A relief list scrolled over `total` entries; the selection is the highlight of both.
ScrollList ReliefScroll(ReliefList& list, uint32_t total) {
  return {list.bar, list.row0, kShownRelief, total, list.first, list.percent, selection};
}
uint32_t rotationCount = 0;

int Side() { return WorkingTeamSide(); }
GameState& State() { return CurrentGame->state; }

// The entry of the game record a row stands for.
uint8_t* RowEntry(uint32_t row) {
  // Row 0 is the current pitcher, 1 to 5 the rotation, 6 to 10 long relief, 11 to 15 setup relief
  // and 16 the closer. The pointer leads into CurrentGame, so writing through it changes the game.
  const int s = Side();
  if (row == 0) return &State().currentPitcher[s];
  if (row <= 5) return &State().starterList[s][row - 1];
  if (row <= 10) {
    // With first = 2, row 8 shows entry 2 + 8 - 6 = 4. Scrolled past the eighth entry, a row has
    // no entry and gives null.
    uint32_t i = longRelief.first + row - 6;
    return i < 8 ? &State().longReliefList[s][i] : nullptr;
  }
  if (row <= 15) {
    uint32_t i = setupRelief.first + row - 11;
    return i < 8 ? &State().setupReliefList[s][i] : nullptr;
  }
  return row == 16 ? &State().closer[s] : nullptr;
}

// 255 marks an empty entry and also a row without one, so callers need a single test.
uint8_t RowPlayer(uint32_t row) {
  const uint8_t* entry = RowEntry(row);
  return entry != nullptr ? *entry : 255;
}

// Slot numbers outside the block, 255 among them, are turned away before the player array is read.
bool CountsAsPitcher(const TeamRecord& team, uint8_t slot) {
  if (slot >= kPlayersPerBlock) return false;
  const PlayerRecord& p = team.historicalBlock().players[slot];
  return p.lastName[0] != 0 && p.position1 == 0 && !IsOnReserveList(team, slot);
}

// Adds the team list's available pitchers to those in the game's list who are on the reserve list.
// The first count leaves the latter out, and without them their rows could not be reached.
uint32_t ReliefRows(const uint8_t* teamList, const uint8_t* gameList, const TeamRecord& team) {
  uint32_t rows = 0;
  for (int i = 0; i < 8; ++i) {
    rows += CountsAsPitcher(team, teamList[i]);
    rows += gameList[i] < kPlayersPerBlock && IsOnReserveList(team, gameList[i]);
  }
  // No row may reach past the game's list of eight.
  return std::min<uint32_t>(rows, 8);
}

void CountRows() {
  const int s = Side();
  const TeamRecord& team = SideTeam(s);
  rotationCount = 0;
  // Counted from the team's own rotation, not the game's, so moves made on this screen do not
  // alter it.
  for (uint8_t slot : team.header.rotation) rotationCount += CountsAsPitcher(team, slot);
  longRelief.rows = ReliefRows(team.header.longRelief, State().longReliefList[s], team);
  setupRelief.rows = ReliefRows(team.header.setupRelief, State().setupReliefList[s], team);
}

// Empty entries move behind the filled ones, which keep their order.
void CloseGaps(uint8_t* list, int size) { std::stable_partition(list, list + size, [](uint8_t e) { return e != 255; }); }

void PitcherCellText(uint32_t control, uint32_t cell, CellAttributes& a, char* text) {
  a = CellAttributes{4, 0, 255, 1, 0};
  if (control == kDone || control == kOtherTeam) {
    a.fontSlot = 0;
    std::strcpy(text, control == kDone ? "DONE" : "OTHER TEAM");
    return;
  }
  if (control == 19) {
    a.fontSlot = 5;
    a.alignment = 0;
    CopyCellText(WorkingTeam->header.teamName, text);
    ToUpperCase(text);
    return;
  }
  // An empty row has no player and leaves its cells blank.
  const PlayerRecord* p = ShownPlayer(Side(), RowPlayer(control));
  if (p == nullptr) return;
  switch (cell) {
    case 0: a.alignment = 0; FormatPlayerShortName(*p, CellOut(text)); break;
    case 1: FormatPitcherRestCode(*p, CellOut(text)); break;
    case 2: CopyHandLetter(ThrowsHand(*p), CellOut(text)); break;
    case 3: a.alignment = 2; FormatFixedPoint(p->inningsPitched.get(), 1, CellOut(text)); break;
    case 4: a.alignment = 2; FormatFixedPoint(ComputeEarnedRunAverage(*p), 2, CellOut(text)); break;
    case 5: a.alignment = 2; FormatRange(p->wins.get(), p->losses.get(), CellOut(text)); break;
    case 6: FormatNumber(p->saves.get(), text); break;
    case 7: FormatNumber(p->strikeoutsPitched.get(2), text); break;
    case 8: FormatNumber(p->walksAllowed.get(2), text); break;
    case 9: FormatNumber(p->endurance, text); break;
    default: break;
  }
}

// Each full drawing drops the selection and scrolls both lists to the top. Gaps are closed in the
// game record itself, so the filled entries stand in the first rows.
void DrawPitchers() {
  const int s = Side();
  CurrentControlIndex = kNoControl;
  selection = kNoHighlight;
  longRelief.first = longRelief.percent = 0;
  setupRelief.first = setupRelief.percent = 0;
  CloseGaps(State().starterList[s], 5);
  CloseGaps(State().longReliefList[s], 8);
  CloseGaps(State().setupReliefList[s], 8);
  CountRows();
  DrawScreenFrame([] {
    ReliefScroll(longRelief, longRelief.rows).Draw();
    ReliefScroll(setupRelief, setupRelief.rows).Draw();
  });
  PresentRequestFlag = true;
}

void Redraw(int mode) {
  RestoreScreenPicture(kGamePitchersScreen, mode, kPicture);
  DrawPitchers();
}

// An empty entry counts as 0, not resting. The value comes from the playing block, while names and
// statistics are read from the historical one.
uint8_t RestByte(uint8_t slot) {
  if (slot >= kPlayersPerBlock) return 0;
  return SideTeam(Side()).playingBlock().players[slot].daysOut;
}
// Only 1 to 127 means resting; 0 and values from 128 up do not.
bool Resting(uint8_t slot) { return RestByte(slot) >= 1 && RestByte(slot) <= 127; }

// Moves pitchers between the clicked row a and the selected row b.
void MovePitchers(uint32_t a, uint32_t b) {
  uint8_t* x = RowEntry(a);
  uint8_t* y = RowEntry(b);
  if (x == nullptr || y == nullptr) return;
  const bool rowZero = a == 0 || b == 0;
  // The current pitcher may not be replaced by an empty entry.
  bool refused = (a == 0 && *y == 255) || (b == 0 && *x == 255);
  const bool rotationA = a >= 1 && a <= 5, rotationB = b >= 1 && b <= 5;
  // With four pitchers in the team's rotation, a rotation row may not trade with an empty entry,
  // which would shorten the rotation or move its gap.
  if (rotationCount == 4 && ((rotationA && *y == 255) || (rotationB && *x == 255))) refused = true;
  // A resting pitcher on either side blocks a move that involves row 0. Moves among the other rows
  // ignore rest.
  if (rowZero && (Resting(*x) || Resting(*y))) refused = true;
  if (!refused) {
    // Row 0 receives a copy, so the pitcher also keeps his place in the rotation or relief. All
    // other pairs trade places.
    if (a == 0) *x = *y;
    else if (b == 0) *y = *x;
    else std::swap(*x, *y);
  }
  if (rowZero) {
    const int s = Side();
    for (int slot = 0; slot < 9; ++slot) {
      // The batting slot whose position is 0 belongs to the pitcher and must name the current one.
      // Without this the order would still hold the man just replaced.
      if (BattingPositions(s)[slot] == 0) BattingOrder(s)[slot] = CurrentPitcher(s);
    }
  }
}

// The first click selects a row, a second on the same row cancels, and one on another row moves
// the pitchers.
uint32_t ClickRow(uint32_t row) {
  if (selection == kNoHighlight) {
    selection = static_cast<uint8_t>(row);
    DrawControlHighlighted(row);
  } else if (selection == row) {
    DrawControl(row);
    selection = kNoHighlight;
    CurrentControlIndex = kNoControl;
  } else {
    MovePitchers(row, selection);
    TeamCache.changed = true;
    // Redrawing also clears the selection, so the next click starts a new move.
    Redraw(0);
  }
  return kKeepScreen;
}

uint32_t Scroll(ReliefList& list, uint32_t code) {
  // One extra row lets an empty place be scrolled into view as a target: 6 entries scroll as 7. A
  // full list of eight has none to add.
  const uint32_t total = list.rows < 8 ? list.rows + 1 : list.rows;
  ReliefScroll(list, total).Apply(code, true);
  PresentRequestFlag = true;
  return kKeepScreen;
}

// The player of the row under the pointer.
uint32_t PlayerCard(uint32_t) {
  // The row is found from the pointer, not from the selection, so no row has to be selected first.
  if (HitTestScreenItems() == 0 || CurrentControlIndex >= kRows) return kKeepScreen;
  const uint8_t slot = RowPlayer(CurrentControlIndex);
  if (slot >= kPlayersPerBlock || WorkingTeam->historicalBlock().players[slot].lastName[0] == 0) return kKeepScreen;
  uint32_t result = FrontendServiceTable().showPlayerCard(*WorkingTeam, slot);
  // Any result but kKeepScreen leaves this screen too; otherwise the page is drawn again over the
  // card.
  if (result != kKeepScreen) return result;
  Redraw(2);
  return kKeepScreen;
}

uint32_t OtherTeam() {
  SwitchWorkingTeamSide();
  Redraw(1);
  return kKeepScreen;
}

uint32_t HeadToHead() {
  uint32_t result = ShowFirstBatterHeadToHead(1 - Side());
  if (result != kAccept) return result;
  Redraw(2);
  return kKeepScreen;
}

constexpr ScreenChrome kChrome{kGamePitchersScreen, [] { Redraw(2); }, [] { Redraw(1); }, [] { Redraw(0); },
                               PlayerCard,          OtherTeam,         HeadToHead};

uint32_t Click(uint32_t control) {
  if (control < kRows) return ClickRow(control);
  if (control == kDone) {
    DrawControlHighlighted(kDone);
    PresentScreenImage(0);
    return kAccept;
  }
  if (control == kOtherTeam) {
    DrawControlHighlighted(kOtherTeam);
    PresentScreenImage(0);
    return OtherTeam();
  }
  return kKeepScreen;
}

uint32_t Press() {
  // 3 for the seventeen player rows, 0 for the buttons and the team name.
  static const uint8_t kRoles[kControlCount] = {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 0, 0, 0};
  // The tracking call can change the selection, so the earlier one is kept to tell a plain click
  // from a drag.
  const uint8_t before = selection;
  if (TrackDragBetweenControls(selection, kRoles) != 1) {
    // When no drag took place, the press may be on one of the two scroll bars.
    for (ReliefList* list : {&longRelief, &setupRelief})
      if (ReliefScroll(*list, list->rows).HitTest()) return Scroll(*list, CurrentControlIndex);
    return kKeepScreen;
  }
  if (CurrentControlIndex >= kRows || selection >= kRows) return kKeepScreen;
  // A press released where it began is a click on that row.
  if (CurrentControlIndex == selection) selection = before;
  // After a drag the selection is the row where it began. From row 3 to row 8 this becomes
  // ClickRow(8) with 3 selected, and the two rows are moved.
  return Click(CurrentControlIndex);
}

uint32_t PitchersEvent(uint32_t code) { return DispatchScreenEvent(kChrome, {Press, Click}, code); }

void PitchersInit() { DrawPitchers(); }

void LayOutGamePitchers(ScreenLayout& layout) {
  const std::initializer_list<uint16_t> cells = {234, 277, 301, 344, 387, 430, 473, 516, 559};
  layout.Background(kPicture);
  // Rows are added in the order that RowEntry expects: one, then three groups of five, then the
  // closer. The buttons and the name box follow as 17, 18 and 19.
  layout.Row(93, 117, 493, cells);
  for (int y : {147, 161, 175, 189, 203}) layout.Row(93, y, 493, cells);
  for (int k = 0; k < 5; ++k) layout.Row(93, 233 + 14 * k, 493, cells);
  for (int k = 0; k < 5; ++k) layout.Row(93, 319 + 14 * k, 493, cells);
  layout.Row(93, 405, 493, cells);
  layout.Button(150, 451, 120).Button(350, 451, 120);
  layout.Box(250, 41, 345, 25);
  layout.Label(50, 123, "STARTER").Label(50, 175, "ROTATION").Label(50, 261, "LONG").Label(50, 347, "SETUP")
      .Label(50, 411, "CLOSER");
  layout.Roles(std::vector<uint8_t>(17, kDragBoth));
}

}  // namespace

uint32_t EditGamePitchers(GameRecord& game) {
  // CurrentGame still points at this record after the return, so the record must outlive later
  // uses of it.
  CurrentGame = &game;
  uint32_t result;
  do {
    // The screen is started again for as long as it returns 255; any other result ends the editing
    // and goes to the caller.
    result = RunScreen(kGamePitchersScreen);
  } while (result == 255);
  return result;
}

void RegisterGamePitchersScreen() {
  DefineScreen(kGamePitchersScreen, LayOutGamePitchers, PitchersInit, PitcherCellText, PitchersEvent);
}

}  // namespace vexo
