// The record loaders read and write the working folder, so their targets run in a
// scratch folder of their own. libFuzzer reads its arguments after this hook, so
// relative paths among them (artifact prefix, corpus folders, dictionaries) are made
// absolute first: a crash's input must land where the caller asked, not in a folder
// that goes when the run ends.
#include <stdlib.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>

namespace {

namespace fs = std::filesystem;

char scratchFolder[256];

void RemoveScratchFolder() { fs::remove_all(scratchFolder); }

// The argument with a relative path made absolute; flags without a path stay.
std::string WithAbsolutePath(std::string_view argument) {
  std::string_view prefix;
  for (std::string_view flag : {"-artifact_prefix=", "-exact_artifact_path=", "-dict="})
    if (argument.starts_with(flag)) prefix = flag;
  if (prefix.empty() && argument.starts_with('-')) return std::string(argument);
  const std::string path(argument.substr(prefix.size()));
  if (path.empty() || fs::path(path).is_absolute()) return std::string(argument);
  std::string absolute = (fs::current_path() / path).string();
  if (path.ends_with('/') && !absolute.ends_with('/')) absolute += '/';
  return std::string(prefix) + absolute;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  for (int i = 1; i < *argc; ++i) (*argv)[i] = strdup(WithAbsolutePath((*argv)[i]).c_str());
  const std::string name = (fs::temp_directory_path() / "vexo-fuzz-XXXXXX").string();
  if (name.size() >= sizeof scratchFolder) std::abort();
  name.copy(scratchFolder, name.size());
  if (!::mkdtemp(scratchFolder) || ::chdir(scratchFolder) != 0) std::abort();
  std::atexit(RemoveScratchFolder);
  return 0;
}
