/*
 * Holds one descriptor on a file that grows at its end. If the constructor fails, fd_ stays -1, so
 * size() gives 0 and CutTo and Append return false. Append measures the file, journals that length
 * when journaled_ is set, then writes.
 */
#include "main/base/append_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "main/base/file_staging.h"
#include "main/base/paths.h"

namespace vexo {

AppendFile::AppendFile(std::string_view path, bool journaled) : journaled_(journaled), hostPath_(HostPath(path)) {
  // A journaled file made here is journaled before it exists, so that a start after a
  // kill removes it rather than leave it empty.
  struct stat st;
  if (journaled_ && ::lstat(hostPath_.c_str(), &st) != 0 && errno == ENOENT &&
      !staging::JournalAppend(hostPath_, std::nullopt))
    return;
  fd_ = ::open(hostPath_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
  if (fd_ < 0) {
    staging::NoteFailure(hostPath_, errno);
    return;
  }
  if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
    staging::NoteFailure(hostPath_, EINVAL);
    ::close(fd_);
    fd_ = -1;
  }
}

AppendFile::~AppendFile() {
  if (fd_ >= 0) ::close(fd_);
}

off_t AppendFile::size() const {
  struct stat st;
  return fd_ >= 0 && ::fstat(fd_, &st) == 0 ? st.st_size : 0;
}

bool AppendFile::CutTo(off_t length) { return fd_ >= 0 && ::ftruncate(fd_, length) == 0; }

bool AppendFile::Append(const void* bytes, std::size_t size) {
  if (fd_ < 0) return false;
  const off_t before = this->size();
  // Journaling comes before the write: if it is refused, not one byte has been added.
  if (journaled_ && !staging::JournalAppend(hostPath_, static_cast<uint64_t>(before))) return false;
  if (staging::WriteAll(fd_, bytes, size)) return true;
  // Noted before the cut, since ftruncate may change errno. If 40 of 60 bytes reached a 100-byte
  // file, the cut takes it from 140 back to 100.
  staging::NoteFailure(hostPath_, errno);
  (void)::ftruncate(fd_, before);
  return false;
}

bool AppendText(std::string_view path, std::string_view text) {
  AppendFile file(path, false);
  return file.Append(text.data(), text.size());
}

}  // namespace vexo
