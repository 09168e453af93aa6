#include "main/ui/hooks.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "data/temp_folder.h"

namespace vexo {
namespace {

TEST(HooksTest, DebugLogAppendsTextSpaceAndLineBreak) {
  testing::TempWorkingFolder folder;
  AppendDebugLog("cant read records");
  AppendDebugLog("second");
  std::ifstream in(folder.path() / "debug.txt");
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), "cant read records \nsecond \n");
}

TEST(HooksTest, SmallServices) {
  EXPECT_EQ(CheckDiskSpace(0xFFFFFFFF), 1);
  EXPECT_EQ(MinimumInt(-3, 2), -3);
  EXPECT_EQ(MinimumInt(5, 2), 2);
}

}  // namespace
}  // namespace vexo
