// The five drag-and-drop line-up lists (batting order, starting defense,
// pitching rotation, and the pre-game defense and batting order) driven through
// the same kinds of moves: two clicks, drags, exchanges each screen allows or
// refuses, and the bench list scrolled under a selection. Each case records
// what leaving returns, the line-ups the list left behind and the first row's
// text, so the lists keep behaving as they do.
#include <gtest/gtest.h>

#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "main/data/screen_numbers.h"
#include "main/data/system.h"
#include "main/data/team_cache.h"
#include "main/frontend/game_lineup_screens.h"
#include "main/frontend/pregame.h"
#include "main/platform/backend.h"
#include "main/screens/team/batting_order_screen.h"
#include "main/screens/team/pitching_rotation_screen.h"
#include "main/screens/team/starting_defense_screen.h"
#include "main/screens/team/team_edit_session.h"
#include "main/sim/game_record.h"
#include "main/sim/game_setup.h"
#include "main/ui/screen_runner.h"
#include "screens/screen_fixture.h"
#include "support/exhibition_game.h"

namespace vexo::testing {
namespace {

// One move on a list: a click on a row, a drag from one row to another, or a
// press on the bench list's scroll arrow (down, or up).
enum class Move { kClick, kDrag, kScrollDown, kScrollUp };
// A click uses from alone, a drag uses both rows, and the scroll moves use neither, so the zeros
// stand for nothing there.
struct Step {
  Move move;
  uint32_t from = 0, to = 0;
};

// The outcome is one string: the code returned on leaving, the line-ups in hex and the first row's
// text in quotes.
struct LineupCase {
  const char *name;
  int screen;
  std::vector<Step> steps;
  const char *outcome;
};

// Two clicks make one exchange, the first choosing the player and the second his target. When the
// team lists refuse a pair, the second row becomes the choice: in OrderScrolledToScrolledRefused
// 0a and 0b are clicked, then row 1, and it is 0b who replaces 06.
Step ClickRow(uint32_t row) { return {Move::kClick, row}; }
// A drop outside the rows is treated differently by two lists. The team's batting order forgets
// the dragged player, so the next click only selects; the game's batting order keeps him, so the
// next click exchanges 0f and 04.
Step DragRow(uint32_t from, uint32_t to) { return {Move::kDrag, from, to}; }
// Scrolling after a bench click also separates the lists: the starting defense drops the choice
// and its line-ups stay as they were, while the game defense keeps it and the next click brings 0a
// in.
Step ScrollDown() { return {Move::kScrollDown}; }
Step ScrollUp() { return {Move::kScrollUp}; }

// The bench lists' scroll bars: x of the bar, top and bottom of its track.
struct BarPlace {
  int x, top, bottom;
};
// The pitching rotation has no entry and gets zeros. A scroll step there would click near the
// corner of the screen, so its cases use clicks and drags alone.
BarPlace BenchBar(int screen) {
  switch (screen) {
    case kBattingOrderScreen:
      return {549, 291, 350};
    case kStartingDefenseScreen:
      return {596, 251, 326};
    case kGameDefenseScreen:
      return {598, 256, 326};
    case kGameBattingOrderScreen:
      return {550, 299, 355};
    default:
      return {0, 0, 0};
  }
}

std::string Hex(std::span<const uint8_t> bytes) {
  std::string out;
  // Room for two digits and the terminator. The fixed width keeps the entries countable: 10 is
  // written 0a and an empty entry ff.
  char two[3];
  for (const uint8_t b : bytes) {
    std::snprintf(two, sizeof two, "%02x", b);
    out += two;
  }
  return out;
}

// The screen fixture already brings the GoogleTest base class, so the parameter comes through
// WithParamInterface; TestWithParam would add that base a second time.
class LineupListsTest : public ScreenAreaTest, public ::testing::WithParamInterface<LineupCase> {
 protected:
  void SetUp() override {
    ScreenAreaTest::SetUp();
    ASSERT_EQ(CopyTeamFromCache(0, *WorkingTeam), 1);
    // With this value the team screens edit the fourth of the four line-up kinds, as the expected
    // strings show.
    PitcherHandShown = 1;
  }
  void TearDown() override {
    // Only the cases on the game screens create a record. It is freed while the universe is still
    // loaded.
    if (CurrentGame != nullptr) FreeGameRecord();
    ScreenAreaTest::TearDown();
  }

  static bool IsGameScreen(int screen) { return screen == kGameDefenseScreen || screen == kGameBattingOrderScreen; }

