// The data root the build generated, the generator program, and a fresh working folder
// that takes its data root from the build's.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "data/temp_folder.h"
#include "main/base/paths.h"
#include "main/data/team_cache.h"
#include "main/data/universe_files.h"
#include "support/files.h"
#include "support/scoped_environment.h"

namespace vexo::testing {

namespace fs = std::filesystem;

inline fs::path BuildDataRoot() { return fs::path(VEXO_BUILD_DIR) / "dataroot"; }
inline fs::path MkdatarootProgram() { return fs::path(VEXO_BUILD_DIR) / "tools" / "mkdataroot" / "mkdataroot"; }

// Runs mkdataroot with the arguments; its exit code, or -1 when it did not exit.
inline int RunMkdataroot(const std::string& arguments) {
  const std::string command = "'" + MkdatarootProgram().string() + "' " + arguments + " >/dev/null 2>&1";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A fresh working folder whose data root is the build's, for the life of the object.
class DataRootWorkingFolder : public TempWorkingFolder {
 private:
  ScopedEnvironmentVariable root_{"VEXO4_DATA_ROOT", BuildDataRoot().string()};
};

// The stock universe copied from the build's data root into the working folder and
// loaded as the game loads it (LoadUniverse, LoadTeamCache); freed at the end.
class LoadedStockUniverse {
 public:
  // True when the universe and its teams were copied and loaded.
  bool Load() {
    ReadSystemRecord();
    std::snprintf(CurrentSystemRecord->currentUniverse, sizeof CurrentSystemRecord->currentUniverse, "CLASSIC");
    if (!CreateFolder("teams40") || !CreateFolder("teams40\\CLASSIC") || !CopyUniverseFromDisc("CLASSIC", "CLASSIC") ||
        !LoadUniverse())
      return false;
    LoadTeamCache();
    return true;
  }
  ~LoadedStockUniverse() {
    FreeTeamCache();
    FreeUniverse();
    delete CurrentSystemRecord;
    CurrentSystemRecord = nullptr;
  }
};

}  // namespace vexo::testing
