// Adding and removing the team files of the loaded universe: the two team lists, the
// copy of a source universe's team into the universe, the removal of a team from its
// folder and leagues, and the backup folder that lets the user put everything back.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "main/data/league.h"

namespace vexo {

inline constexpr uint32_t kAddRemoveTeamsSpace = 8242404;

struct UniverseTeamEntry {
  std::string name;  // team file +0
  std::string stem;  // the universe's stem entry (edited list) or team file +34 (source list)
  uint8_t stemIndex = 255;  // the universe's stem-table entry; 255 in a source list
};

// For each stem entry of the loaded universe whose team file can be read, in order,
// the team's name. An entry naming no file holds no team (a universe may prepare
// stems for teams it does not have yet).
std::vector<UniverseTeamEntry> ListUniverseTeamFiles();

// The first stem entry of the loaded universe that holds no team (empty, or naming no
// team file); -1 when all 64 hold one.
int FindFreeStemEntry();

struct SourceUniverseTeams {
  std::string folder;
  uint8_t source = 0;  // UniverseSourceKind: hard disk or disc
  std::string displayName;
  std::vector<UniverseTeamEntry> teams;  // at most 64, in name order
};

// The team files of a hard-disk or disc universe, with its display name; nothing when
// its universe file cannot be read.
std::optional<SourceUniverseTeams> ListSourceUniverseTeams(std::string_view folder, uint8_t source);

// Copies the source's team file into the loaded universe under a fresh numeric stem,
// outside every league (team code 255), in the first free stem entry. False when no
// entry is free or the source file cannot be read.
bool AddTeamFileToUniverse(const SourceUniverseTeams& source, std::string_view stem);

// Deletes the team file of that stem from the loaded universe, frees its cache slot,
// clears its stem entries and league entries (closing up its division) and saves and
// reloads the universe. True when a team file was deleted.
bool RemoveTeamFromUniverse(std::string_view stem);

// Closes up the league's team entries (name, abbreviation, short name, stem) within
// each division block.
void CompactLeagueEntries(LeagueRecord& league);

// The add/remove session over the loaded universe: opening saves and reloads the
// universe and copies its folder into a backup folder whose name no folder used (a
// folder the next start removes, should the program be killed before Close);
// Restore brings the folder back as it was at opening; Close, after removals,
// renumbers the leagues, marks the teams changed and resets the season, then erases
// the backup. The caller clears its own user-team-loaded flag after a removal.
class TeamAdministration {
 public:
  // False (nothing copied) when the universe could not be saved and read back or no
  // backup folder could be made.
  bool Open();
  // Puts the backup's files in place as one save and reloads the universe and its teams.
  // False when that save failed (LastFileFailure names the file): the folder is then as
  // it was before, and the backup whole.
  bool Restore();
  void Close();

  // RemoveTeamFromUniverse, remembering that a team was removed.
  bool Remove(std::string_view stem);
  bool teamRemoved() const { return teamRemoved_; }
  const std::string& backupFolder() const { return backup_; }

 private:
  std::string universe_;
  std::string backup_;
  bool teamRemoved_ = false;
};

}  // namespace vexo
