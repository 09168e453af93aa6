// What the file layer's writers and its save transaction share; not for other callers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vexo::staging {

// The prefix of the file layer's own files beside a target: unfinished and new files,
// and the journal of an appended archive.
inline constexpr const char* kWritePrefix = ".vexo-write-";
inline constexpr const char* kAppendPrefix = ".vexo-append-";

// The folder part of a host path with its slash ("" for a name in the working folder).
std::string FolderOf(const std::string& hostPath);

// The file layer's own changes of folder entries, made through these so that the
// listing the path layer keeps of a folder takes them without reading it again. Each
// returns as its system call does (-1 with errno on failure).
int MakeTemporaryFile(std::string& pathTemplate);  // mkostemp, close on exec
int RenameEntry(const std::string& from, const std::string& to);
int RenameEntryUnlessTaken(const std::string& from, const std::string& to);  // RENAME_NOREPLACE
int RemoveEntry(const std::string& path);  // a file
int MakeFolderEntry(const std::string& path);  // mode 0755
int RemoveFolderEntry(const std::string& path);  // an empty folder

// Writes every byte to the open file through the write function in place (tests put a
// failing one in); false, with errno telling why, when it could not.
bool WriteAll(int fd, const void* bytes, std::size_t size);

// Writes the bytes to a new file beside the host path target (same folder, the target's
// mode) and returns its host path; nothing on failure (noted, nothing left behind).
std::optional<std::string> WriteNewFileBeside(const std::string& target, const void* bytes, std::size_t size);

// Writes a new file and renames it over the target at once.
bool ReplaceFile(const std::string& target, const void* bytes, std::size_t size);

// Notes a failed write: the last failure, and the first one of an open transaction.
void NoteFailure(const std::string& hostPath, int error);

// True while a save transaction is open.
bool Staging();

// Takes a finished new file for target into the open transaction; false (and the new
// file left alone, as a kill would leave it) once the test switch stopped the save.
bool AddStagedFile(const std::string& target, const std::string& staged);

// Notes the deletion of target in the open transaction.
void AddDeletion(const std::string& target);

// Where a read of target finds its bytes: in the file at path (its new file in the open
// transaction, or target itself) or, for a write bound to the next save, in bytes.
struct ReadSource {
  std::string path;
  const std::vector<uint8_t>* bytes = nullptr;
};
// Nothing when the open transaction deleted target.
std::optional<ReadSource> ReadFrom(const std::string& target);

// Before the first append since the last commit, keeps the archive's committed length
// beside it, or (no length) that the archive did not exist, so that the start after a
// kill removes it; false when that could not be written or a commit record waits (the
// append must not happen).
bool JournalAppend(const std::string& target, std::optional<uint64_t> committedLength);

}  // namespace vexo::staging
