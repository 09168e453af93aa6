// The post-game bookkeeping on hand-set game records, the rest codes and the
// daily count-down of rest and injury days.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "main/base/save_transaction.h"
#include "main/data/random.h"
#include "main/data/team_cache.h"
#include "main/data/universe_files.h"
#include "main/sim/game_record.h"
#include "main/sim/game_setup.h"
#include "main/sim/pitching.h"
#include "main/sim/post_game.h"
#include "main/sim/rest_upkeep.h"
#include "sim/scripted_random.h"
#include "sim/sim_fixture.h"

namespace vexo::testing {
namespace {

constexpr int kVisitors = 0;
constexpr int kHome = 1;
// A roster slot for the pitcher under test; the slots after it stand in for other pitchers of the
// same side.
constexpr int kSlot = 14;

// Starts from a game record that has not been played. Each pitcher role is set to 255, nobody, so
// that a test's player gets a decision, a start or a save just when the test assigns it.
class PostGameTest : public SimTest {
 protected:
  void SetUp() override {
    SimTest::SetUp();
    NewGame(kRegularSeasonGame);
    GameState& s = State();
    for (int side = 0; side < 2; ++side) {
      s.pitcherOfRecord[side] = s.savePitcher[side] = s.startingPitcher[side] = s.currentPitcher[side] = 255;
    }
  }
  GameState& State() { return CurrentGame->state; }
  SideBlock& Side(int side) { return CurrentGame->sides[side]; }
};

// Decisions, complete games, shutouts and good starts of one pitcher.
struct DecisionCase {
  // Also serves as the name of the generated test, so it has to be unique and made of letters and
  // digits.
  const char* name;
  int visitorRuns, homeRuns;
  int side;
  bool starter, finished, ofRecord, save;
  // Innings are written with the outs as the last digit: 90 is nine innings, 2 is two outs.
  int innings, runsAllowed;
  int wins, losses, saves, shutouts, completeGames, gamesStarted, goodStarts;
};
class DecisionTest : public PostGameTest, public ::testing::WithParamInterface<DecisionCase> {};

TEST_P(DecisionTest, CountsThePitchersGame) {
  const DecisionCase& c = GetParam();
  GameState& s = State();
  s.runs[0] = static_cast<uint8_t>(c.visitorRuns);
  s.runs[1] = static_cast<uint8_t>(c.homeRuns);
  // When the pitcher does not hold a role, another slot of the side does. The count then has to
  // compare slots and not merely see that the role is filled.
  s.startingPitcher[c.side] = c.starter ? kSlot : kSlot + 1;
  s.currentPitcher[c.side] = c.finished ? kSlot : kSlot + 2;
  s.pitcherOfRecord[c.side] = c.ofRecord ? kSlot : kSlot + 1;
  if (c.save) s.savePitcher[c.side] = kSlot;
  s.playedFlags[c.side][kSlot] = 1;
  Side(c.side).inningsPitched[kSlot] = static_cast<uint8_t>(c.innings);
  Side(c.side).runsAllowed[kSlot] = static_cast<uint8_t>(c.runsAllowed);
  // Starts from zeros, so each total afterwards is this one game's contribution.
  PlayerRecord p{};
  AddPlayerGameToSeason(p, c.side, kSlot);
  EXPECT_EQ(p.wins.get(), c.wins);
  EXPECT_EQ(p.losses.get(), c.losses);
  EXPECT_EQ(p.saves.get(), c.saves);
  EXPECT_EQ(p.shutouts.get(), c.shutouts);
  EXPECT_EQ(p.completeGames.get(), c.completeGames);
  EXPECT_EQ(p.gamesStarted.get(), c.gamesStarted);
  EXPECT_EQ(p.goodStarts.get(), c.goodStarts);
  EXPECT_EQ(p.gamesPitched.get(), 1);
}

// A complete game needs the same pitcher to start and finish, win or lose, which is why the eight
// innings of a visitors' loss count. For a good start, one inning with three runs is enough, while
// two outs are too few and four runs too many even over nine innings. A shutout also needs the
// other side held to no runs.
INSTANTIATE_TEST_SUITE_P(
    Games, DecisionTest,
    ::testing::Values(
        DecisionCase{"CompleteGameShutout", 3, 0, kVisitors, true, true, true, false, 90, 0, 1, 0, 0, 1, 1, 1, 1},
        DecisionCase{"CompleteGameLoss", 0, 2, kVisitors, true, true, true, false, 80, 2, 0, 1, 0, 0, 1, 1, 1},
        DecisionCase{"HomeWinNoShutout", 1, 2, kHome, true, true, true, false, 90, 1, 1, 0, 0, 0, 1, 1, 1},
        DecisionCase{"TwoOutsNoGoodStart", 5, 1, kHome, true, false, false, false, 2, 3, 0, 0, 0, 0, 0, 1, 0},
        DecisionCase{"OneInningThreeRunsGoodStart", 5, 1, kHome, true, false, false, false, 10, 3, 0, 0, 0, 0, 0, 1, 1},
        DecisionCase{"FourRunsNoGoodStart", 5, 1, kHome, true, false, false, false, 90, 4, 0, 0, 0, 0, 0, 1, 0},
        DecisionCase{"Save", 2, 3, kHome, false, true, false, true, 10, 0, 0, 0, 1, 0, 0, 0, 0}),
    [](const ::testing::TestParamInfo<DecisionCase>& info) { return info.param.name; });

TEST_F(PostGameTest, InningsCarryTheirThirds) {
  State().runs[0] = 1;
  State().playedFlags[kHome][kSlot] = 1;
  // Adding 22 to 52 as plain numbers would give 74. Counted in outs it is 8 + 17 = 25, eight
  // innings and one out, hence 81.
  Side(kHome).inningsPitched[kSlot] = 22;
  PlayerRecord p{};
  p.inningsPitched.set(52);
  AddPlayerGameToSeason(p, kHome, kSlot);
  EXPECT_EQ(p.inningsPitched.get(), 81);
}

TEST_F(PostGameTest, APinchHitterKeepsHisStreakOfGamesAndTheBenchLosesIt) {
  State().runs[0] = 1;
  State().playedFlags[kHome][8] = 1;
  // Box position 10 is the pinch hitter's. He never took the field, yet the appearance counts as a
  // game and takes his run from 5 to 6.
  State().boxPosition[kHome][8] = 10;
  Side(kHome).atBats[8][1] = 1;
  Side(kHome).hits[8][1] = 1;
  Side(kHome).battersFaced[8][1] = 3;  // not a pitcher: his pitching is not added
  PlayerRecord pinch{}, bench{};
  pinch.gamesInARow = 5;
  bench.gamesInARow = 5;
  AddPlayerGameToSeason(pinch, kHome, 8);
  // Slot 9 has no played flag, so no game is added and his run of five falls back to 0.
  AddPlayerGameToSeason(bench, kHome, 9);
  EXPECT_EQ(pinch.games.get(), 1);
  EXPECT_EQ(pinch.gamesInARow, 6);
  EXPECT_EQ(pinch.gamesPitched.get(), 0);
  EXPECT_EQ(pinch.hits.get(kBothSplits), 1u);
  EXPECT_EQ(pinch.battersFaced.get(kBothSplits), 0u);
  EXPECT_EQ(bench.games.get(), 0);
  EXPECT_EQ(bench.gamesInARow, 0);
}

TEST_F(PostGameTest, SituationsComeFromTheGameAsAWhole) {
  // Counting from April 1 as day 0, June 1 is day 61 and June 10 day 70.
  universe_->currentDay.set(70);  // June 10
  State().runs[0] = 1;
  State().nightGame = 0;
  State().parkSurface = 1;
  Side(kHome).hits[3][1] = 2;
  Side(kHome).atBats[3][1] = 4;
  // This situation is counted during play, so its own figure of 1 is added. Month, day game, home
  // and surface hold for the game as a whole and take both hits of the player's total.
  Side(kHome).situationHits[3][kSituationLateClose] = 1;
  PlayerRecord p{};
  p.teamCode = home_->header.teamCode;
  AddPlayerGameToSeason(p, kHome, 3);
  EXPECT_EQ(p.situationHits[kSituationJune], 2);
  EXPECT_EQ(p.situationHits[kSituationDayGame], 2);
  EXPECT_EQ(p.situationHits[kSituationHome], 2);
  EXPECT_EQ(p.situationHits[kSituationSurface], 2);
  EXPECT_EQ(p.situationHits[kSituationLateClose], 1);
  EXPECT_EQ(p.situationAtBats[kSituationJune].get(), 4);
}

TEST_F(PostGameTest, ADesignatedHittersFieldingGoesToHisOtherPosition) {
  State().runs[0] = 1;
  // The two entries are his putouts at his first and second position. The designated hitter has no
  // fielding line, so 2 + 5 = 7 all go to first base, the second position.
  Side(kHome).putouts[3][0] = 2;
  Side(kHome).putouts[3][1] = 5;
  PlayerRecord p{};
  p.position1 = kDesignatedHitter;
  p.position2 = kFirstBase;
  AddPlayerGameToSeason(p, kHome, 3);
  EXPECT_EQ(p.putouts[0].get(), 0);
  EXPECT_EQ(p.putouts[1].get(), 7);
}

TEST_F(PostGameTest, EarnedRunsNeverExceedRuns) {
  State().runs[0] = 1;
  State().playedFlags[kHome][kSlot] = 1;
  Side(kHome).earnedRuns[kSlot] = 3;
  Side(kHome).runsAllowed[kSlot] = 2;
  PlayerRecord p{};
  AddPlayerGameToSeason(p, kHome, kSlot);
  // The season total is already held to the 2 runs before LimitEarnedRunsToRuns is called. That
  // call corrects the game record itself, so both copies agree.
  EXPECT_EQ(p.earnedRuns.get(), 2);
  LimitEarnedRunsToRuns(*CurrentGame);
  EXPECT_EQ(Side(kHome).earnedRuns[kSlot], 2);
}

TEST_F(PostGameTest, TeamResultsStreaksAndTheShortRecordBit) {
  State().runs[0] = 2;
  State().runs[1] = 5;
  TeamHeader& home = home_->header;
  TeamHeader& away = visitors_->header;
  // The sign tells wins from losses and the size how many in a row. A result of the other kind
  // starts over at 1 or -1 instead of adding to the old value.
  home.streak.set(-2);
  away.streak.set(3);
  home.homeWins = 5;
  home.roadLosses = 4;  // nine decided: the tenth still sets bit 14
  away.roadWins = 6;
  away.homeLosses = 4;  // ten decided: the eleventh clears bits 14 and 15
  // Each result shifts the bits up by one and puts 1 for a win or 0 for a loss at the bottom.
  // 0xC001 shifted within 16 bits is 0x8002, and clearing the top two bits leaves 0x0002. The home
  // side goes from 0 to 1, with bit 14 added to make 0x4001.
  away.recentResults.set(0xC001);
  RecordTeamResults(*home_, *visitors_);
  EXPECT_EQ(home.streak.get(), 1);
  EXPECT_EQ(away.streak.get(), -1);
  EXPECT_EQ(home.recentResults.get(), 0x4001);
  EXPECT_EQ(away.recentResults.get(), 0x0002);
  EXPECT_EQ(home.homeWins, 6);
  EXPECT_EQ(away.roadLosses, 1);
  // Comes after RecordTeamResults: the streaks and result bits checked in the league are the ones
  // just put on the team headers.
  RecordLeagueResults(*CurrentGame);
  EXPECT_EQ(FirstLeague->homeWins[1], 1);
  EXPECT_EQ(FirstLeague->roadLosses[2], 1);
  EXPECT_EQ(FirstLeague->teamStreaks[1].get(), 1);
  EXPECT_EQ(FirstLeague->teamRecentResults[2].get(), 0x0002);
}

TEST_F(PostGameTest, NoStandingsForAnExhibitionGame) {
  // The home side wins here as well, so the zeros below come from the kind of game and not from
  // the score.
  State().gameKind = kExhibitionGame;
  State().runs[1] = 1;
  RecordTeamResults(*home_, *visitors_);
  RecordLeagueResults(*CurrentGame);
  EXPECT_EQ(home_->header.homeWins, 0);
  EXPECT_EQ(FirstLeague->homeWins[1], 0);
}

TEST_F(PostGameTest, GeneralManagerCountersByTheDate) {
  State().runs[1] = 1;
  CountTeamResult(*home_, kHome);
  CountTeamResult(*visitors_, kVisitors);
  EXPECT_EQ(home_->header.generalManager.regularSeasonWins.get(), 1);
  EXPECT_EQ(visitors_->header.generalManager.regularSeasonLosses.get(), 1);
  // The last regular-season day is 182. From 183 on, the same win goes to the postseason counter,
  // and the regular-season one stays at 1.
  universe_->currentDay.set(183);  // after the last regular-season day
  CountTeamResult(*home_, kHome);
  EXPECT_EQ(home_->header.generalManager.postseasonWins.get(), 1);
  EXPECT_EQ(home_->header.generalManager.regularSeasonWins.get(), 1);
}

TEST_F(PostGameTest, StatusBytesReachEveryBlock) {
  home_->playingBlock().players[4].daysOut = 12;
  home_->playingBlock().players[4].careerEnded = 1;
  // The playing block is the source: the two values were set there alone and must turn up in each
  // block of the team.
  CopyPlayerStatusBytes();
  for (int block = 0; block < kBlocksPerTeam; ++block) {
    EXPECT_EQ(home_->blocks[block].players[4].daysOut, 12) << block;
    EXPECT_EQ(home_->blocks[block].players[4].careerEnded, 1) << block;
  }
  // Now the days come from the game record, and they replace the 12 in each block instead of being
  // added to it.
  Side(kHome).daysOut[4] = 3;
  ApplyGameDaysOut(*home_, kHome);
  for (int block = 0; block < kBlocksPerTeam; ++block) EXPECT_EQ(home_->blocks[block].players[4].daysOut, 3);
}

// Rest codes by the pitch count of the game and one draw.
struct RestCase {
  int pitches;
  int draw;
  int code;
};
// Runs one pitch count with one scripted draw per case, so the boundaries are hit exactly instead
// of by chance.
class RestCodeTest : public PostGameTest, public ::testing::WithParamInterface<RestCase> {};

TEST_P(RestCodeTest, ByPitchCount) {
  const RestCase& c = GetParam();
  State().pitchCount[kHome] = static_cast<uint8_t>(c.pitches);
  // Scripts a single draw out of 1000, so the generator hands back exactly the value of the case.
  ScriptDraws({{1000, c.draw, c.draw}});
  EXPECT_EQ(ComputePitcherRestCode(kHome), c.code);
  // Below 100 pitches the code must use up that one draw and no more, which leaves the generator
  // where the script ends. From 100 on no draw is made, so the state is not compared.
  if (c.pitches < 100) {
    EXPECT_EQ(RandomState(), StateAfterScript());
  }
}

// Both edges of each band of twenty pitches are tried. Below 20, a draw under 250 costs a rest
// code of 130 and the others nothing. From 20 to 99, 500 is where the draw tips to the longer
// rest: 0 or 130 first, then each band one code higher, up to 132 or 133.
INSTANTIATE_TEST_SUITE_P(Counts, RestCodeTest,
                         ::testing::Values(RestCase{19, 249, 130}, RestCase{19, 250, 0}, RestCase{20, 499, 0},
                                           RestCase{39, 500, 130}, RestCase{40, 499, 130}, RestCase{59, 500, 131},
                                           RestCase{60, 499, 131}, RestCase{79, 500, 132}, RestCase{80, 499, 132},
                                           RestCase{99, 500, 133}, RestCase{100, 0, 133}));

TEST_F(PostGameTest, DailyUpkeepCountsDownRestAndInjuries) {
  home_->playingBlock().players[14].daysOut = 130;
  home_->playingBlock().players[0].daysOut = 5;
  home_->baselineBlock().players[0].daysOut = 5;
  home_->playingBlock().players[30].daysOut = 7;  // an empty slot is left alone
  ASSERT_TRUE(StoreTeamInCache(*home_));
  // Cleared after the team is stored, so that the flag found set at the end comes from the upkeep.
  TeamCache.changed = false;
  DailyRestUpkeep();
  TeamRecord& cached = *CachedTeam(1);
  // Rest codes end differently from injury days: 130 goes to 129, and the next day 129 goes
  // straight to 0. The injury simply loses one a day, 5 to 4 to 3.
  EXPECT_EQ(cached.playingBlock().players[14].daysOut, 129);
  DailyRestUpkeep();
  // The rest code was set in the playing block alone, yet these blocks all agree, so the upkeep
  // spreads the playing block's count to them. The baseline block is left out and keeps its 5.
  for (int block : {kHistoricalBlock, kSeasonBlock, kCareerBlock, kPlayingBlock}) {
    EXPECT_EQ(cached.blocks[block].players[14].daysOut, 0) << block;
    EXPECT_EQ(cached.blocks[block].players[0].daysOut, 3) << block;
  }
  EXPECT_EQ(cached.baselineBlock().players[0].daysOut, 5);
  EXPECT_EQ(cached.playingBlock().players[30].daysOut, 7);
  EXPECT_TRUE(TeamCache.changed);
  // The cache is global, so it is released here to keep the team from reaching the next test.
  FreeTeamCache();
}

// Postseason copies on disk: a copy that cannot be read is not written.
TEST_F(PostGameTest, PostseasonCopiesTakeTheGameOnlyWhenTheyExist) {
  namespace fs = std::filesystem;
  // The process number keeps test runs at the same time out of each other's folders, and a
  // leftover folder of the same name is removed first.
  const fs::path folder = fs::temp_directory_path() / ("vexo_post_game_test-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder / "teams40" / "testu");
  const fs::path previous = fs::current_path();
  // Team files are opened by relative path, so the working folder has to point here during the
  // test. The old one is restored at the end, before the folder is deleted.
  fs::current_path(folder);
  auto copy = std::make_unique<TeamRecord>(*home_);
  // The stem decides the file names: series.1 is written for the home team, and series.2 for the
  // visitors is left out on purpose.
  std::snprintf(copy->header.fileStem, sizeof copy->header.fileStem, "series");
  {
    std::ofstream out(folder / "teams40" / "testu" / "series.1", std::ios::binary);
    out.write(reinterpret_cast<const char*>(copy.get()), sizeof *copy);
  }
  FirstLeague->postseasonSlots[6] = 1;
  SecondLeague->postseasonSlots[6] = 0x22;
  State().gameKind = kPostseasonGame;
  State().runs[1] = 1;
  State().playedFlags[kHome][3] = 1;
  // Days out are set along with the played flag, so the copy shows both kinds of change: a game
  // added to the season block and the days in the playing block.
  Side(kHome).daysOut[3] = 4;
  AddGameToPostseasonTeams(*CurrentGame);
  ASSERT_TRUE(SaveTransaction().Commit());  // the copies change with the next save
  EXPECT_FALSE(fs::exists(folder / "teams40" / "testu" / "series.2"));
  {
    // Reads the saved file over the old buffer, so the checks below see what is on disk and not
    // the record built above.
    std::ifstream in(folder / "teams40" / "testu" / "series.1", std::ios::binary);
    in.read(reinterpret_cast<char*>(copy.get()), sizeof *copy);
  }
  EXPECT_EQ(copy->seasonBlock().players[3].games.get(), 1);
  EXPECT_EQ(copy->playingBlock().players[3].daysOut, 4);
  fs::current_path(previous);
  fs::remove_all(folder);
}

}  // namespace
}  // namespace vexo::testing
