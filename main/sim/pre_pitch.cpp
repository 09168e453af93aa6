/*
 * Settles the events that can come before or instead of a swing. A typical check builds a chance
 * out of a thousand from season counters or 4-bit ratings, settles it with a random draw, then
 * moves the runners, counts the event in the side blocks and appends a play log entry. The
 * functions share CurrentGame, CurrentPlay and RunsOnPlay, so the current batter, pitcher and
 * their slots must be set before they run. Runs that score here are booked at once through
 * TakeRunsOnPlay. DecideBunt and DecideIntentionalWalk only make the choice; PlayBunt carries the
 * bunt out, while the walk is left to the caller.
 */
#include "main/sim/pre_pitch.h"

#include <algorithm>
#include <cstdint>

#include "main/data/lineups.h"
#include "main/data/random.h"
#include "main/data/stats.h"
#include "main/data/universe_files.h"
#include "main/sim/batted_ball.h"
#include "main/sim/batting_manager.h"
#include "main/sim/fielding.h"
#include "main/sim/game_record.h"
#include "main/sim/game_situation.h"
#include "main/sim/injuries.h"
#include "main/sim/outcome_model.h"
#include "main/sim/pitching_manager.h"
#include "main/sim/play_log.h"
#include "main/sim/play_state.h"
#include "main/sim/scorebook.h"

