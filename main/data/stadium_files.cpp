/*
 * Fills a shared table of stadium records from configuration files, reusing allocated slots on a
 * reload and releasing them on request.
 */
#include "main/data/stadium_files.h"

#include <string>

#include "main/data/data_root.h"
#include "main/base/paths.h"
#include "main/base/record_file.h"

namespace vexo {

StadiumTable LoadedStadiums;

bool ReadStadiumConfig(std::string_view stem, StadiumRecord& destination) {
  if (!IsValidFileName(stem)) return false;
  std::string path = "sdms40\\" + std::string(stem) + ".cfg";
  // The path relative to the working directory wins; the data root is tried only when that read
  // fails.
  return ReadRecordFile(path, destination) || ReadRecordFile(GetDataRootPath() + path, destination);
}

int LoadStadiumConfigs() {
  int read = 0;
  for (int i = 0; i < kStadiumTableSlots; ++i) {
    std::unique_ptr<StadiumRecord>& slot = LoadedStadiums[i];
    if (i >= kStadiumCount) {
      slot.reset();
      continue;
    }
    if (!slot) slot = std::make_unique<StadiumRecord>();
    *slot = StadiumRecord{};
    // A failed read leaves the slot allocated but uncounted.
    if (ReadStadiumConfig(kStadiumStems[i], *slot)) ++read;
  }
  return read;
}

void FreeStadiumConfigs() {
  for (auto& slot : LoadedStadiums) slot.reset();
}

}  // namespace vexo
