/*
 * Prepares the working folder before a command touches it and words the save failures for standard
 * error.
 */
#include "tools/vexosim/saving.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "main/base/paths.h"

namespace vexo {
namespace {

// _exit runs no exit handlers and flushes no stdio buffers, so nothing is tidied up.
void ExitAsKilled() { ::_exit(9); }

void ReportTwinNames(const std::string& path) {
  std::fprintf(stderr, "vexosim: two files differ only in case: %s\n", path.c_str());
}

}  // namespace

void StartOnWorkingFolder() {
  // Set before the recovery, so that twin names met there are reported too.
  SetAmbiguousNameReport(ReportTwinNames);
  if (const std::optional<FileFailure> unfinished = RecoverWorkingFolder())
    std::fprintf(stderr, "vexosim: cannot finish the last save: %s\n", DescribeFileFailure(*unfinished).c_str());
  // Armed after the recovery, which therefore runs without the stop.
  if (const char* writes = std::getenv("VEXOSIM_STOP_SAVE_AFTER"))
    StopSaveAfterWrites({std::atoi(writes), &ExitAsKilled});
}

void ReportFailedSave(const FileFailure& failure) {
  std::fprintf(stderr, "vexosim: cannot save: %s\n", DescribeSaveFailure(failure).c_str());
}

void ReportNoGmFolder(const FileFailure& failure) {
  const std::string reason = failure.path.empty() ? "" : ": " + DescribeFileFailure(failure);
  std::fprintf(stderr, "vexosim: no \"gm_\" folder could be made%s\n", reason.c_str());
}

}  // namespace vexo
