// Whole-file reads and writes of the raw records, over the path layer.
//
// A read accepts only the exact sizes the caller names; any other size counts as a
// file that cannot be opened. A write goes to a temporary file in the target's folder
// and is renamed over the target only after every byte was written, so a full disk or
// a crash never leaves a truncated record; on failure the old file stays as it was.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

#include "main/base/scoped_seam.h"

namespace vexo {

// Reads the file into dest when its size is exactly size; false otherwise (dest is
// then unchanged).
bool ReadRecordFile(std::string_view path, void* dest, std::size_t size);

template <typename Record>
bool ReadRecordFile(std::string_view path, Record& dest) {
  return ReadRecordFile(path, &dest, sizeof(Record));
}

// The whole file when its size is one of the given sizes.
std::optional<std::vector<uint8_t>> ReadFileOfSize(std::string_view path,
                                                   std::initializer_list<std::size_t> sizes);

// The whole file, whatever its size; nothing when it is not a readable regular file.
std::optional<std::vector<uint8_t>> ReadWholeFile(std::string_view path);

// The whole file when it holds at most limit bytes: the caller's bound on what its record
// or list can be, so that a damaged file never costs more. A larger file counts as one
// that cannot be read.
std::optional<std::vector<uint8_t>> ReadFileUpTo(std::string_view path, std::size_t limit);

// Creates or replaces the file with exactly these bytes; false when it could not be
// written whole (the folder must exist; an existing read-only file is not replaced;
// LastFileFailure says why). Inside a save transaction the file is replaced at the commit.
bool WriteRecordFile(std::string_view path, const void* bytes, std::size_t size);

template <typename Record>
bool WriteRecordFile(std::string_view path, const Record& record) {
  return WriteRecordFile(path, &record, sizeof(Record));
}

// A regular file kept open for reads at given offsets, for a file too large to read
// whole (opened as every read opens: not blocking, regular files only).
class OpenReadFile {
 public:
  explicit OpenReadFile(std::string_view path);
  ~OpenReadFile();
  OpenReadFile(const OpenReadFile&) = delete;
  OpenReadFile& operator=(const OpenReadFile&) = delete;

  bool ok() const { return fd_ >= 0 || bytes_.has_value(); }
  uint64_t size() const { return size_; }
  // Reads size bytes at offset; false when they are not all there.
  bool ReadAt(uint64_t offset, void* dest, std::size_t size) const;

 private:
  int fd_ = -1;
  uint64_t size_ = 0;
  // The contents of a write bound to the next save, which is not on disk yet.
  std::optional<std::vector<uint8_t>> bytes_;
};

// A regular file opened as a stream for reading in sequence, for a file read a piece at a
// time (the music, the help text); opened as every read opens, so a FIFO or a folder
// under its name is refused at once. Reads the file as it is on disk: for data files
// that no save writes. nullptr when refused; the caller closes it.
std::FILE* OpenReadStream(std::string_view path);

// True when the path names an existing regular file.
bool FileExists(std::string_view path);

// Renames a file; false when it does not exist or the rename fails.
bool RenameFile(std::string_view from, std::string_view to);

// Removes a file; false when there was none to remove. Inside a save transaction the
// removal happens with the commit.
bool DeleteFile(std::string_view path);

// The write(2) the writer and the appending files use; tests put a failing one in to
// play a full disk.
// Returns the one that was in place.
using WriteFunction = ssize_t (*)(int fd, const void* bytes, std::size_t size);
WriteFunction SetWriteFunction(WriteFunction write);

// Puts a write function in for one scope and the previous one back at its end.
using ScopedWriteFunction = ScopedSeam<SetWriteFunction>;

}  // namespace vexo
