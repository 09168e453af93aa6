// A working folder on the build's data root with a recording user interface, and the
// loading of a universe folder as the game loads it.
#pragma once

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "main/data/team_cache.h"
#include "main/data/ui_services.h"
#include "main/data/universe_files.h"
#include "tools/data_root_fixture.h"

namespace vexo::testing {

class AdminFixture : public ::testing::Test {
 protected:
  DataRootWorkingFolder folder_;
  RecordingUiServices ui_;
  ScopedUiServices installed_{ui_};

  void SetUp() override { ReadSystemRecord(); }
  void TearDown() override {
    FreeTeamCache();
    FreeUniverse();
    delete CurrentSystemRecord;
    CurrentSystemRecord = nullptr;
  }

  // Names the folder in the system record and loads its universe and teams.
  static bool Load(const std::string& universe) {
    std::snprintf(CurrentSystemRecord->currentUniverse, sizeof CurrentSystemRecord->currentUniverse, "%s",
                  universe.c_str());
    FreeTeamCache();
    if (!LoadUniverse()) return false;
    LoadTeamCache();
    return true;
  }

  // Every file of a folder with its bytes.
  static std::map<std::string, std::vector<unsigned char>> FolderBytes(const fs::path& path) {
    std::map<std::string, std::vector<unsigned char>> files;
    for (const auto& entry : fs::directory_iterator(path))
      if (entry.is_regular_file()) files[entry.path().filename().string()] = ReadBytes(entry.path());
    return files;
  }

  bool Noticed(const std::string& line) const {
    for (const auto& call : ui_.calls)
      for (const auto& text : call.lines)
        if (text == line) return true;
    return false;
  }
};

}  // namespace vexo::testing
