/*
 * Turns two cached teams into a game record ready to play. A game is started first, which creates
 * the record and points the globals at its leagues and teams; options and stadium are copied in,
 * and then the record is filled: players are worn or rested, pitching lists built, starters chosen
 * and line-ups set. That order matters, because a line-up depends on the designated-hitter option
 * and on the hand of the pitcher the other side has chosen. The steps talk to each other through
 * CurrentGame and the team records, and some of them change the teams themselves, not just the
 * game.
 */
#include "main/sim/game_setup.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <cstring>

#include "main/base/byte_words.h"
#include "main/data/calendar.h"
#include "main/data/lineups.h"
#include "main/data/random.h"
#include "main/data/roster.h"
#include "main/data/stats.h"
#include "main/data/team_cache.h"
#include "main/data/ui_services.h"
#include "main/data/universe_files.h"
#include "main/sim/batted_ball.h"
#include "main/sim/batting_manager.h"
#include "main/sim/game_record.h"
#include "main/sim/game_situation.h"
#include "main/sim/head_to_head.h"
#include "main/sim/outcome_model.h"
#include "main/sim/pitching.h"

namespace vexo {

namespace {

constexpr int kBenchEntries = 22;

// Needs an allocated record. The reference it returns dies when the record is replaced or freed.
GameState& State() { return CurrentGame->state; }
bool IsLeagueGame() { return State().gameKind == kRegularSeasonGame || State().gameKind == kPostseasonGame; }

// One slot number stands for the same roster place in the historical, playing and season blocks;
// the code below moves between the blocks on that basis.
const PlayerRecord& Historical(const TeamRecord& team, int slot) { return team.historicalBlock().players[slot]; }
PlayerRecord& Playing(TeamRecord& team, int slot) { return team.playingBlock().players[slot]; }
const PlayerRecord& Playing(const TeamRecord& team, int slot) { return team.playingBlock().players[slot]; }
// Also turns away kNoPlayer, 255, so a slot that passes can index the 40-entry arrays of the
// record.
bool IsSlot(int slot) { return slot >= 0 && slot < kPlayersPerBlock; }

// Games in the season of a player's statistics year, and the per-cent allowance
// of the rest rule.
int SeasonLengthOfYear(int year) { return year == 1994 ? 116 : year == 1995 ? 145 : 162; }
uint32_t RestAllowanceOfYear(int year) { return year == 1994 ? 139 : year == 1995 ? 125 : 110; }

// Takes the array by reference so that its full length is known; a list held through a plain
// pointer cannot use it and is set with memset and an explicit size.
template <size_t N>
void Fill(uint8_t (&list)[N], uint8_t value) {
  std::memset(list, value, N);
}

template <size_t N>
int CountListed(const uint8_t (&list)[N]) {
  // Lists are packed from the front, and the first kNoPlayer ends them. An entry behind a gap
  // would not be counted, and Append would overwrite the gap first.
  int n = 0;
  while (n < static_cast<int>(N) && list[n] != kNoPlayer) ++n;
  return n;
}

template <size_t N>
bool Append(uint8_t (&list)[N], uint8_t slot) {
  const int n = CountListed(list);
  // A full list is left untouched and the slot is dropped.
  if (n >= static_cast<int>(N)) return false;
  list[n] = slot;
  return true;
}

// Makes an overused pitcher worse by adding one batter faced against each hand, who always gets on
// base: by a hit in 750 draws of 1000, otherwise by a walk. A hand whose opponents already bat 325
// or more is spared, which keeps repeated wear from running on without end.
void WearPitcher(PlayerRecord& p) {
  for (int hand = 0; hand < 2; ++hand) {
    if (ComputeOpponentBattingAverage(p, hand) >= 325) continue;
    auto bump = [&](SplitPair& pair) { pair.words[hand].set(static_cast<uint16_t>(pair.words[hand].get() + 1)); };
    bump(p.battersFaced);
    if (RandomBelow(1000) < 750) {
      bump(p.hitsAllowed);
      if (ComputeGroundBallRateAllowed(p) > static_cast<uint32_t>(RandomBelow(1000))) {
        p.groundBallsInduced.set(static_cast<uint16_t>(p.groundBallsInduced.get() + 1));
      }
      // Draws 0 to 149 make the hit a double, 150 to 174 a triple and 175 to 249 a home run; the
      // other 750 leave it a single, which has no counter of its own here.
      const int r = RandomBelow(1000);
      if (r < 150) bump(p.doublesAllowed);
      else if (r < 175) bump(p.triplesAllowed);
      else if (r < 250) bump(p.homeRunsAllowed);
    } else {
      bump(p.walksAllowed);
    }
  }
}

// Makes an overused batter worse by adding two hitless at-bats against each hand, until both his
// on-base and slugging figures for that hand are down to 225. One draw in five makes both at-bats
// strikeouts; otherwise they may become ground balls, at his own rate.
void WearBatter(PlayerRecord& p) {
  for (int hand = 0; hand < 2; ++hand) {
    if (ComputeOnBaseAverage(p, hand) <= 225 && ComputeSluggingAverage(p, hand) <= 225) continue;
    auto bump2 = [&](SplitPair& pair) { pair.words[hand].set(static_cast<uint16_t>(pair.words[hand].get() + 2)); };
    bump2(p.atBats);
    if (RandomBelow(1000) < 200) {
      bump2(p.strikeouts);
    } else if (ComputeGroundBallRate(p) > static_cast<uint32_t>(RandomBelow(1000))) {
      p.groundBalls.set(static_cast<uint16_t>(p.groundBalls.get() + 2));
    }
  }
}

// The measure of use that wear and rest compare: batters faced for a pitcher, plate appearances
// for a batter, both hands together.
uint32_t PlayingTime(const PlayerRecord& p, bool pitcher) {
  return pitcher ? CountPlateAppearancesAgainst(p, kBothSplits) : CountPlateAppearances(p, kBothSplits);
}

int CountRestedBatters(const TeamRecord& team) {
  int n = 0;
  for (const PlayerRecord& p : team.playingBlock().players) n += IsSlotInUse(p) && !IsPitcher(p) && p.daysOut == 0;
  return n;
}

int CountFitPitchers(const TeamRecord& team) {
  int n = 0;
  for (const PlayerRecord& p : team.playingBlock().players) {
    // Values of daysOut above 128 count as fit, as in IsFitToPlay; 1 to 128 do not.
    n += IsSlotInUse(p) && IsPitcher(p) && (p.daysOut == 0 || p.daysOut > 128) && IsAvailableThisMonth(p);
  }
  return n;
}

// Maps a draw of 0 to 99 onto a rising curve of rest days. A draw of 50 gives n = 51 and (50 - 39)
// / 7 + 4 = 5 days.
uint8_t RestDaysFromDraw(int r) {
  const int n = r + 1;
  int days;
  if (n < 26) days = 1;
  else if (n < 41) days = (r - 24) / 10 + 2;
  else if (n < 67) days = (r - 39) / 7 + 4;
  else if (n < 81) days = (r - 65) / 2 + 8;
  else if (n < 91) days = 2 * n - 145;
  else if (n < 99) days = 3 * n - 234;
  else days = (3 * n - 294) * 5 + 61;
  // The raw curve runs from 1 up to 91, so the limits do real work: draws 0 to 33 come out as 2
  // days and draws from 77 on as 14. They also keep the result clear of 0 and of the values above
  // 128, which both read as fit.
  return static_cast<uint8_t>(days < 2 ? 2 : days > 14 ? 14 : days);
}

// Projects the player's use so far over the whole season, as a percentage of his allowance, and
// rests him by chance when it is too high. With 600 plate appearances on record and 110 per cent
// the allowance is 660; 500 so far with elapsed at 100 and a season length of 180 project to 500 *
// 180 / 660 = 136, a chance of 5 * 136 - 575 = 105 in 1000.
void AssignOveruseRest(TeamRecord& team, int slot, bool pitcher) {
  const UniverseRecord& universe = *CurrentUniverse;
  PlayerRecord& playing = Playing(team, slot);
  const uint32_t first = universe.firstDay.get();
  const uint32_t length = universe.lastRegularDay.get() - first;
  const uint32_t elapsed = universe.currentDay.get() - first + 5;
  uint32_t allowance = RestAllowanceOfYear(playing.statsYear.get()) * PlayingTime(playing, pitcher) / 100;
  // A player without recorded playing time would otherwise cause a division by zero below.
  if (allowance == 0) allowance = 1;
  uint32_t projected = PlayingTime(team.seasonBlock().players[slot], pitcher) * 100;
  if (elapsed != 0) projected /= elapsed;
  projected = projected * length / allowance;
  // The chance is nothing up to 115 per cent, 5 in 1000 at 116 and certain from 315 on.
  const int64_t chance = projected > 115 ? 5 * int64_t{projected} - 575 : 0;
  // The draw stands first, so it is used up even with injuries switched off; swapping the two
  // tests would change the random numbers that follow.
  if (RandomBelow(1000) < chance && CurrentSystemRecord->injuriesOn == 1) {
    playing.daysOut = RestDaysFromDraw(RandomBelow(100));
  }
}

bool Qualifies(const TeamRecord& team, uint8_t slot) {
  if (!IsSlot(slot)) return false;
  // Outside league games every real slot qualifies, whatever CanMovePlayer would say.
  return !IsLeagueGame() || CanMovePlayer(*CurrentUniverse, team, slot);
}

// Long or set-up relievers: the fit ones, then reserves in place of the unfit.
template <size_t N>
void BuildReliefList(const TeamRecord& team, const uint8_t (&places)[8], uint8_t (&list)[N], int& out) {
  // The count in out comes in with players already found unfit elsewhere, grows by the unfit ones
  // met here, and is then paid off by the second loop.
  Fill(list, kNoPlayer);
  for (uint8_t slot : places) {
    if (!Qualifies(team, slot)) continue;
    const PlayerRecord& p = Historical(team, slot);
    if (!IsFitToPlay(p)) ++out;
    if (IsFitForStaff(p)) Append(list, slot);
  }
  // Each reserve added uses up one absence, so with two players out at most two reserves join, and
  // none when everybody is fit.
  for (uint8_t slot : places) {
    if (out == 0 || CountListed(list) >= 8) break;
    if (IsSlot(slot) && !CanMovePlayer(*CurrentUniverse, team, slot) && IsFitForStaff(Historical(team, slot))) {
      Append(list, slot);
      --out;
    }
  }
}

bool IsInStarterList(int side, uint8_t slot) {
  for (uint8_t s : State().starterList[side]) {
    if (s == slot) return true;
  }
  return false;
}

// When no rule of the rotation finds a pitcher, the game still needs one: the
// first rested pitcher, else any pitcher, else anybody on the roster.
uint8_t FallbackStarter(const TeamRecord& team) {
  const auto& players = team.historicalBlock().players;
  for (int s = 0; s < kPlayersPerBlock; ++s) {
    if (IsSlotInUse(players[s]) && IsPitcher(players[s]) && players[s].daysOut == 0) return static_cast<uint8_t>(s);
  }
  for (int s = 0; s < kPlayersPerBlock; ++s) {
    if (IsSlotInUse(players[s]) && IsPitcher(players[s])) return static_cast<uint8_t>(s);
  }
  for (int s = 0; s < kPlayersPerBlock; ++s) {
    if (IsSlotInUse(players[s])) return static_cast<uint8_t>(s);
  }
  // Reached only when no slot is in use. It has to be a real index even then, because
  // ChooseGameStarter uses the result to write into a 40-entry array.
  return 0;
}

// Closes the gap instead of blanking the entry, so the bench stays packed and keeps its order.
void RemoveFromBench(int side, int index) {
  uint8_t* bench = State().benchList[side];
  for (int i = index; i + 1 < kBenchEntries; ++i) bench[i] = bench[i + 1];
  bench[kBenchEntries - 1] = kNoPlayer;
}

// The first player on the roster, batters before pitchers, who is neither in
// the order nor used yet.
uint8_t FirstFreeBatter(const TeamRecord& team, int side) {
  const GameRecord& game = *CurrentGame;
  const auto& order = game.battingOrder[side];
  for (bool pitchers : {false, true}) {
    for (int slot = 0; slot < kPlayersPerBlock; ++slot) {
      const PlayerRecord& p = Historical(team, slot);
      if (!IsSlotInUse(p) || IsPitcher(p) != pitchers || game.state.playedFlags[side][slot]) continue;
      if (std::find(std::begin(order), std::end(order), slot) == std::end(order)) return static_cast<uint8_t>(slot);
    }
  }
  return kNoPlayer;
}

// Lists the fit pitchers of the rotation in rotation order, holding back those not available this
// month, and adds the unfit ones to out for the relief list to make up.
void FillStarterList(const TeamRecord& team, int side, int& out) {
  uint8_t* list = State().starterList[side];
  std::memset(list, kNoPlayer, 10);
  uint8_t setAside[5];
  int asideCount = 0;
  int count = 0;
  for (uint8_t slot : team.header.rotation) {
    if (!Qualifies(team, slot)) continue;
    const PlayerRecord& p = Historical(team, slot);
    if (!IsFitToPlay(p)) {
      ++out;
    } else if (IsAvailableThisMonth(p)) {
      list[count++] = slot;
    } else {
      setAside[asideCount++] = slot;
    }
  }
  // Held-back pitchers only bring the list up to four: with three available and two held back, one
  // is added; with four available, none.
  for (int i = 0; i < asideCount && count < 4; ++i) list[count++] = setAside[i];
}

// The highest rank among the box-score entries at the place (rank in the high nibble,
// place in the low one, 0 for none), found eight entries to a word: each word marks
// its entries at the place, and only those are read.
int HighestRankAtPlace(const uint8_t (&order)[kPlayersPerBlock], int place) {
  // The loop reads whole eight-byte words, so the array must divide evenly into them.
  static_assert(kPlayersPerBlock % 8 == 0);
  if (place < 0 || place > 15) return 0;
  int rank = 0;
  for (int w = 0; w < kPlayersPerBlock / 8; ++w) {
    const uint64_t entries = ByteWord(order + 8 * w);
    // An entry at the place is nonzero and its place nibble matches: a differing
    // nibble, at most 15, carries into its byte's top bit.
    const uint64_t offPlace =
        ((entries ^ kEveryByte * static_cast<uint64_t>(place)) & 0x0F0F0F0F0F0F0F0F) + 0x7F7F7F7F7F7F7F7F;
    // A mark is the top bit of its byte, and three bits lower the rank nibble begins. For place 5
    // the entry 0x25 in the lowest byte gives a mark at bit 7; shifting by 4 leaves rank 2. The
    // step at the end of the loop clears the lowest mark.
    for (uint64_t marks = NonzeroByteMarks(entries) & ~offPlace; marks != 0; marks &= marks - 1)
      rank = std::max(rank, static_cast<int>((entries >> (std::countr_zero(marks) - 3)) & 15));
  }
  return rank;
}

}  // namespace

// Counts occupied slots only, without regard to position or rest. The first team that falls short
// is reported and ends the check, so one call shows at most one notice.
bool CheckGameCanBeBuilt(const TeamRecord& home, const TeamRecord& visitors) {
  // Nine batters and a pitcher: with fewer, filling the order runs out of players.
  constexpr int kPlayersNeeded = 10;
  for (const TeamRecord* team : {&home, &visitors}) {
    const auto& players = team->historicalBlock().players;
    const auto inUse = std::count_if(std::begin(players), std::end(players), [](const PlayerRecord& p) { return IsSlotInUse(p); });
    if (inUse >= kPlayersNeeded) continue;
    std::string name = FieldString(team->header.teamName);
    if (name.empty()) name = "A TEAM";
    Ui().ShowNoticeBox("THE GAME CANNOT BE PLAYED:", name + " HAS TOO FEW PLAYERS", "FOR A LINE-UP AND A PITCHER.", 1);
    return false;
  }
  return true;
}

// Checks that the slot fields of a record can serve as array indices. The batting order and the
// starting and current pitchers must be real players; the pitcher of record and the save pitcher
// may still be 255, as they are in a newly filled record.
bool GameRecordSlotsFit(const GameRecord& game) {
  const GameState& state = game.state;
  auto pitcherOrNobody = [](uint8_t slot) { return IsSlot(slot) || slot == kNoPlayer; };
  for (int side = 0; side < 2; ++side) {
    for (uint8_t slot : game.battingOrder[side])
      if (!IsSlot(slot)) return false;
    if (!IsSlot(state.startingPitcher[side]) || !IsSlot(state.currentPitcher[side])) return false;
    if (!pitcherOrNobody(state.pitcherOfRecord[side]) || !pitcherOrNobody(state.savePitcher[side])) return false;
  }
  return true;
}

// Only 1 to 128 days keep a player out; 129 and above pass along with 0.
bool IsFitToPlay(const PlayerRecord& p) { return p.daysOut == 0 || p.daysOut > 128; }
bool IsFitForStaff(const PlayerRecord& p) { return IsSlotInUse(p) && (p.daysOut == 0 || p.daysOut >= 128); }
bool IsFullyRested(const PlayerRecord& p) { return IsSlotInUse(p) && p.daysOut == 0; }

// Limits a player to certain months, but only in regular-season games with the situational mode on
// and for players whose battedBallData is set. The date is read from the game record, so it must
// be set there before any staff or line-up is built.
bool IsAvailableThisMonth(const PlayerRecord& p) {
  if (State().gameKind != kRegularSeasonGame || CurrentUniverse->situationalMode == 0 || p.battedBallData == 0) {
    return true;
  }
  // Indices 3 to 6 each test one bit, index 7 accepts any of those four, and the rest test bit 16.
  // An availability of 5 therefore passes for indices 3, 5 and 7 only.
  static constexpr uint8_t kMonthMasks[12] = {16, 16, 16, 1, 2, 4, 8, 15, 16, 16, 16, 16};
  const int month = MonthFromSeasonDay(State().gameDate.get());
  return (p.availability & kMonthMasks[month % 12]) != 0;
}

// The codes have to be stored before the two pointer calls, which read them back from the new
// record. The rest of the record stays zero until it is filled.
void StartComputerGame(const ComputerGame& game) {
  AllocateGameRecord();
  GameState& state = State();
  state.homeCode = game.homeCode;
  state.visitorCode = game.visitorCode;
  state.gameKind = game.kind;
  state.nightGame = game.nightGame;
  SetGameLeaguePointers();
  SetGameTeamPointers();
}

void SetGameLeaguePointers() {
  GameHomeLeague = (State().homeCode & kSecondLeagueBit) ? SecondLeague : FirstLeague;
  GameVisitingLeague = (State().visitorCode & kSecondLeagueBit) ? SecondLeague : FirstLeague;
}

void SetGameTeamPointers() {
  // When the cache returns no team, the global keeps its earlier value.
  if (TeamRecord* home = CachedTeam(TeamSlotFromCodeByte(State().homeCode))) GameHomeTeam = home;
  if (TeamRecord* visitors = CachedTeam(TeamSlotFromCodeByte(State().visitorCode))) GameVisitingTeam = visitors;
}

// Scales the recorded playing time to 162 games and wears each player whose use this season
// exceeds it. With 400 plate appearances from 1994 the limit is 400 * 162 / 116 = 558, so wear
// starts at 559. The added counts go into the team's playing block and outlast the game.
void ApplyOveruseWear(TeamRecord& team) {
  for (int slot = 0; slot < kPlayersPerBlock; ++slot) {
    PlayerRecord& p = Playing(team, slot);
    if (!IsSlotInUse(p)) continue;
    const bool pitcher = IsPitcher(p);
    const uint32_t pace = PlayingTime(p, pitcher) * 162 / SeasonLengthOfYear(p.statsYear.get());
    if (pace >= PlayingTime(team.seasonBlock().players[slot], pitcher)) continue;
    if (pitcher) WearPitcher(p);
    else WearBatter(p);
  }
}

// The counts of rested batters and fit pitchers are taken once and kept up to date as
// players are sent to rest (2 to 14 days: neither rested nor fit any more), rather than
// counted over the roster again for every slot.
void RestOverusedPlayers(TeamRecord& team) {
  int rested = CountRestedBatters(team);
  for (int slot = 0; slot < kPlayersPerBlock; ++slot) {
    if (IsPitcher(Historical(team, slot))) continue;
    // Refers to the same record AssignOveruseRest writes, so reading daysOut again after the call
    // shows whether rest was given.
    const PlayerRecord& p = Playing(team, slot);
    // No more batters are rested once only 12 rested ones are left; pitchers below have the same
    // floor at 8 fit ones.
    if (rested <= 12 || p.daysOut != 0) continue;
    AssignOveruseRest(team, slot, false);
    if (p.daysOut != 0 && IsSlotInUse(p) && !IsPitcher(p)) --rested;
  }
  int fit = CountFitPitchers(team);
  for (int slot = 0; slot < kPlayersPerBlock; ++slot) {
    if (!IsPitcher(Historical(team, slot))) continue;
    const PlayerRecord& p = Playing(team, slot);
    if (fit <= 8 || p.daysOut != 0) continue;
    // A pitcher not available this month was never in the fit count, so resting him must not lower
    // it.
    const bool counted = IsSlotInUse(p) && IsPitcher(p) && IsAvailableThisMonth(p);
    AssignOveruseRest(team, slot, true);
    if (counted && !IsFitToPlay(p)) --fit;
  }
}

// Clears every block of the team record itself, so for games outside the league all players start
// rested and earlier days out are gone.
void ClearTeamDaysOut(TeamRecord& team) {
  for (PlayerBlock& block : team.blocks) {
    for (PlayerRecord& p : block.players) p.daysOut = 0;
  }
}

// Keeps two separate tallies of unfit pitchers: those of the rotation and long relief are made up
// in the long relief list, the closer and set-up men in the set-up list. Each tally must be
// complete before its relief list is built.
void BuildGameStaff(const TeamRecord& team, int side) {
  GameState& state = State();
  int startersOut = 0;
  int closersOut = 0;
  FillStarterList(team, side, startersOut);
  BuildReliefList(team, team.header.longRelief, state.longReliefList[side], startersOut);
  state.closer[side] = kNoPlayer;
  const uint8_t closer = team.header.closer;
  if (Qualifies(team, closer)) {
    if (!IsFitToPlay(Historical(team, closer))) closersOut = 1;
    if (IsFitForStaff(Historical(team, closer))) state.closer[side] = closer;
  }
  BuildReliefList(team, team.header.setupRelief, state.setupReliefList[side], closersOut);
}

uint8_t PickRotationStarter(TeamRecord& team, int side) {
  GameState& state = State();
  // A reference into the team header: assigning to it moves the rotation on for the games to come.
  uint8_t& next = team.header.nextStarter;
  const uint8_t* starters = state.starterList[side];
  // The first pass respects the monthly limits and the second drops them; both demand a fully
  // rested pitcher. With next at 3 the places are tried as 3, 4, 0, 1, 2, and choosing place 4
  // sets next to 0.
  for (int pass = 0; pass < 2; ++pass) {
    for (int i = 0; i < 5; ++i) {
      const int j = (next + i) % 5;
      const uint8_t p = team.header.rotation[j];
      if (!IsSlot(p) || !IsInStarterList(side, p) || Historical(team, p).daysOut != 0) continue;
      if (pass == 0 && !IsAvailableThisMonth(Historical(team, p))) continue;
      next = static_cast<uint8_t>((j + 1) % 5);
      return p;
    }
  }
  auto starterWith = [&](auto test) -> int {
    for (int i = 0; i < 5; ++i) {
      if (IsSlot(starters[i]) && test(Historical(team, starters[i]).daysOut)) {
        next = static_cast<uint8_t>((i + 1) % 5);
        return starters[i];
      }
    }
    return -1;
  };
  auto firstOf = [&](const uint8_t* list, auto test) -> int {
    for (int i = 0; i < 8; ++i) {
      if (IsSlot(list[i]) && test(Historical(team, list[i]).daysOut)) return list[i];
    }
    return -1;
  };
  // 129 is the smallest value above 128, so such a pitcher would pass the resting test too; this
  // one singles him out.
  const auto owesOneDay = [](uint8_t d) { return d == 129; };
  const auto rested = [](uint8_t d) { return d == 0; };
  const auto resting = [](uint8_t d) { return d > 128; };
  const auto restingOrRested = [](uint8_t d) { return d > 128 || d == 0; };
  for (int p : {starterWith(owesOneDay), firstOf(state.longReliefList[side], rested), starterWith(resting),
                firstOf(state.longReliefList[side], resting), firstOf(state.setupReliefList[side], restingOrRested)}) {
    if (p >= 0) return static_cast<uint8_t>(p);
  }
  // A listed starter is taken here whatever his rest; the roster search comes in only when the
  // list is empty.
  return IsSlot(starters[0]) ? starters[0] : FallbackStarter(team);
}

// Must run for both sides before either line-up is built, because a line-up reads its own pitcher
// and the opposing one. The played flag keeps the starter from being picked as a substitute
// batter.
void ChooseGameStarter(TeamRecord& team, int side) {
  const uint8_t starter = PickRotationStarter(team, side);
  GameState& state = State();
  state.currentPitcher[side] = state.startingPitcher[side] = starter;
  state.playedFlags[side][starter] = 1;
  SetPitcherCountAndStamina(starter, side, true);
}

// Picks the best unused, rested bench player for a position, or 255 if there is none. Fit for the
// position outweighs hitting: a natural with a combined 700 and 150 at-bats scores 700 * 10 / 4 =
// 1750, ahead of a regular with 1000 who does not fit the position.
uint8_t FindBenchSubstitute(int position, const TeamRecord& team, int side) {
  const GameState& state = State();
  int64_t bestScore = -1;
  uint8_t best = kNoPlayer;
  for (uint8_t slot : state.benchList[side]) {
    if (!IsSlot(slot) || state.playedFlags[side][slot] || Historical(team, slot).daysOut != 0) continue;
    const PlayerRecord& p = Historical(team, slot);
    int64_t score = ComputeSluggingAverage(p, kBothSplits) + ComputeOnBaseAverage(p, kBothSplits);
    const int fit = RatePositionFit(p, static_cast<uint8_t>(position));
    if (fit == kNaturalFit) score *= 10;
    if (fit == kAbleFit) score *= 5;
    const uint32_t atBats = CountAtBats(p, kBothSplits);
    if (atBats < 400) score /= 2;
    // Adds to the halving above, so fewer than 200 at-bats leave a quarter of the score.
    if (atBats < 200) score /= 2;
    // On equal scores the player earlier on the bench stays.
    if (score > bestScore) {
      bestScore = score;
      best = slot;
    }
  }
  return best;
}

// Enters a player once in the box score; a nonzero boxOrder means he is already there and the call
// does nothing. A place of 255 is looked up from the position, and a position of 255 from the
// place.
void RegisterPlayerEntry(int side, int player, int place, int position, bool pinch) {
  GameRecord& game = *CurrentGame;
  GameState& state = game.state;
  if (!IsSlot(player) || state.boxOrder[side][player] != 0) return;
  if (position == kNoPlayer) position = game.orderPosition[side][place % 9];
  if (place == kNoPlayer) {
    // Place 9 lies outside the batting order and stands for a player whose position nobody in the
    // order holds, such as a pitcher when he does not bat.
    place = 9;
    for (int p = 0; p < 9; ++p) {
      if (game.orderPosition[side][p] == position) place = p;
    }
  }
  state.boxPosition[side][player] = static_cast<uint8_t>(pinch ? 10 : position);
  const int rank = HighestRankAtPlace(state.boxOrder[side], place);
  // The first player at place 4 gets 1 * 16 + 4 = 20, his replacement 36. Rank 15 is the last that
  // fits the byte; later players at that place keep a boxOrder of 0.
  if (rank < 15) state.boxOrder[side][player] = static_cast<uint8_t>((rank + 1) * 16 + place);
}

void BuildGameLineup(const TeamRecord& team, int side) {
  GameRecord& game = *CurrentGame;
  GameState& state = game.state;
  const uint8_t opposingPitcher = state.currentPitcher[1 - side];
  const PlayerRecord& opponent = HistoricalOf(1 - side, opposingPitcher);
  const int hand = ThrowsHand(opponent);
  // Selects one of four stored line-ups: 0 and 1 without the designated hitter, 2 and 3 with him,
  // the odd ones for pitcher hand 1.
  const int index = 2 * (state.designatedHitter ? 1 : 0) + hand;
  int startersOut = 0;

  uint8_t* bench = state.benchList[side];
  std::memset(bench, kNoPlayer, kBenchEntries);
  int benchCount = 0;
  for (uint8_t slot : team.header.benches[index]) {
    // Reserves are left out here because the loop over them below decides whether they may join.
    if (!IsSlot(slot) || IsOnReserveList(team, slot)) continue;
    if (IsFitToPlay(Historical(team, slot))) bench[benchCount++] = slot;
    else ++startersOut;
  }

  for (int p = 0; p < 9; ++p) {
    const uint8_t position = team.header.fieldPositions[index][p];
    game.orderPosition[side][p] = position;
    // The stored order cannot know today's starter, so the pitcher's place takes him from the
    // game.
    game.battingOrder[side][p] = position == kPitcher ? state.currentPitcher[side] : team.header.battingOrders[index][p];
    const uint8_t slot = game.battingOrder[side][p];
    if (position != kPitcher && (!IsSlot(slot) || Historical(team, slot).daysOut != 0)) ++startersOut;
  }

  const bool expanded = AreRostersExpanded(*CurrentUniverse);
  for (uint8_t slot : team.header.reserves) {
    if (!IsSlot(slot)) continue;
    // In league games without expanded rosters, reserves join only while somebody is missing, one
    // for each absence. Expanded rosters and other games let in as many as the bench holds.
    if (startersOut == 0 && !expanded && IsLeagueGame()) continue;
    const PlayerRecord& p = Historical(team, slot);
    if (!IsPitcher(p) && IsFullyRested(p) && benchCount < kBenchEntries) {
      bench[benchCount++] = slot;
      --startersOut;
    }
  }

  // Replaces batters who are missing, not rested or not available this month. When the bench
  // offers nobody, a real but tired player keeps his place.
  for (int p = 0; p < 9; ++p) {
    const uint8_t position = game.orderPosition[side][p];
    if (position == kPitcher) continue;
    const uint8_t slot = game.battingOrder[side][p];
    if (IsSlot(slot) && Historical(team, slot).daysOut == 0 && IsAvailableThisMonth(Historical(team, slot))) continue;
    uint8_t sub = FindBenchSubstitute(position, team, side);
    // A place the team left empty cannot keep its player: anybody free fills it.
    if (sub == kNoPlayer && !IsSlot(slot)) sub = FirstFreeBatter(team, side);
    if (sub == kNoPlayer) continue;
    game.battingOrder[side][p] = sub;
    // Flagged at once, so the next place in this loop cannot choose the same substitute.
    state.playedFlags[side][sub] = 1;
    for (int i = 0; i < kBenchEntries; ++i) {
      if (bench[i] == sub) {
        RemoveFromBench(side, i);
        break;
      }
    }
  }

  // When the stored first bench man is no longer in front, the best hitter against the opposing
  // pitcher's hand is swapped there.
  if (team.header.benches[index][0] != bench[0]) {
    int best = -1;
    uint32_t bestScore = 0;
    for (int i = 0; i < kBenchEntries; ++i) {
      if (!IsSlot(bench[i])) continue;
      const uint32_t score = ComputeScaledOnBasePlusSlugging(Playing(team, bench[i]), hand);
      if (best < 0 || score > bestScore) {
        best = i;
        bestScore = score;
      }
    }
    if (best > 0) std::swap(bench[0], bench[best]);
  }

  for (int p = 0; p < 9; ++p) {
    const uint8_t slot = game.battingOrder[side][p];
    if (!IsSlot(slot)) continue;
    state.playedFlags[side][slot] = 1;
    RegisterPlayerEntry(side, slot, p, kNoPlayer, false);
  }
  if (CurrentUniverse->headToHeadOn == 1) {
    for (int p = 0; p < 9; ++p) {
      const uint8_t slot = game.battingOrder[side][p];
      if (IsSlot(slot)) LoadHeadToHeadEntry(side, p, Historical(team, slot), opponent);
    }
  }
  // Has no effect when the pitcher bats, since the loop above has already entered him; otherwise
  // he is entered at place 9.
  RegisterPlayerEntry(side, state.currentPitcher[side], kNoPlayer, kPitcher, false);
}

void SetGameStadiumName() {
  char* stem = GameHomeTeam->header.stadiumStem;
  const std::size_t length = FieldLength(GameHomeTeam->header.stadiumStem);
  char* name = State().stadiumName;
  std::memset(name, 0, sizeof State().stadiumName);
  if (length == 0) {
    std::memcpy(name, "FENWAY", 6);
    return;
  }
  // Upper-cases the name in the home team's header itself, not just in the copy. The cast is
  // needed because toupper is undefined for negative char values.
  for (std::size_t i = 0; i < length; ++i) stem[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(stem[i])));
  std::memcpy(name, stem, sizeof State().stadiumName);
}

