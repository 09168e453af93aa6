/*
 * Keeps each side's pitch count, stamina and warm-ups in the current game's state. Warm-up pitches
 * gather per warm-up place, pass to the reliever's own tally in EndWarmUps, and open his pitch
 * count in SetPitcherCountAndStamina, which therefore has to run after it.
 */
#include "main/sim/pitching.h"

#include <algorithm>

#include "main/data/random.h"
#include "main/sim/game_record.h"
#include "main/sim/game_situation.h"

namespace vexo {

namespace {

constexpr int kStaminaByEndurance[11] = {0, 15, 25, 30, 60, 90, 115, 120, 130, 140, 150};

int WarmUpPitchesNeeded(int endurance) {
  if (endurance == 1 || endurance == 2) return 2;
  if (endurance == 3) return 3;
  if (endurance >= 4 && endurance <= 6) return 4;
  return 5;
}

}  // namespace

int ComputeStamina(const PlayerRecord& player, bool starter) {
  int endurance = player.endurance;
  if (starter) endurance = std::max(endurance, 2);
  // The starter's floor of 2 comes before this deduction, so a worn starter can still drop to 1.
  // Endurance 7 with daysOut 131 gives 4, hence stamina 60.
  if (player.daysOut > 128) endurance -= player.daysOut - 128;
  endurance = std::clamp(endurance, 1, 10);
  return std::max(kStaminaByEndurance[endurance], 15);
}

void SetPitcherCountAndStamina(int player, int side, bool starter) {
  GameState& state = CurrentGame->state;
  state.pitchCount[side] = state.warmupPitches[side][player];
  state.stamina[side] = static_cast<uint8_t>(ComputeStamina(PlayingCopyOf(side, player), starter));
}

uint8_t ComputePitcherRestCode(int side) {
  const int pitches = CurrentGame->state.pitchCount[side];
  if (pitches >= 100) return 133;
  // One draw picks between two codes, so 45 pitches give 130 or 131 evenly; from 100 pitches on no
  // random number is used.
  const bool low = RandomBelow(1000) < (pitches < 20 ? 250 : 500);
  if (pitches < 20) return low ? 130 : 0;
  if (pitches < 40) return low ? 0 : 130;
  if (pitches < 60) return low ? 130 : 131;
  if (pitches < 80) return low ? 131 : 132;
  return low ? 132 : 133;
}

// Stops at 255, since a wrapped byte would make a long count look short.
void AddPitches(uint8_t& counter, int pitches) { counter = static_cast<uint8_t>(std::min(counter + pitches, 255)); }

void WarmUpPitch() {
  GameState& state = CurrentGame->state;
  for (int side = 0; side < 2; ++side) {
    for (int place = 0; place < 2; ++place) {
      if (state.warmupPitcher[side][place] != kNoPlayer) AddPitches(state.warmupCount[side][place], 1);
    }
  }
}

bool IsRelieverReady(int side, int place) {
  const GameState& state = CurrentGame->state;
  const uint8_t reliever = state.warmupPitcher[side][place];
  if (reliever >= kPlayersPerBlock) return false;
  const int needed = WarmUpPitchesNeeded(PlayingCopyOf(side, reliever).endurance);
  // Earlier warm-up pitches count half: endurance 5 needs 4, so 4 thrown before leave 2 to throw.
  return needed - state.warmupPitches[side][reliever] / 2 <= state.warmupCount[side][place];
}

void EndWarmUps(int side) {
  GameState& state = CurrentGame->state;
  for (int place = 0; place < 2; ++place) {
    // Readiness reads the place and count cleared below, so it is tested first; a reliever not yet
    // ready loses these pitches.
    if (IsRelieverReady(side, place)) {
      AddPitches(state.warmupPitches[side][state.warmupPitcher[side][place]], state.warmupCount[side][place]);
    }
    state.warmupPitcher[side][place] = kNoPlayer;
    state.warmupCount[side][place] = 0;
  }
}

}  // namespace vexo
