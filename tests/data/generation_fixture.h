// What the generator tests share: a working folder, a data root of their own with
// small name lists, and a loaded universe with plausible league averages.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/temp_folder.h"
#include "main/data/league.h"
#include "main/data/universe_files.h"

namespace vexo::testing {

// Writes a name list of fixed-size entries, each name NUL-padded to its slot.
inline void WriteNameList(const std::filesystem::path& path, const std::vector<std::string>& names,
                          std::size_t entrySize) {
  std::ofstream out(path, std::ios::binary);
  for (const std::string& name : names) {
    std::string entry = name.substr(0, entrySize);
    entry.resize(entrySize, '\0');
    out.write(entry.data(), static_cast<std::streamsize>(entry.size()));
  }
}

class GenerationTest : public ::testing::Test {
 protected:
  static constexpr uint16_t kYear = 1997;

  GenerationTest() {
    root_ = folder_.path() / "disc";
    std::filesystem::create_directories(root_ / "PORT40");
    std::ofstream(root_ / "PORT40" / "PORTRAIT.40") << "p";
    ::setenv("VEXO4_DATA_ROOT", root_.c_str(), 1);

    CurrentUniverse = new UniverseRecord{};
    FirstLeague = &CurrentUniverse->firstLeague;
    SecondLeague = &CurrentUniverse->secondLeague;
    CurrentUniverse->year.set(kYear);
    // Rates per plate appearance x 10,000 near the generator's base rates.
    constexpr uint16_t kRates[6] = {1550, 430, 50, 250, 850, 1550};
    for (LeagueRecord* league : {FirstLeague, SecondLeague})
      for (auto& hand : league->leagueAverages.rates)
        for (auto& side : hand)
          for (int item = 0; item < 6; ++item) side[item].set(kRates[item]);
  }

  ~GenerationTest() override {
    FreeUniverse();
    ::unsetenv("VEXO4_DATA_ROOT");
  }

  // Creates "NAMES40" with the three kinds of list (every last-name file the same).
  void WriteNameLists(const std::vector<std::string>& male, const std::vector<std::string>& female,
                      const std::vector<std::string>& last) {
    std::filesystem::path names = root_ / "NAMES40";
    std::filesystem::create_directories(names);
    WriteNameList(names / "FIRSTM.TXT", male, 9);
    WriteNameList(names / "FIRSTF.TXT", female, 9);
    for (int i = 1; i <= 5; ++i) WriteNameList(names / ("LAST" + std::to_string(i) + ".TXT"), last, 14);
  }

  TempWorkingFolder folder_;
  std::filesystem::path root_;
};

}  // namespace vexo::testing
