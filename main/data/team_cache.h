// The TeamCache: the loaded universe's teams in memory, one slot per team (slot s is
// the first league's team s for s < 30, the second league's team s - 30 above), and
// the team pointers that game set-up and the club screens share.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "main/data/team.h"

namespace vexo {

struct TeamCacheTable {
  std::array<std::unique_ptr<TeamRecord>, kTeamCacheSlots> slots;
  // Set when LoadTeamCache fills the slot from its file; cleared when the cache is
  // saved or freed.
  std::array<bool, kTeamCacheSlots> loaded{};
  // The slot holds a team: read whole from its file, or stored since. A slot whose
  // file could not be read holds a blank record that is neither shown nor saved.
  std::array<bool, kTeamCacheSlots> filled{};
  // Why LoadTeamCache could not fill a slot its league names a team for (empty when it
  // could): told once at load, and again by whatever cannot go on without the team.
  std::array<std::string, kTeamCacheSlots> refusals;
  // Set by every caller that changes a team (after storing it); SaveTeamCache writes
  // only while it is set. Cleared only by LoadTeamCache.
  bool changed = false;
};

extern TeamCacheTable TeamCache;

// The club the screens view and edit (allocated by the front end), and the two teams
// of the game being set up (records inside the cache).
extern TeamRecord* WorkingTeam;
extern TeamRecord* GameHomeTeam;
extern TeamRecord* GameVisitingTeam;

// The team in the slot; nullptr when the slot is out of range or holds no team.
TeamRecord* CachedTeam(int slot);

// Empties the cache (freeing what it held) and reads every team the two leagues name
// into its slot. The changed flag is cleared. A team file that cannot be read, whose
// header names another stem than its league does (without regard to case), or that an
// earlier slot names too, leaves its slot without a team; the user is told, and the
// reason kept in refusals. A team whose header code names another slot is taken with
// the code of its own slot, and the user is told (stored by that code, it would
// otherwise replace the other slot's team).
void LoadTeamCache();

// The team file a slot belongs to (its league's stem), when the league names one.
std::optional<std::string> TeamFileOfSlot(int slot);
// The slot whose league names the team file of that stem (without regard to case), the
// slot whose team the next save writes there; kNoTeamSlot when no league names it.
uint8_t TeamSlotOfFile(std::string_view stem);

enum class TeamCacheSave { kUnchanged, kSaved, kFailed };

// Writes every slot that holds a team to the file it belongs to (its league's stem; the
// header's stem for a team the league does not name), in slot order, while a
// "Please Wait" / "Saving Teams" notice and the busy cursor show; clears the loaded
// flags. Writes nothing while the changed flag is clear. kFailed when a file could not
// be written (the old file then stays as it was).
TeamCacheSave SaveTeamCache();

// Frees every slot; nothing is written.
void FreeTeamCache();

// Copies the team in the slot into the destination and returns 1; returns 0 and leaves
// the destination unchanged when the slot holds no team.
int CopyTeamFromCache(int slot, TeamRecord& destination);

// Stores a team into the slot of its teamCode (allocating it when empty); a team of
// code 255 (outside the universe) is written to its team file instead. Any other code
// without a slot (the all-star teams 253 and 254, unused codes) is refused. Does not
// set the changed flag. False when the team was refused or its file not written.
bool StoreTeamInCache(const TeamRecord& team);

// Points GameHomeTeam at the home slot's team and makes WorkingTeam (when allocated) a
// copy of it, and points GameVisitingTeam at the visiting slot's team; a slot that
// holds no team leaves its pointers unchanged.
void SelectGameTeams(int homeSlot, int visitingSlot);

}  // namespace vexo
