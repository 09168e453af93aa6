#include "main/sim/post_game.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <memory>

#include "main/base/byte_words.h"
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

// Situation entry of the month of the universe's current day.
int MonthSituation() {
  const int month = MonthFromSeasonDay(CurrentUniverse->currentDay.get());
  if (month >= kApril && month <= kApril + 4) return month - kApril;
  if (month == kApril + 5 || month == kApril + 6) return kSituationSeptember;
  return kSituationApril;
}

void Add(le16& counter, int value) { counter.set(static_cast<uint16_t>(counter.get() + value)); }
void Add(uint8_t& counter, int value) { counter = static_cast<uint8_t>(counter + value); }

// The slots (bit k for slot k) whose counter is nonzero, eight at a time: the product
// moves the mark of byte i to bit 56 + i, and no two marks meet or carry.
uint64_t SlotsCounted(const uint8_t (&counts)[kPlayersPerBlock]) {
  uint64_t slots = 0;
  for (int w = 0; w < kPlayersPerBlock / 8; ++w)
    slots |= (((NonzeroByteMarks(ByteWord(counts + 8 * w)) >> 7) * 0x0102040810204080) >> 56) << (8 * w);
  return slots;
}

// The slots with a nonzero count of either hand, four at a time, as above.
uint64_t SlotsCounted(const uint8_t (&counts)[kPlayersPerBlock][2]) {
  uint64_t slots = 0;
  for (int w = 0; w < kPlayersPerBlock / 4; ++w) {
    const uint64_t marks = NonzeroByteMarks(ByteWord(counts[4 * w]));
    const uint64_t bySlot = ((marks | (marks >> 8)) >> 7) & 0x0001000100010001;
    slots |= ((bySlot * 0x1000200040008000) >> 60) << (4 * w);
  }
  return slots;
}

template <typename Visit>
void ForEachSlot(uint64_t slots, Visit visit) {
  for (; slots != 0; slots &= slots - 1) visit(std::countr_zero(slots));
}

bool Holds(uint64_t slots, int slot) { return (slots >> slot) & 1; }

// The season rows a side's game goes into: `slots` (bit k for slot k) names them,
// row(k) is slot k's record.
template <typename Rows>
struct SeasonRows {
  Rows row;
  uint64_t slots;
  uint64_t pitchers;  // the slots that pitched: their pitching counters count
  uint64_t home;      // the slots whose player belongs to the home team
};

// The situation entries a game's whole-game counts go into; the home entry goes by player.
struct GameSituations {
  int month;
  bool dayGame;
  bool turf;
};

// One side's counter array of one byte a slot into the rows' counter.
template <typename Rows>
void AddCounter(const SeasonRows<Rows>& rows, uint64_t slots, const uint8_t (&game)[kPlayersPerBlock],
                le16 PlayerRecord::*counter) {
  ForEachSlot(SlotsCounted(game) & slots, [&](int k) { Add(rows.row(k).*counter, game[k]); });
}

// A counter by hand: into the pair and, both hands at once (the counters wrap, so one
// sum adds what two adds would), into the month's and the game's situation entries.
// The game itself counts only the late-and-close and scoring-position entries, of the
// slots in `late`.
template <typename Rows, typename Counter>
void AddHandedCounter(const SeasonRows<Rows>& rows, uint64_t slots, uint64_t late, const GameSituations& where,
                      const uint8_t (&byHand)[kPlayersPerBlock][2],
                      const uint8_t (&bySituation)[kPlayersPerBlock][kSituationCount], SplitPair PlayerRecord::*pair,
                      Counter (PlayerRecord::*situations)[kSituationCount]) {
  ForEachSlot(SlotsCounted(byHand) & slots, [&](int k) {
    PlayerRecord& p = rows.row(k);
    for (int h = 0; h < 2; ++h) Add((p.*pair).words[h], byHand[k][h]);
    const int value = byHand[k][0] + byHand[k][1];
    Counter(&counts)[kSituationCount] = p.*situations;
    Add(counts[where.month], value);
    if (where.dayGame) Add(counts[kSituationDayGame], value);
    if (Holds(rows.home, k)) Add(counts[kSituationHome], value);
    if (where.turf) Add(counts[kSituationSurface], value);
  });
  ForEachSlot(late & slots, [&](int k) {
    Counter(&counts)[kSituationCount] = rows.row(k).*situations;
    Add(counts[kSituationLateClose], bySituation[k][kSituationLateClose]);
    Add(counts[kSituationScoringPosition], bySituation[k][kSituationScoringPosition]);
  });
}

