#include "main/base/record_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>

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
    if (got <= 0) return false;
    dest += got;
    size -= static_cast<std::size_t>(got);
  }
  return true;
}

bool WriteAll(int fd, const uint8_t* bytes, std::size_t size) {
  while (size > 0) {
    ssize_t put = writeFunction(fd, bytes, size);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    bytes += put;
    size -= static_cast<std::size_t>(put);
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

std::optional<std::vector<uint8_t>> ReadIf(std::string_view path, auto sizeAccepted) {
  OpenFile file(HostPath(path));
  if (file.fd() < 0) return std::nullopt;
  std::optional<std::size_t> size = RegularFileSize(file.fd());
  if (!size || !sizeAccepted(*size)) return std::nullopt;
  std::vector<uint8_t> bytes(*size);
  if (!ReadAll(file.fd(), bytes.data(), bytes.size())) return std::nullopt;
  return bytes;
}

std::string FolderOf(const std::string& hostPath) {
  std::size_t slash = hostPath.rfind('/');
  return slash == std::string::npos ? std::string(".") : hostPath.substr(0, slash + 1);
}

// The mode a replaced file keeps; new files get the usual one.
mode_t ModeFor(const std::string& hostPath) {
  struct stat st;
  if (::stat(hostPath.c_str(), &st) == 0) return st.st_mode & 07777;
  return 0644;
}

}  // namespace

bool ReadRecordFile(std::string_view path, void* dest, std::size_t size) {
  std::optional<std::vector<uint8_t>> bytes = ReadFileOfSize(path, {size});
  if (!bytes) return false;
  std::copy(bytes->begin(), bytes->end(), static_cast<uint8_t*>(dest));
  return true;
}

std::optional<std::vector<uint8_t>> ReadFileOfSize(std::string_view path,
                                                   std::initializer_list<std::size_t> sizes) {
  return ReadIf(path, [&](std::size_t size) { return std::find(sizes.begin(), sizes.end(), size) != sizes.end(); });
}

std::optional<std::vector<uint8_t>> ReadWholeFile(std::string_view path) {
  return ReadIf(path, [](std::size_t) { return true; });
}

bool WriteRecordFile(std::string_view path, const void* bytes, std::size_t size) {
  std::string target = HostPath(path);
  if (target.empty() || target.ends_with('/')) return false;
  if (::access(target.c_str(), F_OK) == 0 && ::access(target.c_str(), W_OK) != 0) return false;
  std::string temp = FolderOf(target) + ".vexo-write-XXXXXX";
  int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return false;
  bool written = ::fchmod(fd, ModeFor(target)) == 0 && WriteAll(fd, static_cast<const uint8_t*>(bytes), size) &&
                 ::fsync(fd) == 0;
  written = (::close(fd) == 0) && written;
  if (written && ::rename(temp.c_str(), target.c_str()) == 0) return true;
  ::unlink(temp.c_str());
  return false;
}

bool FileExists(std::string_view path) {
  struct stat st;
  return ::stat(HostPath(path).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool RenameFile(std::string_view from, std::string_view to) {
  if (!FileExists(from)) return false;
  return ::rename(HostPath(from).c_str(), HostPath(to).c_str()) == 0;
}

bool DeleteFile(std::string_view path) { return ::unlink(HostPath(path).c_str()) == 0; }

WriteFunction SetWriteFunction(WriteFunction write) {
  WriteFunction previous = writeFunction;
  writeFunction = write ? write : &::write;
  return previous;
}

}  // namespace vexo
