/*
 * Runs the whole-file read, write, rename and delete functions against real files, each test in a
 * temporary working folder of its own. Fixtures are made and checked directly on disk, while the
 * calls under test often spell the same names in another letter case or with backslashes, so name
 * lookup is tested along the way. The failure tests look at the result, at the old contents and at
 * the number of entries left behind. The last test crosses a table of readers with a table of
 * damaged files.
 */
#include "main/base/record_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "data/temp_folder.h"
#include "support/damaged_files.h"
#include "main/base/save_transaction.h"
#include "support/files.h"

namespace vexo {
namespace {

namespace fs = std::filesystem;
using testing::ReadText;
using testing::TempWorkingFolder;
using testing::WriteFile;

// Counts the direct entries only, but subfolders and hidden names too, so a temporary file left
// beside the target raises the count.
int FilesIn(const fs::path& folder) {
  return static_cast<int>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

// Writes half of what it is asked, then reports a full disk.
ssize_t HalfThenFullDiskWrite(int fd, const void* bytes, std::size_t size) {
  // A caller that goes on with the rest of 100,000 bytes gets 50,000 written, then 25,000, and so
  // on down to a last single byte, which fails. The failure thus comes after real data has reached
  // the disk.
  if (size > 1) return ::write(fd, bytes, size / 2);
  errno = ENOSPC;
  return -1;
}

TEST(RecordFileTest, ReadsOnlyTheExactSize) {
  TempWorkingFolder folder;
  WriteFile("rec.40", "0123456789");
  char exact[10] = {};
  ASSERT_TRUE(ReadRecordFile("REC.40", exact, sizeof exact));
  EXPECT_EQ(std::string(exact, 10), "0123456789");
  // Sizes 9 and 11 lie on either side of the 10 bytes on disk. The text put in beforehand shows
  // that a refused read leaves the caller's buffer as it was.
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
  WriteFile("rec.40", "0123456789");
  // One match in the list is enough, here the second entry; a near miss such as 9 is not.
  EXPECT_EQ(ReadFileOfSize("rec.40", {8, 10})->size(), 10u);
  EXPECT_FALSE(ReadFileOfSize("rec.40", {8, 9}));
}

TEST(RecordFileTest, WriteReplacesWholeAndLeavesNoTemporaryFile) {
  TempWorkingFolder folder;
  WriteFile("Old.40", "old contents, longer than the new");
  // The old text is longer, so a write over it in place without truncation would leave a tail that
  // the comparison catches.
  ASSERT_TRUE(WriteRecordFile("OLD.40", "new", 3));
  EXPECT_EQ(ReadText("Old.40"), "new");
  ASSERT_TRUE(WriteRecordFile("Fresh.40", "abc", 3));
  EXPECT_EQ(ReadText("fresh.40"), "abc");
  // One entry for each name written: a third would be a temporary file, or a second spelling of
  // Old.40 beside the first.
  EXPECT_EQ(FilesIn("."), 2);
}

TEST(RecordFileTest, FullDiskLeavesTheOldFileAndReportsFailure) {
  TempWorkingFolder folder;
  WriteFile("team.t40", "the old team");
  std::string big(100000, 'n');
  // The substitute write function lives only as long as this lambda; the result is computed before
  // it goes, and the checks below run without it.
  const bool written = [&big] {
    ScopedWriteFunction fullDisk(&HalfThenFullDiskWrite);
    return WriteRecordFile("team.t40", big.data(), big.size());
  }();
  EXPECT_FALSE(written);
  EXPECT_EQ(ReadText("team.t40"), "the old team");
  EXPECT_EQ(FilesIn("."), 1);
}

TEST(RecordFileTest, MissingFolderIsAFailure) {
  TempWorkingFolder folder;
  // The writer does not create the folders missing from its path, not even the first of them.
  EXPECT_FALSE(WriteRecordFile("teams40\\x\\x.m40", "abc", 3));
  EXPECT_FALSE(fs::exists("teams40"));
}

TEST(RecordFileTest, ReadOnlyFolderLeavesTheOldFileAndReportsFailure) {
  TempWorkingFolder folder;
  fs::create_directory("ro");
  WriteFile("ro/system.40", "old");
  fs::permissions("ro/system.40", fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::add);  // only the folder stands in the way
  // Replaces the whole mode: without write permission no entry can be created or renamed in the
  // folder, while read and execute still let the file be found.
  fs::permissions("ro", fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                            fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  // Lets the child reach "ro" after it has changed its user. The group is given up before the
  // user, since a process that is no longer root may not change its group. Exit code 2 means root
  // could not be given up, 1 that the write went through, and 0, the only one accepted, that it
  // was refused.
  fs::permissions(folder.path(), fs::perms::all);
  // The write runs in a child process that, when it is root, gives up root first:
  // root ignores folder permissions.
  EXPECT_EXIT(
      {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) std::_Exit(2);
        std::_Exit(WriteRecordFile("RO\\SYSTEM.40", "new!", 4) ? 1 : 0);
      },
      ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(ReadText("ro/system.40"), "old");
  EXPECT_EQ(FilesIn("ro"), 1);
  // Gives write permission back, without which a user other than root could not delete the
  // folder's contents.
  fs::permissions("ro", fs::perms::owner_all);
}

TEST(RecordFileTest, RenameAndDeleteFollowThePathLayer) {
  TempWorkingFolder folder;
  WriteFile("A.m40", "a");
  EXPECT_TRUE(RenameFile("a.M40", "b.m40"));
  EXPECT_EQ(ReadText("b.m40"), "a");
  // The first rename moved the file away, so its old name no longer finds a source.
  EXPECT_FALSE(RenameFile("a.m40", "c.m40"));
  EXPECT_TRUE(FileExists("B.M40"));
  EXPECT_TRUE(DeleteFile("B.m40"));
  EXPECT_FALSE(FileExists("b.m40"));
}

// A bounded read takes the whole file up to the bound, through the path layer and the
// writes waiting for the next save; a larger file and anything but a regular file are
// not taken.
TEST(ReadFileUpToTest, TakesTheWholeFileUpToTheBound) {
  TempWorkingFolder folder;
  WriteFile("Big.40", "0123456789");
  WriteFile("empty.40", "");
  fs::create_directory("folder.40");
  // Keeps an empty file that was read, which gives "", apart from a refusal, which gives
  // "(refused)".
  const auto text = [](const std::optional<std::vector<uint8_t>>& bytes) {
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string("(refused)");
  };
  EXPECT_EQ(text(ReadFileUpTo("big.40", 100)), "0123456789");
  // The bound is inclusive: 10 bytes pass a bound of 10 and fail one of 9.
  EXPECT_EQ(text(ReadFileUpTo("BIG.40", 10)), "0123456789");
  EXPECT_EQ(text(ReadFileUpTo("big.40", 9)), "(refused)");
  EXPECT_EQ(text(ReadFileUpTo("empty.40", 0)), "");
  for (const char* refused : {"missing.40", "folder.40"}) EXPECT_EQ(text(ReadFileUpTo(refused, 100)), "(refused)");
  // The bound now applies to the 7 waiting bytes, not to the 10 still on disk: 7 is enough and 6
  // is not.
  ASSERT_TRUE(WriteRecordFileAtNextSave("big.40", "waiting", 7));
  EXPECT_EQ(text(ReadFileUpTo("big.40", 7)), "waiting");
  EXPECT_EQ(text(ReadFileUpTo("big.40", 6)), "(refused)");
  // A save with no writes of its own still carries the waiting one to the disk.
  SaveTransaction save;
  EXPECT_TRUE(save.Commit());
  EXPECT_EQ(ReadText("Big.40"), "waiting");
}

// Every reader of the file layer refuses a FIFO or a folder at once (a plain open of a
// FIFO waits for a writer for ever), and a bounded reader a file beyond its bound.
TEST(RecordFileTest, ReadersRefuseWhatIsNotARegularFileWithoutWaiting) {
  TempWorkingFolder folder;
  constexpr std::size_t kBound = 64;
  struct Reader {
    const char* name;
    // A plain function pointer, so the lambdas in the table can capture nothing; they can use
    // kBound because it is a constant expression.
    bool (*takes)();
    // True for readers without a bound and for those that ask for exactly kBound + 1 bytes, which
    // is 65.
    bool takesOversize;
  };
  static const Reader kReaders[] = {
      {"ReadRecordFile", [] { char record[kBound + 1]; return ReadRecordFile("damaged.40", record, sizeof record); }, true},
      {"ReadFileOfSize", [] { return ReadFileOfSize("damaged.40", {kBound + 1}).has_value(); }, true},
      {"ReadWholeFile", [] { return ReadWholeFile("damaged.40").has_value(); }, true},
      {"ReadFileUpTo", [] { return ReadFileUpTo("damaged.40", kBound).has_value(); }, false},
      {"OpenReadFile", [] { return OpenReadFile("damaged.40").ok(); }, true},
      {"OpenReadStream",
       [] {
         std::FILE* stream = OpenReadStream("damaged.40");
         if (stream) std::fclose(stream);
         return stream != nullptr;
       },
       true},
  };
  // Keeps a reader that waits on a FIFO from hanging the whole run.
  testing::ScopedTimeOut timeOut(20);
  for (testing::FileDamage damage : testing::kFileDamages) {
    testing::PutDamage("damaged.40", damage, kBound + 1);
    for (const Reader& reader : kReaders)
      EXPECT_EQ(reader.takes(), damage == testing::FileDamage::kOversize && reader.takesOversize)
          << reader.name << ", " << testing::FileDamageName(damage);
  }
}

}  // namespace
}  // namespace vexo