// The slots with a late-and-close or scoring-position count in any of the arrays: the
// two entries lie side by side and are read as one.
static_assert(kSituationScoringPosition == kSituationLateClose + 1);
uint64_t SlotsLateOrScoring(std::initializer_list<const uint8_t (*)[kPlayersPerBlock][kSituationCount]> arrays) {
  uint64_t slots = 0;
  for (int k = 0; k < kPlayersPerBlock; ++k) {
    uint16_t any = 0;
    for (const auto* counts : arrays) {
      uint16_t both;
      std::memcpy(&both, &(*counts)[k][kSituationLateClose], sizeof both);
      any |= both;
    }
    slots |= uint64_t{any != 0} << k;
  }
  return slots;
}

void AddAppearance(PlayerRecord& p, int side, int slot) {
  const GameState& state = CurrentGame->state;
  if (state.playedFlags[side][slot] == 1) {
    Add(p.games, 1);
    p.gamesInARow = static_cast<uint8_t>(p.gamesInARow + 1);
    if (state.boxPosition[side][slot] == kPitcher) Add(p.gamesPitched, 1);
  } else {
    p.gamesInARow = 0;
  }
}

// Innings go in even when none were pitched: adding carries the thirds.
void AddInningsAndEarnedRuns(PlayerRecord& p, const SideBlock& g, int k) {
  p.inningsPitched.set(AddInnings(p.inningsPitched.get(), g.inningsPitched[k]));
  // A game handed back by the action program may not be limited yet.
  Add(p.earnedRuns, std::min(g.earnedRuns[k], g.runsAllowed[k]));
}

// The decisions, the start and a complete game go to the slots the game state names,
// when they are among the rows, rather than each slot being compared with them.
template <typename Rows>
void AddDecisionsAndStart(const SeasonRows<Rows>& rows, int side) {
  const GameState& state = CurrentGame->state;
  const SideBlock& g = CurrentGame->sides[side];
  const auto named = [&](uint8_t slot) { return slot < kPlayersPerBlock && Holds(rows.slots, slot); };
  const int winner = VisitorsWon(state) ? 0 : HomeWon(state) ? 1 : -1;
  const uint8_t ofRecord = state.pitcherOfRecord[side];
  const uint8_t starter = state.startingPitcher[side];
  const bool starterFinished = state.currentPitcher[side] == starter;
  if (winner == side) {
    if (named(ofRecord)) Add(rows.row(ofRecord).wins, 1);
    if (named(state.savePitcher[side])) Add(rows.row(state.savePitcher[side]).saves, 1);
    if (starterFinished && state.runs[1 - side] == 0 && named(starter)) Add(rows.row(starter).shutouts, 1);
  } else if (winner == 1 - side && named(ofRecord)) {
    Add(rows.row(ofRecord).losses, 1);
  }
  if (!named(starter)) return;
  PlayerRecord& p = rows.row(starter);
  if (starterFinished) Add(p.completeGames, 1);
  Add(p.gamesStarted, 1);
  // 6 in the innings form means at least one whole inning, as the rule has it.
  if (g.inningsPitched[starter] >= 6 && g.runsAllowed[starter] <= 3) Add(p.goodStarts, 1);
}

// What every slot of the rows takes from the game, its counters aside, and the rows'
// pitchers and home players.
template <typename Rows>
SeasonRows<Rows> AddAppearances(Rows row, uint64_t slots, int side) {
  const GameState& state = CurrentGame->state;
  const SideBlock& g = CurrentGame->sides[side];
  const uint8_t homeTeam = GameHomeTeam->header.teamCode;
  SeasonRows<Rows> rows{row, slots, 0, 0};
  ForEachSlot(slots, [&](int k) {
    PlayerRecord& p = row(k);
    AddAppearance(p, side, k);
    if (p.teamCode == homeTeam) rows.home |= uint64_t{1} << k;
    if (state.boxPosition[side][k] != kPitcher) return;
    rows.pitchers |= uint64_t{1} << k;
    AddInningsAndEarnedRuns(p, g, k);
  });
  AddDecisionsAndStart(rows, side);
  return rows;
}

// A designated hitter's pair element goes to his other position's element.
template <typename Rows>
void AddFielding(const SeasonRows<Rows>& rows, const uint8_t (&game)[kPlayersPerBlock][2], le16 (PlayerRecord::*counter)[2]) {
  ForEachSlot(SlotsCounted(game) & rows.slots, [&](int k) {
    PlayerRecord& p = rows.row(k);
    for (int j = 0; j < 2; ++j) {
      const uint8_t position = j == 0 ? p.position1 : p.position2;
      Add((p.*counter)[position == kDesignatedHitter ? 1 - j : j], game[k][j]);
    }
  });
}

