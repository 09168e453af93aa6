// The stadium files that can be chosen and assigned, the season values of a park's
// monthly tables, and the assignment of a home stadium to a team of the loaded universe.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "main/data/system.h"

namespace vexo {

inline constexpr std::size_t kStadiumListSize = 60;

struct StadiumListEntry {
  std::string name;  // the park file's display name
  std::string stem;
};
using StadiumList = std::vector<StadiumListEntry>;

// The parks "sdms40\*.cfg" of the working folder, then those of the data root, each stem
// once (without regard to case), sorted by stem, at most 60. A stem that is not a fit
// file name (longer than 8 characters among them) is passed over, as is a file that is
// not a park record.
StadiumList ListStadiumFiles();

inline constexpr std::size_t kOlderStadiumListSize = 28;

// The older editions' parks "sdms35\*.cfg" of the data root, in the order the folder
// lists them, at most 28: each file's display name (from its first 1,063 bytes) and
// stem. Files shorter than a park record and unfit stems are passed over.
StadiumList ListOlderStadiumFiles();

// The season value of the word table (A, 0..100) and of the byte table (B, 0..110):
// the mean of April to September, on the scale of one month's entry.
uint8_t AverageStadiumClimateA(const StadiumRecord& park);
uint8_t AverageStadiumClimateB(const StadiumRecord& park);

// The last list entry of that stem (without regard to case); -1 when none.
int FindStadiumInList(const StadiumList& list, std::string_view stem);

struct CachedTeamEntry {
  uint8_t slot = 0;
  std::string name;
};
// Every team of the cache, in slot order, with its name.
std::vector<CachedTeamEntry> ListCachedTeams();

// Writes the stem as the cached team's stadium (nothing else of it changes), stores the
// team and marks the cache changed; false when the slot holds no team or the stem is
// no fit name.
bool AssignStadiumToTeam(int slot, std::string_view stem);

}  // namespace vexo
