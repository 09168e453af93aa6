/*
 * Checks that multi-byte integers are stored low byte first and that text fields are measured
 * safely without a closing NUL.
 */
#include "main/base/le.h"

#include <gtest/gtest.h>

using namespace vexo;

TEST(LittleEndian, StoresLowByteFirst) {
  le32 v{};
  v.set(0x12345678u);
  EXPECT_EQ(v.bytes[0], 0x78);
  EXPECT_EQ(v.bytes[3], 0x12);
  EXPECT_EQ(v.get(), 0x12345678u);
  les16 s{};
  s.set(-2);
  EXPECT_EQ(s.get(), -2);
  // -2 is 0xFFFE in two's complement.
  EXPECT_EQ(s.bytes[0], 0xFE);
}

TEST(LittleEndian, FieldLengthStopsAtWidth) {
  char full[4] = {'A', 'B', 'C', 'D'};
  char shortName[4] = {'A', 0, 'C', 'D'};
  EXPECT_EQ(FieldLength(full), 4u);
  EXPECT_EQ(FieldLength(shortName), 1u);
}
