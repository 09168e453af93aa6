#include "main/sim/batting_manager.h"

#include <cstring>

#include "main/data/lineups.h"
#include "main/data/random.h"
#include "main/data/stats.h"
#include "main/sim/game_record.h"
#include "main/sim/game_setup.h"
#include "main/sim/game_situation.h"
#include "main/sim/head_to_head.h"
#include "main/sim/pitching_manager.h"
#include "main/sim/play_state.h"

namespace vexo {

namespace {

constexpr int kBenchEntries = 22;

GameState& State() { return CurrentGame->state; }

// On-base and slugging averages of every player of the game by split, worked out
// once per game: the pinch-hit search weighs the whole bench before each late
// plate appearance, and the playing copies' statistics stay as they are until
// the finished game is folded in.
struct HittingFigures {
  bool known = false;
  uint32_t onBase = 0;
  uint32_t slugging = 0;
};
HittingFigures hittingFigures[2][kPlayersPerBlock][3];

// Kept out of line so that the look-up of figures already known stays small
// enough to be inlined where it is asked for.
[[gnu::noinline]] void WorkOutFigures(HittingFigures& figures, int side, uint8_t player, int split) {
  const PlayerRecord& p = PlayingCopyOf(side, player);
  figures = {true, ComputeOnBaseAverage(p, split), ComputeSluggingAverage(p, split)};
}

const HittingFigures& FiguresOf(int side, uint8_t player, int split) {
  HittingFigures& figures = hittingFigures[side][player][split];
  if (!figures.known) WorkOutFigures(figures, side, player, split);
  return figures;
}

bool IsPlayingCopy(const PlayerRecord& player, int side, int slot) {
  return slot < kPlayersPerBlock && &player == &PlayingCopyOf(side, slot);
}

// PinchHitScore of a player of the game.
int PinchHitScoreOf(int side, uint8_t player, int hand) {
  const HittingFigures& figures = FiguresOf(side, player, hand);
  const int weight = State().bases != 0 ? 2 : 1;
  return static_cast<int>(figures.onBase) + weight * static_cast<int>(figures.slugging);
}

int Hitting(int side, uint8_t player) {
  const HittingFigures& figures = FiguresOf(side, player, kBothSplits);
  return static_cast<int>(figures.onBase + figures.slugging);
}

bool IsUnusedAndRested(int side, uint8_t player) {
  return player < kPlayersPerBlock && !State().playedFlags[side][player] && PlayingCopyOf(side, player).daysOut == 0;
}

// The unused, rested players of a side's bench in bench order, looked for again
// only when the bench or the side's used players change: the searches run before
// every late plate appearance, and a player's days out change during a game only
// once he has played. The best pinch hitter is kept by the first entry tried, the
// opposing pitcher's hand and the slugging weight.
struct FreshBench {
  bool known = false;
  uint8_t bench[kBenchEntries];
  uint8_t played[kPlayersPerBlock];
  int count = 0;
  uint8_t entries[kBenchEntries];
  uint8_t players[kBenchEntries];
  int8_t bestPinchHitter[2][2][2];  // index into players, -1 none, -2 not yet known
};
FreshBench freshBenches[2];

const FreshBench& FreshBenchOf(int side) {
  FreshBench& fresh = freshBenches[side];
  const GameState& state = State();
  if (fresh.known && std::memcmp(fresh.bench, state.benchList[side], kBenchEntries) == 0 &&
      std::memcmp(fresh.played, state.playedFlags[side], kPlayersPerBlock) == 0) {
    return fresh;
  }
  fresh.known = true;
  std::memcpy(fresh.bench, state.benchList[side], kBenchEntries);
  std::memcpy(fresh.played, state.playedFlags[side], kPlayersPerBlock);
  fresh.count = 0;
  for (int entry = 0; entry < kBenchEntries; ++entry) {
    const uint8_t player = fresh.bench[entry];
    if (!IsUnusedAndRested(side, player)) continue;
    fresh.entries[fresh.count] = static_cast<uint8_t>(entry);
    fresh.players[fresh.count] = player;
    ++fresh.count;
  }
  std::memset(fresh.bestPinchHitter, -2, sizeof fresh.bestPinchHitter);
  return fresh;
}

bool CanPlay(const PlayerRecord& player, int position) {
  return RatePositionFit(player, static_cast<uint8_t>(position)) != kOutOfPosition;
}

// The bench player with the best defensive score above the present fielder's.
uint8_t BetterFielder(int side, int position, int present) {
  int best = present;
  uint8_t found = kNoPlayer;
  const FreshBench& fresh = FreshBenchOf(side);
  for (int i = 0; i < fresh.count; ++i) {
    const uint8_t player = fresh.players[i];
    const int score = DefensiveScore(PlayingCopyOf(side, player), position);
    if (score > best) {
      best = score;
      found = player;
    }
  }
  return found;
}

void ReplaceFielder(int side, int place, uint8_t player) {
  CurrentGame->battingOrder[side][place] = player;
  ReloadHeadToHeadForBatter(side, player);
  State().playedFlags[side][player] = 1;
  RegisterPlayerEntry(side, player, place, kNoPlayer, false);
}

// Whether FindPositionReplacement would find anybody: the first fit, unused,
// rested bench player will do.
bool CanFillPosition(int side, int position) {
  if (position == kPitcher) return ChooseReliever(side, false) != kNoPlayer;
  const FreshBench& fresh = FreshBenchOf(side);
  for (int i = 0; i < fresh.count; ++i) {
    if (CanPlay(PlayingCopyOf(side, fresh.players[i]), position)) return true;
  }
  return false;
}

// The threshold a pinch hitter's score must pass: a better hitter is needed
// early in the order, with a safe lead, with nobody on and when ahead.
int PinchHitThreshold(int side, uint8_t batter, int hand) {
  const GameState& state = State();
  int threshold = PinchHitScoreOf(side, batter, hand) + 200;
  if (state.orderPlace[side] < 6) threshold += 100;
  if (IsLateInningLead(side)) threshold += 200;
  if (state.bases == 0) threshold += 100;
  if (state.bases == 1) threshold += 50;
  return threshold + 25 * state.runs[side] - 25 * state.runs[1 - side];
}

// Entry 0, the best hitter against the opposing starter, is kept for the late,
// close situations unless the search starts there.
int FirstBenchEntryToTry(int side) {
  const GameState& state = State();
  if (state.inning >= 9) return 0;
  if (IsTrailing(side) && (state.inning == 7 || state.inning == 8) && state.bases != 0) return 0;
  return 1;
}

// The first of the best-scoring candidates from the first entry tried on, -1 for none.
int BestPinchHitter(int side, const FreshBench& fresh, int first, int hand) {
  int best = -1;
  int bestScore = 0;
  for (int i = 0; i < fresh.count; ++i) {
    if (fresh.entries[i] < first) continue;
    const int score = PinchHitScoreOf(side, fresh.players[i], hand);
    if (best < 0 || score > bestScore) {
      best = i;
      bestScore = score;
    }
  }
  return best;
}

// The best candidate, when he scores above the threshold.
uint8_t FindPinchHitter(int side, uint8_t due, int hand) {
  const FreshBench& fresh = FreshBenchOf(side);
  const int first = FirstBenchEntryToTry(side);
  int8_t& best = freshBenches[side].bestPinchHitter[first][hand][State().bases != 0 ? 1 : 0];
  if (best == -2) best = static_cast<int8_t>(BestPinchHitter(side, fresh, first, hand));
  if (best < 0) return kNoPlayer;
  const uint8_t player = fresh.players[best];
  return PinchHitScoreOf(side, player, hand) > PinchHitThreshold(side, due, hand) ? player : kNoPlayer;
}

// A pitcher due up stays in when his side is comfortably ahead and he is fresh,
// or, as the starter from the fifth on, by the manager's leave-in setting, a
// shutout while fresh, or a no-hitter.
bool KeepsPitcherBatting(int side, uint8_t pitcher) {
  const GameState& state = State();
  const int other = 1 - side;
  if (state.runs[side] - state.runs[other] >= 2 && !IsPitcherTired(side)) return true;
  if (pitcher != state.startingPitcher[side] || state.inning <= 4) return false;
  int v = (10 - state.inning) * SideTeam(side).header.managerSettings[kLeaveStartersPinchHit] * 4;
  if (state.runs[side] > state.runs[other]) v *= 2;
  if (IsTrailing(side)) v /= 4;
  if (IsLateInningLead(other)) v = 0;
  if (RandomBelow(1000) < v) return true;
  if (state.runs[other] == 0 && !IsPitcherTired(side)) return true;
  return state.hits[other] == 0;
}

void SendUpPinchHitter(int side, uint8_t hitter, int position) {
  GameState& state = State();
  const int place = state.orderPlace[side];
  PinchHitState = PinchHitting{1, hitter};
  CurrentBatter = &PlayingCopyOf(side, hitter);
  uint8_t successor = kNoPlayer;
  if (position != kPitcher) {
    successor = CanPlay(PlayingCopyOf(side, hitter), position)
                    ? hitter
                    : FindPositionReplacement(SideTeam(side), position, side);
  }
  state.playedFlags[side][hitter] = 1;
  RegisterPlayerEntry(side, hitter, place, kNoPlayer, true);
  if (position == kPitcher) {
    ChooseReliever(side, true);
    BringInReliever(side);
    successor = state.currentPitcher[side];
  } else if (successor < kPlayersPerBlock) {
    state.playedFlags[side][successor] = 1;
    RegisterPlayerEntry(side, successor, place, kNoPlayer, false);
  }
  if (successor >= kPlayersPerBlock) return;
  CurrentGame->battingOrder[side][place] = successor;
  ReloadHeadToHeadForBatter(side, successor);
}

}  // namespace

void ForgetHittingFigures() {
  for (FreshBench& fresh : freshBenches) fresh.known = false;
  for (auto& side : hittingFigures) {
    for (auto& player : side) {
      for (HittingFigures& figures : player) figures.known = false;
    }
  }
}

uint32_t OnBaseAverageInGame(const PlayerRecord& player, int side, int slot, int split) {
  if (!IsPlayingCopy(player, side, slot)) return ComputeOnBaseAverage(player, split);
  return FiguresOf(side, static_cast<uint8_t>(slot), split).onBase;
}

uint32_t SluggingAverageInGame(const PlayerRecord& player, int side, int slot, int split) {
  if (!IsPlayingCopy(player, side, slot)) return ComputeSluggingAverage(player, split);
  return FiguresOf(side, static_cast<uint8_t>(slot), split).slugging;
}

int PinchHitScore(const PlayerRecord& player, int hand) {
  const int slugging = static_cast<int>(ComputeSluggingAverage(player, hand));
  const int weight = State().bases != 0 ? 2 : 1;
  return static_cast<int>(ComputeOnBaseAverage(player, hand)) + weight * slugging;
}

int DefensiveScore(const PlayerRecord& player, int position) {
  switch (RatePositionFit(player, static_cast<uint8_t>(position))) {
    case kNaturalFit: return static_cast<int>(ComputeFieldingAverage(player, 0));
    case kAbleFit: return static_cast<int>(ComputeFieldingAverage(player, 1)) / 2;
    default: return 0;
  }
}

uint8_t FindPositionReplacement(const TeamRecord& team, int position, int side) {
  if (position == kPitcher) return static_cast<uint8_t>(ChooseReliever(side, false));
  int best = -1;
  uint8_t found = kNoPlayer;
  const FreshBench& fresh = FreshBenchOf(side);
  for (int i = 0; i < fresh.count; ++i) {
    const uint8_t player = fresh.players[i];
    const PlayerRecord& p = team.playingBlock().players[player];
    if (!CanPlay(p, position)) continue;
    const int score = &team == &SideTeam(side) ? Hitting(side, player)
                                               : static_cast<int>(ComputeOnBaseAverage(p, kBothSplits) +
                                                                  ComputeSluggingAverage(p, kBothSplits));
    if (score > best) {
      best = score;
      found = player;
    }
  }
  return found;
}

void MakeDefensiveReplacements() {
  const GameState& state = State();
  const int side = FieldingSideNow();
  if (state.inning <= 7 || state.runs[BattingSideNow()] >= state.runs[side] || IsLateInningLead(side)) return;
  for (int place = 0; place < 9; ++place) {
    const int position = CurrentGame->orderPosition[side][place];
    const uint8_t present = CurrentGame->battingOrder[side][place];
    if (position < kCatcher || position > kRightField || present >= kPlayersPerBlock) continue;
    const PlayerRecord& fielder = PlayingCopyOf(side, present);
    const uint8_t better = BetterFielder(side, position, DefensiveScore(fielder, position));
    if (better != kNoPlayer && Hitting(side, present) < Hitting(side, better) + 150) {
      ReplaceFielder(side, place, better);
    }
  }
}

void ConsiderPinchHitter() {
  const GameState& state = State();
  const int side = state.battingSide;
  const int place = state.orderPlace[side];
  const uint8_t due = CurrentGame->battingOrder[side][place];
  const int position = CurrentGame->orderPosition[side][place];
  if (state.inning <= 5 || due >= kPlayersPerBlock) return;
  const int hand = ThrowsHand(PlayingCopyOf(1 - side, state.currentPitcher[1 - side]));
  const uint8_t hitter = FindPinchHitter(side, due, hand);
  // Neither search draws or changes anything, and most plate appearances find no
  // hitter worth sending up, so whether anybody could take the position is asked last.
  if (hitter == kNoPlayer || !CanFillPosition(side, position)) return;
  if (position == kPitcher && KeepsPitcherBatting(side, due)) return;
  SendUpPinchHitter(side, hitter, position);
}

}  // namespace vexo
