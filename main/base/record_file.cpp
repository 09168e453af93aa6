/*
 * Reads and writes files under paths that HostPath resolves. The whole-file reads share ReadIf,
 * which asks the staging layer where the bytes are, tests their size and returns either all of
 * them or nothing. A write goes to a new, synced file beside its target; a rename puts it in place
 * at once or, while a save transaction is open, the transaction takes it over. WriteAll sends its
 * bytes through writeFunction, one pointer for the whole program that SetWriteFunction swaps.
 */
#include "main/base/record_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <string>

#include "main/base/file_staging.h"
#include "main/base/paths.h"

namespace vexo {
namespace {

WriteFunction writeFunction = &::write;

// The regular file's size, or nothing when the path names no readable regular file.
std::optional<std::size_t> RegularFileSize(int fd) {
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  return static_cast<std::size_t>(st.st_size);
}

bool ReadAll(int fd, uint8_t* dest, std::size_t size) {
  while (size > 0) {
    ssize_t got = ::read(fd, dest, size);
    if (got < 0 && errno == EINTR) continue;
    // A read of 0 means the file ended before size bytes came, so a file that shrank after it was
    // measured fails here instead of giving a short record.
    if (got <= 0) return false;
    dest += got;
    size -= static_cast<std::size_t>(got);
  }
  return true;
}

// Opened without blocking, so that a FIFO under a record's name cannot stall the
// program; anything but a regular file is then refused.
class OpenFile {
 public:
  explicit OpenFile(const std::string& hostPath) : fd_(::open(hostPath.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)) {}
  ~OpenFile() {
    if (fd_ >= 0) ::close(fd_);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  int fd() const { return fd_; }

 private:
  int fd_;
};

// Room for bytes that are all about to be read in, so not zero-filled first.
class ReadBuffer {
 public:
  explicit ReadBuffer(std::size_t size) : bytes_(std::make_unique_for_overwrite<uint8_t[]>(size)) {}
  uint8_t* data() { return bytes_.get(); }

