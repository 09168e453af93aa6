/*
 * Copies colour bytes from one flat table into a team's two colour sets, and finds a scheme's
 * number again by comparing those bytes with the table. All first-set entries come before all
 * second-set entries, so an entry is reached by its half's offset plus the scheme number times the
 * entry size. The search knows nothing but the bytes: a set changed by a single value no longer
 * matches its scheme.
 */
#include "main/data/colour_presets.h"

#include <cstring>

namespace vexo {

namespace {

// The second half starts after 20 * 18 = 360 bytes.
constexpr int kSetBOffset = kColourSchemeCount * kColourSetASize;

// Without this test, scheme 20 would read second-set bytes as a first set, and would read past the
// table's end for a second set.
bool IsScheme(int scheme) { return scheme >= 0 && scheme < kColourSchemeCount; }

// size is both the length compared and the step between entries, so it must belong to the half
// that tableOffset selects.
int FindScheme(const uint8_t* set, int size, int tableOffset) {
  for (int scheme = 0; scheme < kColourSchemeCount; ++scheme)
    if (std::memcmp(set, &ColourPresetTable[tableOffset + scheme * size], size) == 0) return scheme;
  // The result is a valid scheme even without a match, so a caller cannot tell an unknown set from
  // a real scheme 19.
  return kColourSchemeCount - 1;
}

}  // namespace

// An entry's position is its scheme number, so reordering rows changes what a number means.
// Leaving out a value still compiles: the later entries shift and the array's end is filled with
// zero.
const std::array<uint8_t, kColourSchemeCount*(kColourSetASize + kColourSetBSize)> ColourPresetTable = {
    // Schemes 0..19 of the first set.
    29, 29, 29, 18, 18, 18, 10, 10, 10, 5, 5, 5, 0, 0, 0, 0, 0, 0,  // 0
    26, 26, 36, 13, 12, 29, 10, 9, 23, 5, 4, 14, 3, 2, 10, 2, 1, 7,  // 1
    29, 27, 46, 16, 14, 38, 12, 10, 30, 8, 6, 22, 6, 4, 17, 4, 2, 12,  // 2
    28, 30, 43, 15, 18, 35, 11, 14, 30, 8, 11, 25, 5, 8, 20, 2, 5, 15,  // 3
    33, 42, 55, 21, 32, 50, 16, 27, 45, 12, 23, 40, 9, 19, 35, 7, 15, 29,  // 4
    29, 34, 56, 15, 22, 49, 10, 17, 44, 5, 12, 39, 3, 9, 32, 1, 6, 22,  // 5
    33, 38, 49, 20, 26, 41, 16, 22, 36, 12, 18, 32, 8, 14, 26, 4, 10, 20,  // 6
    21, 36, 43, 4, 26, 35, 0, 21, 29, 0, 16, 23, 0, 11, 18, 0, 7, 13,  // 7
    20, 46, 49, 0, 40, 43, 0, 35, 38, 0, 29, 32, 0, 23, 26, 0, 15, 18,  // 8
    12, 26, 13, 2, 21, 2, 0, 16, 0, 0, 12, 0, 0, 9, 0, 0, 6, 0,  // 9
    13, 34, 13, 0, 26, 0, 0, 21, 0, 0, 16, 0, 0, 12, 0, 0, 8, 0,  // 10
    42, 26, 26, 31, 13, 12, 27, 11, 10, 23, 9, 8, 20, 8, 7, 17, 7, 6,  // 11
    48, 0, 0, 38, 0, 0, 36, 0, 0, 32, 0, 0, 27, 0, 0, 21, 0, 0,  // 12
    57, 0, 0, 46, 0, 0, 42, 0, 0, 38, 0, 0, 31, 0, 0, 25, 0, 0,  // 13
    51, 15, 15, 44, 10, 10, 44, 7, 7, 39, 6, 6, 33, 6, 6, 27, 6, 6,  // 14
    56, 18, 28, 47, 8, 18, 44, 3, 15, 40, 0, 10, 34, 0, 7, 29, 0, 2,  // 15
    55, 15, 15, 50, 6, 6, 49, 2, 2, 43, 0, 0, 37, 0, 0, 29, 0, 0,  // 16
    63, 27, 16, 56, 17, 6, 51, 13, 4, 47, 8, 2, 42, 6, 1, 37, 5, 0,  // 17
    28, 25, 29, 28, 16, 29, 23, 11, 25, 18, 6, 20, 13, 6, 16, 10, 2, 13,  // 18
    36, 23, 39, 32, 19, 35, 28, 15, 31, 24, 11, 27, 20, 7, 23, 16, 3, 19,  // 19
    // Schemes 0..19 of the second set.
    12, 12, 12, 7, 7, 7, 5, 5, 5, 3, 3, 3,  // 0
    25, 25, 25, 21, 21, 21, 17, 17, 17, 13, 13, 13,  // 1
    40, 40, 40, 35, 35, 35, 30, 30, 30, 25, 25, 25,  // 2
    7, 38, 7, 4, 36, 4, 2, 30, 2, 1, 23, 1,  // 3
    31, 6, 56, 24, 0, 47, 18, 0, 40, 13, 0, 32,  // 4
    20, 20, 42, 10, 10, 35, 8, 8, 30, 6, 6, 24,  // 5
    18, 18, 40, 13, 13, 34, 10, 10, 29, 8, 8, 24,  // 6
    23, 23, 40, 17, 17, 34, 13, 13, 29, 9, 9, 24,  // 7
    23, 23, 56, 14, 14, 51, 10, 10, 46, 6, 6, 41,  // 8
    23, 23, 53, 17, 17, 49, 13, 13, 44, 9, 9, 39,  // 9
    32, 32, 63, 26, 26, 63, 21, 21, 57, 16, 16, 50,  // 10
    36, 41, 63, 33, 38, 63, 28, 33, 56, 23, 27, 46,  // 11
    51, 3, 16, 48, 0, 13, 42, 0, 11, 35, 0, 9,  // 12
    54, 5, 17, 52, 3, 15, 47, 3, 12, 41, 2, 10,  // 13
    60, 17, 17, 58, 13, 13, 51, 10, 10, 44, 7, 7,  // 14
    60, 25, 16, 58, 22, 13, 53, 19, 11, 48, 16, 9,  // 15
    62, 35, 17, 58, 31, 13, 53, 27, 11, 49, 24, 9,  // 16
    58, 41, 13, 52, 35, 11, 47, 30, 8, 42, 26, 7,  // 17
    63, 53, 17, 58, 50, 13, 53, 45, 10, 47, 39, 8,  // 18
    59, 59, 22, 58, 58, 19, 51, 51, 15, 46, 46, 12,  // 19
};

// The copies and comparisons use the constants, not the fields' own sizes; these checks stop the
// build before a resized field could be overrun or half filled.
static_assert(sizeof TeamHeader::colourSet1 == kColourSetASize);
static_assert(sizeof TeamHeader::colourSet2 == kColourSetBSize);

void ApplyColourPresetA(TeamHeader& team, int scheme) {
  if (!IsScheme(scheme)) return;
  std::memcpy(team.colourSet1, &ColourPresetTable[scheme * kColourSetASize], kColourSetASize);
}

void ApplyColourPresetB(TeamHeader& team, int scheme) {
  if (!IsScheme(scheme)) return;
  // Scheme 2 is copied from 360 + 2 * 12 = 384, up to byte 395.
  std::memcpy(team.colourSet2, &ColourPresetTable[kSetBOffset + scheme * kColourSetBSize],
              kColourSetBSize);
}

int FindColourSchemeA(const TeamHeader& team) {
  return FindScheme(team.colourSet1, kColourSetASize, 0);
}

int FindColourSchemeB(const TeamHeader& team) {
  return FindScheme(team.colourSet2, kColourSetBSize, kSetBOffset);
}

}  // namespace vexo
