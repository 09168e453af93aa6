/*
 * Ranks a team's pitchers by scores and writes their roster slots into the team header, with 255
 * for an empty place. Order matters: starters are picked first, the closer from the active
 * pitchers left over, and the relief lists last, because each stage skips those already placed in
 * the header.
 */
#include "main/data/pitching_staff.h"

#include <algorithm>

#include "main/data/ratings.h"
#include "main/data/roster.h"
#include "main/data/stats.h"

namespace vexo {
namespace {

constexpr int kRotationSize = 5;
constexpr int kReliefListSize = 8;

const PlayerRecord& RosterPlayer(const TeamRecord& team, int slot) {
  return team.historicalBlock().players[slot];
}

bool IsCandidatePitcher(const TeamRecord& team, int slot) {
  const PlayerRecord& p = RosterPlayer(team, slot);
  return IsSlotInUse(p) && IsPitcher(p);
}

bool IsInRotation(const TeamRecord& team, int slot) {
  const uint8_t* rotation = team.header.rotation;
  return std::find(rotation, rotation + kRotationSize, slot) != rotation + kRotationSize;
}

bool IsActiveOutsideRotation(const TeamRecord& team, int slot) {
  return IsCandidatePitcher(team, slot) && !IsOnReserveList(team, static_cast<uint8_t>(slot)) &&
         !IsInRotation(team, slot);
}

// Drops steeply below 4: endurance 6 gives 800, 5 gives 500, 4 gives 400 and 3 gives -1000.
int32_t EnduranceTerm(int32_t endurance) {
  if (endurance >= 6) return 50 * endurance + 500;
  if (endurance >= 4) return 100 * endurance;
  return 1000 * endurance - 4000;
}

uint8_t ChooseNextStarter(const TeamRecord& team) {
  uint8_t best = kNoRosterSlot;
  int32_t bestScore = 0;
  for (int slot = 0; slot < kPlayersPerBlock; ++slot) {
    if (!IsActiveOutsideRotation(team, slot)) continue;
    int32_t score = StarterScore(team, RosterPlayer(team, slot));
    // The first candidate is taken whatever his score, since scores can be negative; a tie keeps
    // the lower slot.
    if (best == kNoRosterSlot || score < bestScore) {
      best = static_cast<uint8_t>(slot);
      bestScore = score;
    }
  }
  return best;
}

int32_t CloserScore(const PlayerRecord& p) {
  int32_t merit = static_cast<int32_t>(p.saves.get()) + ControlRating(p);
  int32_t era = static_cast<int32_t>(ComputeEarnedRunAverage(p));
  // Merit 30 with an era of 250 gives 12. An era that truncates to 0 cannot divide, so merit
  // stands alone.
  return era == 0 ? merit : merit * 100 / era;
}

bool AddToList(uint8_t* list, int size, uint8_t slot) {
  uint8_t* entry = std::find(list, list + size, kNoRosterSlot);
  if (entry == list + size) return false;
  *entry = slot;
  return true;
}

void FillReliefLists(TeamRecord& team) {
  TeamHeader& h = team.header;
  std::fill_n(h.longRelief, kReliefListSize, kNoRosterSlot);
  std::fill_n(h.setupRelief, kReliefListSize, kNoRosterSlot);
  for (int slot = 0; slot < kPlayersPerBlock; ++slot) {
    if (!IsCandidatePitcher(team, slot) || slot == h.closer || IsInRotation(team, slot)) continue;
    uint8_t s = static_cast<uint8_t>(slot);
    bool longFull = std::find(h.longRelief, h.longRelief + kReliefListSize, kNoRosterSlot) ==
                    h.longRelief + kReliefListSize;
    // Endurance below 4 tries setup relief first and overflows into long relief; the rest go the
    // other way round. With both lists full the pitcher is left out.
    if (RosterPlayer(team, slot).endurance < 4 || longFull) {
      if (!AddToList(h.setupRelief, kReliefListSize, s)) AddToList(h.longRelief, kReliefListSize, s);
    } else {
      AddToList(h.longRelief, kReliefListSize, s);
    }
  }
}

}  // namespace

int32_t StarterScore(const TeamRecord& team, const PlayerRecord& p) {
  int32_t m = team.header.managerSettings[kValueEnduranceEra];
  int32_t era = static_cast<int32_t>(ComputeEarnedRunAverage(p));
  int32_t s = m * era / 50 + static_cast<int32_t>(ComputeOpponentOnBaseAverage(p, kBothSplits)) +
              10 * static_cast<int32_t>(p.saves.get()) -
              static_cast<int32_t>(ComputeStrikeoutsPerAtBat(p, kBothSplits));
  // At m 50, endurance 6 takes 800 off the score and endurance 3 adds 1000; at m 100 endurance has
  // no effect.
  return s - (100 - m) * EnduranceTerm(p.endurance) / 50;
}

uint8_t ChooseCloser(TeamRecord& team) {
  uint8_t chosen = kNoRosterSlot;
  int32_t bestScore = 0;
  for (int slot = 0; slot < kPlayersPerBlock; ++slot) {
    if (!IsActiveOutsideRotation(team, slot)) continue;
    int32_t score = CloserScore(RosterPlayer(team, slot));
    if (chosen == kNoRosterSlot || score > bestScore) {
      chosen = static_cast<uint8_t>(slot);
      bestScore = score;
    }
  }
  TeamHeader& h = team.header;
  if (chosen != kNoRosterSlot) {
    // His entries become 255 in place, so the other relievers keep their positions.
    std::replace(h.longRelief, h.longRelief + kReliefListSize, chosen, kNoRosterSlot);
    std::replace(h.setupRelief, h.setupRelief + kReliefListSize, chosen, kNoRosterSlot);
  }
  h.closer = chosen;
  return chosen;
}

void AutoBuildPitchingStaff(TeamRecord& team) {
  uint8_t* rotation = team.header.rotation;
  // Old entries must go first, or the previous starters would be passed over; each pick is then
  // stored before the next search, which skips it.
  std::fill_n(rotation, kRotationSize, kNoRosterSlot);
  for (int r = 0; r < kRotationSize; ++r) rotation[r] = ChooseNextStarter(team);
  // Best, fourth, second, third, fifth: the strongest arms are spread over the turn.
  std::swap(rotation[1], rotation[3]);
  // Ranks 1 2 3 4 5 are 1 4 3 2 5 after the first swap and 1 4 2 3 5 after this one.
  std::swap(rotation[3], rotation[2]);
  AutoBuildBullpen(team);
}

void AutoBuildBullpen(TeamRecord& team) {
  ChooseCloser(team);
  FillReliefLists(team);
}

}  // namespace vexo
