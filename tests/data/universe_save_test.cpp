#include "main/data/universe_save.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "data/temp_folder.h"
#include "data/universe_fixture.h"
#include "main/base/record_file.h"
#include "main/base/save_transaction.h"
#include "main/data/team_cache.h"
#include "main/data/universe_files.h"
#include "support/files.h"

namespace vexo {
namespace {

namespace fs = std::filesystem;
using testing::FullDiskWrite;
using testing::ReadBytes;
using testing::TempWorkingFolder;
using testing::TinyUniverse;

class UniverseSaveTest : public ::testing::Test {
 protected:
  void SetUp() override { Load(); }
  // The universe on disk as written, loaded, and a change to every record a save writes.
  void Load() {
    fs::remove_all("TEAMS40");
    tiny_.Write();
    ASSERT_TRUE(ReadSystemRecord());
    ASSERT_TRUE(LoadUniverse());
    LoadTeamCache();
    CachedTeam(0)->header.homeWins = 77;
    TeamCache.changed = true;
    CurrentUniverse->currentDay.set(99);
    CurrentSystemRecord->shutDownCleanly = 0;
    before_ = Files();
  }
  void TearDown() override {
    FreeTeamCache();
    FreeUniverse();
    delete CurrentSystemRecord;
    CurrentSystemRecord = nullptr;
  }

  static std::map<std::string, std::vector<uint8_t>> Files() {
    std::map<std::string, std::vector<uint8_t>> files;
    for (const auto& entry : fs::recursive_directory_iterator("."))
      if (entry.is_regular_file()) files[entry.path().string()] = ReadBytes(entry.path());
    return files;
  }
  bool Changed(const std::string& file) const { return before_.at(file) != ReadBytes(file); }

  TempWorkingFolder folder_;
  TinyUniverse tiny_;
  std::map<std::string, std::vector<uint8_t>> before_;
};

// Each caller saves the parts it owns, and only those.
TEST_F(UniverseSaveTest, SavesTheChosenPartsWithTheUniverse) {
  struct Case {
    UniverseSaveParts parts;
    bool team, system;
  };
  for (const Case& c : {Case{{.teams = false, .systemRecord = false}, false, false},
                        Case{{.teams = true, .systemRecord = false}, true, false},
                        Case{{.teams = true, .systemRecord = true}, true, true}}) {
    SCOPED_TRACE(std::to_string(c.team) + std::to_string(c.system));
    tiny_.Write();
    before_ = Files();
    TeamCache.changed = true;
    FileFailure failure;
    ASSERT_TRUE(SaveLoadedUniverse(c.parts, failure));
    EXPECT_TRUE(Changed("./TEAMS40/TINY/TINY.M40"));
    EXPECT_EQ(Changed("./TEAMS40/TINY/ALES.T40"), c.team);
    EXPECT_FALSE(Changed("./TEAMS40/TINY/BEARS.T40"));  // unchanged records are written as they were
    EXPECT_EQ(Changed("./system.40"), c.system);
    EXPECT_EQ(CurrentSystemRecord->shutDownCleanly, c.system ? 1 : 0);
    CurrentSystemRecord->shutDownCleanly = 0;
  }
}

// A full disk: nothing on disk changes, the records stay in memory as they were, and the
// failure names the file and the reason.
TEST_F(UniverseSaveTest, AFailedSaveWritesNothingAndNamesTheFile) {
  FileFailure failure;
  const bool saved = [&failure] {
    ScopedWriteFunction fullDisk(&FullDiskWrite);
    return SaveLoadedUniverse({}, failure);
  }();
  EXPECT_FALSE(saved);
  EXPECT_EQ(failure.error, ENOSPC);
  EXPECT_NE(failure.path.find("TEAMS40/TINY/ALES.T40"), std::string::npos) << failure.path;
  EXPECT_EQ(Files(), before_);
  EXPECT_EQ(CurrentSystemRecord->shutDownCleanly, 0);
  EXPECT_EQ(CachedTeam(0)->header.homeWins, 77);
  EXPECT_EQ(CurrentUniverse->currentDay.get(), 99);
}

// A save stopped after any of its writes, as a kill would stop it, leaves after the next
// start either every old file or every new one.
TEST_F(UniverseSaveTest, AStoppedSaveLeavesTheOldFilesOrTheNew) {
  FileFailure failure;
  ASSERT_TRUE(SaveLoadedUniverse({}, failure));
  const auto after = Files();
  ASSERT_NE(after, before_);
  for (int stop = 1;; ++stop) {
    SCOPED_TRACE(stop);
    Load();
    const bool saved = [&failure, stop] {
      ScopedSaveStop kill({stop});
      return SaveLoadedUniverse({}, failure);
    }();
    RecoverWorkingFolder();
    const auto files = Files();
    EXPECT_TRUE(files == before_ || files == after);
    if (saved) break;
  }
}

// A universe refused at load is never saved, nor is anything beside it.
TEST_F(UniverseSaveTest, ARefusedUniverseIsNotSaved) {
  testing::SetField(CurrentSystemRecord->currentUniverse, "gone");
  ASSERT_FALSE(LoadUniverse());
  FileFailure failure;
  EXPECT_TRUE(SaveLoadedUniverse({}, failure));
  EXPECT_EQ(Files(), before_);
}

}  // namespace
}  // namespace vexo
