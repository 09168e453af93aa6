#include "tools/mkdataroot/videos.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

#include "main/base/paths.h"
#include "tools/mkdataroot/output.h"

extern char** environ;

namespace vexo::mkdataroot {

namespace {

// Two seconds of a 160 x 120 pattern at 10 frames a second, encoded once; the bit-exact
// flags keep the file the same from run to run.
std::vector<std::string> FfmpegArguments(const std::string& file) {
  return {"ffmpeg", "-nostdin", "-y", "-loglevel", "error", "-f", "lavfi",
          "-i", "testsrc2=size=160x120:rate=10:duration=2", "-c:v", "mpeg4", "-q:v", "8",
          "-fflags", "+bitexact", "-flags:v", "+bitexact", file};
}

std::vector<uint8_t> ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

bool RunProgram(std::vector<std::string> args) {
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
  int status = 0;
  return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

// One encoding serves every name: starting ffmpeg costs more than the files are worth.
bool WriteVideos(const std::string& folder) {
  if (!MakeFolders(folder, "video40")) return false;
  const std::string first = folder + "\\video40\\" + kVideoFiles[0];
  if (!RunProgram(FfmpegArguments(HostPath(first)))) {
    std::fprintf(stderr, "mkdataroot: ffmpeg could not write %s\n", HostPath(first).c_str());
    return false;
  }
  const std::vector<uint8_t> video = ReadWhole(HostPath(first));
  for (int i = 1; i < kVideoCount; ++i)
    if (video.empty() || !WriteOutputFile(folder + "\\video40\\" + kVideoFiles[i], video)) return false;
  return true;
}

}  // namespace vexo::mkdataroot
