// The twenty uniform colour schemes every team takes its two colour sets from.
#pragma once

#include <array>
#include <cstdint>

#include "main/data/team.h"

namespace vexo {

constexpr int kColourSchemeCount = 20;
constexpr int kColourSetASize = 18;  // six colours of red, green, blue (0..63) at +71
constexpr int kColourSetBSize = 12;  // four colours at +89

// Twenty first-set entries of 18 bytes, then twenty second-set entries of 12 bytes;
// each entry is a ramp from the lightest shade to the darkest.
extern const std::array<uint8_t, kColourSchemeCount*(kColourSetASize + kColourSetBSize)>
    ColourPresetTable;

// Copy scheme 0..19 into the team's first (A) or second (B) colour set; a scheme
// outside the table leaves the set as it is.
void ApplyColourPresetA(TeamHeader& team, int scheme);
void ApplyColourPresetB(TeamHeader& team, int scheme);

// The first scheme whose bytes equal the team's set; 19 when none does.
int FindColourSchemeA(const TeamHeader& team);
int FindColourSchemeB(const TeamHeader& team);

}  // namespace vexo
