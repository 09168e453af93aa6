/*
 * Makes a universe folder the current one in system.40, after loading its universe once to prove
 * that it can be read.
 */
#include "tools/vexosim/select_command.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "main/base/paths.h"
#include "main/data/universe_files.h"

namespace vexo {

int RunSelectCommand(const char* folder) {
  const std::string name = folder;
  if (!IsValidFileName(name) || !UniverseFolderExists(name)) {
    std::fprintf(stderr, "vexosim: no universe folder teams40/%s\n", folder);
    return 1;
  }
  ReadSystemRecord();
  // Clearing the whole field leaves no tail of a longer former name.
  std::memset(CurrentSystemRecord->currentUniverse, 0, sizeof CurrentSystemRecord->currentUniverse);
  std::memcpy(CurrentSystemRecord->currentUniverse, name.data(), name.size());
  const bool readable = LoadUniverse();
  FreeUniverse();
  if (!readable) {
    // The changed record is dropped unwritten, so system.40 keeps naming the former universe.
    delete CurrentSystemRecord;
    CurrentSystemRecord = nullptr;
    std::fprintf(stderr, "vexosim: the universe file of teams40/%s cannot be read\n", folder);
    return 1;
  }
  if (!WriteSystemRecord()) {
    std::fputs("vexosim: cannot write system.40\n", stderr);
    return 1;
  }
  return 0;
}

}  // namespace vexo
