#include "main/sim/post_game.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <memory>

#include "main/data/calendar.h"
#include "main/data/league.h"
#include "main/data/stats.h"
#include "main/data/team_cache.h"
#include "main/data/team_files.h"
#include "main/data/universe_files.h"
#include "main/sim/game_setup.h"
#include "main/sim/game_situation.h"

namespace vexo {

namespace {

constexpr int kPennantSlot = 6;
constexpr int kFirstDivisionSeedSlot = 0;
constexpr int kFirstChampionshipSlot = 4;
constexpr uint16_t kShortRecordBit = 1u << 14;

bool VisitorsWon(const GameState& state) { return state.runs[0] > state.runs[1]; }
bool HomeWon(const GameState& state) { return state.runs[1] > state.runs[0]; }

int16_t UpdateStreak(int16_t streak, bool won) {
  if (won) return static_cast<int16_t>(streak >= 0 ? streak + 1 : 1);
  return static_cast<int16_t>(streak <= 0 ? streak - 1 : -1);
}

void UpdateLastResults(TeamHeader& team, bool won) {
  uint16_t results = static_cast<uint16_t>(team.recentResults.get() << 1);
  if (won) results |= 1;
  const int decided = team.homeWins + team.roadWins + team.homeLosses + team.roadLosses;
  if (decided < 10) {
    results |= kShortRecordBit;
  } else {
    results &= static_cast<uint16_t>(~(kShortRecordBit | (kShortRecordBit << 1)));
  }
  team.recentResults.set(results);
}

void CountDecision(TeamHeader& team, bool won) {
  team.streak.set(UpdateStreak(team.streak.get(), won));
  UpdateLastResults(team, won);
}

// The widths of the SideBlock's arrays after daysOut, in their order: [40] counters are
// 1 wide, pairs by hand 2, situation groups 11.
constexpr uint8_t kCounterWidths[] = {
    1, 1, 1, 1, 1, 1, 1, 1,                // runs .. caughtStealing
    2, 2, 2, 2, 2, 2, 2,                   // atBats .. strikeouts
    11, 11, 11, 11, 11, 11, 11,            // situationAtBats .. situationStrikeouts
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1,          // groundBalls .. pinchHomeRuns
    2, 2, 2, 2,                            // putouts .. doublePlays
    1, 1, 1, 1, 1, 1,                      // passedBalls .. runsAllowed
    2, 2, 2, 2, 2, 2, 2,                   // battersFaced .. strikeoutsPitched
    11, 11, 11, 11, 11, 11, 11,            // situationBattersFaced .. situationStrikeoutsPitched
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1,          // intentionalWalksIssued .. flyBallsInducedOpposite
};

// The offset in a SideBlock of the counter array with that index.
constexpr std::size_t CounterArrayOffset(std::size_t index) {
  std::size_t offset = kPlayersPerBlock;
  for (std::size_t i = 0; i < index; ++i) offset += kPlayersPerBlock * kCounterWidths[i];
  return offset;
}
static_assert(CounterArrayOffset(8) == offsetof(SideBlock, atBats));
static_assert(CounterArrayOffset(15) == offsetof(SideBlock, situationAtBats));
static_assert(CounterArrayOffset(22) == offsetof(SideBlock, groundBalls));
static_assert(CounterArrayOffset(32) == offsetof(SideBlock, putouts));
static_assert(CounterArrayOffset(36) == offsetof(SideBlock, passedBalls));
static_assert(CounterArrayOffset(42) == offsetof(SideBlock, battersFaced));
static_assert(CounterArrayOffset(49) == offsetof(SideBlock, situationBattersFaced));
static_assert(CounterArrayOffset(56) == offsetof(SideBlock, intentionalWalksIssued));
static_assert(CounterArrayOffset(std::size(kCounterWidths)) == sizeof(SideBlock));

// ORs an array's bytes into acc: a byte loop of fixed length, which the compiler turns
// into whole vectors.
template <std::size_t N>
void OrBytes(uint8_t (&acc)[N], const uint8_t* bytes) {
  for (std::size_t i = 0; i < N; ++i) acc[i] |= bytes[i];
}

// The slots (bit k for slot k) that any counter of the side names. Most of a roster
// stays out of a game: its counters are zero and add nothing. The arrays of each width
// are ORed together a vector at a time, so that the block is read once, instead of
// adding every counter of every slot.
uint64_t SlotsWithCounters(const SideBlock& side) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(&side);
  uint8_t single[kPlayersPerBlock] = {}, pair[kPlayersPerBlock * 2] = {}, group[kPlayersPerBlock * 11] = {};
  std::size_t offset = kPlayersPerBlock;
  for (uint8_t width : kCounterWidths) {
    if (width == 1) OrBytes(single, bytes + offset);
    else if (width == 2) OrBytes(pair, bytes + offset);
    else OrBytes(group, bytes + offset);
    offset += kPlayersPerBlock * std::size_t{width};
  }
  uint64_t slots = 0;
  for (int k = 0; k < kPlayersPerBlock; ++k) {
    uint8_t any = single[k] | pair[2 * k] | pair[2 * k + 1];
    for (int j = 0; j < 11; ++j) any |= group[11 * k + j];
    if (any != 0) slots |= uint64_t{1} << k;
  }
  return slots;
}

// Situation entry of the month of the universe's current day.
int MonthSituation() {
  const int month = MonthFromSeasonDay(CurrentUniverse->currentDay.get());
  if (month >= kApril && month <= kApril + 4) return month - kApril;
  if (month == kApril + 5 || month == kApril + 6) return kSituationSeptember;
  return kSituationApril;
}

// The situation entries a game's whole-game counts go into, besides months.
struct GameSituations {
  int month;
  bool dayGame;
  bool home;
  bool turf;
};

void Add(le16& counter, int value) { counter.set(static_cast<uint16_t>(counter.get() + value)); }
void Add(uint8_t& counter, int value) { counter = static_cast<uint8_t>(counter + value); }
void AddPair(SplitPair& pair, int hand, int value) { Add(pair.words[hand], value); }

// Takes both hands' counts at once: the counters wrap, so one sum adds what two adds
// would. Most counts of a game are zero and change nothing.
template <typename Counter>
void AddToSituations(Counter (&counts)[kSituationCount], const uint8_t (&byHand)[2], const GameSituations& where) {
  const int value = byHand[0] + byHand[1];
  if (value == 0) return;
  Add(counts[where.month], value);
  if (where.dayGame) Add(counts[kSituationDayGame], value);
  if (where.home) Add(counts[kSituationHome], value);
  if (where.turf) Add(counts[kSituationSurface], value);
}

// The game itself counts only the late-and-close and scoring-position entries.
template <typename Counter>
void AddLateAndScoring(Counter (&counts)[kSituationCount], const uint8_t (&game)[kSituationCount]) {
  Add(counts[kSituationLateClose], game[kSituationLateClose]);
  Add(counts[kSituationScoringPosition], game[kSituationScoringPosition]);
}

void AddDecisions(PlayerRecord& p, int side, int slot) {
  const GameState& state = CurrentGame->state;
  const int visitorRuns = state.runs[0];
  const int homeRuns = state.runs[1];
  const int winner = VisitorsWon(state) ? 0 : HomeWon(state) ? 1 : -1;
  if (winner == side) {
    const int opponentRuns = side == 0 ? homeRuns : visitorRuns;
    if (state.pitcherOfRecord[side] == slot) Add(p.wins, 1);
    if (state.savePitcher[side] == slot) Add(p.saves, 1);
    if (state.currentPitcher[side] == slot && state.startingPitcher[side] == slot && opponentRuns == 0) {
      Add(p.shutouts, 1);
    }
  } else if (winner == 1 - side && state.pitcherOfRecord[side] == slot) {
    Add(p.losses, 1);
  }
}

void AddAppearance(PlayerRecord& p, int side, int slot) {
  const GameState& state = CurrentGame->state;
  const SideBlock& g = CurrentGame->sides[side];
  if (state.currentPitcher[side] == slot && state.startingPitcher[side] == slot) Add(p.completeGames, 1);
  if (state.playedFlags[side][slot] == 1) {
    Add(p.games, 1);
    p.gamesInARow = static_cast<uint8_t>(p.gamesInARow + 1);
    if (state.boxPosition[side][slot] == kPitcher) Add(p.gamesPitched, 1);
  } else {
    p.gamesInARow = 0;
  }
  if (state.startingPitcher[side] == slot) {
    Add(p.gamesStarted, 1);
    // 6 in the innings form means at least one whole inning, as the rule has it.
    if (g.inningsPitched[slot] >= 6 && g.runsAllowed[slot] <= 3) Add(p.goodStarts, 1);
  }
}

void AddPlainCounters(PlayerRecord& p, const SideBlock& g, int k) {
  Add(p.runs, g.runs[k]);
  Add(p.stolenBases, g.stolenBases[k]);
  Add(p.caughtStealing, g.caughtStealing[k]);
  Add(p.runsBattedIn, g.runsBattedIn[k]);
  Add(p.sacrificeFlies, g.sacrificeFlies[k]);
  Add(p.sacrificeHits, g.sacrificeHits[k]);
  Add(p.intentionalWalks, g.intentionalWalks[k]);
  Add(p.passedBalls, g.passedBalls[k]);
  Add(p.hitByPitch, g.hitByPitch[k]);
  Add(p.groundedIntoDoublePlays, g.groundedIntoDoublePlays[k]);
  Add(p.groundBalls, g.groundBalls[k]);
  Add(p.groundBallsPulled, g.groundBallsPulled[k]);
  Add(p.groundBallsOpposite, g.groundBallsOpposite[k]);
  Add(p.flyBallsPulled, g.flyBallsPulled[k]);
  Add(p.flyBallsOpposite, g.flyBallsOpposite[k]);
  Add(p.pinchAtBats, g.pinchAtBats[k]);
  Add(p.pinchHits, g.pinchHits[k]);
  Add(p.pinchHomeRuns, g.pinchHomeRuns[k]);
  Add(p.runnersCaughtStealing, g.runnersCaughtStealing[k]);
  Add(p.stealAttemptsAgainst, g.stealAttemptsAgainst[k]);
}

// A designated hitter's pair element goes to his other position's element.
void AddFielding(PlayerRecord& p, const SideBlock& g, int k) {
  for (int j = 0; j < 2; ++j) {
    const uint8_t position = j == 0 ? p.position1 : p.position2;
    const int element = position == kDesignatedHitter ? 1 - j : j;
    Add(p.putouts[element], g.putouts[k][j]);
    Add(p.assists[element], g.assists[k][j]);
    Add(p.fieldingErrors[element], g.fieldingErrors[k][j]);
    Add(p.doublePlays[element], g.doublePlays[k][j]);
  }
}

void AddPitching(PlayerRecord& p, const SideBlock& g, int k, const GameSituations& where) {
  p.inningsPitched.set(AddInnings(p.inningsPitched.get(), g.inningsPitched[k]));
  // A game handed back by the action program may not be limited yet.
  Add(p.earnedRuns, std::min(g.earnedRuns[k], g.runsAllowed[k]));
  Add(p.runsAllowed, g.runsAllowed[k]);
  Add(p.intentionalWalksIssued, g.intentionalWalksIssued[k]);
  Add(p.balks, g.balks[k]);
  Add(p.wildPitches, g.wildPitches[k]);
  Add(p.hitBatsmen, g.hitBatsmen[k]);
  Add(p.inducedDoublePlays, g.inducedDoublePlays[k]);
  Add(p.groundBallsInduced, g.groundBallsInduced[k]);
  Add(p.groundBallsInducedPulled, g.groundBallsInducedPulled[k]);
  Add(p.groundBallsInducedOpposite, g.groundBallsInducedOpposite[k]);
  Add(p.flyBallsInducedPulled, g.flyBallsInducedPulled[k]);
  Add(p.flyBallsInducedOpposite, g.flyBallsInducedOpposite[k]);
  for (int h = 0; h < 2; ++h) {
    AddPair(p.battersFaced, h, g.battersFaced[k][h]);
    AddPair(p.hitsAllowed, h, g.hitsAllowed[k][h]);
    AddPair(p.doublesAllowed, h, g.doublesAllowed[k][h]);
    AddPair(p.triplesAllowed, h, g.triplesAllowed[k][h]);
    AddPair(p.homeRunsAllowed, h, g.homeRunsAllowed[k][h]);
    AddPair(p.walksAllowed, h, g.walksAllowed[k][h]);
    AddPair(p.strikeoutsPitched, h, g.strikeoutsPitched[k][h]);
  }
  AddToSituations(p.situationBattersFaced, g.battersFaced[k], where);
  AddToSituations(p.situationHitsAllowed, g.hitsAllowed[k], where);
  AddToSituations(p.situationDoublesAllowed, g.doublesAllowed[k], where);
  AddToSituations(p.situationTriplesAllowed, g.triplesAllowed[k], where);
  AddToSituations(p.situationHomeRunsAllowed, g.homeRunsAllowed[k], where);
  AddToSituations(p.situationWalksAllowed, g.walksAllowed[k], where);
  AddToSituations(p.situationStrikeoutsPitched, g.strikeoutsPitched[k], where);
  AddLateAndScoring(p.situationBattersFaced, g.situationBattersFaced[k]);
  AddLateAndScoring(p.situationHitsAllowed, g.situationHitsAllowed[k]);
  AddLateAndScoring(p.situationDoublesAllowed, g.situationDoublesAllowed[k]);
  AddLateAndScoring(p.situationTriplesAllowed, g.situationTriplesAllowed[k]);
  AddLateAndScoring(p.situationHomeRunsAllowed, g.situationHomeRunsAllowed[k]);
  AddLateAndScoring(p.situationWalksAllowed, g.situationWalksAllowed[k]);
  AddLateAndScoring(p.situationStrikeoutsPitched, g.situationStrikeoutsPitched[k]);
}

void AddBatting(PlayerRecord& p, const SideBlock& g, int k, const GameSituations& where) {
  for (int h = 0; h < 2; ++h) {
    AddPair(p.atBats, h, g.atBats[k][h]);
    AddPair(p.hits, h, g.hits[k][h]);
    AddPair(p.doubles, h, g.doubles[k][h]);
    AddPair(p.triples, h, g.triples[k][h]);
    AddPair(p.homeRuns, h, g.homeRuns[k][h]);
    AddPair(p.walks, h, g.walks[k][h]);
    AddPair(p.strikeouts, h, g.strikeouts[k][h]);
  }
  AddToSituations(p.situationAtBats, g.atBats[k], where);
  AddToSituations(p.situationHits, g.hits[k], where);
  AddToSituations(p.situationDoubles, g.doubles[k], where);
  AddToSituations(p.situationTriples, g.triples[k], where);
  AddToSituations(p.situationHomeRuns, g.homeRuns[k], where);
  AddToSituations(p.situationWalks, g.walks[k], where);
  AddToSituations(p.situationStrikeouts, g.strikeouts[k], where);
  AddLateAndScoring(p.situationAtBats, g.situationAtBats[k]);
  AddLateAndScoring(p.situationHits, g.situationHits[k]);
  AddLateAndScoring(p.situationDoubles, g.situationDoubles[k]);
  AddLateAndScoring(p.situationTriples, g.situationTriples[k]);
  AddLateAndScoring(p.situationHomeRuns, g.situationHomeRuns[k]);
  AddLateAndScoring(p.situationWalks, g.situationWalks[k]);
  AddLateAndScoring(p.situationStrikeouts, g.situationStrikeouts[k]);
}

void AddPlayerGame(PlayerRecord& p, int side, int slot, int month) {
  const GameState& state = CurrentGame->state;
  const SideBlock& g = CurrentGame->sides[side];
  const GameSituations where{month, state.nightGame == 0, p.teamCode == GameHomeTeam->header.teamCode,
                             state.parkSurface != 0};
  AddDecisions(p, side, slot);
  AddAppearance(p, side, slot);
  AddPlainCounters(p, g, slot);
  AddFielding(p, g, slot);
  if (state.boxPosition[side][slot] == kPitcher) AddPitching(p, g, slot, where);
  AddBatting(p, g, slot, where);
}

// AddPlayerGame for a slot whose counters are all zero: what adding them still changes
// is the decisions, the appearance and the innings' carry of the thirds.
void AddGameWithoutCounters(PlayerRecord& p, int side, int slot) {
  AddDecisions(p, side, slot);
  AddAppearance(p, side, slot);
  if (CurrentGame->state.boxPosition[side][slot] == kPitcher) p.inningsPitched.set(AddInnings(p.inningsPitched.get(), 0));
}

void CopyStatusToOtherBlocks(TeamRecord& team, int slot) {
  const PlayerRecord& playing = team.playingBlock().players[slot];
  for (int block : {kHistoricalBlock, kSeasonBlock, kCareerBlock, kBaselineBlock}) {
    PlayerRecord& p = team.blocks[block].players[slot];
    p.daysOut = playing.daysOut;
    p.careerEnded = playing.careerEnded;
  }
}

LeagueRecord& LeagueOf(uint8_t code) { return (code & kSecondLeagueBit) ? *SecondLeague : *FirstLeague; }

void CopyStandingsOfTeam(const TeamRecord& team, uint8_t code) {
  LeagueRecord& league = LeagueOf(code);
  const int n = code & kTeamNumberMask;
  league.teamStreaks[n].set(team.header.streak.get());
  league.teamRecentResults[n].set(team.header.recentResults.get());
}

bool IsFilled(const LeagueRecord& league, int slot) { return league.postseasonSlots[slot] != kNoTeamCode; }

// Adds the game into the postseason copy of one side's team; a copy that cannot
// be read is left alone, never overwritten with another team's record.
void AddToPostseasonCopy(TeamRecord& buffer, const char* stem, uint8_t code, int side, bool applyDaysOut) {
  if (!ReadTeamSnapshot(stem, buffer, code)) return;
  if (applyDaysOut) ApplyGameDaysOut(buffer, side);
  AddGameToSeasonStats(buffer, side);
  WriteTeamSnapshot(buffer, code);
}

}  // namespace

