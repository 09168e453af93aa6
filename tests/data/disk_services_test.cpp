/*
 * Reads back what debug logging leaves in a temporary working folder, checks the notice raised
 * when the log cannot be opened, and pins the disk space answer to 1 even for the largest 32-bit
 * request.
 */
#include "main/data/disk_services.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "data/temp_folder.h"
#include "main/data/ui_services.h"

namespace vexo {
namespace {

TEST(DiskServicesTest, DebugLogAppendsTextSpaceAndLineBreak) {
  testing::TempWorkingFolder folder;
  AppendDebugLog("cant read records");
  // Shows that calls append: truncating the file would leave only this entry.
  AppendDebugLog("second");
  std::ifstream in(folder.path() / "debug.txt");
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), "cant read records \nsecond \n");
}

TEST(DiskServicesTest, UnwritableDebugLogIsAWaitingNotice) {
  testing::TempWorkingFolder folder;
  std::filesystem::create_directory("debug.txt");  // a folder cannot be appended to
  RecordingUiServices ui;
  // ui is declared first, so it outlives its installation.
  ScopedUiServices installed(ui);
  AppendDebugLog("cant write records");
  ASSERT_EQ(ui.calls.size(), 1u);
  EXPECT_EQ(ui.calls[0].lines[0], "couldnt open the debug file");
  EXPECT_EQ(ui.calls[0].lines[1], "cant write records");
  EXPECT_EQ(ui.calls[0].value, 1);
}

TEST(DiskServicesTest, ThereIsAlwaysSpace) { EXPECT_EQ(CheckDiskSpace(0xFFFFFFFF), 1); }

}  // namespace
}  // namespace vexo
