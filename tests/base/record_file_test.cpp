#include "main/base/record_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "data/temp_folder.h"
#include "main/base/save_transaction.h"

namespace vexo {
namespace {

namespace fs = std::filesystem;
using testing::TempWorkingFolder;

std::string Contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void Put(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

int FilesIn(const fs::path& folder) {
  return static_cast<int>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

// Writes half of what it is asked, then reports a full disk.
ssize_t FullDiskWrite(int fd, const void* bytes, std::size_t size) {
  if (size > 1) return ::write(fd, bytes, size / 2);
  errno = ENOSPC;
  return -1;
}

TEST(RecordFileTest, ReadsOnlyTheExactSize) {
  TempWorkingFolder folder;
  Put("rec.40", "0123456789");
  char exact[10] = {};
  ASSERT_TRUE(ReadRecordFile("REC.40", exact, sizeof exact));
  EXPECT_EQ(std::string(exact, 10), "0123456789");
  char shorter[9] = "kept";
  char longer[11] = "kept";
  EXPECT_FALSE(ReadRecordFile("rec.40", shorter, sizeof shorter));
  EXPECT_FALSE(ReadRecordFile("rec.40", longer, sizeof longer));
  EXPECT_STREQ(shorter, "kept");
  EXPECT_STREQ(longer, "kept");
  EXPECT_FALSE(ReadRecordFile("none.40", exact, sizeof exact));
  fs::create_directory("dir.40");
  EXPECT_FALSE(ReadWholeFile("dir.40"));
  ASSERT_EQ(::mkfifo("pipe.40", 0644), 0);
  EXPECT_FALSE(ReadWholeFile("pipe.40"));
}

TEST(RecordFileTest, AcceptsAnyOfTheNamedSizes) {
  TempWorkingFolder folder;
  Put("rec.40", "0123456789");
  EXPECT_EQ(ReadFileOfSize("rec.40", {8, 10})->size(), 10u);
  EXPECT_FALSE(ReadFileOfSize("rec.40", {8, 9}));
}

TEST(RecordFileTest, WriteReplacesWholeAndLeavesNoTemporaryFile) {
  TempWorkingFolder folder;
  Put("Old.40", "old contents, longer than the new");
  ASSERT_TRUE(WriteRecordFile("OLD.40", "new", 3));
  EXPECT_EQ(Contents("Old.40"), "new");
  ASSERT_TRUE(WriteRecordFile("Fresh.40", "abc", 3));
  EXPECT_EQ(Contents("fresh.40"), "abc");
  EXPECT_EQ(FilesIn("."), 2);
}

TEST(RecordFileTest, FullDiskLeavesTheOldFileAndReportsFailure) {
  TempWorkingFolder folder;
  Put("team.t40", "the old team");
  std::string big(100000, 'n');
  const bool written = [&big] {
    ScopedWriteFunction fullDisk(&FullDiskWrite);
    return WriteRecordFile("team.t40", big.data(), big.size());
  }();
  EXPECT_FALSE(written);
  EXPECT_EQ(Contents("team.t40"), "the old team");
  EXPECT_EQ(FilesIn("."), 1);
}

TEST(RecordFileTest, MissingFolderIsAFailure) {
  TempWorkingFolder folder;
  EXPECT_FALSE(WriteRecordFile("teams40\\x\\x.m40", "abc", 3));
  EXPECT_FALSE(fs::exists("teams40"));
}

TEST(RecordFileTest, ReadOnlyFolderLeavesTheOldFileAndReportsFailure) {
  TempWorkingFolder folder;
  fs::create_directory("ro");
  Put("ro/system.40", "old");
  fs::permissions("ro/system.40", fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::add);  // only the folder stands in the way
  fs::permissions("ro", fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                            fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  fs::permissions(folder.path(), fs::perms::all);
  // The write runs in a child process that, when it is root, gives up root first:
  // root ignores folder permissions.
  EXPECT_EXIT(
      {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) std::_Exit(2);
        std::_Exit(WriteRecordFile("RO\\SYSTEM.40", "new!", 4) ? 1 : 0);
      },
      ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(Contents("ro/system.40"), "old");
  EXPECT_EQ(FilesIn("ro"), 1);
  fs::permissions("ro", fs::perms::owner_all);
}

TEST(RecordFileTest, RenameAndDeleteFollowThePathLayer) {
  TempWorkingFolder folder;
  Put("A.m40", "a");
  EXPECT_TRUE(RenameFile("a.M40", "b.m40"));
  EXPECT_EQ(Contents("b.m40"), "a");
  EXPECT_FALSE(RenameFile("a.m40", "c.m40"));
  EXPECT_TRUE(FileExists("B.M40"));
  EXPECT_TRUE(DeleteFile("B.m40"));
  EXPECT_FALSE(FileExists("b.m40"));
}

// A mapped file shows its bytes up to the limit, through the path layer and the writes
// waiting for the next save; anything but a regular file is not opened.
TEST(MappedReadFileTest, MapsTheFileUpToTheLimit) {
  TempWorkingFolder folder;
  Put("Big.40", "0123456789");
  Put("empty.40", "");
  fs::create_directory("folder.40");
  const auto view = [](const MappedReadFile& file) {
    return std::string(reinterpret_cast<const char*>(file.data()), static_cast<std::size_t>(file.size()));
  };
  EXPECT_EQ(view(MappedReadFile("big.40", 100)), "0123456789");
  EXPECT_EQ(view(MappedReadFile("BIG.40", 4)), "0123");
  const MappedReadFile empty("empty.40", 100);
  EXPECT_TRUE(empty.ok());
  EXPECT_EQ(empty.size(), 0u);
  for (const char* refused : {"missing.40", "folder.40"}) {
    const MappedReadFile file(refused, 100);
    EXPECT_FALSE(file.ok()) << refused;
    EXPECT_EQ(file.size(), 0u) << refused;
  }
  ASSERT_TRUE(WriteRecordFileAtNextSave("big.40", "waiting", 7));
  EXPECT_EQ(view(MappedReadFile("big.40", 4)), "wait");
  SaveTransaction save;
  EXPECT_TRUE(save.Commit());
  EXPECT_EQ(Contents("Big.40"), "waiting");
}

}  // namespace
}  // namespace vexo
