// The head-to-head file: where it is found, and cells at and past its end.
#include "main/sim/head_to_head.h"
#include "support/scoped_environment.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace vexo {
namespace {

namespace fs = std::filesystem;

// A working folder and a data root (marked by its portrait file), both fresh; the
// data root is the one the environment names while the test runs.
class HeadToHeadSourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    base_ = fs::temp_directory_path() / ("vexo_h2h_file-" + std::to_string(::getpid()));
    fs::remove_all(base_);
    fs::create_directories(base_ / "work");
    fs::create_directories(base_ / "root" / "port40");
    std::ofstream(base_ / "root" / "port40" / "portrait.40") << "x";
    dataRoot_.emplace(base_ / "root");
    previous_ = fs::current_path();
    fs::current_path(base_ / "work");
  }
  void TearDown() override {
    CloseHeadToHeadFile();
    fs::current_path(previous_);
    dataRoot_.reset();
    fs::remove_all(base_);
  }

  // A file of `size` bytes whose every cell holds `atBats` at-bats and 3 hits.
  void WriteFile(const fs::path& folder, std::size_t size, uint8_t atBats) {
    fs::create_directories(folder / "stats40");
    std::vector<char> bytes(size, 0);
    for (std::size_t cell = 0; cell + 8 <= size; cell += 8) {
      bytes[cell] = static_cast<char>(atBats);
      bytes[cell + 2] = 3;
    }
    std::ofstream(folder / "stats40" / "hhstats.40", std::ios::binary).write(bytes.data(), bytes.size());
  }

  fs::path base_, previous_;
  std::optional<testing::ScopedDataRoot> dataRoot_;
};

TEST_F(HeadToHeadSourceTest, WorkingFolderComesBeforeTheDataRoot) {
  WriteFile(base_ / "root", 6144, 7);
  ASSERT_TRUE(OpenHeadToHeadFile());
  EXPECT_EQ(ReadHeadToHeadCell(0, 0).atBats, 7);
  WriteFile(base_ / "work", 6144, 9);
  EXPECT_EQ(ReadHeadToHeadCell(0, 0).atBats, 7);  // read when opened
  ASSERT_TRUE(OpenHeadToHeadFile());
  EXPECT_EQ(ReadHeadToHeadCell(0, 0).atBats, 9);
  EXPECT_EQ(ReadHeadToHeadCell(0, 0).hits, 3);
}

TEST_F(HeadToHeadSourceTest, WithoutAFileEveryCellIsZero) {
  EXPECT_FALSE(OpenHeadToHeadFile());
  EXPECT_EQ(ReadHeadToHeadCell(0, 0).atBats, 0);
  EXPECT_EQ(ReadHeadToHeadCell(0, 0).hits, 0);
}

TEST_F(HeadToHeadSourceTest, CellsCutOffByTheEndReadAsZero) {
  WriteFile(base_ / "work", 6144 + 12, 5);  // row 1 holds one whole cell and half of the next
  ASSERT_TRUE(OpenHeadToHeadFile());
  const struct {
    uint32_t batter, pitcher;
    uint16_t atBats;
  } cases[] = {
      {0, 1895, 5},       // last column of a whole row
      {1, 0, 5},          // the whole cell of the cut row
      {1, 1, 0},          // the half cell
      {2, 0, 0},          // a row past the end
      {0xFFFFFFFE, 0, 0},  // far past the end, no overflow
  };
  for (const auto& c : cases) EXPECT_EQ(ReadHeadToHeadCell(c.batter, c.pitcher).atBats, c.atBats) << c.batter << " " << c.pitcher;
}

// Another program cuts the file short, or empties it, while a season uses it: the
// cells read on as they were when the file was opened, with no fault.
TEST_F(HeadToHeadSourceTest, AFileCutShortWhileInUseReadsOnAsOpened) {
  for (std::uintmax_t cutTo : {std::uintmax_t{6144}, std::uintmax_t{0}}) {
    WriteFile(base_ / "work", 3 * 6144, 6);
    ASSERT_TRUE(OpenHeadToHeadFile());
    fs::resize_file(base_ / "work" / "stats40" / "hhstats.40", cutTo);
    for (uint32_t batter : {0u, 1u, 2u}) EXPECT_EQ(ReadHeadToHeadCell(batter, 1895).atBats, 6) << cutTo << " " << batter;
    CloseHeadToHeadFile();
  }
}

TEST_F(HeadToHeadSourceTest, AHugeFileIsTakenUpToTheLastIndexedRow) {
  WriteFile(base_ / "work", 6144, 4);
  fs::resize_file(base_ / "work" / "stats40" / "hhstats.40", 64ull << 30);  // sparse: 64 GiB of zeros after row 0
  ASSERT_TRUE(OpenHeadToHeadFile());
  EXPECT_EQ(ReadHeadToHeadCell(0, 0).atBats, 4);
  EXPECT_EQ(ReadHeadToHeadCell(65534, 1895).atBats, 0);
}

}  // namespace
}  // namespace vexo
