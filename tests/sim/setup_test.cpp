// The set-up of a game: staff, line-ups, benches, options and workload rules.
#include <gtest/gtest.h>

#include <cstring>

#include "main/data/random.h"
#include "main/sim/game_record.h"
#include "main/sim/game_setup.h"
#include "main/sim/game_situation.h"
#include "sim/sim_fixture.h"

namespace vexo::testing {
namespace {

class SetupTest : public SimTest {
 protected:
  GameState& State() { return CurrentGame->state; }
  PlayerRecord& HomeHistorical(int slot) { return home_->historicalBlock().players[slot]; }
};

TEST_F(SetupTest, ExhibitionClearsEveryDaysOutAndFillsTheGame) {
  NewGame(kExhibitionGame);
  // Every block is marked, since the clearing has to reach all of them and not just the one the
  // game plays from.
  for (PlayerBlock& block : home_->blocks) block.players[3].daysOut = 20;
  SeedRandom(1);
  FillGameRecord();
  for (const PlayerBlock& block : home_->blocks) EXPECT_EQ(block.players[3].daysOut, 0);
  const GameRecord& game = *CurrentGame;
  EXPECT_STREQ(State().homeTeamStem, "HOME");
  EXPECT_STREQ(State().universeName, "TESTU");
  EXPECT_EQ(State().gameDate.get(), 40);
  // The header leaves the ninth place at 255, so this slot can only come from the starter chosen
  // for this game.
  EXPECT_EQ(game.battingOrder[1][8], State().currentPitcher[1]);  // the pitcher bats ninth
  EXPECT_EQ(State().boxPosition[1][State().currentPitcher[1]], 0);
  // No batter has come up yet, so the place in the order is still 255.
  EXPECT_EQ(State().orderPlace[0], 255);
  EXPECT_EQ(State().starterList[1][5], 255);
  EXPECT_EQ(State().closer[1], kCloserSlot);
  EXPECT_EQ(game.playLog[17][17].runners[2], 255);
}

TEST_F(SetupTest, InjuredStarterIsReplacedFromTheBench) {
  NewGame(kRegularSeasonGame);
  // This is set after NewGame, which would otherwise overwrite it with the healthy original.
  HomeHistorical(1).daysOut = 5;  // the first baseman (slot 1 plays position 2)
  SeedRandom(1);
  FillGameRecord();
  const GameRecord& game = *CurrentGame;
  // The batting place of the first baseman is searched for because the line-up kind in use decides
  // the order.
  int place = 0;
  while (game.orderPosition[1][place] != kFirstBase) ++place;
  // The bench first baseman (slot 11) is natural there and beats the others.
  EXPECT_EQ(game.battingOrder[1][place], kFirstBench + 3);
  for (uint8_t slot : State().benchList[1]) EXPECT_NE(slot, kFirstBench + 3);
  EXPECT_EQ(State().playedFlags[1][kFirstBench + 3], 1);
}

TEST_F(SetupTest, ExpandedRostersBringRestedReservesToTheBench) {
  NewGame(kRegularSeasonGame);
  home_->header.reserves[0] = 30;
  // Eight bytes copy the seven letters and the closing zero.
  std::memcpy(home_->historicalBlock().players[30].lastName, "Reserve", 8);
  home_->historicalBlock().players[30].position1 = kLeftField;
  SeedRandom(1);
  FillGameRecord();
  for (uint8_t slot : State().benchList[1]) EXPECT_NE(slot, 30);  // not expanded, nobody out

  universe_->currentDay.set(160);
  NewGame(kRegularSeasonGame);
  // NewGame has restored the original team, so the reserve must be entered again before the second
  // set-up.
  home_->header.reserves[0] = 30;
  std::memcpy(home_->historicalBlock().players[30].lastName, "Reserve", 8);
  home_->historicalBlock().players[30].position1 = kLeftField;
  SeedRandom(1);
  FillGameRecord();
  bool onBench = false;
  for (uint8_t slot : State().benchList[1]) onBench |= slot == 30;
  EXPECT_TRUE(onBench);
}

TEST_F(SetupTest, MonthAvailabilityCountsOnlyInSituationalRegularSeasonGames) {
  NewGame(kRegularSeasonGame);
  PlayerRecord p{};
  p.battedBallData = 1;
  p.availability = 2;  // May only
  State().gameDate.set(10);  // April
  universe_->situationalMode = 1;
  EXPECT_FALSE(IsAvailableThisMonth(p));
  State().gameDate.set(40);
  EXPECT_TRUE(IsAvailableThisMonth(p));
  // The mask has one bit a month from April upward: 1 is April and 2 is May. An April player
  // passes on day 130 by the August rule but is refused on day 160.
  p.availability = 1;
  State().gameDate.set(130);  // August accepts any of April..July
  EXPECT_TRUE(IsAvailableThisMonth(p));
  State().gameDate.set(160);
  EXPECT_FALSE(IsAvailableThisMonth(p));
  // The date is still the refused one, so passing now shows that the mask is ignored outside
  // situational mode, and below in an exhibition.
  universe_->situationalMode = 0;
  EXPECT_TRUE(IsAvailableThisMonth(p));
  universe_->situationalMode = 1;
  State().gameKind = kExhibitionGame;
  EXPECT_TRUE(IsAvailableThisMonth(p));
}

TEST_F(SetupTest, OverusedPlayersRestTwoToFourteenDaysOnlyWithInjuriesOn) {
  NewGame(kRegularSeasonGame);
  // Every batter has played far beyond his pace this season.
  for (int slot = 0; slot < 14; ++slot) home_->seasonBlock().players[slot].atBats.words[1].set(3000);
  universe_->currentDay.set(100);
  // The overuse is the same in both halves of the test; only this switch differs.
  system_->injuriesOn = 0;
  SeedRandom(9);
  RestOverusedPlayers(*home_);
  for (int slot = 0; slot < 14; ++slot) EXPECT_EQ(home_->playingBlock().players[slot].daysOut, 0);

  system_->injuriesOn = 1;
  int rested = 0;
  // Resting is random and one seed might rest nobody, so nineteen are tried. The days are cleared
  // each time so that no rest is counted twice.
  for (uint32_t seed = 1; seed < 20; ++seed) {
    for (PlayerRecord& p : home_->playingBlock().players) p.daysOut = 0;
    SeedRandom(seed);
    RestOverusedPlayers(*home_);
    for (int slot = 0; slot < 14; ++slot) {
      const int days = home_->playingBlock().players[slot].daysOut;
      if (days == 0) continue;
      ++rested;
      EXPECT_GE(days, 2);
      EXPECT_LE(days, 14);
    }
  }
  // Without this the range checks above could pass by never running.
  EXPECT_GT(rested, 0);
}

TEST_F(SetupTest, OveruseWearAddsOutsToAPlayerAheadOfHisSeason) {
  NewGame(kRegularSeasonGame);
  PlayerRecord& batter = home_->playingBlock().players[0];
  const uint32_t atBats = batter.atBats.get(2);
  // 5000 at-bats this season is far ahead of the 500 on his record. His total grows to 504, while
  // slot 1, with an empty season, stays as it was.
  home_->seasonBlock().players[0].atBats.words[0].set(5000);
  SeedRandom(3);
  ApplyOveruseWear(*home_);
  EXPECT_EQ(batter.atBats.get(2), atBats + 4);  // two at-bats against each hand
  EXPECT_EQ(home_->playingBlock().players[1].atBats.get(2), atBats);
}

TEST_F(SetupTest, HandedOverGameTakesItsOptionsFromTheSystemRecord) {
  NewGame(kExhibitionGame);
  system_->exhibitionDesignatedHitter = 1;
  system_->exhibitionNightGame = 1;
  system_->gameOptions31[0] = 7;
  system_->gameOptions31[6] = 8;
  system_->gameOptions20[2] = 9;
  system_->gameOptions138[0] = 4;
  system_->stadiumDetail[4] = 3;
  system_->injuriesOn = 1;
  SetGameStadiumAndOptions(true);
  EXPECT_EQ(State().designatedHitter, 1);
  EXPECT_EQ(State().nightGame, 1);
  EXPECT_EQ(State().controlSettings[0], 7);
  EXPECT_EQ(State().ruleOption661, 8);
  EXPECT_EQ(State().soundLevels[0], 9);
  EXPECT_EQ(State().soundLevels[2], 4);
  EXPECT_EQ(State().stadiumDetail[4], 3);
  EXPECT_EQ(State().injuriesOption, 1);
  EXPECT_STREQ(State().stadiumName, "FENWAY");
  // Without a handover the system record's sound level of 9 is not taken over.
  SetGameStadiumAndOptions(false);
  EXPECT_EQ(State().soundLevels[0], 0);

  NewGame(kAllStarGame);
  universe_->year.set(1997);
  SetGameStadiumAndOptions(true);
  EXPECT_EQ(State().designatedHitter, 1);
  // The system record's designated hitter option is still 1 here, so the 0 shows that the year
  // decides in an all-star game.
  universe_->year.set(1998);
  SetGameStadiumAndOptions(true);
  EXPECT_EQ(State().designatedHitter, 0);
}

TEST_F(SetupTest, AnEmptyLineupPlaceIsFilled) {
  NewGame(kExhibitionGame);
  // Every line-up kind gets the gap and every bench is emptied, so the result does not depend on
  // which kind is picked and the bench lists cannot fill it.
  for (auto& order : home_->header.battingOrders) order[0] = 255;
  for (auto& bench : home_->header.benches) std::memset(bench, 255, 7);
  SeedRandom(1);
  FillGameRecord();
  // 255 fails this test, so any real slot will do.
  EXPECT_LT(CurrentGame->battingOrder[1][0], kPlayersPerBlock);
}

}  // namespace
}  // namespace vexo::testing
