// Files that grow by appending: the games archives, the print file, the debug log.
//
// The open refuses a symbolic link and anything that is not a regular file, and never
// blocks (a FIFO under the file's name is refused, not waited on). Appends go to the end
// of the file as it is; nothing is copied.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace vexo {

class AppendFile {
 public:
  // Opens (creating it when missing) the file for appending. A journaled file belongs to
  // the saves: what is appended to it counts only once the next save commits (see
  // save_transaction.h).
  AppendFile(std::string_view path, bool journaled);
  ~AppendFile();
  AppendFile(const AppendFile&) = delete;
  AppendFile& operator=(const AppendFile&) = delete;

  bool ok() const { return fd_ >= 0; }
  off_t size() const;
  // Cuts the file to length (a partial record left by a failed append).
  bool CutTo(off_t length);
  // Appends every byte or, on failure, leaves the file as long as it was.
  bool Append(const void* bytes, std::size_t size);

 private:
  int fd_ = -1;
  bool journaled_;
  std::string hostPath_;
};

// Appends the text to the file, creating it; false when it could not.
bool AppendText(std::string_view path, std::string_view text);

}  // namespace vexo
