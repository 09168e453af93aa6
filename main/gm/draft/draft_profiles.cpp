/*
 * Fills, totals and evens out the seven draft percentages in a team header's draftSettings. The
 * byte after them names the preset they came from. Applying a preset writes both parts, while
 * evening out changes the percentages and leaves the preset byte as it stands.
 */
#include "main/gm/draft/draft_profiles.h"

#include <algorithm>
#include <numeric>

namespace vexo {

const std::array<PresetProfile, kPresetProfiles> PresetProfileTable = {{
    {"BALANCE IN ALL THINGS", {20, 20, 5, 5, 15, 15, 20}},
    {"POWER HUNGRY", {20, 15, 5, 5, 25, 15, 15}},
    {"STEAL BASES, STEAL HITS", {20, 15, 5, 20, 5, 15, 20}},
    {"PITCHING PITCHING PITCHING", {25, 20, 10, 5, 10, 10, 20}},
    {"TOUGH IN THE FIELD", {20, 15, 5, 10, 10, 10, 30}},
}};

int DraftProfileTotal(const DraftTeamBlock& block) {
  const uint8_t* weights = block.header.draftSettings;
  return std::accumulate(weights, weights + kDraftProfileItems, 0);
}

void ApplyDraftProfilePreset(DraftTeamBlock& block, uint8_t preset) {
  if (preset > kCustomProfile) return;
  // The custom number skips the copy, so the percentages already in the block stay and just the
  // preset byte changes.
  if (preset < kPresetProfiles)
    std::copy(PresetProfileTable[preset].weights.begin(), PresetProfileTable[preset].weights.end(),
              block.header.draftSettings);
  block.header.draftSettings[kProfilePresetByte] = preset;
}

void ResetDraftProfiles() {
  if (!DraftWorkspace) return;
  for (int row = 0; row < kDraftRows; ++row)
    if (CurrentDraftState.participation[row] != kNotDrafting) ApplyDraftProfilePreset(DraftWorkspace->blocks[row], 0);
}

bool NormalizeDraftProfile(DraftTeamBlock& block) {
  uint8_t* weights = block.header.draftSettings;
  // Positive when over, negative when short: a total of 103 takes a point from each of the first
  // three percentages above 0, a total of 98 adds one to each of the first two.
  int excess = DraftProfileTotal(block) - 100;
  const bool changed = excess != 0;
  // A total over 100 always has a percentage above 0, and one short of 100 reaches it
  // before any percentage passes 100, so the loop ends.
  for (int i = 0; excess != 0; i = (i + 1) % kDraftProfileItems) {
    if (excess < 0) {
      ++weights[i];
      ++excess;
    } else if (weights[i] > 0) {
      --weights[i];
      --excess;
    }
  }
  return changed;
}

}  // namespace vexo
