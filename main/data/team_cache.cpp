#include "main/data/team_cache.h"

#include "main/base/le.h"
#include "main/data/team_files.h"
#include "main/data/ui_services.h"
#include "main/data/universe_files.h"

namespace vexo {

TeamCacheTable TeamCache;
TeamRecord* WorkingTeam = nullptr;
TeamRecord* GameHomeTeam = nullptr;
TeamRecord* GameVisitingTeam = nullptr;

namespace {

const LeagueRecord* LeagueOfSlot(int slot) { return slot < kTeamsPerLeague ? FirstLeague : SecondLeague; }

}  // namespace

TeamRecord* CachedTeam(int slot) {
  if (slot < 0 || slot >= kTeamCacheSlots || !TeamCache.filled[slot]) return nullptr;
  return TeamCache.slots[slot].get();
}

void LoadTeamCache() {
  FreeTeamCache();
  TeamCache.changed = false;
  for (int slot = 0; slot < kTeamCacheSlots; ++slot) {
    const LeagueRecord* league = LeagueOfSlot(slot);
    if (!league) continue;
    const char(&stem)[9] = league->teamFileStems[slot % kTeamsPerLeague];
    if (stem[0] == 0) continue;
    TeamCache.slots[slot] = std::make_unique<TeamRecord>();
    TeamCache.loaded[slot] = true;
    TeamCache.filled[slot] = ReadTeamFile(std::string_view(stem, FieldLength(stem)), *TeamCache.slots[slot]);
  }
}

TeamCacheSave SaveTeamCache() {
  if (!TeamCache.changed) return TeamCacheSave::kUnchanged;
  Ui().SetCursorShape(kBusyCursor);
  Ui().ShowNoticeBox("Please Wait", "Saving Teams", "", 0);
  bool all = true;
  for (int slot = 0; slot < kTeamCacheSlots; ++slot)
    if (const TeamRecord* team = CachedTeam(slot)) all = WriteTeamFile(*team) && all;
  TeamCache.loaded.fill(false);
  Ui().SetCursorShape(kArrowCursor);
  return all ? TeamCacheSave::kSaved : TeamCacheSave::kFailed;
}

void FreeTeamCache() {
  for (auto& slot : TeamCache.slots) slot.reset();
  TeamCache.loaded.fill(false);
  TeamCache.filled.fill(false);
}

int CopyTeamFromCache(int slot, TeamRecord& destination) {
  const TeamRecord* team = CachedTeam(slot);
  if (!team) return 0;
  if (&destination != team) destination = *team;
  return 1;
}

bool StoreTeamInCache(const TeamRecord& team) {
  if (team.header.teamCode == kNoTeamCode) return WriteTeamFile(team);
  uint8_t slot = TeamSlotFromCode(team);
  if (slot >= kTeamCacheSlots) return false;
  if (!TeamCache.slots[slot]) TeamCache.slots[slot] = std::make_unique<TeamRecord>();
  if (TeamCache.slots[slot].get() != &team) *TeamCache.slots[slot] = team;
  TeamCache.filled[slot] = true;
  return true;
}

void SelectGameTeams(int homeSlot, int visitingSlot) {
  if (TeamRecord* home = CachedTeam(homeSlot)) {
    GameHomeTeam = home;
    if (WorkingTeam && WorkingTeam != home) *WorkingTeam = *home;
  }
  if (TeamRecord* visitors = CachedTeam(visitingSlot)) GameVisitingTeam = visitors;
}

}  // namespace vexo
