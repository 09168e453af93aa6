// Editing the name, home town and abbreviation of the loaded universe's teams: the list
// of the teams in the cache and the commit of edited names into the cached team, its
// league entry and its team file.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vexo {

struct CachedTeamNames {
  uint8_t slot = 0;  // TeamCache slot
  std::string name, town, abbreviation;
};

// Every team of the cache, in slot order.
std::vector<CachedTeamNames> ListCachedTeamNames();

// Stores the three texts (an empty name as "NO NAME") into the listed team: its cached
// record, its league entry (name and abbreviation, found by its stem) and its team file,
// and into the list entry; the cache is marked changed. False when the index names no
// listed team.
bool CommitTeamNames(std::vector<CachedTeamNames>& list, std::size_t index, std::string_view name,
                     std::string_view town, std::string_view abbreviation);

}  // namespace vexo