 private:
  std::unique_ptr<uint8_t[]> bytes_;
};

// The file's bytes in a new Buffer when sizeAccepted takes its size.
template <typename Buffer>
std::optional<Buffer> ReadIf(std::string_view path, auto sizeAccepted) {
  std::optional<staging::ReadSource> source = staging::ReadFrom(HostPath(path));
  if (!source) return std::nullopt;
  // The bytes of a write bound to the next save are in memory and face the same size test as a
  // file on disk.
  if (source->bytes) {
    if (!sizeAccepted(source->bytes->size())) return std::nullopt;
    Buffer bytes(source->bytes->size());
    std::copy(source->bytes->begin(), source->bytes->end(), bytes.data());
    return bytes;
  }
  OpenFile file(source->path);
  if (file.fd() < 0) return std::nullopt;
  // Measured on the open descriptor, not the path, so the size belongs to the very file that is
  // read even if another is renamed over it meanwhile.
  std::optional<std::size_t> size = RegularFileSize(file.fd());
  if (!size || !sizeAccepted(*size)) return std::nullopt;
  Buffer bytes(*size);
  if (!ReadAll(file.fd(), bytes.data(), *size)) return std::nullopt;
  return bytes;
}

// The mode a replaced file keeps; new files get the usual one.
mode_t ModeFor(const std::string& hostPath) {
  struct stat st;
  // The mask drops the file type bits and keeps the permissions: 0100640 gives 0640.
  if (::stat(hostPath.c_str(), &st) == 0) return st.st_mode & 07777;
  return 0644;
}

bool Fail(const std::string& hostPath, int error) {
  staging::NoteFailure(hostPath, error);
  return false;
}

// An existing file that may not be replaced fails the write before anything is made.
bool MayReplace(const std::string& target) {
  struct stat st;
  // HostPath gives an empty path for a refused name, so such a write stops here.
  if (target.empty() || target.ends_with('/') || (::lstat(target.c_str(), &st) == 0 && S_ISDIR(st.st_mode)))
    return Fail(target, EISDIR);
  // A rename needs write permission on the folder, not on the file it replaces, so without this
  // test a read-only file would be overwritten.
  if (::access(target.c_str(), F_OK) == 0 && ::access(target.c_str(), W_OK) != 0) return Fail(target, errno);
  return true;
}

}  // namespace

namespace staging {

std::string FolderOf(const std::string& hostPath) {
  std::size_t slash = hostPath.rfind('/');
  // The slash stays, so a name can be added directly: "teams40/a.m40" gives "teams40/".
  return slash == std::string::npos ? std::string() : hostPath.substr(0, slash + 1);
}

bool WriteAll(int fd, const void* bytes, std::size_t size) {
  const auto* next = static_cast<const uint8_t*>(bytes);
  while (size > 0) {
    ssize_t put = writeFunction(fd, next, size);
    if (put < 0 && errno == EINTR) continue;
    // A write that returns 0 sets no errno, so one is set here for callers that report it. A short
    // write is no failure: after 60 of 100 bytes the loop goes on with the other 40.
    if (put == 0) errno = ENOSPC;
    if (put <= 0) return false;
    next += put;
    size -= static_cast<std::size_t>(put);
  }
  return true;
}

std::optional<std::string> WriteNewFileBeside(const std::string& target, const void* bytes, std::size_t size) {
  std::string temp = FolderOf(target) + kWritePrefix + "XXXXXX";
  int fd = MakeTemporaryFile(temp);
  if (fd < 0) {
    Fail(target, errno);
    return std::nullopt;
  }
  // mkostemp makes the file with mode 0600, hence the fchmod. The sync comes before any rename, so
  // that the target's name is not given to bytes that have yet to reach the disk.
  bool written = ::fchmod(fd, ModeFor(target)) == 0 && WriteAll(fd, bytes, size) &&
                 ::fsync(fd) == 0;
  // Kept before close can change errno. A failing close replaces it only when all went well until
  // then, so the first failure is the one noted.
  int error = errno;
  if (::close(fd) != 0 && written) {
    written = false;
    error = errno;
  }
  if (written) return temp;
  staging::RemoveEntry(temp);
  Fail(target, error ? error : EIO);
  return std::nullopt;
}

bool ReplaceFile(const std::string& target, const void* bytes, std::size_t size) {
  if (!MayReplace(target)) return false;
  std::optional<std::string> temp = WriteNewFileBeside(target, bytes, size);
  if (!temp) return false;
  // The rename swaps the entry in one step: a reader opening target finds the old file or the new
  // one, never a half-written one.
  if (RenameEntry(*temp, target) == 0) return true;
  const int error = errno;
  RemoveEntry(*temp);
  return Fail(target, error);
}

}  // namespace staging

// Read whole before dest changes: a file cut short meanwhile leaves dest as it was.
bool ReadRecordFile(std::string_view path, void* dest, std::size_t size) {
  std::optional<ReadBuffer> bytes = ReadIf<ReadBuffer>(path, [size](std::size_t found) { return found == size; });
  if (!bytes) return false;
  std::copy_n(bytes->data(), size, static_cast<uint8_t*>(dest));
  return true;
}

std::optional<std::vector<uint8_t>> ReadFileOfSize(std::string_view path,
                                                   std::initializer_list<std::size_t> sizes) {
  return ReadIf<std::vector<uint8_t>>(path, [&](std::size_t size) { return std::find(sizes.begin(), sizes.end(), size) != sizes.end(); });
}

std::optional<std::vector<uint8_t>> ReadWholeFile(std::string_view path) {
  return ReadIf<std::vector<uint8_t>>(path, [](std::size_t) { return true; });
}

std::optional<std::vector<uint8_t>> ReadFileUpTo(std::string_view path, std::size_t limit) {
  return ReadIf<std::vector<uint8_t>>(path, [limit](std::size_t size) { return size <= limit; });
}

bool WriteRecordFile(std::string_view path, const void* bytes, std::size_t size) {
  std::string target = HostPath(path);
  // ReplaceFile makes the MayReplace test itself; the staged way has to make it here, before the
  // new file is written.
  if (!staging::Staging()) return staging::ReplaceFile(target, bytes, size);
  if (!MayReplace(target)) return false;
  std::optional<std::string> staged = staging::WriteNewFileBeside(target, bytes, size);
  return staged && staging::AddStagedFile(target, *staged);
}

OpenReadFile::OpenReadFile(std::string_view path) {
  std::optional<staging::ReadSource> source = staging::ReadFrom(HostPath(path));
  if (!source) return;
  if (source->bytes) {
    bytes_ = *source->bytes;
    size_ = bytes_->size();
    return;
  }
  fd_ = ::open(source->path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  std::optional<std::size_t> size = fd_ >= 0 ? RegularFileSize(fd_) : std::nullopt;
  if (size) {
    size_ = *size;
  } else if (fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
  }
}

OpenReadFile::~OpenReadFile() {
  if (fd_ >= 0) ::close(fd_);
}

bool OpenReadFile::ReadAt(uint64_t offset, void* dest, std::size_t size) const {
  if (bytes_) {
    // Compared in two steps because offset + size could wrap around. With 10 bytes and offset 8, 2
    // are left, so a size of 3 is refused.
    if (offset > bytes_->size() || size > bytes_->size() - offset) return false;
    std::copy_n(bytes_->data() + offset, size, static_cast<uint8_t*>(dest));
    return true;
  }
  auto* next = static_cast<uint8_t*>(dest);
  // pread leaves the descriptor's position alone, so calls may come in any order. Without an open
  // file the loop is skipped and only a size of 0 succeeds. A failure midway leaves dest partly
  // filled.
  while (size > 0 && fd_ >= 0) {
    ssize_t got = ::pread(fd_, next, size, static_cast<off_t>(offset));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    next += got;
    offset += static_cast<uint64_t>(got);
    size -= static_cast<std::size_t>(got);
  }
  return size == 0;
}

std::FILE* OpenReadStream(std::string_view path) {
  const int fd = ::open(HostPath(path).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return nullptr;
  std::FILE* stream = RegularFileSize(fd) ? ::fdopen(fd, "rb") : nullptr;
  // Once fdopen succeeds the stream owns fd and fclose closes it; if there is no stream, fd is
  // still ours to close.
  if (!stream) ::close(fd);
  return stream;
}

bool FileExists(std::string_view path) {
  std::optional<staging::ReadSource> source = staging::ReadFrom(HostPath(path));
  struct stat st;
  return source && (source->bytes || (::stat(source->path.c_str(), &st) == 0 && S_ISREG(st.st_mode)));
}

bool RenameFile(std::string_view from, std::string_view to) {
  if (!FileExists(from)) return false;
  return staging::RenameEntry(HostPath(from), HostPath(to)) == 0;
}

bool DeleteFile(std::string_view path) {
  std::string host = HostPath(path);
  if (!staging::Staging()) return staging::RemoveEntry(host) == 0;
  // A file the save wrote is deleted too, though only its new file exists yet.
  std::optional<staging::ReadSource> source = staging::ReadFrom(host);
  struct stat st;
  // lstat looks at the link itself, so a dangling link can be deleted while a folder is refused.
  if (!source || (!source->bytes && (::lstat(source->path.c_str(), &st) != 0 || S_ISDIR(st.st_mode)))) return false;
  staging::AddDeletion(host);
  return true;
}

WriteFunction SetWriteFunction(WriteFunction write) {
  WriteFunction previous = writeFunction;
  // Null puts the system's write back, so writeFunction can be called without a test.
  writeFunction = write ? write : &::write;
  return previous;
}

}  // namespace vexo
