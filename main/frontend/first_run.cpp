#include "main/frontend/first_run.h"

#include "main/data/file_reports.h"
#include "main/base/paths.h"
#include "main/base/record_file.h"
#include "main/data/universe_files.h"
#include "main/data/working_folder.h"
#include "main/frontend/session.h"

namespace vexo {
namespace {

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
