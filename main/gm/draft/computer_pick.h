// The computer's draft pick for the team whose turn it is: every live pool batter and
// pitcher scored by the team's profile, its picks so far, the round and the price
// against its cap, and the better of the best batter and the best pitcher taken.
#pragma once

#include <cstdint>
#include <optional>

#include "main/gm/draft/draft_day.h"

namespace vexo {

// The best candidate of one kind; index -1 when no player of the kind was taken.
struct DraftCandidate {
  int32_t index = -1;
  int32_t score = 0;
};

// Everything a score reads besides the player, taken once per pick.
struct PickContext {
  int priorities[7];   // 100 x profile percentage / preset 0's
  int seasonLength;    // plate appearances of a full season
  int pitcherScale;    // percent
  bool allOver;        // price does not restrict the choice
  int round;
  int rounds;
  bool designatedHitter;
};

PickContext MakePickContext(bool allOver);

int ScaleByPriority(const PickContext& context, int64_t value, int item);
// The defensive value of a position code 0..15 by the arm (low) and range (high)
// nibbles and a fielding average x1000; at most 300.
int FieldingPickValue(int position, int arm, int range, int fieldingAverage);
int SpendingTarget(const PickContext& context);
// The score after the price: untouched without a cap or in rounds 1..3.
int64_t AdjustForBudget(const PickContext& context, const PlayerRecord& player, int64_t score, bool pitcher);

DraftCandidate BestBatterForTeam(const PickContext& context);
DraftCandidate BestPitcherForTeam(const PickContext& context);

// The pick, or nothing when neither kind has a candidate the team may take.
std::optional<DraftPick> ComputerDraftPick();

}  // namespace vexo
