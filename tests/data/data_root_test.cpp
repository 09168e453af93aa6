/*
 * Checks which folder becomes the data root: the one from the environment, then the configured
 * one, then a fallback, where a candidate without the portrait file is passed over. The candidates
 * are built in a temporary working folder. A separate test covers the name prefix check.
 */
#include "main/data/data_root.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "data/temp_folder.h"

namespace vexo {
namespace {

namespace fs = std::filesystem;
using testing::TempWorkingFolder;

// A folder with the data root's marker file, in the letter case of a disc.
std::string MakeDataRoot(const std::string& name) {
  fs::create_directories(name + "/PORT40");
  std::ofstream(name + "/PORT40/PORTRAIT.40") << "p";
  // Absolute and without a final slash, which the tests add to match what GetDataRootPath returns.
  return (fs::current_path() / name).string();
}

class DataRootTest : public ::testing::Test {
 protected:
  void TearDown() override {
    ::unsetenv("VEXO4_DATA_ROOT");
    // Both settings belong to the process and would otherwise carry over into the next test.
    SetConfiguredDataRoot("");
  }
  TempWorkingFolder folder_;
};

TEST_F(DataRootTest, EnvironmentFolderComesFirst) {
  std::string fromEnv = MakeDataRoot("env");
  // Both folders are valid roots, so only the order of preference decides.
  SetConfiguredDataRoot(MakeDataRoot("configured"));
  ::setenv("VEXO4_DATA_ROOT", fromEnv.c_str(), 1);
  EXPECT_EQ(GetDataRootPath(), fromEnv + "/");
}

TEST_F(DataRootTest, FolderWithoutPortraitsDoesNotCount) {
  fs::create_directory("empty");
  ::setenv("VEXO4_DATA_ROOT", (fs::current_path() / "empty").c_str(), 1);
  std::string configured = MakeDataRoot("configured");
  // Given with its slash already on, the path must not come back with two.
  SetConfiguredDataRoot(configured + "/");
  EXPECT_EQ(GetDataRootPath(), configured + "/");
  EXPECT_FALSE(IsDataRoot((fs::current_path() / "empty").string()));
}

TEST_F(DataRootTest, FallsBackToMediaOrTheGeneratedDataRoot) {
  SetConfiguredDataRoot((fs::current_path() / "none").string());
  std::string root = GetDataRootPath();
  // A mounted data disc, else the data root the build generates.
  EXPECT_TRUE(IsDataRoot(root) || root.ends_with("/dataroot/")) << root;
}

TEST(GmPrefixTest, TestsAnUpperCasedCopy) {
  struct Case {
    const char* name;
    bool gm;
  } cases[] = {{"GM_TEST", true}, {"gm_test", true}, {"Gm_", true}, {"GM", false}, {"GMX", false}, {"xGM_", false}};
  for (const Case& c : cases) {
    std::string name = c.name;
    // The underscore is part of the prefix, so "GM" alone fails, and it must stand at the start,
    // so "xGM_" fails too.
    EXPECT_EQ(HasGmPrefix(name), c.gm) << c.name;
    EXPECT_EQ(name, c.name);
  }
}

}  // namespace
}  // namespace vexo
