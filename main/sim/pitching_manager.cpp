/*
 * Works in two stages on the shared CurrentGame->state: a tiredness test fills the side's two
 * warm-up places, and a later call swaps one of those relievers in once he has thrown enough.
 * CheckPitcherDuringInning follows that path, while ConsiderPitchingChange shortens it from the
 * ninth inning on by choosing and swapping at once. Both rely on ChooseReliever having filled a
 * place, since BringInReliever does nothing while both are empty. A swap updates the current
 * pitcher, batting order, played flags and pitch count together, and the next tiredness test reads
 * them.
 */
#include "main/sim/pitching_manager.h"

#include <bit>

#include "main/data/stats.h"
#include "main/sim/game_record.h"
#include "main/sim/game_setup.h"
#include "main/sim/game_situation.h"
#include "main/sim/head_to_head.h"
#include "main/sim/pitching.h"
#include "main/sim/play_state.h"

namespace vexo {

namespace {

GameState& State() { return CurrentGame->state; }

int Runs(int side) { return State().runs[side]; }
int Lead(int side) { return Runs(side) - Runs(1 - side); }
bool IsFielding(int side) { return State().battingSide != side; }

int YankSetting(int side) { return SideTeam(side).header.managerSettings[kLeaveStartersYank]; }

// (setting + 150) x stamina / divisor: how far the manager lets his pitcher go.
int PitchLimit(int side, int divisor) { return (YankSetting(side) + 150) * State().stamina[side] / divisor; }

// The bound check keeps 255 (no pitcher) from indexing past the array; such a side counts as
// having allowed no runs.
int RunsAllowedByCurrentPitcher(int side) {
  const uint8_t pitcher = State().currentPitcher[side];
  return pitcher < kPlayersPerBlock ? CurrentGame->sides[side].runsAllowed[pitcher] : 0;
}

bool StarterStillIn(int side) { return State().currentPitcher[side] == State().startingPitcher[side]; }

// Does not check the slot: callers test player < kPlayersPerBlock first.
bool HasPlayed(int side, int player) { return State().playedFlags[side][player] != 0; }

bool IsFreshReliever(int side, uint8_t player) {
  return player < kPlayersPerBlock && !HasPlayed(side, player) && !IsPitcherResting(side, player);
}

// Up to eight relievers of one list, in list order.
struct RelieverList {
  uint8_t players[8];
  int count = 0;

