// The universes the user can pick: listing the hard disk's and the data disc's universe
// folders, erasing one from the hard disk, and copying a disc universe into a new
// numbered folder. The screen that shows the list and the callers that load a pick
// build on these.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vexo {

enum UniverseSourceKind : uint8_t { kHardDiskSource = 0, kDiscSource = 1, kNoSource = 255 };

inline constexpr int kMostListedUniverses = 25;
// One and a half times a universe with 64 team files: checked before a disc copy.
inline constexpr uint32_t kDiscCopySpace = 8242404;

struct ListedUniverse {
  std::string folder;       // the folder's own directory entry
  std::string displayName;  // universe file +15, at most 14 characters
};

// The universes of the source, in name order, at most 25: every folder under
// "teams40\" (hard disk) or the data root's "v4\teams40\" (disc) whose name is a plain
// folder name and whose universe file can be read (on the hard disk also in the older
// form). The folder name is the directory entry's, never the file's own field.
std::vector<ListedUniverse> ListUniverses(uint8_t source);

// Deletes every file of "teams40\" + folder and the folder itself; false for a name
// that is not a plain folder name (nothing is deleted) or a folder left behind.
bool EraseUniverseFolder(std::string_view folder);

enum class EraseOutcome { kRefused, kErased, kKept, kLeft };

// The erase button of the universe list: refuses the disc and the loaded universe
// (in any letter case) with their notices, else asks; yes erases. kLeft when the
// question was answered with a menu choice, which is then in menuCode.
EraseOutcome EraseListedUniverse(uint8_t source, std::string_view folder, uint32_t& menuCode);

// Copies the data root's universe into the first free numbered folder, names its
// universe file after that folder (file name and field +0) and returns the folder, all
// as one save; a notice and nothing when there is no room or no free number or a file
// cannot be copied (no folder is left then, nor after a kill), nothing when the disc
// universe cannot be read.
std::optional<std::string> CopyDiscUniverseToNewFolder(std::string_view discFolder);

}  // namespace vexo