void RecordTeamResults(TeamRecord& home, TeamRecord& visitors) {
  const GameState& state = CurrentGame->state;
  if (state.gameKind != kRegularSeasonGame) return;
  const bool homeWon = HomeWon(state);
  TeamHeader& winner = homeWon ? home.header : visitors.header;
  TeamHeader& loser = homeWon ? visitors.header : home.header;
  CountDecision(winner, true);
  CountDecision(loser, false);
  if (homeWon) {
    ++home.header.homeWins;
    ++visitors.header.roadLosses;
  } else {
    ++visitors.header.roadWins;
    ++home.header.homeLosses;
  }
}

void RecordLeagueResults(const GameRecord& game) {
  const GameState& state = game.state;
  if (state.gameKind != kRegularSeasonGame) return;
  const int home = state.homeCode & kTeamNumberMask;
  const int visitors = state.visitorCode & kTeamNumberMask;
  if (HomeWon(state)) {
    ++LeagueOf(state.homeCode).homeWins[home];
    ++LeagueOf(state.visitorCode).roadLosses[visitors];
  } else {
    ++LeagueOf(state.visitorCode).roadWins[visitors];
    ++LeagueOf(state.homeCode).homeLosses[home];
  }
  CopyStandingsOfTeam(*GameHomeTeam, state.homeCode);
  CopyStandingsOfTeam(*GameVisitingTeam, state.visitorCode);
}

