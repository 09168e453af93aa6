#include "main/base/save_transaction.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/temp_folder.h"
#include "main/base/append_file.h"
#include "main/base/paths.h"
#include "main/base/record_file.h"
#include "support/files.h"

namespace vexo {
namespace {

namespace fs = std::filesystem;
using testing::FullDiskWrite;
using testing::ReadText;
using testing::TempWorkingFolder;
using testing::WriteFile;
using Folder = std::map<std::string, std::string>;

// Every file below the working folder with its contents, hidden ones too.
Folder Snapshot() {
  Folder files;
  for (const auto& entry : fs::recursive_directory_iterator("."))
    if (entry.is_regular_file()) files[entry.path().lexically_relative(".").string()] = ReadText(entry.path());
  return files;
}

// A working folder with a universe, two teams, a saved game and an archive.
void PutOldSave() {
  fs::create_directories("teams40/classic");
  WriteFile("system.40", "old system");
  WriteFile("teams40/classic/classic.m40", "old universe");
  WriteFile("teams40/classic/aces.t40", "old aces");
  WriteFile("teams40/classic/bats.t40", "old bats");
  WriteFile("teams40/classic/saved.sav", "a saved game");
  WriteFile("teams40/classic/special.b40", "0123");
  WriteFile("teams40/classic/game.0", "a finished game");
}

// A season played on before the save: games onto the archive, a finished game deleted,
// a postseason snapshot; then the save rewrites every record and deletes the saved game.
bool SaveNew() {
  AppendFile archive("teams40\\classic\\special.b40", true);
  if (!archive.Append("4567", 4)) return false;
  if (!DeleteFileAtNextSave("teams40\\classic\\game.0")) return false;
  if (!WriteRecordFileAtNextSave("teams40\\classic\\aces.1", "aces copy", 9)) return false;
  SaveTransaction save;
  WriteRecordFile("teams40\\classic\\aces.t40", "new aces", 8);
  WriteRecordFile("teams40\\classic\\bats.t40", "new bats", 8);
  WriteRecordFile("teams40\\classic\\classic.m40", "new universe", 12);
  DeleteFile("teams40\\classic\\saved.sav");
  WriteRecordFile("system.40", "new system", 10);
  return save.Commit();
}

Folder NewSave() {
  return {{"system.40", "new system"},
          {"teams40/classic/classic.m40", "new universe"},
          {"teams40/classic/aces.t40", "new aces"},
          {"teams40/classic/bats.t40", "new bats"},
          {"teams40/classic/aces.1", "aces copy"},
          {"teams40/classic/special.b40", "01234567"}};
}

TEST(SaveTransactionTest, CommitReplacesEveryFileAndLeavesNothingElse) {
  TempWorkingFolder folder;
  PutOldSave();
  ASSERT_TRUE(SaveNew());
  EXPECT_EQ(Snapshot(), NewSave());
}

TEST(SaveTransactionTest, ReadsInsideTheSaveSeeItsNewFiles) {
  TempWorkingFolder folder;
  PutOldSave();
  SaveTransaction save;
  WriteRecordFile("SYSTEM.40", "new system", 10);
  DeleteFile("teams40\\classic\\saved.sav");
  EXPECT_EQ(ReadText("system.40"), "old system");
  char read[10];
  ASSERT_TRUE(ReadRecordFile("system.40", read, sizeof read));
  EXPECT_EQ(std::string(read, 10), "new system");
  EXPECT_FALSE(FileExists("teams40\\classic\\saved.sav"));
  EXPECT_TRUE(fs::exists("teams40/classic/saved.sav"));
}

// A disk that is full.
TEST(SaveTransactionTest, AFailedWriteOrAnAbandonedSaveChangesNothing) {
  TempWorkingFolder folder;
  PutOldSave();
  const Folder old = Snapshot();
  {
    SaveTransaction save;
    WriteRecordFile("system.40", "new system", 10);
    {
      ScopedWriteFunction fullDisk(&FullDiskWrite);
      WriteRecordFile("teams40\\classic\\aces.t40", "new aces", 8);
    }
    WriteRecordFile("teams40\\classic\\bats.t40", "new bats", 8);
    EXPECT_FALSE(save.Commit());
    EXPECT_EQ(DescribeFileFailure(save.failure()), "teams40/classic/aces.t40: No space left on device");
  }
  EXPECT_EQ(Snapshot(), old);
  {
    SaveTransaction save;
    WriteRecordFile("system.40", "new system", 10);
  }
  EXPECT_EQ(Snapshot(), old);
}

// The fault-injection test: the save stops after each of its writes in turn, as a kill
// would stop it; the next start leaves wholly the old save or wholly the new one.
TEST(SaveTransactionTest, ASaveStoppedAfterAnyWriteRecoversWhole) {
  int stops = 0, newSaves = 0;
  for (int writes = 1;; ++writes) {
    TempWorkingFolder folder;
    PutOldSave();
    const Folder old = Snapshot();
    const bool committed = [writes] {
      ScopedSaveStop kill({writes});
      return SaveNew();
    }();
    RecoverWorkingFolder();
    const Folder after = Snapshot();
    EXPECT_TRUE(after == old || after == NewSave()) << "stopped after write " << writes;
    if (committed) break;
    ++stops;
    newSaves += after == NewSave();
  }
  // Five new files (the snapshot's, held until the save, among them), the record, then
  // five renames and four deletions (the saved game, the finished game kept aside, the
  // journals of the archive and of that game); a stop at the record's removal finds the
  // save done.
  EXPECT_EQ(stops, 15);
  EXPECT_EQ(newSaves, 10);
}

// A file whose place the commit could not take (a folder stands there since it was
// written) refuses the save before its commit record: nothing of it is carried out.
TEST(SaveTransactionTest, ASaveThatCannotTakeAFilesPlaceIsRefusedWritingNothing) {
  struct Case {
    const char* blocked;
    bool held;  // written at the next save, as a postseason's team copies are
  };
  const Case cases[] = {
      {"teams40/classic/bats.t40", false},
      {"teams40/classic/saved.sav", false},
      {"teams40/classic/allstar1.t40", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.blocked);
    TempWorkingFolder folder;
    PutOldSave();
    Folder expected = Snapshot();
    expected.erase(c.blocked);
    if (c.held) {
      ASSERT_TRUE(WriteRecordFileAtNextSave("teams40\\classic\\allstar1.t40", "all-stars", 9));
    }
    {
      SaveTransaction save;
      ASSERT_TRUE(WriteRecordFile("teams40\\classic\\aces.t40", "new aces", 8));
      ASSERT_TRUE(WriteRecordFile("teams40\\classic\\bats.t40", "new bats", 8));
      ASSERT_TRUE(DeleteFile("teams40\\classic\\saved.sav"));
      ASSERT_TRUE(WriteRecordFile("system.40", "new system", 10));
      fs::remove(c.blocked);
      fs::create_directory(c.blocked);
      EXPECT_FALSE(save.Commit());
      EXPECT_EQ(DescribeFileFailure(save.failure()), std::string(c.blocked) + ": Is a directory");
    }
    EXPECT_EQ(Snapshot(), expected);
    EXPECT_FALSE(RecoverWorkingFolder());
    EXPECT_EQ(Snapshot(), expected);
  }
}

// A commit record whose file cannot take its place (a folder came there after a kill) is
// kept with its new files, and every start tells the file and why until it can.
TEST(SaveTransactionTest, ARecordThatCannotBeFinishedIsToldAtEveryStart) {
  TempWorkingFolder folder;
  PutOldSave();
  {
    // Stopped after the three new files and the record, as a kill stops it.
    ScopedSaveStop kill({4});
    SaveTransaction save;
    WriteRecordFile("system.40", "new system", 10);
    WriteRecordFile("teams40\\classic\\aces.t40", "new aces", 8);
    WriteRecordFile("teams40\\classic\\bats.t40", "new bats", 8);
    EXPECT_FALSE(save.Commit());
  }
  fs::remove("teams40/classic/bats.t40");
  fs::create_directory("teams40/classic/bats.t40");
  for (int start = 0; start < 2; ++start) {
    const std::optional<FileFailure> told = RecoverWorkingFolder();
    ASSERT_TRUE(told) << "start " << start;
    EXPECT_EQ(DescribeFileFailure(*told), "teams40/classic/bats.t40: Is a directory");
    // No save writes its own record over the one that waits.
    SaveTransaction save;
    WriteRecordFile("teams40\\classic\\aces.t40", "newer aces", 10);
    EXPECT_FALSE(save.Commit());
    EXPECT_EQ(DescribeFileFailure(save.failure()), "teams40/classic/bats.t40: Is a directory");
    EXPECT_TRUE(fs::exists(".vexo-commit"));
  }
  fs::remove("teams40/classic/bats.t40");
  EXPECT_FALSE(RecoverWorkingFolder());
  EXPECT_EQ(ReadText("teams40/classic/bats.t40"), "new bats");
  EXPECT_EQ(ReadText("teams40/classic/aces.t40"), "new aces");
  EXPECT_EQ(ReadText("system.40"), "new system");
  EXPECT_FALSE(fs::exists(".vexo-commit"));
  SaveTransaction save;
  WriteRecordFile("teams40\\classic\\aces.t40", "newer aces", 10);
  EXPECT_TRUE(save.Commit());
}

// A run that starts while a commit record waits (stopped at a rename, now blocked by a
// folder in its file's place) can save nothing, so nothing it appends or sets aside for
// its save may outlast it: once the record can be finished, the folder is the record's
// save, archive and all, and no later run's games.
TEST(SaveTransactionTest, ARunThatCannotSaveWhileARecordWaitsLeavesNothingBehind) {
  TempWorkingFolder folder;
  PutOldSave();
  {
    // Stopped after its second rename (five new files and the record came first), as a
    // kill stops it.
    ScopedSaveStop kill({8});
    EXPECT_FALSE(SaveNew());
  }
  fs::remove("teams40/classic/classic.m40");
  fs::create_directory("teams40/classic/classic.m40");
  ASSERT_TRUE(RecoverWorkingFolder());
  // The refused run plays on: a game of note, a finished game deleted, a pruned file.
  AppendFile("teams40\\classic\\special.b40", true).Append("89", 2);
  DeleteFileAtNextSave("teams40\\classic\\aces.1");
  WriteFile("teams40/classic/hall.tmp", "pruned");
  ReplaceFileAtNextSave("teams40\\classic\\special.b40", "teams40\\classic\\hall.tmp");
  fs::remove("teams40/classic/hall.tmp");
  {
    SaveTransaction save;
    WriteRecordFile("teams40\\classic\\bats.t40", "newer bats", 10);
    EXPECT_FALSE(save.Commit());
    EXPECT_EQ(DescribeSaveFailure(save.failure()),
              "the last save is not finished: teams40/classic/classic.m40: Is a directory");
  }
  fs::remove("teams40/classic/classic.m40");
  EXPECT_FALSE(RecoverWorkingFolder());
  EXPECT_EQ(Snapshot(), NewSave());
}

TEST(SaveTransactionTest, StartUpRemovesLeftOversAndRefusesAForgedRecord) {
  TempWorkingFolder folder;
  PutOldSave();
  fs::create_directory("../outside-" + folder.path().filename().string());
  const std::string outside = "../outside-" + folder.path().filename().string() + "/victim";
  WriteFile(outside, "keep");
  WriteFile(".vexo-write-abc123", "an unfinished write");
  WriteFile("teams40/classic/.vexo-write-def456", "a new file of a save that never committed");
  WriteFile(".vexo-commit", "delete\t" + outside + "\nend\n");
  const Folder old = Snapshot();
  RecoverWorkingFolder();
  EXPECT_EQ(ReadText(outside), "keep");
  Folder expected = old;
  for (const char* own : {".vexo-write-abc123", "teams40/classic/.vexo-write-def456", ".vexo-commit"})
    expected.erase(own);
  EXPECT_EQ(Snapshot(), expected);
  fs::remove_all(fs::path(outside).parent_path());
}

TEST(SaveTransactionTest, NewFilesOfTheWorkingFolderAreNamedAsLeftOvers) {
  TempWorkingFolder folder;
  WriteFile("system.40", "old system");
  {
    ScopedSaveStop kill({1});
    SaveTransaction save;
    WriteRecordFile("system.40", "new system", 10);
  }
  int leftOvers = 0;
  for (const auto& entry : fs::directory_iterator("."))
    leftOvers += entry.path().filename().string().starts_with(".vexo-write-");
  EXPECT_EQ(leftOvers, 1);
  RecoverWorkingFolder();
  EXPECT_EQ(Snapshot(), (Folder{{"system.40", "old system"}}));
}

TEST(SaveTransactionTest, ANewSeasonsDeletionsWaitForTheSave) {
  for (const bool saved : {false, true}) {
    TempWorkingFolder folder;
    WriteFile("special.b40", "0123");
    AppendText("debug.txt", "not a save's");
    const Folder old = Snapshot();
    ASSERT_TRUE(AppendFile("special.b40", true).Append("45", 2));
    ASSERT_TRUE(DeleteFileAtNextSave("special.b40"));
    EXPECT_FALSE(FileExists("special.b40"));
    ASSERT_TRUE(AppendFile("special.b40", true).Append("ab", 2));
    ASSERT_TRUE(WriteRecordFileAtNextSave("team.1", "copy", 4));
    char copy[4];
    ASSERT_TRUE(ReadRecordFile("team.1", copy, sizeof copy));
    if (saved) {
      ASSERT_TRUE(SaveTransaction().Commit());
    }
    RecoverWorkingFolder();
    const Folder afterSave = {{"special.b40", "ab"}, {"team.1", "copy"}, {"debug.txt", "not a save's"}};
    EXPECT_EQ(Snapshot(), saved ? afterSave : old);
  }
}

// A postseason rewrites its snapshots after every game: they wait in memory, are read
// from there, and reach the disk once, with the save.
TEST(SaveTransactionTest, WritesBoundToTheNextSaveWaitInMemory) {
  TempWorkingFolder folder;
  WriteFile("system.40", "old system");
  const Folder old = Snapshot();
  ASSERT_TRUE(WriteRecordFileAtNextSave("team.1", "one", 3));
  ASSERT_TRUE(WriteRecordFileAtNextSave("team.1", "two", 3));
  EXPECT_EQ(Snapshot(), old);
  char read[3];
  ASSERT_TRUE(ReadRecordFile("team.1", read, sizeof read));
  EXPECT_EQ(std::string(read, 3), "two");
  EXPECT_TRUE(FileExists("team.1"));
  EXPECT_FALSE(ReadRecordFile("team.1", read, 2));
  SaveTransaction save;
  WriteRecordFile("system.40", "new system", 10);
  EXPECT_TRUE(save.Commit());
  EXPECT_EQ(Snapshot(), (Folder{{"system.40", "new system"}, {"team.1", "two"}}));
}

// A write function that plays a limit on the size of files: a write that would take its
// file past 1,024 bytes fails, as it does under "ulimit -f".
ssize_t SizeLimitedWrite(int fd, const void* bytes, std::size_t size) {
  const off_t at = ::lseek(fd, 0, SEEK_CUR);
  if (at < 0 || static_cast<std::size_t>(at) + size > 1024) {
    errno = EFBIG;
    return -1;
  }
  return ::write(fd, bytes, size);
}

// A held write that cannot be written with its save fails that save as the save's own
// writes do: nothing is committed, the failure names the file and why, and the write
// stays held, to reach the disk with the next save that can write it.
TEST(SaveTransactionTest, AHeldWriteThatCannotBeWrittenFailsItsSave) {
  struct Case {
    const char* held;
    bool sizeLimit;  // else its folder is missing until the next save
    const char* told;
  };
  const Case cases[] = {
      {"minors.pla", true, "minors.pla: File too large"},
      {"missing\\team.2", false, "missing/team.2: No such file or directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.held);
    TempWorkingFolder folder;
    WriteFile("system.40", "old system");
    const Folder old = Snapshot();
    const std::string prospects(4096, 'p');
    ASSERT_TRUE(WriteRecordFileAtNextSave(c.held, prospects.data(), prospects.size()));
    ASSERT_TRUE(WriteRecordFileAtNextSave("allstar1.t40", "all-stars", 9));
    {
      ScopedWriteFunction limit(c.sizeLimit ? &SizeLimitedWrite : nullptr);
      SaveTransaction save;
      ASSERT_TRUE(WriteRecordFile("system.40", "new system", 10));
      EXPECT_FALSE(save.Commit());
      EXPECT_EQ(DescribeFileFailure(save.failure()), c.told);
    }
    EXPECT_EQ(Snapshot(), old);
    if (!c.sizeLimit) fs::create_directory("missing");
    ASSERT_TRUE(SaveTransaction().Commit());
    EXPECT_TRUE(ReadText(HostPath(c.held)) == prospects);
    EXPECT_EQ(ReadText("allstar1.t40"), "all-stars");
  }
}

// Writes and deletions bound to the next save made while a save is open come after what
// that save did to the same files: a file it made (a copy) and then deleted is not made,
// one it wrote and then wrote again bound to the save has the later bytes.
TEST(SaveTransactionTest, WritesBoundToTheNextSaveComeAfterTheOpenSavesOwn) {
  TempWorkingFolder folder;
  RecoverWorkingFolder();
  WriteFile("old.40", "old");
  {
    SaveTransaction save;
    ASSERT_TRUE(WriteRecordFile("copied.1", "copied", 6));
    ASSERT_TRUE(WriteRecordFile("minors.40", "copied", 6));
    ASSERT_TRUE(DeleteFileAtNextSave("copied.1"));
    EXPECT_FALSE(FileExists("copied.1"));
    ASSERT_TRUE(WriteRecordFileAtNextSave("minors.40", "blank", 5));
    char read[5];
    ASSERT_TRUE(ReadRecordFile("minors.40", read, sizeof read));
    EXPECT_EQ(std::string(read, 5), "blank");
    ASSERT_TRUE(save.Commit());
  }
  EXPECT_EQ(Snapshot(), (Folder{{"old.40", "old"}, {"minors.40", "blank"}}));
}

// Every entry below the working folder, hidden ones too: folders as "name/", files with
// their contents.
Folder Tree() {
  Folder entries;
  for (const auto& entry : fs::recursive_directory_iterator(".")) {
    const std::string name = entry.path().lexically_relative(".").string();
    if (entry.is_directory()) entries[name + "/"] = "";
    else entries[name] = ReadText(entry.path());
  }
  return entries;
}

// A new universe folder written as one save: its universe file first written under the
// source's name and renamed, as a copy does it.
bool SaveNewFolder() {
  fs::create_directories("teams40/2");
  SaveTransaction save;
  if (!CreateFolderInSave("teams40\\3")) return false;
  WriteRecordFile("teams40\\3\\classic.m40", "universe", 8);
  WriteRecordFile("teams40\\3\\3.m40", "universe", 8);
  DeleteFile("teams40\\3\\classic.m40");
  WriteRecordFile("teams40\\3\\aces.t40", "aces", 4);
  return save.Commit();
}

const Folder kWithoutNewFolder = {{"teams40/", ""}, {"teams40/2/", ""}};
const Folder kWithNewFolder = {
    {"teams40/", ""}, {"teams40/2/", ""}, {"teams40/3/", ""}, {"teams40/3/3.m40", "universe"}, {"teams40/3/aces.t40", "aces"}};

// Stopped after each of its writes, as a kill would stop it, the save leaves after the
// next start its new folder whole or not at all, and never under another name.
TEST(SaveTransactionTest, ANewFolderStoppedAfterAnyWriteIsWhollyThereOrGone) {
  int stops = 0, made = 0;
  for (int writes = 1;; ++writes) {
    TempWorkingFolder folder;
    bool committed;
    {
      ScopedSaveStop kill({writes});
      committed = SaveNewFolder();
    }
    RecoverWorkingFolder();
    const Folder after = Tree();
    EXPECT_TRUE(after == kWithoutNewFolder || after == kWithNewFolder) << "stopped after write " << writes;
    if (committed) break;
    ++stops;
    made += after == kWithNewFolder;
  }
  // The folder under its hidden name, its mark, its own name; three new files; the
  // record; two renames, two deletions (the copy's old name, the mark).
  EXPECT_EQ(stops, 11);
  EXPECT_EQ(made, 5);
}

TEST(SaveTransactionTest, ANewFolderGoesWithASaveThatDoesNotCommit) {
  TempWorkingFolder folder;
  fs::create_directories("teams40/2");
  EXPECT_FALSE(CreateFolderInSave("teams40\\4")) << "outside a save";
  {
    SaveTransaction save;
    EXPECT_FALSE(CreateFolderInSave("Teams40\\2")) << "a name taken";
    EXPECT_FALSE(save.Commit());
  }
  {
    SaveTransaction save;
    ASSERT_TRUE(CreateFolderInSave("teams40\\3"));
    ASSERT_TRUE(WriteRecordFile("teams40\\3\\3.m40", "universe", 8));
    EXPECT_EQ(FindFileNames("teams40\\*"), (std::vector<std::string>{"2", "3"}));
  }
  {
    SaveTransaction save;
    ASSERT_TRUE(CreateFolderInSave("teams40\\5"));
    {
      ScopedWriteFunction full(&FullDiskWrite);
      EXPECT_FALSE(WriteRecordFile("teams40\\5\\5.m40", "universe", 8));
    }
    EXPECT_FALSE(save.Commit());
    EXPECT_EQ(save.failure().error, ENOSPC);
  }
  EXPECT_EQ(Tree(), kWithoutNewFolder);
}

// A new folder made inside another new folder of the same save goes with it: stopped
// after any write and started again, or not committed, both are there whole or neither.
TEST(SaveTransactionTest, ANewFolderInsideANewFolderGoesWithIt) {
  const auto saveVoice = [](bool commit) {
    SaveTransaction save;
    if (!CreateFolderInSave("snds40") || !CreateFolderInSave("snds40\\kem")) return false;
    WriteRecordFile("snds40\\kem\\kem8.all", "voice", 5);
    return commit && save.Commit();
  };
  const Folder whole = {{"snds40/", ""}, {"snds40/kem/", ""}, {"snds40/kem/kem8.all", "voice"}};
  int stops = 0;
  for (int writes = 1;; ++writes) {
    TempWorkingFolder folder;
    bool committed;
    {
      ScopedSaveStop kill({writes});
      committed = saveVoice(true);
    }
    RecoverWorkingFolder();
    const Folder after = Tree();
    EXPECT_TRUE(after == Folder{} || after == whole) << "stopped after write " << writes;
    if (committed) break;
    ++stops;
  }
  // Each folder's three steps, the new file, the record, its rename, the two marks' and
  // the record's removal.
  EXPECT_EQ(stops, 11);
  TempWorkingFolder folder;
  EXPECT_FALSE(saveVoice(false));
  EXPECT_EQ(Tree(), Folder{});
}

// A backup that only one run may use: its files are written at once, and the next start
// removes it with them.
TEST(SaveTransactionTest, AScratchFolderLastsUntilTheNextStart) {
  TempWorkingFolder folder;
  ASSERT_TRUE(CreateScratchFolder("backup"));
  EXPECT_FALSE(CreateScratchFolder("backup"));
  ASSERT_TRUE(WriteRecordFile("backup\\3.m40", "universe", 8));
  EXPECT_EQ(FindFileNames("*"), (std::vector<std::string>{"backup"}));
  EXPECT_EQ(FindFileNames("backup\\*.*"), (std::vector<std::string>{"3.m40"}));
  RecoverWorkingFolder();
  EXPECT_EQ(Tree(), Folder{});
}

TEST(AppendFileTest, AppendsOnlyToRegularFiles) {
  TempWorkingFolder folder;
  WriteFile("outside", "keep");
  fs::create_symlink("outside", "link.b40");
  fs::create_symlink("missing", "dangling.b40");
  fs::create_directory("folder.b40");
  ASSERT_EQ(::mkfifo("fifo.b40", 0644), 0);
  for (const char* refused : {"link.b40", "dangling.b40", "folder.b40", "fifo.b40"}) {
    EXPECT_FALSE(AppendText(refused, "text")) << refused;
  }
  EXPECT_EQ(ReadText("outside"), "keep");
  EXPECT_FALSE(fs::exists("missing"));
  ASSERT_TRUE(AppendText("Debug.txt", "one "));
  ASSERT_TRUE(AppendText("debug.txt", "two"));
  EXPECT_EQ(ReadText("debug.txt"), "one two");
}

TEST(AppendFileTest, AJournaledAppendWithoutACommitIsCutBackAtStart) {
  TempWorkingFolder folder;
  WriteFile("special.b40", "0123");
  {
    AppendFile archive("special.b40", true);
    ASSERT_TRUE(archive.Append("45", 2));
    ASSERT_TRUE(archive.Append("67", 2));
  }
  EXPECT_EQ(ReadText("special.b40"), "01234567");
  RecoverWorkingFolder();
  EXPECT_EQ(Snapshot(), (Folder{{"special.b40", "0123"}}));
}

// An archive that a season's first game of note made is gone after a kill before the
// save, not left empty; an empty archive that was saved stays.
TEST(AppendFileTest, AJournaledArchiveMadeSinceTheLastCommitIsRemovedAtStart) {
  TempWorkingFolder folder;
  WriteFile("alltime.box", "");
  for (const char* archive : {"special.b40", "alltime.box"}) {
    AppendFile file(archive, true);
    ASSERT_TRUE(file.Append("01", 2)) << archive;
  }
  RecoverWorkingFolder();
  EXPECT_EQ(Snapshot(), (Folder{{"alltime.box", ""}}));

  {
    AppendFile file("special.b40", true);
    ASSERT_TRUE(file.Append("01", 2));
  }
  {
    SaveTransaction save;
    ASSERT_TRUE(save.Commit());
  }
  RecoverWorkingFolder();
  EXPECT_EQ(Snapshot(), (Folder{{"alltime.box", ""}, {"special.b40", "01"}}));
}

}  // namespace
}  // namespace vexo