namespace vexo {

namespace {

// The values serve as indexes into runnerSlots and as arguments to the base helpers, so they must
// stay 1 to 3; 0 is left free to mean no runner.
enum Base : int { kFirst = 1, kSecond = 2, kThird = 3 };

// Advances words: every runner one base; the lead runner out at his base.
constexpr uint32_t kAllRunnersOneBase = 73;
// An advances word holds three bits for each runner, first base lowest: 1 is one base forward and
// 3 is out. So 73 is 1 + 8 + 64, and an out at second is 3 shifted left by three, 24.
constexpr uint32_t kOutAtFirst = 3;
constexpr uint32_t kOutAtSecond = 24;
constexpr uint32_t kOutAtThird = 192;

GameState& State() { return CurrentGame->state; }
SideBlock& BattingBlock() { return CurrentGame->sides[BattingSideNow()]; }
SideBlock& FieldingBlock() { return CurrentGame->sides[FieldingSideNow()]; }

// A chance of 0 or less fails and one of 1000 or more passes, so callers need not clamp. A draw is
// used up even then, so adding or dropping a call shifts the random numbers that follow.
bool Chance(int64_t perMille) { return RandomBelow(1000) < perMille; }

bool AnyRunnerOn() { return State().bases != 0; }
uint8_t RunnerOn(int base) { return State().runnerSlots[base].player; }

int Speed(const PlayerRecord& p) { return LowNibble(p.speedPower); }
int Bunt(const PlayerRecord& p) { return LowNibble(p.buntContact); }
int Control(const PlayerRecord& p) { return LowNibble(p.controlVelocity); }
int Velocity(const PlayerRecord& p) { return HighNibble(p.controlVelocity); }
int PickoffRating(const PlayerRecord& p) { return LowNibble(p.pickoffHold); }
int HoldingRating(const PlayerRecord& p) { return HighNibble(p.pickoffHold); }
int Arm(const PlayerRecord& p) { return LowNibble(p.armRange); }

// Returns 0 with the bases empty; CheckBalk and CheckPickoff rule that out before they use the
// result as a base.
int LeadRunnerBase() {
  if (IsBaseOccupied(kThird)) return kThird;
  if (IsBaseOccupied(kSecond)) return kSecond;
  return IsBaseOccupied(kFirst) ? kFirst : 0;
}

int PitcherHand() { return ThrowsHand(*CurrentPitcher); }

uint8_t CatcherSlot() { return FielderSlot(kCatcher); }

// Runs of an event before the pitch go into the score at once; the play's run
// count is set back so that the rest of the plate appearance, which looks at it
// for new leads and walk-offs, does not count them a second time.
int TakeRunsOnPlay(int before) {
  // The caller must read RunsOnPlay before it moves anyone. If it was 0 and the runner on third
  // scored, 1 run goes to the batting side and to the half inning, and RunsOnPlay returns to 0.
  const int runs = RunsOnPlay - before;
  GameState& state = State();
  state.runs[state.battingSide] = static_cast<uint8_t>(state.runs[state.battingSide] + runs);
  state.halfRuns = static_cast<uint8_t>(state.halfRuns + runs);
  RunsOnPlay = before;
  return runs;
}

// Looks the runner up by his base, so it must run before ClearBase. A slot outside the block is
// not counted.
void CountCaughtStealing(int base) {
  const uint8_t runner = RunnerOn(base);
  if (runner < kPlayersPerBlock) ++BattingBlock().caughtStealing[runner];
}

// Takes the bases as they were before the batter was awarded first. 512 stands for the batter, and
// a runner is added only when forced: bases full give 512 + 64 + 8 + 1 = 585, first and second
// give 521. With first and third the result is 513, since the runner on third holds.
uint32_t WalkAdvances(uint8_t bases) { return bases == 7 ? 585 : (bases & 3) == 3 ? 521 : 513; }

// Attempts are weighed against walks plus singles, the times the runner reached first on his own.
// In general-manager mode 30 attempts over 150 such times give 30000 / 150 + 10 = 210 as the
// middle value of the draw. A runner with neither walks nor singles gets a flat 25, which also
// avoids dividing by zero.
int StealAttemptChance(const PlayerRecord& runner) {
  const int speed = Speed(runner);
  if (LacksProfile(runner)) return RandomTriangular(0, 111 * speed / 7, 800);
  // 16-bit counters keep n below 2^28: the quotient needs no 64-bit division.
  const uint32_t attempts = runner.stolenBases.get() + runner.caughtStealing.get();
  const uint32_t n = attempts * (CurrentUniverse->generalManagerMode ? 1000 : 666);
  const uint32_t divisor = CountWalks(runner, kBothSplits) + CountSingles(runner, kBothSplits);
  if (divisor == 0) return 25;
  return RandomTriangular(25, static_cast<int32_t>(n / divisor + 10), 1000);
}

// The factor (14 - arm) / 7 is neutral at 7: a weaker arm raises the chance and a stronger one
// lowers it. The same scaling recurs for other ratings here. A runner with no attempts is taken at
// 550, so nothing is divided by zero.
int StealSuccessChance(const PlayerRecord& runner, int arm) {
  if (LacksProfile(runner)) return RandomTriangular(0, 600, 1000) * Speed(runner) / 7 * (14 - arm) / 7;
  const int stolen = runner.stolenBases.get();
  const int attempts = stolen + runner.caughtStealing.get();
  const int rate = attempts ? stolen * 1000 / attempts : 550;
  return (14 - arm) * RandomTriangular(0, rate + 50, 700) / 7;
}

// The chance of a bunt play by a manager's setting: the weaker the hitter and
// the slower he and the runner, the likelier; a good bunter more so. A setting
// below 256, on-base average at most 1000 and slugging at most 4000 keep every
// step within a few million, so 32 bits give the same quotients as 64.
int BuntChance(int setting, int runnerSpeed, int extraDivisor) {
  const PlayerRecord& batter = *CurrentBatter;
  const int hand = PitcherHand();
  int s = setting;
  const int side = State().battingSide;
  const int slot = CurrentPlay.batterSlot;
  s = (1000 - static_cast<int>(OnBaseAverageInGame(batter, side, slot, hand))) * s / 1000;
  // Dividing by 50 instead of 1000 scales the value up twentyfold. With a setting of 100, on-base
  // 350 and slugging 400, the line above gives 65 and this one 600 * 65 / 50 = 780. A squeeze,
  // with an extra divisor of 10, goes on with 78.
  s = (1000 - static_cast<int>(SluggingAverageInGame(batter, side, slot, hand))) * s / 50;
  s /= extraDivisor;
  s = RandomTriangular(0, s, 1000);
  s = (14 - Speed(batter)) * s / 7;
  s = (14 - runnerSpeed) * s / 7;
  s = Bunt(batter) * s / 7;
  // One out cuts the chance to a tenth, and a pitcher at bat multiplies it by ten, so for a
  // pitcher with one out the two nearly cancel.
  if (State().outs == 1) s /= 10;
  if (IsPitcher(batter)) s *= 10;
  return s;
}

void PlaySuccessfulBunt(bool squeeze) {
  const int before = RunsOnPlay;
  // The lead runner goes first so that each man moves onto a base already emptied. Reversing the
  // order would put two runners on one base.
  if (IsBaseOccupied(kThird)) ScoreRunnerFromThird();
  if (IsBaseOccupied(kSecond)) MoveRunner(kSecond, kThird);
  if (IsBaseOccupied(kFirst)) MoveRunner(kFirst, kSecond);
  const int runs = TakeRunsOnPlay(before);
  const int b = CurrentPlay.batterSlot;
  BattingBlock().runsBattedIn[b] = static_cast<uint8_t>(BattingBlock().runsBattedIn[b] + runs);
  ++BattingBlock().sacrificeHits[b];
  // The pitcher and the catcher each field 30% of these bunts and the first baseman 40%. When the
  // first baseman fields it, somebody else must take the throw: the pitcher four times in five,
  // else the second baseman.
  const int r = RandomBelow(1000);
  int putout = kFirstBase;
  if (r < 300) {
    CurrentPlay.fielder = kPitcher;
  } else if (r < 600) {
    CurrentPlay.fielder = kCatcher;
  } else {
    CurrentPlay.fielder = kFirstBase;
    putout = Chance(800) ? kPitcher : kSecondBase;
  }
  OutOnBases(putout);
  AppendPlayLogEntry(squeeze ? 9 : 8, kAllRunnersOneBase);
}

// Costs an out and an at bat. With third empty the runners stay put, hence the advances word 0;
// with a man on third he is the one put out, and the catcher gets the play alone.
void PlayFailedBunt() {
  ++State().outs;
  CountOutForPitcher();
  ++FieldingBlock().battersFaced[CurrentPlay.pitcherSlot][GetBatterSide()];
  ++BattingBlock().atBats[CurrentPlay.batterSlot][PitcherHand()];
  if (!IsBaseOccupied(kThird)) {
    CurrentPlay.fielder = Chance(500) ? kPitcher : kCatcher;
    CurrentPlay.putoutFielder = Chance(500) ? kShortstop : kSecondBase;
    CreditPutoutAndAssist();
    AppendPlayLogEntry(11, 0);
    return;
  }
  ClearBase(kThird);
  CurrentPlay.fielder = CurrentPlay.putoutFielder = kCatcher;
  CreditPutoutAndAssist();
  AppendPlayLogEntry(10, kOutAtThird);
}

}  // namespace

// Works from third back to first so that no runner lands on an occupied base. Runs are booked here
// without a run batted in, as suits balks, wild pitches, passed balls and pickoff errors.
void AdvanceAllRunners() {
  const int before = RunsOnPlay;
  if (IsBaseOccupied(kThird)) ScoreRunnerFromThird();
  if (IsBaseOccupied(kSecond)) MoveRunner(kSecond, kThird);
  if (IsBaseOccupied(kFirst)) MoveRunner(kFirst, kSecond);
  TakeRunsOnPlay(before);
}

void CheckBalk() {
  if (!AnyRunnerOn()) return;
  const PlayerRecord& pitcher = *CurrentPitcher;
  int64_t c;
  if (CurrentUniverse->situationalMode != 0) {
    // 16-bit counters keep both terms below 2^26: a 32-bit division will do.
    uint32_t balks = pitcher.balks.get();
    // A pitcher with no balks on record is given 0 or 1 at random, so he can still commit one.
    if (balks == 0) balks = RandomBelow(2);
    // For 800 batters faced the divisor is 360, so 2 balks give 1300 / 360 = 3 in a thousand.
    // Below 3 batters faced the divisor rounds down to 0, and the undivided value is used.
    const uint32_t divisor = 450 * CountPitcherBattersFaced(pitcher, kBothSplits) / 1000;
    c = divisor != 0 ? 650 * balks / divisor : 650 * balks;
  } else {
    c = (14 - Control(pitcher)) * RandomTriangular(0, 1, 51) / 7;
  }
  // The lead runner's speed scales the chance, neutral at 7. It must be read before
  // AdvanceAllRunners changes who leads.
  c = c * RunnerSpeed(LeadRunnerBase()) / 7;
  if (!Chance(c)) return;
  AdvanceAllRunners();
  ++FieldingBlock().balks[CurrentPlay.pitcherSlot];
  AppendPlayLogEntry(0, kAllRunnersOneBase);
}

// Takes two draws: one for whether a throw matters at all, and, if no error follows, one for
// whether it gets the runner. At speed 7 the first chance is 70 in a thousand at first base and 35
// at second; at third the integer division leaves 0 for any speed below 10.
void CheckPickoff() {
  if (!AnyRunnerOn()) return;
  const int base = LeadRunnerBase();
  int chance = 10 * RunnerSpeed(base);
  int putout = kFirstBase;
  if (base == kThird) {
    putout = kThirdBase;
    chance /= 100;
  } else if (base == kSecond) {
    chance /= 2;
    putout = Chance(500) ? kSecondBase : kShortstop;
  }
  if (!Chance(chance)) return;
  CurrentPlay.fielder = kPitcher;
  if (CheckFieldingError()) {
    NoteErrorForEarnedRuns(false);
    AdvanceAllRunners();
    // The error has been dealt with, so it is cleared to keep it out of the rest of the plate
    // appearance.
    CurrentPlay.error = 0;
    AppendPlayLogEntry(1, kAllRunnersOneBase);
    return;
  }
  const PlayerRecord& pitcher = *CurrentPitcher;
  // Velocity stands in for the pickoff rating when the pitcher has no profile.
  if (!Chance(LacksProfile(pitcher) ? Velocity(pitcher) : PickoffRating(pitcher))) return;
  CountCaughtStealing(base);
  ClearBase(base);
  OutOnBases(putout);
  AppendPlayLogEntry(2, base == kThird ? kOutAtThird : base == kSecond ? kOutAtSecond : kOutAtFirst);
}

// Covers only the steal of second, and only with second empty; a runner on third does not prevent
// it and stays where he is.
void CheckStolenBase() {
  if (!IsBaseOccupied(kFirst) || IsBaseOccupied(kSecond)) return;
  const uint8_t catcherSlot = CatcherSlot();
  if (catcherSlot == kNoPlayer) return;
  const PlayerRecord& runner = PlayingCopyOf(BattingSideNow(), RunnerOn(kFirst));
  const PlayerRecord& catcher = PlayingCopyOf(FieldingSideNow(), catcherSlot);
  const PlayerRecord& pitcher = *CurrentPitcher;
  const int arm = Arm(catcher);
  CurrentPlay.fielder = kCatcher;

  int64_t t = StealAttemptChance(runner);
  // A manager setting of 50 is neutral, since 50 / 2 - 25 is 0; a setting of 100 adds 25 and a
  // setting of 0 takes 25 away.
  t = t + SideTeam(BattingSideNow()).header.managerSettings[kSteal2ndSafe] / 2 - 25;
  t = (14 - arm) * t / 7;
  if (!LacksProfile(pitcher)) {
    t = (14 - HoldingRating(pitcher)) * t / 7;
    t = (14 - PickoffRating(pitcher)) * t / 7;
  }
  if (!Chance(t)) return;
  ++FieldingBlock().stealAttemptsAgainst[catcherSlot];
  const int success = StealSuccessChance(runner, arm);
  // The fielding error is checked only after the success draw fails. It also gives the runner
  // second and a stolen base. The steal is counted before MoveRunner, while he can still be found
  // on first.
  if (Chance(success) || CheckFieldingError()) {
    ++BattingBlock().stolenBases[RunnerOn(kFirst)];
    MoveRunner(kFirst, kSecond);
    CurrentPlay.error = 0;
    AppendPlayLogEntry(5, 1);
    return;
  }
  CountCaughtStealing(kFirst);
  ++FieldingBlock().runnersCaughtStealing[catcherSlot];
  OutOnBases(GetBatterSide() == 1 ? kSecondBase : kShortstop);
  AppendPlayLogEntry(4, kOutAtFirst);
  ClearBase(kFirst);
}

void CheckPassedBall() {
  if (!AnyRunnerOn()) return;
  const uint8_t catcherSlot = CatcherSlot();
  if (catcherSlot == kNoPlayer) return;
  const PlayerRecord& catcher = PlayingCopyOf(FieldingSideNow(), catcherSlot);
  // 16-bit counters keep the rate within 32 bits, where the division is cheaper.
  const uint32_t games = catcher.games.get();
  // Ten passed balls in 100 games give 10000 / 1500 = 6 in a thousand. The floor of 1 keeps the
  // event possible for a catcher with none, and a man out of position gets 25 whatever his record.
  uint32_t c = catcher.passedBalls.get() * 1000u;
  if (games != 0) c /= 15 * games;
  c = std::max(c, 1u);
  if (RatePositionFit(catcher, kCatcher) == kOutOfPosition) c = 25;
  if (!Chance(c)) return;
  AdvanceAllRunners();
  ++FieldingBlock().passedBalls[catcherSlot];
  AppendPlayLogEntry(6, kAllRunnersOneBase);
}

void CheckWildPitch() {
  if (!AnyRunnerOn()) return;
  const PlayerRecord& pitcher = *CurrentPitcher;
  int c;
  if (LacksProfile(pitcher)) {
    c = RandomTriangular(0, (14 - Control(pitcher)) * 20 / 7, 86);
  } else {
    // Ten wild pitches per 1000 batters make e 10, and the chance is then drawn with the arguments
    // 15, 20 and 30.
    const int e = static_cast<int>(RatioPerThousand(pitcher.wildPitches.get(), CountPitcherBattersFaced(pitcher, kBothSplits)));
    c = RandomTriangular(e / 2 + 10, 2 * e, 2 * e + 10);
  }
  if (!Chance(c)) return;
  AdvanceAllRunners();
  ++FieldingBlock().wildPitches[CurrentPlay.pitcherSlot];
  AppendPlayLogEntry(7, kAllRunnersOneBase);
}

bool DecideIntentionalWalk() {
  const GameState& state = State();
  const int side = state.battingSide;
  const PlayerRecord& batter = *CurrentBatter;
  const PlayerRecord& pitcher = *CurrentPitcher;
  const int hand = PitcherHand();
  // Most plate appearances weigh no intentional walk at all; the batter's
  // slugging is looked up only when one is.
  const bool firstOpen = AnyRunnerOn() && !IsBaseOccupied(kFirst);
  const bool oneOfFirstAndSecond = IsBaseOccupied(kFirst) != IsBaseOccupied(kSecond);
  const bool lateWithRunnerOnThird = state.inning >= 8 && IsBaseOccupied(kThird) && state.outs < 2 &&
                                     state.runs[1 - side] <= state.runs[side] && oneOfFirstAndSecond;
  if (!firstOpen && !lateWithRunnerOnThird) return false;
  const int64_t slugging = SluggingAverageInGame(batter, side, CurrentPlay.batterSlot, hand);
  int64_t w = 10 * SideTeam(side).header.managerSettings[kWalkHimPitchTo];
  bool walk = false;
  if (firstOpen) {
    // Order places count from 0, so place 8 is followed by place 0.
    const int nextPlace = state.orderPlace[side] < 9 ? (state.orderPlace[side] + 1) % 9 : 0;
    const uint8_t nextSlot = CurrentGame->battingOrder[side][nextPlace];
    const int batsFrom = BatsSide(batter) == kBatsBoth ? static_cast<int>(kBothSplits) : BatsSide(batter);
    // With a setting of 50, w starts at 500 and becomes 5; slugging 500 makes it 25, and an
    // opponents' average of 260 makes it 25 * 260 / 10 / 2 = 325. That is the middle value of the
    // draw that replaces w. Without an open first base, w stays at ten times the setting.
    w = w / 100;
    w = w * slugging / 100;
    w = w * ComputeOpponentBattingAverage(pitcher, batsFrom) / 10 / 2;
    w = RandomTriangular(0, static_cast<int32_t>(w), 1000);
    if (nextSlot < kPlayersPerBlock) {
      const PlayerRecord& next = PlayingCopyOf(side, nextSlot);
      const int64_t nextSlugging = SluggingAverageInGame(next, side, nextSlot, hand);
      // The walk must bring up a clearly weaker hitter: more than 200 points less slugging, and
      // the batter himself above 400 unless the next man is a pitcher.
      if (nextSlugging + 200 < slugging && (slugging > 400 || IsPitcher(next))) walk = Chance(w);
    }
  }
  if (lateWithRunnerOnThird && slugging > 325 && !IsPitcher(batter)) {
    // Chance comes first in the expression so that its draw is made even when the walk is already
    // decided.
    walk = Chance(w) || walk;
  }
  if (walk) {
    ++BattingBlock().intentionalWalks[CurrentPlay.batterSlot];
    ++FieldingBlock().intentionalWalksIssued[CurrentPlay.pitcherSlot];
  }
  return walk;
}

// Pools both men's records: 8 hit batsmen in 800 batters faced and 4 times hit in 400 plate
// appearances give 12000 / 1200 = 10 in a thousand. Without a profile, innings / 150 or at bats /
// 300 stands in for the count. The chance never drops below 1.
bool CheckHitByPitch() {
  const PlayerRecord& pitcher = *CurrentPitcher;
  const PlayerRecord& batter = *CurrentBatter;
  // From 16-bit counters n stays below 2^20 and k below 2^18, so k x 1000 fits in
  // 32 bits and the quotient is the one 64 bits give, at a cheaper division.
  const uint32_t n = CountPitcherBattersFaced(pitcher, kBothSplits) + CountPlateAppearances(batter, kBothSplits);
  const uint32_t k = (LacksProfile(pitcher) ? pitcher.inningsPitched.get() / 150u : pitcher.hitBatsmen.get()) +
                     (LacksProfile(batter) ? CountAtBats(batter, kBothSplits) / 300 : batter.hitByPitch.get());
  const uint32_t c = std::max<uint32_t>(n != 0 ? k * 1000 / n : k * 1000, 1);
  if (!Chance(c)) return false;

  GameState& state = State();
  // Saved before ForceRunnersOnWalk changes the bases, because WalkAdvances needs to know who was
  // forced.
  const uint8_t bases = state.bases;
  const int before = RunsOnPlay;
  ForceRunnersOnWalk();
  const int runs = TakeRunsOnPlay(before);
  const int p = CurrentPlay.pitcherSlot;
  const int b = CurrentPlay.batterSlot;
  ++FieldingBlock().battersFaced[p][GetBatterSide()];
  ++FieldingBlock().hitBatsmen[p];
  BattingBlock().runsBattedIn[b] = static_cast<uint8_t>(BattingBlock().runsBattedIn[b] + runs);
  ++BattingBlock().hitByPitch[b];
  AppendPlayLogEntry(82, WalkAdvances(bases));
  if (!IsPitcher(batter) && CurrentSystemRecord->injuriesOn == 1) {
    // The flag may still hold the previous plate appearance's injury.
    CurrentPlay.injury = 0;
    const int side = state.battingSide;
    const int position = CurrentGame->orderPosition[side][state.orderPlace[side]];
    // Ten checks in a row give a hit batsman ten chances of being hurt.
    for (int i = 0; i < 10; ++i) CheckPlayerInjury(side, position);
  }
  return true;
}

// The sacrifice needs third empty and the squeeze needs it occupied, so at most one can be chosen
// and the result is 0 or 1. The squeeze also needs first occupied and second empty.
int DecideBunt() {
  const GameState& state = State();
  if (!IsBaseOccupied(kFirst) || state.outs >= 2) return 0;
  const uint8_t* settings = SideTeam(state.battingSide).header.managerSettings;
  int choices = 0;
  const int sacrifice = BuntChance(settings[kSacrificeHitAway], RunnerSpeed(kFirst), 1);
  if (!IsBaseOccupied(kThird) && !IsLateInningLead(FieldingSideNow()) && Chance(sacrifice)) ++choices;
  if (IsBaseOccupied(kThird) && !IsBaseOccupied(kSecond)) {
    const int squeeze = BuntChance(settings[kSqueezeHitAway], RunnerSpeed(kThird), 10);
    if (Chance(squeeze)) ++choices;
  }
  return choices;
}

bool PlayBunt() {
  const PlayerRecord& batter = *CurrentBatter;
  const int64_t sacrifices = batter.sacrificeFlies.get() + batter.sacrificeHits.get();
  // Estimates how often the batter put a ball in play for an out or a sacrifice. With 400 at bats,
  // 10 sacrifices, 80 strikeouts, 100 hits and no extra, that is 230, a rate of about 43. The
  // total can fall below zero, so it is clamped before the unsigned conversion.
  const int64_t chances = int64_t{CountAtBats(batter, kBothSplits)} + sacrifices + batter.buntRateExtra.get() -
                          CountStrikeouts(batter, kBothSplits) - CountHits(batter, kBothSplits);
  const uint32_t rate = RatioPerThousand(static_cast<uint32_t>(sacrifices), static_cast<uint32_t>(std::max<int64_t>(chances, 0)));
  const int64_t m = RandomTriangular(0, static_cast<int32_t>(7 * rate), 1000);
  // Read before the play, because either outcome empties third base.
  const bool squeeze = IsBaseOccupied(kThird);
  if (Chance(m * Bunt(batter) / 7)) {
    PlaySuccessfulBunt(squeeze);
  } else {
    PlayFailedBunt();
  }
  return true;
}

}  // namespace vexo