void AddPlayerGameToSeason(PlayerRecord& p, int side, int slot) { AddPlayerGame(p, side, slot, MonthSituation()); }

void AddGameToSeasonStats(TeamRecord& team, int side) {
  const int month = MonthSituation();
  const uint64_t counted = SlotsWithCounters(CurrentGame->sides[side]);
  for (int slot = 0; slot < kPlayersPerBlock; ++slot) {
    PlayerRecord& p = team.seasonBlock().players[slot];
    if ((counted >> slot) & 1) {
      AddPlayerGame(p, side, slot, month);
    } else {
      AddGameWithoutCounters(p, side, slot);
    }
  }
}

void CopyPlayerStatusBytes() {
  for (TeamRecord* team : {GameHomeTeam, GameVisitingTeam}) {
    for (int slot = 0; slot < kPlayersPerBlock; ++slot) CopyStatusToOtherBlocks(*team, slot);
  }
}

void ApplyGameDaysOut(TeamRecord& team, int side) {
  for (int slot = 0; slot < kPlayersPerBlock; ++slot) {
    const uint8_t days = CurrentGame->sides[side].daysOut[slot];
    for (int block : {kPlayingBlock, kHistoricalBlock, kCareerBlock, kSeasonBlock, kBaselineBlock}) {
      team.blocks[block].players[slot].daysOut = days;
    }
  }
}

