/*
 * Picks a team's starters by scoring candidates for each position, arranges them by batting role,
 * and fills benches, reserves and pitching lists with the rest. The work is done in place: a
 * Lineup is only three pointers into the team header, so each change lands in the team at once.
 * BuildBattingOrder chooses who plays, ArrangeBattingOrder decides when they bat, and
 * ConvertLineupsForDesignatedHitter copies the outcome to the other rule, so they have to run in
 * that order. RefreshTeamLineups is the complete sequence.
 */
#include "main/data/lineups.h"

#include <algorithm>
#include <utility>

#include "main/data/pitching_staff.h"
#include "main/data/ratings.h"
#include "main/data/roster.h"
#include "main/data/stats.h"
#include "main/data/universe_files.h"

namespace vexo {
namespace {

constexpr int kBattingSlots = 9;
constexpr int kBenchSlots = 7;
constexpr int kRotationSize = 5;
constexpr int kReliefListSize = 8;
// Index of the ninth batting slot. Loops that stop before it cover the eight other slots.
constexpr int kDesignatedHitterSlot = 8;
// The batting slots (1 = leadoff) in the order their batters are chosen.
constexpr int kBattingSlotFillOrder[8] = {4, 1, 3, 5, 2, 6, 7, 8};

// One of the four line-ups of a team, viewed in place.
struct Lineup {
  uint8_t* order;      // roster slot per batting slot
  uint8_t* positions;  // PositionCode per batting slot
  uint8_t* bench;

