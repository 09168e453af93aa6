// The pre-game road on the scripted platform with the stock universe loaded: option
// pages, line-up exchange, the defense and pitching screens, head-to-head, and the
// hand-over rules when "game.40" cannot be written.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "data/universe_fixture.h"
#include "frontend/frontend_fixture.h"
#include "main/data/team_cache.h"
#include "main/data/universe_files.h"
#include "main/frontend/game_options.h"
#include "main/frontend/handover.h"
#include "main/frontend/pregame.h"
#include "main/frontend/session.h"
#include "main/platform/scripted_backend.h"
#include "main/platform/sound.h"
#include "main/sim/game_record.h"
#include "main/sim/game_setup.h"
#include "main/ui/menus.h"
#include "main/ui/screen_runner.h"
#include "screens/click_control.h"
#include "screens/installed_program.h"
#include "screens/program_controls.h"
#include "support/exhibition_game.h"
#include "support/scoped_screen.h"

namespace vexo::testing {
namespace {

// The virtual-key code of F8: VK_F1 is 0x70, and F8 comes seven keys later.
constexpr uint8_t kF8 = 0x77;

// The controls of the pre-game screens that the tests click.
constexpr ScreenControl kSetBatters{kLineupExchangeScreen, 21};
constexpr ScreenControl kSetPitchers{kLineupExchangeScreen, 22};
// The defense screen's rows 0..8 hold the positions in order (catcher, first base, ...).
constexpr ScreenControl kCatcherRow{kGameDefenseScreen, 0};
constexpr ScreenControl kShortstopRow{kGameDefenseScreen, 4};
constexpr ScreenControl kDefenseBattingOrder{kGameDefenseScreen, 17};
constexpr ScreenControl kDefenseRestore{kGameDefenseScreen, 19};
constexpr ScreenControl kDefenseDone{kGameDefenseScreen, 20};
// Places count from 0 here, so BattingOrderRow(0) is the leadoff batter.
constexpr ScreenControl BattingOrderRow(uint32_t place) { return {kGameBattingOrderScreen, place}; }
constexpr ScreenControl kBattingOrderStartingDefense{kGameBattingOrderScreen, 17};
// The pitching screen's first row is the current pitcher, the next five the rotation.
constexpr ScreenControl kCurrentPitcherRow{kGamePitchersScreen, 0};
// Places count from 1 here, because row 0 is the current pitcher. RotationRow(2) is therefore
// entry 1 of the starter list.
constexpr ScreenControl RotationRow(uint32_t place) { return {kGamePitchersScreen, place}; }
constexpr ScreenControl kPitchersDone{kGamePitchersScreen, 17};
constexpr ScreenControl kHeadToHeadDone{kHeadToHeadScreen, 18};
constexpr ScreenControl kStadiumSelectionDone{kStadiumSelectionScreen, 34};
// The option pages: seven tabs on every page, then each page's own controls.
constexpr ScreenControl OptionTab(uint32_t tab) { return {kFirstOptionPage, tab}; }
constexpr ScreenControl HomeControlMode(uint32_t mode) { return {kControlOptionsScreen, 10 + mode}; }
// The visiting devices start at control 13 and the home devices at 17, so a device number has to
// stay within 0 to 3. VisitingDevice(4) would already be the home side's first device.
constexpr ScreenControl VisitingDevice(uint32_t device) { return {kControlOptionsScreen, 13 + device}; }
constexpr ScreenControl HomeDevice(uint32_t device) { return {kControlOptionsScreen, 17 + device}; }
constexpr uint32_t kAudioTab = 2, kViewTab = 5;
constexpr uint32_t kPlayerControl = 1, kFirstJoystick = 1, kSecondJoystick = 2;
constexpr ScreenControl kAudioPageDone{kAudioOptionsScreen, 7};
constexpr ScreenControl kHighAboveTheInfieldView{kViewOptionsScreen, 9};
constexpr ScreenControl kViewPageDone{kViewOptionsScreen, 11};

// Adds the scripted platform, the menus and the installed program to the loaded universe. A test
// first scripts its clicks by poll number and then runs a screen, which uses them up as it polls.
// The polls between clicks leave time for the next screen to open.
class PreGameTest : public LoadedUniverseTest {
 protected:
  void SetUp() override {
    // The base comes first because it creates the system record that is written at the end of this
    // function.
    LoadedUniverseTest::SetUp();
    ResetMenus();
    ResetScreenRunner();
    program_.emplace(ui_);
    SelectMenuBar(kNormalBar);
    // A known starting code, so that a test can tell a completed hand-over, which changes it, from
    // one that was given up.
    CurrentSystemRecord->handOverCode = kHandOverMainLoop;
  }
  void TearDown() override {
    // Some tests end without a game record, so it is freed only if there is one. The game and the
    // program go before the universe and the system record, which the base releases.
    if (CurrentGame != nullptr) FreeGameRecord();
    program_.reset();
    LoadedUniverseTest::TearDown();
  }