void CountTeamResult(TeamRecord& team, int side) {
  const GameState& state = CurrentGame->state;
  const bool won = (VisitorsWon(state) && side == 0) || (HomeWon(state) && side == 1);
  GeneralManagerRecord& manager = team.header.generalManager;
  const bool postseason = CurrentUniverse->currentDay.get() > CurrentUniverse->lastRegularDay.get();
  les32& counter = postseason ? (won ? manager.postseasonWins : manager.postseasonLosses)
                              : (won ? manager.regularSeasonWins : manager.regularSeasonLosses);
  counter.set(counter.get() + 1);
}

void AddGameToPostseasonTeams(const GameRecord& game) {
  const GameState& state = game.state;
  auto buffer = std::make_unique<TeamRecord>();
  const bool pennantsDecided = IsFilled(*FirstLeague, kPennantSlot) && IsFilled(*SecondLeague, kPennantSlot);
  if (pennantsDecided) {
    AddToPostseasonCopy(*buffer, "series", state.homeCode, 1, true);
    AddToPostseasonCopy(*buffer, "series", state.visitorCode, 0, true);
    return;
  }
  bool seriesOn = false;
  for (const LeagueRecord* league : {FirstLeague, SecondLeague}) {
    seriesOn |= IsFilled(*league, kFirstDivisionSeedSlot) || IsFilled(*league, kFirstChampionshipSlot);
  }
  if (!seriesOn) return;
  AddToPostseasonCopy(*buffer, "playoffs", state.homeCode, 1, false);
  AddToPostseasonCopy(*buffer, "playoffs", state.visitorCode, 0, false);
}

void LimitEarnedRunsToRuns(GameRecord& game) {
  for (SideBlock& side : game.sides) {
    for (int k = 0; k < kPlayersPerBlock; ++k) side.earnedRuns[k] = std::min(side.earnedRuns[k], side.runsAllowed[k]);
  }
}

void RecordFinishedGame() {
  const GameState& state = CurrentGame->state;
  LimitEarnedRunsToRuns(*CurrentGame);
  RecordTeamResults(*GameHomeTeam, *GameVisitingTeam);
  RecordLeagueResults(*CurrentGame);
  if (state.gameKind == kRegularSeasonGame) {
    AddGameToSeasonStats(*GameHomeTeam, 1);
    AddGameToSeasonStats(*GameVisitingTeam, 0);
  }
  CopyPlayerStatusBytes();
  if (CurrentUniverse->generalManagerMode == 1) {
    CountTeamResult(*GameHomeTeam, 1);
    CountTeamResult(*GameVisitingTeam, 0);
  }
  // The results are in the teams now: they must reach the team files at the next save.
  TeamCache.changed = true;
}

}  // namespace vexo
