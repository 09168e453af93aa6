// Things that can stand in a file's place, for the tests of its readers: a FIFO (whose
// plain open waits for a writer for ever), a folder, and a regular file larger than its
// reader's bound (sparse, so it costs no disk). The readers run under a time-out, so a
// reader that blocks fails its test instead of hanging it.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

namespace vexo::testing {

enum class FileDamage { kFifo, kFolder, kOversize };
inline constexpr FileDamage kFileDamages[] = {FileDamage::kFifo, FileDamage::kFolder, FileDamage::kOversize};

inline const char* FileDamageName(FileDamage damage) {
  switch (damage) {
    case FileDamage::kFifo: return "FIFO";
    case FileDamage::kFolder: return "folder";
    case FileDamage::kOversize: return "oversize";
  }
  return "?";
}

// Puts the damage in the path's place (an oversize file of oversize bytes).
inline void PutDamage(const std::filesystem::path& path, FileDamage damage, std::uintmax_t oversize) {
  std::filesystem::remove_all(path);
  switch (damage) {
    case FileDamage::kFifo:
      ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0) << path;
      break;
    case FileDamage::kFolder:
      std::filesystem::create_directory(path);
      break;
    case FileDamage::kOversize:
      std::ofstream(path, std::ios::binary).flush();
      std::filesystem::resize_file(path, oversize);
      break;
  }
}

// Ends the test program with SIGALRM when the scope lasts longer than the given seconds.
class ScopedTimeOut {
 public:
  explicit ScopedTimeOut(unsigned seconds) { ::alarm(seconds); }
  ~ScopedTimeOut() { ::alarm(0); }
  ScopedTimeOut(const ScopedTimeOut&) = delete;
  ScopedTimeOut& operator=(const ScopedTimeOut&) = delete;
};

}  // namespace vexo::testing
