// mkdataroot FOLDER [--seed N]: writes the stand-in data root into FOLDER. The same
// seed always gives the same bytes; the fonts do not depend on it.
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "main/base/paths.h"
#include "main/data/random.h"
#include "tools/mkdataroot/art.h"
#include "tools/mkdataroot/baseball.h"
#include "tools/mkdataroot/fonts.h"

namespace {

constexpr uint32_t kDefaultSeed = 1;

int Usage() {
  std::fprintf(stderr, "usage: mkdataroot FOLDER [--seed N]\n");
  return 2;
}

// A decimal seed of 0..4294967295, nothing else.
bool ParseSeed(const char* text, uint32_t& seed) {
  if (*text < '0' || *text > '9') return false;
  char* end = nullptr;
  errno = 0;
  const unsigned long long value = std::strtoull(text, &end, 10);
  if (*end != '\0' || errno != 0 || value > UINT32_MAX) return false;
  seed = static_cast<uint32_t>(value);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && argc != 4) return Usage();
  uint32_t seed = kDefaultSeed;
  if (argc == 4 && (std::strcmp(argv[2], "--seed") != 0 || !ParseSeed(argv[3], seed))) return Usage();
  const std::string folder = argv[1];
  if (!vexo::CreateFolder(folder)) {
    std::fprintf(stderr, "mkdataroot: cannot create %s\n", folder.c_str());
    return 1;
  }
  vexo::SeedRandom(seed);
  return vexo::mkdataroot::WriteFonts(folder) && vexo::mkdataroot::WriteBaseballData(folder) &&
                 vexo::mkdataroot::WriteArtAndMedia(folder)
             ? 0
             : 1;
}