  void Click(uint32_t poll, ScreenControl control) { ClickControl(Script(), poll, control); }
  ScriptedBackend& Script() { return platform_.backend; }

  ScriptedPlatform platform_;
  std::optional<InstalledProgram> program_;
};

TEST_F(PreGameTest, DefenseExchangeSwapsTwoFieldersPositionsInTheGame) {
  StartExhibitionGame();
  // A full copy taken before the screens run, since they change the game record in place.
  const GameRecord before = *CurrentGame;
  Click(20, kSetBatters);  // the defense screen of the home side
  Click(60, kCatcherRow);
  Click(80, kShortstopRow);
  Click(100, kDefenseDone);
  Click(140, kLineupPlayBall);
  EXPECT_EQ(RunScreen(kLineupExchangeScreen), 257u);
  int catcherSlot = -1, shortstopSlot = -1;
  for (int slot = 0; slot < 9; ++slot) {
    // Positions are numbered from 1 while the screen's rows count from 0: row 0, the catcher, is
    // position 1 and row 4, the shortstop, is position 5. Index 1 of the outer array is the home
    // side.
    if (before.orderPosition[1][slot] == 1) catcherSlot = slot;
    if (before.orderPosition[1][slot] == 5) shortstopSlot = slot;
  }
  ASSERT_GE(catcherSlot, 0);
  ASSERT_GE(shortstopSlot, 0);
  EXPECT_EQ(CurrentGame->orderPosition[1][catcherSlot], 5);
  EXPECT_EQ(CurrentGame->orderPosition[1][shortstopSlot], 1);
  // Only the positions trade places. The players keep their batting slots, and the visitors'
  // positions must not change at all.
  for (int slot = 0; slot < 9; ++slot) EXPECT_EQ(CurrentGame->battingOrder[1][slot], before.battingOrder[1][slot]);
  EXPECT_EQ(std::memcmp(CurrentGame->orderPosition[0], before.orderPosition[0], 9), 0);
}

TEST_F(PreGameTest, BattingOrderExchangeSwapsPlayersWithTheirPositions) {
  StartExhibitionGame();
  const GameRecord before = *CurrentGame;
  Click(20, kSetBatters);
  Click(60, kDefenseBattingOrder);
  Click(100, BattingOrderRow(0));
  Click(120, BattingOrderRow(1));
  // The batting order was opened from the defense screen and leads back there, so the defense
  // screen still has to be closed before Play Ball can be clicked on the exchange.
  Click(140, kBattingOrderStartingDefense);
  Click(180, kDefenseDone);
  Click(220, kLineupPlayBall);
  EXPECT_EQ(RunScreen(kLineupExchangeScreen), 257u);
  EXPECT_EQ(CurrentGame->battingOrder[1][0], before.battingOrder[1][1]);
  EXPECT_EQ(CurrentGame->battingOrder[1][1], before.battingOrder[1][0]);
  // Each player takes his position along to the new slot. If just the batting order were swapped,
  // the two men would also exchange places in the field.
  EXPECT_EQ(CurrentGame->orderPosition[1][0], before.orderPosition[1][1]);
  EXPECT_EQ(CurrentGame->orderPosition[1][1], before.orderPosition[1][0]);
}

TEST_F(PreGameTest, RestoreUndoesTheChangesOfTheDefenseScreen) {
  StartExhibitionGame();
  const GameRecord before = *CurrentGame;
  Click(20, kSetBatters);
  Click(60, kCatcherRow);
  Click(80, kShortstopRow);
  Click(100, kDefenseRestore);
  Click(140, kDefenseDone);
  Click(180, kLineupPlayBall);
  EXPECT_EQ(RunScreen(kLineupExchangeScreen), 257u);
  // The comparison covers both sides' positions, so it would also catch a restore that wrote to
  // the visitors.
  EXPECT_EQ(std::memcmp(CurrentGame->orderPosition, before.orderPosition, sizeof before.orderPosition), 0);
}

TEST_F(PreGameTest, PitchingScreenMakesARotationPitcherTheCurrentPitcher) {
  StartExhibitionGame();
  // Entry 1 of the home side's starter list is the second man of the rotation, shown on row 2. The
  // exchange takes two clicks: his row first, then the row of the current pitcher.
  const uint8_t second = CurrentGame->state.starterList[1][1];
  // A resting pitcher could neither come in nor be replaced.
  GameHomeTeam->playingBlock().players[second].daysOut = 0;
  GameHomeTeam->playingBlock().players[CurrentGame->state.currentPitcher[1]].daysOut = 0;
  Click(20, kSetPitchers);
  Click(60, RotationRow(2));
  Click(80, kCurrentPitcherRow);
  Click(100, kPitchersDone);
  Click(140, kLineupPlayBall);
  EXPECT_EQ(RunScreen(kLineupExchangeScreen), 257u);
  EXPECT_EQ(CurrentGame->state.currentPitcher[1], second);
}

TEST_F(PreGameTest, ARestingPitcherCannotBecomeTheCurrentPitcher) {
  StartExhibitionGame();
  const uint8_t current = CurrentGame->state.currentPitcher[1];
  GameHomeTeam->playingBlock().players[CurrentGame->state.starterList[1][1]].daysOut = 3;
  // The current pitcher is made available, so the refusal can come only from the three days that
  // the other man still has to rest. The clicks are the same as in the test before.
  GameHomeTeam->playingBlock().players[current].daysOut = 0;
  Click(20, kSetPitchers);
  Click(60, RotationRow(2));
  Click(80, kCurrentPitcherRow);
  Click(100, kPitchersDone);
  Click(140, kLineupPlayBall);
  EXPECT_EQ(RunScreen(kLineupExchangeScreen), 257u);
  EXPECT_EQ(CurrentGame->state.currentPitcher[1], current);
}

TEST_F(PreGameTest, F8OnTheLineupExchangeOpensTheHeadToHeadScreen) {
  StartExhibitionGame();
  // The replacement init handler is a plain function pointer, so its lambda cannot capture locals
  // and the counter and the real handler have to be static. The count is set to zero again below
  // because statics outlive one run of the test.
  static int headToHeadBuilds = 0;
  static ScreenDescriptor counting;
  static InitHandler realInit;
  headToHeadBuilds = 0;
  counting = *FindScreen(kHeadToHeadScreen);
  realInit = counting.init;
  counting.init = [] {
    // The real handler still runs after the count, so the screen is built as usual and its Done
    // control can be clicked.
    ++headToHeadBuilds;
    realInit();
  };
  ScopedScreen standIn(kHeadToHeadScreen, &counting);
  Script().At(20).Key(kF8);
  Click(60, kHeadToHeadDone);
  Click(100, kLineupPlayBall);
  EXPECT_EQ(RunScreen(kLineupExchangeScreen), 257u);
  EXPECT_EQ(headToHeadBuilds, 1);
}

// F6 (team change) shows the other side's staff on the pitching screen; the line-up
// exchange shows both teams and has no use for it.
TEST_F(PreGameTest, TeamChangeKeyTurnsThePitchingScreenToTheOtherSideOnly) {
  constexpr uint8_t kF6 = VK_F1 + 5;
  StartExhibitionGame();
  const int before = WorkingTeamSide();
  Script().At(20).Key(kF6);  // the exchange: nothing
  Click(40, kSetPitchers);
  Script().At(80).Key(kF6);  // the pitching screen: the other side
  Click(100, kPitchersDone);
  Click(140, kLineupPlayBall);
  EXPECT_EQ(RunScreen(kLineupExchangeScreen), 257u);
  // The sides are 0 and 1, so 1 - before is the other one. If the exchange had also acted on the
  // key, the two presses would cancel out and the side would be the same as before.
  EXPECT_EQ(WorkingTeamSide(), 1 - before);
}

TEST_F(PreGameTest, ScheduledGameNotWrittenRestoresRotationOffsetsAndReturns257) {
  // A directory with the file's name makes opening it for writing fail.
  std::filesystem::create_directory("game.40");  // the file cannot be written
  ScheduleEntry entry{};
  entry.visitor = 10;
  entry.home = 11;
  // The two offsets differ, so restoring one team's value to the other would show.
  CachedTeam(10)->header.nextStarter = 2;
  CachedTeam(11)->header.nextStarter = 3;
  Click(20, kOptionPagesDone);
  Click(60, kLineupPlayBall);
  EXPECT_EQ(HandOverScheduledGame(entry, 0), 257u);
  EXPECT_EQ(CurrentSystemRecord->handOverCode, kHandOverMainLoop);
  EXPECT_EQ(CachedTeam(10)->header.nextStarter, 2);
  EXPECT_EQ(CachedTeam(11)->header.nextStarter, 3);
  ASSERT_EQ(ui_.calls.size(), 1u);
  EXPECT_EQ(ui_.calls[0].lines[0], "THE GAME FILE COULD NOT BE WRITTEN.");
}

TEST_F(PreGameTest, ScheduledGamePlayedWritesTheGameAndSetsCodeThree) {
  ScheduleEntry entry{};
  entry.visitor = 10;
  entry.home = 11;
  entry.flags = 1;  // a night game
  // The option pages come first and the line-up exchange after them, so both have to be closed
  // before the game is written.
  Click(20, kOptionPagesDone);
  Click(60, kLineupPlayBall);
  EXPECT_EQ(HandOverScheduledGame(entry, 1), 257u);
  // The return value is 257 here as well as when the file could not be written. The hand-over code
  // is what tells the caller that a game is waiting.
  EXPECT_EQ(CurrentSystemRecord->handOverCode, kHandOverPlayAction);
  std::vector<uint8_t> game = ReadBytes("game.40");
  ASSERT_EQ(game.size(), kGameRecordSize);
  EXPECT_EQ(game[20858], 1);
  EXPECT_EQ(game[20840], 1);
  // These two bytes of the file are the visiting and the home team code, taken from the schedule
  // entry.
  EXPECT_EQ(game[20851], 10);
  EXPECT_EQ(game[20852], 11);
}

TEST_F(PreGameTest, ScheduledGameOfAMissingTeamIsNotSetUp) {
  ScheduleEntry entry{};
  entry.visitor = 29;  // no such team in the stock universe
  entry.home = 11;
  // No click is scripted, because the call has to return before it opens a screen. It leaves no
  // game record behind and the hand-over code unchanged.
  EXPECT_EQ(HandOverScheduledGame(entry, 0), 257u);
  EXPECT_EQ(CurrentGame, nullptr);
  EXPECT_EQ(CurrentSystemRecord->handOverCode, kHandOverMainLoop);
}

TEST_F(PreGameTest, ExhibitionNotWrittenReturnsToTheMainMenu) {
  std::filesystem::create_directory("game.40");
  // An exhibition has no schedule entry, so the two teams are chosen by clicks before the option
  // pages open.
  Click(20, ChooserTeam(0));
  Click(40, ChooserTeam(1));
  Click(80, kOptionPagesDone);
  Click(120, kLineupPlayBall);
  EXPECT_EQ(HandOverExhibitionGame(), 0x4000u);
  EXPECT_EQ(CurrentSystemRecord->handOverCode, kHandOverMainLoop);
}

TEST_F(PreGameTest, LeavingAnOptionPageStoresTheOptions) {
  StartExhibitionGame();
  // Both places start at 0, so the 1 found in each afterwards must come from the click. Index 1 is
  // the home side's control mode.
  CurrentGame->state.controlSettings[1] = 0;
  CurrentSystemRecord->gameOptions31[1] = 0;
  Click(20, HomeControlMode(kPlayerControl));
  Click(60, kOptionPagesDone);
  EXPECT_EQ(RunGameOptionPages(), 256u);
  EXPECT_EQ(CurrentGame->state.controlSettings[1], 1);
  EXPECT_EQ(CurrentSystemRecord->gameOptions31[1], 1);
}

TEST_F(PreGameTest, TabsAndSelectStadiumKeepTheSetUpGoing) {
  StartExhibitionGame();
  // Static for the same reason as in the head-to-head test: the handlers are lambdas without
  // captures. The same limit is why each counted page needs its own lambda with its index written
  // out.
  static int pageBuilds[7] = {};
  static ScreenDescriptor counting[7];
  static InitHandler realInit[7];
  std::vector<std::unique_ptr<ScopedScreen>> standIns;
  for (int page = 0; page < 7; ++page) {
    pageBuilds[page] = 0;
    counting[page] = *FindScreen(kControlOptionsScreen + page);
    realInit[page] = counting[page].init;
    standIns.push_back(std::make_unique<ScopedScreen>(kControlOptionsScreen + page, &counting[page]));
  }
  counting[0].init = [] { ++pageBuilds[0]; realInit[0](); };
  counting[5].init = [] { ++pageBuilds[5]; realInit[5](); };
  Click(20, kOptionPagesSelectStadium);
  Click(40, kStadiumSelectionDone);  // page 130 is built again
  Click(60, OptionTab(kViewTab));
  Click(100, kHighAboveTheInfieldView);  // view choice 3
  Click(140, kViewPageDone);
  EXPECT_EQ(RunGameOptionPages(), 256u);
  // The control page is built once at the start and once more on the return from the stadium
  // selection. The view page is reached a single time, through its tab.
  EXPECT_EQ(pageBuilds[0], 2);
  EXPECT_EQ(pageBuilds[5], 1);
  // The view choice reaches the game record and the system record although the set-up ends on the
  // view page and not on the first page.
  EXPECT_EQ(CurrentGame->state.viewChoice, 3);
  EXPECT_EQ(CurrentSystemRecord->gameOption109, 3);
}

TEST_F(PreGameTest, ControlPageClearsADeviceBothSidesHoldAndRefusesAMissingJoystick) {
  StartExhibitionGame();
  // Index 2 is the visitors' device and index 3 the home side's. Starting from 1 and 1, the clash
  // is cleared, the absent second joystick is refused, the visitors take the first one and the
  // home side is refused it, which leaves 1 and 0.
  CurrentGame->state.controlSettings[2] = 1;  // both sides on the first joystick, remembered from before
  CurrentGame->state.controlSettings[3] = 1;
  CurrentSystemRecord->joystick1Present = 1;
  CurrentSystemRecord->joystick2Present = 0;
  Click(20, HomeDevice(kSecondJoystick));  // missing
  Click(60, VisitingDevice(kFirstJoystick));
  Click(100, HomeDevice(kFirstJoystick));  // the visitors hold it
  Click(140, kOptionPagesDone);
  EXPECT_EQ(RunGameOptionPages(), 256u);
  EXPECT_EQ(CurrentGame->state.controlSettings[2], 1);
  EXPECT_EQ(CurrentGame->state.controlSettings[3], 0);
  EXPECT_EQ(CurrentSystemRecord->gameOptions31[2], 1);
  EXPECT_EQ(CurrentSystemRecord->gameOptions31[3], 0);
}

TEST_F(PreGameTest, SoundOffKeepsTheAudioLevelsAtZero) {
  StartExhibitionGame();
  SoundEnabled = 0;
  // Levels other than 0, so the zeros below show that the page overwrote them and did not merely
  // leave them alone. The zeros are then stored as defaults in the system record.
  CurrentGame->state.soundLevels[0] = 60;
  CurrentGame->state.soundLevels[2] = 70;
  Click(20, OptionTab(kAudioTab));
  Click(60, kAudioPageDone);
  EXPECT_EQ(RunGameOptionPages(), 256u);
  EXPECT_EQ(CurrentGame->state.soundLevels[0], 0);
  EXPECT_EQ(CurrentSystemRecord->gameOptions20[2], 0);
  EXPECT_EQ(CurrentSystemRecord->gameOptions138[0], 0);
}

// The next game starts from the last choices: each option byte of the game record lands
// at its place in "system.40", the injuries switch excepted.
TEST_F(PreGameTest, StoredOptionsLandAtTheirPlacesInTheSystemRecord) {
  // Each pair is a byte offset in the game record and the offset in the system record where it is
  // stored. The order is not regular: 21150 goes to 25 but 21151 to 24, so the copy cannot be one
  // block.
  static constexpr uint16_t kGameToSystem[][2] = {
      {20840, 108}, {20856, 132}, {20911, 15},  {21141, 30},  {21142, 17},  {21144, 19},  {21145, 20},
      {21146, 21},  {21147, 22},  {21148, 23},  {21149, 138}, {21150, 25},  {21151, 24},  {21152, 27},
      {21153, 28},  {21154, 29},  {21155, 37},  {21157, 109}, {21158, 31},  {21159, 32},  {21160, 33},
      {21161, 34},  {21162, 35},  {21163, 36},  {22845, 133}, {22846, 134}, {22847, 135}, {22848, 136},
      {22849, 137}};
  StartExhibitionGame();
  auto* game = reinterpret_cast<uint8_t*>(CurrentGame);
  auto* system = reinterpret_cast<uint8_t*>(CurrentSystemRecord);
  // A fill value that none of the copied bytes can have, so a place that was not written stands
  // out.
  std::memset(system, 0xEE, sizeof(SystemRecord));
  // The result lies between 1 and 200, so it is neither 0 nor 0xEE (238). Offset 20840, for
  // example, gives 40 + 1 = 41. The listed offsets all give different values, so two swapped
  // places would be noticed.
  for (const auto& [from, to] : kGameToSystem) game[from] = static_cast<uint8_t>(from % 200 + 1);
  game[21143] = 9;  // injuries
  StoreGameOptionDefaults();
  for (const auto& [from, to] : kGameToSystem) EXPECT_EQ(system[to], from % 200 + 1) << from << " to " << to;
  EXPECT_EQ(system[18], 0xEE) << "the injuries switch stays";
  // The last three bytes of the record have no source in the game record; storing the options
  // clears them.
  for (int k = 139; k < 142; ++k) EXPECT_EQ(system[k], 0) << k;
}

}  // namespace
}  // namespace vexo::testing
