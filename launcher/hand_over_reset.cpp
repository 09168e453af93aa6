#include "launcher/hand_over_reset.h"

#include <cstdint>
#include <optional>
#include <vector>

#include "main/base/record_file.h"
#include "main/base/save_transaction.h"
#include "main/data/system.h"
#include "main/data/universe_files.h"

namespace vexo {
namespace {

constexpr const char* kSystemFile = "system.40";

// True when the file is there in a size main does not take: it is not ours to
// overwrite with zeros.
bool HoldsForeignSize() {
  std::optional<std::vector<uint8_t>> bytes = ReadWholeFile(kSystemFile);
  return bytes && bytes->size() != sizeof(SystemRecord) && bytes->size() != kOlderSystemRecordSize;
}

}  // namespace

std::optional<FileFailure> ResetHandOverCode() {
  // A save that a kill stopped is carried out first, so that the reset lands on the
  // record the save wrote.
  std::optional<FileFailure> unfinished = RecoverWorkingFolder();
  if (HoldsForeignSize()) return unfinished;
  ReadSystemRecord();  // leaves an all-zero record when there is none to read
  CurrentSystemRecord->handOverCode = kHandOverFreshStart;
  WriteSystemRecord();
  return unfinished;
}

}  // namespace vexo
