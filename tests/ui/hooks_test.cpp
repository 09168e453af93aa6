/*
 * Checks that the smaller value is returned from either argument position.
 */
#include "main/ui/hooks.h"

#include <gtest/gtest.h>

namespace vexo {
namespace {

TEST(HooksTest, MinimumInt) {
  EXPECT_EQ(MinimumInt(-3, 2), -3);
  EXPECT_EQ(MinimumInt(5, 2), 2);
}

}  // namespace
}  // namespace vexo
