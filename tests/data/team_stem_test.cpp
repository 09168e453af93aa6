/*
 * Checks that FindFreeTeamFileStem gives the lowest number that neither the universe's stem table
 * nor its folder uses.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "data/temp_folder.h"
#include "data/universe_fixture.h"
#include "main/data/team_files.h"

namespace vexo::testing {
namespace {

TEST(TeamStemTest, FreeStemSkipsStemEntriesAndFilesOfThatUniverse) {
  TempWorkingFolder folder;
  std::filesystem::create_directories("teams40/u1");
  std::ofstream("teams40/u1/1.t40") << "x";
  std::ofstream("teams40/u1/3.t40") << "x";
  auto universe = std::make_unique<UniverseRecord>();
  SetField(universe->universeFolder, "U1");
  EXPECT_EQ(FindFreeTeamFileStem(*universe), "0");
  SetField(universe->teamStems[40], "0");
  SetField(universe->teamStems[2], "2");
  // The table takes 0 and 2, the files take 1 and 3; once the folder name is unusable below, 1 is
  // free again.
  EXPECT_EQ(FindFreeTeamFileStem(*universe), "4");
  SetField(universe->universeFolder, "../u1");  // no folder to look in: only the table counts
  EXPECT_EQ(FindFreeTeamFileStem(*universe), "1");
}

}  // namespace
}  // namespace vexo::testing