void SetGameStadiumAndOptions(bool musicEnabled) {
  GameState& state = State();
  const SystemRecord& system = *CurrentSystemRecord;
  state.gameDate = CurrentUniverse->currentDay;
  SetGameStadiumName();
  std::memcpy(state.controlSettings, system.gameOptions31, sizeof state.controlSettings);
  state.ruleOption661 = system.gameOptions31[6];
  state.ruleOptions651[0] = system.gameOptions20[0];
  state.ruleOptions651[1] = system.gameOptions20[1];
  state.soundLevels[0] = system.gameOptions20[2];
  state.soundLevels[1] = system.gameOptions20[3];
  state.soundLevels[2] = system.gameOptions138[0];
  state.soundLevel4 = system.gameOptions20[4];
  state.option656 = system.gameOptions20[5];
  std::memcpy(state.animationSettings, system.gameOptions27, sizeof state.animationSettings);
  state.viewChoice = system.gameOption109;
  state.injuriesOption = system.injuriesOn;
  // Overrides the night flag that StartComputerGame stored, for exhibitions only.
  if (state.gameKind == kExhibitionGame) state.nightGame = system.exhibitionNightGame;
  std::memcpy(state.stadiumDetail, system.stadiumDetail, sizeof state.stadiumDetail);
  // League games fix the rule options and take the designated hitter from the home league; other
  // games follow the system settings.
  if (IsLeagueGame()) {
    state.designatedHitter = GameHomeLeague->designatedHitter;
    state.ruleOption647 = 0;
    state.ruleOption648 = 1;
    state.ruleOption650 = 0;
  } else {
    state.designatedHitter = system.exhibitionDesignatedHitter;
    state.ruleOption647 = system.gameOption30;
    state.ruleOption648 = system.gameOption17;
    state.ruleOption650 = system.gameOption19;
  }
  // Stands after the branch above because it replaces the exhibition setting: 1995 plays with the
  // designated hitter, 1996 without.
  if (state.gameKind == kAllStarGame) state.designatedHitter = CurrentUniverse->year.get() % 2 == 1 ? 1 : 0;
  // Has to follow the copying of the sound levels, which would bring them back.
  if (!musicEnabled) state.soundLevels[0] = state.soundLevels[1] = state.soundLevels[2] = state.soundLevel4 = 0;
}

