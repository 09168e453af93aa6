// Draft profiles: the seven percentages (totalling 100) that weight what a team's
// general manager looks for in the draft, the five preset profiles, and keeping a
// profile sound.
#pragma once

#include <array>
#include <cstdint>

#include "main/gm/draft/draft_state.h"

namespace vexo {

// Order of the percentages in a header's draftSettings; the preset number follows them.
enum DraftProfileItem : int {
  kStartersWeight = 0,
  kClosersWeight = 1,
  kMiddleReliefWeight = 2,
  kSpeedWeight = 3,
  kPowerWeight = 4,
  kBattingAverageWeight = 5,
  kDefenseWeight = 6,
  kDraftProfileItems = 7,
};
constexpr int kProfilePresetByte = kDraftProfileItems;
constexpr uint8_t kPresetProfiles = 5;
constexpr uint8_t kCustomProfile = 5;  // the team's own percentages

struct PresetProfile {
  const char* name;
  std::array<uint8_t, kDraftProfileItems> weights;
};
// Presets 0..4; preset 5 is "CUSTOM".
extern const std::array<PresetProfile, kPresetProfiles> PresetProfileTable;

int DraftProfileTotal(const DraftTeamBlock& block);

// Presets 0..4 set the percentages; the custom preset keeps them. The block then names
// the preset. A number above 5 changes nothing.
void ApplyDraftProfilePreset(DraftTeamBlock& block, uint8_t preset);

// Preset 0 for every drafting row.
void ResetDraftProfiles();

// Brings the total to 100 one point at a time, going round from the starters: a point
// more for each percentage while the total is short, a point less for each percentage
// above 0 while it is over. Returns whether anything changed.
bool NormalizeDraftProfile(DraftTeamBlock& block);

}  // namespace vexo
