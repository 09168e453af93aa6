/*
 * Checks that GetStreamLength returns a stream's size in bytes, leaves it at the start, and gives
 * 0 for a null stream.
 */
#include "main/data/stream.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace vexo {
namespace {

TEST(GetStreamLength, SizeAndRewound) {
  std::FILE* f = std::tmpfile();
  ASSERT_NE(f, nullptr);
  for (int i = 0; i < 1234; ++i) std::fputc(i & 0xFF, f);
  EXPECT_EQ(GetStreamLength(f), 1234u);
  EXPECT_EQ(std::ftell(f), 0);
  // The first byte written was 0.
  EXPECT_EQ(std::fgetc(f), 0);
  std::fclose(f);
}

TEST(GetStreamLength, NullStreamIsZero) { EXPECT_EQ(GetStreamLength(nullptr), 0u); }

}  // namespace
}  // namespace vexo
