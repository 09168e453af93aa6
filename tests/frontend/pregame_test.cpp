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
#include "screens/installed_program.h"
#include "support/exhibition_game.h"
#include "support/scoped_screen.h"

namespace vexo::testing {
namespace {

constexpr uint8_t kF8 = 0x77;

class PreGameTest : public LoadedUniverseTest {
 protected:
  void SetUp() override {
    LoadedUniverseTest::SetUp();
    ResetMenus();
    ResetScreenRunner();
    program_.emplace(ui_);
    SelectMenuBar(kNormalBar);
    CurrentSystemRecord->handOverCode = kHandOverMainLoop;
  }
  void TearDown() override {
    if (CurrentGame != nullptr) FreeGameRecord();
    program_.reset();
    LoadedUniverseTest::TearDown();
  }

  void Click(uint32_t poll, int x, int y) { Script().At(poll).MoveTo(x, y).LeftDown().At(poll + 2).LeftUp(); }
  ScriptedBackend& Script() { return platform_.backend; }

  ScriptedPlatform platform_;
  std::optional<InstalledProgram> program_;
};

TEST_F(PreGameTest, DefenseExchangeSwapsTwoFieldersPositionsInTheGame) {
  StartExhibitionGame();
  const GameRecord before = *CurrentGame;
  Click(20, 280, 456);  // SET BATTERS: the defense screen of the home side
  Click(60, 200, 100);  // catcher row
  Click(80, 200, 156);  // shortstop row
  Click(100, 54, 456);  // DONE
  Click(140, 95, 456);  // PLAY BALL
  EXPECT_EQ(RunScreen(kLineupExchangeScreen), 257u);
  int catcherSlot = -1, shortstopSlot = -1;
  for (int slot = 0; slot < 9; ++slot) {
    if (before.orderPosition[1][slot] == 1) catcherSlot = slot;
    if (before.orderPosition[1][slot] == 5) shortstopSlot = slot;
  }
  ASSERT_GE(catcherSlot, 0);
  ASSERT_GE(shortstopSlot, 0);
  EXPECT_EQ(CurrentGame->orderPosition[1][catcherSlot], 5);
  EXPECT_EQ(CurrentGame->orderPosition[1][shortstopSlot], 1);
  for (int slot = 0; slot < 9; ++slot) EXPECT_EQ(CurrentGame->battingOrder[1][slot], before.battingOrder[1][slot]);
  EXPECT_EQ(std::memcmp(CurrentGame->orderPosition[0], before.orderPosition[0], 9), 0);
}

TEST_F(PreGameTest, BattingOrderExchangeSwapsPlayersWithTheirPositions) {
  StartExhibitionGame();
  const GameRecord before = *CurrentGame;
  Click(20, 280, 456);   // SET BATTERS
  Click(60, 168, 456);   // BATTING ORDER
  Click(100, 200, 100);  // first batter
  Click(120, 200, 114);  // second batter
  Click(140, 168, 456);  // STARTING DEFENSE
  Click(180, 54, 456);   // DONE on the defense screen
  Click(220, 95, 456);   // PLAY BALL
  EXPECT_EQ(RunScreen(kLineupExchangeScreen), 257u);
  EXPECT_EQ(CurrentGame->battingOrder[1][0], before.battingOrder[1][1]);
  EXPECT_EQ(CurrentGame->battingOrder[1][1], before.battingOrder[1][0]);
  EXPECT_EQ(CurrentGame->orderPosition[1][0], before.orderPosition[1][1]);
  EXPECT_EQ(CurrentGame->orderPosition[1][1], before.orderPosition[1][0]);
}

TEST_F(PreGameTest, RestoreUndoesTheChangesOfTheDefenseScreen) {
  StartExhibitionGame();
  const GameRecord before = *CurrentGame;
  Click(20, 280, 456);
  Click(60, 200, 100);
  Click(80, 200, 156);
  Click(100, 535, 456);  // RESTORE
  Click(140, 54, 456);   // DONE
  Click(180, 95, 456);
  EXPECT_EQ(RunScreen(kLineupExchangeScreen), 257u);
  EXPECT_EQ(std::memcmp(CurrentGame->orderPosition, before.orderPosition, sizeof before.orderPosition), 0);
}

TEST_F(PreGameTest, PitchingScreenMakesARotationPitcherTheCurrentPitcher) {
  StartExhibitionGame();
  const uint8_t second = CurrentGame->state.starterList[1][1];
  // A resting pitcher could neither come in nor be replaced.
  GameHomeTeam->playingBlock().players[second].daysOut = 0;
  GameHomeTeam->playingBlock().players[CurrentGame->state.currentPitcher[1]].daysOut = 0;
  Click(20, 465, 456);  // SET PITCHERS
  Click(60, 200, 166);  // rotation place 2
  Click(80, 200, 123);  // current pitcher
  Click(100, 170, 456); // DONE
  Click(140, 95, 456);
  EXPECT_EQ(RunScreen(kLineupExchangeScreen), 257u);
  EXPECT_EQ(CurrentGame->state.currentPitcher[1], second);
}

TEST_F(PreGameTest, ARestingPitcherCannotBecomeTheCurrentPitcher) {
  StartExhibitionGame();
  const uint8_t current = CurrentGame->state.currentPitcher[1];
  GameHomeTeam->playingBlock().players[CurrentGame->state.starterList[1][1]].daysOut = 3;
  GameHomeTeam->playingBlock().players[current].daysOut = 0;
  Click(20, 465, 456);
  Click(60, 200, 166);
  Click(80, 200, 123);
  Click(100, 170, 456);
  Click(140, 95, 456);
  EXPECT_EQ(RunScreen(kLineupExchangeScreen), 257u);
  EXPECT_EQ(CurrentGame->state.currentPitcher[1], current);
}

TEST_F(PreGameTest, F8OnTheLineupExchangeOpensTheHeadToHeadScreen) {
  StartExhibitionGame();
  static int headToHeadBuilds = 0;
  static ScreenDescriptor counting;
  static InitHandler realInit;
  headToHeadBuilds = 0;
  counting = *FindScreen(kHeadToHeadScreen);
  realInit = counting.init;
  counting.init = [] {
    ++headToHeadBuilds;
    realInit();
  };
  ScopedScreen standIn(kHeadToHeadScreen, &counting);
  Script().At(20).Key(kF8);
  Click(60, 140, 456);  // DONE on the head-to-head screen
  Click(100, 95, 456);  // PLAY BALL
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
  Click(40, 465, 456);       // SET PITCHERS
  Script().At(80).Key(kF6);  // the pitching screen: the other side
  Click(100, 170, 456);      // DONE
  Click(140, 95, 456);       // PLAY BALL
  EXPECT_EQ(RunScreen(kLineupExchangeScreen), 257u);
  EXPECT_EQ(WorkingTeamSide(), 1 - before);
}

TEST_F(PreGameTest, ScheduledGameNotWrittenRestoresRotationOffsetsAndReturns257) {
  std::filesystem::create_directory("game.40");  // the file cannot be written
  ScheduleEntry entry{};
  entry.visitor = 10;
  entry.home = 11;
  CachedTeam(10)->header.nextStarter = 2;
  CachedTeam(11)->header.nextStarter = 3;
  Click(20, 195, 456);  // Done on page 130
  Click(60, 95, 456);   // PLAY BALL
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
  Click(20, 195, 456);
  Click(60, 95, 456);
  EXPECT_EQ(HandOverScheduledGame(entry, 1), 257u);
  EXPECT_EQ(CurrentSystemRecord->handOverCode, kHandOverPlayAction);
  std::vector<uint8_t> game = ReadBytes("game.40");
  ASSERT_EQ(game.size(), kGameRecordSize);
  EXPECT_EQ(game[20858], 1);
  EXPECT_EQ(game[20840], 1);
  EXPECT_EQ(game[20851], 10);
  EXPECT_EQ(game[20852], 11);
}

TEST_F(PreGameTest, ScheduledGameOfAMissingTeamIsNotSetUp) {
  ScheduleEntry entry{};
  entry.visitor = 29;  // no such team in the stock universe
  entry.home = 11;
  EXPECT_EQ(HandOverScheduledGame(entry, 0), 257u);
  EXPECT_EQ(CurrentGame, nullptr);
  EXPECT_EQ(CurrentSystemRecord->handOverCode, kHandOverMainLoop);
}

TEST_F(PreGameTest, ExhibitionNotWrittenReturnsToTheMainMenu) {
  std::filesystem::create_directory("game.40");
  Click(20, 177, 124);
  Click(40, 177, 138);
  Click(80, 195, 456);
  Click(120, 95, 456);
  EXPECT_EQ(HandOverExhibitionGame(), 0x4000u);
  EXPECT_EQ(CurrentSystemRecord->handOverCode, kHandOverMainLoop);
}

TEST_F(PreGameTest, LeavingAnOptionPageStoresTheOptions) {
  StartExhibitionGame();
  CurrentGame->state.controlSettings[1] = 0;
  CurrentSystemRecord->gameOptions31[1] = 0;
  Click(20, 446, 145);  // home control mode 1 on page 130
  Click(60, 195, 456);  // Done
  EXPECT_EQ(RunGameOptionPages(), 256u);
  EXPECT_EQ(CurrentGame->state.controlSettings[1], 1);
  EXPECT_EQ(CurrentSystemRecord->gameOptions31[1], 1);
}

TEST_F(PreGameTest, TabsAndSelectStadiumKeepTheSetUpGoing) {
  StartExhibitionGame();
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
  Click(20, 395, 456);  // Select Stadium
  Click(40, 320, 457);  // its DONE: page 130 is built again
  Click(60, 10 + 50, 296 + 20);  // tab 5: the view page
  Click(100, 229 + 5, 168 + 5);  // view choice 3
  Click(140, 200, 456);  // Done
  EXPECT_EQ(RunGameOptionPages(), 256u);
  EXPECT_EQ(pageBuilds[0], 2);
  EXPECT_EQ(pageBuilds[5], 1);
  EXPECT_EQ(CurrentGame->state.viewChoice, 3);
  EXPECT_EQ(CurrentSystemRecord->gameOption109, 3);
}

TEST_F(PreGameTest, ControlPageClearsADeviceBothSidesHoldAndRefusesAMissingJoystick) {
  StartExhibitionGame();
  CurrentGame->state.controlSettings[2] = 1;  // both sides on the first joystick, remembered from before
  CurrentGame->state.controlSettings[3] = 1;
  CurrentSystemRecord->joystick1Present = 1;
  CurrentSystemRecord->joystick2Present = 0;
  Click(20, 446, 256);  // home device 2: the second joystick is missing
  Click(60, 226, 231);  // visiting device 1
  Click(100, 446, 231); // home device 1: the visitors hold it
  Click(140, 195, 456);
  EXPECT_EQ(RunGameOptionPages(), 256u);
  EXPECT_EQ(CurrentGame->state.controlSettings[2], 1);
  EXPECT_EQ(CurrentGame->state.controlSettings[3], 0);
  EXPECT_EQ(CurrentSystemRecord->gameOptions31[2], 1);
  EXPECT_EQ(CurrentSystemRecord->gameOptions31[3], 0);
}

TEST_F(PreGameTest, SoundOffKeepsTheAudioLevelsAtZero) {
  StartExhibitionGame();
  SoundEnabled = 0;
  CurrentGame->state.soundLevels[0] = 60;
  CurrentGame->state.soundLevels[2] = 70;
  Click(20, 90, 162 + 15);  // tab 2: the audio page
  Click(60, 200, 456);      // Done
  EXPECT_EQ(RunGameOptionPages(), 256u);
  EXPECT_EQ(CurrentGame->state.soundLevels[0], 0);
  EXPECT_EQ(CurrentSystemRecord->gameOptions20[2], 0);
  EXPECT_EQ(CurrentSystemRecord->gameOptions138[0], 0);
}

// The next game starts from the last choices: each option byte of the game record lands
// at its place in "system.40", the injuries switch excepted.
TEST_F(PreGameTest, StoredOptionsLandAtTheirPlacesInTheSystemRecord) {
  static constexpr uint16_t kGameToSystem[][2] = {
      {20840, 108}, {20856, 132}, {20911, 15},  {21141, 30},  {21142, 17},  {21144, 19},  {21145, 20},
      {21146, 21},  {21147, 22},  {21148, 23},  {21149, 138}, {21150, 25},  {21151, 24},  {21152, 27},
      {21153, 28},  {21154, 29},  {21155, 37},  {21157, 109}, {21158, 31},  {21159, 32},  {21160, 33},
      {21161, 34},  {21162, 35},  {21163, 36},  {22845, 133}, {22846, 134}, {22847, 135}, {22848, 136},
      {22849, 137}};
  StartExhibitionGame();
  auto* game = reinterpret_cast<uint8_t*>(CurrentGame);
  auto* system = reinterpret_cast<uint8_t*>(CurrentSystemRecord);
  std::memset(system, 0xEE, sizeof(SystemRecord));
  for (const auto& [from, to] : kGameToSystem) game[from] = static_cast<uint8_t>(from % 200 + 1);
  game[21143] = 9;  // injuries
  StoreGameOptionDefaults();
  for (const auto& [from, to] : kGameToSystem) EXPECT_EQ(system[to], from % 200 + 1) << from << " to " << to;
  EXPECT_EQ(system[18], 0xEE) << "the injuries switch stays";
  for (int k = 139; k < 142; ++k) EXPECT_EQ(system[k], 0) << k;
}

}  // namespace
}  // namespace vexo::testing
