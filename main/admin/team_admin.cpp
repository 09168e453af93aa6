/*
 * Edits which teams the loaded universe holds, and keeps a backup folder so that the edits can be
 * undone. Adding copies a source team under a fresh stem into a free stem entry; removing deletes
 * the file and clears what refers to it in the cache, the stem table and both leagues.
 * TeamAdministration wraps this in a session: Open makes the backup, Remove and Restore work
 * between, and Close does the follow-up work and erases the backup. The functions share the global
 * universe, league and cache state, so memory and disk must be brought into step around each
 * change.
 */
#include "main/admin/team_admin.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "main/admin/alignment.h"
#include "main/admin/universe_selection.h"
#include "main/base/paths.h"
#include "main/base/record_file.h"
#include "main/base/save_transaction.h"
#include "main/data/data_root.h"
#include "main/data/team_cache.h"
#include "main/data/team_files.h"
#include "main/data/universe_files.h"
#include "main/season/season_reset.h"

namespace vexo {
namespace {

// An entry moves down one place per pass, and within a block of ten it has at most nine places to
// go, so this is more than enough.
constexpr int kCompactPasses = 30;

std::string SourceFolderPath(std::string_view folder, uint8_t source) {
  const std::string root = source == kDiscSource ? GetDataRootPath() + "v4\\teams40\\" : std::string("teams40\\");
  return root + std::string(folder) + "\\";
}

// An empty result stands for both no loaded universe and an unfit folder name; callers must test
// for it before building a path.
std::string LoadedFolder() {
  return CurrentUniverse ? NameFromField(CurrentUniverse->universeFolder).value_or("") : std::string();
}

template <std::size_t N>
void MoveEntry(char (&entries)[kTeamsPerLeague][N], int to, int from) {
  // The whole field is copied and its source zeroed, which moves the gap from one entry to the
  // next.
  std::memcpy(entries[to], entries[from], N);
  std::memset(entries[from], 0, N);
}

void ClearLeagueEntry(LeagueRecord& league, int t) {
  std::memset(league.teamNames[t], 0, sizeof league.teamNames[t]);
  std::memset(league.teamAbbreviations[t], 0, sizeof league.teamAbbreviations[t]);
  std::memset(league.teamLeagueShortNames[t], 0, sizeof league.teamLeagueShortNames[t]);
  std::memset(league.teamFileStems[t], 0, sizeof league.teamFileStems[t]);
}

// The first name of "xxxxxxxx", "xxxx0", "xxxx1", ... that no folder under "teams40\" uses.
std::optional<std::string> FreeBackupName() {
  if (!UniverseFolderExists("xxxxxxxx")) return std::string("xxxxxxxx");
  // The last name tried is "xxxx9999", which has eight characters. With all of them in use there
  // is no backup name and Open fails.
  for (int n = 0; n < 10000; ++n) {
    std::string name = "xxxx" + std::to_string(n);
    if (!UniverseFolderExists(name)) return name;
  }
  return std::nullopt;
}

// The backup's files over the universe folder's and the files it did not have deleted,
// as one save. The folder is never erased first: a copy that fails or is stopped leaves
// it wholly as it was, and the backup stays whole either way.
bool PutFolderBack(const std::string& backup, const std::string& universe) {
  const std::string folder = "teams40\\" + universe + "\\";
  // The names are compared without regard to case, so a file whose name differs just in case is
  // overwritten by the copy and not deleted first.
  const std::vector<std::string> kept = FindFileNames("teams40\\" + backup + "\\*.*");
  SaveTransaction restore;
  for (const std::string& name : FindFileNames(folder + "*.*")) {
    const bool inBackup = std::any_of(kept.begin(), kept.end(), [&](const std::string& k) { return EqualIgnoringCase(k, name); });
    if (!inBackup && FileExists(folder + name)) DeleteFile(folder + name);
  }
  // Commit is reached only when the copy succeeded; otherwise the transaction ends uncommitted.
  return CopyUniverseOnDisk(backup, universe) && restore.Commit();
}

}  // namespace

std::vector<UniverseTeamEntry> ListUniverseTeamFiles() {
  std::vector<UniverseTeamEntry> list;
  if (!CurrentUniverse) return list;
  auto team = std::make_unique<TeamRecord>();
  for (int k = 0; k < kUniverseTeamStems; ++k) {
    const std::string stem = FieldString(CurrentUniverse->teamStems[k]);
    if (stem.empty()) continue;
    if (!ReadTeamFile(stem, *team)) continue;
    // The table index is kept because skipped entries make the list position differ from it: with
    // entry 0 empty, the first team listed has index 1.
    list.push_back({FieldString(team->header.teamName), stem, static_cast<uint8_t>(k)});
  }
  return list;
}

int FindFreeStemEntry() {
  const std::string folder = LoadedFolder();
  if (folder.empty()) return -1;
  for (int k = 0; k < kUniverseTeamStems; ++k) {
    std::optional<std::string> stem = NameFromField(CurrentUniverse->teamStems[k]);
    // A name without a file counts as free too, so a prepared stem may be replaced by a new
    // team's.
    if (!stem || !FileExists("teams40\\" + folder + "\\" + *stem + ".t40")) return k;
  }
  return -1;
}

std::optional<SourceUniverseTeams> ListSourceUniverseTeams(std::string_view folder, uint8_t source) {
  if (!IsValidFileName(folder)) return std::nullopt;
  const std::string path = SourceFolderPath(folder, source);
  auto universe = std::make_unique<UniverseRecord>();
  if (!ReadRecordFile(path + std::string(folder) + ".m40", *universe)) return std::nullopt;
  SourceUniverseTeams list{std::string(folder), source, FieldString(universe->universeTitle), {}};
  auto team = std::make_unique<TeamRecord>();
  for (const std::string& file : FindFileNames(path + "*.t40")) {
    if (list.teams.size() == kUniverseTeamStems) break;
    if (!ReadRecordFile(path + file, *team)) continue;
    list.teams.push_back({FieldString(team->header.teamName), FieldString(team->header.fileStem), 255});
  }
  return list;
}

bool AddTeamFileToUniverse(const SourceUniverseTeams& source, std::string_view stem) {
  if (!CurrentUniverse || !IsValidFileName(stem)) return false;
  const int free = FindFreeStemEntry();
  if (free < 0) return false;
  char(&entry)[9] = CurrentUniverse->teamStems[free];
  auto team = std::make_unique<TeamRecord>();
  // Reading comes before the stem table is touched, so an unreadable source leaves the universe
  // unchanged.
  if (!ReadRecordFile(SourceFolderPath(source.folder, source.source) + std::string(stem) + ".t40", *team)) return false;
  const std::string fresh = FindFreeTeamFileStem(*CurrentUniverse);
  // The field is zeroed first because the copy brings no terminator, and the tail of a longer old
  // name would otherwise remain.
  std::memset(entry, 0, sizeof entry);
  std::memcpy(entry, fresh.data(), fresh.size());
  std::memset(team->header.fileStem, 0, sizeof team->header.fileStem);
  std::memcpy(team->header.fileStem, fresh.data(), fresh.size());
  team->header.teamCode = kNoTeamCode;
  return StoreTeamInCache(*team);
}

// The stem and league entries are cleared even when the file could not be read or deleted; the
// result tells only about the file.
bool RemoveTeamFromUniverse(std::string_view stem) {
  if (!CurrentUniverse || !IsValidFileName(stem) || LoadedFolder().empty()) return false;
  bool removed = false;
  auto team = std::make_unique<TeamRecord>();
  const std::string path = "teams40\\" + LoadedFolder() + "\\" + std::string(stem) + ".t40";
  if (ReadRecordFile(path, *team)) {
    // The file's own team code leads to its cache slot. A team outside the leagues has no slot to
    // free, so the code is tested before the slot is used.
    const uint8_t slot = TeamSlotFromCode(*team);
    if (team->header.teamCode != kNoTeamCode && slot < kTeamCacheSlots) {
      TeamCache.slots[slot].reset();
      TeamCache.loaded[slot] = false;
      TeamCache.filled[slot] = false;
    }
    removed = DeleteFile(path);
  }
  for (auto& entry : CurrentUniverse->teamStems)
    if (EqualIgnoringCase(FieldString(entry), stem)) std::memset(entry, 0, sizeof entry);
  for (LeagueRecord* league : {FirstLeague, SecondLeague}) {
    for (int t = 0; t < kTeamsPerLeague; ++t)
      if (EqualIgnoringCase(FieldString(league->teamFileStems[t]), stem)) ClearLeagueEntry(*league, t);
    CompactLeagueEntries(*league);
  }
  // Saving must come first, since the reload replaces the edited tables with what is on disk.
  SaveUniverse();
  LoadUniverse();
  return removed;
}

void CompactLeagueEntries(LeagueRecord& league) {
  for (int pass = 0; pass < kCompactPasses; ++pass) {
    for (int a = 0; a < kTeamsPerLeague - 1; ++a) {
      // The last entry of each ten is skipped so that a gap there does not pull in the next
      // division's first team. Elsewhere a gap takes its right neighbour, even an empty one: A,
      // gap, gap, D becomes A, gap, D after one pass and A, D after two.
      if (a % 10 == 9 || league.teamFileStems[a][0] != 0) continue;
      MoveEntry(league.teamFileStems, a, a + 1);
      MoveEntry(league.teamAbbreviations, a, a + 1);
      MoveEntry(league.teamNames, a, a + 1);
      MoveEntry(league.teamLeagueShortNames, a, a + 1);
    }
  }
}

bool TeamAdministration::Open() {
  teamRemoved_ = false;
  // The save makes the folder hold the current state before it is copied; without it the backup
  // would miss changes still in memory.
  if (!SaveUniverse() || !LoadUniverse()) return false;
  universe_ = LoadedFolder();
  if (universe_.empty()) return false;
  std::optional<std::string> backup = FreeBackupName();
  // Only this run of the screen uses the backup: a kill leaves it for the next start to remove.
  if (!backup || !CreateScratchFolder("teams40\\" + *backup)) return false;
  backup_ = *backup;
  if (CopyUniverseOnDisk(universe_, backup_)) return true;
  // A partial copy is erased and its name cleared, so that Restore refuses to put it back.
  EraseUniverseFolder(backup_);
  backup_.clear();
  return false;
}

bool TeamAdministration::Remove(std::string_view stem) {
  const bool removed = RemoveTeamFromUniverse(stem);
  teamRemoved_ = teamRemoved_ || removed;
  return removed;
}

bool TeamAdministration::Restore() {
  if (backup_.empty()) return false;
  const bool copied = PutFolderBack(backup_, universe_);
  // Universe and team cache are reloaded even when putting the files back failed, so memory
  // follows whatever the folder holds. The universe is loaded before the teams.
  FreeUniverse();
  const bool loaded = LoadUniverse();
  FreeTeamCache();
  LoadTeamCache();
  return copied && loaded;
}

void TeamAdministration::Close() {
  if (teamRemoved_) {
    RenumberLeaguesFromCache();
    TeamCache.changed = true;
    ResetSeason();
  }
  // The backup goes last, after the follow-up work. With the name and flag cleared, a second Close
  // does nothing.
  if (!backup_.empty()) EraseUniverseFolder(backup_);
  backup_.clear();
  teamRemoved_ = false;
}

}  // namespace vexo
