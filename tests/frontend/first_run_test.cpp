// The start of a run without a usable system record: the defined record on the data
// root's first stock universe, the universe copied in, the working-seed files copied
// where missing.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "data/temp_folder.h"
#include "data/universe_fixture.h"
#include "frontend/frontend_fixture.h"
#include "main/base/record_file.h"
#include "main/data/file_reports.h"
#include "main/data/ui_services.h"
#include "main/data/universe_files.h"
#include "main/data/working_folder.h"
#include "main/frontend/first_run.h"

namespace vexo::testing {
namespace {

namespace fs = std::filesystem;

// Members are built in declaration order, so rootFolder_ exists before root_ takes its path and
// ui_ before scopedUi_ takes it. They are destroyed in the reverse order.
class FirstRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const fs::path root = rootFolder_.path();
    WriteTextFile(root / "port40" / "portrait.40", "marker");
    // beta is written before alpha, so taking whichever folder was made first would not give the
    // expected alpha.
    for (const char* name : {"beta", "alpha"}) {
      UniverseRecord universe{};
      SetField(universe.universeFolder, name);
      fs::create_directories(root / "v4" / "teams40" / name);
      PutRecord(root / "v4" / "teams40" / name / (std::string(name) + ".m40"), universe);
    }
    // aaa sorts ahead of alpha, so a search by folder name alone would stop here.
    fs::create_directories(root / "v4" / "teams40" / "aaa");  // no universe file: not a universe
    WriteTextFile(root / "working-seed" / "records.set", "seed records");
    WriteTextFile(root / "working-seed" / "extras40" / "help.txt", "seed help");
    fs::current_path(work_.path());
  }
  void TearDown() override {
    // The record is a heap object behind a global pointer. Clearing the pointer as well keeps the
    // next test from starting with a freed record.
    delete CurrentSystemRecord;
    CurrentSystemRecord = nullptr;
  }

  void WriteSystemFile(const std::vector<uint8_t>& bytes) {
    PutBytes(work_.path() / "system.40", bytes.data(), bytes.size());
  }

  TempWorkingFolder rootFolder_;
  TempWorkingFolder work_;  // created last: the working folder
  ScopedDataRoot root_{rootFolder_.path()};
  RecordingUiServices ui_;
  ScopedUiServices scopedUi_{ui_};
};

std::string UniverseName() { return std::string(CurrentSystemRecord->currentUniverse); }

// The hand-over code is a parameter because a well-formed record that names a missing universe
// keeps its code, while the four team fields are expected at 255 in each case. The file check uses
// a relative path and so depends on the working folder.
void ExpectStartingRecord(uint8_t handOver) {
  EXPECT_EQ(UniverseName(), "alpha");
  EXPECT_EQ(CurrentSystemRecord->watchedTeam, 255);
  EXPECT_EQ(CurrentSystemRecord->userTeam, 255);
  EXPECT_EQ(CurrentSystemRecord->chosenTeamA, 255);
  EXPECT_EQ(CurrentSystemRecord->chosenTeamB, 255);
  EXPECT_EQ(CurrentSystemRecord->handOverCode, handOver);
  EXPECT_TRUE(fs::is_regular_file("teams40/alpha/alpha.m40"));
}

TEST_F(FirstRunTest, StartsOnTheFirstStockUniverseWhenThereIsNoRecord) {
  ReadSystemRecordOrStartFresh();
  ExpectStartingRecord(0);
  // Loading shows that the copied file is a usable universe. It is freed here because TearDown
  // releases just the system record.
  EXPECT_TRUE(LoadUniverse());
  FreeUniverse();
}

// A damaged record (not a missing or zeroed one) is kept aside and told once.
TEST_F(FirstRunTest, ZeroedOrUnfitRecordsStartTheSameWay) {
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    uint8_t handOver;
    bool damaged;
  };
  std::vector<uint8_t> zeroed(142, 0);
  std::vector<uint8_t> missingUniverse(142, 0);
  std::memcpy(missingUniverse.data(), "gone", 4);
  // Byte 98 is the hand-over code. The record has the accepted size and a fit name, so the 3
  // survives although no teams40/gone folder exists.
  missingUniverse[98] = 3;
  std::vector<uint8_t> oddSize(100, 0);
  std::vector<uint8_t> badName(142, 0);
  // A name that steps out of its folder counts as damage, unlike "gone", which is merely not
  // installed.
  std::memcpy(badName.data(), "../x", 4);
  for (const Case& c : {Case{"zeroed", zeroed, 0, false}, Case{"missing universe", missingUniverse, 3, false},
                        Case{"odd size", oddSize, 0, true}, Case{"unfit name", badName, 0, true}}) {
    SCOPED_TRACE(c.name);
    // The cases share one process and one folder. Without these resets, a notice or a kept file
    // from the odd-size case could affect the unfit-name case.
    ForgetReportedFiles();
    ui_.calls.clear();
    fs::remove("system.bad");
    WriteSystemFile(c.bytes);
    ReadSystemRecordOrStartFresh();
    ExpectStartingRecord(c.handOver);
    EXPECT_EQ(fs::exists("system.bad"), c.damaged);
    if (c.damaged) {
      EXPECT_EQ(ReadBytes("system.bad"), c.bytes);
      ASSERT_EQ(ui_.calls.size(), 1u);
      EXPECT_EQ(ui_.calls[0].lines[0], "CANNOT USE SYSTEM.40");
      EXPECT_EQ(ui_.calls[0].lines[2], "IT IS KEPT AS SYSTEM.BAD");
    } else {
      EXPECT_TRUE(ui_.calls.empty());
    }
  }
}

TEST_F(FirstRunTest, KeepsARecordNamingAnInstalledUniverse) {
  // The folder alone is enough: it holds no mine.m40, and the record is still kept.
  fs::create_directories("teams40/mine");
  SystemRecord record{};
  std::memcpy(record.currentUniverse, "mine", 4);
  record.userTeam = 7;
  record.handOverCode = 1;
  PutRecord(work_.path() / "system.40", record);
  ReadSystemRecordOrStartFresh();
  EXPECT_EQ(UniverseName(), "mine");
  EXPECT_EQ(CurrentSystemRecord->userTeam, 7);
  EXPECT_FALSE(fs::exists("teams40/alpha"));
}

TEST_F(FirstRunTest, DoesNotCopyOverAnInstalledStockUniverse) {
  fs::create_directories("teams40/alpha");
  WriteTextFile("teams40/alpha/alpha.m40", "played");
  ReadSystemRecordOrStartFresh();
  EXPECT_EQ(UniverseName(), "alpha");
  EXPECT_EQ(ReadBytes("teams40/alpha/alpha.m40").size(), 6u);
}

TEST_F(FirstRunTest, CopiesTheWorkingSeedOnlyWhereMissing) {
  WriteTextFile("records.set", "mine");
  ReadSystemRecordOrStartFresh();
  // The existing file has 4 bytes and the seed text 12, so the size shows which one is there. The
  // missing help file arrives with its 9 bytes.
  EXPECT_EQ(ReadBytes("records.set").size(), 4u);
  EXPECT_EQ(ReadBytes("extras40/help.txt").size(), 9u);
}

TEST_F(FirstRunTest, FirstStockUniverseInNameOrder) { EXPECT_EQ(FirstStockUniverse(), "alpha"); }

}  // namespace
}  // namespace vexo::testing
