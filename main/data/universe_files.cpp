#include "main/data/universe_files.h"

#include <algorithm>
#include <cerrno>
#include <cctype>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "main/data/data_root.h"
#include "main/data/draft_hooks.h"
#include "main/data/file_reports.h"
#include "main/base/paths.h"
#include "main/base/record_file.h"
#include "main/base/save_transaction.h"

namespace vexo {

SystemRecord* CurrentSystemRecord = nullptr;
UniverseRecord* CurrentUniverse = nullptr;
LeagueRecord* FirstLeague = nullptr;
LeagueRecord* SecondLeague = nullptr;
FranchiseBlock* CurrentFranchise = nullptr;

namespace {

constexpr const char* kSystemFile = "system.40";
constexpr std::size_t kOlderNameWidth = 9;
constexpr std::size_t kNameWidth = 15;

// True once the universe in memory was read from its file; SaveUniverse writes only then.
bool universeFileRead = false;
// False when a franchise file stands there that could not be read: it is never written
// over with the defaults that took its place.
bool franchiseWritable = true;

// Puts a file of the current or the older form into the record. The older form's
// 9-byte name goes to offset 0 and the rest of it to offset 15; bytes 9..14 keep what
// the record held.
void TakeRecordBytes(const std::vector<uint8_t>& bytes, void* record, std::size_t recordSize) {
  auto* dest = static_cast<uint8_t*>(record);
  if (bytes.size() == recordSize) {
    std::copy(bytes.begin(), bytes.end(), dest);
    return;
  }
  std::copy_n(bytes.begin(), kOlderNameWidth, dest);
  std::copy(bytes.begin() + kOlderNameWidth, bytes.end(), dest + kNameWidth);
}

template <typename Record>
bool ReadCurrentOrOlderForm(std::string_view path, Record& record, std::size_t olderSize) {
  std::optional<std::vector<uint8_t>> bytes = ReadFileOfSize(path, {sizeof(Record), olderSize});
  if (!bytes) return false;
  TakeRecordBytes(*bytes, &record, sizeof(Record));
  return true;
}

std::string UniverseFolderPath(std::string_view folder) { return "teams40\\" + std::string(folder) + "\\"; }

std::string UniverseFilePath(std::string_view folder, const char* extension) {
  return UniverseFolderPath(folder) + std::string(folder) + extension;
}

std::optional<std::string> SystemUniverseName() {
  if (!CurrentSystemRecord) return std::nullopt;
  return NameFromField(CurrentSystemRecord->currentUniverse);
}

void PointAtLeagues() {
  FirstLeague = &CurrentUniverse->firstLeague;
  SecondLeague = &CurrentUniverse->secondLeague;
}

void ReplaceUniverseRecord() {
  delete CurrentUniverse;
  CurrentUniverse = new UniverseRecord{};
  PointAtLeagues();
  universeFileRead = false;
}

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

// The universe file of the named folder, refused (and reported) when it cannot be read
// or names another folder: its teams and files would then be looked for elsewhere. A
// copy just made into the folder takes the folder's name instead.
bool ReadUniverseFile(const std::string& name, bool adoptFolder) {
  const std::string path = UniverseFilePath(name, ".m40");
  if (!ReadCurrentOrOlderForm(path, *CurrentUniverse, kOlderUniverseRecordSize)) {
    ReportFileOpenFailure(path, RefusalReason(path, {sizeof(UniverseRecord), kOlderUniverseRecordSize}));
    return false;
  }
  if (adoptFolder) {
    std::memset(CurrentUniverse->universeFolder, 0, sizeof CurrentUniverse->universeFolder);
    std::memcpy(CurrentUniverse->universeFolder, name.data(), name.size());
  }
  std::optional<std::string> folder = NameFromField(CurrentUniverse->universeFolder);
  if (!folder || !SameNameIgnoringCase(*folder, name)) {
    ReportFileOpenFailure(path, "IT NAMES ANOTHER UNIVERSE FOLDER");
    return false;
  }
  return true;
}

// A missing franchise file leaves the block zero. One that stands there but cannot be
// read is never written over; a general-manager universe cannot go on without it.
bool ReadFranchiseFile(const std::string& name) {
  const std::string path = UniverseFilePath(name, ".c40");
  if (ReadRecordFile(path, *CurrentFranchise)) return true;
  const std::string reason = RefusalReason(path, {sizeof(FranchiseBlock)});
  if (reason == "IT IS MISSING") return true;
  franchiseWritable = false;
  const bool needed = CurrentUniverse->generalManagerMode != 0;
  ReportFileOpenFailure(path, reason, needed ? "THE UNIVERSE IS NOT USED" : "IT IS LEFT AS IT IS");
  return !needed;
}

bool FirstOfferNamesNoTeams(const FranchiseBlock& franchise) {
  return franchise.tradeOffers[0].offeringTeam.get() == 0 && franchise.tradeOffers[0].receivingTeam.get() == 0;
}

bool FreeAgentPoolStartsEmpty(const FranchiseBlock& franchise) {
  return reinterpret_cast<const uint8_t*>(&franchise.freeAgentPool)[0] == 0;
}

bool CopyFolderFiles(const std::string& sourceFolder, const std::string& destinationFolder) {
  if (!FolderExists(sourceFolder) || !FolderExists(destinationFolder)) return false;
  bool all = true;
  for (const std::string& name : FindFileNames(sourceFolder + "*.*")) {
    if (name.find('\\') != std::string::npos) continue;
    if (!FileExists(sourceFolder + name)) continue;  // folders and the like
    errno = 0;
    std::optional<std::vector<uint8_t>> bytes = ReadWholeFile(sourceFolder + name);
    // A copy made inside a save fails it when a file is missing from the copy.
    if (!bytes) FailOpenSave(sourceFolder + name, errno != 0 ? errno : EINVAL);
    all = bytes && WriteRecordFile(destinationFolder + name, bytes->data(), bytes->size()) && all;
  }
  return all;
}

}  // namespace

bool ReadSystemRecord() {
  delete CurrentSystemRecord;
  CurrentSystemRecord = new SystemRecord{};
  return ReadCurrentOrOlderForm(kSystemFile, *CurrentSystemRecord, kOlderSystemRecordSize);
}

bool WriteSystemRecordFile() { return CurrentSystemRecord && WriteRecordFile(kSystemFile, *CurrentSystemRecord); }

bool WriteSystemRecord() {
  bool written = WriteSystemRecordFile();
  delete CurrentSystemRecord;
  CurrentSystemRecord = nullptr;
  return written;
}

namespace {

bool LoadUniverseFromFolder(bool adoptFolder) {
  FreeUniverse();
  ReplaceUniverseRecord();
  CurrentFranchise = new FranchiseBlock{};
  if (std::optional<std::string> name = SystemUniverseName()) {
    universeFileRead = ReadUniverseFile(*name, adoptFolder) && ReadFranchiseFile(*name);
    if (!universeFileRead) *CurrentUniverse = UniverseRecord{};
  }
  if (FirstOfferNamesNoTeams(*CurrentFranchise)) ClearTradeOffers(*CurrentFranchise);
  if (FreeAgentPoolStartsEmpty(*CurrentFranchise)) ClearFreeAgentPool(*CurrentFranchise);
  if (!CurrentSystemRecord || CurrentSystemRecord->handOverCode != kHandOverDraft) DeriveDraftDefaults();
  return universeFileRead;
}

}  // namespace

bool LoadUniverse() { return LoadUniverseFromFolder(false); }

bool LoadCopiedUniverse() { return LoadUniverseFromFolder(true); }

bool LoadUniverseFromDisc() {
  ReplaceUniverseRecord();
  std::optional<std::string> name = SystemUniverseName();
  if (!name) return false;
  universeFileRead = ReadRecordFile(GetDataRootPath() + "v4\\" + UniverseFilePath(*name, ".m40"), *CurrentUniverse);
  return universeFileRead;
}

bool SaveUniverse() {
  const bool saved = CurrentUniverse && universeFileRead && SystemUniverseName() && WriteUniverseFiles();
  FreeUniverse();
  return saved;
}

bool WriteUniverseFiles() {
  std::optional<std::string> name = SystemUniverseName();
  if (!CurrentUniverse || !universeFileRead || !name) return true;
  // The two files change together (inside a larger save, with it).
  SaveTransaction save;
  if (!WriteRecordFile(UniverseFilePath(*name, ".m40"), *CurrentUniverse)) return false;
  // A franchise file that was refused at load is never written over.
  const bool franchise = !franchiseWritable ||
                         (CurrentFranchise && WriteRecordFile(UniverseFilePath(*name, ".c40"), *CurrentFranchise));
  return franchise && save.Commit();
}

void FreeUniverse() {
  delete CurrentUniverse;
  delete CurrentFranchise;
  CurrentUniverse = nullptr;
  FirstLeague = nullptr;
  SecondLeague = nullptr;
  CurrentFranchise = nullptr;
  universeFileRead = false;
  franchiseWritable = true;
}

bool UniverseFileWasRead() { return CurrentUniverse && universeFileRead; }

bool ReadUniverseFileAt(std::string_view path, UniverseRecord& record) {
  return ReadCurrentOrOlderForm(path, record, kOlderUniverseRecordSize);
}

bool WriteUniverseRecord(const UniverseRecord& universe) {
  std::optional<std::string> name = NameFromField(universe.universeFolder);
  return name && WriteRecordFile(UniverseFilePath(*name, ".m40"), universe);
}

bool RenameUniverseFile(std::string_view oldName, std::string_view folder) {
  if (!IsValidFileName(oldName) || !IsValidFileName(folder)) return false;
  const std::string old = UniverseFolderPath(folder) + std::string(oldName) + ".m40";
  if (EqualIgnoringCase(oldName, folder)) return FileExists(old);
  // Written anew and deleted rather than renamed, so that inside a save it changes with
  // the save's other files.
  std::optional<std::vector<uint8_t>> bytes = ReadWholeFile(old);
  return bytes && WriteRecordFile(UniverseFilePath(folder, ".m40"), bytes->data(), bytes->size()) && DeleteFile(old);
}

bool UniverseFolderExists(std::string_view name) {
  return IsValidFileName(name) && FolderExists(UniverseFolderPath(name));
}

std::optional<std::string> FindNextUniverseFolderName(int lastNumber) {
  for (int n = 0; n <= lastNumber; ++n) {
    std::string name = std::to_string(n);
    if (!UniverseFolderExists(name)) return name;
  }
  return std::nullopt;
}

std::optional<std::string> MakeNextUniverseFolder(int lastNumber) {
  std::optional<std::string> name = FindNextUniverseFolderName(lastNumber);
  if (!name || !CreateFolder("teams40") || !CreateFolderInSave("teams40\\" + *name)) return std::nullopt;
  return name;
}

bool CopyUniverseFromDisc(std::string_view source, std::string_view destination) {
  if (!IsValidFileName(source) || !IsValidFileName(destination)) return false;
  return CopyFolderFiles(GetDataRootPath() + "v4\\" + UniverseFolderPath(source), UniverseFolderPath(destination));
}

bool CopyUniverseOnDisk(std::string_view source, std::string_view destination) {
  if (!IsValidFileName(source) || !IsValidFileName(destination)) return false;
  return CopyFolderFiles(UniverseFolderPath(source), UniverseFolderPath(destination));
}

}  // namespace vexo
