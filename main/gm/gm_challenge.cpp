#include "main/gm/gm_challenge.h"

#include <cstdint>
#include <optional>
#include <vector>

#include "main/base/le.h"
#include "main/base/paths.h"
#include "main/base/record_file.h"
#include "main/base/save_transaction.h"
#include "main/data/data_root.h"
#include "main/data/league.h"
#include "main/data/minors.h"
#include "main/data/player_generation.h"
#include "main/data/system.h"
#include "main/data/universe_files.h"
#include "main/data/universe_save.h"
#include "main/gm/general_managers.h"
#include "main/season/season_reset.h"

namespace vexo {

namespace {

constexpr std::size_t kRecordsSetSize = 2444;

// The universe flags of a general-manager season about to start: no games per team yet,
// the challenge on, the minors not refreshed, the first manager year this year.
void MarkGmChallengeUniverse() {
  CurrentUniverse->gamesPerTeam = 0;
  CurrentUniverse->generalManagerMode = 1;
  CurrentUniverse->minorsRefreshed = 0;
  CurrentUniverse->firstManagerYear.set(CurrentUniverse->year.get());
}

// The loaded universe copied into the new folder and loaded from there with the marks of
// the challenge, inside the open save. False with the failure (no path: the folder could
// not be made).
bool CopyIntoGmFolder(const std::string& old, const std::string& name, FileFailure& failure) {
  SaveTransaction copy;
  if (!CreateFolderInSave("teams40\\" + name)) return false;
  FreeUniverse();
  const bool copied = CopyUniverseOnDisk(old, name) && RenameUniverseFile(old, name);
  SetNameField(CurrentSystemRecord->currentUniverse, name);
  if (copied && LoadCopiedUniverse()) {
    const std::string title = "gm " + FieldString(CurrentUniverse->universeTitle);
    SetNameField(CurrentUniverse->universeTitle, title.substr(0, 14));
    SetNameField(CurrentUniverse->universeFolder, name);
    MarkGmChallengeUniverse();
  }
  if (copied && SaveLoadedUniverse({.teams = false, .systemRecord = false}, failure) && copy.Commit()) return true;
  failure = copy.failure();
  return false;
}

// The lists of user- and computer-managed teams, and the first `users` computer-managed
// teams handed to managers of the user's.
void HandTeamsToUsers(int users) {
  ListUserManagedTeams();
  const int computers = ListComputerManagedTeams();
  for (int k = 0; k < users && k < computers; ++k) AssignUserGeneralManager(k, k);
}

// The universe that was loaded before a copy that did not happen, loaded again.
void LoadUniverseAgain(const std::string& old) {
  SetNameField(CurrentSystemRecord->currentUniverse, old);
  LoadUniverse();
}

// Opens the save of the challenge and, unless the loaded universe lives in a "gm_" folder
// already, copies it into the first free one in that save; the universe is saved first,
// as a save of its own, since the copy is made from the files on disk. kReady with the
// save open, or why not.
GmUniverseStart OpenCopy(std::optional<SaveTransaction>& save) {
  const std::string old = FieldString(CurrentSystemRecord->currentUniverse);
  if (HasGmPrefix(old)) {
    save.emplace();
    return {GmUniverse::kReady};
  }
  const std::optional<std::string> name = FindFreeGmFolderName();
  if (!name) return {GmUniverse::kNoFolder};
  GmUniverseStart start{GmUniverse::kNotSaved};
  if (!SaveLoadedUniverse({.teams = false, .systemRecord = false}, start.failure)) return start;
  save.emplace();
  if (!CopyIntoGmFolder(old, *name, start.failure)) {
    if (start.failure.path.empty()) return {GmUniverse::kNoFolder, false, RecordsCopy::kCopied, save->failure()};
    LoadUniverseAgain(old);
    return start;
  }
  LoadUniverse();
  return {GmUniverse::kReady, true, CopyRecordsToUniverse(*name)};
}

// Unless a write of it failed already, the loaded universe selected in "system.40" and the
// open save committed; after a failure the universe copied from is loaded again.
GmUniverseStart SelectAndCommit(SaveTransaction& save, GmUniverseStart start, const std::string& old,
                                bool written) {
  if (written && WriteSystemRecordFile() && save.Commit()) return start;
  start.result = GmUniverse::kNotSaved;
  start.failure = save.failure();
  if (start.copied) LoadUniverseAgain(old);
  return start;
}

}  // namespace

std::optional<std::string> FindFreeGmFolderName() {
  for (int n = 0; n <= 255; ++n) {
    std::string name = "gm_" + std::to_string(n);
    if (!UniverseFolderExists(name)) return name;
  }
  return std::nullopt;
}

RecordsCopy CopyRecordsToUniverse(std::string_view universe) {
  std::optional<std::vector<uint8_t>> records = ReadFileOfSize("records.set", {kRecordsSetSize});
  if (!records) return RecordsCopy::kUnreadable;
  std::string target = "teams40\\" + std::string(universe) + "\\records.use";
  if (!IsValidFileName(universe) || !WriteRecordFileAtNextSave(target, records->data(), records->size()))
    return RecordsCopy::kUnwritable;
  return RecordsCopy::kCopied;
}

GmUniverseStart MakeGmChallengeUniverse() {
  const std::string old = FieldString(CurrentSystemRecord->currentUniverse);
  std::optional<SaveTransaction> save;
  const GmUniverseStart start = OpenCopy(save);
  if (start.result != GmUniverse::kReady || !start.copied) return start;
  return SelectAndCommit(*save, start, old, true);
}

GmUniverseStart BeginGmChallenge(int users) {
  const std::string old = FieldString(CurrentSystemRecord->currentUniverse);
  std::optional<SaveTransaction> save;
  const GmUniverseStart start = OpenCopy(save);
  if (start.result != GmUniverse::kReady) return start;
  ResetAllGeneralManagers();
  ResetSeason();
  CreateBlankMinorsFile();
  RederiveAllPlayers();
  MarkGmChallengeUniverse();
  HandTeamsToUsers(users);
  FileFailure failure;
  const bool written = SaveLoadedUniverse({.teams = true, .systemRecord = false}, failure);
  return SelectAndCommit(*save, start, old, written);
}

}  // namespace vexo
