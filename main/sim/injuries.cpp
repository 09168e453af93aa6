/*
 * Decides on each play whether a player gets hurt, brings in a substitute and records how long the
 * injured man is out. CheckInjuries tests the fielder, the batter and the fielding side's pitcher
 * in turn through CheckPlayerInjury; CurrentPlay.injury, cleared at the start, stops the later
 * tests once somebody is hurt. Playing time is judged from the team's historical and season
 * blocks, while the injury is written to the playing copy, whose daysOut also decides who may come
 * in.
 */
#include "main/sim/injuries.h"

#include <cstring>
#include <memory>

#include "main/data/franchise.h"
#include "main/data/random.h"
#include "main/data/universe_files.h"
#include "main/sim/game_record.h"
#include "main/sim/game_setup.h"
#include "main/sim/game_situation.h"
#include "main/sim/head_to_head.h"
#include "main/sim/pitching_manager.h"
#include "main/sim/play_state.h"

namespace vexo {

namespace {

constexpr int kBenchEntriesTested = 7;
constexpr uint8_t kSeriousInjuryDays = 127;
constexpr uint8_t kCareerOverDays = 255;
constexpr int kLongInjuryDays = 20;

GameState& State() { return CurrentGame->state; }

// The range test comes first because the slot is then used as an array index; a list entry of 255
// is passed over here.
bool IsReadyToEnter(int side, uint8_t player) {
  return player < kPlayersPerBlock && !State().playedFlags[side][player] && PlayingCopyOf(side, player).daysOut == 0;
}

bool AnyReadyToEnter(int side, const uint8_t* list, int count) {
  for (int i = 0; i < count; ++i) {
    if (IsReadyToEnter(side, list[i])) return true;
  }
  return false;
}

// Games in a season of the player's statistics: the universe's, or the strike
// seasons' when the statistics are of 1994 or 1995.
int SeasonLength(const PlayerRecord& historical) {
  const UniverseRecord& universe = *CurrentUniverse;
  int year = 0;
  // In manager mode only the season right after firstManagerYear takes that year's length: 1994
  // followed by 1995 gives 116. Other seasons keep year at 0 and use gamesPerTeam.
  if (universe.generalManagerMode) {
    const int first = universe.firstManagerYear.get();
    if (first + 1 == universe.year.get()) year = first;
  } else {
    year = historical.statsYear.get();
  }
  if (year == 1994) return 116;
  if (year == 1995) return 144;
  return universe.gamesPerTeam;
}

// Chance units of an injury before the player's playing time: a worn pitcher more.
int BaseInjuryChance(int side, bool pitcher) {
  const GameState& state = State();
  if (!pitcher) return 8;
  // With a stamina of 90, a count of 90 pitches still gives 1 unit and a count of 100 gives 11.
  return state.pitchCount[side] > state.stamina[side] ? 1 + state.pitchCount[side] - state.stamina[side] : 1;
}

// The most chance units InjuryChance can give the player: a draw at or above it
// hurts nobody whatever his records say.
int InjuryChanceCeiling(int side, bool pitcher) { return 10 * BaseInjuryChance(side, pitcher); }

// Chance units of an injury: a player ahead of his historical playing pace ten
// times the base, a full-season regular never.
int InjuryChance(int side, uint8_t player, bool pitcher) {
  int k = BaseInjuryChance(side, pitcher);
  const TeamRecord& team = SideTeam(side);
  const PlayerRecord& historical = team.historicalBlock().players[player];
  const int length = SeasonLength(historical);
  int games = historical.games.get();
  // Returning here also keeps a length of zero from reaching the division below.
  if (games >= length) return 0;
  // Scales the historical games to this season's length: 58 of 116 become 81 when gamesPerTeam is
  // 162, so the tenfold chance starts at 82 games played.
  if (!historical.generatedStats) games = CurrentUniverse->gamesPerTeam * games / length;
  if (team.seasonBlock().players[player].games.get() > games) k *= 10;
  return k;
}

// Three draws in four give 1 to 4 days; the longest, two in a hundred, give 40 to 79.
uint8_t DrawDaysOut() {
  const int r = RandomBelow(100);
  if (r < 25) return 1;
  if (r < 50) return 2;
  if (r < 75) return static_cast<uint8_t>(3 + RandomBelow(2));
  if (r < 85) return static_cast<uint8_t>(5 + RandomBelow(5));
  if (r < 93) return static_cast<uint8_t>(10 + RandomBelow(10));
  if (r < 98) return static_cast<uint8_t>(20 + RandomBelow(20));
  return static_cast<uint8_t>(40 + RandomBelow(40));
}

void ReplaceInjuredFielder(int side, int place, int position) {
  const uint8_t substitute = FindBenchSubstitute(position, SideTeam(side), side);
  if (substitute == kNoPlayer) return;
  // The order must name the substitute before the head-to-head reload below, which finds his place
  // by searching for his slot.
  CurrentGame->battingOrder[side][place] = substitute;
  State().playedFlags[side][substitute] = 1;
  RegisterPlayerEntry(side, substitute, place, kNoPlayer, false);
  ReloadHeadToHeadForBatter(side, substitute);
}

void ReplaceInjuredPitcher(int side) {
  if (ChooseReliever(side, true) != kNoPlayer) BringInReliever(side);
}

void WriteInjuryNews(int side, const PlayerRecord& player) {
  if (!CurrentFranchise) return;
  const uint8_t slot = TeamSlotFromCodeByte(SideTeam(side).header.teamCode);
  if (slot == kNoTeamSlot) return;  // an all-star side has no place in the log
  auto entry = std::make_unique<NewsEntry>();
  entry->day.set(CurrentUniverse->currentDay.get());
  entry->kind = kNewsInjury;
  entry->teamA.set(slot);
  // For injury news teamB carries the days out, with 255 marking an ended career.
  entry->teamB.set(player.careerEnded ? kCareerOverDays : player.daysOut);
  entry->sideA[0] = player;
  AppendNewsEntry(*CurrentFranchise, *entry);
}

}  // namespace

bool HasAvailableBench(int side) { return AnyReadyToEnter(side, State().benchList[side], kBenchEntriesTested); }

bool HasAvailableReliever(int side) {
  const GameState& state = State();
  return AnyReadyToEnter(side, state.longReliefList[side], 8) || AnyReadyToEnter(side, state.setupReliefList[side], 8) ||
         IsReadyToEnter(side, state.closer[side]);
}

void CheckPlayerInjury(int side, int position) {
  if (CurrentPlay.injury) return;
  const bool pitcher = position == kPitcher;
  // With nobody ready to come in, the test ends before any random number is drawn and the player
  // cannot be hurt.
  if (pitcher ? !HasAvailableReliever(side) : !HasAvailableBench(side)) return;
  const int place = pitcher ? -1 : PlaceOfPosition(side, position);
  const uint8_t player = pitcher ? State().currentPitcher[side] : place < 0 ? kNoPlayer : CurrentGame->battingOrder[side][place];
  if (player >= kPlayersPerBlock) return;

  // Most draws are above any chance the player could have: his records are read
  // only for the others.
  const int r = RandomBelow(1000) / 100 + 1;
  // The factor r runs from 1 to 10 and thins out low draws: against 8 units, r = 1 lets 0 to 7
  // through, r = 10 only 0.
  const int draw = RandomBelow(1000) * r;
  if (draw >= InjuryChanceCeiling(side, pitcher) || draw >= InjuryChance(side, player, pitcher)) return;

  CurrentPlay.injury = 1;
  if (pitcher) {
    ReplaceInjuredPitcher(side);
  } else {
    ReplaceInjuredFielder(side, place, position);
  }
  // The slot was read before the replacement changed the order or the pitcher, so this is still
  // the injured man.
  PlayerRecord& injured = PlayingCopyOf(side, player);
  injured.daysOut = DrawDaysOut();
  // In manager mode one injury in 1200 has its drawn days replaced by 127, and 49 in 100 of those
  // (draws 51 to 99) end the career.
  if (RandomBelow(1200) == 0 && CurrentUniverse->generalManagerMode == 1) {
    injured.daysOut = kSeriousInjuryDays;
    injured.games.set(5);
    if (RandomBelow(100) > 50) injured.careerEnded = 1;
  }
  // Runs last because the entry copies the finished record; 20 days out make no news, 21 do.
  if (injured.daysOut > kLongInjuryDays || injured.careerEnded) WriteInjuryNews(side, injured);
}

void CheckInjuries() {
  CurrentPlay.injury = 0;
  if (CurrentSystemRecord->injuriesOn != 1) return;
  const GameState& state = State();
  const int fielding = 1 - state.battingSide;
  if (CurrentPlay.fielder != kNoPlayer) CheckPlayerInjury(fielding, CurrentPlay.fielder);
  // A pitcher at bat is not tested as a batter.
  if (!IsPitcher(*CurrentBatter)) {
    const int side = state.battingSide;
    CheckPlayerInjury(side, CurrentGame->orderPosition[side][state.orderPlace[side]]);
  }
  CheckPlayerInjury(fielding, kPitcher);
}

}  // namespace vexo