  // The exhibition game record between teams 10 (visitors) and 11, as the
  // hand-over builds it.
  void Play(int screen, uint32_t poll, const Step &step) {
    // This only queues input for later polls; the list reacts once Run starts polling.
    const BarPlace bar = BenchBar(screen);
    switch (step.move) {
      case Move::kClick:
        ClickControl(poll, {screen, step.from});
        break;
      case Move::kDrag: {
        const ScreenPoint a = ControlPoint({screen, step.from}), b = ControlPoint({screen, step.to});
        // The release comes four polls after the press, well inside the twenty polls each step is
        // given.
        Script().At(poll).MoveTo(a.x, a.y).LeftDown().At(poll + 2).MoveTo(b.x, b.y).At(poll + 4).LeftUp();
        break;
      }
      case Move::kScrollDown:
        // The arrow lies just below the track. For the batting order this clicks at x 554, y 350 +
        // 16 = 366.
        Click(poll, {bar.x + 5, bar.bottom + 9 + 7});
        break;
      case Move::kScrollUp:
        // The upper arrow lies above the track, at y 291 - 7 = 284 for the batting order.
        Click(poll, {bar.x + 5, bar.top - 7});
        break;
    }
  }

  // Leaves by the screen's own way out: the other line-up screen's button,
  // DONE, or on the rotation the menu bar's first Manager entry.
  void Leave(int screen, uint32_t poll) {
    switch (screen) {
      case kBattingOrderScreen:
        ClickControl(poll, {screen, kOrderStartingDefense});
        break;
      case kStartingDefenseScreen:
        ClickControl(poll, {screen, kDefenseBattingOrder});
        break;
      case kGameDefenseScreen:
        ClickControl(poll, {screen, 20});
        break;
      case kGameBattingOrderScreen:
        ClickControl(poll, {screen, 19});
        break;
      default:
        // The pointer is parked first, then the keys follow two polls apart: three steps right
        // along the bar, one down, and Return to take the entry. The rotation cases then expect
        // 49, the code the batting order screen gives for its STARTING DEFENSE button.
        Script().At(poll).MoveTo(600, 300).Key(VK_ESCAPE).At(poll + 6).LeftUp();
        Script().At(poll + 8).Key(VK_RIGHT).At(poll + 10).Key(VK_RIGHT).At(poll + 12).Key(VK_RIGHT);
        Script().At(poll + 14).Key(VK_DOWN).At(poll + 16).Key(VK_RETURN);
        break;
    }
  }

  static uint32_t Run(int screen) {
    if (screen == kGameDefenseScreen) return EditGameLineup(*CurrentGame);
    if (screen == kGameBattingOrderScreen) {
      // The editor takes a second record beside the live one. Copying it here, before the call,
      // keeps the order as it stood when the screen opened while CurrentGame is edited.
      const GameRecord copy = *CurrentGame;
      return EditGameBattingOrder(*CurrentGame, copy);
    }
    return RunScreen(screen);
  }

  // The line-ups the list left: the game side's order, positions and bench, or
  // the cached team's four line-ups, benches and pitching staff.
  static std::string Lineups(int screen) {
    if (IsGameScreen(screen)) {
      // Each array of the record is kept by side, so the edited team's side must select all three
      // parts.
      const int side = WorkingTeamSide();
      return Hex(CurrentGame->battingOrder[side]) + "|" + Hex(CurrentGame->orderPosition[side]) + "|" +
             Hex(CurrentGame->state.benchList[side]);
    }
    // Read from the cache and not from WorkingTeam, so the string also proves that leaving the
    // screen stored the edit.
    const TeamHeader &h = CachedTeam(0)->header;
    std::string out;
    // Each kind gives 9 + 9 + 7 bytes, that is 50 digits, before its bar: order, positions, bench.
    for (int kind = 0; kind < kLineupKinds; ++kind)
      out += Hex(h.battingOrders[kind]) + Hex(h.fieldPositions[kind]) + Hex(h.benches[kind]) + "|";
    // The closer is a single byte and needs a span of one; he is the last pair of digits, 16 in
    // most cases. The rotation cases show 1a before 19 in long relief, where the other team cases
    // show 19 before 1a.
    return out + Hex(h.rotation) + Hex(h.longRelief) + Hex(h.setupRelief) + Hex(std::span(&h.closer, 1));
  }