  // Moves batter and position together, so a player keeps his fielding position when his batting
  // slot changes. It can be const because only the pointed-to arrays change.
  void Swap(int a, int b) const {
    std::swap(order[a], order[b]);
    std::swap(positions[a], positions[b]);
  }
  bool Holds(uint8_t slot) const { return std::find(order, order + kBattingSlots, slot) != order + kBattingSlots; }
};

// The pointers refer to the header of this team, so the result is usable only while the team
// record stays where it is.
Lineup LineupOf(TeamRecord& team, int kind) {
  TeamHeader& h = team.header;
  return {h.battingOrders[kind], h.fieldPositions[kind], h.benches[kind]};
}

int CurrentKind(const TeamRecord& team, uint8_t hand) {
  return LineupKindFor(TeamUsesDesignatedHitter(team), hand);
}

const PlayerRecord& RosterPlayer(const TeamRecord& team, uint8_t slot) { return team.historicalBlock().players[slot]; }

// The range test has to come first: an empty entry is 255, which would index past the player
// block.
bool IsNamed(const TeamRecord& team, uint8_t slot) {
  return slot < kPlayersPerBlock && IsSlotInUse(RosterPlayer(team, slot));
}

bool IsActivePositionPlayer(const TeamRecord& team, uint8_t slot) {
  return IsNamed(team, slot) && !IsPitcher(RosterPlayer(team, slot)) && !IsOnReserveList(team, slot);
}

bool IsActivePitcher(const TeamRecord& team, uint8_t slot) {
  return IsNamed(team, slot) && IsPitcher(RosterPlayer(team, slot)) && !IsOnReserveList(team, slot);
}

bool ListHolds(const uint8_t* list, int size, uint8_t slot) { return std::find(list, list + size, slot) != list + size; }

// Puts slot into the first empty entry of the list; false when it is full.
bool AddToFirstEmpty(uint8_t* list, int size, uint8_t slot) {
  // Lists need not be packed; a gap in the middle is filled before the end.
  uint8_t* entry = std::find(list, list + size, kNoRosterSlot);
  if (entry == list + size) return false;
  *entry = slot;
  return true;
}

// Weighs range against arm by position. A catcher's arm counts four times his range, and a
// shortstop with range 8 and arm 6 gets 96 + 72 = 168. Positions not listed, the designated hitter
// among them, get 0.
int32_t DefensiveValueForPosition(const PlayerRecord& p, uint8_t position) {
  int32_t range = RangeRating(p), arm = ArmRating(p);
  switch (position) {
    case kCatcher: return 5 * range + 20 * arm;
    case kFirstBase: return 10 * range;
    case kSecondBase: return 10 * range + 5 * arm;
    case kThirdBase: return 8 * range + 10 * arm;
    case kShortstop: return 12 * range + 12 * arm;
    case kLeftField:
    case kRightField: return 5 * range + 5 * arm;
    case kCenterField: return 7 * range + 7 * arm;
    default: return 0;
  }
}

// One manager setting shifts weight from slugging to on-base and speed, the other raises the share
// of defense. With both at 50, slugging 450, on-base 350 and speed 5, the batting part is (450 +
// 400) * 60 / 50 = 1020. A defensive value of 168 makes it 1188 before position fit and
// experience.
int32_t RateLineupCandidate(const TeamRecord& team, const PlayerRecord& p, uint8_t position, uint8_t hand) {
  int32_t m0 = team.header.managerSettings[kValueSpeedPower];
  int32_t m1 = team.header.managerSettings[kValueDefenseHitters];
  int32_t s = static_cast<int32_t>(ComputeSluggingAverage(p, hand));
  int32_t o = static_cast<int32_t>(ComputeOnBaseAverage(p, hand));
  int32_t speed = SpeedRating(p);
  int32_t score = ((100 - m0) * s / 50 + (o + 10 * speed) * m0 / 50) * (m1 + 10) / 50 +
                  DefensiveValueForPosition(p, position) * m1 / 50;
  // Fit outweighs moderate differences in hitting: 1188 becomes 1388 for a natural, 594 for an
  // able player and 148 for one out of position.
  switch (RatePositionFit(p, position)) {
    case kNaturalFit: score += 200; break;
    case kAbleFit: score /= 2; break;
    case kOutOfPosition: score /= 8; break;
  }
  // Discounts figures that rest on few plate appearances. This comes after the fit, so the
  // natural's bonus is reduced too: 1388 at 300 appearances becomes 1041.
  int32_t appearances = static_cast<int32_t>(CountPlateAppearances(p, kBothSplits));
  if (appearances <= 150)
    score /= 2;
  else if (appearances <= 275)
    score = score * 2 / 3;
  else if (appearances <= 400)
    score = score * 3 / 4;
  return score == 0 ? 1 : score;
}

// The best active position player for the position who is not yet in the line-up; on
// equal scores the earlier roster slot.
uint8_t ChooseBestForPosition(const TeamRecord& team, const Lineup& lineup, uint8_t position, uint8_t hand) {
  uint8_t best = kNoRosterSlot;
  int32_t bestScore = 0;
  for (uint8_t slot = 0; slot < kPlayersPerBlock; ++slot) {
    // Skipping those already in the order keeps a player from being given two positions.
    if (!IsActivePositionPlayer(team, slot) || lineup.Holds(slot)) continue;
    int32_t score = RateLineupCandidate(team, RosterPlayer(team, slot), position, hand);
    // The first candidate is taken whatever his score, so 255 comes back only when no active
    // position player is left.
    if (best == kNoRosterSlot || score > bestScore) {
      best = slot;
      bestScore = score;
    }
  }
  return best;
}

// The fielding average is divided by 10 to bring it nearer the ratings: a result of 980 adds 98 to
// arm plus range.
int32_t FieldingFigure(const PlayerRecord& p) {
  return ArmRating(p) + RangeRating(p) + static_cast<int32_t>(ComputeFieldingAverage(p, 0)) / 10;
}

// When the designated hitter fields his own position better than its starter, the
// two exchange batting slots; the positions stay, so the better fielder takes the field.
void CheckDesignatedHitterFielding(TeamRecord& team, uint8_t hand) {
  Lineup lineup = LineupOf(team, LineupKindFor(true, hand));
  uint8_t hitter = lineup.order[kDesignatedHitterSlot];
  if (!IsNamed(team, hitter)) return;
  uint8_t own = RosterPlayer(team, hitter).position1;
  // Only a primary position in the field has a starter to compare with.
  if (own < kCatcher || own > kRightField) return;
  // Uses the position code minus one as the index. That holds only while the line-up is still laid
  // out by position, before any exchange of positions or batting slots.
  uint8_t& fielder = lineup.order[own - 1];
  if (!IsNamed(team, fielder)) return;
  // The comparison is strict, so equal fielders stay where they are.
  if (FieldingFigure(RosterPlayer(team, fielder)) < FieldingFigure(RosterPlayer(team, hitter)))
    std::swap(fielder, lineup.order[kDesignatedHitterSlot]);
}

// Searches the first eight slots only and returns -1 when the position is not among them.
int FindPosition(const Lineup& lineup, uint8_t position) {
  for (int i = 0; i < kDesignatedHitterSlot; ++i)
    if (lineup.positions[i] == position) return i;
  return -1;
}

bool IsOutfield(uint8_t position) { return position >= kLeftField && position <= kRightField; }

// Sends an outfielder playing another outfield position back to his own when the
// player there is not a natural at it: the two exchange positions, not batting slots.
void PlaceOutfieldersAtOwnPositions(const TeamRecord& team, const Lineup& lineup) {
  for (uint8_t position = kLeftField; position <= kRightField; ++position) {
    int here = FindPosition(lineup, position);
    if (here < 0 || !IsNamed(team, lineup.order[here])) continue;
    uint8_t own = RosterPlayer(team, lineup.order[here]).position1;
    if (!IsOutfield(own) || own == position) continue;
    // Both slots are looked up afresh on each pass, because an earlier exchange may have moved the
    // positions.
    int there = FindPosition(lineup, own);
    if (there < 0 || !IsNamed(team, lineup.order[there])) continue;
    // A natural left fielder in center and a natural center fielder in left both come home with
    // one exchange. If the other man is already at his own position, nothing moves.
    if (RosterPlayer(team, lineup.order[there]).position1 != own)
      std::swap(lineup.positions[here], lineup.positions[there]);
  }
}

// A player who replaces another at a position also takes his place in the order.
void RestorePositionSequence(const Lineup& lineup, const uint8_t (&remembered)[kBattingSlots]) {
  // Works from the top of the order. If slot 1 used to be the shortstop and he now stands in slot
  // 5, slots 1 and 5 are exchanged.
  for (int j = 0; j < kDesignatedHitterSlot; ++j) {
    if (lineup.positions[j] == remembered[j]) continue;
    // Slots before j are settled, so only later ones are searched. When the remembered position is
    // not found there, slot j keeps what it has.
    for (int k = j + 1; k < kBattingSlots; ++k) {
      if (lineup.positions[k] == remembered[j]) {
        lineup.Swap(j, k);
        break;
      }
    }
  }
}

// Takes players in roster order, not by quality. The line-up must be final by now, because whoever
// is not in it counts as available; those beyond seven are left out.
void FillBench(const TeamRecord& team, const Lineup& lineup) {
  std::fill_n(lineup.bench, kBenchSlots, kNoRosterSlot);
  int used = 0;
  for (uint8_t slot = 0; slot < kPlayersPerBlock && used < kBenchSlots; ++slot)
    if (IsActivePositionPlayer(team, slot) && !lineup.Holds(slot)) lineup.bench[used++] = slot;
}

// Scores a batter for one role. Leadoff rewards on-base, speed and steals and subtracts slugging:
// on-base 380, speed 8, 30 steals and slugging 420 give 760 + 400 + 450 - 420 = 1190. The cleanup
// slot counts slugging four times, slots 3 and 5 twice.
int32_t RateBattingSlotCandidate(const TeamRecord& team, const Lineup& lineup, uint8_t slot, int battingSlot,
                                 uint8_t hand) {
  const PlayerRecord& p = RosterPlayer(team, slot);
  int32_t o = static_cast<int32_t>(ComputeOnBaseAverage(p, hand));
  int32_t s = static_cast<int32_t>(ComputeSluggingAverage(p, hand));
  int32_t speed = SpeedRating(p);
  int32_t clutch = 10 * p.lateCloseRating + 10 * p.scoringPositionRating;
  switch (battingSlot) {
    case 1:
      return 2 * o + 50 * speed + 15 * static_cast<int32_t>(p.stolenBases.get()) - s;
    case 2: {
      int32_t score = 2 * o + s + 30 * speed;
      if (speed < 6) score /= 2;
      // These entries are final because kBattingSlotFillOrder fills slots 1 and 3 before slot 2.
      uint8_t leadoff = lineup.order[0], third = lineup.order[2];
      // A quarter is taken off when the batter would make the first three all bat from the same
      // side.
      if (IsNamed(team, leadoff) && IsNamed(team, third) && BatsSide(RosterPlayer(team, leadoff)) == BatsSide(p) &&
          BatsSide(RosterPlayer(team, third)) == BatsSide(p))
        score = score * 3 / 4;
      return score;
    }
    case 3:
    case 5:
      return o + 2 * s + clutch;
    case 4:
      return o + 4 * s + clutch;
    default:
      return o + s;
  }
}

// k is a step in kBattingSlotFillOrder, not a batting slot: k = 2 fills slot 3.
void FillBattingSlot(const TeamRecord& team, const Lineup& lineup, int k, uint8_t hand) {
  int target = kBattingSlotFillOrder[k];
  int best = -1;
  int32_t bestScore = 0;
  for (int i = 0; i < kBattingSlots; ++i) {
    if (!IsNamed(team, lineup.order[i])) continue;
    // The first k steps have settled their slots, so those batters are no longer candidates. At k
    // = 2 the batters in slots 4 and 1 are passed over.
    if (std::find(kBattingSlotFillOrder, kBattingSlotFillOrder + k, i + 1) != kBattingSlotFillOrder + k) continue;
    int32_t score = RateBattingSlotCandidate(team, lineup, lineup.order[i], target, hand);
    if (best < 0 || score > bestScore) {
      best = i;
      bestScore = score;
    }
  }
  // The batter displaced from the target takes the chosen one's former slot, so nobody is lost.
  // Slot 9 is never a target and ends up with whoever remains.
  if (best >= 0) lineup.Swap(best, target - 1);
}

void PutBestBenchBatterFirst(const TeamRecord& team, const Lineup& lineup, uint8_t hand) {
  uint32_t best = 0;
  for (int b = 0; b < kBenchSlots; ++b) {
    uint8_t slot = lineup.bench[b];
    if (!IsNamed(team, slot) || IsPitcher(RosterPlayer(team, slot))) continue;
    uint32_t value = ComputeScaledOnBasePlusSlugging(RosterPlayer(team, slot), hand);
    // Each new best goes straight to the front, and the previous front takes his entry. Values 5,
    // 7, 9 become 7, 5, 9 and then 9, 5, 7.
    if (value > best) {
      best = value;
      std::swap(lineup.bench[b], lineup.bench[0]);
    }
  }
}

// From a line-up with the designated hitter to one without: he goes to the end of the
// bench and the pitcher bats last.
void DropDesignatedHitter(const Lineup& lineup) {
  int last = -1;
  for (int j = 0; j < kBattingSlots; ++j)
    if (lineup.positions[j] == kDesignatedHitter) last = j;
  if (last < 0) return;
  lineup.bench[kBenchSlots - 1] = lineup.order[last];
  // Closes the gap: with the designated hitter in slot 5, slots 6 to 9 move up to 5 to 8 and the
  // last slot is free for the pitcher.
  for (int j = last; j < kDesignatedHitterSlot; ++j) {
    lineup.order[j] = lineup.order[j + 1];
    lineup.positions[j] = lineup.positions[j + 1];
  }
  // The position is assigned but the player entry stays empty.
  lineup.order[kDesignatedHitterSlot] = kNoRosterSlot;
  lineup.positions[kDesignatedHitterSlot] = kPitcher;
}

// From a line-up without the designated hitter to one with: the bench player with the
// best average against the hand bats last as the designated hitter.
void AddDesignatedHitter(const TeamRecord& team, const Lineup& lineup, uint8_t hand) {
  int best = -1;
  uint32_t bestAverage = 0;
  for (int b = 0; b < kBenchSlots; ++b) {
    if (!IsNamed(team, lineup.bench[b])) continue;
    uint32_t average = ComputeBattingAverage(RosterPlayer(team, lineup.bench[b]), hand);
    if (best < 0 || average > bestAverage) {
      best = b;
      bestAverage = average;
    }
  }
  lineup.positions[kDesignatedHitterSlot] = kDesignatedHitter;
  lineup.order[kDesignatedHitterSlot] = best < 0 ? kNoRosterSlot : lineup.bench[best];
  // Without a named bench player the designated hitter's slot stays empty and the bench is
  // unchanged.
  if (best < 0) return;
  // Closes the gap the chosen batter leaves. If he was entry 2, entries 3 to 6 move to 2 to 5 and
  // the last becomes empty.
  std::copy(lineup.bench + best + 1, lineup.bench + kBenchSlots, lineup.bench + best);
  lineup.bench[kBenchSlots - 1] = kNoRosterSlot;
}

// The first reserve entry that is free: 255 or a roster slot without a player.
uint8_t* FreeReserveEntry(TeamRecord& team) {
  for (uint8_t& entry : team.header.reserves)
    if (!IsNamed(team, entry)) return &entry;
  return nullptr;
}

void PutOnReserveList(TeamRecord& team, uint8_t slot) {
  // With a full reserve list the player is not entered.
  if (uint8_t* entry = FreeReserveEntry(team)) *entry = slot;
}

// Leaves out the player being placed, so the limits in the callers compare with the size of the
// group before he joins.
int CountOthers(const TeamRecord& team, uint8_t self, bool (*counts)(const TeamRecord&, uint8_t)) {
  int n = 0;
  for (uint8_t slot = 0; slot < kPlayersPerBlock; ++slot)
    if (slot != self && counts(team, slot)) ++n;
  return n;
}

void PlacePositionPlayer(TeamRecord& team, uint8_t slot, bool dh) {
  int kind = LineupKindFor(dh, 0);
  Lineup lineup = LineupOf(team, kind);
  if (lineup.Holds(slot) || ListHolds(lineup.bench, kBenchSlots, slot) || IsOnReserveList(team, slot)) return;
  // With 15 other active position players he becomes a reserve; with 14 he is still placed.
  if (CountOthers(team, slot, IsActivePositionPlayer) >= 15) {
    PutOnReserveList(team, slot);
    return;
  }
  int d = dh ? 1 : 0;
  for (uint8_t hand = 0; hand < 2; ++hand) {
    Lineup form = LineupOf(team, LineupKindFor(dh, hand));
    // Without a designated hitter only eight order entries are searched, which leaves the ninth,
    // the pitcher's, empty. With one all nine are open, but only six bench entries, as
    // DropDesignatedHitter writes to the seventh.
    if (!AddToFirstEmpty(form.order, 8 + d, slot)) AddToFirstEmpty(form.bench, kBenchSlots - d, slot);
  }
}

void PlacePitcher(TeamRecord& team, uint8_t slot) {
  TeamHeader& h = team.header;
  if (ListHolds(h.rotation, kRotationSize, slot) || ListHolds(h.longRelief, kReliefListSize, slot) ||
      ListHolds(h.setupRelief, kReliefListSize, slot) || h.closer == slot)
    return;
  bool staffFull = CountOthers(team, slot, IsActivePitcher) >= 10;
  if (staffFull && !IsOnReserveList(team, slot)) PutOnReserveList(team, slot);
  // The rotation is open only while fewer than ten other pitchers are active.
  if (!staffFull && AddToFirstEmpty(h.rotation, kRotationSize, slot)) return;
  if (AddToFirstEmpty(h.longRelief, kReliefListSize, slot) || AddToFirstEmpty(h.setupRelief, kReliefListSize, slot))
    return;
  // Reached only when both relief lists are full.
  h.closer = slot;
}

}  // namespace

// Any league index other than 0 or 1, or a league pointer that is null, counts as playing without
// a designated hitter.
bool TeamUsesDesignatedHitter(const TeamRecord& team) {
  const LeagueRecord* league = team.header.leagueIndex == 0   ? FirstLeague
                               : team.header.leagueIndex == 1 ? SecondLeague
                                                              : nullptr;
  return league && league->designatedHitter == 1;
}

PositionFit RatePositionFit(const PlayerRecord& player, uint8_t position) {
  if (position == kDesignatedHitter || position == player.position1) return kNaturalFit;
  if (position == player.position2) return kAbleFit;
  // The second position may be a single position or a code for a group. A shortstop whose second
  // is kInfield is able at first base but out of position as catcher. Natural outfielders are able
  // at all outfield positions, whatever their second.
  uint8_t second = player.position2;
  auto among = [second](std::initializer_list<uint8_t> codes) {
    return std::find(codes.begin(), codes.end(), second) != codes.end();
  };
  bool able = false;
  if (position == kCatcher)
    able = among({kCatcherOutfield, kCatcherInfield, kCatcherFirstBase});
  else if (position == kFirstBase)
    able = among({kInfield, kOutfieldInfield, kCatcherInfield, kCatcherFirstBase});
  else if (position >= kSecondBase && position <= kShortstop)
    able = among({kInfield, kOutfieldInfield, kCatcherInfield});
  else if (IsOutfield(position))
    able = among({kOutfield, kOutfieldInfield, kCatcherOutfield}) || IsOutfield(player.position1);
  return able ? kAbleFit : kOutOfPosition;
}

void BuildBattingOrder(TeamRecord& team, uint8_t hand) {
  bool dh = TeamUsesDesignatedHitter(team);
  Lineup lineup = LineupOf(team, LineupKindFor(dh, hand));
  uint8_t remembered[kBattingSlots];
  // Saved before the loop below overwrites it; RestorePositionSequence needs the old sequence.
  std::copy_n(lineup.positions, kBattingSlots, remembered);
  // The old starters must be cleared, or Holds would exclude them from selection.
  std::fill_n(lineup.order, kBattingSlots, kNoRosterSlot);
  // Earlier positions choose first, so a player who suits two of them goes to the one that comes
  // first here.
  for (uint8_t position = kCatcher; position <= kRightField; ++position) {
    lineup.positions[position - 1] = position;
    lineup.order[position - 1] = ChooseBestForPosition(team, lineup, position, hand);
  }
  if (dh) {
    lineup.positions[kDesignatedHitterSlot] = kDesignatedHitter;
    // Chosen after the fielders, so he comes from the players they left.
    lineup.order[kDesignatedHitterSlot] = ChooseBestForPosition(team, lineup, kDesignatedHitter, hand);
    CheckDesignatedHitterFielding(team, hand);
  } else {
    lineup.positions[kDesignatedHitterSlot] = kPitcher;
  }
  // This exchanges positions only, so it goes before the step that puts batting slots back into
  // the remembered sequence. The bench comes last, when the starters are known.
  PlaceOutfieldersAtOwnPositions(team, lineup);
  RestorePositionSequence(lineup, remembered);
  FillBench(team, lineup);
}

void ArrangeBattingOrder(TeamRecord& team, uint8_t hand) {
  Lineup lineup = LineupOf(team, CurrentKind(team, hand));
  for (int k = 0; k < 8; ++k) FillBattingSlot(team, lineup, k, hand);
  PutBestBenchBatterFirst(team, lineup, hand);
}

void ConvertLineupsForDesignatedHitter(TeamRecord& team) {
  bool dh = TeamUsesDesignatedHitter(team);
  for (uint8_t hand = 0; hand < 2; ++hand) {
    Lineup from = LineupOf(team, LineupKindFor(dh, hand));
    Lineup to = LineupOf(team, LineupKindFor(!dh, hand));
    std::copy_n(from.order, kBattingSlots, to.order);
    std::copy_n(from.positions, kBattingSlots, to.positions);
    std::copy_n(from.bench, kBenchSlots, to.bench);
    if (dh)
      DropDesignatedHitter(to);
    else
      AddDesignatedHitter(team, to, hand);
  }
  // Covers both line-ups without a designated hitter, whether they were the source or the copy, so
  // the pitcher's entry is empty in each.
  for (int kind : {kVsLeftNoDh, kVsRightNoDh}) {
    Lineup lineup = LineupOf(team, kind);
    for (int j = 0; j < kBattingSlots; ++j)
      if (lineup.positions[j] == kPitcher) lineup.order[j] = kNoRosterSlot;
  }
}

// Position players go first, so they get the free reserve entries before the pitchers do.
void PlaceUnassignedPlayers(TeamRecord& team) {
  bool dh = TeamUsesDesignatedHitter(team);
  for (uint8_t slot = 0; slot < kPlayersPerBlock; ++slot)
    if (IsNamed(team, slot) && !IsPitcher(RosterPlayer(team, slot))) PlacePositionPlayer(team, slot, dh);
  for (uint8_t slot = 0; slot < kPlayersPerBlock; ++slot)
    if (IsNamed(team, slot) && IsPitcher(RosterPlayer(team, slot))) PlacePitcher(team, slot);
}

void RefreshTeamLineups(TeamRecord& team) {
  // Has to be first, because the choice of starters and bench passes over reserves.
  RebuildReserveList(team);
  BuildBattingOrder(team, 0);
  BuildBattingOrder(team, 1);
  ArrangeBattingOrder(team, 0);
  ArrangeBattingOrder(team, 1);
  AutoBuildPitchingStaff(team);
  ConvertLineupsForDesignatedHitter(team);
  PlaceUnassignedPlayers(team);
}

}  // namespace vexo