  bool empty() const { return count == 0; }
  // Has no bound check. Eight is enough because each source list has eight entries and the closer
  // is only appended to an empty list.
  void push_back(uint8_t player) { players[count++] = player; }
  const uint8_t* begin() const { return players; }
  const uint8_t* end() const { return players + count; }
};

RelieverList FreshRelievers(int side, const uint8_t (&list)[8]) {
  RelieverList fresh;
  for (uint8_t player : list) {
    if (IsFreshReliever(side, player)) fresh.push_back(player);
  }
  return fresh;
}

// One reliever per throwing hand where the list allows, the best score of each
// hand first; a reliever whose hand is taken fills the other place while empty.
void PlaceRelieversByHand(int side, const RelieverList& list, bool withEndurance, uint8_t (&places)[2]) {
  // A reliever placed in the other hand's place leaves that hand's best at 0, so a later reliever
  // of that hand with a positive score displaces him. Right-handers scoring 50 and 40, then a
  // left-hander scoring 30, end as 50 and 30.
  int32_t best[2] = {0, 0};
  for (uint8_t player : list) {
    const PlayerRecord& p = PlayingCopyOf(side, player);
    const int32_t score =
        withEndurance ? ComputeRelieverScoreWithEndurance(p, kBothSplits) : ComputeRelieverScore(p, kBothSplits);
    const int hand = ThrowsHand(p);
    if (score > best[hand] || places[hand] == kNoPlayer) {
      places[hand] = player;
      best[hand] = score;
    } else if (places[1 - hand] == kNoPlayer) {
      places[1 - hand] = player;
    }
  }
}

// Takes setupList by value because the closer may be added to it. ChooseReliever has already ruled
// out the case where both lists are empty and the closer is not fresh.
void PickRelieversByHand(int side, const RelieverList& longList, RelieverList setupList, uint8_t (&places)[2]) {
  const GameState& state = State();
  const uint8_t closer = state.closer[side];
  const bool closerFresh = IsFreshReliever(side, closer);
  // The closer warms up alone here, so ChooseIncomingReliever has no other candidate to prefer.
  if (closerFresh && (state.inning > 8 && HasCloseLead(side))) {
    places[0] = closer;
    return;
  }
  if (closerFresh && longList.empty() && setupList.empty()) {
    places[0] = closer;
    return;
  }
  // Tests only that the closer has not played, so a resting one qualifies here. Once added, he is
  // chosen ahead of the long relievers.
  if (state.inning > 7 && setupList.empty() && closer < kPlayersPerBlock && !HasPlayed(side, closer)) {
    setupList.push_back(closer);
  }
  // Long relievers go first through the sixth inning and are scored with endurance; later they
  // serve only when the setup list is empty.
  const bool useLong = (state.inning < 7 && !longList.empty()) || setupList.empty();
  PlaceRelieversByHand(side, useLong ? longList : setupList, useLong, places);
}

// The side the batter hits from for a reliever's split: a switch hitter counts
// as right-handed.
int BatterSplit(const PlayerRecord& batter) { return BatsSide(batter) == kBatsLeft ? kVsLeft : kVsRight; }

// With one place filled that reliever comes in unscored; with both filled, equal scores go to the
// second place.
uint8_t ChooseIncomingReliever(int side) {
  const GameState& state = State();
  const uint8_t first = state.warmupPitcher[side][0];
  const uint8_t second = state.warmupPitcher[side][1];
  if (first == kNoPlayer) return second;
  if (second == kNoPlayer) return first;
  int split = kBothSplits;
  // Only from the seventh inning, and only while fielding, does the batter due up decide the
  // split; otherwise the overall scores are compared.
  if (state.inning >= 7 && IsFielding(side)) {
    const int other = 1 - side;
    const uint8_t place = state.orderPlace[other] < 9 ? state.orderPlace[other] : 0;
    const uint8_t batter = CurrentGame->battingOrder[other][place];
    if (batter < kPlayersPerBlock) split = BatterSplit(PlayingCopyOf(other, batter));
  }
  const int32_t firstScore = ComputeRelieverScore(PlayingCopyOf(side, first), split);
  const int32_t secondScore = ComputeRelieverScore(PlayingCopyOf(side, second), split);
  return firstScore > secondScore ? first : second;
}

// Must run before the current pitcher and his pitch count are replaced, since the rest code is
// worked out from them.
void SendDepartingPitcherToRest(int side) {
  const uint8_t departing = State().currentPitcher[side];
  if (departing >= kPlayersPerBlock) return;
  uint8_t& days = PlayingCopyOf(side, departing).daysOut;
  const uint8_t code = ComputePitcherRestCode(side);
  // Adding to days already owed drops the code's top bit so that the 128 mark is not added twice:
  // 130 days and code 131 give 133.
  days = days == 0 ? code : static_cast<uint8_t>(days + (code & 0x7F));
}

// Neither view finds a pitcher tired before he has thrown a pitch, nor a starter
// before a hit against him.
bool MayBeTired(int side) {
  const GameState& state = State();
  return state.pitchCount[side] != 0 && !(StarterStillIn(side) && state.hits[1 - side] == 0);
}

// The view at a break once MayBeTired, at the pitch limit at divisor 225: past it
// (by a tenth more while the other side has not scored) or past the runs allowed.
bool IsPastLimitsAtBreak(int side, int limit) {
  const int pitches = State().pitchCount[side];
  if (Runs(1 - side) == 0) return pitches > limit + limit / 10;
  if (pitches > limit) return true;
  const int m = YankSetting(side) / 25;
  return RunsAllowedByCurrentPitcher(side) > (StarterStillIn(side) ? 2 * m + 1 : m + 1);
}

void SetSaveSituation(int side) {
  GameState& state = State();
  const int lead = Lead(side);
  if (lead <= 0) {
    state.saveSituation[side] = 0;
  } else if (lead <= 3) {
    state.saveSituation[side] = 1;
  } else if (IsFielding(side)) {
    // The runners belong to the other side, so they count only while fielding: a lead of four
    // needs two on base, a lead of five needs three.
    const int onBase = std::popcount(static_cast<unsigned>(state.bases & 7));
    state.saveSituation[side] = lead <= 2 + onBase ? 1 : 0;
  }
}

}  // namespace

bool IsLateInningLead(int side) {
  // In the seventh inning a lead of three gives 4 and passes, while a lead of two gives 3 and does
  // not.
  int d = Lead(side) + State().inning - 6;
  if (d < 0) d = 0;
  return d > 3;
}

bool EitherSideHasLateLead() { return IsLateInningLead(1) || IsLateInningLead(0); }

bool IsTrailing(int side) { return Runs(side) < Runs(1 - side); }

bool HasCloseLead(int side) {
  const bool ahead = Lead(side) > 0 || (Lead(side) == 0 && side == 1);
  return ahead && Runs(side) < Runs(1 - side) + 4;
}

bool IsPitcherResting(int side, int player) { return HistoricalOf(side, player).daysOut >= 128; }

// Because resting relievers count here, the result can be above zero when ChooseReliever finds
// nobody.
int CountAvailableRelievers(int side) {
  const GameState& state = State();
  int count = 0;
  auto count_if_unused = [&](uint8_t player) {
    if (player < kPlayersPerBlock && !HasPlayed(side, player)) ++count;
  };
  for (uint8_t player : state.longReliefList[side]) count_if_unused(player);
  for (uint8_t player : state.setupReliefList[side]) count_if_unused(player);
  count_if_unused(state.closer[side]);
  return count;
}

int ChooseReliever(int side, bool warmUp) {
  GameState& state = State();
  // Relievers already warming are kept, so calling this before each batter does not restart the
  // choice.
  if (state.warmupPitcher[side][0] != kNoPlayer || state.warmupPitcher[side][1] != kNoPlayer) return 1;
  const RelieverList longList = FreshRelievers(side, state.longReliefList[side]);
  const RelieverList setupList = FreshRelievers(side, state.setupReliefList[side]);
  const bool closerFresh = IsFreshReliever(side, state.closer[side]);
  if (longList.empty() && setupList.empty() && !closerFresh) return kNoPlayer;
  uint8_t places[2] = {kNoPlayer, kNoPlayer};
  PickRelieversByHand(side, longList, setupList, places);
  if (warmUp) {
    state.warmupPitcher[side][0] = places[0];
    state.warmupPitcher[side][1] = places[1];
  }
  return 1;
}

void BringInReliever(int side) {
  GameState& state = State();
  const int available = CountAvailableRelievers(side);
  if (available == 0) return;
  const bool lastOneStaysBack = EitherSideHasLateLead() || (state.inning > 7 && Lead(side) == 0);
  // The last reliever is held back until the pitcher has used about 77 percent of his stamina: at
  // stamina 100, 76 pitches (988 < 1000) keep him in and 77 (1001) do not.
  if (available == 1 && lastOneStaysBack && state.pitchCount[side] * 13 < state.stamina[side] * 10) return;
  // Without this test ChooseIncomingReliever would return 255, which would then index the played
  // flags.
  if (state.warmupPitcher[side][0] == kNoPlayer && state.warmupPitcher[side][1] == kNoPlayer) return;

  SendDepartingPitcherToRest(side);
  SetSaveSituation(side);
  const uint8_t incoming = ChooseIncomingReliever(side);
  state.currentPitcher[side] = incoming;
  for (int place = 0; place < 9; ++place) {
    // Only a place batting for the pitcher changes hands; if the order has none, it stays as it
    // is.
    if (CurrentGame->orderPosition[side][place] == kPitcher) CurrentGame->battingOrder[side][place] = incoming;
  }
  // CurrentPitcher belongs to the fielding side, so a change by the batting side must not touch
  // it.
  if (IsFielding(side)) CurrentPitcher = &PlayingCopyOf(side, incoming);
  state.playedFlags[side][incoming] = 1;
  RegisterPlayerEntry(side, incoming, kNoPlayer, kPitcher, false);
  LoadHeadToHeadForPitcher(1 - side, PlayingCopyOf(side, incoming));
  SetPitcherCountAndStamina(incoming, side, false);
  // Empties the places, so it has to follow ChooseIncomingReliever, which reads them.
  EndWarmUps(side);
  // The tiredness tests read the walks and hits of this half-inning; clearing them keeps the new
  // pitcher from being judged by his predecessor's runners.
  if (IsFielding(side)) state.halfWalks = state.halfRuns = state.halfHits = 0;
}

bool IsPitcherTiredAtBreak(int side) { return MayBeTired(side) && IsPastLimitsAtBreak(side, PitchLimit(side, 225)); }

// The two views share their tests that decide "no" outright and the pitch limit,
// worked out once.
bool IsPitcherTired(int side) {
  if (!MayBeTired(side)) return false;
  const int limit = PitchLimit(side, 225);
  if (IsPastLimitsAtBreak(side, limit)) return true;
  const GameState& state = State();
  const int pitches = state.pitchCount[side];
  if (Runs(1 - side) == 0) return false;
  const bool fielding = IsFielding(side);
  // Warming starts ten pitches early so that a reliever has time to get ready: at a limit of 80,
  // from pitch 71.
  if (fielding && pitches + 10 > limit) return true;
  int allowed = YankSetting(side) / 25;
  // Early innings tolerate more runners. With the yank setting at 50 the base is 2, giving 4 in
  // the first and second innings, 3 from the third to the fifth, and 2 afterwards.
  if (state.inning < 9) allowed += (8 - state.inning) / 3;
  if (fielding && state.halfWalks + state.halfHits > allowed) return true;
  // Calls a reliever tired in a close ninth whatever his pitch count, so that warming begins,
  // until the closing change is made.
  return state.closingChangeMade[side] == 0 && state.inning == 9 && HasCloseLead(side) && !StarterStillIn(side);
}

// Divisor 200 gives a later limit than the 225 used for warming up: at setting 50 and stamina 90,
// 90 pitches against 80.
bool ShouldReplaceStarterLate(int side) {
  const int pitches = State().pitchCount[side];
  const int limit = PitchLimit(side, 200);
  if (State().runs[1 - side] == 0) return pitches > limit + limit / 10;
  return pitches > limit || RunsAllowedByCurrentPitcher(side) > 2 * (YankSetting(side) / 25) + 2;
}

void ConsiderPitchingChange() {
  GameState& state = State();
  const int side = FieldingSideNow();
  if (IsPitcherTired(side)) ChooseReliever(side, true);
  // A pitcher who has not yet thrown is left in, and a side makes this closing change at most
  // once.
  if (state.pitchCount[side] == 0 || state.inning <= 8 || !HasCloseLead(side) || state.closingChangeMade[side]) return;
  if (StarterStillIn(side) && !ShouldReplaceStarterLate(side)) return;
  // Emptying the places first makes ChooseReliever pick again, now with a fresh closer preferred;
  // otherwise it would keep whoever was warming.
  EndWarmUps(side);
  if (ChooseReliever(side, true) == kNoPlayer) return;
  BringInReliever(side);
  state.closingChangeMade[side] = 1;
}

void CheckPitcherDuringInning() {
  const GameState& state = State();
  const int side = FieldingSideNow();
  const int allowed = YankSetting(side) / 25;
  if (IsPitcherTired(side)) ChooseReliever(side, true);
  // Tiredness alone changes nobody: one of the two places must hold a reliever who is ready.
  if (!IsRelieverReady(side, 0) && !IsRelieverReady(side, 1)) return;
  const int pitches = state.pitchCount[side];
  const int limit = PitchLimit(side, 200);
  const int baserunners = state.halfWalks + state.halfHits;
  if (pitches > limit) {
    BringInReliever(side);
  } else if (state.inning < 9) {
    // Both tests must pass: at setting 50, three runners in this half-inning and three runs
    // allowed in the game.
    if (baserunners > allowed && RunsAllowedByCurrentPitcher(side) > allowed) BringInReliever(side);
  } else if ((pitches < limit && baserunners > 1) || pitches == limit) {
    // From the ninth inning on, two runners are enough below the limit, and reaching it exactly is
    // enough by itself.
    BringInReliever(side);
  }
}

}  // namespace vexo
