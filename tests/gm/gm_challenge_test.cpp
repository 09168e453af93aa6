/*
 * Starts a general manager challenge by copying the universe in memory to a new folder, gm_0, and
 * selecting it in the system record. The tests follow one success and two failures, one while
 * saving before the copy and one while saving the selection after it. In both failures the first
 * universe must stay selected and loaded, with no challenge folder left. Each test works in its
 * own temporary folder on a tiny universe.
 */
#include "main/gm/gm_challenge.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <memory>

#include "data/temp_folder.h"
#include "data/universe_fixture.h"
#include "main/base/le.h"
#include "main/base/record_file.h"
#include "main/data/universe_files.h"
#include "support/files.h"

namespace vexo {
namespace {

namespace fs = std::filesystem;
using testing::FullDiskWrite;
using testing::TempWorkingFolder;
using testing::TinyUniverse;

class GmChallengeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tiny_.universe->generalManagerMode = 0;
    tiny_.Write();
    // The system record is read before the universe, since it names the universe that is selected.
    ASSERT_TRUE(ReadSystemRecord());
    ASSERT_TRUE(LoadUniverse());
    CurrentUniverse->currentDay.set(42);  // unsaved: the copy must have it
  }
  void TearDown() override {
    FreeUniverse();
    // The record is a global that outlives the fixture, so it is deleted and cleared before the
    // next test reads its own.
    delete CurrentSystemRecord;
    CurrentSystemRecord = nullptr;
  }

  TempWorkingFolder folder_;
  TinyUniverse tiny_;
};

TEST_F(GmChallengeTest, TheCopyStartsFromTheUniverseInMemory) {
  const GmUniverseStart start = MakeGmChallengeUniverse();
  ASSERT_EQ(start.result, GmUniverse::kReady);
  EXPECT_TRUE(start.copied);
  EXPECT_EQ(FieldString(CurrentSystemRecord->currentUniverse), "gm_0");
  EXPECT_EQ(FieldString(CurrentUniverse->universeFolder), "gm_0");
  EXPECT_EQ(CurrentUniverse->generalManagerMode, 1);
  EXPECT_EQ(CurrentUniverse->currentDay.get(), 42);
  auto saved = std::make_unique<UniverseRecord>();
  // Read back from disk, because the checks above see only the copy in memory.
  ASSERT_TRUE(ReadUniverseFileAt("teams40\\gm_0\\gm_0.m40", *saved));
  EXPECT_EQ(saved->generalManagerMode, 1);
  // Selected in the save that made it.
  SystemRecord system;
  ASSERT_TRUE(ReadRecordFile("system.40", system));
  EXPECT_EQ(FieldString(system.currentUniverse), "gm_0");
}

// A selection that cannot be saved ("system.40" is a folder) leaves no challenge folder,
// and the universe the challenge started from is loaded again.
TEST_F(GmChallengeTest, AChallengeThatCannotBeSelectedLeavesNoFolder) {
  fs::remove("system.40");
  // A folder of that name makes the write fail, while the record already read stays usable in
  // memory.
  fs::create_directory("system.40");
  const GmUniverseStart start = BeginGmChallenge(0);
  EXPECT_EQ(start.result, GmUniverse::kNotSaved);
  EXPECT_NE(start.failure.path.find("system.40"), std::string::npos) << start.failure.path;
  EXPECT_FALSE(fs::exists("teams40/gm_0"));
  EXPECT_EQ(FieldString(CurrentSystemRecord->currentUniverse), "tiny");
  ASSERT_TRUE(UniverseFileWasRead());
  EXPECT_EQ(CurrentUniverse->generalManagerMode, 0);
  // Day 42 was set only in memory, so its return after a reload shows that the universe was saved
  // before it was copied.
  EXPECT_EQ(CurrentUniverse->currentDay.get(), 42);
}

// A save that fails before the copy changes nothing and says which file and why.
TEST_F(GmChallengeTest, AFailedSaveMakesNoCopy) {
  // The lambda ends the failing write function's scope as soon as the call returns, so the checks
  // below run without it.
  const GmUniverseStart start = [] {
    ScopedWriteFunction fullDisk(&FullDiskWrite);
    return MakeGmChallengeUniverse();
  }();
  EXPECT_EQ(start.result, GmUniverse::kNotSaved);
  EXPECT_EQ(start.failure.error, ENOSPC);
  EXPECT_NE(start.failure.path.find("TINY.M40"), std::string::npos) << start.failure.path;
  EXPECT_FALSE(fs::exists("TEAMS40/gm_0"));
  EXPECT_EQ(FieldString(CurrentSystemRecord->currentUniverse), "tiny");
  ASSERT_TRUE(UniverseFileWasRead());
  EXPECT_EQ(CurrentUniverse->currentDay.get(), 42);
}

}  // namespace
}  // namespace vexo
