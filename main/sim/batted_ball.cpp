/*
 * Turns the outcome drawn for a plate appearance into a finished play: who fields the ball, who
 * moves, scores or is put out, which counters grow and what the play log gets.
 * ChooseBattedBallDirection sets the kind of ball, direction and fielder; ApplyFieldingToOutcome
 * then uses that fielder to turn a hit into an out or the reverse; AssignHitToOutfielder passes a
 * hit on to the outfield; ResolveOutcome plays it through. They hand data on in CurrentPlay and
 * CurrentGame, so the order matters. Runs gather in RunsOnPlay during the play and reach the score
 * at its end. Chances are per thousand.
 */
#include "main/sim/batted_ball.h"

#include "main/data/random.h"
#include "main/data/stats.h"
#include "main/sim/fielding.h"
#include "main/sim/game_record.h"
#include "main/sim/game_situation.h"
#include "main/sim/outcome_model.h"
#include "main/sim/pitching.h"
#include "main/sim/play_log.h"
#include "main/sim/play_state.h"
#include "main/sim/scorebook.h"

namespace vexo {

namespace {

// kBatterEntry is a slot before first base, where a hit starts the batter so that he shifts along
// with the runners.
enum Base : int { kBatterEntry = 0, kFirst = 1, kSecond = 2, kThird = 3 };
// The values double as offsets: kLeftField + direction gives the outfielder on that side, and 2 -
// direction mirrors left and right.
enum Direction : uint8_t { kLeftSide = 0, kMiddle = 1, kRightSide = 2 };
enum Depth : uint8_t { kShallow = 0, kMedium = 1, kDeep = 2 };

// While earnedRunOuts holds this value, a run is charged as earned as well as allowed.
constexpr uint8_t kNoErrorYet = 255;

GameState& State() { return CurrentGame->state; }
SideBlock& BattingBlock() { return CurrentGame->sides[BattingSideNow()]; }
SideBlock& FieldingBlock() { return CurrentGame->sides[FieldingSideNow()]; }

// The pitcher is stored with the runner, so a run scored after a pitching change is still charged
// to the one who put him on.
void PutBatterOn(int base) {
  State().runnerSlots[base] = RunnerSlot{CurrentPlay.batterSlot, 0, CurrentPlay.pitcherSlot};
}


// 5 x the batting team's baserunning setting.
int Aggressiveness() { return 5 * SideTeam(BattingSideNow()).header.managerSettings[kAggressiveSafe]; }

// A value of 0 or less fails and one of 1000 or more succeeds, so the sums passed in need no
// clamping.
bool Chance(int perMille) { return RandomBelow(1000) < perMille; }

bool IsOutfielder(int position) { return position >= kLeftField && position <= kRightField; }

int PitcherHand() { return ThrowsHand(*CurrentPitcher); }

void CountOut() { ++State().outs; }


void AddRuns(int runs) {
  State().runs[BattingSideNow()] += static_cast<uint8_t>(runs);
  State().halfRuns += static_cast<uint8_t>(runs);
}

void CountBatterAtBat() { ++BattingBlock().atBats[CurrentPlay.batterSlot][PitcherHand()]; }
void CountBatterFaced() { ++FieldingBlock().battersFaced[CurrentPlay.pitcherSlot][GetBatterSide()]; }

// Fielder of a ground ball by direction, from a draw 0..999.
int GroundBallFielder(int direction, int f) {
  switch (direction) {
    // Out of 1000 balls to the left side the pitcher gets 40, the catcher 10, the third baseman
    // 480 and the shortstop 470.
    case kLeftSide: return f < 40 ? kPitcher : f < 50 ? kCatcher : f < 530 ? kThirdBase : kShortstop;
    case kMiddle: return f < 100 ? kPitcher : f < 125 ? kCatcher : f < 550 ? kSecondBase : kShortstop;
    default: return f < 40 ? kPitcher : f < 50 ? kCatcher : f < 530 ? kFirstBase : kSecondBase;
  }
}

// Fielder of a ball in the air, with f a draw 0..999. A deep ball goes to the outfielder of its
// direction whatever f is; medium balls are shared between infield and outfield, shallow ones
// between two infielders and the catcher.
int AirBallFielder(int depth, int direction, int f) {
  if (depth == kDeep) return kLeftField + direction;
  if (depth == kMedium) {
    switch (direction) {
      case kLeftSide: return f < 300 ? kThirdBase : f < 750 ? kShortstop : kLeftField;
      case kMiddle: return f < 50 ? kPitcher : f < 100 ? kShortstop : f < 150 ? kSecondBase : kCenterField;
      default: return f < 200 ? kFirstBase : f < 600 ? kSecondBase : kRightField;
    }
  }
  switch (direction) {
    case kLeftSide: return f < 400 ? kThirdBase : f < 800 ? kShortstop : kCatcher;
    case kMiddle: return f < 400 ? kSecondBase : f < 800 ? kShortstop : kCatcher;
    default: return f < 400 ? kFirstBase : f < 800 ? kSecondBase : kCatcher;
  }
}

// Shares per thousand. The pulled and opposite shares apply within their own kind of ball; what
// they leave over goes to the middle.
struct BattedBallRates {
  uint32_t ground, groundPulled, groundOpposite, flyPulled, flyOpposite;
};

// One player's share of the batted-ball rates, as batter or as pitcher; none
// when his profile is missing.
struct BattedBallTendency {
  bool known = false;
  bool lacksProfile = false;
  BattedBallRates rates{};
};

enum TendencyRole { kAsBatter = 0, kAsPitcher = 1 };

// Tendencies of the players of the game, worked out once per game: every batted
// ball asks for them, and the playing copies' statistics do not change until the
// finished game is folded in.
BattedBallTendency tendencies[2][kPlayersPerBlock][2];

// Without a profile the rates stay zero and must not be used; RatesOfPlay checks lacksProfile
// first.
BattedBallTendency ComputeTendency(const PlayerRecord& p, TendencyRole role) {
  BattedBallTendency t;
  t.known = true;
  t.lacksProfile = LacksProfile(p);
  if (t.lacksProfile) return t;
  if (role == kAsBatter) {
    t.rates = {ComputeGroundBallRate(p), ComputePulledGroundBallRate(p), ComputeOppositeFieldGroundBallRate(p),
               ComputePulledFlyBallRate(p), ComputeOppositeFieldFlyBallRate(p)};
  } else {
    t.rates = {ComputeGroundBallRateAllowed(p), ComputePulledGroundBallRateAllowed(p),
               ComputeOppositeFieldGroundBallRateAllowed(p), ComputePulledFlyBallRateAllowed(p),
               ComputeOppositeFieldFlyBallRateAllowed(p)};
  }
  return t;
}

// The tendency of the player at the slot of the side, read in place rather than
// copied; a record that is not that playing copy is worked out afresh into the
// place of its role, as a batter's and a pitcher's are asked together.
const BattedBallTendency& TendencyOf(const PlayerRecord& player, int side, int slot, TendencyRole role) {
  // The range test comes first because the slot indexes both the playing copies and the cache.
  if (slot >= kPlayersPerBlock || &player != &PlayingCopyOf(side, slot)) {
    static BattedBallTendency afresh[2];
    return afresh[role] = ComputeTendency(player, role);
  }
  BattedBallTendency& t = tendencies[side][slot][role];
  if (!t.known) t = ComputeTendency(player, role);
  return t;
}

// Averages the batter's and the pitcher's rates, with 65 added to the ground-ball share: 450 and
// 470 give 460 + 65 = 525. If either lacks a profile, fixed rates replace both players' figures.
BattedBallRates RatesOfPlay() {
  const BattedBallTendency& batter =
      TendencyOf(*CurrentBatter, BattingSideNow(), CurrentPlay.batterSlot, kAsBatter);
  const BattedBallTendency& pitcher =
      TendencyOf(*CurrentPitcher, FieldingSideNow(), CurrentPlay.pitcherSlot, kAsPitcher);
  if (batter.lacksProfile || pitcher.lacksProfile) return {560, 400, 200, 400, 200};
  const BattedBallRates& b = batter.rates;
  const BattedBallRates& p = pitcher.rates;
  return {(b.ground + p.ground) / 2 + 65, (b.groundPulled + p.groundPulled) / 2,
          (b.groundOpposite + p.groundOpposite) / 2, (b.flyPulled + p.flyPulled) / 2,
          (b.flyOpposite + p.flyOpposite) / 2};
}

// Per-position weight of the fielder's range in the fielding adjustment.
int RangeWeight(int position) {
  switch (position) {
    case kThirdBase: return 7;
    case kShortstop: return 5;
    case kLeftField:
    case kCenterField:
    case kRightField: return 6;
    default: return 4;
  }
}

// The arm's part in turning a hit into an out; 7 is neutral. An arm of 9 gives 10 at shortstop and
// 84 / 5 = 16 at third, but 8 / 10 = 0 at first, where integer division hides differences below 3.
int ArmTerm(int position, int arm) {
  switch (position) {
    case kFirstBase: return (4 * (arm - 7)) / 10;
    case kSecondBase: return 3 * (arm - 7);
    case kShortstop: return 5 * (arm - 7);
    case kThirdBase: return (42 * (arm - 7)) / 5;
    default: return 0;
  }
}

// Picks the log code of a hit from its bases, its fielder and, for an outfielder's extra-base hit,
// a random spot.
void SetHitEvent(int bases) {
  const int fielder = CurrentPlay.fielder;
  int event;
  if (bases == 1) {
    // Only the outfielders have single codes of their own; codes 6 and 7 would
    // read as a passed ball and a wild pitch.
    event = CurrentPlay.infieldSingle || fielder <= kCatcher ? 15 : 6 + fielder;
  } else {
    int spot = 0;
    if (fielder == kLeftField) {
      const int r = RandomBelow(1000);
      spot = r < 500 ? 0 : r < 750 ? 1 : 2;
    } else if (fielder == kCenterField) {
      const int r = RandomBelow(1000);
      spot = r < 333 ? 2 : r < 666 ? 3 : 4;
    } else if (fielder == kRightField) {
      const int r = RandomBelow(1000);
      spot = r < 500 ? 6 : r < 750 ? 5 : 4;
    }
    // Seven codes for each length: doubles from 16, triples from 23, home runs from 30. A triple
    // to center with r = 400 has spot 3 and gives 16 + 7 + 3 = 26.
    event = 16 + 7 * (bases - 2) + spot;
  }
  // An error replaces the code chosen above, so the log does not show a hit.
  if (CurrentPlay.error) event = bases == 1 ? 74 : 75;
  CurrentPlay.event = static_cast<uint8_t>(event);
}

// Runner from third tries to score on an extra base; out at the plate or in.
void SendRunnerHome(int scoreChance) {
  if (Chance(scoreChance)) {
    ScoreRunnerFromThird();
  } else {
    OutOnBases(kCatcher);
    ClearBase(kThird);
  }
}

// Extra bases end with the third out: a runner cannot be put out after it.
bool InningGoesOn() { return State().outs < 3; }

// Runs after all runners have moved the bases of the hit, so a runner is logged under the base he
// started from: on a single the man now on third came from second, on a double from first. Advance
// value 3 is written both when he scores and when he is put out, as he leaves the bases either
// way.
void TakeExtraBases(int bases, int runsBefore) {
  const int a = Aggressiveness();
  const int fielder = CurrentPlay.fielder;
  const int arm = FielderArm(fielder);
  if (bases == 1 && InningGoesOn() && IsBaseOccupied(kThird) && !CurrentPlay.infieldSingle && !IsWalkOffReached(RunsOnPlay - runsBefore)) {
    const int s = RunnerSpeed(kThird);
    // With speed 5 and arm 9 the try has a chance of 770 - 300 = 470 plus the aggressiveness, and
    // succeeds with 1100 - 300 = 800.
    if (Chance(770 + a + 75 * s - 75 * arm)) {
      SendRunnerHome(1100 + 75 * s - 75 * arm);
      SetRunnerAdvance(kAdvanceSecond, 3);
    }
  }
  if (bases == 2 && InningGoesOn() && IsBaseOccupied(kThird) && !IsWalkOffReached(RunsOnPlay - runsBefore)) {
    const int s = RunnerSpeed(kThird);
    if (Chance(125 + a + 75 * s - 75 * arm)) {
      SendRunnerHome(500 + 75 * s - 75 * arm);
      SetRunnerAdvance(kAdvanceFirst, 3);
    }
  }
  // Tested after the tries for home, since a runner who has just left third opens it for the man
  // on second. If he was the third out, InningGoesOn stops this one.
  if (bases == 1 && InningGoesOn() && IsBaseOccupied(kSecond) && !IsBaseOccupied(kThird) && !CurrentPlay.infieldSingle) {
    const int s = RunnerSpeed(kSecond);
    int c = 125 + a + 75 * s - 75 * arm;
    // With equal speed and arm and an aggressiveness of 25, c is 150 on a ball to right, 150 / 5 =
    // 30 to center and 150 / 20 = 7 to left.
    if (fielder == kLeftField) c /= 20;
    if (fielder == kCenterField) c /= 5;
    if (Chance(c)) {
      int c2 = 800 + 75 * s - 75 * arm;
      if (fielder == kCenterField) c2 = c2 * 2 / 3;
      if (fielder == kLeftField) c2 /= 2;
      if (Chance(c2)) {
        MoveRunner(kSecond, kThird);
        SetRunnerAdvance(kAdvanceFirst, 2);
      } else {
        OutOnBases(kThirdBase);
        ClearBase(kSecond);
        SetRunnerAdvance(kAdvanceFirst, 3);
      }
    }
  }
}

// Moves the batter and all runners one base at a time, then tries for extra bases. Returns the
// runs that count, which the caller still has to add to the score.
int AdvanceRunnersOnHit(int bases, bool walkOffHalf) {
  const int before = RunsOnPlay;
  PutBatterOn(kBatterEntry);
  int steps = 0;
  while (steps < bases) {
    // The man on third must score before the shift, which would overwrite his slot. The shift runs
    // from third down so that each slot is copied before it is replaced; on a home run the batter
    // himself scores in the fourth step.
    if (IsBaseOccupied(kThird)) ScoreRunnerFromThird();
    for (int base = kThird; base >= kFirst; --base) State().runnerSlots[base] = State().runnerSlots[base - 1];
    ClearBase(kBatterEntry);
    ++steps;
    if (IsWalkOffReached(RunsOnPlay - before) && bases < 4) break;
  }
  // A hit cut short by the winning run logs the bases actually taken, so the
  // log shows no runner scoring who stopped on a base.
  CurrentPlay.advances = bases < 4 ? 585u * static_cast<uint32_t>(steps) : 2267u;
  TakeExtraBases(bases, before);
  const int runs = RunsOnPlay - before;
  const GameState& state = State();
  // Caps the play at the winning run: trailing 3 to 4, at most 4 - 3 + 1 = 2 runs count. A home
  // run is exempt and counts in full. state.runs must not yet include this play.
  if (walkOffHalf && bases < 4 && state.runs[1] + runs > state.runs[0]) return state.runs[0] - state.runs[1] + 1;
  return runs;
}

void PlayHit(int bases, bool walkOffHalf) {
  const int runs = AdvanceRunnersOnHit(bases, walkOffHalf);
  AddRuns(runs);
  CountBatterFaced();
  CountBatterAtBat();
  // Reaching on an error is an at-bat but brings no hit and no run batted in.
  if (!CurrentPlay.error) {
    GameState& state = State();
    ++state.halfHits;
    ++state.hits[state.battingSide];
    SideBlock& batting = BattingBlock();
    SideBlock& fielding = FieldingBlock();
    const int b = CurrentPlay.batterSlot;
    const int p = CurrentPlay.pitcherSlot;
    const int hand = PitcherHand();
    const int side = GetBatterSide();
    batting.runsBattedIn[b] += static_cast<uint8_t>(runs);
    ++batting.hits[b][hand];
    ++fielding.hitsAllowed[p][side];
    if (bases == 2) ++batting.doubles[b][hand], ++fielding.doublesAllowed[p][side];
    if (bases == 3) ++batting.triples[b][hand], ++fielding.triplesAllowed[p][side];
    if (bases == 4) ++batting.homeRuns[b][hand], ++fielding.homeRunsAllowed[p][side];
  }
  SetHitEvent(bases);
}

void PlayWalk() {
  // Read before the runners are forced along, because the logged advances depend on who was on
  // base at the start.
  const uint8_t bases = State().bases;
  const int runs = ForceRunnersOnWalk();
  AddRuns(runs);
  ++State().halfWalks;
  const int p = CurrentPlay.pitcherSlot;
  const int b = CurrentPlay.batterSlot;
  ++FieldingBlock().battersFaced[p][GetBatterSide()];
  ++FieldingBlock().walksAllowed[p][GetBatterSide()];
  BattingBlock().runsBattedIn[b] += static_cast<uint8_t>(runs);
  ++BattingBlock().walks[b][PitcherHand()];
  CurrentPlay.event = CurrentPlay.intentional ? 77 : 73;
  // Bit 0 is first, bit 1 second, bit 2 third. Loaded bases log one base for everybody (585); with
  // first and second taken the field of the man on third stays 0 (521 = 512 + 8 + 1).
  CurrentPlay.advances = bases == 7 ? 585 : (bases & 3) == 3 ? 521 : 513;
}

void PlayStrikeout() {
  CountOut();
  // Fielder and putout fielder are the same, so the catcher gets the putout and no assist.
  CurrentPlay.fielder = kCatcher;
  CurrentPlay.putoutFielder = kCatcher;
  CreditPutoutAndAssist();
  const int p = CurrentPlay.pitcherSlot;
  const int b = CurrentPlay.batterSlot;
  ++FieldingBlock().battersFaced[p][GetBatterSide()];
  ++FieldingBlock().strikeoutsPitched[p][GetBatterSide()];
  CountOutForPitcher();
  ++BattingBlock().atBats[b][PitcherHand()];
  ++BattingBlock().strikeouts[b][PitcherHand()];
  CurrentPlay.event = 76;
  CurrentPlay.advances = 0;
}

// The catch is counted as an out last, so outs < 2 in the tests means that it will not end the
// inning by itself. The man on third goes first, which frees third for the man on second.
void PlayLongFlyOut() {
  const int before = RunsOnPlay;
  const int fielder = CurrentPlay.fielder;
  // Equals the deep fly code of PlayBallInPlayOut: 46 + 9 x 2 + fielder.
  CurrentPlay.event = static_cast<uint8_t>(64 + fielder);
  if (IsBaseOccupied(kThird) && State().outs < 2) {
    ScoreRunnerFromThird();
    ++BattingBlock().sacrificeFlies[CurrentPlay.batterSlot];
    SetRunnerAdvance(kAdvanceThird, 3);
  }
  if (IsBaseOccupied(kSecond) && !IsBaseOccupied(kThird) && State().outs < 2) {
    const int s = RunnerSpeed(kSecond);
    const int arm = FielderArm(fielder);
    // With speed 7, arm 7 and an aggressiveness of 25 this is 750 + 25 + 525 - 350 = 950 for a
    // ball to right, 475 to center and 237 to left.
    int c = 750 + Aggressiveness() + 75 * s - 50 * arm;
    if (fielder == kCenterField) c /= 2;
    if (fielder == kLeftField) c /= 4;
    if (Chance(c)) {
      int c2 = 1000 + 75 * s - 50 * arm;
      if (fielder == kCenterField) c2 = c2 * 2 / 3;
      if (fielder == kLeftField) c2 /= 2;
      if (Chance(c2)) {
        MoveRunner(kSecond, kThird);
        SetRunnerAdvance(kAdvanceSecond, 1);
      } else {
        OutOnBases(kThirdBase);
        ClearBase(kSecond);
        SetRunnerAdvance(kAdvanceSecond, 3);
      }
    }
  }
  const int runs = RunsOnPlay - before;
  AddRuns(runs);
  CountOut();
  // Set again here because a runner thrown out at third has left the third baseman as putout
  // fielder.
  CurrentPlay.putoutFielder = static_cast<uint8_t>(fielder);
  CreditPutoutAndAssist();
  BattingBlock().runsBattedIn[CurrentPlay.batterSlot] += static_cast<uint8_t>(runs);
  // A fly that brings in a run costs the batter no at-bat.
  if (runs == 0) {
    CountBatterAtBat();
    CountBatterFaced();
  }
  CountOutForPitcher();
}

// The fielder covering second on a force there.
int ForceCoverer(int fielder) {
  if (fielder == kSecondBase) return kShortstop;
  return RandomBelow(1000) < 500 && fielder != kShortstop ? kShortstop : kSecondBase;
}

// What a ground ball lets the runners do. The flags are collected first and carried out by
// ApplyGroundOutMoves, after the man on third has had his try to score. leadRunnerFree is false
// once he has been forced at the plate.
struct GroundOutMoves {
  bool secondToThird = false;
  bool firstToSecond = false;
  bool batterToFirst = false;
  bool doublePlay = false;
  bool leadRunnerFree = true;
};

// Adds the second out of the play, from the pivot to first base; the caller has already credited
// the force. One out is counted here and the other at the end of PlayBallInPlayOut.
void TurnDoublePlay(int pivot, GroundOutMoves& moves) {
  // Needs the original fielder, so it comes before the pivot takes his place in CurrentPlay to
  // earn the assist on the throw to first.
  CreditDoublePlay(CurrentPlay.fielder, pivot, kFirstBase);
  CountOut();
  ++BattingBlock().groundedIntoDoublePlays[CurrentPlay.batterSlot];
  ++FieldingBlock().inducedDoublePlays[CurrentPlay.pitcherSlot];
  CountOutForPitcher();
  CurrentPlay.fielder = static_cast<uint8_t>(pivot);
  CurrentPlay.putoutFielder = kFirstBase;
  CreditPutoutAndAssist();
  moves.doublePlay = true;
}

// Force at second on a ground ball with a runner on first; speedOnThird is the
// speed term of a runner on third (0 without one).
void ForceAtSecond(int speedOnThird, GroundOutMoves& moves) {
  const int fielder = CurrentPlay.fielder;
  const int coverer = ForceCoverer(fielder);
  CurrentPlay.putoutFielder = static_cast<uint8_t>(coverer);
  CreditPutoutAndAssist();
  ClearBase(kFirst);
  // 515 is 512 + 3: the batter takes first and the runner from first is out. The double play
  // leaves just the 3.
  CurrentPlay.advances = 515;
  // Arms of 7 and 7 give 125 + 210 + 175 = 510; a runner of speed 7 on third lowers it to 300.
  if (Chance(125 + 30 * FielderArm(fielder) + 25 * FielderArm(coverer) - 30 * speedOnThird)) {
    TurnDoublePlay(coverer, moves);
    CurrentPlay.advances = 3;
  } else {
    moves.batterToFirst = true;
  }
}

void ThrowOutBatter() {
  CurrentPlay.putoutFielder = kFirstBase;
  CreditPutoutAndAssist();
}

// Bases loaded: the runner from third is forced and the others move up. 713 logs 3 for him and 1
// for the other two and the batter; 201 is the same without the batter, who is out at first.
void ForceAtPlate(GroundOutMoves& moves) {
  const int fielder = CurrentPlay.fielder;
  CurrentPlay.putoutFielder = kCatcher;
  CreditPutoutAndAssist();
  CurrentPlay.advances = 713;
  // Read before the base is cleared; an empty base would give the default speed.
  const int speed = RunnerSpeed(kThird);
  ClearBase(kThird);
  moves.leadRunnerFree = false;
  moves.secondToThird = moves.firstToSecond = true;
  if (Chance(30 * FielderArm(fielder) + 25 * FielderArm(kCatcher) - 30 * speed)) {
    TurnDoublePlay(kCatcher, moves);
    CurrentPlay.advances = 201;
  } else {
    moves.batterToFirst = true;
  }
}

// Called with fewer than two outs. The bases value has bit 0 for first, bit 1 for second and bit 2
// for third, so 5, 1 and 3 are the cases with a man on first who can be forced while home is not
// in play.
void PlayGroundOutWithRunners(uint8_t bases, GroundOutMoves& moves) {
  if (bases == 7) {
    ForceAtPlate(moves);
  } else if (bases == 6 || bases == 4 || bases == 0) {
    ThrowOutBatter();
  } else if (bases == 5 || bases == 1 || bases == 3) {
    if (bases == 3) moves.secondToThird = true;
    // In 200 of 1000 cases the defense takes the batter at first and the man on first moves up;
    // otherwise it goes for the force at second.
    if (RandomBelow(1000) >= 800) {
      ThrowOutBatter();
      moves.firstToSecond = true;
    } else {
      ForceAtSecond(bases == 5 ? RunnerSpeed(kThird) : 0, moves);
    }
  } else {  // runner on second only
    // A ball to the right side of the infield lets the man on second take third.
    if (CurrentPlay.fielder == kFirstBase || CurrentPlay.fielder == kSecondBase) moves.secondToThird = true;
    ThrowOutBatter();
  }
}

// The man on third tries to score on a ground ball or a deep fly. It runs before the batter's out
// is counted, but a double play has already added one, so with one out before it there is no try.
// After a double play CurrentPlay.fielder is the pivot, whose position and arm then count.
void TryToScoreFromThird(const GroundOutMoves& moves) {
  const int fielder = CurrentPlay.fielder;
  if (!IsBaseOccupied(kThird) || State().outs >= 2 || !moves.leadRunnerFree) return;
  if (!(CurrentPlay.groundBall || CurrentPlay.depth == kDeep) || fielder <= kCatcher) return;
  const int s = RunnerSpeed(kThird);
  const int arm = FielderArm(fielder);
  const int a = Aggressiveness();
  int c2;
  if (CurrentPlay.groundBall) {
    const bool corner = fielder == kFirstBase || fielder == kThirdBase;
    // With an aggressiveness of 25, speed 7 and arm 7 the try has 350 + 25 + 525 - 350 = 550, or
    // 275 against a first or third baseman; the chance to be safe is 875, or 583.
    int c = 350 + a + 75 * s - 50 * arm;
    if (corner) c /= 2;
    if (!Chance(c)) return;
    c2 = 700 + 75 * s - 50 * arm;
    if (corner) c2 = c2 * 2 / 3;
  } else {
    if (!Chance(600 + a + 75 * s - 50 * arm)) return;
    c2 = 900 + 75 * s - 50 * arm;
  }
  if (RandomBelow(1000) > c2) {
    CountOut();
    CountOutForPitcher();
    CurrentPlay.putoutFielder = kCatcher;
    CreditPutoutAndAssist();
    ClearBase(kThird);
  } else {
    ScoreRunnerFromThird();
  }
  SetRunnerAdvance(kAdvanceThird, 3);
}

// Lead runner first: MoveRunner overwrites its target, so third must be filled before second and
// second before first.
void ApplyGroundOutMoves(const GroundOutMoves& moves) {
  if (moves.secondToThird && IsBaseOccupied(kSecond)) {
    MoveRunner(kSecond, kThird);
    SetRunnerAdvance(kAdvanceSecond, 1);
  }
  if (moves.firstToSecond && IsBaseOccupied(kFirst)) {
    MoveRunner(kFirst, kSecond);
    SetRunnerAdvance(kAdvanceFirst, 1);
  }
  if (moves.batterToFirst && !moves.doublePlay) {
    PutBatterOn(kFirst);
    SetRunnerAdvance(kAdvanceBatter, 1);
  }
}

// Outs are counted for the batter at the very end, because the steps before it decide by the outs
// that stood when the ball was hit.
void PlayBallInPlayOut() {
  const int before = RunsOnPlay;
  const int fielder = CurrentPlay.fielder;
  // Nine codes, one per position, for ground balls from 37 and then for each depth: shallow from
  // 46, medium from 55, deep from 64.
  CurrentPlay.event = static_cast<uint8_t>(CurrentPlay.groundBall ? 37 + fielder : 46 + 9 * CurrentPlay.depth + fielder);
  GroundOutMoves moves;
  if (!CurrentPlay.groundBall) {
    CurrentPlay.putoutFielder = static_cast<uint8_t>(fielder);
    CreditPutoutAndAssist();
  } else if (State().outs >= 2) {
    ThrowOutBatter();
  } else {
    PlayGroundOutWithRunners(State().bases, moves);
  }
  TryToScoreFromThird(moves);
  ApplyGroundOutMoves(moves);
  if (moves.doublePlay) CurrentPlay.event = 78;
  const int runs = RunsOnPlay - before;
  AddRuns(runs);
  CountOut();
  CountBatterFaced();
  CountBatterAtBat();
  // A run that scores on a double play counts for the team but not as batted in.
  if (!moves.doublePlay) BattingBlock().runsBattedIn[CurrentPlay.batterSlot] += static_cast<uint8_t>(runs);
  CountOutForPitcher();
}

}  // namespace

bool IsBaseOccupied(int base) { return State().runnerSlots[base].player != kNoPlayer; }
void ClearBase(int base) { State().runnerSlots[base] = RunnerSlot{kNoPlayer, 0, kNoPlayer}; }
// Whoever stands on the target base is lost, so it has to be empty or already dealt with; from and
// to must differ.
void MoveRunner(int from, int to) {
  State().runnerSlots[to] = State().runnerSlots[from];
  ClearBase(from);
}

// Speed 0..15 from the low nibble; a slot outside the block gives 7.
int RunnerSpeed(int base) {
  const uint8_t slot = State().runnerSlots[base].player;
  if (slot >= kPlayersPerBlock) return 7;
  return LowNibble(PlayingCopyOf(BattingSideNow(), slot).speedPower);
}

// Counts and credits the out but leaves the runner on his base; the caller clears it.
// CurrentPlay.fielder gets the assist if he is another player.
void OutOnBases(int putoutFielder) {
  ++State().outs;
  CountOutForPitcher();
  CurrentPlay.putoutFielder = static_cast<uint8_t>(putoutFielder);
  CreditPutoutAndAssist();
}

// True when the side batting second leads in the ninth or later. runs are those of the current
// play, not yet in the score: at 4 to 3 against it, 2 are needed.
bool IsWalkOffReached(int runs) {
  const GameState& state = State();
  return state.battingSide == 1 && state.inning >= 9 && state.runs[0] < state.runs[1] + runs;
}

// Each field has three bits, field 0 lowest. Setting field 1 to 3 in 585 clears 8 and adds 24,
// giving 601; the other fields stay as they are.
void SetRunnerAdvance(int field, int value) {
  const uint32_t mask = 7u << (3 * field);
  CurrentPlay.advances = (CurrentPlay.advances & ~mask) | (static_cast<uint32_t>(value & 7) << (3 * field));
}

// Books the run for the runner and for the pitcher who put him on, who need not be the one
// pitching now. The score itself is left to the caller, which adds the growth of RunsOnPlay.
void ScoreRunnerFromThird() {
  GameState& state = State();
  const RunnerSlot runner = state.runnerSlots[kThird];
  ++RunsOnPlay;
  SideBlock& fielding = FieldingBlock();
  if (runner.chargedPitcher < kPlayersPerBlock) {
    if (state.earnedRunOuts == kNoErrorYet) ++fielding.earnedRuns[runner.chargedPitcher];
    ++fielding.runsAllowed[runner.chargedPitcher];
  }
  if (runner.player < kPlayersPerBlock) ++BattingBlock().runs[runner.player];
  RecordNewLead();
  ClearBase(kThird);
}

// The units digit holds outs and the rest full innings: 12 is one inning and two outs, and the
// next out makes 13, which becomes 20. The out goes to the pitcher now on the mound.
void CountOutForPitcher() {
  uint8_t& innings = FieldingBlock().inningsPitched[State().currentPitcher[FieldingSideNow()]];
  ++innings;
  if (innings % 10 == 3) innings += 7;
}

namespace {
// Counts for the player at the slot, who plays the position.
void CreditFielderAt(uint8_t (*column)[2], int position, uint8_t slot) {
  if (slot == kNoPlayer) return;
  const PlayerRecord& player = PlayingCopyOf(FieldingSideNow(), slot);
  // The first counter is for a position where the player's fit is 0, the second for any other fit.
  ++column[slot][FieldingFit(player, position) == 0 ? 0 : 1];
}
void CreditFielding(uint8_t (*column)[2], int position) { CreditFielderAt(column, position, FielderSlot(position)); }
}  // namespace

// The putout goes to putoutFielder, and the fielder of the ball gets an assist if he is someone
// else. A grounder from shortstop to first gives both; a caught fly, with one man in both roles,
// gives a putout alone.
void CreditPutoutAndAssist() {
  const int putout = CurrentPlay.putoutFielder;
  const int fielder = CurrentPlay.fielder;
  const uint8_t putoutSlot = putout != kNoPlayer ? FielderSlot(putout) : kNoPlayer;
  if (putout != kNoPlayer) CreditFielderAt(FieldingBlock().putouts, putout, putoutSlot);
  if (fielder == kNoPlayer) return;
  const uint8_t fielderSlot = FielderSlot(fielder);
  if (putout == kNoPlayer || fielderSlot != putoutSlot) CreditFielderAt(FieldingBlock().assists, fielder, fielderSlot);
}

void CreditDoublePlay(int first, int second, int third) {
  for (int position : {first, second, third}) CreditFielding(FieldingBlock().doublePlays, position);
  ++State().doublePlaysTurned[FieldingSideNow()];
}

// A runner moves up if every base behind him is taken: with a man on second alone nobody moves.
// The nesting moves the front runner first, so no slot is overwritten. Returns the runs forced in.
int ForceRunnersOnWalk() {
  const int before = RunsOnPlay;
  if (IsBaseOccupied(kFirst)) {
    if (IsBaseOccupied(kSecond)) {
      if (IsBaseOccupied(kThird)) ScoreRunnerFromThird();
      MoveRunner(kSecond, kThird);
    }
    MoveRunner(kFirst, kSecond);
  }
  PutBatterOn(kFirst);
  return RunsOnPlay - before;
}

// Must run whenever the playing copies are replaced or their statistics change, since the cache is
// keyed by side and slot and would go on serving the former player's rates.
void ForgetBattedBallTendencies() {
  ForgetFielderFigures();
  for (auto& side : tendencies) {
    for (auto& player : side) {
      for (BattedBallTendency& t : player) t.known = false;
    }
  }
}

// Walks and strikeouts leave no fielder set. Other outcomes get a ground or air ball, a direction
// and a fielder, and the counters for the ball's kind and direction are raised here, before it is
// known whether fielding changes the outcome.
void ChooseBattedBallDirection(int outcome) {
  CurrentPlay.infieldSingle = 0;
  CurrentPlay.fielder = kNoPlayer;
  if (outcome == kWalk || outcome == kStrikeout) {
    CurrentPlay.direction = kMiddle;
    return;
  }
  const BattedBallRates rates = RatesOfPlay();
  // Home runs and long fly outs are air balls whatever the draw says.
  const bool ground = static_cast<uint32_t>(RandomBelow(1000)) < rates.ground && outcome != kHomeRun &&
                      outcome != kLongFlyOut;
  CurrentPlay.groundBall = ground ? 1 : 0;
  const uint32_t pulled = ground ? rates.groundPulled : rates.flyPulled;
  const uint32_t opposite = ground ? rates.groundOpposite : rates.flyOpposite;
  const uint32_t d = static_cast<uint32_t>(RandomBelow(1000));
  const int pullSide = GetBatterSide() == 0 ? kLeftSide : kRightSide;
  const bool isPulled = d < pulled;
  // One draw decides the direction: with 400 pulled and 200 opposite, 0..399 is pulled, 400..599
  // opposite and the rest goes to the middle.
  const bool isOpposite = !isPulled && d < pulled + opposite;
  const int direction = isPulled ? pullSide : isOpposite ? 2 - pullSide : kMiddle;

  SideBlock& batting = BattingBlock();
  SideBlock& fielding = FieldingBlock();
  const int b = CurrentPlay.batterSlot;
  const int p = CurrentPlay.pitcherSlot;
  if (ground) {
    CurrentPlay.fielder = static_cast<uint8_t>(GroundBallFielder(direction, RandomBelow(1000)));
    ++batting.groundBalls[b];
    ++fielding.groundBallsInduced[p];
    if (isPulled) ++batting.groundBallsPulled[b], ++fielding.groundBallsInducedPulled[p];
    if (isOpposite) ++batting.groundBallsOpposite[b], ++fielding.groundBallsInducedOpposite[p];
    // One ground-ball single in ten stays in the infield, which keeps runners from trying for an
    // extra base in TakeExtraBases.
    if (outcome == kSingle && RandomBelow(1000) < 100) CurrentPlay.infieldSingle = 1;
  } else {
    const int r = RandomBelow(1000);
    int depth = r < 200 ? kShallow : r < 500 ? kMedium : kDeep;
    if (outcome == kHomeRun || outcome == kLongFlyOut) depth = kDeep;
    CurrentPlay.depth = static_cast<uint8_t>(depth);
    CurrentPlay.fielder = static_cast<uint8_t>(AirBallFielder(depth, direction, RandomBelow(1000)));
    if (isPulled) ++batting.flyBallsPulled[b], ++fielding.flyBallsInducedPulled[p];
    if (isOpposite) ++batting.flyBallsOpposite[b], ++fielding.flyBallsInducedOpposite[p];
  }
  CurrentPlay.direction = static_cast<uint8_t>(direction);
}

// Needs the fielder chosen by ChooseBattedBallDirection. Range 7 is neutral: above it hits can
// become outs, below it outs can become hits.
int ApplyFieldingToOutcome(int outcome) {
  const int position = CurrentPlay.fielder;
  if (outcome == kWalk || outcome == kStrikeout) return outcome;
  if (outcome == kHomeRun) {
    RandomBelow(1000);
    return outcome;
  }
  const int range = FielderRange(position);
  const int k = RangeWeight(position);
  if (outcome <= kTriple) {
    // A shortstop with range 9 and arm 9 gives 5 x 2 + 10 = 20. The arm counts for taking hits
    // away, not for the outs lost below.
    const int chance = k * (range - 7) + ArmTerm(position, FielderArm(position));
    const int m = RandomTriangular(0, chance, 1000);
    return RandomBelow(1000) < m ? kBallInPlayOut : outcome;
  }
  const int m = RandomTriangular(0, k * (7 - range), 1000);
  if (RandomBelow(1000) >= m) return outcome;
  const int r = RandomBelow(1000);
  // An out lost in the outfield can become a double or triple; in the infield it is a single,
  // except that first and third base let 200 of 1000 through for a double.
  if (IsOutfielder(position)) return r < 750 ? kSingle : r < 950 ? kDouble : kTriple;
  if ((position == kFirstBase || position == kThirdBase) && r < 200) return kDouble;
  return kSingle;
}

// A hit through the infield is picked up by the outfielder of its direction, whose arm then meets
// the runners. Called before ApplyFieldingToOutcome it would have the outfielder's range judged
// instead of the infielder's. Pitcher and catcher keep the ball.
void AssignHitToOutfielder(int outcome) {
  if (outcome > kHomeRun) return;
  const int fielder = CurrentPlay.fielder;
  if (fielder >= kFirstBase && fielder <= kShortstop) CurrentPlay.fielder = static_cast<uint8_t>(kLeftField + CurrentPlay.direction);
}

// Plays the final outcome and logs it. The hit outcomes run from single to home run in order, so
// outcome + 1 is the number of bases.
void ResolveOutcome(int outcome, bool walkOffHalf) {
  // Cleared first because some plays set single fields with SetRunnerAdvance, which keeps the bits
  // of the others.
  CurrentPlay.advances = 0;
  CurrentPlay.event = 255;
  switch (outcome) {
    case kSingle:
    case kDouble:
    case kTriple:
    case kHomeRun: PlayHit(outcome + 1, walkOffHalf); break;
    case kWalk: PlayWalk(); break;
    case kStrikeout: PlayStrikeout(); break;
    case kLongFlyOut: PlayLongFlyOut(); break;
    default: PlayBallInPlayOut(); break;
  }
  // Each plate appearance adds 1 to 7 pitches to the fielding side's count.
  AddPitches(State().pitchCount[FieldingSideNow()], RandomBelow(7) + 1);
  AppendPlayLogEntry(CurrentPlay.event, CurrentPlay.advances);
}

}  // namespace vexo
