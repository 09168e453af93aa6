#include "main/data/team_cache.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "main/base/le.h"
#include "main/base/paths.h"
#include "main/data/file_reports.h"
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

bool SameStem(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

std::string_view SlotStem(int slot) {
  const LeagueRecord* league = LeagueOfSlot(slot);
  if (!league) return {};
  const char(&stem)[9] = league->teamFileStems[slot % kTeamsPerLeague];
  return std::string_view(stem, FieldLength(stem));
}

// Reads the slot's team; the reason it was refused, or empty.
std::string ReadSlotTeam(std::string_view stem, TeamRecord& team) {
  std::optional<std::string> path = TeamFilePath(stem);
  if (!path) return "ITS NAME IS NOT A FIT FILE NAME";
  if (!ReadTeamFile(stem, team)) return RefusalReason(*path, {sizeof(TeamRecord)});
  // Saved back under its header's stem, it would overwrite another team's file.
  const std::string_view header(team.header.fileStem, FieldLength(team.header.fileStem));
  if (!SameStem(header, stem)) return "IT NAMES ANOTHER TEAM FILE";
  return {};
}

// A team is stored back into the slot its header code names, so a code that names
// another slot would put this team over that one's and lose it at the next save. The
// file is this slot's (its stem agrees), so its code is set to the slot's and the user
// is told; the file itself is corrected by the next save of the teams.
void RepairSlotCode(int slot, TeamRecord& team) {
  if (TeamSlotFromCode(team) == slot) return;
  const uint8_t code = TeamCodeOfSlot(slot);
  const int shown = team.header.teamCode;
  team.header.teamCode = code;
  const std::optional<std::string> path = TeamFilePath(SlotStem(slot));
  ReportFileRepaired(path ? *path : std::string(SlotStem(slot)), "ITS TEAM CODE " + std::to_string(shown) + " NAMED ANOTHER TEAM",
                     "IT NOW HAS CODE " + std::to_string(code) + ", ITS OWN PLACE IN THE LEAGUE");
}

// True when an earlier slot's league names the same team file: the two teams would be
// saved into one file, the later over the earlier.
bool FileOfEarlierSlot(int slot, std::string_view stem) {
  for (int earlier = 0; earlier < slot; ++earlier)
    if (SameStem(SlotStem(earlier), stem)) return true;
  return false;
}

}  // namespace

TeamRecord* CachedTeam(int slot) {
  if (slot < 0 || slot >= kTeamCacheSlots || !TeamCache.filled[slot]) return nullptr;
  return TeamCache.slots[slot].get();
}

void LoadTeamCache() {
  FreeTeamCache();
  TeamCache.changed = false;
  for (int slot = 0; slot < kTeamCacheSlots; ++slot) {
    const std::string_view stem = SlotStem(slot);
    if (stem.empty()) continue;
    TeamCache.slots[slot] = std::make_unique<TeamRecord>();
    TeamCache.loaded[slot] = true;
    TeamCache.refusals[slot] =
        FileOfEarlierSlot(slot, stem) ? "ANOTHER TEAM USES ITS FILE" : ReadSlotTeam(stem, *TeamCache.slots[slot]);
    TeamCache.filled[slot] = TeamCache.refusals[slot].empty();
    if (TeamCache.filled[slot]) {
      RepairSlotCode(slot, *TeamCache.slots[slot]);
      continue;
    }
    *TeamCache.slots[slot] = TeamRecord{};
    const std::optional<std::string> path = TeamFilePath(stem);
    ReportFileOpenFailure(path ? *path : std::string(stem), TeamCache.refusals[slot]);
  }
}

std::optional<std::string> TeamFileOfSlot(int slot) {
  const std::string_view stem = SlotStem(slot);
  if (stem.empty()) return std::nullopt;
  return TeamFilePath(stem);
}

uint8_t TeamSlotOfFile(std::string_view stem) {
  if (stem.empty()) return kNoTeamSlot;
  for (int slot = 0; slot < kTeamCacheSlots; ++slot)
    if (SameStem(SlotStem(slot), stem)) return static_cast<uint8_t>(slot);
  return kNoTeamSlot;
}

TeamCacheSave SaveTeamCache() {
  if (!TeamCache.changed) return TeamCacheSave::kUnchanged;
  Ui().SetCursorShape(kBusyCursor);
  Ui().ShowNoticeBox("Please Wait", "Saving Teams", "", 0);
  bool all = true;
  for (int slot = 0; slot < kTeamCacheSlots; ++slot)
    if (const TeamRecord* team = CachedTeam(slot)) {
      const std::string_view stem = SlotStem(slot);
      all = (stem.empty() ? WriteTeamFile(*team) : WriteTeamFileAs(*team, stem)) && all;
    }
  TeamCache.loaded.fill(false);
  Ui().SetCursorShape(kArrowCursor);
  return all ? TeamCacheSave::kSaved : TeamCacheSave::kFailed;
}

void FreeTeamCache() {
  for (auto& slot : TeamCache.slots) slot.reset();
  TeamCache.loaded.fill(false);
  TeamCache.filled.fill(false);
  for (std::string& reason : TeamCache.refusals) reason.clear();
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
