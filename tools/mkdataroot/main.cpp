// mkdataroot FOLDER [--seed N]: writes the stand-in data root into FOLDER.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "main/data/paths.h"
#include "tools/mkdataroot/fonts.h"

namespace {

int Usage() {
  std::fprintf(stderr, "usage: mkdataroot FOLDER [--seed N]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && argc != 4) return Usage();
  unsigned long seed = 1;
  if (argc == 4) {
    char* end = nullptr;
    if (std::strcmp(argv[2], "--seed") != 0) return Usage();
    seed = std::strtoul(argv[3], &end, 10);
    if (*argv[3] == '\0' || *end != '\0') return Usage();
  }
  (void)seed;  // the generated baseball data takes the seed; fonts are the same for all
  const std::string folder = argv[1];
  if (!vexo::CreateFolder(folder)) {
    std::fprintf(stderr, "mkdataroot: cannot create %s\n", folder.c_str());
    return 1;
  }
  return vexo::mkdataroot::WriteFonts(folder) ? 0 : 1;
}
