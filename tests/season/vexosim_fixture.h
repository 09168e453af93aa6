// Fixture of the whole-season tests: a fresh working folder set up by the built vexosim
// from the data root's first stock universe, vexosim runs, and the universe file read.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/temp_folder.h"
#include "data/universe_fixture.h"
#include "main/data/league.h"
#include "support/digest.h"

namespace vexo::testing {

namespace fs = std::filesystem;

// Tests use paths relative to the temporary working folder, where vexosim also runs, so each test
// has its own files. VEXO_BUILD_DIR must be set, as both the data root and the program are found
// under it.
class VexosimSeasonTest : public ::testing::Test {
 protected:
  TempWorkingFolder folder_;
  std::string universe_;
  // The one buffer behind ReadUniverse: a later read overwrites what earlier references show, so
  // copy values that must outlast it.
  std::unique_ptr<UniverseRecord> record_ = std::make_unique<UniverseRecord>();

  void SetUp() override {
    const fs::path root = fs::path(std::getenv("VEXO_BUILD_DIR")) / "dataroot";
    std::error_code error;
    // Directory order is unspecified, so the smallest name is picked to get the same universe on
    // every run. With the error code, a missing folder gives an empty loop and then a skip, not an
    // exception.
    for (const auto& entry : fs::directory_iterator(root / "v4" / "teams40", error))
      if (entry.is_directory() && (universe_.empty() || entry.path().filename().string() < universe_))
        universe_ = entry.path().filename().string();
    if (universe_.empty()) GTEST_SKIP() << "the data root has no stock universe";
    ::setenv("VEXO4_DATA_ROOT", root.c_str(), 1);
    ASSERT_EQ(Run("setup " + universe_), 0);
  }
  void TearDown() override { ::unsetenv("VEXO4_DATA_ROOT"); }

  // The environment text goes before the program, so it can be a variable setting or a wrapping
  // command. The shell parses the arguments, so blanks inside one need quotes. Returns the exit
  // code, or -1 without a normal exit; each run replaces out.txt and err.txt.
  static int Run(const std::string& arguments, const std::string& environment = "") {
    const std::string program = std::string(std::getenv("VEXO_BUILD_DIR")) + "/tools/vexosim/vexosim";
    const int status =
        std::system((environment + " " + program + " " + arguments + " > out.txt 2> err.txt").c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // Gives the first folder met, so it is definite only while "teams40" holds a single one.
  fs::path UniverseFolder() const {
    for (const auto& entry : fs::directory_iterator("teams40"))
      if (entry.is_directory()) return entry.path();
    return {};
  }

  const UniverseRecord& ReadUniverse() {
    for (const auto& entry : fs::directory_iterator(UniverseFolder()))
      if (entry.path().extension() == ".m40") {
        const std::vector<uint8_t> bytes = ReadBytes(entry.path());
        EXPECT_EQ(bytes.size(), sizeof(UniverseRecord));
        // A file of the wrong size fails the test but is not copied, which leaves the record as it
        // was.
        if (bytes.size() == sizeof(UniverseRecord)) std::memcpy(record_.get(), bytes.data(), bytes.size());
      }
    return *record_;
  }

  // The universe record and every team file, in name order.
  uint64_t UniverseAndTeamsDigest() const {
    // The set sorts the paths, since the digest depends on the order of its input.
    std::set<fs::path> files;
    for (const auto& entry : fs::directory_iterator(UniverseFolder()))
      if (entry.path().extension() == ".m40" || entry.path().extension() == ".t40") files.insert(entry.path());
    Digest digest;
    for (const fs::path& file : files) {
      const std::string name = file.filename().string();
      // Adding the name makes a renamed file change the digest even when its bytes are the same.
      digest.Add(name.data(), name.size());
      const std::vector<uint8_t> bytes = ReadBytes(file);
      digest.Add(bytes.data(), bytes.size());
    }
    return digest.value();
  }

  // Every file of the universe folder (postseason copies and archives too), in name order.
  uint64_t UniverseFolderDigest() const {
    std::set<fs::path> files;
    for (const auto& entry : fs::directory_iterator(UniverseFolder()))
      if (entry.is_regular_file()) files.insert(entry.path());
    Digest digest;
    for (const fs::path& file : files) {
      const std::string name = file.filename().string();
      digest.Add(name.data(), name.size());
      const std::vector<uint8_t> bytes = ReadBytes(file);
      digest.Add(bytes.data(), bytes.size());
    }
    return digest.value();
  }

  static bool LeagueGameOn(const LeagueRecord& league, int day) {
    for (const ScheduleEntry& e : league.schedule) {
      // Day 0xFFFF marks the end of the used entries. All-star games do not count as league games.
      if (e.day.get() == 0xFFFF) break;
      if (e.day.get() == day && e.home < kAllStarTeamCode1) return true;
    }
    return false;
  }
};

}  // namespace vexo::testing
