// The whole screen table as the program, the generator and the tests register it.
#include <gtest/gtest.h>

#include "main/data/screen_numbers.h"
#include "main/screens/screens.h"
#include "main/ui/screen_table.h"

namespace vexo::testing {
namespace {

// Every screen comes through the kit, so each number is claimed by one definition only
// (a second one stops the registration) and carries its art for the generator.
TEST(AllScreensTest, EveryScreenIsDefinedOnceWithItsArt) {
  for (int n = 0; n < kScreenCount; ++n) RegisterScreen(n, nullptr);
  ASSERT_NO_THROW(RegisterAllScreens());
  int registered = 0;
  for (int n = 0; n < kScreenCount; ++n) {
    if (FindScreen(n) == nullptr) continue;
    ++registered;
    EXPECT_NE(FindScreenArt(n), nullptr) << "screen " << n << " registered outside the kit";
  }
  EXPECT_GT(registered, 0);
  const ScreenDescriptor* first = FindScreen(kStandingsScreen);
  ASSERT_NO_THROW(RegisterAllScreens()) << "registering again is harmless";
  EXPECT_EQ(FindScreen(kStandingsScreen), first);
}

}  // namespace
}  // namespace vexo::testing