void FillGameRecord() {
  ForgetOutcomeRates();
  ForgetHittingFigures();
  ForgetBattedBallTendencies();
  GameRecord& game = *CurrentGame;
  GameState& state = game.state;
  const UniverseRecord& universe = *CurrentUniverse;
  // Set this early because the rest and staff steps below check monthly availability against it.
  state.gameDate = universe.currentDay;
  std::memcpy(state.universeName, universe.universeFolder, sizeof state.universeName);
  std::memcpy(state.homeTeamStem, GameHomeTeam->header.fileStem, sizeof state.homeTeamStem);
  std::memcpy(state.visitorTeamStem, GameVisitingTeam->header.fileStem, sizeof state.visitorTeamStem);

  game.scheduleLeague = GameHomeTeam->header.leagueIndex != 0 ? 1 : 0;
  if (state.gameKind == kPostseasonGame && FirstLeague->postseasonSlots[6] != kNoTeamCode &&
      FirstLeague->postseasonSlots[7] != kNoTeamCode) {
    game.scheduleLeague = 0;
  }

  // The new record is all zero, and 0 is a real roster slot, so the fields for nobody must be set
  // to 255 explicitly. The empty bases of the play log below need the same.
  for (int side = 0; side < 2; ++side) {
    Fill(state.warmupPitcher[side], kNoPlayer);
    Fill(state.warmupCount[side], 0);
    state.orderPlace[side] = state.currentPitcher[side] = kNoPlayer;
    state.savePitcher[side] = state.pitcherOfRecord[side] = kNoPlayer;
  }
  for (auto& half : game.playLog) {
    for (PlayLogEntry& entry : half) Fill(entry.runners, kNoPlayer);
  }

  if (IsLeagueGame()) {
    ApplyOveruseWear(*GameHomeTeam);
    ApplyOveruseWear(*GameVisitingTeam);
    RestOverusedPlayers(*GameVisitingTeam);
    RestOverusedPlayers(*GameHomeTeam);
  } else {
    ClearTeamDaysOut(*GameVisitingTeam);
    ClearTeamDaysOut(*GameHomeTeam);
  }
  // Lists first, then both starters, then both line-ups: a starter is picked from the lists, and
  // each line-up needs the opposing starter's hand.
  BuildGameStaff(*GameHomeTeam, 1);
  BuildGameStaff(*GameVisitingTeam, 0);
  ChooseGameStarter(*GameHomeTeam, 1);
  ChooseGameStarter(*GameVisitingTeam, 0);
  BuildGameLineup(*GameVisitingTeam, 0);
  BuildGameLineup(*GameHomeTeam, 1);
}

// Rebuilds the played flags and box entries from the batting order and pitchers as they stand now,
// so a player no longer in the order becomes free again. The old entries must be cleared first,
// because RegisterPlayerEntry skips anyone who already has one.
void MarkStartersUsed() {
  GameRecord& game = *CurrentGame;
  GameState& state = game.state;
  for (int side = 0; side < 2; ++side) {
    Fill(state.playedFlags[side], 0);
    Fill(state.boxOrder[side], 0);
    Fill(state.boxPosition[side], 0);
    for (int p = 0; p < 9; ++p) {
      const uint8_t slot = game.battingOrder[side][p];
      if (!IsSlot(slot)) continue;
      state.playedFlags[side][slot] = 1;
      RegisterPlayerEntry(side, slot, p, kNoPlayer, false);
    }
    const uint8_t pitcher = state.currentPitcher[side];
    if (!IsSlot(pitcher)) continue;
    state.playedFlags[side][pitcher] = 1;
    RegisterPlayerEntry(side, pitcher, kNoPlayer, kPitcher, false);
  }
}

}  // namespace vexo
