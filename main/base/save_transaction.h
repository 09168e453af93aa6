// A save as one transaction over all the files it writes.
//
// While a SaveTransaction is open, every WriteRecordFile goes to a new file beside its
// target and every DeleteFile is only noted; reads see the new contents. Commit writes a
// commit record naming the new files, renames them over the old ones, carries out the
// deletions and removes the record. A kill at any point leaves either the commit record
// (RecoverWorkingFolder at the next start carries it out to the end) or none (the new
// files are left-overs that RecoverWorkingFolder removes): the folder is wholly the old
// save or wholly the new one.
//
// Appends to the games-of-note archives are journaled (see append_file.h): the length the
// archive had at the last commit is kept beside it until the next commit, and cut back to
// at start-up when no commit followed.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "main/base/scoped_seam.h"

namespace vexo {

// The file a write or a save failed on and the system's reason (an errno value).
struct FileFailure {
  std::string path;
  int error = 0;
  // The failure is that of the last save's commit record, which waits for a start to
  // carry it out: no save may go on before.
  bool lastSaveUnfinished = false;
};

// "teams40/classic/classic.m40: Permission denied".
std::string DescribeFileFailure(const FileFailure& failure);

// Why a save failed: its file and reason, after "the last save is not finished: " when
// the failure is that of a commit record that waits.
std::string DescribeSaveFailure(const FileFailure& failure);

// The last write of the file layer that failed.
const FileFailure& LastFileFailure();

class SaveTransaction {
 public:
  // A transaction opened inside another one joins it: only the outermost one commits.
  SaveTransaction();
  // Unless committed, the new files are removed and nothing of the old ones changes.
  ~SaveTransaction();
  SaveTransaction(const SaveTransaction&) = delete;
  SaveTransaction& operator=(const SaveTransaction&) = delete;

  // True when every write of the transaction succeeded and the new files replaced the
  // old ones; false (nothing of the old files changed) otherwise, with failure() naming
  // the first file that failed. A file whose place a rename or a deletion could not take
  // (a folder stands there, or its folder refuses changes) fails the save before its
  // commit record is written. Reads after it see the files as it left them.
  bool Commit();
  const FileFailure& failure() const;

 private:
  bool outermost_;
  bool done_ = false;
};

// Writes and deletions that belong to the next save wherever they happen (a new season's
// deletions, the postseason snapshots, a general-manager day's files): reads see them at
// once, the files change with the next commit, and a start without one undoes them. Made
// while a save is open, they replace what that save wrote or deleted of the same file and
// change the files with its commit.
bool WriteRecordFileAtNextSave(std::string_view path, const void* bytes, std::size_t size);
template <typename Record>
bool WriteRecordFileAtNextSave(std::string_view path, const Record& record) {
  return WriteRecordFileAtNextSave(path, &record, sizeof(Record));
}
bool DeleteFileAtNextSave(std::string_view path);

// Puts the whole file replacement (written beside path by the caller) in the place of
// path, which must exist, as a deletion at the next save followed by a new file under its
// name would: reads and appends see the new file at once, the next commit keeps it, and a
// start without one brings the old file back. False, with path as it was and replacement
// left where it is, when it could not take the place.
bool ReplaceFileAtNextSave(std::string_view path, std::string_view replacement);

// Makes a new folder (its parent must exist) that belongs to the open save: it is made
// under a hidden name with a mark inside and then takes its name, and the commit removes
// the mark. A save that does not commit removes the folder with its files, and so does
// the next start after a kill: a new universe is wholly there or not at all. False (the
// save failed, nothing made) when no save is open, the name is taken or the folder
// cannot be made.
bool CreateFolderInSave(std::string_view path);

// Makes a new folder, as CreateFolderInSave does, that no save keeps: it lasts until it
// is removed or the next start (a backup that only one run of the program may use).
bool CreateScratchFolder(std::string_view path);

// Fails the open save on a file it needed but could not read (a file it copies): the
// save commits nothing, and its failure names the file.
void FailOpenSave(std::string_view path, int error);

// Carries out a commit record left behind by a save that was stopped, cuts journaled
// archives back to their committed length, removes the left-overs of the file layer's
// unfinished writes, in the working folder and the folders below it (two levels), and
// removes the new folders that no save kept. A commit record that cannot be carried out
// to its end is kept, with every file it names, for the next start to try again; the
// file it stopped on and why are returned for the start to tell (nothing otherwise), and
// until a start finishes it every save is refused with that failure, so that none writes
// its own record over it. Appends to journaled files and the changes bound to the next
// save that touch the disk (deletions, replacements) are refused too: the record's own
// steps would commit them with its save when it is carried out. Whatever the run held
// for its next save before is forgotten, as at a start.
std::optional<FileFailure> RecoverWorkingFolder();

// The test switch: the next save stops after this many of its writes (new files, the
// steps of a new folder, the commit record, each rename and deletion, the record's
// removal), as a kill would stop it: nothing of it is cleaned up. onStop, when given, is
// called at that point (a program that plays the kill exits there). Zero writes turn the
// switch off.
struct SaveStop {
  int writes = 0;
  void (*onStop)() = nullptr;
};
// Returns the switch as it was.
SaveStop StopSaveAfterWrites(SaveStop stop);

// Sets the switch for one scope and puts the previous one back at its end.
using ScopedSaveStop = ScopedSeam<StopSaveAfterWrites>;

}  // namespace vexo
