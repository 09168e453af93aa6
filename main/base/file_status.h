// What stands under a path, for telling the user why a file was refused: the record
// reads only say that a file could not be taken, not whether it is missing, of another
// size, or something other than a file.
#pragma once

#include <cstdint>
#include <string_view>

namespace vexo {

enum class FileKind { kMissing, kRegular, kNotAFile };

struct FileStatus {
  FileKind kind = FileKind::kMissing;
  uint64_t size = 0;  // of a regular file
};

// Follows a symbolic link; a dangling one counts as missing.
FileStatus InspectFile(std::string_view path);

}  // namespace vexo
