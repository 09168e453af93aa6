// Injuries: the chance, the replacement, the days out and the news of long ones.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "main/data/franchise.h"
#include "main/data/random.h"
#include "main/data/universe_files.h"
#include "main/sim/batting.h"
#include "main/sim/fielding.h"
#include "main/sim/game_record.h"
#include "main/sim/game_setup.h"
#include "main/sim/game_situation.h"
#include "main/sim/injuries.h"
#include "main/sim/play_state.h"
#include "sim/scripted_random.h"
#include "sim/sim_fixture.h"

namespace vexo::testing {
namespace {

// Drives the injury check through a game started in the third inning, with the random draws fixed
// beforehand so that each outcome can be chosen. Tests script the draws, call the check for one
// fielding position, then read the result from the play in progress, the player's record, the
// line-up and the news log. These are reached through globals that the fixture points at its own
// objects, so setup must finish before a check runs.
constexpr int kHome = 1;

class InjuryTest : public SimTest {
 protected:
  void SetUp() override {
    SimTest::SetUp();
    system_->injuriesOn = 1;
    universe_->gamesPerTeam = 162;
    franchise_ = std::make_unique<FranchiseBlock>();
    CurrentFranchise = franchise_.get();
    NewGame();
    // The fixed seed comes before the record is filled, so every test starts from the same
    // generator state.
    SeedRandom(7);
    FillGameRecord();
    StartHalfInning();
    State().inning = 3;
    ChooseBatterOrPinchHitter();
    // The play in progress is a global that outlives a test, so an injury flagged by one test must
    // not reach the next.
    CurrentPlay = PlayInProgress{};
  }
  void TearDown() override {
    // Cleared while the fixture still owns the block, so the global never points at freed memory.
    CurrentFranchise = nullptr;
    SimTest::TearDown();
  }
  GameState& State() { return CurrentGame->state; }
  PlayerRecord& HomePlaying(int slot) { return home_->playingBlock().players[slot]; }
  // Equal generator states show that the check made the scripted draws and no others; one more or
  // one fewer would leave a different state.
  void ExpectDrewTheScript() { EXPECT_EQ(RandomState(), StateAfterScript()); }
  std::unique_ptr<FranchiseBlock> franchise_;
};

TEST_F(InjuryTest, AnInjuredFielderIsReplacedAndALongInjuryMakesNews) {
  // Taken before the check, because afterwards the same position yields the substitute's slot.
  const uint8_t shortstop = FielderSlot(kShortstop);
  // r = 1, injured below 8, 20 + 19 days, not serious.
  ScriptDraws({{1000, 0, 99}, {1000, 0, 7}, {100, 93, 97}, {20, 19, 19}, {1200, 1, 1199}});
  CheckPlayerInjury(kHome, kShortstop);
  ExpectDrewTheScript();
  EXPECT_EQ(CurrentPlay.injury, 1);
  EXPECT_EQ(HomePlaying(shortstop).daysOut, 39);
  const uint8_t substitute = FielderSlot(kShortstop);
  EXPECT_NE(substitute, shortstop);
  EXPECT_EQ(State().playedFlags[kHome][substitute], 1);
  EXPECT_NE(State().boxOrder[kHome][substitute], 0);
  const NewsEntry& news = franchise_->newsLog[0];
  EXPECT_EQ(news.kind, kNewsInjury);
  EXPECT_EQ(news.day.get(), 40);
  EXPECT_EQ(news.teamA.get(), 1);
  // For an injury this field carries the days out, here 20 + 19 = 39; a career-ending one stores
  // 255 instead.
  EXPECT_EQ(news.teamB.get(), 39);
  EXPECT_STREQ(news.sideA[0].lastName, HomePlaying(shortstop).lastName);
}

struct ChanceCase {
  const char* name;
  int historicalGames;
  int seasonGames;
  int draw;  // the second draw, with r = 1
  bool injured;
};
class InjuryChanceTest : public InjuryTest, public ::testing::WithParamInterface<ChanceCase> {};

TEST_P(InjuryChanceTest, ByPlayingTimeAgainstTheSeason) {
  const ChanceCase& c = GetParam();
  const uint8_t shortstop = FielderSlot(kShortstop);
  home_->historicalBlock().players[shortstop].games.set(static_cast<uint16_t>(c.historicalGames));
  home_->seasonBlock().players[shortstop].games.set(static_cast<uint16_t>(c.seasonGames));
  // Giving the second draw equal bounds forces that exact value. When it causes no injury the
  // later entries go unused, so this test does not compare the generator with the script's end.
  ScriptDraws({{1000, 0, 99}, {1000, c.draw, c.draw}, {100, 0, 24}, {1200, 1, 1199}});
  CheckPlayerInjury(kHome, kShortstop);
  EXPECT_EQ(CurrentPlay.injury, c.injured ? 1 : 0);
  EXPECT_EQ(HomePlaying(shortstop).daysOut, c.injured ? 1 : 0);
  EXPECT_EQ(franchise_->newsLog[0].kind, 0);  // one day makes no news
}

// The pairs straddle the threshold: with 140 historical games a draw of 7 injures and 8 does not.
// A 141st season game passes the historical 140 and raises the limit from 8 to 80, so 79 injures
// and 80 does not. With 162 historical games, equal to the season's length, even a draw of 0 is
// harmless.
INSTANTIATE_TEST_SUITE_P(
    PlayingTime, InjuryChanceTest,
    ::testing::Values(ChanceCase{"EightPerMille", 140, 0, 7, true}, ChanceCase{"NotAtEight", 140, 0, 8, false},
                      ChanceCase{"TenTimesAheadOfHisPace", 140, 141, 79, true},
                      ChanceCase{"NotAtTenTimes", 140, 141, 80, false},
                      ChanceCase{"FullSeasonNeverHurt", 162, 0, 0, false}),
    [](const ::testing::TestParamInfo<ChanceCase>& info) { return info.param.name; });

TEST_F(InjuryTest, AnInjuredPitcherMakesWayForAReliever) {
  const uint8_t starter = State().currentPitcher[kHome];
  // r = 1, injured at 0 (chance 1), his rest code, one day out, not serious.
  ScriptDraws({{1000, 0, 99}, {1000, 0, 0}, {1000, 0, 999}, {100, 0, 24}, {1200, 1, 1199}});
  CheckPlayerInjury(kHome, kPitcher);
  ExpectDrewTheScript();
  EXPECT_NE(State().currentPitcher[kHome], starter);
  // The pointer to the pitcher must move together with the slot number, or play would go on with
  // the injured starter's record.
  EXPECT_EQ(CurrentPitcher, &HomePlaying(State().currentPitcher[kHome]));
  EXPECT_EQ(HomePlaying(starter).daysOut, 1);
}

TEST_F(InjuryTest, TwentyDaysMakeNoNewsAndACareerEndingInjuryDoes) {
  const uint8_t shortstop = FielderSlot(kShortstop);
  ScriptDraws({{1000, 0, 99}, {1000, 0, 7}, {100, 93, 97}, {20, 0, 0}, {1200, 1, 1199}});
  CheckPlayerInjury(kHome, kShortstop);
  EXPECT_EQ(HomePlaying(shortstop).daysOut, 20);
  EXPECT_EQ(franchise_->newsLog[0].kind, 0);

  universe_->generalManagerMode = 1;
  // The first check left the flag at 1, so it is reset before the second player is checked.
  CurrentPlay.injury = 0;
  const uint8_t catcher = FielderSlot(kCatcher);
  // The 0 out of 1200 makes this injury serious, which adds a last draw; the one-day result gives
  // way to 127 days and an ended career.
  ScriptDraws({{1000, 0, 99}, {1000, 0, 7}, {100, 0, 24}, {1200, 0, 0}, {100, 51, 99}});
  CheckPlayerInjury(kHome, kCatcher);
  ExpectDrewTheScript();
  EXPECT_EQ(HomePlaying(catcher).daysOut, 127);
  EXPECT_EQ(HomePlaying(catcher).games.get(), 5);
  EXPECT_EQ(HomePlaying(catcher).careerEnded, 1);
  EXPECT_EQ(franchise_->newsLog[0].teamB.get(), 255);
}

TEST_F(InjuryTest, AFullNewsLogLosesItsOldestEntry) {
  for (NewsEntry& entry : franchise_->newsLog) entry.kind = kNewsSigned;
  // Day 7 marks the second entry; finding it at index 0 afterwards shows that the log moved down
  // by one to free its last place.
  franchise_->newsLog[1].day.set(7);
  ScriptDraws({{1000, 0, 99}, {1000, 0, 7}, {100, 93, 97}, {20, 19, 19}, {1200, 1, 1199}});
  CheckPlayerInjury(kHome, kShortstop);
  EXPECT_EQ(franchise_->newsLog[0].day.get(), 7);
  EXPECT_EQ(franchise_->newsLog[kNewsEntries - 1].kind, kNewsInjury);
}

TEST_F(InjuryTest, NobodyIsHurtWhoCannotBeReplacedOrWithInjuriesOff) {
  // With every bench player marked as used there is no substitute, and the check must stop before
  // its first draw.
  for (uint8_t slot : State().benchList[kHome]) {
    if (slot < kPlayersPerBlock) State().playedFlags[kHome][slot] = 1;
  }
  uint32_t before = RandomState();
  CheckPlayerInjury(kHome, kShortstop);
  EXPECT_EQ(RandomState(), before);

  system_->injuriesOn = 0;
  CurrentPlay.fielder = kShortstop;
  // Set beforehand to show that the flag is cleared even when injuries are switched off.
  CurrentPlay.injury = 1;
  before = RandomState();
  CheckInjuries();
  EXPECT_EQ(RandomState(), before);
  EXPECT_EQ(CurrentPlay.injury, 0);
}

}  // namespace
}  // namespace vexo::testing
