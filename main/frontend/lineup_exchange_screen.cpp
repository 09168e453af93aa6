// The line-up exchange screen (7): both starting pitchers and batting orders before a
// game, the way to the batting, defense and pitching screens, and PLAY BALL.
#include "main/frontend/lineup_exchange_screen.h"

#include <cstring>

#include "main/data/screen_numbers.h"
#include "main/data/stats.h"
#include "main/data/text.h"
#include "main/data/team_cache.h"
#include "main/frontend/game_lineup_screens.h"
#include "main/frontend/game_pitchers_screen.h"
#include "main/frontend/head_to_head_screen.h"
#include "main/frontend/pregame.h"
#include "main/frontend/services.h"
#include "main/platform/images.h"
#include "main/platform/input.h"
#include "main/ui/controls.h"
#include "main/ui/menus.h"
#include "main/ui/screen_input.h"
#include "main/ui/screen_chrome.h"
#include "main/ui/screen_layout.h"
#include "main/ui/screen_runner.h"
#include "main/ui/text_format.h"

namespace vexo {
namespace {

constexpr uint16_t kPicture = 6;
// Two sides of ten rows each, one pitcher and nine batters. The controls after them are the three
// buttons, 20 to 22, and the two team names, 23 and 24.
constexpr uint32_t kRowCount = 20;
// These follow the order in which the layout adds the buttons, and kTexts in the cell text is
// indexed by the distance from kPlayBall.
constexpr uint32_t kPlayBall = 20, kSetBatters = 21, kSetPitchers = 22;

// Rows 0..9 the home side, 10..19 the visitors.
int RowSide(uint32_t row) { return row < 10 ? 1 : 0; }
// Must be tested before RowSlot is used: on a pitcher row 0 - 1 wraps round to a huge unsigned
// number. Row 14 is a batter row, side 0 and slot 3.
bool PitcherRow(uint32_t row) { return row == 0 || row == 10; }

// The batting slot (0..8) of a batter row.
uint32_t RowSlot(uint32_t row) { return row % 10 - 1; }

// The roster slot a row shows; for the ninth row without the designated hitter the
// side's pitcher unless the batting-order slot is wanted.
uint8_t RowPlayer(uint32_t row, bool battingSlotAlways) {
  const int side = RowSide(row);
  if (PitcherRow(row)) return CurrentPitcher(side);
  // Slot 8 is the ninth row. When no designated hitter is used, the pitcher is shown in that
  // place.
  if (!battingSlotAlways && RowSlot(row) == 8 && !DesignatedHitterUsed()) return CurrentPitcher(side);
  return BattingOrder(side)[RowSlot(row)];
}

// The cells of a row from left to right are position, short name, hand, average and one rating. A
// pitcher row leaves the position empty and shows the throwing hand and earned run average where a
// batter row has the batting side and batting average.
void RowCellText(uint32_t row, uint32_t cell, CellAttributes& a, char* text) {
  a.fontSlot = 4;
  a.alignment = cell == 1 ? 0 : 1;
  const int side = RowSide(row);
  const PlayerRecord* player = ShownPlayer(side, RowPlayer(row, false));
  // A row without a player keeps its cells empty.
  if (player == nullptr) return;
  const bool pitcher = PitcherRow(row);
  switch (cell) {
    case 0:
      if (!pitcher) CopyPositionAbbreviation(BattingPositions(side)[RowSlot(row)], CellOut(text));
      break;
    case 1: FormatPlayerShortName(*player, CellOut(text)); break;
    case 2: CopyHandLetter(pitcher ? ThrowsHand(*player) : BatsSide(*player), CellOut(text)); break;
    case 3:
      // The number is an integer with its decimals implied: 345 with two decimals is an earned run
      // average of 3.45, while the batting average below takes three decimals, so 345 is .345.
      if (pitcher) FormatFixedPoint(ComputeEarnedRunAverage(*player), 2, CellOut(text));
      else FormatFixedPoint(ComputeBattingAverage(*player, 2), 3, CellOut(text));
      break;
    // Two ratings share one field, and the one in the upper bits is shown: 0x73 >> 4 gives 7.
    case 4: FormatNumber(pitcher ? player->controlVelocity >> 4 : player->speedPower >> 4, text); break;
    default: break;
  }
}

void ExchangeCellText(uint32_t control, uint32_t cell, CellAttributes& a, char* text) {
  a = CellAttributes{0, 0, 255, 0, 0};
  if (control < kRowCount) {
    RowCellText(control, cell, a, text);
  } else if (control == kPlayBall || control == kSetBatters || control == kSetPitchers) {
    static const char* const kTexts[3] = {"PLAY BALL", "SET BATTERS", "SET PITCHERS"};
    // Control 21 gives index 1, SET BATTERS.
    std::strcpy(text, kTexts[control - kPlayBall]);
  } else if (control == 23 || control == 24) {
    a.fontSlot = 5;
    // Control 23 is the left-hand box and names the home team, side 1.
    CopyCellText(SideTeam(control == 23 ? 1 : 0).header.teamName, text);
    ToUpperCase(text);
  }
}

// The highlighted row, or kNoControl. It is cleared wherever the whole screen is drawn anew,
// because the rows then appear without a highlight.
uint32_t selectedRow = kNoControl;

void ExchangeInit() {
  selectedRow = kNoControl;
  SetOptMenuMask(kOptNoTeamChange);
  DrawScreenFrame();
}

// Used on the way back from another screen, so it names this screen as the current one again and
// sets up its menu before drawing. The control index is cleared too, so that no control of the
// screen just left stays current.
void RedrawExchange(int mode) {
  SetCurrentScreen(kLineupExchangeScreen);
  SetOptMenuMask(kAllEntries);
  SetOptMenuMask(kOptNoTeamChange);
  CurrentControlIndex = kNoControl;
  selectedRow = kNoControl;
  RestoreScreenPicture(kLineupExchangeScreen, mode, kPicture);
  DrawScreenFrame();
  PresentRequestFlag = true;
}

// Head-to-head of a row: the batter against the opposing pitcher.
uint32_t RowHeadToHead(uint32_t row) {
  uint32_t result;
  if (row == 0) {
    // A pitcher's row passes the opposite side, whose first batter he meets: row 0 is the home
    // pitcher, so side 0, and row 10 passes side 1.
    result = ShowFirstBatterHeadToHead(0);
  } else if (row == 10) {
    result = ShowFirstBatterHeadToHead(1);
  } else {
    const int side = RowSide(row);
    result = ShowHeadToHead(SideTeam(side), SideTeam(1 - side), BattingOrder(side)[RowSlot(row)], CurrentPitcher(1 - side));
  }
  // DONE comes back to this screen; any other code is returned and ends it as well.
  if (result != kAccept) return result;
  RedrawExchange(2);
  return kKeepScreen;
}

// The highlight is changed and presented before the head-to-head screen opens. When that screen
// ends with DONE, RedrawExchange clears the selection again.
uint32_t ClickRow(uint32_t row) {
  if (selectedRow == row) {
    DrawControl(row);
    selectedRow = kNoControl;
    CurrentControlIndex = kNoControl;
  } else {
    if (selectedRow != kNoControl) DrawControl(selectedRow);
    DrawControlHighlighted(row);
    selectedRow = row;
  }
  PresentScreenImage(0);
  return RowHeadToHead(row);
}

uint32_t PlayerCardUnderPointer(uint32_t) {
  // The hit test comes first because the row is read from CurrentControlIndex after it. Buttons,
  // team names and empty ground have no card.
  if (HitTestScreenItems() == 0 || CurrentControlIndex >= kRowCount) return kKeepScreen;
  const uint32_t row = CurrentControlIndex;
  // With true, the ninth row gives the player in the batting order even when the pitcher's name
  // stands there.
  const uint8_t slot = RowPlayer(row, true);
  // The range test guards the array access after it. A last name that starts with zero marks an
  // empty roster place, which has no card.
  if (slot >= kPlayersPerBlock || SideTeam(RowSide(row)).historicalBlock().players[slot].lastName[0] == 0) {
    return kKeepScreen;
  }
  uint32_t result = FrontendServiceTable().showPlayerCard(SideTeam(RowSide(row)), slot);
  if (result != kKeepScreen) return result;
  RedrawExchange(2);
  return kKeepScreen;
}

// No team change here: both teams are on the screen.
constexpr ScreenChrome kChrome{kLineupExchangeScreen,   [] { RedrawExchange(2); }, [] { RedrawExchange(1); },
                               [] { RedrawExchange(0); }, PlayerCardUnderPointer,  nullptr,
                               [] { return RowHeadToHead(0); }};

uint32_t PressButton(uint32_t control) {
  DrawControlHighlighted(control);
  PresentScreenImage(0);
  // RunPreGameScreens takes this code as the order to write the game and hand it over.
  if (control == kPlayBall) return kCancel;
  uint32_t result = control == kSetBatters ? EditGameLineup(*CurrentGame) : EditGamePitchers(*CurrentGame);
  // The two editors end normally with different codes, kCancel for the batters and kAccept for the
  // pitchers. Only the matching one returns here; any other code leaves the exchange screen too,
  // which ends the set-up.
  if (result != (control == kSetBatters ? kCancel : kAccept)) return result;
  RedrawExchange(2);
  return kKeepScreen;
}

uint32_t Click(uint32_t control) {
  if (control < kRowCount) return ClickRow(control);
  if (control >= kPlayBall && control <= kSetPitchers) return PressButton(control);
  return kKeepScreen;
}

// Escape opens no menu here.
std::optional<uint32_t> Key(uint32_t code) {
  // A kKeepScreen result uses up the Escape key here, while nullopt leaves every other code to
  // DispatchScreenEvent.
  return code == kEventEscape ? std::optional<uint32_t>(kKeepScreen) : std::nullopt;
}

uint32_t ExchangeEvent(uint32_t code) { return DispatchScreenEvent(kChrome, {.click = Click, .key = Key}, code); }

// The order of the calls gives the control numbers that RowSide, RowSlot and the button constants
// count on: home rows 0 to 9, visiting rows 10 to 19, then the buttons and the team name boxes.
void LayOutLineupExchange(ScreenLayout& layout) {
  layout.Background(kPicture);
  // Four inner column edges divide the row into the five cells that RowCellText fills.
  layout.Row(45, 236, 261, {69, 226, 247, 285});
  // The rows are 14 apart, so the ninth batter stands at 286 + 14 * 8 = 398.
  for (int n = 1; n <= 9; ++n) layout.Row(45, 286 + 14 * (n - 1), 261, {69, 226, 247, 285});
  layout.Row(326, 236, 260, {350, 506, 527, 565});
  for (int n = 11; n <= 19; ++n) layout.Row(326, 286 + 14 * (n - 11), 260, {350, 506, 527, 565});
  layout.Button(75, 451, 120).Button(260, 451, 120).Button(445, 451, 120);
  layout.Box(73, 194, 200, 17).Box(355, 194, 200, 17);
  // The home team's side is the left one.
  layout.Label(175, 180, "HOME").Label(456, 180, "VISITORS");
  layout.Label(175, 225, "STARTING PITCHER").Label(456, 225, "STARTING PITCHER");
  layout.Label(175, 275, "BATTING ORDER").Label(456, 275, "BATTING ORDER");
}

}  // namespace

void RegisterLineupExchangeScreen() {
  DefineScreen(kLineupExchangeScreen, LayOutLineupExchange, ExchangeInit, ExchangeCellText, ExchangeEvent);
}

}  // namespace vexo
