/*
 * Thin wrappers put a message on stderr around folder and file creation, so callers need only pass
 * the false result on.
 */
#include "tools/mkdataroot/output.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "main/base/paths.h"
#include "main/base/record_file.h"

namespace vexo::mkdataroot {

bool MakeFolders(const std::string& folder, std::string_view relative) {
  std::string path = folder;
  while (!relative.empty()) {
    const std::size_t split = relative.find('\\');
    // Without a backslash left, split is npos and substr takes the whole rest; "a\b" creates a,
    // then a\b.
    path += "\\" + std::string(relative.substr(0, split));
    relative = split == std::string_view::npos ? std::string_view() : relative.substr(split + 1);
    if (!CreateFolder(path)) {
      std::fprintf(stderr, "mkdataroot: cannot create %s\n", HostPath(path).c_str());
      return false;
    }
  }
  return true;
}

bool WriteOutputFile(const std::string& path, const void* bytes, std::size_t size) {
  if (WriteRecordFile(path, bytes, size)) return true;
  std::fprintf(stderr, "mkdataroot: cannot write %s\n", HostPath(path).c_str());
  return false;
}

// The width must be at least 1, since width - 1 would wrap at 0; a width of 10 keeps nine
// characters.
void PutText(char* field, std::size_t width, std::string_view text) {
  std::memset(field, 0, width);
  std::memcpy(field, text.data(), std::min(text.size(), width - 1));
}

}  // namespace vexo::mkdataroot
