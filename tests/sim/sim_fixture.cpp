/*
 * Builds a small league of two invented teams and points the simulator's globals at it. SetUp
 * makes the records and keeps an untouched copy of each team; NewGame copies these back before
 * starting a game, so games in one test do not affect each other. PlayGame adds a seed and runs
 * the game through. TearDown frees the game and clears the globals before the records go away with
 * the fixture.
 */
#include "sim/sim_fixture.h"

#include <cstdio>
#include <cstring>

#include "main/data/random.h"
#include "main/data/team_cache.h"
#include "main/data/universe_files.h"
#include "main/sim/game_driver.h"
#include "main/sim/game_setup.h"
#include "main/sim/game_situation.h"

namespace vexo::testing {

namespace {

void SetPair(SplitPair& pair, int left, int right) {
  pair.words[0].set(static_cast<uint16_t>(left));
  pair.words[1].set(static_cast<uint16_t>(right));
}

void Name(PlayerRecord& p, const char* last, int n) {
  // Two digits keep the names distinct: n = 7 gives 07. Only the last two digits of a larger n are
  // used.
  const char digits[3] = {static_cast<char>('0' + n / 10 % 10), static_cast<char>('0' + n % 10), 0};
  std::snprintf(p.lastName, sizeof p.lastName, "%s%s", last, digits);
  std::snprintf(p.firstName, sizeof p.firstName, "F%s", digits);
}

void BuildBatter(PlayerRecord& p, int n, uint8_t position, int strength) {
  Name(p, "Bat", n);
  // Bits 1 and 2 hold the batting side and bit 3 the throwing hand, so a team has a mix of both.
  // Slot 5 gets 5 % 3 = 2 and an odd number: 4 + 8 = 12.
  p.handedness = static_cast<uint8_t>(((n % 3) << 1) | ((n & 1) << 3));
  p.position1 = position;
  p.position2 = static_cast<uint8_t>(position == kCatcher ? kFirstBase : kOutfieldInfield);
  SetPair(p.atBats, 150, 350);
  // Strength adds hits without adding at-bats. At 4 the totals are 44 + 103 = 147 hits in 500
  // at-bats, against 135 at strength 0.
  SetPair(p.hits, 40 + strength, 95 + 2 * strength);
  SetPair(p.doubles, 8, 19);
  SetPair(p.triples, 1, 2);
  SetPair(p.homeRuns, 4 + strength / 3, 10 + strength / 2);
  SetPair(p.walks, 15, 35);
  SetPair(p.strikeouts, 30, 65);
  // The low nibble is the speed and runs from 4 to 10 by slot, so a test that depends on it sets
  // its own value.
  p.speedPower = static_cast<uint8_t>(0x70 | (4 + n % 7));
  p.buntContact = 0x77;
  p.games.set(140);
  p.sacrificeFlies.set(4);
  p.groundBalls.set(170);
  p.groundBallsPulled.set(80);
  p.groundBallsOpposite.set(40);
  p.flyBallsPulled.set(90);
  p.flyBallsOpposite.set(50);
  p.lateCloseRating = 7;
  p.scoringPositionRating = static_cast<uint8_t>(5 + n % 5);
  p.streakDayNight = 0x77;
  p.homeAwayTurfGrass = 0x87;
  p.putouts[0].set(position == kFirstBase ? 1100 : 250);
  // The range test relies on the position numbers from second base to shortstop being consecutive.
  p.assists[0].set(position >= kSecondBase && position <= kShortstop ? 350 : 10);
  p.fieldingErrors[0].set(9);
  p.armRange = static_cast<uint8_t>(0x50 | (6 + n % 4));
  p.playerIndex.set(0xFFFF);
  // Odd slots get 1 and even slots 0, so one team holds both kinds of record.
  p.battedBallData = static_cast<uint8_t>(n % 2);
  // All six month bits are set, so a player is limited by month only where a test narrows the
  // mask.
  p.availability = 63;
}

void BuildPitcher(PlayerRecord& p, int n, bool starter) {
  Name(p, "Pit", n);
  // The two bits come from different digits of n, so four slots in a row cover every mix of
  // batting and throwing hand. Pitchers get no switch-hitter code.
  p.handedness = static_cast<uint8_t>(((n & 1) << 1) | (((n / 2) & 1) << 3));
  p.position1 = kPitcher;
  p.position2 = kPitcher;
  SetPair(p.atBats, 20, 40);
  SetPair(p.hits, 3, 6);
  SetPair(p.battersFaced, starter ? 300 : 120, starter ? 500 : 180);
  SetPair(p.hitsAllowed, starter ? 70 : 28, starter ? 112 : 40);
  SetPair(p.doublesAllowed, 13, 21);
  SetPair(p.triplesAllowed, 2, 2);
  SetPair(p.homeRunsAllowed, 7, 12);
  SetPair(p.walksAllowed, 26, 40);
  SetPair(p.strikeoutsPitched, 55, 95);
  p.inningsPitched.set(starter ? 1900 : 700);
  p.earnedRuns.set(starter ? 85 : 30);
  p.endurance = starter ? 7 : 4;
  p.controlVelocity = 0x77;
  p.pitchingSituationRatings[0] = p.pitchingSituationRatings[1] = p.pitchingSituationRatings[2] = 0x77;
  p.pickoffHold = 0x77;
  p.groundBallsInduced.set(300);
  p.groundBallsInducedPulled.set(120);
  p.groundBallsInducedOpposite.set(70);
  p.flyBallsInducedPulled.set(110);
  p.flyBallsInducedOpposite.set(60);
  p.putouts[0].set(20);
  p.assists[0].set(30);
  p.fieldingErrors[0].set(2);
  p.armRange = 0x66;
  p.playerIndex.set(0xFFFF);
  p.battedBallData = static_cast<uint8_t>(n % 2);
  p.availability = 63;
}

void SetLeagueAverages(LeagueRecord& league) {
  static constexpr uint16_t kRates[8] = {1550, 450, 50, 250, 850, 1700, 250, 10000};
  // Every hand and side gets the same rates, so the league averages favour no matchup.
  for (auto& hand : league.leagueAverages.rates) {
    for (auto& side : hand) {
      for (int i = 0; i < 8; ++i) side[i].set(kRates[i]);
    }
  }
}

}  // namespace

void BuildTeam(TeamRecord& team, uint8_t code, const char* stem, int strength) {
  std::memset(&team, 0, sizeof team);
  TeamHeader& h = team.header;
  std::snprintf(h.teamName, sizeof h.teamName, "Team %s", stem);
  std::snprintf(h.fileStem, sizeof h.fileStem, "%s", stem);
  std::snprintf(h.abbreviation, sizeof h.abbreviation, "%.3s", stem);
  std::snprintf(h.stadiumStem, sizeof h.stadiumStem, "fenway");
  h.teamCode = code;
  h.leagueIndex = (code & kSecondLeagueBit) ? 1 : 0;
  std::memset(h.managerSettings, 50, sizeof h.managerSettings);
  // Slot 0 is a real player, so the zeroed lists must be filled with 255 before the known entries
  // are written.
  std::memset(h.longRelief, 255, sizeof h.longRelief);
  std::memset(h.setupRelief, 255, sizeof h.setupRelief);
  std::memset(h.reserves, 255, sizeof h.reserves);
  std::memset(h.benches, 255, sizeof h.benches);

  PlayerBlock& block = team.historicalBlock();
  // Slot n plays position n + 1, which the batting order below relies on.
  for (int n = 0; n < 8; ++n) BuildBatter(block.players[n], n, static_cast<uint8_t>(n + 1), strength);
  static constexpr uint8_t kBenchPositions[6] = {kCatcher, kInfield, kOutfield, kFirstBase, kShortstop, kCenterField};
  for (int n = 0; n < 6; ++n) BuildBatter(block.players[kFirstBench + n], kFirstBench + n, kBenchPositions[n], 0);
  for (int n = kFirstStarter; n <= kCloserSlot; ++n) BuildPitcher(block.players[n], n, n < kFirstReliever);

  for (int i = 0; i < 5; ++i) h.rotation[i] = static_cast<uint8_t>(kFirstStarter + i);
  for (int i = 0; i < 3; ++i) h.longRelief[i] = static_cast<uint8_t>(kFirstReliever + i);
  for (int i = 0; i < 2; ++i) h.setupRelief[i] = static_cast<uint8_t>(kFirstReliever + 3 + i);
  h.closer = kCloserSlot;
  // Batting order: positions in a fixed sequence, the pitcher ninth.
  static constexpr uint8_t kOrder[8] = {6, 3, 2, 5, 4, 7, 1, 0};
  for (int kind = 0; kind < kLineupKinds; ++kind) {
    for (int place = 0; place < 8; ++place) {
      h.battingOrders[kind][place] = kOrder[place];
      // Slot 6 leads off and, being built for position 7, is put there. Each regular thus plays
      // his natural position.
      h.fieldPositions[kind][place] = static_cast<uint8_t>(kOrder[place] + 1);
    }
    // The ninth place stays open for the pitcher who starts the game.
    h.battingOrders[kind][8] = 255;
    h.fieldPositions[kind][8] = kPitcher;
    for (int b = 0; b < 6; ++b) h.benches[kind][b] = static_cast<uint8_t>(kFirstBench + b);
  }
  // The copies are made once the first block is complete; a player added later would be missing
  // from them.
  for (int b = 1; b < kBlocksPerTeam; ++b) team.blocks[b] = block;
  for (PlayerRecord& p : team.seasonBlock().players) {
    // p refers to the record about to be zeroed, so the name and position are saved first. The
    // season totals start at zero, which keeps anyone from looking overused.
    PlayerRecord identity = p;
    std::memset(&p, 0, sizeof p);
    std::memcpy(p.lastName, identity.lastName, sizeof p.lastName);
    p.position1 = identity.position1;
  }
}

void SimTest::SetUp() {
  universe_ = std::make_unique<UniverseRecord>();
  system_ = std::make_unique<SystemRecord>();
  home_ = std::make_unique<TeamRecord>();
  visitors_ = std::make_unique<TeamRecord>();
  std::snprintf(universe_->universeFolder, sizeof universe_->universeFolder, "TESTU");
  universe_->currentDay.set(40);
  universe_->lastRegularDay.set(182);
  SetLeagueAverages(universe_->firstLeague);
  SetLeagueAverages(universe_->secondLeague);
  std::memset(universe_->firstLeague.postseasonSlots, 255, kPostseasonSlots);
  std::memset(universe_->secondLeague.postseasonSlots, 255, kPostseasonSlots);
  CurrentUniverse = universe_.get();
  FirstLeague = &universe_->firstLeague;
  SecondLeague = &universe_->secondLeague;
  CurrentSystemRecord = system_.get();
  BuildTeam(*home_, 1, "HOME", 4);
  BuildTeam(*visitors_, 2, "AWAY", 0);
  // The copies are taken after both teams are built, and NewGame restores from them.
  homeOriginal_ = std::make_unique<TeamRecord>(*home_);
  visitorsOriginal_ = std::make_unique<TeamRecord>(*visitors_);
  GameHomeTeam = home_.get();
  GameVisitingTeam = visitors_.get();
}

void SimTest::TearDown() {
  // The game is freed while the records it was set up from still exist.
  FreeGameRecord();
  GameHomeTeam = GameVisitingTeam = nullptr;
  CurrentUniverse = nullptr;
  FirstLeague = SecondLeague = nullptr;
  CurrentSystemRecord = nullptr;
}

// The contents are copied into the existing records, so GameHomeTeam and GameVisitingTeam stay
// valid. Changes a test made to the working teams are lost here.
void SimTest::NewGame(uint8_t kind) {
  *home_ = *homeOriginal_;
  *visitors_ = *visitorsOriginal_;
  StartComputerGame({home_->header.teamCode, visitors_->header.teamCode, kind});
}

int SimTest::PlayGame(uint32_t seed, uint8_t kind, GamePoll poll) {
  NewGame(kind);
  // Seeding after NewGame makes the game depend on the seed alone, whatever was drawn before.
  SeedRandom(seed);
  return SimulateGame(poll);
}

}  // namespace vexo::testing
