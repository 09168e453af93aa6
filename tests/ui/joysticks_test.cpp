/*
 * Runs joystick detection on a scripted platform, one parameterised case at a time, and checks the
 * presence flags and axis thresholds that land in a zeroed system record.
 */
#include "main/ui/joysticks.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "main/data/system.h"
#include "main/platform/scripted_backend.h"

namespace vexo {
namespace {

struct JoystickCase {
  const char* name;
  int count;
  // Kept apart from count so that the two can disagree: "first unreadable" has a count of 2 but no
  // ranges, and neither stick is recorded.
  std::vector<JoystickRange> readable;
  uint8_t present1, present2;
  uint16_t x1Low, x1High, y1Low, y1High, x2Low;
};

void PrintTo(const JoystickCase& c, std::ostream* os) { *os << c.name; }

// The low threshold is the minimum plus a quarter of the range, rounded down, and the high one the
// minimum plus three such quarters. For 0 to 65535 the quarter is 16383, so high is 49149; for 100
// to 1100 it is 250, giving 350 and 850.
const JoystickCase kJoystickCases[] = {
    {"none", 0, {}, 0, 0, 0, 0, 0, 0, 0},
    {"one", 1, {{0, 65535, 100, 1100}}, 1, 0, 16383, 49149, 350, 850, 0},
    {"two", 2, {{0, 100, 0, 100}, {8, 16, 0, 4}}, 1, 1, 25, 75, 25, 75, 10},
    {"three count as two", 3, {{0, 4, 0, 4}, {0, 4, 0, 4}}, 1, 1, 1, 3, 1, 3, 1},
    {"first unreadable", 2, {}, 0, 0, 0, 0, 0, 0, 0},
};

class JoystickTest : public ::testing::TestWithParam<JoystickCase> {};

TEST_P(JoystickTest, RecordsPresenceAndThresholds) {
  const JoystickCase& c = GetParam();
  ScriptedPlatform platform;
  platform.backend.SetJoysticks(c.readable, c.count);
  SystemRecord record{};
  DetectJoysticks(record);
  EXPECT_EQ(record.joystick1Present, c.present1);
  EXPECT_EQ(record.joystick2Present, c.present2);
  EXPECT_EQ(record.joystick1Thresholds.xLow.get(), c.x1Low);
  EXPECT_EQ(record.joystick1Thresholds.xHigh.get(), c.x1High);
  EXPECT_EQ(record.joystick1Thresholds.yLow.get(), c.y1Low);
  EXPECT_EQ(record.joystick1Thresholds.yHigh.get(), c.y1High);
  EXPECT_EQ(record.joystick2Thresholds.xLow.get(), c.x2Low);
}

// Test names may not hold spaces, so the index names the case and PrintTo supplies the readable
// text.
INSTANTIATE_TEST_SUITE_P(Cases, JoystickTest, ::testing::ValuesIn(kJoystickCases),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

}  // namespace
}  // namespace vexo