// The side's counter arrays of one byte a slot and the season counters they go into.
struct CounterPair {
  uint8_t (SideBlock::*game)[kPlayersPerBlock];
  le16 PlayerRecord::*season;
};
constexpr CounterPair kBattingCounters[] = {
    {&SideBlock::runs, &PlayerRecord::runs},
    {&SideBlock::stolenBases, &PlayerRecord::stolenBases},
    {&SideBlock::caughtStealing, &PlayerRecord::caughtStealing},
    {&SideBlock::runsBattedIn, &PlayerRecord::runsBattedIn},
    {&SideBlock::sacrificeFlies, &PlayerRecord::sacrificeFlies},
    {&SideBlock::sacrificeHits, &PlayerRecord::sacrificeHits},
    {&SideBlock::intentionalWalks, &PlayerRecord::intentionalWalks},
    {&SideBlock::passedBalls, &PlayerRecord::passedBalls},
    {&SideBlock::hitByPitch, &PlayerRecord::hitByPitch},
    {&SideBlock::groundedIntoDoublePlays, &PlayerRecord::groundedIntoDoublePlays},
    {&SideBlock::groundBalls, &PlayerRecord::groundBalls},
    {&SideBlock::groundBallsPulled, &PlayerRecord::groundBallsPulled},
    {&SideBlock::groundBallsOpposite, &PlayerRecord::groundBallsOpposite},
    {&SideBlock::flyBallsPulled, &PlayerRecord::flyBallsPulled},
    {&SideBlock::flyBallsOpposite, &PlayerRecord::flyBallsOpposite},
    {&SideBlock::pinchAtBats, &PlayerRecord::pinchAtBats},
    {&SideBlock::pinchHits, &PlayerRecord::pinchHits},
    {&SideBlock::pinchHomeRuns, &PlayerRecord::pinchHomeRuns},
    {&SideBlock::runnersCaughtStealing, &PlayerRecord::runnersCaughtStealing},
    {&SideBlock::stealAttemptsAgainst, &PlayerRecord::stealAttemptsAgainst},
};
// Earned runs and innings aside, which do not simply add.
constexpr CounterPair kPitchingCounters[] = {
    {&SideBlock::runsAllowed, &PlayerRecord::runsAllowed},
    {&SideBlock::intentionalWalksIssued, &PlayerRecord::intentionalWalksIssued},
    {&SideBlock::balks, &PlayerRecord::balks},
    {&SideBlock::wildPitches, &PlayerRecord::wildPitches},
    {&SideBlock::hitBatsmen, &PlayerRecord::hitBatsmen},
    {&SideBlock::inducedDoublePlays, &PlayerRecord::inducedDoublePlays},
    {&SideBlock::groundBallsInduced, &PlayerRecord::groundBallsInduced},
    {&SideBlock::groundBallsInducedPulled, &PlayerRecord::groundBallsInducedPulled},
    {&SideBlock::groundBallsInducedOpposite, &PlayerRecord::groundBallsInducedOpposite},
    {&SideBlock::flyBallsInducedPulled, &PlayerRecord::flyBallsInducedPulled},
    {&SideBlock::flyBallsInducedOpposite, &PlayerRecord::flyBallsInducedOpposite},
};

