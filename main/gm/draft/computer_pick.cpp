/*
 * Scores the live pool for the current draft team and returns the pool index of the better of its
 * best batter and best pitcher. MakePickContext first gathers the priorities, round and season
 * scale, and the picks so far are summed into BatterNeeds or StaffCounts. BestOfKind then walks
 * the pool once per kind with the matching scorer. Both scorers start from statistics, pass
 * through AdjustForBudget and are capped at 65535, so their results can be compared directly. The
 * code only proposes a pick and leaves the pool and the team's picks as they are.
 */
#include "main/gm/draft/computer_pick.h"

#include <algorithm>
#include <cctype>

#include "main/data/stats.h"
#include "main/data/universe_files.h"
#include "main/gm/draft/draft_points.h"
#include "main/gm/draft/draft_profiles.h"

namespace vexo {

namespace {

constexpr int kFullSeasonPlateAppearances = 500;
// Weight of a position's defense when a team still needs a player there, by position
// code 0..9.
constexpr int kPositionWeight[10] = {0, 7, 2, 5, 4, 6, 3, 5, 3, 0};

// Needs DraftWorkspace to exist, which ComputerDraftPick checks before anything else. The
// remainder keeps the row inside the table.
const DraftTeamBlock& TeamBlock() { return DraftWorkspace->blocks[CurrentDraftTeam % kDraftRows]; }

// Bits 1 and 2 hold the batting side: 0 left, 1 right, 2 both. Bit 3 is 1 for a right-handed
// thrower. A handedness of 10 thus means bats right, throws right.
int Bats(const PlayerRecord& p) { return (p.handedness >> 1) & 3; }
int Throws(const PlayerRecord& p) { return (p.handedness >> 3) & 1; }
int Speed(const PlayerRecord& p) { return LowNibble(p.speedPower); }

int64_t Floor0(int64_t value) { return std::max<int64_t>(value, 0); }

// The season the universe's statistics come from, by the first four characters of its
// display name: the strike-shortened seasons count less play as a full season.
bool TitleBegins(const char* year) {
  const char* title = CurrentUniverse ? CurrentUniverse->universeTitle : "";
  // The first mismatch ends the loop, so a title shorter than four characters is not read past its
  // terminator.
  for (int i = 0; i < 4; ++i)
    if (std::toupper(static_cast<unsigned char>(title[i])) != year[i]) return false;
  return true;
}

// The row of the fielding table and of need a combined position code counts as:
// catcher combinations as catcher, 11 as shortstop, 10 and 12 as a corner outfielder.
int PositionRow(int position) {
  switch (position) {
    case 13: case 14: case 15: return 1;
    case 11: return 5;
    case 10: case 12: return 6;
    default: return position >= 0 && position <= 9 ? position : 0;
  }
}

int64_t PlateAppearances(const PlayerRecord& p) { return CountPlateAppearances(p, kBothSplits); }

template <typename Visit>
void ForEachPick(Visit visit) {
  // Places for which PickedPlayer gives null are skipped, so the visitor gets real players only.
  for (const les32& pick : TeamBlock().picks)
    if (const PlayerRecord* player = PickedPlayer(pick.get())) visit(*player);
}

// Walks the live pool's players of one kind; a better score replaces the best so far
// only when the team can pay the price or price does not restrict the choice.
template <typename Score>
DraftCandidate BestOfKind(const PickContext& context, bool pitchers, Score score) {
  DraftCandidate best;
  const int32_t players = LivePoolSize();
  for (int32_t i = 0; i < players; ++i) {
    const PlayerRecord& player = DraftWorkspace->pool[i];
    if (IsPitcher(player) != pitchers) continue;
    const int32_t s = static_cast<int32_t>(score(player));
    // Affordability is asked only for a player who would take the lead. The first one allowed is
    // taken even at score 0, and a tie keeps the earlier pool entry.
    if ((best.index < 0 || s > best.score) && (context.allOver || CanAffordCandidate(i))) best = {i, s};
  }
  return best;
}

struct BatterNeeds {
  bool fastRegular = false;
  int left = 0;   // regulars batting left or both
  int right = 0;  // regulars batting right or both
  // Plate appearances the team already holds per position, so a high figure means the place is
  // filled.
  int64_t need[10] = {};
};

BatterNeeds TeamBatterNeeds(const PickContext& context) {
  BatterNeeds n;
  // Without a designated hitter the place counts as more than filled, and ScoreBatterCandidate
  // takes off both of its deductions.
  if (!context.designatedHitter) n.need[9] = 1000;
  ForEachPick([&](const PlayerRecord& p) {
    if (IsPitcher(p)) return;
    const int64_t pa = PlateAppearances(p);
    if (pa >= kFullSeasonPlateAppearances) {
      if (Speed(p) >= 8) n.fastRegular = true;
      // A switch hitter counts on both sides, so he leaves the balance between them unchanged.
      n.left += Bats(p) == 0 || Bats(p) == 2;
      n.right += Bats(p) == 1 || Bats(p) == 2;
    }
    if (p.position1 >= 1 && p.position1 <= 8) n.need[p.position1] += pa;
  });
  return n;
}

int FieldingAverage(const PlayerRecord& p, int split) { return static_cast<int>(ComputeFieldingAverage(p, split)); }

int64_t ScoreBatterCandidate(const PickContext& c, const BatterNeeds& n, const PlayerRecord& x) {
  const int arm = LowNibble(x.armRange), range = HighNibble(x.armRange);
  int64_t onBase = ComputeOnBaseAverage(x, kBothSplits);
  // Applies four thirds of the priority's effect. At 330 and priority 130 the scaled value is 429,
  // the difference 99 becomes 132, and the result is 462. Priority 100 changes nothing.
  onBase = Floor0(onBase + (4 * (ScaleByPriority(c, onBase, kBattingAverageWeight) - onBase)) / 3);
  int64_t slugging = ScaleByPriority(c, ComputeSluggingAverage(x, kBothSplits), kPowerWeight);
  // Power scales slugging first, then two thirds of the batting-average effect is added: 450 at
  // power 120 is 540, and at batting average 130 it becomes 540 + 108 = 648.
  slugging = Floor0(slugging + (2 * (ScaleByPriority(c, slugging, kBattingAverageWeight) - slugging)) / 3);
  const int64_t speed = ScaleByPriority(c, Speed(x) * 10, kSpeedWeight);
  int64_t fielding = FieldingPickValue(x.position1, arm, range, FieldingAverage(x, 0));
  if (c.round < 20) {
    // Before round 20 a designated hitter is credited with half the value of his second position,
    // and other players with their first alone. From round 20 the second position is added in
    // full.
    if (x.position1 == kDesignatedHitter) fielding = FieldingPickValue(x.position2, arm, range, FieldingAverage(x, 1)) / 2;
  } else {
    fielding += FieldingPickValue(x.position2, arm, range, FieldingAverage(x, 1));
  }
  const int64_t defense = ScaleByPriority(c, fielding, kDefenseWeight);
  int64_t total = slugging + onBase + speed + defense + 500 + 2 * int64_t{x.homeRuns.get(kBothSplits)};
  // Slugging beyond 550 counts twice more: 648 adds 196.
  if (slugging > 550) total += 2 * slugging - 1100;
  total = AdjustForBudget(c, x, total, false);
  const int64_t pa = PlateAppearances(x), season = c.seasonLength;
  // Part-time play shrinks the whole score. With a season of 500 and a total of 1400, 250
  // appearances give 250 * 1650 / 500 = 825. At 500 both branches give 1900, so there is no jump.
  total = pa < season ? pa * (pa + total) / season : total + season;
  // Until the team has a fast regular, speed and on-base set a minimum score: speed 9 with 350
  // gives 675 + 1050 = 1725.
  if (!n.fastRegular && pa >= kFullSeasonPlateAppearances) total = std::max<int64_t>(total, Speed(x) * 75 + 3 * onBase);
  const int row = PositionRow(x.position1);
  const int64_t need = n.need[row];
  // A filled position costs 300, and 250 more from 800 appearances. The branch below rewards a
  // player who would complete the position: at shortstop, weight 6 and defense 200 add 80 + 250.
  if (need >= season) {
    total = Floor0(total - 300);
    if (need >= 800) total = Floor0(total - 250);
  } else if (need + pa >= season) {
    total += kPositionWeight[row] * defense / 15 + 250;
    if (c.round >= 6) {
      const int bats = Bats(x);
      // Acts from a difference of two. With 2 left and 5 right, a right-handed batter loses 75
      // while left-handed and switch hitters gain 75.
      if (n.left + 1 < n.right) total = bats == 1 ? Floor0(total - (n.right - n.left) * 25) : total + (n.right - n.left) * 25;
      if (n.right + 1 < n.left) total = bats == 0 ? Floor0(total - (n.left - n.right) * 25) : total + (n.left - n.right) * 25;
    }
  }
  // Late rounds favour versatility: a second position equal to the first costs 50, a combination
  // code as second position earns 50. Catchers gain 200 while the team holds under 800 appearances
  // there.
  if (c.round >= 15) {
    if (x.position2 == x.position1) total = Floor0(total - 50);
    if (x.position2 > 9) total += 50;
    if (x.position1 == kCatcher && n.need[1] < 800) total += 200;
  }
  return std::min<int64_t>(total, 65535);
}

struct StaffCounts {
  int startersLeft = 0, startersRight = 0;
  bool hasCloser = false;
  int relieversLeft = 0, relieversRight = 0;
  int starters() const { return startersLeft + startersRight; }
  int relievers() const { return relieversLeft + relieversRight; }
};

StaffCounts TeamStaff() {
  StaffCounts n;
  ForEachPick([&](const PlayerRecord& p) {
    if (!IsPitcher(p)) return;
    const bool right = Throws(p) == 1;
    // The split at endurance 6 must agree with the starter test in ScorePitcherCandidate. The
    // first pick below it counts as the closer and later ones as relievers, so endurances 7, 3, 4
    // make a starter, a closer and a reliever.
    if (p.endurance >= 6) (right ? n.startersRight : n.startersLeft) += 1;
    else if (!n.hasCloser) n.hasCloser = true;
    else (right ? n.relieversRight : n.relieversLeft) += 1;
  });
  return n;
}

// Favours the hand a team is short of: a pitcher of the hand it has more of loses
// per pitcher of difference, one of the other hand gains as much.
int64_t BalanceHands(int64_t score, const PlayerRecord& y, int left, int right, int per) {
  // With 1 left, 3 right and per at 10, a right-hander loses 20 and a left-hander gains 20. Equal
  // counts change nothing.
  const bool throwsRight = Throws(y) == 1;
  if (left < right) score = throwsRight ? Floor0(score - (right - left) * per) : score + (right - left) * per;
  if (right < left) score = throwsRight ? score + (left - right) * per : Floor0(score - (left - right) * per);
  return score;
}

// Scores the pitcher in one role, chosen by what the staff lacks: starter, then closer, then
// middle relief. Once five starters are held, even a pitcher of high endurance is judged by the
// relief formulas.
int64_t ScorePitcherCandidate(const PickContext& c, const StaffCounts& n, const PlayerRecord& y) {
  const int64_t era = ComputeEarnedRunAverage(y);
  const int64_t oppOnBase = ComputeOpponentOnBaseAverage(y, kBothSplits);
  const int64_t oppSlugging = ComputeOpponentSluggingAverage(y, kVsLeft);
  const int64_t innings = int64_t{c.pitcherScale} * (y.inningsPitched.get() / 10) / 100;
  // Strikeouts per nine innings times ten: 200 in 200 innings give 90. No innings gives 0 instead
  // of a division by zero.
  const int64_t k9 = innings == 0 ? 0 : 90 * int64_t{y.strikeoutsPitched.get(kBothSplits)} / innings;
  const int64_t games = int64_t{c.pitcherScale} * y.games.get() / 100;
  const int64_t starts = int64_t{c.pitcherScale} * y.gamesStarted.get() / 100;
  const int64_t endurance = y.endurance;
  // Only adds: 600 and 700 against the limits give 48 + 72 = 120, and figures at or above them
  // cost nothing.
  auto opponentsBonus = [&](int64_t s) {
    if (oppOnBase < 648) s += 648 - oppOnBase;
    if (oppSlugging < 772) s += 772 - oppSlugging;
    return s;
  };
  int64_t s;
  if (n.starters() < 5 && endurance > 5) {
    s = 3 * k9 + (era < 1000 ? 1000 - era : 0);
    s = opponentsBonus(AdjustForBudget(c, y, s + 3 * starts * endurance, true));
    // Fewer than 25 starts cut the score in proportion. Otherwise each open place among five
    // starters adds 25, so 75 with two held.
    s = starts < 25 ? s * starts / 25 : s + (5 - n.starters()) * 25;
    s = ScaleByPriority(c, BalanceHands(s, y, n.startersLeft, n.startersRight, 10), kStartersWeight);
  } else if (!n.hasCloser && c.priorities[kClosersWeight] != 0) {
    s = 4 * k9 + (era < 1000 ? 1000 - era : 0);
    s = AdjustForBudget(c, y, s + 5 * int64_t{y.saves.get()} + 200, true);
    // Games earn 5 points each up to 60. Below 40 the whole score is then cut in proportion, and
    // the low-endurance bonus is reserved for those with 40 or more.
    s += games < 60 ? 5 * games : 300;
    s = opponentsBonus(s);
    if (games < 40) s = s * games / 40;
    else if (endurance < 3) s += 100;
    s = ScaleByPriority(c, s, kClosersWeight);
  } else {
    s = 2 * k9 + (era < 900 ? 900 - era : 0);
    if (n.relievers() < 5) s += (5 - n.relievers()) * 25;
    s = opponentsBonus(AdjustForBudget(c, y, s + 10 * endurance + innings, true));
    if (games < 40) s = s * games / 40;
    // A surplus hand weighs 50 per pitcher here, against 10 among the starters.
    s = ScaleByPriority(c, BalanceHands(s, y, n.relieversLeft, n.relieversRight, 50), kMiddleReliefWeight);
  }
  return std::clamp<int64_t>(s, 0, 65535);
}

}  // namespace

PickContext MakePickContext(bool allOver) {
  PickContext c{};
  const DraftTeamBlock& block = TeamBlock();
  // Preset 0 is the yardstick: a setting of 30 where it has 20 gives priority 150. Its weights
  // must not be zero.
  for (int i = 0; i < kDraftProfileItems; ++i)
    c.priorities[i] = 100 * block.header.draftSettings[i] / PresetProfileTable[0].weights[i];
  c.seasonLength = TitleBegins("1994") ? 367 : TitleBegins("1995") ? 449 : kFullSeasonPlateAppearances;
  // Stretches innings, games and starts of a shortened season: at 139, 25 starts count as 34.
  c.pitcherScale = TitleBegins("1994") ? 139 : TitleBegins("1995") ? 113 : 100;
  c.allOver = allOver;
  c.round = CurrentDraftState.currentRound;
  c.rounds = CurrentDraftState.rounds;
  c.designatedHitter = CurrentDraftState.designatedHitterOfRow[CurrentDraftTeam % kDraftRows] != 0;
  return c;
}

// The product is formed in 64 bits and capped before it is narrowed. Priority 100 leaves a value
// below the cap unchanged.
int ScaleByPriority(const PickContext& context, int64_t value, int item) {
  return static_cast<int>(std::min<int64_t>(value * context.priorities[item] / 100, 65535));
}

int FieldingPickValue(int position, int arm, int range, int fieldingAverage) {
  const int f = fieldingAverage;
  int value;
  switch (position) {
    case 1: case 13: case 14: case 15: value = 5 * range + 25 * arm; break;
    // The fielding bonus starts from zero at its threshold: with range 8, an average of 995 gives
    // 200 + 25.
    case 2: value = 25 * range + (f > 990 ? 5 * f - 4950 : 0); break;
    case 3: value = 20 * range + 10 * arm + (f > 975 ? 5 * f - 4875 : 0); break;
    case 4: value = 15 * range + 15 * arm + (f > 970 ? 5 * f - 4850 : 0); break;
    case 5: case 11: value = 15 * range + 15 * arm + (f > 975 ? 5 * f - 4875 : 0); break;
    case 6: case 8: case 10: case 12: value = 15 * range + 15 * arm; break;
    case 7: value = 20 * range + 10 * arm; break;
    default: value = 5 * arm + 5 * range; break;
  }
  return std::min(value, 300);
}

// The percentage of the remaining cap one player may cost without a deduction. It rises with the
// rounds: round 10 of 25 gives 1500 / 25 = 60.
int SpendingTarget(const PickContext& context) {
  const int spend = context.round * 100 + 500;
  return context.rounds == 0 ? spend : spend / context.rounds;
}

int64_t AdjustForBudget(const PickContext& context, const PlayerRecord& player, int64_t score, bool pitcher) {
  if (CurrentDraftState.noCap == 1 || context.round <= 3) return score;
  const int64_t left = std::max<int64_t>(int64_t{CurrentDraftState.pointsCap.get()} - DraftPayroll(TeamBlock()), 0);
  const int64_t price = player.salary.get();
  if (price > left) return 0;
  const int64_t worth = pitcher ? PitcherDraftWorth(player) : BatterDraftWorth(player);
  if (worth > price) {
    // The percentage by which worth exceeds price is added, up to 100: worth 250 at price 200 adds
    // 25. Overpricing is deducted likewise, up to 200. A zero divisor counts as 1.
    score += std::min<int64_t>(100, Floor0((price == 0 ? 100 * worth : 100 * worth / price) - 100));
  } else {
    score = Floor0(score - std::min<int64_t>(200, Floor0((worth == 0 ? 100 * price : 100 * price / worth) - 100)));
  }
  const int64_t rate = left == 0 ? 100 * price : 100 * price / left;
  const int target = SpendingTarget(context);
  // A price of 300 with 400 left is 75 percent; against a target of 60 that costs 15 * 25 = 375.
  if (rate > target) score = Floor0(score - 25 * (rate - target));
  return score;
}

DraftCandidate BestBatterForTeam(const PickContext& context) {
  // The picks don't change during the walk, so the needs are summed once and shared by the
  // candidates.
  const BatterNeeds needs = TeamBatterNeeds(context);
  return BestOfKind(context, false, [&](const PlayerRecord& x) { return ScoreBatterCandidate(context, needs, x); });
}

DraftCandidate BestPitcherForTeam(const PickContext& context) {
  const StaffCounts staff = TeamStaff();
  return BestOfKind(context, true, [&](const PlayerRecord& y) { return ScorePitcherCandidate(context, staff, y); });
}

std::optional<DraftPick> ComputerDraftPick() {
  if (!DraftWorkspace) return std::nullopt;
  const PickContext context = MakePickContext(AllRemainingTeamsOverCap());
  const DraftCandidate pitcher = BestPitcherForTeam(context);
  const DraftCandidate batter = BestBatterForTeam(context);
  // Room is checked per kind, so a full pitching side loses to any available batter, however high
  // its best score.
  const bool pitcherRoom = CountPitcherPicks(TeamBlock()) < kDraftPitcherRoom;
  const bool batterRoom = CountBatterPicks(TeamBlock()) < kDraftBatterRoom;
  const bool pitcherTaken = pitcherRoom && pitcher.index >= 0;
  const bool batterTaken = batterRoom && batter.index >= 0;
  // Equal scores give the batter.
  if (pitcherTaken && (!batterTaken || batter.score < pitcher.score)) return DraftPick{pitcher.index, true};
  if (batterTaken) return DraftPick{batter.index, false};
  return std::nullopt;
}

}  // namespace vexo
