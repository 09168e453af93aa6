#include "main/frontend/first_run.h"

#include <cstring>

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
