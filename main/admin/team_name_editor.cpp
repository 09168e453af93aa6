/*
 * Lists the names of the cached teams and writes edited names back. A commit works on a copy of
 * the cached record, then carries the result to the list entry, the matching league entry, the
 * cache and the team file, in that order. The stem links a team to its league entry.
 */
#include "main/admin/team_name_editor.h"

#include <cstring>
#include <memory>

#include "main/base/paths.h"
#include "main/data/honours.h"
#include "main/data/team_cache.h"
#include "main/data/team_files.h"
#include "main/data/universe_files.h"

namespace vexo {

std::vector<CachedTeamNames> ListCachedTeamNames() {
  std::vector<CachedTeamNames> list;
  for (int slot = 0; slot < kTeamCacheSlots; ++slot) {
    const TeamRecord* team = CachedTeam(slot);
    // Empty slots are skipped, so a list index is not a cache slot: teams in slots 0 and 2 get
    // indexes 0 and 1.
    if (team == nullptr) continue;
    const TeamHeader& h = team->header;
    list.push_back({static_cast<uint8_t>(slot), FieldString(h.teamName), FieldString(h.homeTown),
                    FieldString(h.abbreviation)});
  }
  return list;
}

bool CommitTeamNames(std::vector<CachedTeamNames>& list, std::size_t index, std::string_view name,
                     std::string_view town, std::string_view abbreviation) {
  if (index >= list.size()) return false;
  auto team = std::make_unique<TeamRecord>();
  if (CopyTeamFromCache(list[index].slot, *team) == 0) return false;
  TeamHeader& h = team->header;
  SetTextField(h.teamName, name.empty() ? std::string_view("NO NAME") : name);
  SetTextField(h.abbreviation, abbreviation);
  SetTextField(h.homeTown, town);
  list[index] = {list[index].slot, FieldString(h.teamName), FieldString(h.homeTown), FieldString(h.abbreviation)};
  const std::string stem = FieldString(h.fileStem);
  bool found = false;
  // With no universe loaded the loop never runs, yet the cache and the team file still take the
  // names.
  for (int i = 0; i < kTeamsPerLeague && !found && CurrentUniverse; ++i)
    for (LeagueRecord* league : {FirstLeague, SecondLeague})
      if (!found && EqualIgnoringCase(FieldString(league->teamFileStems[i]), stem)) {
        std::memcpy(league->teamNames[i], h.teamName, sizeof league->teamNames[i]);
        std::memcpy(league->teamAbbreviations[i], h.abbreviation, sizeof league->teamAbbreviations[i]);
        found = true;
      }
  StoreTeamInCache(*team);
  TeamCache.changed = true;
  return WriteTeamFile(*team);
}

}  // namespace vexo
