/*
 * Exercises the lookup of stadium config files and the table that holds them once loaded. The
 * fixture lays out a local folder and a data root named by an environment variable; the tests
 * place records with known bytes in them and compare what is read. The table outlives a single
 * test, so TearDown frees it.
 */
#include "main/data/stadium_files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "data/temp_folder.h"
#include "data/universe_fixture.h"

namespace vexo {
namespace {

namespace fs = std::filesystem;
using testing::BytesOf;
using testing::TempWorkingFolder;

class StadiumFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories("disc/PORT40");
    testing::PutBytes("disc/PORT40/PORTRAIT.40", "p", 1);
    fs::create_directories("disc/SDMS40");
    fs::create_directories("sdms40");
    ::setenv("VEXO4_DATA_ROOT", (fs::current_path() / "disc").c_str(), 1);
  }
  void TearDown() override {
    ::unsetenv("VEXO4_DATA_ROOT");
    FreeStadiumConfigs();
  }
  // Built before SetUp runs and destroyed after TearDown, so it covers the relative paths used in
  // between.
  TempWorkingFolder folder_;
};

TEST_F(StadiumFilesTest, WorkingFolderFirstThenTheDataRoot) {
  auto local = testing::SeededRecord<StadiumRecord>(1);
  auto disc = testing::SeededRecord<StadiumRecord>(2);
  testing::PutRecord("sdms40/fenway.cfg", *local);
  testing::PutRecord("disc/SDMS40/FENWAY.CFG", *disc);
  testing::PutRecord("disc/SDMS40/YANKEE.CFG", *disc);
  testing::PutBytes("sdms40/yankee.cfg", local.get(), 1062);  // wrong size: not taken
  StadiumRecord park{};
  ASSERT_TRUE(ReadStadiumConfig("Fenway", park));
  EXPECT_EQ(BytesOf(park), BytesOf(*local));
  ASSERT_TRUE(ReadStadiumConfig("yankee", park));
  EXPECT_EQ(BytesOf(park), BytesOf(*disc));
  EXPECT_FALSE(ReadStadiumConfig("ebbets", park));
  // Joined to the folder, this path would lead to an existing file, yet a name with a path in it
  // is refused.
  EXPECT_FALSE(ReadStadiumConfig("../sdms40/fenway", park));
  // The two failed reads leave the caller's record as it was.
  EXPECT_EQ(BytesOf(park), BytesOf(*disc));
}

TEST_F(StadiumFilesTest, LoadingAgainReusesTheTable) {
  auto fenway = testing::SeededRecord<StadiumRecord>(3);
  testing::PutRecord("sdms40/fenway.cfg", *fenway);
  LoadedStadiums[40] = std::make_unique<StadiumRecord>();
  EXPECT_EQ(LoadStadiumConfigs(), 1);
  StadiumRecord* first = LoadedStadiums[10].get();
  fs::remove("sdms40/fenway.cfg");
  testing::PutRecord("sdms40/wrigley.cfg", *fenway);
  EXPECT_EQ(LoadStadiumConfigs(), 1);
  // A reload replaces the contents in place, so pointers to a loaded record stay valid until the
  // table is freed.
  EXPECT_EQ(LoadedStadiums[10].get(), first);
  EXPECT_EQ(BytesOf(*LoadedStadiums[10]), BytesOf(StadiumRecord{}));  // missing now: all zero
  EXPECT_EQ(BytesOf(*LoadedStadiums[26]), BytesOf(*fenway));
  for (int i = 0; i < kStadiumTableSlots; ++i) EXPECT_EQ(LoadedStadiums[i] != nullptr, i < kStadiumCount) << i;
  FreeStadiumConfigs();
  for (const auto& slot : LoadedStadiums) EXPECT_EQ(slot, nullptr);
}

}  // namespace
}  // namespace vexo
