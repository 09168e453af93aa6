/*
 * Turns one stat of the resolved path into a FileStatus; any stat failure, even denied access,
 * gives kMissing.
 */
#include "main/base/file_status.h"

#include <sys/stat.h>

#include "main/base/paths.h"

namespace vexo {

FileStatus InspectFile(std::string_view path) {
  struct stat st;
  if (::stat(HostPath(path).c_str(), &st) != 0) return {};
  if (!S_ISREG(st.st_mode)) return {FileKind::kNotAFile, 0};
  return {FileKind::kRegular, static_cast<uint64_t>(st.st_size)};
}

}  // namespace vexo
