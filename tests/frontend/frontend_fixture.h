// Fixtures of the front-end tests: a fresh working folder, a small data root written by
// the test, and the generated data root's stock universe loaded as main loads it.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "data/temp_folder.h"
#include "main/data/team_cache.h"
#include "main/data/ui_services.h"
#include "main/data/universe_files.h"
#include "main/frontend/session.h"
#include "support/scoped_environment.h"

namespace vexo::testing {

inline std::filesystem::path GeneratedDataRoot() { return std::filesystem::path(VEXO_BUILD_DIR) / "dataroot"; }

inline void WriteTextFile(const std::filesystem::path& path, const std::string& text) {
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// The generated stock universe copied into a fresh working folder and loaded with its
// teams, the WorkingTeam allocated, notices recorded.
class LoadedUniverseTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  TempWorkingFolder folder_;
  ScopedDataRoot root_{GeneratedDataRoot()};
  RecordingUiServices ui_;
  std::unique_ptr<ScopedUiServices> installed_;
};

}  // namespace vexo::testing
