/*
 * Checks the draft profiles: seven weights that must add up to 100, stored in a team header
 * together with the number of the preset they came from. WeightsOf and SetWeights move the weights
 * between the header and an array that can be compared. Normalizing and applying presets are
 * tested on a single block, and the last test runs validation and reset over the rows of a draft.
 */
#include "main/gm/draft/draft_profiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "gm/draft/draft_fixture.h"

namespace vexo::testing {
namespace {

using Weights = std::array<uint8_t, kDraftProfileItems>;

Weights WeightsOf(const DraftTeamBlock& block) {
  Weights w;
  std::copy_n(block.header.draftSettings, kDraftProfileItems, w.begin());
  return w;
}

// Leaves the preset number alone, so a test can pair sound weights with an unsound number and the
// other way round.
void SetWeights(DraftTeamBlock& block, const Weights& w) { std::copy(w.begin(), w.end(), block.header.draftSettings); }

TEST(DraftProfileTest, NormalizingMovesOnePointAtATimeFromTheStarters) {
  struct Case {
    Weights before, after;
    bool changed;
  };
  // The first case is 10 over: one pass takes a point from all seven, and the remaining three come
  // from the first three weights. From zero, 100 = 7 x 14 + 2, so the first two end one higher.
  // With 105 in the last weight the zeros are passed over, since a weight cannot go below zero.
  const std::vector<Case> cases = {
      {{30, 30, 10, 10, 10, 10, 10}, {28, 28, 8, 9, 9, 9, 9}, true},
      {{0, 0, 0, 0, 0, 0, 0}, {15, 15, 14, 14, 14, 14, 14}, true},
      {{0, 0, 0, 0, 0, 0, 105}, {0, 0, 0, 0, 0, 0, 100}, true},
      {{20, 20, 5, 5, 15, 15, 20}, {20, 20, 5, 5, 15, 15, 20}, false},
  };
  for (const Case& c : cases) {
    DraftTeamBlock block{};
    SetWeights(block, c.before);
    EXPECT_EQ(NormalizeDraftProfile(block), c.changed);
    EXPECT_EQ(WeightsOf(block), c.after);
  }
}

TEST(DraftProfileTest, PresetsSetTheWeightsAndCustomKeepsThem) {
  DraftTeamBlock block{};
  const Weights own = {40, 10, 10, 10, 10, 10, 10};
  SetWeights(block, own);
  ApplyDraftProfilePreset(block, kCustomProfile);
  EXPECT_EQ(WeightsOf(block), own);
  EXPECT_EQ(block.header.draftSettings[kProfilePresetByte], kCustomProfile);
  ApplyDraftProfilePreset(block, 3);
  EXPECT_EQ(WeightsOf(block), (Weights{25, 20, 10, 5, 10, 10, 20}));
  EXPECT_EQ(block.header.draftSettings[kProfilePresetByte], 3);
  // A number without a preset is ignored and the 3 stays.
  ApplyDraftProfilePreset(block, 6);
  EXPECT_EQ(block.header.draftSettings[kProfilePresetByte], 3);
  // The preset's number is its position in the table, found here from its address.
  for (const PresetProfile& preset : PresetProfileTable) {
    ApplyDraftProfilePreset(block, static_cast<uint8_t>(&preset - PresetProfileTable.data()));
    EXPECT_EQ(DraftProfileTotal(block), 100) << preset.name;
  }
}

using DraftProfilesOfRowsTest = DraftStateTest;

TEST_F(DraftProfilesOfRowsTest, UnsoundProfilesOfDraftingRowsBecomePresetZero) {
  std::fill(std::begin(CurrentDraftState.participation), std::end(CurrentDraftState.participation), kNotDrafting);
  CurrentDraftState.participation[1] = kComputerDrafts;
  CurrentDraftState.participation[2] = kUserDrafts;
  CurrentDraftState.participation[3] = kComputerDrafts;
  // An unsound number on a row that does not draft shows that validation leaves such rows alone.
  DraftWorkspace->blocks[0].header.draftSettings[kProfilePresetByte] = 9;  // does not draft
  SetWeights(DraftWorkspace->blocks[1], {40, 10, 10, 10, 10, 10, 10});
  DraftWorkspace->blocks[1].header.draftSettings[kProfilePresetByte] = 7;
  // These weights add up to 101 under a valid number, while row 1 has a sound total under an
  // invalid one; either fault alone is enough for a replacement.
  SetWeights(DraftWorkspace->blocks[2], {40, 10, 10, 10, 10, 10, 11});
  DraftWorkspace->blocks[2].header.draftSettings[kProfilePresetByte] = kCustomProfile;
  ApplyDraftProfilePreset(DraftWorkspace->blocks[3], 4);
  ValidateDraftProfiles();
  const Weights balance = PresetProfileTable[0].weights;
  EXPECT_EQ(DraftWorkspace->blocks[0].header.draftSettings[kProfilePresetByte], 9);
  EXPECT_EQ(WeightsOf(DraftWorkspace->blocks[1]), balance);
  EXPECT_EQ(WeightsOf(DraftWorkspace->blocks[2]), balance);
  EXPECT_EQ(DraftWorkspace->blocks[2].header.draftSettings[kProfilePresetByte], 0);
  EXPECT_EQ(DraftWorkspace->blocks[3].header.draftSettings[kProfilePresetByte], 4);

  // Unlike validation, the reset also replaces the sound profile of row 3, but it still passes
  // over row 0.
  ResetDraftProfiles();
  EXPECT_EQ(DraftWorkspace->blocks[3].header.draftSettings[kProfilePresetByte], 0);
  EXPECT_EQ(WeightsOf(DraftWorkspace->blocks[3]), balance);
  EXPECT_EQ(DraftWorkspace->blocks[0].header.draftSettings[kProfilePresetByte], 9);
}

}  // namespace
}  // namespace vexo::testing