// The side's counters by hand with byte-wide situation entries, and the season
// counters they go into; batters faced and at-bats have word-wide entries of their own.
struct HandedCounter {
  uint8_t (SideBlock::*byHand)[kPlayersPerBlock][2];
  uint8_t (SideBlock::*bySituation)[kPlayersPerBlock][kSituationCount];
  SplitPair PlayerRecord::*pair;
  uint8_t (PlayerRecord::*situations)[kSituationCount];
};
constexpr HandedCounter kPitchingHandedCounters[] = {
    {&SideBlock::hitsAllowed, &SideBlock::situationHitsAllowed, &PlayerRecord::hitsAllowed, &PlayerRecord::situationHitsAllowed},
    {&SideBlock::doublesAllowed, &SideBlock::situationDoublesAllowed, &PlayerRecord::doublesAllowed,
     &PlayerRecord::situationDoublesAllowed},
    {&SideBlock::triplesAllowed, &SideBlock::situationTriplesAllowed, &PlayerRecord::triplesAllowed,
     &PlayerRecord::situationTriplesAllowed},
    {&SideBlock::homeRunsAllowed, &SideBlock::situationHomeRunsAllowed, &PlayerRecord::homeRunsAllowed,
     &PlayerRecord::situationHomeRunsAllowed},
    {&SideBlock::walksAllowed, &SideBlock::situationWalksAllowed, &PlayerRecord::walksAllowed, &PlayerRecord::situationWalksAllowed},
    {&SideBlock::strikeoutsPitched, &SideBlock::situationStrikeoutsPitched, &PlayerRecord::strikeoutsPitched,
     &PlayerRecord::situationStrikeoutsPitched},
};
constexpr HandedCounter kBattingHandedCounters[] = {
    {&SideBlock::hits, &SideBlock::situationHits, &PlayerRecord::hits, &PlayerRecord::situationHits},
    {&SideBlock::doubles, &SideBlock::situationDoubles, &PlayerRecord::doubles, &PlayerRecord::situationDoubles},
    {&SideBlock::triples, &SideBlock::situationTriples, &PlayerRecord::triples, &PlayerRecord::situationTriples},
    {&SideBlock::homeRuns, &SideBlock::situationHomeRuns, &PlayerRecord::homeRuns, &PlayerRecord::situationHomeRuns},
    {&SideBlock::walks, &SideBlock::situationWalks, &PlayerRecord::walks, &PlayerRecord::situationWalks},
    {&SideBlock::strikeouts, &SideBlock::situationStrikeouts, &PlayerRecord::strikeouts, &PlayerRecord::situationStrikeouts},
};

// The side's game into the rows, a counter array at a time: the arrays are read in
// their order, and only the nonzero counters touch a row.
template <typename Rows>
void AddSideGame(Rows row, uint64_t slots, int side, int month) {
  const GameState& state = CurrentGame->state;
  const SideBlock& g = CurrentGame->sides[side];
  const SeasonRows<Rows> rows = AddAppearances(row, slots, side);
  const GameSituations where{month, state.nightGame == 0, state.parkSurface != 0};
  const uint64_t all = rows.slots, pitchers = rows.pitchers;
  const uint64_t battingLate =
      SlotsLateOrScoring({&g.situationAtBats, &g.situationHits, &g.situationDoubles, &g.situationTriples,
                          &g.situationHomeRuns, &g.situationWalks, &g.situationStrikeouts});
  const uint64_t pitchingLate = SlotsLateOrScoring(
      {&g.situationBattersFaced, &g.situationHitsAllowed, &g.situationDoublesAllowed, &g.situationTriplesAllowed,
       &g.situationHomeRunsAllowed, &g.situationWalksAllowed, &g.situationStrikeoutsPitched});
  using P = PlayerRecord;
  for (const auto& [game, season] : kBattingCounters) AddCounter(rows, all, g.*game, season);
  AddFielding(rows, g.putouts, &P::putouts);
  AddFielding(rows, g.assists, &P::assists);
  AddFielding(rows, g.fieldingErrors, &P::fieldingErrors);
  AddFielding(rows, g.doublePlays, &P::doublePlays);
  for (const auto& [game, season] : kPitchingCounters) AddCounter(rows, pitchers, g.*game, season);
  AddHandedCounter(rows, pitchers, pitchingLate, where, g.battersFaced, g.situationBattersFaced, &P::battersFaced,
                   &P::situationBattersFaced);
  for (const auto& c : kPitchingHandedCounters)
    AddHandedCounter(rows, pitchers, pitchingLate, where, g.*c.byHand, g.*c.bySituation, c.pair, c.situations);
  AddHandedCounter(rows, all, battingLate, where, g.atBats, g.situationAtBats, &P::atBats, &P::situationAtBats);
  for (const auto& c : kBattingHandedCounters)
    AddHandedCounter(rows, all, battingLate, where, g.*c.byHand, g.*c.bySituation, c.pair, c.situations);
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

void AddPlayerGameToSeason(PlayerRecord& p, int side, int slot) {
  AddSideGame([&p](int) -> PlayerRecord& { return p; }, uint64_t{1} << slot, side, MonthSituation());
}

void AddGameToSeasonStats(TeamRecord& team, int side) {
  PlayerRecord* season = team.seasonBlock().players;
  constexpr uint64_t kAllSlots = (uint64_t{1} << kPlayersPerBlock) - 1;
  AddSideGame([season](int k) -> PlayerRecord& { return season[k]; }, kAllSlots, side, MonthSituation());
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
