// The reset of the hand-over code in "system.40" before the first child starts.
#include "launcher/hand_over_reset.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "data/temp_folder.h"
#include "support/files.h"

namespace vexo {
namespace {

using Bytes = std::vector<uint8_t>;

Bytes ReadSystemFile() { return testing::ReadBytes("system.40"); }

void WriteSystemFile(const Bytes& bytes) {
  std::ofstream("system.40", std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// Every byte distinct from its neighbours, so a shifted or lost byte shows.
Bytes Pattern(size_t size) {
  Bytes bytes(size);
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(i * 7 + 1);
  return bytes;
}

TEST(ResetHandOverCode, MissingFileBecomesAZeroedRecord) {
  testing::TempWorkingFolder folder;
  ResetHandOverCode();
  EXPECT_EQ(ReadSystemFile(), Bytes(142, 0));
}

TEST(ResetHandOverCode, CurrentRecordKeepsEveryOtherByte) {
  testing::TempWorkingFolder folder;
  Bytes record = Pattern(142);
  record[98] = 3;
  WriteSystemFile(record);
  ResetHandOverCode();
  Bytes expected = record;
  expected[98] = 0;
  EXPECT_EQ(ReadSystemFile(), expected);
}

// A save that was stopped after its commit record: the record is carried out first, so
// the reset lands on the "system.40" that the save wrote.
TEST(ResetHandOverCode, APendingSaveIsCarriedOutFirst) {
  testing::TempWorkingFolder folder;
  WriteSystemFile(Pattern(142));
  Bytes saved = Pattern(142);
  saved[0] = 'n';
  saved[98] = 8;
  std::ofstream(".vexo-write-abc123", std::ios::binary).write(reinterpret_cast<const char*>(saved.data()), saved.size());
  std::ofstream(".vexo-commit") << "rename\t.vexo-write-abc123\tsystem.40\nend\n";
  ResetHandOverCode();
  saved[98] = 0;
  EXPECT_EQ(ReadSystemFile(), saved);
  EXPECT_FALSE(std::filesystem::exists(".vexo-commit"));
}

// The older form's universe name is 9 bytes, not 15: its bytes from 9 on move up
// by six, the gap is zero, and its hand-over code (its byte 92) is what is reset.
TEST(ResetHandOverCode, OlderRecordIsWidenedAsMainReadsIt) {
  testing::TempWorkingFolder folder;
  Bytes older = Pattern(136);
  older[92] = 8;
  WriteSystemFile(older);
  ResetHandOverCode();
  Bytes widened(142, 0);
  std::copy_n(older.begin(), 9, widened.begin());
  std::copy(older.begin() + 9, older.end(), widened.begin() + 15);
  widened[98] = 0;
  EXPECT_EQ(ReadSystemFile(), widened);
}

TEST(ResetHandOverCode, FileOfAnotherSizeIsLeftAsItIs) {
  for (size_t size : {size_t{0}, size_t{98}, size_t{141}, size_t{143}, size_t{400}}) {
    testing::TempWorkingFolder folder;
    Bytes other = Pattern(size);
    WriteSystemFile(other);
    ResetHandOverCode();
    EXPECT_EQ(ReadSystemFile(), other) << size;
  }
}

}  // namespace
}  // namespace vexo
