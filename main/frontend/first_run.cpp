#include "main/frontend/first_run.h"

#include <cstring>
#include <filesystem>

#include "main/data/data_root.h"
#include "main/data/file_reports.h"
#include "main/base/paths.h"
#include "main/base/record_file.h"
#include "main/data/universe_files.h"
#include "main/frontend/session.h"

namespace vexo {
namespace {

std::string StockFolder() { return GetDataRootPath() + "v4\\teams40\\"; }

bool NamesInstalledUniverse(const SystemRecord& record) {
  std::optional<std::string> name = NameFromField(record.currentUniverse);
  return name.has_value() && UniverseFolderExists(*name);
}

// Why "system.40" is damaged, or empty. A missing file (a fresh folder) and a record
// naming no universe (the launcher's zeroed one) are no damage.
std::string SystemRecordDamage(bool read) {
  if (!read) {
    std::string reason = RefusalReason(kSystemRecordFile, {sizeof(SystemRecord), kOlderSystemRecordSize});
    return reason == "IT IS MISSING" ? "" : reason;
  }
  const char* name = CurrentSystemRecord->currentUniverse;
  if (name[0] != 0 && !NameFromField(CurrentSystemRecord->currentUniverse)) return "IT NAMES NO FIT UNIVERSE FOLDER";
  return "";
}

// A damaged record is kept aside before a fresh one is written over it, and told.
void KeepDamagedSystemRecordAside(const std::string& reason) {
  RenameFile(kSystemRecordFile, kDamagedSystemRecordFile);
  ReportFileOpenFailure(kSystemRecordFile, reason, std::string("IT IS KEPT AS ") + kDamagedSystemRecordFile);
}

}  // namespace

std::optional<std::string> FirstStockUniverse() {
  for (const std::string& name : FindFileNames(StockFolder() + "*")) {
    if (!IsValidFileName(name) || name.size() >= sizeof SystemRecord{}.currentUniverse) continue;
    if (FileExists(StockFolder() + name + "\\" + name + ".m40")) return name;
  }
  return std::nullopt;
}

void FillStartingSystemRecord(SystemRecord& record, const std::string& universe) {
  uint8_t handOver = record.handOverCode;
  std::memset(&record, 0, sizeof record);
  record.handOverCode = handOver;
  SetNameField(record.currentUniverse, universe);
  record.watchedTeam = 255;
  record.userTeam = 255;
  record.chosenTeamA = 255;
  record.chosenTeamB = 255;
  // Option defaults: designated hitter and injuries on, the sound levels of the pre-game
  // page at 80, the three animation levels in the middle, the first announcer voice.
  record.exhibitionDesignatedHitter = 1;
  record.injuriesOn = 1;
  record.gameOptions20[2] = 80;  // byte 22
  record.gameOptions20[3] = 80;  // byte 23
  record.gameOptions20[4] = 80;  // byte 24
  record.gameOptions138[0] = 80;
  record.gameOptions27[0] = 4;
  record.gameOptions27[1] = 4;
  record.gameOptions27[2] = 4;
  record.announcerVoice = 0;
}

bool InstallStockUniverse(const std::string& name) {
  if (!IsValidFileName(name)) return false;
  if (UniverseFolderExists(name)) return true;
  const std::string folder = "teams40\\" + name;
  if (!CreateFolder("teams40") || !CreateFolder(folder)) return false;
  return CopyUniverseFromDisc(name, name);
}

bool CopyWorkingSeed() {
  namespace fs = std::filesystem;
  const fs::path seed = HostPath(GetDataRootPath() + "working-seed");
  std::error_code error;
  if (!fs::is_directory(seed, error)) return true;
  bool ok = true;
  for (const auto& entry : fs::recursive_directory_iterator(seed, error)) {
    if (!entry.is_regular_file(error)) continue;
    fs::path relative = fs::relative(entry.path(), seed, error);
    if (error) return false;
    // The working folder's own entries are found without regard to case.
    std::string windowsPath;
    for (const fs::path& part : relative) {
      if (!windowsPath.empty()) windowsPath += '\\';
      windowsPath += part.string();
    }
    if (FileExists(windowsPath)) continue;
    std::string parents;
    for (auto part = relative.begin(); std::next(part) != relative.end(); ++part) {
      parents += (parents.empty() ? "" : "\\") + part->string();
      ok &= CreateFolder(parents);
    }
    std::optional<std::vector<uint8_t>> bytes = ReadWholeFile(entry.path().string());
    ok &= bytes.has_value() && WriteRecordFile(windowsPath, bytes->data(), bytes->size());
  }
  return ok && !error;
}

void ReadSystemRecordOrStartFresh() {
  bool read = ReadSystemRecord();
  if (const std::string damage = SystemRecordDamage(read); !damage.empty()) {
    KeepDamagedSystemRecordAside(damage);
    read = false;
    *CurrentSystemRecord = SystemRecord{};
  }
  if (!read || !NamesInstalledUniverse(*CurrentSystemRecord)) {
    if (!read) CurrentSystemRecord->handOverCode = kHandOverFreshStart;
    if (std::optional<std::string> stock = FirstStockUniverse(); stock && InstallStockUniverse(*stock)) {
      FillStartingSystemRecord(*CurrentSystemRecord, *stock);
    }
  }
  CopyWorkingSeed();
}

}  // namespace vexo