  static std::string FirstRowText(int screen) {
    CellAttributes a{};
    char text[kCellTextSize] = {};
    // Asked after the screen has closed, so the row shows the state left behind: with batters 0
    // and 3 exchanged it names another player than in the cases that leave the first batter alone.
    FindScreen(screen)->cellText(0, 0, a, text);
    return text;
  }
};

TEST_P(LineupListsTest, KeepsItsOutcome) {
  const LineupCase &c = GetParam();
  // The record must exist before Run, which passes *CurrentGame to the editors.
  if (IsGameScreen(c.screen)) StartExhibitionGame();
  uint32_t poll = 20;
  for (const Step &step : c.steps) {
    Play(c.screen, poll, step);
    poll += 20;
  }
  // All input is queued before the screen runs, because Run returns only when the screen is left.
  // Two steps are played at polls 20 and 40 and the way out follows at 60; without it the run
  // would have no end.
  Leave(c.screen, poll);
  const uint32_t result = Run(c.screen);
  const std::string outcome = std::to_string(result) + " " + Lineups(c.screen) + " '" + FirstRowText(c.screen) + "'";
  EXPECT_EQ(outcome, c.outcome);
}

// In OrderTwoBatters the fourth group begins 0506030e where an untouched order has 0e060305: rows
// 0 and 3 changed places, and their position bytes 09 and 06 went with them. The second group
// follows, being the same order without the man at position 9 and with ff at the end. The starting
// defense cases change the fourth group alone. DefenseTwoFielders swaps just the position bytes 01
// and 05, since row 0 is position 1 and row 4 position 5.
const LineupCase kCases[] = {
    {"OrderTwoBatters",
     kBattingOrderScreen,
     {ClickRow(0), ClickRow(3)},
     "49 "
     "0304050602070901ff0405060703080102000f0a0c0d0e0b08|"
     "0506030209070104ff0607040301080205000f0a080c0d0b0e|"
     "0304050806020709010405060907030801020f0a0c0d0e0bff|"
     "0506030e02090701040607040903010802050f0a080c0d0bff|"
     "1110171412131518191affffffffffffffffffffff16 'Bill Fairold*'"},
    {"OrderBenchDraggedOntoBatter",
     kBattingOrderScreen,
     {DragRow(kOrderFirstScrolledRow, 2)},
     "49 "
     "0304050602070901ff0405060703080102000f0a0c0d0e0b08|"
     "060a050209070104ff0704060301080205000f03080c0d0b0e|"
     "0304050806020709010405060907030801020f0a0c0d0e0bff|"
     "0e060a0502090701040907040603010802050f03080c0d0bff|"
     "1110171412131518191affffffffffffffffffffff16 'Bert Norgate*'"},
    {"OrderScrolledBecomesFirstBench",
     kBattingOrderScreen,
     {ClickRow(kOrderFirstScrolledRow + 1), ClickRow(kOrderFirstBenchRow)},
     "49 "
     "0304050602070901ff0405060703080102000f0a0c0d0e0b08|"
     "0603050209070104ff0704060301080205000b0a080c0d0f0e|"
     "0304050806020709010405060907030801020f0a0c0d0e0bff|"
     "0e06030502090701040907040603010802050b0a080c0d0fff|"
     "1110171412131518191affffffffffffffffffffff16 'Bert Norgate*'"},
    {"OrderScrolledToScrolledRefused",
     kBattingOrderScreen,
     {ClickRow(kOrderFirstScrolledRow), ClickRow(kOrderFirstScrolledRow + 1), ClickRow(1)},
     "49 "
     "0304050602070901ff0405060703080102000f0a0c0d0e0b08|"
     "0b03050209070104ff0704060301080205000f0a080c0d060e|"
     "0304050806020709010405060907030801020f0a0c0d0e0bff|"
     "0e0b030502090701040907040603010802050f0a080c0d06ff|"
     "1110171412131518191affffffffffffffffffffff16 'Bert Norgate*'"},
    {"OrderScrolledThenDragged",
     kBattingOrderScreen,
     {ScrollDown(), DragRow(kOrderFirstScrolledRow, 4)},
     "49 "
     "0304050602070901ff0405060703080102000f0a0c0d0e0b08|"
     "0603050a09070104ff0704060301080205000f02080c0d0b0e|"
     "0304050806020709010405060907030801020f0a0c0d0e0bff|"
     "0e0603050a090701040907040603010802050f02080c0d0bff|"
     "1110171412131518191affffffffffffffffffffff16 'Bert Norgate*'"},
    {"OrderSelectionCarriedByScroll",
     kBattingOrderScreen,
     {ClickRow(kOrderFirstScrolledRow + 1), ScrollDown(), ScrollUp(), ClickRow(0)},
     "49 "
     "0304050602070901ff0405060703080102000f0a0c0d0e0b08|"
     "0603050209070104ff0704060301080205000f0a080c0d0e0b|"
     "0304050806020709010405060907030801020f0a0c0d0e0bff|"
     "0b06030502090701040907040603010802050f0a080c0d0eff|"
     "1110171412131518191affffffffffffffffffffff16 'Rob Zelley*'"},
    {"OrderDropOffTheRowsForgetsTheDrag",
     kBattingOrderScreen,
     {DragRow(0, kOrderTitle), ClickRow(3)},
     "49 "
     "0304050602070901ff0405060703080102000f0a0c0d0e0b08|"
     "0603050209070104ff0704060301080205000f0a080c0d0b0e|"
     "0304050806020709010405060907030801020f0a0c0d0e0bff|"
     "0e06030502090701040907040603010802050f0a080c0d0bff|"
     "1110171412131518191affffffffffffffffffffff16 'Bert Norgate*'"},
    {"DefenseTwoFielders",
     kStartingDefenseScreen,
     {ClickRow(0), ClickRow(4)},
     "50 "
     "0304050602070901ff0405060703080102000f0a0c0d0e0b08|"
     "0603050209070104ff0704060301080205000f0a080c0d0b0e|"
     "0304050806020709010405060907030801020f0a0c0d0e0bff|"
     "0e06030502090701040907040603050802010f0a080c0d0bff|"
     "1110171412131518191affffffffffffffffffffff16 'Hector Arnson*'"},
    {"DefenseBenchDraggedOntoFielder",
     kStartingDefenseScreen,
     {DragRow(kDefenseFirstBenchRow, 2)},
     "50 "
     "0304050602070901ff0405060703080102000f0a0c0d0e0b08|"
     "0603050209070104ff0704060301080205000f0a080c0d0b0e|"
     "0304050806020709010405060907030801020f0a0c0d0e0bff|"
     "0e06030508090701040907040603010802050f0a020c0d0bff|"
     "1110171412131518191affffffffffffffffffffff16 'Eugene Radins*'"},
    {"DefenseBenchToBenchRefused",
     kStartingDefenseScreen,
     {ClickRow(kDefenseFirstBenchRow), ClickRow(kDefenseFirstBenchRow + 1), ClickRow(5)},
     "50 "
     "0304050602070901ff0405060703080102000f0a0c0d0e0b08|"
     "0603050209070104ff0704060301080205000f0a080c0d0b0e|"
     "0304050806020709010405060907030801020f0a0c0d0e0bff|"
     "0e06030a02090701040907040603010802050f05080c0d0bff|"
     "1110171412131518191affffffffffffffffffffff16 'Eugene Radins*'"},
    {"DefenseScrolledThenDragged",
     kStartingDefenseScreen,
     {ScrollDown(), DragRow(kDefenseFirstBenchRow, 0)},
     "50 "
     "0304050602070901ff0405060703080102000f0a0c0d0e0b08|"
     "0603050209070104ff0704060301080205000f0a080c0d0b0e|"
     "0304050806020709010405060907030801020f0a0c0d0e0bff|"
     "0e06030502080701040907040603010802050f0a090c0d0bff|"
     "1110171412131518191affffffffffffffffffffff16 'Jorge Ramham*'"},
    {"RotationStarterToLongRelief",
     kPitchingRotationScreen,
     {DragRow(kRotationFirstRow, kLongReliefFirstRow)},
     "49 "
     "0304050602070901ff0405060703080102000f0a0c0d0e0b08|"
     "0603050209070104ff0704060301080205000f0a080c0d0b0e|"
     "0304050806020709010405060907030801020f0a0c0d0e0bff|"
     "0e06030502090701040907040603010802050f0a080c0d0bff|"
     "13101714121115181a19ffffffffffffffffffffff16 'Brad Fairsen*'"},
    {"RotationLongToSetup",
     kPitchingRotationScreen,
     {ClickRow(kLongReliefFirstRow), ClickRow(kSetupReliefFirstRow)},
     "49 "
     "0304050602070901ff0405060703080102000f0a0c0d0e0b08|"
     "0603050209070104ff0704060301080205000f0a080c0d0b0e|"
     "0304050806020709010405060907030801020f0a0c0d0e0bff|"
     "0e06030502090701040907040603010802050f0a080c0d0bff|"
     "111017141215181a19ffffffff13ffffffffffffff16 'Clint Barener*'"},
    {"RotationCloserToStarter",
     kPitchingRotationScreen,
     {DragRow(kCloserRow, kRotationFirstRow + 1)},
     "49 "
     "0304050602070901ff0405060703080102000f0a0c0d0e0b08|"
     "0603050209070104ff0704060301080205000f0a080c0d0b0e|"
     "0304050806020709010405060907030801020f0a0c0d0e0bff|"
     "0e06030502090701040907040603010802050f0a080c0d0bff|"
     "11161714121315181a19ffffffffffffffffffffff10 'Clint Barener*'"},
    {"GameDefenseTwoFielders",
     kGameDefenseScreen,
     {ClickRow(0), ClickRow(5)},
     "257 "
     "0f0508040d02090107|040109050703060208|"
     "0a00030b0c0e06ffffffffffffffffffffffffffffff 'Pat Delett*'"},
    {"GameDefenseBenchDragged",
     kGameDefenseScreen,
     {DragRow(9, 2)},
     "257 "
     "0f0508040d0a090107|040609050703010208|"
     "0200030b0c0e06ffffffffffffffffffffffffffffff 'Bobby Dorberg*'"},
    {"GameDefenseBenchToBenchRefused",
     kGameDefenseScreen,
     {ClickRow(9), ClickRow(10), ClickRow(1)},
     "257 "
     "0f0508040d02090007|040609050703010208|"
     "0a01030b0c0e06ffffffffffffffffffffffffffffff 'Bobby Dorberg*'"},
    {"GameDefenseScrolledThenDragged",
     kGameDefenseScreen,
     {ScrollDown(), DragRow(9, 0)},
     "257 "
     "0f0508040d020a0107|040609050703010208|"
     "0900030b0c0e06ffffffffffffffffffffffffffffff 'Andy Zelberg*'"},
    {"GameOrderTwoBatters",
     kGameBattingOrderScreen,
     {ClickRow(0), ClickRow(1)},
     "257 "
     "050f08040d02090107|060409050703010208|"
     "0a00030b0c0e06ffffffffffffffffffffffffffffff 'Pat Delett*'"},
    {"GameOrderBenchDragged",
     kGameBattingOrderScreen,
     {DragRow(10, 2)},
     "257 "
     "0f0508040d02090107|040609050703010208|"
     "0a00030b0c0e06ffffffffffffffffffffffffffffff 'R. Pariwell*'"},
    {"GameOrderFirstBenchWithScrolled",
     kGameBattingOrderScreen,
     {ClickRow(9), ClickRow(11)},
     "257 "
     "0f0508040d02090107|040609050703010208|"
     "03000a0b0c0e06ffffffffffffffffffffffffffffff 'R. Pariwell*'"},
    {"GameOrderScrolledToScrolledRefused",
     kGameBattingOrderScreen,
     {ClickRow(10), ClickRow(11), ClickRow(3)},
     "257 "
     "0f0508040d02090107|040609050703010208|"
     "0a00030b0c0e06ffffffffffffffffffffffffffffff 'R. Pariwell*'"},
    {"GameOrderDropOffTheRowsKeepsTheSource",
     kGameBattingOrderScreen,
     {DragRow(0, 21), ClickRow(3)},
     "257 "
     "0405080f0d02090107|050609040703010208|"
     "0a00030b0c0e06ffffffffffffffffffffffffffffff 'Sam Baliwell*'"},
    {"GameDefenseSelectionKeptByScroll",
     kGameDefenseScreen,
     {ClickRow(9), ScrollDown(), ClickRow(0)},
     "257 "
     "0f0508040d020a0107|040609050703010208|"
     "0900030b0c0e06ffffffffffffffffffffffffffffff 'Andy Zelberg*'"},
    {"DefenseSelectionDroppedByScroll",
     kStartingDefenseScreen,
     {ClickRow(kDefenseFirstBenchRow), ScrollDown(), ClickRow(0)},
     "50 "
     "0304050602070901ff0405060703080102000f0a0c0d0e0b08|"
     "0603050209070104ff0704060301080205000f0a080c0d0b0e|"
     "0304050806020709010405060907030801020f0a0c0d0e0bff|"
     "0e06030502090701040907040603010802050f0a080c0d0bff|"
     "1110171412131518191affffffffffffffffffffff16 'Eugene Radins*'"},
    {"GameOrderScrolledThenDragged",
     kGameBattingOrderScreen,
     {ScrollDown(), DragRow(10, 9)},
     "257 "
     "0f0508040d02090107|040609050703010208|"
     "000a030b0c0e06ffffffffffffffffffffffffffffff 'R. Pariwell*'"},
};

// The case name becomes part of the test name, so it must be unique in the table and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(EachList, LineupListsTest, ::testing::ValuesIn(kCases),
                         [](const auto &info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vexo::testing
